/*
 * Hands each new look to Update together with the field it replaces.
 */
#include "platform/ui/image.h"

#include <utility>

namespace platform::ui {

Image::Image(std::string name) : Node(kKind, std::move(name)) {}

void Image::SetPicture(Picture picture) {
  Update(picture_, std::move(picture));
}

void Image::SetColor(Color color) {
  Update(color_, color);
}

void Image::SetRotation(double degrees) {
  // The angle is not wrapped: 370 is not reduced to 10.
  Update(rotation_, degrees);
}

}  // namespace platform::ui

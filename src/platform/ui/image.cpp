#include "platform/ui/image.h"

#include <utility>

namespace platform::ui {

Image::Image(std::string name) : Node(kKind, std::move(name)) {}

void Image::SetPicture(Picture picture) {
  if (picture_ == picture) return;
  picture_ = std::move(picture);
  MarkChanged();
}

void Image::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  MarkChanged();
}

void Image::SetRotation(double degrees) {
  if (rotation_ == degrees) return;
  rotation_ = degrees;
  MarkChanged();
}

}  // namespace platform::ui

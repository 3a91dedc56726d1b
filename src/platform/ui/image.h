// A picture, a flat colour, or a picture tinted by a colour, turned by a rotation.
// A picture is either a named resource of the screen's look ("seeon") or encoded
// image bytes (a downloaded PNG or JPEG); decoding is the renderer's.
//
//   icon.SetPicture(Picture::Named("seeoff"));
//   spinner.SetRotation(spinner.rotation() - 200 * dt);
//
// Threads: UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/node.h"

namespace platform::ui {

struct Picture {
  std::string name;
  // Shared, so handing the same download to many images copies nothing.
  std::shared_ptr<const std::vector<std::uint8_t>> bytes;

  static Picture Named(std::string name) { return Picture{std::move(name), nullptr}; }
  static Picture FromBytes(std::vector<std::uint8_t> bytes) {
    return Picture{{}, std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))};
  }
  bool empty() const { return name.empty() && bytes == nullptr; }

  // Same resource name and the same byte buffer (not equal contents).
  friend bool operator==(const Picture&, const Picture&) = default;
};

class Image : public Node {
 public:
  static constexpr NodeKind kKind = NodeKind::kImage;

  explicit Image(std::string name);

  const Picture& picture() const { return picture_; }
  void SetPicture(Picture picture);

  // With a picture the colour tints it; without one the image is a flat colour.
  Color color() const { return color_; }
  void SetColor(Color color);

  // Degrees about the axis facing the viewer; positive turns anticlockwise on screen.
  double rotation() const { return rotation_; }
  void SetRotation(double degrees);

 private:
  Picture picture_;
  Color color_ = kWhite;
  double rotation_ = 0;
};

}  // namespace platform::ui

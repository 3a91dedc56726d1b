// The desktop's stand-in for the phone's gallery: a file dialog over the user's pictures.
//
//   QtGalleryPicker picker(window);
//   picker.Pick("image/*", [](GalleryPick pick) { ... });
//
// Threads: UI thread only; `done` runs before Pick returns (the dialog is modal).
#pragma once

#include "platform/device/gallery_picker.h"

class QWidget;

namespace desktop {

class QtGalleryPicker : public platform::GalleryPicker {
 public:
  explicit QtGalleryPicker(QWidget* parent) : parent_(parent) {}
  void Pick(const std::string& mime_filter, Done done) override;

 private:
  QWidget* parent_;
};

}  // namespace desktop

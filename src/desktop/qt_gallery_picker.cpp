/*
 * Runs a modal file dialog and calls done once, with either the chosen path or a cancellation.
 */
#include "desktop/qt_gallery_picker.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace desktop {

void QtGalleryPicker::Pick(const std::string& mime_filter, Done done) {
  QFileDialog dialog(parent_);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
  // Any other filter, even "image/png", sets no name filter.
  if (mime_filter == "image/*") {
    dialog.setNameFilter("Pictures (*.png *.jpg *.jpeg *.webp *.bmp)");
  }
  // The empty check guards the front() call below.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    done(platform::GalleryPick{platform::PickOutcome::kCancelled, {}});
    return;
  }
  done(platform::GalleryPick{platform::PickOutcome::kPicked,
                             dialog.selectedFiles().front().toStdString()});
}

}  // namespace desktop

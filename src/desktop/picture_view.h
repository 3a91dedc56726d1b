// Draws an Image node: a named picture of the app's look drawn as vectors (the eye
// icons, the spinner, the refresh arrow, the menu and close marks), or downloaded bytes
// decoded under a pixel cap, or a flat colour; tinted by the node's colour and turned
// about its centre by the node's rotation. A downloaded picture is kept at the size it is
// drawn at, not as decoded: the picture strip shows slides of several hundred thousand
// pixels in a band 64 pixels high. The bytes stay with the model for a larger size.
//
//   auto* view = new PictureView(parent);
//   view->SetContent(image.picture(), image.color(), image.rotation());
//
// Threads: UI thread only.
#pragma once

#include <QImage>
#include <QWidget>

#include "platform/ui/image.h"

namespace desktop {

class PictureView : public QWidget {
  Q_OBJECT
  // The theme's style class (see theme.h).
  Q_PROPERTY(QString styleClass MEMBER style_class_)

 public:
  explicit PictureView(QWidget* parent);

  void SetContent(const platform::ui::Picture& picture, platform::ui::Color color,
                  double rotation);
  // Whether the bytes of the current picture were refused (not a picture, or too big).
  bool decode_failed() const { return decode_failed_; }

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawNamed(QPainter& painter, const QRectF& box) const;

  // The picture scaled to `size` (in device pixels), made anew when the size changes.
  const QImage& Fitted(QSize size);

  platform::ui::Picture picture_;
  QSize natural_size_;  // of the decoded picture; empty when there is none
  QImage decoded_;      // the full picture, until it is first drawn
  QImage fitted_;
  bool decode_failed_ = false;
  QColor color_ = Qt::white;
  double rotation_ = 0;
  QString style_class_;
};

// Decodes `bytes` into an image unless it is no picture or has more than `max_pixels`
// pixels, which is checked from the header before anything is allocated.
QImage DecodeCapped(const std::vector<std::uint8_t>& bytes, qint64 max_pixels);

}  // namespace desktop

// The least a window can spend to move a line of text every frame, with no renderer and
// no model: a bare Qt Widgets window of the Lobby's size whose 16 ms timer slides a
// picture of the news text across an opaque strip of the news line's size, by the
// cheapest way Qt has to put it on screen (a synchronous repaint of that strip alone),
// measured by the idle probe. With --into-image the timer only draws the strip into an
// image of its own and nothing reaches the window: what drawing it costs at all.
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstring>

#include "bench/desktop/idle_probe.h"
#include "desktop/theme.h"

namespace {

// The news line's strip, its speed and its text's width, as in the Lobby.
constexpr int kStripHeight = 30;
constexpr int kTextWidth = 560;
constexpr double kSpeed = 100;
constexpr char kNews[] = "Welcome to the demo server. Results are declared by the operator.";

// The strip: its colour, and the text's picture drawn at the line's offset.
class Strip : public QWidget {
 public:
  Strip(QWidget* parent, const QPixmap& text) : QWidget(parent), text_(text) {
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  void Draw(QPainter& painter, const QRect& area) const {
    painter.fillRect(area, QColor(kColour));
    painter.drawPixmap(offset, 0, text_);
  }
  int offset = 0;
  static constexpr QRgb kColour = 0xFFF5B301;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    Draw(painter, event->rect());
  }

 private:
  const QPixmap& text_;
};

QPixmap NewsPicture() {
  QPixmap picture(kTextWidth, kStripHeight);
  picture.fill(QColor(Strip::kColour));
  QPainter painter(&picture);
  painter.setPen(QColor(0x0E, 0x0F, 0x14));
  painter.drawText(picture.rect(), Qt::AlignVCenter, kNews);
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  const bool into_image = argc > 1 && std::strcmp(argv[1], "--into-image") == 0;
  QWidget window;
  window.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  const QPixmap text = NewsPicture();
  Strip strip(&window, text);
  strip.setGeometry(0, 0, desktop::kPhoneWidth, kStripHeight);
  QImage image(strip.size(), QImage::Format_RGB32);

  double x = desktop::kPhoneWidth;
  QElapsedTimer since_last_frame;
  since_last_frame.start();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    x -= kSpeed * static_cast<double>(since_last_frame.restart()) / 1000.0;
    if (x + kTextWidth < 0) x = desktop::kPhoneWidth;
    strip.offset = static_cast<int>(x);
    if (into_image) {
      QPainter painter(&image);
      strip.Draw(painter, image.rect());
    } else {
      strip.repaint();
    }
  });
  timer.start(bench_support::kFrameMs);
  window.show();
  bench_support::StartIdleProbe();
  return QApplication::exec();
}

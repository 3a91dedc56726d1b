// The one part of the idle Lobby that never stands still, alone: the news line's label
// sliding left at the Lobby's speed inside its strip, through the Qt renderer, in a window
// of the Lobby's size, measured by the idle probe. What the Lobby costs above it is what
// the rest of the Lobby does while nothing changes.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "bench/desktop/idle_probe.h"
#include "desktop/app_font_set.h"
#include "desktop/qt_renderer.h"
#include "desktop/theme.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/widget_builders.h"

namespace {

// The Lobby's news line moves 100 screen units a second and starts again at the right
// once its text has gone past the left edge.
constexpr double kSpeed = 100;
constexpr double kTextWidth = 560;
constexpr char kNews[] = "Welcome to the demo server. Results are declared by the operator.";

}  // namespace

int main(int argc, char** argv) {
  desktop::UseAppFontSet(desktop::AppFontFiles());
  QApplication qt(argc, argv);
  desktop::ApplyTheme(qt);
  QWidget window;
  window.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* viewport = new QWidget(&window);
  layout->addWidget(viewport);
  desktop::QtRenderer renderer(*viewport);

  using namespace platform::ui;
  Panel root("Root");
  Panel& line = Styled(root.Add<Panel>("MarqueeLine"), "marquee-line", Arrangement::kOverlay);
  Label& news = AddStyledLabel(line, "Marquee", "marquee", kNews);
  news.SetOverflow(TextOverflow::kOverflow);
  renderer.Render(&root);

  QElapsedTimer since_last_frame;
  since_last_frame.start();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, [&] {
    const double dt = static_cast<double>(since_last_frame.restart()) / 1000.0;
    Vec2 place = news.offset();
    place.x -= kSpeed * dt;
    if (place.x + kTextWidth < 0) place.x = desktop::kPhoneWidth;
    news.SetOffset(place);
    renderer.Render(&root);
  });
  timer.start(bench_support::kFrameMs);
  window.show();
  bench_support::StartIdleProbe();
  return QApplication::exec();
}

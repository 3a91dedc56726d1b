// A client run on a manual clock and a scripted network, drawn by the Qt renderer into
// an off-screen phone-sized window, for tests that look at what is drawn.
#pragma once

#include <QWidget>

#include "screens/client_app.h"
#include "desktop/qt_renderer.h"
#include "platform/runtime/manual_clock.h"
#include "tests/support/scripted_http_client.h"
#include "tests/support/temp_dir.h"

namespace desktop {

class RenderedApp {
 public:
  RenderedApp();

  // Renders the current screen and lets Qt lay it out.
  void Render();
  platform::ui::Node& Find(const char* path);
  QWidget* WidgetAt(const char* path);
  // Whether the node's widget is visible with a non-empty rectangle inside the window.
  bool IsDrawn(const char* path);

  platform::TempDir dir;
  platform::ManualClock clock;
  test_support::ScriptedHttpClient http;
  screens::ClientApp app;
  QWidget viewport;
  QtRenderer renderer;
};

}  // namespace desktop

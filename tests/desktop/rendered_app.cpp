/*
 * Opens the client app and draws its first screen on construction, so a test starts from a
 * rendered state. Lookups begin at whichever screen is current, while widgets date from the last
 * Render, so a model change needs another Render before its widget is inspected.
 */
#include "tests/desktop/rendered_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>

#include "desktop/theme.h"
#include "platform/runtime/date_time.h"

namespace desktop {

RenderedApp::RenderedApp()
    : clock(*platform::ParseIso8601("2026-03-01T10:00:00+05:30")),
      app(client::ServiceUrls{"http://127.0.0.1:1/api/", "http://127.0.0.1:1/images/",
                              "https://wa.me/"},
          dir.FilePath("prefs.json"), clock, http),
      renderer(viewport) {
  viewport.resize(kPhoneWidth, kPhoneHeight);
  viewport.show();
  app.Open();
  Render();
}

void RenderedApp::Render() {
  renderer.Render(app.host().current());
  renderer.FlushLayout();
}

platform::ui::Node& RenderedApp::Find(const char* path) {
  platform::ui::Node* node = app.host().current()->Find(path);
  EXPECT_NE(node, nullptr) << path;
  return *node;
}

QWidget* RenderedApp::WidgetAt(const char* path) { return renderer.WidgetFor(Find(path)); }

bool RenderedApp::IsDrawn(const char* path) {
  QWidget* widget = WidgetAt(path);
  if (widget == nullptr || !widget->isVisible()) return false;
  // The rectangle is taken in window coordinates and must fit whole: a widget with zero height, or
  // one partly past an edge, counts as not drawn.
  const QRect place(widget->mapTo(&viewport, QPoint(0, 0)), widget->size());
  return !place.isEmpty() && viewport.rect().contains(place);
}

}  // namespace desktop

/*
 * Answers text and node width queries in Qt pixels, one from a throwaway label's size hint, the
 * other from the widget on screen.
 */
#include "desktop/qt_text_measure.h"

#include <QLabel>
#include <QWidget>

#include "desktop/qt_renderer.h"

namespace desktop {

float QtTextMeasure::PreferredWidth(const platform::ui::Label& label) const {
  // A label of the same class, polished by the theme, gives the font the class draws in.
  QLabel probe;
  probe.setProperty("styleClass", QString::fromStdString(label.layout().style_class));
  if (!label.font_family().empty()) {
    QFont font = probe.font();
    font.setFamilies({QString::fromStdString(label.font_family())});
    probe.setFont(font);
  }
  // With wrapping on, the hint could be a narrower, multi-line shape instead of the full line
  // width.
  probe.setWordWrap(false);
  probe.setText(QString::fromStdString(label.text()));
  probe.ensurePolished();
  return static_cast<float>(probe.sizeHint().width());
}

float QtTextMeasure::Width(const platform::ui::Node& node) const {
  const QWidget* widget = renderer_ != nullptr ? renderer_->WidgetFor(node) : nullptr;
  // Rows scrolled out of view may have no widget, so they get the fallback, as does a widget of
  // width 0.
  return static_cast<float>(widget != nullptr && widget->width() > 0 ? widget->width()
                                                                     : fallback_width_);
}

}  // namespace desktop

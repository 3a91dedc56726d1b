/*
 * Builds three thin Qt controls and, whenever a vertical scroll area resizes, fixes its content to
 * the viewport's width.
 */
#include "desktop/styled_controls.h"

namespace desktop {

LineField::LineField(QWidget* parent) : QLineEdit(parent) {}

ChoiceBox::ChoiceBox(QWidget* parent) : QComboBox(parent) {}

ColumnScrollArea::ColumnScrollArea(QWidget* parent, bool vertical)
    : QScrollArea(parent), vertical_(vertical) {}

void ColumnScrollArea::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  // widget() is null until content is set.
  if (vertical_ && widget() != nullptr) widget()->setFixedWidth(viewport()->width());
}

}  // namespace desktop

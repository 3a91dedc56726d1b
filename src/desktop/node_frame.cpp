#include "desktop/node_frame.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPointF>
#include <QVariant>

#include "desktop/theme.h"

namespace desktop {

namespace {

using platform::ui::Arrangement;

void ApplyOffsets(QLayout& layout) {
  for (int i = 0; i < layout.count(); ++i) {
    QWidget* widget = layout.itemAt(i)->widget();
    if (widget == nullptr) continue;
    const QPointF offset = widget->property(kOffsetProperty).toPointF();
    if (!offset.isNull()) widget->move(widget->pos() + offset.toPoint());
  }
}

class OffsetBoxLayout : public QBoxLayout {
 public:
  using QBoxLayout::QBoxLayout;
  void setGeometry(const QRect& rect) override {
    QBoxLayout::setGeometry(rect);
    ApplyOffsets(*this);
  }
};

class OffsetGridLayout : public QGridLayout {
 public:
  using QGridLayout::QGridLayout;
  void setGeometry(const QRect& rect) override {
    QGridLayout::setGeometry(rect);
    ApplyOffsets(*this);
  }
};

QString StyleOf(const QWidget* widget) { return widget->property("styleClass").toString(); }

}  // namespace

NodeFrame::NodeFrame(QWidget* parent) : QFrame(parent) { Rebuild(); }

void NodeFrame::SetArrangement(Arrangement arrangement, int grid_columns) {
  grid_columns = std::max(1, grid_columns);
  if (arrangement == arrangement_ && grid_columns == grid_columns_ && layout() != nullptr) return;
  arrangement_ = arrangement;
  grid_columns_ = grid_columns;
  Rebuild();
}

void NodeFrame::SetChildren(const std::vector<QWidget*>& children) {
  if (children == children_) return;
  children_ = children;
  Rebuild();
}

void NodeFrame::Relayout() {
  if (QLayout* current = layout()) {
    current->invalidate();
    current->activate();
  }
}

void NodeFrame::Rebuild() {
  setSizePolicy(QSizePolicy::Preferred, FillsRemainingSpace(property("styleClass").toString())
                                            ? QSizePolicy::Expanding
                                            : QSizePolicy::Preferred);
  delete layout();
  QLayout* layout = nullptr;
  switch (arrangement_) {
    case Arrangement::kColumn:
      layout = new OffsetBoxLayout(QBoxLayout::TopToBottom);
      break;
    case Arrangement::kRow:
      layout = new OffsetBoxLayout(QBoxLayout::LeftToRight);
      break;
    case Arrangement::kGrid:
      layout = new OffsetGridLayout();
      break;
    case Arrangement::kOverlay:
      layout = new OverlayLayout(nullptr);
      break;
  }
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(arrangement_ == Arrangement::kOverlay ? 0 : 8);
  const ChildAlignment alignment = AlignmentFor(property("styleClass").toString());
  const Qt::Alignment item_alignment =
      alignment == ChildAlignment::kStart
          ? Qt::Alignment()
          : (arrangement_ == Arrangement::kRow ? Qt::AlignVCenter : Qt::AlignHCenter);
  auto* box = dynamic_cast<QBoxLayout*>(layout);
  if (box != nullptr && alignment == ChildAlignment::kCentred) box->addStretch(1);
  int index = 0;
  bool has_expanding = false;
  for (QWidget* child : children_) {
    const bool expanding = child->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
    has_expanding = has_expanding || expanding;
    if (auto* grid = dynamic_cast<QGridLayout*>(layout)) {
      grid->addWidget(child, index / grid_columns_, index % grid_columns_);
    } else if (box != nullptr) {
      box->addWidget(child, expanding ? 1 : 0, item_alignment);
    } else {
      layout->addWidget(child);
    }
    ++index;
  }
  if (box != nullptr && arrangement_ == Arrangement::kColumn && !has_expanding) {
    box->addStretch(1);  // a column keeps its rows at the top
  }
  setLayout(layout);
}

void NodeFrame::mousePressEvent(QMouseEvent* event) {
  if (!on_tap_) return QFrame::mousePressEvent(event);
  pressed_ = true;
  event->accept();
}

void NodeFrame::mouseReleaseEvent(QMouseEvent* event) {
  if (!on_tap_ || !pressed_) return QFrame::mouseReleaseEvent(event);
  pressed_ = false;
  event->accept();
  if (rect().contains(event->position().toPoint())) on_tap_();
}

OverlayLayout::~OverlayLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

QLayoutItem* OverlayLayout::takeAt(int index) {
  if (index < 0 || index >= items_.size()) return nullptr;
  return items_.takeAt(index);
}

QSize OverlayLayout::sizeHint() const {
  QSize size(0, 0);
  for (QLayoutItem* item : items_) {
    if (item->widget() && AnchorFor(StyleOf(item->widget())) == OverlayAnchor::kNaturalLeft) continue;
    size = size.expandedTo(item->sizeHint());
  }
  return size;
}

QSize OverlayLayout::minimumSize() const {
  QSize size(0, 0);
  for (QLayoutItem* item : items_) {
    QWidget* widget = item->widget();
    if (widget == nullptr || widget->isHidden()) continue;
    if (AnchorFor(StyleOf(widget)) != OverlayAnchor::kFill) continue;
    size = size.expandedTo(item->minimumSize());
  }
  return size;
}

void OverlayLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  for (QLayoutItem* item : items_) {
    QWidget* widget = item->widget();
    if (widget == nullptr) continue;
    const QSize hint = item->sizeHint().boundedTo(rect.size());
    QRect place = rect;
    switch (AnchorFor(StyleOf(widget))) {
      case OverlayAnchor::kFill:
        break;
      case OverlayAnchor::kTop:
        place.setHeight(std::max(hint.height(), widget->heightForWidth(rect.width())));
        break;
      case OverlayAnchor::kBottom:
        place.setTop(rect.bottom() - std::max(hint.height(), widget->heightForWidth(rect.width())));
        break;
      case OverlayAnchor::kLeft:
        place.setWidth(std::max(widget->minimumWidth(), std::min(hint.width(), rect.width())));
        break;
      case OverlayAnchor::kNaturalLeft: {
        const QSize natural = item->sizeHint();
        place = QRect(rect.left(), rect.top() + (rect.height() - natural.height()) / 2,
                      natural.width(), natural.height());
        break;
      }
    }
    place.translate(widget->property(kOffsetProperty).toPointF().toPoint());
    widget->setGeometry(place);
  }
}

}  // namespace desktop

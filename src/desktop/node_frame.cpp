#include "desktop/node_frame.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace desktop {

namespace {

using platform::ui::Arrangement;

// The placement of `widget`, the `k`-th widget of a layout: the frame's child `k` unless
// Qt dropped an item on its own (a child deleted under it), then found by a search.
const PlacedChild* PlacementOf(const std::vector<PlacedChild>& children, const QWidget* widget,
                               int k) {
  if (k < static_cast<int>(children.size()) && children[k].widget == widget) return &children[k];
  auto it = std::find_if(children.begin(), children.end(),
                         [widget](const PlacedChild& child) { return child.widget == widget; });
  return it == children.end() ? nullptr : &*it;
}

// The place a row not built yet keeps in a column or grid. Unlike a plain spacer it
// counts as an item, so the layout puts spacing around it as around the row it stands for.
class RowPlaceholder : public QSpacerItem {
 public:
  RowPlaceholder(int height, bool hidden)
      : QSpacerItem(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed), hidden_(hidden) {}
  bool isEmpty() const override { return hidden_; }

 private:
  bool hidden_;
};

void ApplyOffsets(QLayout& layout, const std::vector<PlacedChild>& children) {
  int k = 0;
  for (int i = 0; i < layout.count(); ++i) {
    QLayoutItem* item = layout.itemAt(i);
    QWidget* widget = item->widget();
    if (widget == nullptr) {
      if (dynamic_cast<RowPlaceholder*>(item) != nullptr) ++k;
      continue;
    }
    const PlacedChild* placed = PlacementOf(children, widget, k++);
    if (placed != nullptr && !placed->offset.isNull()) widget->move(widget->pos() + placed->offset);
  }
}

class OffsetBoxLayout : public QBoxLayout {
 public:
  OffsetBoxLayout(Direction direction, NodeFrame& frame, const std::vector<PlacedChild>& children)
      : QBoxLayout(direction), frame_(frame), children_(children) {}
  void setGeometry(const QRect& rect) override {
    QBoxLayout::setGeometry(rect);
    ApplyOffsets(*this, children_);
    frame_.LaidOut();
  }

 private:
  NodeFrame& frame_;
  const std::vector<PlacedChild>& children_;
};

class OffsetGridLayout : public QGridLayout {
 public:
  OffsetGridLayout(NodeFrame& frame, const std::vector<PlacedChild>& children)
      : frame_(frame), children_(children) {}
  void setGeometry(const QRect& rect) override {
    QGridLayout::setGeometry(rect);
    ApplyOffsets(*this, children_);
    frame_.LaidOut();
  }

 private:
  NodeFrame& frame_;
  const std::vector<PlacedChild>& children_;
};

}  // namespace

NodeFrame::NodeFrame(QWidget* parent) : QFrame(parent) { Rebuild(); }

void NodeFrame::SetStyle(const QString& style_class) {
  if (style_class == style_) return;
  const bool alignment_changed = AlignmentFor(style_class) != AlignmentFor(style_);
  style_ = style_class;
  setSizePolicy(QSizePolicy::Preferred,
                FillsRemainingSpace(style_) ? QSizePolicy::Expanding : QSizePolicy::Preferred);
  // Qt then paints nothing beneath the frame when something inside it moves.
  setAttribute(Qt::WA_OpaquePaintEvent, HasOpaqueBackground(style_));
  if (alignment_changed && !children_.empty()) Rebuild();
}

void NodeFrame::SetArrangement(Arrangement arrangement, int grid_columns) {
  grid_columns = std::max(1, grid_columns);
  if (arrangement == arrangement_ && grid_columns == grid_columns_) return;
  arrangement_ = arrangement;
  grid_columns_ = grid_columns;
  // An empty frame gets its layout with its children.
  if (!children_.empty()) Rebuild();
}

void NodeFrame::SetChildren(const std::vector<PlacedChild>& children) {
  if (children == children_) return;
  children_ = children;
  Rebuild();
}

void NodeFrame::SetPlacement(const PlacedChild& child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&child](const PlacedChild& c) { return c.widget == child.widget; });
  if (it == children_.end() || *it == child) return;
  if (it->anchor == child.anchor) {
    // The layout put the child at its place plus the old offset: moving it by the change
    // is the same, without a layout pass here and in every frame above (the marquee and
    // the panel slides move every frame).
    const QPoint change = child.offset - it->offset;
    *it = child;
    child.widget->move(child.widget->pos() + change);
    return;
  }
  *it = child;
  if (QLayout* current = layout()) {
    current->invalidate();
    current->activate();
  }
}

void NodeFrame::PauseLayout() {
  if (layout_pauses_++ == 0) layout()->setEnabled(false);
}

void NodeFrame::ResumeLayout() {
  if (--layout_pauses_ > 0) return;
  QLayout* current = layout();
  current->setEnabled(true);
  current->invalidate();
  if (isVisible()) QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

QRect NodeFrame::ChildGeometry(std::size_t k) const {
  if (!laid_out_ || k >= children_.size()) return QRect();
  if (children_[k].widget != nullptr) return children_[k].widget->geometry();
  return placeholders_[k]->geometry();
}

void NodeFrame::LaidOut() {
  laid_out_ = true;
  if (on_laid_out_) on_laid_out_();
}

void NodeFrame::Rebuild() {
  delete layout();
  laid_out_ = false;
  placeholders_.assign(children_.size(), nullptr);
  QLayout* layout = nullptr;
  switch (arrangement_) {
    case Arrangement::kColumn:
      layout = new OffsetBoxLayout(QBoxLayout::TopToBottom, *this, children_);
      break;
    case Arrangement::kRow:
      layout = new OffsetBoxLayout(QBoxLayout::LeftToRight, *this, children_);
      break;
    case Arrangement::kGrid:
      layout = new OffsetGridLayout(*this, children_);
      break;
    case Arrangement::kOverlay:
      layout = new OverlayLayout(children_);
      break;
  }
  layout->setEnabled(layout_pauses_ == 0);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(arrangement_ == Arrangement::kOverlay ? 0 : kChildSpacing);
  const ChildAlignment alignment = AlignmentFor(style_);
  const Qt::Alignment item_alignment =
      alignment == ChildAlignment::kStart
          ? Qt::Alignment()
          : (arrangement_ == Arrangement::kRow ? Qt::AlignVCenter : Qt::AlignHCenter);
  auto* box = dynamic_cast<QBoxLayout*>(layout);
  auto* grid = dynamic_cast<QGridLayout*>(layout);
  if (box != nullptr && alignment == ChildAlignment::kCentred) box->addStretch(1);
  int index = 0;
  bool has_expanding = false;
  for (const PlacedChild& child : children_) {
    if (child.widget == nullptr) {
      auto* placeholder = new RowPlaceholder(child.placeholder_height, child.placeholder_hidden);
      placeholders_[index] = placeholder;
      if (grid != nullptr) {
        grid->addItem(placeholder, index / grid_columns_, index % grid_columns_);
      } else {
        layout->addItem(placeholder);
      }
      ++index;
      continue;
    }
    const bool expanding = child.widget->sizePolicy().verticalPolicy() == QSizePolicy::Expanding;
    has_expanding = has_expanding || expanding;
    if (grid != nullptr) {
      grid->addWidget(child.widget, index / grid_columns_, index % grid_columns_);
    } else if (box != nullptr) {
      box->addWidget(child.widget, expanding ? 1 : 0, item_alignment);
    } else {
      layout->addWidget(child.widget);
    }
    ++index;
  }
  if (box != nullptr && arrangement_ == Arrangement::kColumn && !has_expanding) {
    box->addStretch(1);  // a column keeps its rows at the top
  }
  setLayout(layout);
  // A new layout has never run: on a shown frame it runs at the next layout pass, which
  // also tells the parent that this frame's size may have changed; a hidden one runs it
  // when it is shown.
  if (isVisible()) QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

void NodeFrame::paintEvent(QPaintEvent* event) {
  if (!testAttribute(Qt::WA_OpaquePaintEvent)) return QFrame::paintEvent(event);
  // Qt leaves an opaque widget's background to the widget. An opaque class is one flat
  // colour without a border, which the style sheet put in the palette: filling the
  // repainted part with it looks the same as the style drawing the rule, at a fraction
  // of the cost (the news line repaints every frame).
  QPainter(this).fillRect(event->rect(), palette().brush(backgroundRole()));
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

namespace {

OverlayAnchor AnchorOf(const std::vector<PlacedChild>& children, const QWidget* widget, int k) {
  const PlacedChild* placed = PlacementOf(children, widget, k);
  return placed == nullptr ? OverlayAnchor::kFill : placed->anchor;
}

}  // namespace

QSize OverlayLayout::sizeHint() const {
  QSize size(0, 0);
  for (int k = 0; k < items_.size(); ++k) {
    QLayoutItem* item = items_[k];
    if (item->widget() && AnchorOf(children_, item->widget(), k) == OverlayAnchor::kNaturalLeft)
      continue;
    size = size.expandedTo(item->sizeHint());
  }
  return size;
}

QSize OverlayLayout::minimumSize() const {
  QSize size(0, 0);
  for (int k = 0; k < items_.size(); ++k) {
    QLayoutItem* item = items_[k];
    QWidget* widget = item->widget();
    if (widget == nullptr || widget->isHidden()) continue;
    if (AnchorOf(children_, widget, k) != OverlayAnchor::kFill) continue;
    size = size.expandedTo(item->minimumSize());
  }
  return size;
}

void OverlayLayout::setGeometry(const QRect& rect) {
  QLayout::setGeometry(rect);
  for (int k = 0; k < items_.size(); ++k) {
    QLayoutItem* item = items_[k];
    QWidget* widget = item->widget();
    if (widget == nullptr) continue;
    const PlacedChild* placed = PlacementOf(children_, widget, k);
    const QSize hint = item->sizeHint().boundedTo(rect.size());
    QRect place = rect;
    switch (placed == nullptr ? OverlayAnchor::kFill : placed->anchor) {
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
    if (placed != nullptr) place.translate(placed->offset);
    widget->setGeometry(place);
  }
}

}  // namespace desktop

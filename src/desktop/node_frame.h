// The Qt widget behind container nodes (screens, panels, list containers, buttons and
// toggles): a frame whose children are placed by the node's arrangement, which can act
// on a tap, and the layouts that honour a child's offset (slides, the marquee) and, in an
// overlay, its anchor. What the layouts need of a child is kept here in plain members, so
// a layout pass reads no widget properties.
//
//   auto* frame = new NodeFrame(parent);
//   frame->SetArrangement(Arrangement::kRow, 1);
//   frame->SetChildren({{caption}, {icon, QPoint(-60, 0)}});
//
// Threads: UI thread only.
#pragma once

#include <QFrame>
#include <QLayout>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "desktop/theme.h"
#include "platform/ui/layout_hints.h"

namespace desktop {

// The room a column, row or grid leaves between its children.
inline constexpr int kChildSpacing = 8;

// A child of a frame and where the layout puts it beyond its arrangement. A child with no
// widget is a row of a long list not built yet: the layout keeps `placeholder_height`
// for it (nothing, when the row is hidden), so the rows after it and the scroll bar are
// where they will be once it is built.
struct PlacedChild {
  QWidget* widget = nullptr;
  QPoint offset;  // added after the layout placed the child
  OverlayAnchor anchor = OverlayAnchor::kFill;
  int placeholder_height = 0;
  bool placeholder_hidden = false;
  bool operator==(const PlacedChild&) const = default;
};

class NodeFrame : public QFrame {
  Q_OBJECT
  // The theme's style class (see theme.h); setting it is SetStyle().
  Q_PROPERTY(QString styleClass READ style WRITE SetStyle)

 public:
  explicit NodeFrame(QWidget* parent);

  // The frame's style class: whether it takes the height its column has left, whether
  // it centres its children, and whether its background hides everything beneath it.
  void SetStyle(const QString& style_class);
  QString style() const { return style_; }
  void SetArrangement(platform::ui::Arrangement arrangement, int grid_columns);
  // Places `children` in this order (they are already parented to the frame). The
  // layout is made anew and runs at the next layout pass, once for all of them.
  void SetChildren(const std::vector<PlacedChild>& children);
  const std::vector<PlacedChild>& children() const { return children_; }
  // Moves one child by its new offset, or anchors it anew and places the children again
  // at once.
  void SetPlacement(const PlacedChild& child);
  // Between these the layout does not run, so children can be added and shown one by
  // one without a layout pass for each; the last resume asks for one pass for all of
  // them. Pauses nest.
  void PauseLayout();
  void ResumeLayout();

  // Where child `k` was put by the last layout pass, in this frame's coordinates; an
  // empty rectangle when no pass has run since the children were set.
  QRect ChildGeometry(std::size_t k) const;
  // Called after every layout pass that placed the children.
  void SetLaidOutHandler(std::function<void()> on_laid_out) { on_laid_out_ = std::move(on_laid_out); }
  // The layouts report a finished pass.
  void LaidOut();

  void SetTapHandler(std::function<void()> on_tap) { on_tap_ = std::move(on_tap); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Rebuild();

  platform::ui::Arrangement arrangement_ = platform::ui::Arrangement::kColumn;
  int grid_columns_ = 1;
  QString style_;
  std::vector<PlacedChild> children_;
  // The layout item that holds the place of each child without a widget.
  std::vector<QLayoutItem*> placeholders_;
  bool laid_out_ = false;
  std::function<void()> on_laid_out_;
  std::function<void()> on_tap_;
  bool pressed_ = false;
  int layout_pauses_ = 0;
};

// Stacks every child in the same area, later ones above; where each goes inside the
// area is its anchor. The children are the frame's, in the frame's order.
class OverlayLayout : public QLayout {
 public:
  explicit OverlayLayout(const std::vector<PlacedChild>& children) : children_(children) {}
  ~OverlayLayout() override;

  void addItem(QLayoutItem* item) override { items_.append(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  // Item k is child k; the frame makes the layout anew whenever its children change.
  const std::vector<PlacedChild>& children_;
  QList<QLayoutItem*> items_;
};

}  // namespace desktop

// The Qt widget behind container nodes (screens, panels, list containers, buttons and
// toggles): a frame whose children are placed by the node's arrangement, which can act
// on a tap, and the layouts that honour a node's offset (slides, the marquee).
//
//   auto* frame = new NodeFrame(parent);
//   frame->SetArrangement(Arrangement::kRow, 1);
//   frame->SetChildren({caption, icon});
//
// Threads: UI thread only.
#pragma once

#include <QFrame>
#include <QLayout>
#include <QList>
#include <functional>
#include <vector>

#include "platform/ui/layout_hints.h"

namespace desktop {

// The displacement a layout adds to a child after placing it.
inline constexpr char kOffsetProperty[] = "nodeOffset";

class NodeFrame : public QFrame {
 public:
  explicit NodeFrame(QWidget* parent);

  void SetArrangement(platform::ui::Arrangement arrangement, int grid_columns);
  // Places `children` in this order (they are already parented to the frame).
  void SetChildren(const std::vector<QWidget*>& children);
  // Places the children again, e.g. after one of their offsets changed.
  void Relayout();

  void SetTapHandler(std::function<void()> on_tap) { on_tap_ = std::move(on_tap); }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Rebuild();

  platform::ui::Arrangement arrangement_ = platform::ui::Arrangement::kColumn;
  int grid_columns_ = 1;
  std::vector<QWidget*> children_;
  std::function<void()> on_tap_;
  bool pressed_ = false;
};

// Stacks every child in the same area, later ones above; where each goes inside the
// area depends on its style class (see OverlayAnchor).
class OverlayLayout : public QLayout {
 public:
  explicit OverlayLayout(QWidget* parent) : QLayout(parent) {}
  ~OverlayLayout() override;

  void addItem(QLayoutItem* item) override { items_.append(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int index) const override { return items_.value(index); }
  QLayoutItem* takeAt(int index) override;
  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& rect) override;

 private:
  QList<QLayoutItem*> items_;
};

}  // namespace desktop

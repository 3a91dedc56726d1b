// Mirrors the widget model into Qt widgets and forwards a person's input back into the
// model as that user's edit, tap, toggle, choice or scroll. Each Render() visits only
// subtrees whose revision moved since the last one, so an idle frame costs one compare,
// and the contents of a hidden panel are built only when it is first shown.
//
// New widgets are built while they are hidden and shown once their subtree is complete,
// and a frame that gets many children at once runs its layout once for all of them.
// When a list's rows are replaced by rows of the same shape (the same kinds and names all
// the way down, as a row template builds them), the old rows' widgets are kept and shown
// with the new rows' content instead of being destroyed and built again.
//
// A list that scrolls vertically (a vertical scroll view's children, the children of the
// column or grid it holds, or of a column or grid in that, such as a table's rows under
// its header) gets widgets only for the rows in view: the others keep
// their place at the height their kind of row was last measured at, and get widgets once
// a scroll or a layout brings them into view. The model keeps every row, so the driver,
// the controllers and the tests see them all.
//
//   QtRenderer renderer(*viewport);
//   renderer.Render(host.current());  // after every frame
//
// Threads: UI thread only.
#pragma once

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/runtime/weak_handle.h"
#include "platform/ui/node.h"

namespace desktop {

struct PlacedChild;

class QtRenderer {
 public:
  // Draws into `viewport`, which it fills with the screen's root widget.
  explicit QtRenderer(QWidget& viewport);
  ~QtRenderer();
  QtRenderer(const QtRenderer&) = delete;
  QtRenderer& operator=(const QtRenderer&) = delete;

  // Brings the widgets up to date with `root` (a new root replaces everything; null
  // clears the viewport).
  void Render(platform::ui::Node* root);

  // The widget that shows `node`, or null when it has none (yet).
  QWidget* WidgetFor(const platform::ui::Node& node) const;
  // How many widgets were created or updated since construction (tests and benchmarks
  // use it to see that an idle frame touches nothing).
  std::uint64_t widget_updates() const { return widget_updates_; }

  // Runs the layout passes Qt has queued, down to the last nested panel, so geometry is
  // final without waiting for the event loop (screenshots, tests).
  void FlushLayout();
  // The viewport as it is drawn now, laid out first.
  QImage Grab();

 private:
  struct Entry {
    platform::ui::Node* node = nullptr;  // dangles once the node is gone, until forgotten
    QWidget* widget = nullptr;
    QWidget* child_host = nullptr;  // where children go (a scroll view's content)
    // The node's kind and name (and a scroll view's axis), so a removed row's widgets can
    // be matched to a new row after the old nodes are gone.
    std::uint64_t own_shape = 0;
    std::uint64_t revision = 0;
    std::uint64_t focus_request = 0;
    std::string style_class;  // as last applied to the widget
    QPoint offset;
    std::vector<std::uint64_t> children;
    // The children were left alone while the node was hidden (or not built yet): they
    // are brought up to date, all of them, when it is shown.
    bool children_stale = false;
    // Its children are the rows of a scrolling list: only those in view have widgets.
    bool long_list = false;
    // A long list's node, so a queued look at its rows can tell it is still there.
    platform::WeakHandle<const platform::ui::Node> watch;
  };

  // Builds the widgets of `node`'s subtree, hidden: the caller shows the top one.
  QWidget* Create(platform::ui::Node& node, QWidget* parent);
  // Moves the widgets of the gone subtree `old_id` to `node`'s subtree of the same shape
  // and shows `node`'s content in them; the top one's visibility is left to the caller.
  QWidget* Rebind(std::uint64_t old_id, platform::ui::Node& node);
  bool SameShape(std::uint64_t old_id, const platform::ui::Node& node) const;
  std::uint64_t ShapeOf(std::uint64_t id) const;
  // `every_child`: visit all children, not only those changed since the last pass.
  void Sync(platform::ui::Node& node, bool every_child);
  void UpdateOwn(Entry& entry);
  // Puts the widget where the node's offset says; `restyled` anchors it anew.
  void Place(Entry& entry, bool restyled);
  void ApplyScroll(Entry& entry);
  void SyncChildren(Entry& entry);
  std::vector<PlacedChild> Placements(const Entry& entry) const;
  // Which of a long list's rows the view shows, by the heights their kinds of row were
  // measured at.
  std::vector<bool> RowsInView(const Entry& entry) const;
  // The part of a long list's frame that its scroll area shows, in the frame's coordinates.
  QRect ViewOf(const Entry& entry) const;
  int EstimatedHeight(const platform::ui::Node& row) const;
  void LearnRowHeights(const Entry& entry);
  // Builds the rows of a long list that its last layout pass put in view.
  void Reveal(Entry& entry);
  // Looks at the list's rows once the events queued now have been handled: after the
  // layout pass or the scroll that asked for it.
  void RevealLater(std::uint64_t id);
  void RevealPending();
  void RevealListsIn(const QWidget* area);
  void Forget(std::uint64_t id);
  void Clear();
  // Runs `input` on the node `widget` shows now, if any, then shows the model's answer
  // at once. Widgets are looked up, not their nodes captured, as a kept row's widgets
  // show another node after a rebuild.
  template <typename Input>
  void Forward(const QWidget* widget, Input&& input);

  QWidget& viewport_;
  platform::ui::Node* root_ = nullptr;
  std::uint64_t root_id_ = 0;
  QWidget* root_widget_ = nullptr;
  std::uint64_t synced_revision_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  // The node each entry's widget shows now.
  std::unordered_map<const QWidget*, std::uint64_t> node_of_widget_;
  std::uint64_t widget_updates_ = 0;
  // Set while the renderer itself writes to widgets, so their signals are not taken
  // for a user's input.
  bool applying_ = false;
  // The height each kind of row (kind and name) was last measured at.
  std::unordered_map<std::uint64_t, int> row_heights_;
  // Long lists to look at after the queued events; the queue ends with the renderer.
  std::vector<std::uint64_t> reveal_pending_;
  QObject reveal_queue_;
};

}  // namespace desktop

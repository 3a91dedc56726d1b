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
//   QtRenderer renderer(*viewport);
//   renderer.Render(host.current());  // after every frame
//
// Threads: UI thread only.
#pragma once

#include <QImage>
#include <QWidget>
#include <QPoint>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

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
};

}  // namespace desktop

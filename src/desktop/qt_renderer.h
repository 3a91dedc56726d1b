// Mirrors the widget model into Qt widgets and forwards a person's input back into the
// model as that user's edit, tap, toggle, choice or scroll. Each Render() visits only
// subtrees whose revision moved since the last one, so an idle frame costs one compare,
// and the contents of a hidden panel are built only when it is first shown.
//
//   QtRenderer renderer(*viewport);
//   renderer.Render(host.current());  // after every frame
//
// Threads: UI thread only.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/ui/node.h"

namespace desktop {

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
    platform::ui::Node* node = nullptr;
    QWidget* widget = nullptr;
    QWidget* child_host = nullptr;  // where children go (a scroll view's content)
    std::uint64_t revision = 0;
    std::uint64_t focus_request = 0;
    std::vector<std::uint64_t> children;
    // The children were left alone while the node was hidden (or not built yet): they
    // are brought up to date, all of them, when it is shown.
    bool children_stale = false;
  };

  QWidget* Create(platform::ui::Node& node, QWidget* parent);
  // `every_child`: visit all children, not only those changed since the last pass.
  void Sync(platform::ui::Node& node, bool every_child);
  void UpdateOwn(Entry& entry);
  void SyncChildren(Entry& entry);
  void Forget(std::uint64_t id);
  void Clear();
  // Runs `input` on the node if it still exists, then shows the model's answer at once.
  template <typename Input>
  void Forward(std::uint64_t id, Input&& input);

  QWidget& viewport_;
  platform::ui::Node* root_ = nullptr;
  std::uint64_t root_id_ = 0;
  QWidget* root_widget_ = nullptr;
  std::uint64_t synced_revision_ = 0;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::uint64_t widget_updates_ = 0;
  // Set while the renderer itself writes to widgets, so their signals are not taken
  // for a user's input.
  bool applying_ = false;
};

}  // namespace desktop

// The base of every widget in the retained model: a name, owned children in order, a
// parent, an own active flag, layout hints and change revisions for the renderer.
//
//   Label& title = panel.Add<Label>("MessageText");
//   Node* field = screen.Find("LoginPanel/UsermobileLogin");
//
// Threads: UI thread only (the whole tree belongs to the thread that ticks the frames).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/weak_handle.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/vec2.h"

namespace platform::ui {

class Label;
class TextField;

enum class NodeKind {
  kScreen,
  kPanel,
  kLabel,
  kTextField,
  kToggle,
  kDropdown,
  kButton,
  kImage,
  kScrollView,
  kListContainer,
};

// The kind's name as the driver reports it: "Screen", "Panel", "Label" ...
std::string_view KindName(NodeKind kind);

class Node {
 public:
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  NodeKind kind() const { return kind_; }
  // A unique number that is never reused, so a renderer can key its widgets by it
  // even when a destroyed node's address is reused.
  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }

  // Children, in order. `Add` constructs a node of kind T (its arguments after the
  // name are the kind's own) and appends it.
  template <typename T, typename... Args>
  T& Add(std::string name, Args&&... args) {
    return static_cast<T&>(
        AddChild(std::make_unique<T>(std::move(name), std::forward<Args>(args)...)));
  }
  Node& AddChild(std::unique_ptr<Node> child);
  // Puts `child` at position `index` (at the end when past it), before the child there.
  Node& InsertChild(std::size_t index, std::unique_ptr<Node> child);
  std::size_t ChildCount() const { return children_.size(); }
  // Child k counting from 0, or null when there is no such child.
  Node* Child(std::size_t k) const;
  // This node's position among its parent's children, or -1 for a root.
  int SiblingIndex() const;
  // Destroys every child (and their subtrees) at once.
  void RemoveAllChildren();
  // Detaches this node from its parent and destroys it: `this` is gone on return.
  // Safe from inside one of the node's own handlers; the handlers still to run in
  // that firing are skipped. Does nothing on a root, which its owner destroys.
  void RemoveFromParent();

  // The own flag, and whether the node is active together with all its ancestors.
  bool active() const { return active_; }
  void SetActive(bool active);
  bool IsShown() const;

  // Finds a node by a '/'-separated path below this one. Each name segment is searched
  // depth-first (pre-order) below the previous match; a numeric segment is a child
  // index. Empty segments are skipped, so "" is this node. Inactive nodes are found.
  Node* Find(std::string_view path);
  template <typename T>
  T* FindAs(std::string_view path) {
    Node* node = Find(path);
    return node != nullptr && node->kind_ == T::kKind ? static_cast<T*>(node) : nullptr;
  }

  // Every node of kind T in this subtree (this node included), depth-first pre-order,
  // active or not, so an element's index does not move when something is hidden.
  template <typename T>
  std::vector<T*> FindAllOfKind() {
    std::vector<T*> found;
    VisitDepthFirst([&found](Node& node) {
      if (node.kind_ == T::kKind)
        found.push_back(static_cast<T*>(&node));
    });
    return found;
  }
  template <typename T>
  T* FindFirstOfKind() {
    Node* found = FindFirstMatching([](const Node& node) { return node.kind_ == T::kKind; });
    return static_cast<T*>(found);
  }
  // A row's "text elements": its labels in depth-first order. Text fields are not
  // among them; a row's fields are listed by `TextFields`.
  std::vector<Label*> TextElements();
  std::vector<TextField*> TextFields();

  const LayoutHints& layout() const { return layout_; }
  void SetLayout(LayoutHints layout);
  // A displacement from the place the layout gives the node (panel slides, marquee).
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset);

  // Revisions come from one counter that grows with every mutation anywhere. A node's
  // `revision` is that of its own last change (its properties, or its list of
  // children); `subtree_revision` is the newest revision in its subtree, so a renderer
  // can skip a whole subtree that has not changed since it last looked.
  std::uint64_t revision() const { return revision_; }
  // The revision of its last change other than a move (SetOffset): a renderer that drew
  // the node at or after it only has to move it.
  std::uint64_t content_revision() const { return content_revision_; }
  std::uint64_t subtree_revision() const { return subtree_revision_; }
  bool ChangedSince(std::uint64_t revision) const { return subtree_revision_ > revision; }
  // The newest revision handed out so far.
  static std::uint64_t LatestRevision();

  // Expires when this node is destroyed, so code that fires handlers (or a task that
  // waited across frames) can tell whether the node is still there.
  WeakHandle<const Node> Watch() const { return weak_factory_.GetWeakHandle(); }

 protected:
  Node(NodeKind kind, std::string name);
  // Records a change of this node's own state; every setter that changes a value calls it.
  void MarkChanged();
  // The common setter: stores `value` and records the change, unless nothing changes.
  // Returns whether the value changed.
  template <typename Field, typename Value>
  bool Update(Field& field, Value&& value) {
    if (field == value)
      return false;
    field = std::forward<Value>(value);
    MarkChanged();
    return true;
  }

 private:
  template <typename Visitor>
  void VisitDepthFirst(Visitor&& visit) {
    visit(*this);
    for (auto& child : children_)
      child->VisitDepthFirst(visit);
  }
  template <typename Predicate>
  Node* FindFirstMatching(Predicate&& matches) {
    if (matches(*this))
      return this;
    for (auto& child : children_) {
      if (Node* found = child->FindFirstMatching(matches))
        return found;
    }
    return nullptr;
  }
  Node* FindNamedBelow(std::string_view name);

  const NodeKind kind_;
  const std::uint64_t id_;
  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_ = true;
  LayoutHints layout_;
  Vec2 offset_;
  // Records a change of the node's place only.
  void MarkMoved();

  std::uint64_t revision_ = 0;
  std::uint64_t content_revision_ = 0;
  std::uint64_t subtree_revision_ = 0;
  WeakHandleFactory<const Node> weak_factory_{this};
};

}  // namespace platform::ui

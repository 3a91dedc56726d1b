/*
 * Keeps a tree in which parents own their children and hold the order used by index lookups. Each
 * recorded change takes the next number from one global counter and stamps it on the node and its
 * ancestors, so comparing a root's subtree revision is enough to detect a change below it.
 * Structural edits stamp the parent whose child list changed, while property setters stamp the
 * node itself. Path lookup walks down one segment at a time, by index or by name.
 */
#include "platform/ui/node.h"

#include <algorithm>
#include <charconv>

#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace platform::ui {
namespace {

// The tree lives on the UI thread, so plain counters suffice.
std::uint64_t g_last_revision = 0;
std::uint64_t g_last_node_id = 0;

// A segment made only of decimal digits names a child index.
bool ParseIndex(std::string_view segment, std::size_t& index) {
  if (segment.empty())
    return false;
  const char* end = segment.data() + segment.size();
  auto [ptr, error] = std::from_chars(segment.data(), end, index);
  // The whole segment must be consumed: "12" is index 12, but "12a" stops early and is treated as
  // a name. Digits too large for the index type also fall back to a name.
  return error == std::errc() && ptr == end;
}

}  // namespace

std::string_view KindName(NodeKind kind) {
  switch (kind) {
    case NodeKind::kScreen:
      return "Screen";
    case NodeKind::kPanel:
      return "Panel";
    case NodeKind::kLabel:
      return "Label";
    case NodeKind::kTextField:
      return "TextField";
    case NodeKind::kToggle:
      return "Toggle";
    case NodeKind::kDropdown:
      return "Dropdown";
    case NodeKind::kButton:
      return "Button";
    case NodeKind::kImage:
      return "Image";
    case NodeKind::kScrollView:
      return "ScrollView";
    case NodeKind::kListContainer:
      return "ListContainer";
  }
  return "Node";
}

// Ids start at 1. Stamping here gives a new node a revision above every earlier one, so it counts
// as changed for a renderer that looked before.
Node::Node(NodeKind kind, std::string name)
    : kind_(kind), id_(++g_last_node_id), name_(std::move(name)) {
  MarkChanged();
}

Node::~Node() = default;

Node& Node::AddChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  MarkChanged();
  return *children_.back();
}

Node& Node::InsertChild(std::size_t index, std::unique_ptr<Node> child) {
  child->parent_ = this;
  index = std::min(index, children_.size());
  Node& inserted = **children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index),
                                      std::move(child));
  MarkChanged();
  return inserted;
}

Node* Node::Child(std::size_t k) const {
  return k < children_.size() ? children_[k].get() : nullptr;
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr)
    return -1;
  const auto& siblings = parent_->children_;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this)
      return static_cast<int>(i);
  }
  return -1;
}

void Node::RemoveAllChildren() {
  if (children_.empty())
    return;
  // Move the children out first so their destructors see a consistent parent.
  std::vector<std::unique_ptr<Node>> doomed = std::move(children_);
  children_.clear();
  // Runs while `doomed` still owns the children, so the list is already empty and the change
  // recorded before any child destructor starts.
  MarkChanged();
}

void Node::RemoveFromParent() {
  Node* parent = parent_;
  if (parent == nullptr)
    return;
  const int index = SiblingIndex();
  // Taking ownership before the erase keeps this node alive until the function returns; the erase
  // then only drops an empty slot, and the parent is stamped first.
  std::unique_ptr<Node> self = std::move(parent->children_[static_cast<std::size_t>(index)]);
  parent->children_.erase(parent->children_.begin() + index);
  parent->MarkChanged();
  // `self` goes out of scope here and destroys this node.
}

void Node::SetActive(bool active) {
  Update(active_, active);
}

bool Node::IsShown() const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (!node->active_)
      return false;
  }
  return true;
}

Node* Node::FindNamedBelow(std::string_view name) {
  // Starts at the children, so a node never matches its own name, and a deep match under an
  // earlier child wins over a direct later child.
  for (auto& child : children_) {
    Node* found = child->FindFirstMatching([name](const Node& node) { return node.name_ == name; });
    if (found != nullptr)
      return found;
  }
  return nullptr;
}

Node* Node::Find(std::string_view path) {
  Node* current = this;
  while (current != nullptr && !path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (segment.empty())
      continue;
    std::size_t index = 0;
    // "MarketContainer/2" takes the first descendant of that name, then its third child. A failed
    // segment ends the search with null; other nodes of the earlier name are not tried.
    current = ParseIndex(segment, index) ? current->Child(index) : current->FindNamedBelow(segment);
  }
  return current;
}

std::vector<Label*> Node::TextElements() {
  return FindAllOfKind<Label>();
}

std::vector<TextField*> Node::TextFields() {
  return FindAllOfKind<TextField>();
}

void Node::SetLayout(LayoutHints layout) {
  Update(layout_, std::move(layout));
}

void Node::SetOffset(Vec2 offset) {
  if (offset_ == offset)
    return;
  offset_ = offset;
  // Not MarkChanged, so the content revision stays put and a renderer can tell a move from a
  // redraw.
  MarkMoved();
}

std::uint64_t Node::LatestRevision() {
  return g_last_revision;
}

void Node::MarkChanged() {
  MarkMoved();
  // A content change numbered 7 sets both revisions to 7; a later move numbered 8 raises only
  // `revision_`, leaving the content at 7.
  content_revision_ = revision_;
}

void Node::MarkMoved() {
  const std::uint64_t revision = ++g_last_revision;
  revision_ = revision;
  for (Node* node = this; node != nullptr; node = node->parent_) {
    // Overwriting needs no comparison, as the counter only grows and the newest number is the
    // subtree's maximum.
    node->subtree_revision_ = revision;
  }
}

}  // namespace platform::ui

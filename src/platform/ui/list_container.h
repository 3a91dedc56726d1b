// A list whose rows are built from a row template: a function that builds one row's
// subtree. Rows are the container's children in order, so "MarketContainer/2" is the
// third row.
//
//   list.SetRowTemplate([] { return BuildMarketRow(); });
//   Node& row = *list.AddRow();  row.TextElements()[0]->SetText(name);
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/node.h"

namespace platform::ui {

using RowTemplate = std::function<std::unique_ptr<Node>()>;

class ListContainer : public Node {
 public:
  static constexpr NodeKind kKind = NodeKind::kListContainer;

  explicit ListContainer(std::string name, RowTemplate row_template = nullptr);

  void SetRowTemplate(RowTemplate row_template);

  // Builds a row from the template and appends it; null without a template (or when
  // the template builds nothing).
  Node* AddRow();
  // Destroys every row at once.
  void RemoveAllRows() { RemoveAllChildren(); }
  std::size_t RowCount() const { return ChildCount(); }
  Node* Row(std::size_t k) const { return Child(k); }

 private:
  RowTemplate row_template_;
};

}  // namespace platform::ui

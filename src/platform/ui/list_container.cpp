/*
 * Grows a list by calling its stored template for one row's subtree and handing that over as the
 * last child; changing the template leaves existing rows as built.
 */
#include "platform/ui/list_container.h"

#include <utility>

namespace platform::ui {

ListContainer::ListContainer(std::string name, RowTemplate row_template)
    : Node(kKind, std::move(name)), row_template_(std::move(row_template)) {}

void ListContainer::SetRowTemplate(RowTemplate row_template) {
  row_template_ = std::move(row_template);
}

Node* ListContainer::AddRow() {
  if (!row_template_)
    return nullptr;
  std::unique_ptr<Node> row = row_template_();
  if (row == nullptr)
    return nullptr;
  return &AddChild(std::move(row));
}

}  // namespace platform::ui

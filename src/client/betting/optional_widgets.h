// Setters for the betting panels' widgets that a layout may leave out: a null widget is
// skipped, so a controller runs the same with a partial panel (as the tests build them).
#pragma once

#include <string>
#include <utility>

#include "platform/ui/label.h"
#include "platform/ui/node.h"

namespace client {

inline void SetShown(platform::ui::Node* node, bool shown) {
  if (node != nullptr)
    node->SetActive(shown);
}

inline void SetText(platform::ui::Label* label, std::string text) {
  if (label != nullptr)
    label->SetText(std::move(text));
}

}  // namespace client

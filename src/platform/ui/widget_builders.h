// Small builders every layout function uses: a node with its style class and arrangement,
// a styled label, and a button with its caption label.
//
//   Label& total = AddStyledLabel(row, "TotalPoint1", "total", "0");
//   Button& submit = AddCaptionedButton(row, "Submit", "Submit", "primary-button");
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/node.h"

namespace platform::ui {

template <typename T>
T& Styled(T& node,
          std::string style,
          Arrangement arrangement = Arrangement::kColumn) {
  node.SetLayout(
      LayoutHints{.arrangement = arrangement, .style_class = std::move(style)});
  return node;
}

inline Label& AddStyledLabel(Node& parent,
                                           std::string name,
                                           std::string style,
                                           std::string text = {}) {
  return Styled(parent.Add<Label>(std::move(name), std::move(text)),
                std::move(style));
}

// The caption is a label named after the button followed by "Caption".
inline Button& AddCaptionedButton(Node& parent,
                                                std::string name,
                                                std::string caption,
                                                std::string style = "primary-button") {
  Button& button =
      Styled(parent.Add<Button>(std::move(name)), std::move(style));
  AddStyledLabel(button, button.name() + "Caption", "button-caption", std::move(caption));
  return button;
}

}  // namespace platform::ui

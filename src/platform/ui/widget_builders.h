// Small builders every layout function uses: a node with its style class and arrangement,
// a styled label, a button with its caption label and a field under its caption.
//
//   Label& total = AddStyledLabel(row, "TotalPoint1", "total", "0");
//   Button& submit = AddCaptionedButton(row, "Submit", "Submit", "primary-button");
//   TextField& mobile = AddField(panel, "UsermobileLogin", "Mobile number", ContentType::kIntegerNumber, 10);
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/node.h"
#include "platform/ui/text_field.h"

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

// A field under its caption ("<name>Caption"). The caption is a sibling, not a child:
// a field's children would count among the text elements of the panel holding it.
inline TextField& AddField(Node& parent,
                           std::string name,
                           std::string caption,
                           ContentType type,
                           int limit = 0) {
  AddStyledLabel(parent, name + "Caption", "field-caption", std::move(caption));
  TextField& field = parent.Add<TextField>(std::move(name));
  field.SetLayout(LayoutHints{.style_class = "field"});
  field.SetContentType(type);
  field.SetCharacterLimit(limit);
  return field;
}

}  // namespace platform::ui

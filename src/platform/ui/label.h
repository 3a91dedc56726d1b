// A text line or block. With rich text on, the text may carry the renderer's markup
// (bold, sizes, line breaks); the model stores it unchanged.
//
//   Label& message = panel.Add<Label>("MessageText");
//   message.SetText("Capacha Invalid ");
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/ui/color.h"
#include "platform/ui/node.h"

namespace platform::ui {

class Label : public Node {
 public:
  static constexpr NodeKind kKind = NodeKind::kLabel;

  explicit Label(std::string name, std::string text = {});

  const std::string& text() const { return text_; }
  void SetText(std::string text);

  Color color() const { return color_; }
  void SetColor(Color color);

  // On by default, as the screens' labels use markup freely.
  bool rich_text() const { return rich_text_; }
  void SetRichText(bool rich_text);

 private:
  std::string text_;
  Color color_ = kWhite;
  bool rich_text_ = true;
};

}  // namespace platform::ui

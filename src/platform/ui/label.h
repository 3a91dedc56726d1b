// A text line or block. With rich text on, the text may carry the renderer's markup
// (bold, sizes, line breaks); the model stores it unchanged.
//
//   Label& message = panel.Add<Label>("MessageText");
//   message.SetText("Capacha Invalid ");
//
// Threads: UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/color.h"
#include "platform/ui/node.h"

namespace platform::ui {

// How a text wider than the label's rectangle is laid out.
enum class TextOverflow {
  kWrap,      // broken into lines at word boundaries
  kOverflow,  // one line, drawn past the rectangle, neither clipped nor shortened
};

// One colour in 8-bit channels, as a text renderer takes per-vertex colours.
struct Rgba8 {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// The colours of one character's four glyph corners, in the text mesh's vertex order:
// bottom left, top left, top right, bottom right. The renderer blends them over the glyph.
struct GlyphCorners {
  std::array<Rgba8, 4> corners;
  friend bool operator==(const GlyphCorners&, const GlyphCorners&) = default;
};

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

  TextOverflow overflow() const { return overflow_; }
  void SetOverflow(TextOverflow overflow);

  // A font family that overrides the look's (a Devanagari face); empty keeps the look's.
  const std::string& font_family() const { return font_family_; }
  void SetFontFamily(std::string family);

  // Per-character corner colours, entry i for character i of the text (Utf8Characters);
  // characters past the end, and every character while this is empty, take color().
  const std::vector<GlyphCorners>& glyph_colors() const { return glyph_colors_; }
  void SetGlyphColors(std::vector<GlyphCorners> colors);

 private:
  std::string text_;
  Color color_ = kWhite;
  bool rich_text_ = true;
  TextOverflow overflow_ = TextOverflow::kWrap;
  std::string font_family_;
  std::vector<GlyphCorners> glyph_colors_;
};

}  // namespace platform::ui

#include "desktop/rich_text.h"

#include <cctype>

namespace desktop {

namespace {

bool IsDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

bool IsHexColour(std::string_view text) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  for (char c : text.substr(1)) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// The HTML for one markup tag (the text between '<' and '>'), or empty when it is none.
// Built by appending pieces: g++ 12 at -O3 warns falsely (-Wrestrict) on chained operator+.
std::string Joined(std::string_view a, std::string_view b, std::string_view c) {
  std::string out;
  out.reserve(a.size() + b.size() + c.size());
  out.append(a).append(b).append(c);
  return out;
}

std::string TranslateTag(std::string_view tag) {
  if (tag == "b" || tag == "i" || tag == "u" || tag == "/b" || tag == "/i" || tag == "/u") {
    return Joined("<", tag, ">");
  }
  if (tag == "br" || tag == "br/") return "<br>";
  if (tag == "/size" || tag == "/color") return "</span>";
  if (tag.starts_with("size=")) {
    std::string_view value = tag.substr(5);
    if (value.ends_with("px")) value.remove_suffix(2);
    if (IsDigits(value)) return Joined("<span style=\"font-size:", value, "px\">");
  }
  if (tag.starts_with("color=")) {
    std::string_view value = tag.substr(6);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    if (IsHexColour(value)) return Joined("<span style=\"color:", value, "\">");
  }
  return {};
}

// Appends one literal character, escaped; a space after a space (or at the start of a
// line) becomes a non-breaking space so the run keeps its width.
void AppendLiteral(std::string& out, char c, bool& after_space) {
  switch (c) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '"':
      out += "&quot;";
      break;
    case '\n':
      out += "<br>";
      after_space = true;
      return;
    case ' ':
      out += after_space ? "&nbsp;" : " ";
      after_space = true;
      return;
    default:
      out += c;
  }
  after_space = false;
}

}  // namespace

std::string MarkupToHtml(std::string_view markup) {
  std::string out;
  out.reserve(markup.size() + 16);
  bool after_space = true;
  for (size_t i = 0; i < markup.size(); ++i) {
    if (markup[i] == '<') {
      const size_t close = markup.find('>', i + 1);
      if (close != std::string_view::npos) {
        const std::string html = TranslateTag(markup.substr(i + 1, close - i - 1));
        if (!html.empty()) {
          out += html;
          if (html == "<br>") after_space = true;
          i = close;
          continue;
        }
      }
    }
    AppendLiteral(out, markup[i], after_space);
  }
  return out;
}

std::string PlainToHtml(std::string_view text) {
  std::string out;
  bool after_space = true;
  for (char c : text) AppendLiteral(out, c, after_space);
  return out;
}

}  // namespace desktop

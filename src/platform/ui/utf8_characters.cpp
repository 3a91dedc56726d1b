#include "platform/ui/utf8_characters.h"

namespace platform::ui {
namespace {

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Length in bytes of the code point that starts at `text[0]`.
std::size_t CharacterLength(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t expected = 1;
  if ((lead & 0xE0) == 0xC0) {
    expected = 2;
  } else if ((lead & 0xF0) == 0xE0) {
    expected = 3;
  } else if ((lead & 0xF8) == 0xF0) {
    expected = 4;
  }
  if (expected > text.size())
    return 1;
  for (std::size_t i = 1; i < expected; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[i])))
      return 1;
  }
  return expected;
}

}  // namespace

std::vector<std::string_view> Utf8Characters(std::string_view text) {
  std::vector<std::string_view> characters;
  while (!text.empty()) {
    const std::size_t length = CharacterLength(text);
    characters.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return characters;
}

std::size_t CountUtf8Characters(std::string_view text) {
  std::size_t count = 0;
  while (!text.empty()) {
    text.remove_prefix(CharacterLength(text));
    ++count;
  }
  return count;
}

bool IsVisibleCharacter(std::string_view character) {
  if (character.size() == 1) {
    const auto c = static_cast<unsigned char>(character[0]);
    return c > 0x20 && c != 0x7F;
  }
  // The white spaces outside ASCII a text may hold: no-break, the typographic spaces,
  // the line and paragraph separators, the narrow no-break and ideographic spaces.
  for (std::string_view space : {"\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003",
                                 "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009",
                                 "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"}) {
    if (character == space)
      return false;
  }
  return !character.empty();
}

}  // namespace platform::ui

/*
 * Runs a table of strings through Utf8Characters, compares the pieces with the expected ones, and
 * checks that CountUtf8Characters gives the same number.
 */
#include "platform/ui/utf8_characters.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::ui {
namespace {

// Text splits into code points; a malformed byte stands alone and nothing is lost.
TEST(Utf8CharactersTest, SplitsIntoCodePointsKeepingEveryByte) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> expected;
  };
  // The vowel sign in the Devanagari row is a code point of its own, so that text gives three
  // pieces. In the truncated row, E0 announces three bytes but only two are there, so E0 and A4
  // come out singly.
  const Case cases[] = {
      {"ascii", "a1", {"a", "1"}},
      {"devanagari", "विव", {"व", "ि", "व"}},
      {"four-byte emoji", "\xF0\x9F\x8E\xB2x", {"\xF0\x9F\x8E\xB2", "x"}},
      {"stray continuation byte",
       "a\x80"
       "b",
       {"a", "\x80", "b"}},
      {"truncated sequence at end", "a\xE0\xA4", {"a", "\xE0", "\xA4"}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> pieces;
    for (std::string_view piece : Utf8Characters(c.input))
      pieces.emplace_back(piece);
    EXPECT_EQ(pieces, c.expected);
    EXPECT_EQ(CountUtf8Characters(c.input), c.expected.size());
  }
}

}  // namespace
}  // namespace platform::ui

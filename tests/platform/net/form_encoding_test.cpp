/*
 * Runs a table of forms through EncodeForm and compares each result with an exact string, so a
 * change in field order, escaping or hex case fails.
 */
#include "platform/net/form_encoding.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct EncodeCase {
  const char* name;
  std::vector<FormField> fields;
  std::string expected;
};

// Each case encodes one form; order, reserved characters and UTF-8 must survive exactly.
TEST(EncodeFormTest, EncodesFieldsInOrderAsTheFormSerialiserDoes) {
  // A space becomes + and a literal + becomes %2B, so the two stay distinct. Text outside ASCII is
  // escaped byte by byte: three Devanagari characters give nine escapes.
  const EncodeCase cases[] = {
      {"empty form", {}, ""},
      {"order kept, not sorted",
       {{"verToken", "t"}, {"amount", "30"}, {"Token", "u"}},
       "verToken=t&amount=30&Token=u"},
      {"space, ampersand, equals, plus", {{"a b", "x&y=z+1"}}, "a+b=x%26y%3Dz%2B1"},
      {"kept characters", {{"k", "AZaz09*-._"}}, "k=AZaz09*-._"},
      {"other ASCII escaped", {{"k", "~!'()/?%#\"\n"}}, "k=%7E%21%27%28%29%2F%3F%25%23%22%0A"},
      {"empty name and value", {{"", ""}, {"x", ""}}, "=&x="},
      {"Devanagari in name and value",
       {{"नाम", "राम"}},
       "%E0%A4%A8%E0%A4%BE%E0%A4%AE=%E0%A4%B0%E0%A4%BE%E0%A4%AE"},
  };
  for (const EncodeCase& c : cases) {
    EXPECT_EQ(EncodeForm(c.fields), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace platform

/*
 * Checks form decoding in two steps: whether a raw body is accepted at all, then what the typed
 * getters return or report for single fields of an accepted one.
 */
#include "server/core/form.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Well-formed bodies decode; broken escapes, bad UTF-8, controls and repeats do not.
TEST(FormTest, DecodesStrictlyOrRefuses) {
  // The overlong case spells "/" in two bytes, and the surrogate case encodes U+D800; UTF-8
  // forbids both. The last body is two bytes over the cap because of its "a=" prefix.
  struct Case {
    const char* name;
    std::string body;
    bool ok;
  } cases[] = {
      {"plain", "a=1&b=two", true},
      {"plus and escapes", "msg=hello+w%C3%B6rld%21", true},
      {"empty value", "promocode=&a=1", true},
      {"empty body", "", true},
      {"truncated escape", "a=%4", false},
      {"bad hex", "a=%zz", false},
      {"overlong utf8", "a=%C0%AF", false},
      {"lone continuation", "a=%80", false},
      {"surrogate", "a=%ED%A0%80", false},
      {"nul byte", "a=x%00y", false},
      {"repeated field", "a=1&a=2", false},
      {"nameless field", "=1", false},
      {"over the cap", "a=" + std::string(kMaxBodyBytes, 'x'), false},
  };
  for (const Case& c : cases) EXPECT_EQ(Form::Decode(c.body).ok(), c.ok) << c.name;
  Result<Form> form = Form::Decode("msg=hello+w%C3%B6rld%21");
  EXPECT_EQ(*form->Text("msg"), "hello w\xC3\xB6rld!");
}

// Typed getters report which field is wrong and how.
TEST(FormTest, TypedGettersReturnProblemsAsValues) {
  Result<Form> form = Form::Decode("page=3&neg=-1&word=abc&empty=&amount=12.5&long=" +
                                   std::string(300, 'x') + "&uni=%E0%A4%95%E0%A4%96");
  // The getters below dereference the form, so a refused body must end the test here.
  ASSERT_TRUE(form.ok());
  EXPECT_EQ(*form->Integer("page", 1, 100), 3);
  // A minus sign gives the "not a valid number" message, not the range one, even though -1 is also
  // below the minimum of 0.
  EXPECT_EQ(form->Integer("neg", 0, 100).error().message, "neg is not a valid number");
  EXPECT_EQ(form->Integer("word", 0, 100).error().message, "word is not a valid number");
  EXPECT_EQ(form->Integer("page", 5, 100).error().message, "page is out of range");
  EXPECT_EQ(form->Integer("missing", 0, 1).error().message, "missing is missing");
  EXPECT_EQ(form->Text("empty").error().message, "empty is empty");
  EXPECT_TRUE(form->OptionalText("empty").ok());
  EXPECT_EQ(form->Text("long").error().message, "long is too long");
  // Two characters of three bytes each fit a limit of 2.
  EXPECT_TRUE(form->Text("uni", 2).ok());  // counted in code points, not bytes
  // Money comes back in paise, and a single decimal counts as tenths: 12.5 is 1250. WholeMoney
  // refuses the same text for its fraction.
  EXPECT_EQ(*form->Money("amount"), 1250);
  EXPECT_FALSE(form->Money("word").ok());
  EXPECT_FALSE(form->WholeMoney("amount").ok());
}

}  // namespace
}  // namespace server

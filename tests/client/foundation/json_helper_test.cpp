#include "client/foundation/json_helper.h"

#include <gtest/gtest.h>

#include "client/foundation/replies.h"

namespace client {
namespace {

struct EnvelopeCase {
  const char* name;
  const char* body;
  size_t count;
};

// Replies that are not a non-empty array give no answer at all.
TEST(JsonHelperTest, ArrayEnvelopeYieldsOnlyArrayElements) {
  const EnvelopeCase cases[] = {
      {"empty array", "[]", 0},
      {"single object instead of array", R"({"status":1,"message":"ok"})", 0},
      {"not json", "<html>oops</html>", 0},
      {"empty body", "", 0},
      {"two records", R"([{"status":1},{"status":0}])", 2},
      // More than one value: the wrapped text would repeat "Items", and the last one would win.
      {"array then a second Items key",
       R"([{"status":0,"message":"refused"}],"Items":[{"status":1,"message":"ok"}])", 0},
      {"two arrays", R"([{"status":1}] [{"status":1}])", 0},
  };
  for (const EnvelopeCase& c : cases) {
    EXPECT_EQ(JsonHelper::FromJson<ResponseData>(c.body).size(), c.count) << c.name;
  }
}

// A one-element reply fills the keys it has; every other declared field stays at its default.
TEST(JsonHelperTest, MissingKeysReadAsDefaultsAndExtraKeysAreIgnored) {
  const auto replies = JsonHelper::FromJson<AllResonseData>(
      R"([{"status":1,"message":"Welcome","surprise":{"a":[1]},"whatapp":"919876543210"}])");
  ASSERT_EQ(replies.size(), 1u);
  const AllResonseData& reply = replies[0];
  EXPECT_EQ(reply.status, 1);
  EXPECT_EQ(reply.message, "Welcome");
  EXPECT_EQ(reply.whatapp, 919876543210);  // twelve digits, quoted as PHP servers do
  EXPECT_EQ(reply.vertoken, "");
  EXPECT_EQ(reply.wallet, 0.0f);
  EXPECT_EQ(reply.start, 0);
}

// The list envelope reads back exactly what it writes, compact or indented, and nothing else.
TEST(JsonHelperTest, ListEnvelopeRoundTripsAndRefusesABareArray) {
  const std::vector<ResponseData> items = {{1, "ref-1", "sent"}, {0, "", "no \"quotes\""}};
  for (bool pretty : {false, true}) {
    const std::string text = JsonHelper1::ToJson(items, pretty);
    EXPECT_TRUE(text.starts_with("{")) << text;
    const auto back = JsonHelper1::FromJson<ResponseData>(text);
    ASSERT_EQ(back.size(), items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(back[i].status, items[i].status);
      EXPECT_EQ(back[i].TokenOpt, items[i].TokenOpt);
      EXPECT_EQ(back[i].message, items[i].message);
    }
  }
  EXPECT_NE(JsonHelper1::ToJson(items, true).find('\n'), std::string::npos);
  EXPECT_TRUE(JsonHelper1::FromJson<ResponseData>(R"([{"status":1}])").empty());
}

}  // namespace
}  // namespace client

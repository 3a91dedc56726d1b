/*
 * Pins the exact text that Encode and JsonWriter produce, then checks that Decode reads it back to
 * equal values. Encode is given whole records whose field descriptors fix the keys and their
 * order. JsonWriter is driven call by call, which lets single floats and strings be tested without
 * a record around them. The compact and pretty layouts must differ in whitespace only, so the
 * round trip runs through both.
 */
#include "platform/json/encode.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json/decode.h"
#include "platform/json/json_writer.h"
#include "tests/platform/json/test_records.h"

namespace {

using json_test::Everything;
using json_test::Market;
using json_test::Pagination;
using platform::json::Decode;
using platform::json::Encode;
using platform::json::Indent;
using platform::json::JsonWriter;

struct BetNumber {
  std::int64_t value = 0;
  std::string index;
};
// The order of the names here is the order of the keys in the output, so swapping them would
// change the text expected below.
MATKA_JSON_FIELDS(BetNumber, value, index)

struct BetNumberList {
  std::vector<BetNumber> bets;
};
MATKA_JSON_FIELDS(BetNumberList, bets)

// The compact form is the one sent to the server: declared order, no spaces.
TEST(JsonEncodeTest, WritesCompactInDeclaredOrder) {
  // The outer braces build the list, the next pair its vector, and the inner ones a BetNumber
  // each.
  BetNumberList list{{{10, "127"}, {20, "5"}}};
  EXPECT_EQ(Encode(list), R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"5"}]})");
  EXPECT_EQ(Encode(BetNumberList{}), R"({"bets":[]})");
  EXPECT_EQ(Encode(std::vector<Pagination>{{1, 2}}), R"([{"current_page":1,"total_pages":2}])");
}

// The pretty form puts one member or item per line, indented by level; empty lists stay inline.
TEST(JsonEncodeTest, WritesPrettyIndentedByLevel) {
  // Members not named here keep their defaults and must still be written, which is why "big": 0
  // and "names": [] appear in the text.
  Everything record{.flag = true,
                    .small = 1,
                    .text = "a",
                    .counts = {1, 2},
                    .page = {1, 2},
                    .markets = {{3, "M", "", "10:00", "11:00"}}};
  EXPECT_EQ(Encode(record, Indent::kPretty), R"({
    "flag": true,
    "small": 1,
    "big": 0,
    "ratio": 0,
    "precise": 0,
    "text": "a",
    "names": [],
    "counts": [
        1,
        2
    ],
    "amounts": [],
    "page": {
        "current_page": 1,
        "total_pages": 2
    },
    "markets": [
        {
            "id": 3,
            "marketname": "M",
            "result": "",
            "opentime": "10:00",
            "closetime": "11:00"
        }
    ],
    "default": 0
})");
}

// Floats take the shortest text that reads back to the same float.
TEST(JsonEncodeTest, WritesShortestFloatText) {
  struct Case {
    float value;
    const char* text;
  };
  // Going through double would show 0.1f with extra digits, so the text "0.1" proves the float's
  // own precision is used. JSON has no NaN or infinity, and both become null.
  const Case kCases[] = {
      {100.0f, "100"},
      {12.5f, "12.5"},
      {0.1f, "0.1"},
      {1e-7f, "1e-7"},
      {-0.5f, "-0.5"},
      {-0.0f, "0"},  // "-0" would read back as the integer 0
      {1e20f, "1e+20"},
      {16777216.0f, "16777216"},
      {3.4028235e38f, "3.4028235e+38"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
      {std::numeric_limits<float>::infinity(), "null"},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.text);
    JsonWriter writer;
    writer.Float(test.value);
    EXPECT_EQ(writer.text(), test.text);
    // Null cannot be read back as a number, so only finite values make the return trip. The -0.0
    // row passes because 0 and -0.0 compare equal.
    if (std::isfinite(test.value)) {
      float back = 0;
      std::from_chars(writer.text().data(), writer.text().data() + writer.text().size(), back);
      EXPECT_EQ(back, test.value);
    }
  }
  JsonWriter writer;
  // -9007199254740993 is one step past the range where a double holds every integer, so its last
  // digit survives only if Int never converts to double.
  writer.BeginArray().Double(0.1).Double(1e-7).Double(-0.0).Int(-9007199254740993).EndArray();
  EXPECT_EQ(writer.text(), "[0.1,1e-7,0,-9007199254740993]");
}

// Strings escape quotes, backslashes and control characters and pass UTF-8 through.
TEST(JsonEncodeTest, EscapesStrings) {
  struct Case {
    const char* name;
    std::string value;
    const char* text;
  };
  // The control row passes a length of 3 because its last character is a NUL that would otherwise
  // end the string. Split literals such as "\x80" "b" stop the hex escape from swallowing the b.
  // Replacement counts bytes and not sequences: the cut-off E2 82 gives two U+FFFD, and the
  // surrogate ED A0 80 gives three before the x.
  const Case kCases[] = {
      {"plain", "abc", R"("abc")"},
      {"quote and backslash", R"(say "hi" \ bye)", R"("say \"hi\" \\ bye")"},
      {"short escapes", "\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"other controls", std::string("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
      {"UTF-8 and slash untouched", "\xe2\x82\xb9 \xe0\xa4\x95/\x7f\xf0\x9f\x8e\xb2",
       "\"\xe2\x82\xb9 \xe0\xa4\x95/\x7f\xf0\x9f\x8e\xb2\""},
      // Invalid UTF-8 would make the text unreadable; each byte that does not begin a
      // well-formed sequence becomes U+FFFD.
      {"stray bytes",
       "a\xff\x80"
       "b",
       "\"a\xef\xbf\xbd\xef\xbf\xbd"
       "b\""},
      {"cut-off sequence at the end", "\xe2\x82", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
      {"overlong form", "\xc0\xaf", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
      {"surrogate", "\xed\xa0\x80x", "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdx\""},
      {"above U+10FFFF", "\xf4\x90\x80\x80",
       "\"\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\""},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    JsonWriter writer;
    // The same string serves as key and as value, so both ways of writing it must escape alike.
    writer.BeginObject().Key(test.value).String(test.value).EndObject();
    EXPECT_EQ(writer.text(), "{" + std::string(test.text) + ":" + test.text + "}");
  }
}

// What Encode writes, Decode reads back equal, in both layouts.
TEST(JsonEncodeTest, RoundTripsEveryMemberKind) {
  // Values are picked to break a careless writer: the smallest int32, a long beyond 32 bits,
  // fractions without an exact binary form, a line break with quotes, an empty string and an
  // all-default Market as the last list item.
  const Everything record{.flag = true,
                          .small = -2147483647 - 1,
                          .big = 919876543210,
                          .ratio = 0.1f,
                          .precise = 1.0 / 3,
                          .text = "line\none \"quoted\" \xe2\x82\xb9",
                          .names = {"a", ""},
                          .counts = {0, -1},
                          .amounts = {12.5f, 1e-7f},
                          .page = {2, 9},
                          .markets = {{1, "A", "1-2", "10:00", "11:00"}, {}},
                          .default_value = 7};
  for (Indent indent : {Indent::kNone, Indent::kPretty}) {
    auto decoded = Decode<Everything>(Encode(record, indent));
    ASSERT_TRUE(decoded.has_value()) << decoded.error();
    EXPECT_EQ(decoded.value(), record);
    // Equality alone would miss an unreadable member whose expected value happens to be its
    // default; a warning would reveal it.
    EXPECT_TRUE(decoded.warnings().empty());
  }
}

// The streaming writer builds replies by hand: nested containers, commas and indentation.
TEST(JsonWriterTest, StreamsNestedContainers) {
  // Runs the same calls for both layouts, so commas, line breaks and indentation have to come from
  // the writer itself.
  auto build = [](Indent indent) {
    JsonWriter writer(indent);
    writer.BeginObject().Key("status").Int(1).Key("items").BeginArray();
    // Starts inside the open "items" array, as the writer keeps its nesting from one statement to
    // the next.
    writer.BeginObject().Key("ok").Bool(false).Key("none").Null().EndObject();
    writer.BeginArray().EndArray().BeginObject().EndObject();
    writer.EndArray().Key("message").String("done").EndObject();
    // Taken only after the outermost EndObject, when every container that was opened has been
    // closed.
    return writer.TakeText();
  };
  EXPECT_EQ(build(Indent::kNone),
            R"({"status":1,"items":[{"ok":false,"none":null},[],{}],"message":"done"})");
  // Each level adds four spaces, and the empty array and object stay on one line although they are
  // items of a list.
  EXPECT_EQ(build(Indent::kPretty), R"({
    "status": 1,
    "items": [
        {
            "ok": false,
            "none": null
        },
        [],
        {}
    ],
    "message": "done"
})");
}

}  // namespace

/*
 * Feeds JSON text to Decode and compares the record, the warnings or the error that comes back.
 * Most tests are tables of DecodeCase rows run through ExpectDecodes, which demands a value even
 * where a member was unreadable. This separates two outcomes: a bad member costs only that member
 * and yields a warning, while bad text or a wrong top level yields an error and no record. The
 * last tests cover reading from a string with spare capacity and the copy of a warning that goes
 * to the log.
 */
#include "platform/json/decode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/log/log.h"
#include "platform/log/memory_sink.h"
#include "tests/platform/json/test_records.h"

namespace {

using json_test::Bet;
using json_test::BetPage;
using json_test::Everything;
using json_test::Market;
using json_test::Pagination;
using platform::json::Decode;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// `warning` is a part of the single expected warning; empty means none.
template <typename T>
struct DecodeCase {
  // Shown in the trace of a failing row, since all rows of a table share the same assertion lines.
  const char* name;
  const char* input;
  T expected;
  // Must point to a string, never null, because ExpectDecodes reads its first character to tell
  // whether a warning is expected.
  const char* warning;
};

// A failed ASSERT here returns from this helper only, so the calling loop still goes on to the
// next row.
template <typename T>
void ExpectDecodes(const DecodeCase<T>& test) {
  SCOPED_TRACE(test.name);
  auto decoded = Decode<T>(test.input);
  ASSERT_TRUE(decoded.has_value()) << decoded.error();
  EXPECT_EQ(decoded.value(), test.expected);
  if (*test.warning == '\0') {
    EXPECT_THAT(decoded.warnings(), IsEmpty());
  } else {
    // ElementsAre with one matcher also fixes the count: a second warning for the same input fails
    // the row.
    EXPECT_THAT(decoded.warnings(), ElementsAre(HasSubstr(test.warning)));
  }
}

// Keys bind exactly by name; everything a record does not declare is passed over.
TEST(JsonDecodeTest, BindsKeysExactlyAndIgnoresTheRest) {
  // Expected values are positional: id, marketname, result, opentime, closetime. With
  // {"ID":7,"MarketName":"X","id":4} only the last key matches, giving id 4 and an empty name
  // without a warning. A repeated key overwrites, so id 1 followed by id 2 ends as 2. The object
  // given for result empties that member alone, and id keeps its 1.
  const DecodeCase<Market> kCases[] = {
      {"all keys",
       R"({"id":3,"marketname":"KALYAN","result":"123-68-477","opentime":"10:00","closetime":"11:05"})",
       {3, "KALYAN", "123-68-477", "10:00", "11:05"},
       ""},
      {"case mismatch is another key",
       R"({"ID":7,"MarketName":"X","id":4})",
       {4, "", "", "", ""},
       ""},
      {"missing keys keep defaults", R"({"marketname":"MILAN"})", {0, "MILAN", "", "", ""}, ""},
      {"unknown keys of any shape",
       R"({"extra":{"id":9,"a":[1,{"b":2}]},"id":1,"more":[null]})",
       {1, "", "", "", ""},
       ""},
      {"null reads as default", R"({"id":null,"marketname":null})", {}, ""},
      {"keys in any order, last repeat wins",
       R"({"closetime":"12:00","id":1,"id":2})",
       {2, "", "", "", "12:00"},
       ""},
      {"a number in a string member is its text",
       R"({"result":123,"opentime":1.5})",
       {0, "", "123", "1.5", ""},
       ""},
      {"an object for a string member",
       R"({"id":1,"result":{"a":1}})",
       {1, "", "", "", ""},
       "\"result\": expected a string, found an object"},
      {"escapes and UTF-8 in strings",
       R"({"marketname":"\u20b9 \"A\"\\B \u0915"})",
       {0, "\xe2\x82\xb9 \"A\"\\B \xe0\xa4\x95", "", "", ""},
       ""},
  };
  for (const auto& test : kCases) {
    ExpectDecodes(test);
  }
}

// Numbers come as JSON numbers or, from PHP, as strings; what does not fit reads as the default.
TEST(JsonDecodeTest, ReadsNumbersAndQuotedNumbersByMemberType) {
  // Each helper sets one member and leaves the others at their defaults, so comparing whole
  // records also proves that no other member was touched.
  auto small = [](std::int32_t v) { return Everything{.small = v}; };
  auto big = [](std::int64_t v) { return Everything{.big = v}; };
  auto ratio = [](float v) { return Everything{.ratio = v}; };
  auto flag = [](bool v) { return Everything{.flag = v}; };
  // The member's type decides what fits, not the way the number is written. 12.0 and "1e3" are
  // whole and become 12 and 1000, while 12.7 is not rounded but reads as 0 with a warning.
  // 2147483648 is one above the int32 maximum and 1e39 lies beyond the largest float, so both are
  // out of range. In the last row the key "default", a C++ keyword, fills default_value with 5,
  // and the JSON key "default_value" is ignored as unknown.
  const DecodeCase<Everything> kCases[] = {
      {"int", R"({"small":-12})", small(-12), ""},
      {"quoted int", R"({"small":"12"})", small(12), ""},
      {"integral double into int", R"({"small":12.0})", small(12), ""},
      {"quoted integral double into int", R"({"small":"1e3"})", small(1000), ""},
      {"fraction into int",
       R"({"small":12.7})",
       {},
       "\"small\": expected an int, found a number with a fraction"},
      {"quoted fraction into int", R"({"small":"12.5"})", {}, "a number with a fraction"},
      {"int32 bounds", R"({"small":-2147483648})", small(-2147483648), ""},
      {"above int32", R"({"small":2147483648})", {}, "a number out of range"},
      {"quoted negative int", R"({"small":"-12"})", small(-12), ""},
      {"quoted with leading zeros", R"({"small":"007"})", small(7), ""},
      {"quoted above int32", R"({"small":"2147483648"})", {}, "a number out of range"},
      {"quoted minus alone", R"({"small":"-"})", {}, "a string that is not a number"},
      {"quoted with a space", R"({"small":" 7"})", {}, "a string that is not a number"},
      {"quoted with a plus", R"({"small":"+7"})", {}, "a string that is not a number"},
      {"empty string", R"({"small":""})", {}, "a string that is not a number"},
      {"word", R"({"small":"abc"})", {}, "a string that is not a number"},
      {"object for a number", R"({"small":{"v":1}})", {}, "expected an int, found an object"},
      {"bool for a number", R"({"small":true})", {}, "found a bool"},
      {"twelve-digit long", R"({"big":919876543210})", big(919876543210), ""},
      {"quoted long", R"({"big":"919876543210"})", big(919876543210), ""},
      {"quoted int64 minimum", R"({"big":"-9223372036854775808"})",
       big(std::numeric_limits<std::int64_t>::min()), ""},
      {"quoted int into float", R"({"ratio":"-40"})", ratio(-40), ""},
      {"above int64",
       R"({"big":18446744073709551615})",
       {},
       "\"big\": expected a long, found a number out of range"},
      {"int into float", R"({"ratio":100})", ratio(100), ""},
      {"quoted float", R"({"ratio":"12.5"})", ratio(12.5f), ""},
      {"float overflow", R"({"ratio":1e39})", {}, "expected a float, found a number out of range"},
      {"quoted nan", R"({"ratio":"nan"})", {}, "a string that is not a number"},
      {"double", R"({"precise":0.1})", Everything{.precise = 0.1}, ""},
      {"bool", R"({"flag":true})", flag(true), ""},
      {"bool as 1", R"({"flag":1})", flag(true), ""},
      {"bool as quoted 0", R"({"flag":"0"})", flag(false), ""},
      {"bool as 2", R"({"flag":2})", {}, "expected a bool, found a number other than 0 and 1"},
      {"keyed member", R"({"default":5,"default_value":6})", Everything{.default_value = 5}, ""},
  };
  for (const auto& test : kCases) {
    ExpectDecodes(test);
  }
}

// Nested records and arrays decode at every level; a wrong shape leaves that member empty and
// the warning names the full path.
TEST(JsonDecodeTest, DecodesNestedRecordsAndArrays) {
  // The row that two of the cases expect first; one of them sends its amount as the quoted "10",
  // the other as a plain 10.
  const Bet kFirst{1, 10, 127, "127"};
  // Array positions are kept even when an item fails: in [{...},7] the 7 becomes a default Bet at
  // index 1, so the list still has two entries and the warning says [1]. In the nested case "ten"
  // spoils only the amount of the second row, and the pagination after it is still read, giving
  // total_pages 1.
  const DecodeCase<BetPage> kCases[] = {
      {"page with rows",
       R"({"MarketdataHistroy":[{"status":1,"amount":"10","number":127,"numberstring":"127"},
           {"amount":2.5}],"pagination":{"current_page":1,"total_pages":"4"}})",
       {{kFirst, {.amount = 2.5f}}, {1, 4}},
       ""},
      {"empty array", R"({"MarketdataHistroy":[]})", {}, ""},
      {"an object where an array belongs",
       R"({"MarketdataHistroy":{"status":1}})",
       {},
       "\"MarketdataHistroy\": expected an array, found an object"},
      {"an item that is not an object keeps its place",
       R"({"MarketdataHistroy":[{"status":1,"amount":10,"number":127,"numberstring":"127"},7]})",
       {{kFirst, {}}, {}},
       "\"MarketdataHistroy[1]\": expected an object, found a number"},
      {"warning names the nested path",
       R"({"MarketdataHistroy":[{},{"amount":"ten"}],"pagination":{"total_pages":1}})",
       {{{}, {}}, {0, 1}},
       "\"MarketdataHistroy[1].amount\": expected a float"},
      {"an array where a record belongs",
       R"({"pagination":[1,2]})",
       {},
       "\"pagination\": expected an object, found an array"},
  };
  for (const auto& test : kCases) {
    ExpectDecodes(test);
  }
}

// Lists of strings and numbers inside a record read item by item; a bad item keeps its place.
TEST(JsonDecodeTest, DecodesListsOfScalars) {
  // A bad item is replaced by the default and not dropped: [1,"x",3] reads as {1, 0, 3} with a
  // warning for counts[1]. Dropping it would shift the 3 to index 1.
  const DecodeCase<Everything> kCases[] = {
      {"lists", R"({"names":["a","b"],"counts":[1,"2",3.0],"amounts":[0.5,"1"]})",
       Everything{.names = {"a", "b"}, .counts = {1, 2, 3}, .amounts = {0.5f, 1.0f}}, ""},
      {"bad item", R"({"counts":[1,"x",3]})", Everything{.counts = {1, 0, 3}},
       "\"counts[1]\": expected an int"},
      {"records inside a record", R"({"markets":[{"id":1},{"id":2,"marketname":"B"}]})",
       Everything{.markets = {{1, "", "", "", ""}, {2, "B", "", "", ""}}}, ""},
  };
  for (const auto& test : kCases) {
    ExpectDecodes(test);
  }
}

// A hand-written descriptor binds like the macro, scalars included.
TEST(JsonDecodeTest, DecodesRecordTemplateWithHandWrittenDescriptor) {
  // The 3 comes from the quoted "count". "total" is not a key of this descriptor, so its 9 changes
  // nothing and draws no warning.
  const DecodeCase<json_test::Page<Pagination>> kCases[] = {
      {"items and a renamed key",
       R"({"Items":[{"total_pages":2}],"count":"3","total":9})",
       {{{0, 2}}, 3},
       ""},
      {"bad scalar", R"({"count":1.5})", {}, "\"count\": expected an int"},
  };
  for (const auto& test : kCases) {
    ExpectDecodes(test);
  }
}

// A bare top-level array decodes into a vector of records.
TEST(JsonDecodeTest, DecodesTopLevelArray) {
  auto markets = Decode<std::vector<Market>>(R"([{"id":1,"marketname":"A"},{"id":2}])");
  ASSERT_TRUE(markets.has_value()) << markets.error();
  // The second object has no marketname, so its default must be empty and not the "A" of the item
  // before it.
  EXPECT_THAT(markets.value(), ElementsAre(Market{1, "A", "", "", ""}, Market{2, "", "", "", ""}));

  auto none = Decode<std::vector<Market>>("[]");
  // An empty array is a successful result holding no records, distinct from the error that an
  // empty body gives.
  ASSERT_TRUE(none.has_value());
  EXPECT_THAT(none.value(), IsEmpty());
}

// Text that is not JSON, or whose top level has the other shape, is an error value.
TEST(JsonDecodeTest, RejectsTextThatIsNotADocumentOfTheShape) {
  struct Case {
    const char* name;
    const char* input;
    bool want_array;
    const char* error;
  };
  // Rows ending in "not JSON" fail as text, including a record cut off before its brace and a
  // string holding the byte 0xFF, which UTF-8 never uses. The other rows are well-formed JSON
  // whose outermost value is of the wrong kind, and their errors name what was found.
  const Case kCases[] = {
      {"empty body", "", false, "not JSON"},
      {"cut short", R"({"id":1)", false, "not JSON"},
      {"plain text", "Internal Server Error", false, "not JSON"},
      {"trailing comma", "[1,]", true, "not JSON"},
      {"bad UTF-8", "{\"marketname\":\"\xff\"}", false, "not JSON"},
      {"array for a record", R"([{"id":1}])", false,
       "expected an object at the top level, found an array"},
      {"object for an array", R"({"id":1})", true,
       "expected an array at the top level, found an object"},
      {"scalar for a record", "42", false, "found a number"},
  };
  for (const Case& test : kCases) {
    SCOPED_TRACE(test.name);
    // The result is a temporary that ends with this statement, so its error text is copied into a
    // string before it is checked.
    std::string error = test.want_array ? Decode<std::vector<Market>>(test.input).error()
                                        : Decode<Market>(test.input).error();
    EXPECT_THAT(error, HasSubstr(test.error));
  }
}

// A string with the parser's padding spare is read in place, and only up to its end: what
// its spare capacity still holds is no part of the text.
TEST(JsonDecodeTest, ReadsAPaddedStringOnlyUpToItsEnd) {
  std::string text;
  // Room is reserved first so that the assignment and the resize below work inside one large
  // buffer.
  text.reserve(200);
  text = R"({"id":7,"marketname":"A"})";
  text.resize(7);  // {"id":7 with the rest of the record left in the spare capacity
  // Guards the setup: with fewer than 64 spare bytes the string would not have the padding this
  // test is about.
  ASSERT_GE(text.capacity(), text.size() + 64);
  // The seven characters left lack the closing brace, so success here would mean that bytes past
  // the end had been read.
  EXPECT_THAT(Decode<Market>(text).error(), HasSubstr("not JSON"));

  // The same buffer now holds a complete eight-character record, which must decode although older
  // bytes may still lie behind it.
  text = R"({"id":7})";
  auto market = Decode<Market>(text);
  ASSERT_TRUE(market.has_value()) << market.error();
  EXPECT_EQ(market.value(), (Market{7, "", "", "", ""}));
}

// A member that reads as its default is reported in the log as a warning naming the key.
TEST(JsonDecodeTest, LogsWarningForUnreadableMember) {
  auto sink = std::make_shared<platform::MemorySink>();
  // The log is a process-wide instance, so the sink has to be in place before Decode runs in order
  // to see its warning.
  platform::Log::Instance().AddSink(sink);
  auto market = Decode<Market>(R"({"id":"three"})");
  // Removed before the first assertion, because a failing ASSERT leaves the test at once and would
  // keep the sink attached for later tests.
  platform::Log::Instance().RemoveSink(sink);

  ASSERT_TRUE(market.has_value());
  // "three" is not a number, so id falls back to 0 while the decode as a whole still succeeds.
  EXPECT_EQ(market->id, 0);
  auto lines = sink->LinesSince(0);
  // Exactly one line: the unreadable member is logged once, and nothing else is logged during the
  // decode.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, platform::LogLevel::kWarning);
  EXPECT_THAT(lines[0].text, HasSubstr("\"id\""));
}

}  // namespace

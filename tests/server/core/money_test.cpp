/*
 * Fixes the conversion between rupee text and Paise, the integer unit in which one rupee is 100.
 * Parsing and formatting each have their own table of literal values, so an error in one direction
 * can't be hidden by a matching error in the other.
 */
#include "server/core/money.h"

#include <gtest/gtest.h>

namespace server {
namespace {

// Wire amounts parse to exact paise; anything but plain decimal rupees is refused.
TEST(MoneyTest, ParsesWireDecimalsAndRefusesJunk) {
  // Up to two decimals are taken: 12.5 becomes 12 * 100 + 50 = 1250. A third decimal, as in
  // 12.505, is refused and not rounded.
  struct Case {
    const char* input;
    bool ok;
    Paise expected;
  } cases[] = {
      {"100", true, 10000},     {"12.5", true, 1250},     {"12.50", true, 1250},
      {"0.05", true, 5},        {"0", true, 0},           {"007", true, 700},
      {"12.505", false, 0},     {"-5", false, 0},         {"+5", false, 0},
      {"1e3", false, 0},        {"", false, 0},           {".5", false, 0},
      {"5.", false, 0},         {" 5", false, 0},         {"5,000", false, 0},
      {"99999999999999", false, 0}, {"10000000000", true, kMaxPaise},
  };
  for (const Case& c : cases) {
    Result<Paise> parsed = ParseRupees(c.input);
    EXPECT_EQ(parsed.ok(), c.ok) << c.input;
    // An unexpected refusal is already reported above and holds no amount to read.
    if (c.ok && parsed.ok()) {
      EXPECT_EQ(*parsed, c.expected) << c.input;
    }
  }
  EXPECT_FALSE(ParseWholeRupees("5.5").ok());
  EXPECT_EQ(*ParseWholeRupees("50"), 5000);
}

// Replies carry the shortest decimal text of the amount.
TEST(MoneyTest, FormatsShortestDecimal) {
  struct Case {
    Paise input;
    const char* expected;
  } cases[] = {{10000, "100"}, {1250, "12.5"}, {5, "0.05"}, {0, "0"}, {-320, "-3.2"}, {101, "1.01"}};
  for (const Case& c : cases) EXPECT_EQ(FormatRupees(c.input), c.expected) << c.input;
}

}  // namespace
}  // namespace server

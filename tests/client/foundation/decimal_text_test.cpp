#include "client/foundation/decimal_text.h"

#include <gtest/gtest.h>

namespace client {
namespace {

// Balances and amounts as shown and sent: no thousands separators, exponent or trailing zeros.
TEST(DecimalTextTest, PlainDecimal) {
  struct Case {
    float value;
    const char* expected;
  } cases[] = {{1500, "1500"}, {12.5f, "12.5"}, {20.5f, "20.5"},     {-150, "-150"},
               {0, "0"},       {0.1f, "0.1"},   {1000000, "1000000"}};
  for (const Case& c : cases)
    EXPECT_EQ(DecimalText(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace client

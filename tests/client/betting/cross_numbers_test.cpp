/*
 * Runs the number generator for one game type at a time and compares the numbers, the failure text
 * and the log lines with what the game's rule should give. CroseNumbers picks the rule by game
 * number, applies it to the typed value, and for some games also reads the panna kinds and
 * position digits in GeneratorChoices. Short results are compared in full and in order, long ones
 * by size and a property of each number. A value that matches nothing gives an empty list without
 * a failure, which is kept apart from a value that the rule refuses.
 */
#include "client/betting/cross_numbers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/foundation/panna_tables.h"
#include "client/betting/panna_terms.h"
#include "tests/support/log_capture.h"

namespace client {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

using Numbers = std::vector<std::string>;

// Empty braces take the type's defaults, which stand for single pannas alone: motor 1234 then
// gives four numbers and no 112 or 111.
constexpr PannaKinds kSingleOnly{};
constexpr PannaKinds kAllKinds{true, true, true};

// The three empty texts are the position digits; left empty, they restrict nothing.
GeneratorChoices Kinds(PannaKinds kinds) {
  return GeneratorChoices{kinds, "", "", ""};
}

// PannaText restores leading zeros, so the table entry 0 becomes "000" and can be compared with
// generated text.
Numbers Texts(std::span<const int> pannas) {
  Numbers texts;
  for (int panna : pannas) {
    texts.push_back(PannaText(panna));
  }
  return texts;
}

// Joins the parts in the order given, without sorting or removing duplicates, because the expected
// order is part of the check.
Numbers Concat(std::initializer_list<Numbers> parts) {
  Numbers all;
  for (const Numbers& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

struct ExactCase {
  const char* name;
  int game;
  const char* value;
  GeneratorChoices choices;
  Numbers expected;
};

// Each rule's documented examples give exactly these numbers, in this order.
TEST(CroseNumbersTest, RulesGiveTheDocumentedNumbersInOrder) {
  // The tables are grouped by ank, the last digit of the digit sum: 1+2+7 = 10 puts 127 under ank
  // 0. Ank 0 comes first, with 12 single and 9 double pannas.
  const std::span<const int> ank0_singles(singlepanna.data(), 12);
  const std::span<const int> ank0_doubles(doublepanna.data(), 9);
  Numbers middle_five;
  for (int panna : singlepanna) {
    if (PannaText(panna)[1] == '5') {
      middle_five.push_back(PannaText(panna));
    }
  }
  // A family swaps digits with those five away: 127 offers 1 or 6, 2 or 7, and 7 or 2, which
  // leaves six different pannas once each is put in panna order, where 0 comes after 9. That order
  // is why 721 and cp 21 match nothing. A jodi family swaps the same way and also reverses: 12
  // gives 8 numbers, but 11 only 4, since several coincide.
  const ExactCase cases[] = {
      {"family of 127", 6, "127", {}, {"127", "122", "177", "267", "226", "677"}},
      {"family of 000", 6, "000", {}, {"000", "500", "550", "555"}},
      {"family of 112", 6, "112", {}, {"112", "117", "126", "167", "266", "667"}},
      {"family of 721 is not a panna", 6, "721", {}, {}},
      {"family of 0 has no three digits", 6, "0", {}, {}},
      {"ank 0 with every kind", 7, "0", Kinds(kAllKinds),
       Concat({Texts(ank0_singles), Texts(ank0_doubles), {"000"}})},
      {"ank 00 is not an ank", 7, "00", Kinds(kAllKinds), {}},
      {"cp 12",
       9,
       "12",
       {},
       {"127", "128", "129", "120", "123", "124", "125", "126", "112", "122"}},
      {"cp 10",
       9,
       "10",
       {},
       {"190", "120", "130", "140", "150", "160", "170", "180", "100", "110"}},
      {"cp 00",
       9,
       "00",
       {},
       {"000", "100", "200", "300", "400", "500", "600", "700", "800", "900"}},
      {"cp 21 is out of panna order", 9, "21", {}, {}},
      {"cp sangam uses the cp rule",
       26,
       "12",
       {},
       {"127", "128", "129", "120", "123", "124", "125", "126", "112", "122"}},
      {"motor 1234 single pannas", 10, "1234", Kinds(kSingleOnly), {"123", "124", "134", "234"}},
      {"jodi family of 12", 12, "12", {}, {"12", "21", "17", "71", "26", "62", "67", "76"}},
      {"jodi family of 11", 12, "11", {}, {"11", "66", "16", "61"}},
      {"jodi family of 16", 12, "16", {}, {"11", "66", "16", "61"}},
      {"jodi family of 05", 12, "05", {}, {"00", "55", "05", "50"}},
      {"small", 14, "1", {}, {"1", "2", "3", "4", "5"}},
      {"big", 14, "2", {}, {"6", "7", "8", "9", "0"}},
      {"odd", 15, "1", {}, {"1", "3", "5", "7", "9"}},
      {"even", 15, "2", {}, {"0", "2", "4", "6", "8"}},
      {"abr 30 odd digits",
       21,
       "13579",
       {},
       {"137", "579", "139", "157", "159", "357", "179", "359", "135", "379"}},
      {"abr 90 of 12345", 22, "12345", {}, {"145", "235", "245", "124", "125", "134"}},
      {"abr 30 of every digit", 21, "0123456789", {}, Texts(kAbr30)},
      {"abr 90 of every digit", 22, "0123456789", {}, Texts(kAbr90)},
      {"five-panna group 0", 24, "0", {}, {"190", "389", "479", "569", "299"}},
      {"five-panna group 9", 24, "9", {}, {"180", "289", "478", "568", "388"}},
      {"single pannas with 5 in the middle", 8, "", {kSingleOnly, "", "5", ""}, middle_five},
      {"a position field of two digits matches nothing", 8, "", {kAllKinds, "12", "", ""}, {}},
      {"mera panna by every kind and no position", 8, "", Kinds(kAllKinds),
       Concat({Texts(singlepanna), Texts(doublepanna), Texts(triple)})},
  };
  for (const ExactCase& c : cases) {
    CrossResult result = CroseNumbers(c.game, c.value, c.choices);
    EXPECT_THAT(result.numbers, ElementsAreArray(c.expected)) << c.name;
    // Also holds for the cases with no numbers: matching nothing is a valid outcome, not a
    // failure.
    EXPECT_FALSE(result.failure) << c.name;
  }
}

struct SetCase {
  const char* name;
  int game;
  const char* value;
  GeneratorChoices choices;
  std::size_t count;
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  bool (*each)(const std::string& number);
};

// Rules whose results are long are checked by size and by what every number must hold.
TEST(CroseNumbersTest, RulesKeepExactlyTheMatchingPannas) {
  // Motor 1234 with every kind gives 4 singles, 12 doubles and 4 triples, 20 in all. A digit
  // shared by single pannas leaves two of the other nine to choose, so 36. With every kind, 7 adds
  // nine pannas like 77x, nine like 7xx, and 777.
  const SetCase cases[] = {
      {"motor 1234 with every kind", 10, "1234", Kinds(kAllKinds), 20,
       [](const std::string& p) { return p.find_first_not_of("1234") == std::string::npos; }},
      {"common digit 0, single pannas", 19, "0", Kinds(kSingleOnly), 36,
       [](const std::string& p) { return p.find('0') != std::string::npos; }},
      {"common digit 7, every kind", 19, "7", Kinds(kAllKinds), 36 + 18 + 1,
       [](const std::string& p) { return p.find('7') != std::string::npos; }},
      {"double common 5 ignores the kinds", 20, "5", Kinds(kSingleOnly), 18,
       [](const std::string& p) {
         // Equal digits stand next to each other in a panna, so comparing neighbours finds every
         // double.
         return p.find('5') != std::string::npos &&
                std::adjacent_find(p.begin(), p.end()) != p.end();
       }},
  };
  for (const SetCase& c : cases) {
    Numbers numbers = CroseNumbers(c.game, c.value, c.choices).numbers;
    EXPECT_EQ(numbers.size(), c.count) << c.name;
    // all_of is true for an empty list, so this check means something only together with the size
    // above.
    EXPECT_TRUE(std::all_of(numbers.begin(), numbers.end(), c.each)) << c.name;
  }
  // In panna order 0 is the last digit, so these two confirm that the digit is found at the end of
  // a number too.
  Numbers common0 = CroseNumbers(19, "0", Kinds(kSingleOnly)).numbers;
  EXPECT_NE(std::find(common0.begin(), common0.end(), "190"), common0.end());
  EXPECT_NE(std::find(common0.begin(), common0.end(), "120"), common0.end());
}

struct RefusalCase {
  const char* name;
  int game;
  const char* value;
  bool failed;  // the rule refused the value instead of matching nothing
  std::vector<std::string> log;
};

// Values a rule cannot use yield nothing; the five-panna rule fails; games without a rule warn.
TEST(CroseNumbersTest, UnusableValuesAndGamesWithoutRule) {
  // Text that isn't a number and a number outside 0 to 9 are refused by the five-panna rule with
  // different messages. The small/big and odd/even rules log an error but report no failure, and
  // the last two cases yield nothing silently.
  const RefusalCase cases[] = {
      {"small/big of text", 14, "x", false, {"error: Invalid value for this operation."}},
      {"odd/even of text", 15, "", false, {"error: Invalid value for this operation."}},
      {"five-panna group of text", 24, "a", true, {"error: Invalid value format."}},
      {"five-panna group 10", 24, "10", true, {"error: Invalid value for match number."}},
      {"five-panna group -1", 24, "-1", true, {"error: Invalid value for match number."}},
      {"red jodi reaching the generator",
       13,
       "12",
       false,
       {"warning: No matching case for ANkNUmber."}},
      {"an unknown game", 27, "1", false, {"warning: No matching case for ANkNUmber."}},
      {"jodi family of text", 12, "ab", false, {}},
      {"common digit of text", 19, "ab", false, {}},
  };
  for (const RefusalCase& c : cases) {
    // Created inside the loop and before the call, so that it holds the lines of this case alone.
    test_support::LogCapture log;
    CrossResult result = CroseNumbers(c.game, c.value, Kinds(kAllKinds));
    EXPECT_THAT(result.numbers, IsEmpty()) << c.name;
    EXPECT_EQ(result.failure.has_value(), c.failed) << c.name;
    if (c.failed) {
      // The failure carries the same text that was logged, without the level prefix.
      EXPECT_EQ("error: " + *result.failure, c.log.front()) << c.name;
    }
    // An empty expected list demands that nothing was logged.
    EXPECT_EQ(log.Lines(), c.log) << c.name;
  }
}

// Combinations take one digit of each pair (0, 3), (1, 4), (2, 5), forwards then backwards.
TEST(GenerateCombinationsTest, TakesOneDigitOfEachPair) {
  // Positions 0 to 5 hold 1 to 6, so the pairs are (1, 4), (2, 5) and (3, 6).
  const int digits[] = {1, 2, 3, 4, 5, 6};
  Numbers combinations = GenerateCombinations(digits);
  // 3 pair choices of 2 digits each, in 3! orders.
  EXPECT_EQ(combinations.size(), 48u);
  // 123 is followed by its reverse, then the last pair switches from 3 to 6 before the other pairs
  // change.
  EXPECT_THAT(Numbers(combinations.begin(), combinations.begin() + 4),
              ElementsAre("123", "321", "126", "621"));
  // 1 and 4 are the two sides of the first pair, so no combination may hold both. Sorting a copy
  // keeps the original for the failure message.
  for (const std::string& c : combinations) {
    std::string sorted = c;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_FALSE(sorted.find('1') != std::string::npos && sorted.find('4') != std::string::npos)
        << c;
  }
}

}  // namespace
}  // namespace client

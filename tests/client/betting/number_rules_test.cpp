/*
 * Checks the stateless rules behind number entry, mostly as tables of cases run through one loop
 * per test. Length rules answer two separate questions for a game code: whether focus moves on and
 * whether the text is accepted. The two live checks take a LiveCheckFlags by reference, so a
 * verdict on one field survives later keystrokes and can show up when the other field is checked.
 * Each returns the view to display, and the tests compare both that view and the updated flag. The
 * remaining tests cover joining and splitting sangam numbers and listing two-digit numbers.
 */
#include "client/betting/number_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace client {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The two results are kept apart because they can differ: game 10 accepts 4 digits but moves focus
// on only at 10, and game 8 accepts an empty field without moving on.
struct LengthCase {
  int game;
  int length;
  bool moves_on;
  bool accepted;
};

// Each game type's main field moves focus on and is accepted at its documented lengths only.
TEST(NumberRulesTest, LengthRulesByGameType) {
  const LengthCase cases[] = {
      {6, 3, true, true},    {6, 2, false, false},   {18, 3, true, true},   {18, 4, false, false},
      {7, 1, true, true},    {7, 2, false, false},   {24, 1, true, true},   {16, 1, true, true},
      {8, 1, true, true},    {8, 0, false, true},    {8, 5, false, true},   {9, 2, true, true},
      {26, 1, false, false}, {10, 10, true, true},   {10, 4, false, true},  {21, 11, false, true},
      {22, 3, false, false}, {11, 12, false, false}, {14, 0, true, true},   {15, 7, true, true},
      {1, 1, false, false},  {13, 2, false, false},  {23, 3, false, false}, {25, 1, false, false},
  };
  for (const LengthCase& c : cases) {
    EXPECT_EQ(vlaueCheck(c.game, c.length), c.moves_on) << c.game << " at " << c.length;
    EXPECT_EQ(vlaueChect(c.game, c.length), c.accepted) << c.game << " at " << c.length;
  }
}

// Unique digits: no character twice, counting a multi-byte character as one.
TEST(NumberRulesTest, HasUniqueDigits) {
  EXPECT_TRUE(HasUniqueDigits(""));
  EXPECT_TRUE(HasUniqueDigits("0123456789"));
  // The characters are E0 A5 A7 and E0 A5 A8 in UTF-8, so a byte-by-byte comparison would wrongly
  // report a repeat.
  EXPECT_TRUE(HasUniqueDigits("\u0967\u0968"));  // two Devanagari digits sharing lead bytes
  EXPECT_FALSE(HasUniqueDigits("1231"));
  EXPECT_FALSE(HasUniqueDigits("\u0967\u0967"));
}

struct MainFieldCase {
  const char* name;
  int game;
  const char* text;
  LiveCheckFlags before;
  // nullopt means the check asks for no change to the display, which differs from kClear, a view
  // that switches both error marks off.
  std::optional<LiveCheckView> view;
  // A shown error need not be stored: the repeated motor digit in "1123" gives kMainError yet
  // leaves this flag false.
  bool errorInp2_after;
};

// Members run in order: first field's error, main field's error, a flag set here only when focus
// moves on without an error, and the focus target.
constexpr LiveCheckView kClear{};
constexpr LiveCheckView kToPoints{false, false, true, FocusTarget::kPointsField};
constexpr LiveCheckView kMainError{false, true, false, FocusTarget::kNone};
constexpr LiveCheckView kFirstError{true, false, false, FocusTarget::kNone};

// The main field's live check shows its own and the first field's errors and moves focus on.
TEST(NumberRulesTest, MainFieldLiveCheck) {
  const LiveCheckFlags bad_close{false, true, true};
  const LiveCheckFlags bad_open{true, false, true};
  const MainFieldCase cases[] = {
      {"emptied field changes nothing", 10, "", bad_close, std::nullopt, true},
      {"motor digit repeated", 10, "1123", {}, kMainError, false},
      {"ten distinct motor digits", 21, "0123456789", {}, kToPoints, false},
      {"ten motor digits with a repeat still move on",
       22,
       "1123456789",
       {},
       LiveCheckView{false, true, false, FocusTarget::kPointsField},
       false},
      {"close panna not a panna", 18, "721", {}, kMainError, true},
      {"close panna 000", 17, "000", bad_close, kToPoints, false},
      {"close panna half typed keeps its verdict", 18, "12", bad_close, kMainError, true},
      {"close ank of two digits", 16, "55", {}, kMainError, true},
      {"good close ank shows the open panna's error", 16, "5", bad_open, kFirstError, false},
      {"single digit game moves on", 7, "3", {}, kToPoints, false},
      {"cp game not yet two digits", 9, "1", {}, kClear, false},
      {"other games ignore held errors", 9, "12", bad_open, kToPoints, false},
  };
  for (const MainFieldCase& c : cases) {
    // The check writes to its flags, so it gets a copy and the expected values stay const.
    LiveCheckFlags flags = c.before;
    std::optional<LiveCheckView> view = CheckMainField(c.game, c.text, flags);
    EXPECT_EQ(view, c.view) << c.name;
    EXPECT_EQ(flags.errorInp2, c.errorInp2_after) << c.name;
  }
}

struct FirstFieldCase {
  const char* name;
  int game;
  const char* text;
  LiveCheckFlags before;
  LiveCheckView view;
  bool errorInp1_after;
};

// The first field's live check judges the open panna or ank and moves focus to the main field.
TEST(NumberRulesTest, FirstFieldLiveCheck) {
  const LiveCheckView to_main{false, false, true, FocusTarget::kInputField};
  const LiveCheckFlags bad_open{true, false, true};
  const LiveCheckFlags bad_both{true, true, true};
  // Emptying this field returns a clear view but leaves errorInp1 set, whereas emptying the main
  // field returns no view. A half-typed panna such as "12" is not judged afresh; the held error
  // stays.
  const FirstFieldCase cases[] = {
      {"emptied field clears the marks", 18, "", bad_both, kClear, true},
      {"open panna", 18, "127", {}, to_main, false},
      {"open panna 000", 16, "000", bad_open, to_main, false},
      {"open panna not a panna", 18, "721", {}, kFirstError, true},
      {"open panna half typed keeps its verdict", 16, "12", bad_open, kFirstError, true},
      {"open ank", 17, "5", bad_open, to_main, false},
      {"open ank of two digits", 17, "55", {}, kFirstError, true},
      {"both errors show at once",
       18,
       "721",
       {false, true, false},
       LiveCheckView{true, true, false, FocusTarget::kNone},
       true},
      {"first cp moves on at two digits", 26, "12", {}, to_main, false},
  };
  for (const FirstFieldCase& c : cases) {
    LiveCheckFlags flags = c.before;
    EXPECT_EQ(CheckFirstField(c.game, c.text, flags), c.view) << c.name;
    EXPECT_EQ(flags.errorInp1, c.errorInp1_after) << c.name;
  }
}

// Sangam numbers are the parts joined when all digits, and rows split them at the open part.
TEST(NumberRulesTest, SangamValuesAndRowTexts) {
  EXPECT_THAT(FinalValueGenerate("1235"), ElementsAre("1235"));
  EXPECT_THAT(FinalValueGenerate("12a5"), IsEmpty());
  // Only the game code tells where to cut: "1235" has a three-digit open panna in game 16, while
  // game 17 cuts after its one-digit ank.
  EXPECT_EQ(RowNumberText(16, "1235"), "123-5");
  EXPECT_EQ(RowNumberText(17, "5123"), "5-123");
  EXPECT_EQ(RowNumberText(18, "123456"), "123-456");
  EXPECT_EQ(RowNumberText(7, "127"), "127");
}

struct TwoDigitCase {
  int game;
  int digit;
  std::vector<int> expected;
};

// The two-digit list of a digit for the cp and jodi family games.
TEST(NumberRulesTest, GenerateNumbersByGame) {
  // Game 12 lists digit*10 first, then the pairs whose second digit runs from the digit up to 9: 3
  // gives 30, then 33 to 39. For 0 both steps yield 0, so it appears twice, and the vector
  // comparison requires that duplicate and the order. A game without such a list gives an empty
  // result.
  const TwoDigitCase cases[] = {
      {12, 3, {30, 33, 34, 35, 36, 37, 38, 39}},
      {12, 9, {90, 99}},
      {12, 0, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {9, 4, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49}},
      {7, 3, {}},
  };
  for (const TwoDigitCase& c : cases) {
    EXPECT_EQ(GenerateNumbers(c.game, c.digit), c.expected) << c.game << "/" << c.digit;
  }
}

}  // namespace
}  // namespace client

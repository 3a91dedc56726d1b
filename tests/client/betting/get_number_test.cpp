#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/betting/get_number.h"
#include "platform/ui/list_container.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"
#include "tests/client/betting/betting_lobby.h"

namespace client {
namespace {

using platform::ui::ListContainer;
using platform::ui::TextField;

class GetNumberTest : public BettingLobby {
 protected:
  void SetUp() override {
    Open();
    Enter(3, 1);
  }

  TextField& Field(std::string_view name) { return At<TextField>(name); }

  // Chooses `game`, types the description and the points, and generates.
  void Generate(int game,
                std::string_view main,
                std::string_view points,
                std::string_view first = {}) {
    Betting().getumber(game);
    if (!first.empty())
      Field("StartSamInput").UserSet(first);
    Field("inputField").UserSet(main);
    Field("inputFieldPoint").UserSet(points);
    Tap("myButton");
  }

  // The first text of each row of `list`, after the frames that add them.
  std::vector<std::string> FirstTexts(std::string_view list) {
    Advance(1, 0.004);
    std::vector<std::string> numbers;
    auto& rows = At<ListContainer>(list);
    for (std::size_t k = 0; k < rows.RowCount(); ++k) {
      numbers.push_back(rows.Row(k)->TextElements()[0]->text());
    }
    return numbers;
  }
  // The shown rows' number texts.
  std::vector<std::string> RowNumbers() { return FirstTexts("EnterDigitConatiner"); }
};

// Generation publishes the numbers and totals and shows the rows sorted, one per frame.
TEST_F(GetNumberTest, GenerationShowsSortedRowsOnePerFrame) {
  Betting().AddMarketBetting(4, 1);
  Generate(14, "", "10");
  At<platform::ui::Toggle>("toggle2").UserToggle(true);
  Tap("myButton");
  EXPECT_EQ(state.betting.FinalBettArray, (std::vector<std::string>{"6", "7", "8", "9", "0"}));
  EXPECT_EQ(At<ListContainer>("EnterDigitConatiner").RowCount(), 1u);
  EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"0", "6", "7", "8", "9"}));
  EXPECT_EQ(TextAt("TotalBids"), "5");
  EXPECT_EQ(TextAt("TotalPoint"), "100");
  EXPECT_EQ(state.betting.TotalPointAmount, 50);
  EXPECT_FALSE(At<platform::ui::Toggle>("toggle1").is_on());
  EXPECT_TRUE(Shown("EnterDigitActive"));
}

struct MarkCase {
  const char* name;
  int game;
  const char* first;
  const char* main;
  const char* points;
  const char* mark;
};

// Each failed check shows its own mark and leaves the result panel closed.
TEST_F(GetNumberTest, FailedChecksShowTheirMark) {
  const MarkCase cases[] = {
      {"points_below_five", 7, "", "0", "4", "ErrorInput3"},
      {"points_missing", 7, "", "0", "", "ErrorInput3"},
      {"open_ank_too_long", 17, "12", "123", "10", "ErrorInput1"},
      {"main_field_too_long", 7, "", "12", "10", "ErrorInput2"},
      {"family_of_a_non_panna", 6, "", "721", "10", "ErrorInput2"},
      {"cp_sangam_without_match", 26, "21", "12", "10", "ErrorInput1"},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Generate(c.game, c.main, c.points, c.first);
    for (const char* mark : {"ErrorInput1", "ErrorInput2", "ErrorInput3"}) {
      EXPECT_EQ(At<platform::ui::Panel>(mark).active(), std::string_view(mark) == c.mark) << mark;
    }
    EXPECT_FALSE(Shown("EnterDigitActive"));
  }
}

// Sangam rows split the number at the open part.
TEST_F(GetNumberTest, SangamRowsShowTheirParts) {
  Generate(16, "5", "10", "123");
  EXPECT_EQ(state.betting.FinalBettArray, std::vector<std::string>{"1235"});
  EXPECT_EQ(RowNumbers(), std::vector<std::string>{"123-5"});
  Generate(17, "123", "10", "5");
  EXPECT_EQ(RowNumbers(), std::vector<std::string>{"5-123"});
}

// The SP / DP / TP toggles choose the kinds: ank 0 with all three gives 12 + 9 + 1.
TEST_F(GetNumberTest, PannaKindTogglesChooseTheKinds) {
  Betting().getumber(7);
  At<platform::ui::Toggle>("toggleDP").UserToggle(true);
  At<platform::ui::Toggle>("toggleTP").UserToggle(true);
  Field("inputField").UserSet("0");
  Field("inputFieldPoint").UserSet("10");
  Tap("myButton");
  ASSERT_EQ(state.betting.FinalBettArray.size(), 22u);
  EXPECT_EQ(state.betting.FinalBettArray.back(), "000");
  EXPECT_EQ(TextAt("TotalBids"), "22");
}

// Live checks: repeated motor digits mark the field and disable generate; ten distinct ones
// move on to the points; an open panna outside the panna set marks the first field.
TEST_F(GetNumberTest, LiveChecksMarkFieldsAndMoveFocus) {
  Betting().getumber(10);
  Field("inputField").UserSet("1123");
  EXPECT_TRUE(At<platform::ui::Panel>("ErrorInput2").active());
  EXPECT_FALSE(At<platform::ui::Button>("myButton").interactive());
  const auto before = Field("inputFieldPoint").focus_request();
  Field("inputField").UserSet("1234567890");
  EXPECT_FALSE(At<platform::ui::Panel>("ErrorInput2").active());
  EXPECT_TRUE(At<platform::ui::Button>("myButton").interactive());
  EXPECT_GT(Field("inputFieldPoint").focus_request(), before);

  Betting().getumber(18);
  Field("StartSamInput").UserSet("721");
  EXPECT_TRUE(At<platform::ui::Panel>("ErrorInput1").active());
  EXPECT_FALSE(At<platform::ui::Button>("myButton").interactive());
  Field("StartSamInput").UserSet("127");
  EXPECT_FALSE(At<platform::ui::Panel>("ErrorInput1").active());
  EXPECT_GT(Field("inputField").focus_request(), Field("inputFieldPoint").focus_request());
}

// The mera panna position fields hand the focus on after one digit each.
TEST_F(GetNumberTest, PositionFieldsMoveFocusAlong) {
  Betting().getumber(8);
  Field("startNumber").UserType("1");
  EXPECT_GT(Field("centerNumber").focus_request(), Field("endNumber").focus_request());
  Field("centerNumber").UserType("5");
  Field("endNumber").UserType("9");
  EXPECT_GT(Field("inputFieldPoint").focus_request(), Field("centerNumber").focus_request());
  Field("inputFieldPoint").UserSet("10");
  Tap("myButton");
  EXPECT_EQ(state.betting.FinalBettArray, std::vector<std::string>{"159"});
}

// Deleting the third row removes the third number and recounts; the CP sangam refuses.
TEST_F(GetNumberTest, DeletingARowRemovesItsNumber) {
  Generate(14, "", "10");  // 1, 2, 3, 4, 5
  RowNumbers();
  Tap("EnterDigitConatiner/2/FinalBettArray");
  EXPECT_EQ(state.betting.FinalBettArray, (std::vector<std::string>{"1", "2", "4", "5"}));
  EXPECT_EQ(RowNumbers(), (std::vector<std::string>{"1", "2", "4", "5"}));
  EXPECT_EQ(TextAt("TotalBids"), "4");

  Generate(26, "34", "10", "12");
  RowNumbers();
  const std::size_t numbers = state.betting.FinalBettArray.size();
  Tap("EnterDigitConatiner/0/FinalBettArray");
  EXPECT_EQ(Banner(), "can't deleted this");
  EXPECT_EQ(state.betting.FinalBettArray.size(), numbers);
  EXPECT_EQ(state.betting.second, 34);
}

// A second generation while the first list is still being added leaves only its own rows,
// so row positions keep matching the numbers that deletion removes.
TEST_F(GetNumberTest, NewerListReplacesOneStillBeingBuilt) {
  Generate(7, "0", "10");
  Advance(0.05, 0.01);
  Field("inputField").UserSet("1");
  Tap("myButton");
  const std::vector<std::string> rows = RowNumbers();
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows.front(), "128");
}

// A game choice empties the fields and hides the result, keeping the published numbers.
TEST_F(GetNumberTest, GameChoiceResetsTheInputsOnly) {
  Generate(7, "0", "10");
  Betting().getumber(6);
  EXPECT_EQ(Field("inputField").text(), "");
  EXPECT_EQ(Field("inputFieldPoint").text(), "");
  EXPECT_FALSE(Shown("EnterDigitActive"));
  EXPECT_EQ(state.betting.FinalBettArray.size(), 12u);
}

// The two-digit list of the jodi family: 0 gives 0, 0, 1 ... 9.
TEST_F(GetNumberTest, ShowNumberListsTheJodisOfADigit) {
  Betting().getumber(12);
  Digits().tasks().Start(Digits().ShowNumber(0));
  Advance(0.2, 0.01);
  std::vector<std::string> numbers;
  auto& list = At<ListContainer>("OpenPacel");
  for (std::size_t k = 0; k < list.RowCount(); ++k) {
    numbers.push_back(list.Row(k)->TextElements()[0]->text());
  }
  EXPECT_EQ(numbers,
            (std::vector<std::string>{"0", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// The digit field of CP DIGIT PANNA and Jodi Family lists the two-digit numbers of the
// digit as it is typed; other games, and an emptied field, list nothing.
TEST_F(GetNumberTest, TypingTheDigitListsItsNumbersInTheGamesThatHaveTheList) {
  auto listed = [this] { return FirstTexts("OpenPacel"); };
  Betting().getumber(9);
  Field("inputField").UserSet("3");
  EXPECT_EQ(listed(),
            (std::vector<std::string>{"30", "31", "32", "33", "34", "35", "36", "37", "38", "39"}));
  Field("inputField").UserSet("35");
  EXPECT_EQ(listed().size(), 10u);
  Field("inputField").UserSet("");
  EXPECT_TRUE(listed().empty());

  Betting().getumber(12);
  Field("inputField").UserSet("9");
  EXPECT_EQ(listed(), (std::vector<std::string>{"90", "99"}));
  // A new game choice empties the field and its list with it.
  Betting().getumber(7);
  EXPECT_TRUE(listed().empty());
  Field("inputField").UserSet("4");
  EXPECT_TRUE(listed().empty());
}

}  // namespace
}  // namespace client

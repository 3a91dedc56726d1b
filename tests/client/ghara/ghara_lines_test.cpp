/*
 * Checks the rules behind a ghara bet without any screen: how a typed text is scored, when a pair
 * of texts makes an entry, and which links or range digits a list of entries gives. The builders'
 * results are flattened into short strings, so one comparison covers content, order and labels
 * together.
 */
#include "client/ghara/ghara_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/foundation/game_catalog.h"

namespace client {
namespace {

// Ids start at 1 and follow the list order, because the size is read before the new market goes
// in. "Time Bazar" is therefore market 3, which the labels below rely on.
std::vector<Marketdata> Markets() {
  std::vector<Marketdata> markets;
  for (const char* name :
       {"Kalyan", "Sridevi", "Time Bazar", "Milan Day", "Rajdhani", "Main Bazar"})
    markets.push_back({static_cast<int>(markets.size()) + 1, name, "", "", ""});
  return markets;
}

// Each typed text scores as the game's rule says; a pair passes with one accepted number
// and none wrong.
TEST(GharaLinesTest, ScoresAndEntries) {
  struct Case {
    int game;
    std::string text;
    GharaScore expected;
  };
  // Spaces and a leading D do not count, so "D" alone is empty and not wrong. In the three-digit
  // game a zero may follow a higher digit, as in "100", but other falling digits, as in "321", are
  // wrong.
  const Case cases[] = {
      {game_code::kDpCommon, "123", GharaScore::kAccepted},
      {game_code::kDpCommon, " D123", GharaScore::kAccepted},
      {game_code::kDpCommon, "000", GharaScore::kAccepted},
      {game_code::kDpCommon, "100", GharaScore::kAccepted},
      {game_code::kDpCommon, "321", GharaScore::kWrong},
      {game_code::kDpCommon, "12", GharaScore::kWrong},
      {game_code::kDpCommon, "0", GharaScore::kWrong},
      {game_code::kDpCommon, "D", GharaScore::kEmpty},
      {game_code::kDpCommon, "", GharaScore::kEmpty},
      {game_code::kJodiGhara, "7", GharaScore::kAccepted},
      {game_code::kJodiGhara, "77", GharaScore::kWrong},
      {game_code::kJodiGhara, "", GharaScore::kEmpty},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ScoreGharaInput(c.game, c.text), c.expected) << c.game << " '" << c.text << "'";

  // Kept as typed, "A" for the empty half; both empty or one wrong fails.
  const auto entry = GharaEntry(game_code::kDpCommon, 3, " D123", "");
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->Open, " D123");
  EXPECT_EQ(entry->Close, "A");
  EXPECT_FALSE(GharaEntry(game_code::kJodiGhara, 3, "", "").has_value());
  EXPECT_FALSE(GharaEntry(game_code::kJodiGhara, 3, "1", "22").has_value());
}

// The links of a ghara bet, their order, half codes and labels.
TEST(GharaLinesTest, LinksFollowTheStartAndTheEntriesInOrder) {
  // In "3/123/0 -> 5/789/1" the bet starts at market 3 with 123 and links to 789 in market 5. The
  // flag before the arrow is 0 for a start from the open number and 1 for the close number; the
  // last figure is 1 for an open link and 2 for a close link.
  struct Case {
    std::string name;
    std::vector<BetNumberGhara> entries;
    int openclose;
    std::vector<std::string> expected;  // market1/open1/close1 start-flag, then labels
  };
  // The first entry is the start and "A" marks an empty half, which gives no link. In the third
  // case the open half was entered but only the close number 4 was typed, so the start falls back
  // to it, with flag 1, and the link of the start to its own close is left out.
  const Case cases[] = {
      {"open entry links its own close first",
       {{"3", "123", "456"}, {"5", "789", "A"}},
       1,
       {"3/123/0 -> 3/456/2 Time ..123 (OP) | Time ..456(CL)",
        "3/123/0 -> 5/789/1 Time ..123 (OP) | Rajdh..789 (OP)"}},
      {"close entry starts from its close number",
       {{"3", "A", "4"}, {"5", "1", "2"}, {"6", "A", "7"}},
       2,
       {"3/4/1 -> 5/1/1 Time ..4 (CL) | Rajdh..1 (OP)",
        "3/4/1 -> 5/2/2 Time ..4 (CL) | Rajdh..2(CL)",
        "3/4/1 -> 6/7/2 Time ..4 (CL) | Main ..7(CL)"}},
      {"open entry with only its close typed does not link to itself",
       {{"3", "A", "4"}, {"4", "5", "A"}},
       1,
       {"3/4/1 -> 4/5/1 Time ..4 (CL) | Milan..5 (OP)"}},
      {"another half value gives open links only",
       {{"3", "1", "A"}, {"4", "5", "6"}},
       0,
       {"3/1/0 -> 4/5/1 Time ..1 (OP) | Milan..5 (OP)"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> got;
    for (const GharaLink& link : BuildGharaLinks(c.entries, c.openclose, Markets())) {
      const BetData& l = link.line;
      got.push_back(l.market + "/" + l.open + "/" + l.close + " -> " + l.market1 + "/" + l.open1 +
                    "/" + std::to_string(l.close1) + " " + link.start_label + " | " +
                    link.linked_label);
    }
    EXPECT_EQ(got, c.expected) << c.name;
  }
}

// Range digits go as market minus one, each market's open digit before its close digit.
TEST(GharaLinesTest, RangeDigitsSendTheMarketMinusOne) {
  // Only the sent number is lowered: market 2 goes out as "1", while its label still names
  // Sridevi, the second market.
  const std::vector<RangeDigit> digits =
      BuildRangeDigits({{"2", "1", "2"}, {"3", "3", "4"}, {"4", "5", "6"}}, Markets());
  std::vector<std::string> got;
  for (const RangeDigit& d : digits)
    got.push_back(d.line.market + ":" + d.line.close + " " + d.label);
  EXPECT_EQ(got,
            (std::vector<std::string>{"1:1 Sride..1(OP)", "1:2 Sride..2(CL)", "2:3 Time ..3(OP)",
                                      "2:4 Time ..4(CL)", "3:5 Milan..5(OP)", "3:6 Milan..6(CL)"}));
}

}  // namespace
}  // namespace client

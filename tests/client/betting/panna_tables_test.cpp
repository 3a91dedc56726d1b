#include "client/foundation/panna_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string>

#include "client/foundation/game_catalog.h"
#include "client/betting/panna_terms.h"

namespace client {
namespace {

int DistinctDigits(int panna) {
  std::string text = PannaText(panna);
  return static_cast<int>(std::set<char>(text.begin(), text.end()).size());
}

// Every three-digit number in panna order with the given count of distinct digits.
std::set<int> AllPannas(int distinct_digits) {
  std::set<int> pannas;
  for (int n = 0; n < 1000; ++n) {
    if (IsInPannaOrder(PannaText(n)) && DistinctDigits(n) == distinct_digits) {
      pannas.insert(n);
    }
  }
  return pannas;
}

// Checks a panna table grouped by ank: every entry a panna of the kind, once, in its group.
void ExpectGroupedByAnk(std::span<const int> table, std::size_t per_ank, int distinct_digits) {
  EXPECT_EQ(std::set<int>(table.begin(), table.end()), AllPannas(distinct_digits));
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(AnkOfPanna(table[i]), static_cast<int>(i / per_ank)) << table[i];
  }
}

// The single panna table holds all 120 single pannas, twelve per ank in ank order.
TEST(PannaTablesTest, SinglePannasAreGroupedByAnk) {
  ASSERT_EQ(singlepanna.size(), 120u);
  ExpectGroupedByAnk(singlepanna, kSinglePannasPerAnk, 3);
  EXPECT_EQ(singlepanna.front(), 127);
  EXPECT_EQ(singlepanna.back(), 568);
  // Groups 7 and 8 keep their listed, not ascending, order.
  EXPECT_EQ(singlepanna[7 * 12 + 2], 278);
  EXPECT_EQ(singlepanna[8 * 12 + 9], 378);
}

// The double panna table holds all 90 double pannas, nine per ank; group 6 begins with 600.
TEST(PannaTablesTest, DoublePannasAreGroupedByAnk) {
  ASSERT_EQ(doublepanna.size(), 90u);
  ExpectGroupedByAnk(doublepanna, kDoublePannasPerAnk, 2);
  EXPECT_EQ(doublepanna.front(), 118);
  EXPECT_EQ(doublepanna[6 * 9], 600);
  EXPECT_EQ(doublepanna.back(), 900);
}

// The small tables hold exactly what their rule says, in ascending or listed order.
TEST(PannaTablesTest, SmallTablesFollowTheirRules) {
  EXPECT_EQ(std::set<int>(triple.begin(), triple.end()), AllPannas(1));
  EXPECT_TRUE(std::is_sorted(triple.begin(), triple.end()));
  EXPECT_EQ(PannaText(triple.front()), "000");

  for (int value = 0; value < 100; ++value) {
    EXPECT_EQ(jodi[static_cast<std::size_t>(value)], value);
    const int first = value / 10;
    const int second = value % 10;
    const bool is_red = second == first || second == (first + 5) % 10;
    EXPECT_EQ(std::count(redjodi.begin(), redjodi.end(), value), is_red ? 1 : 0) << value;
  }
  EXPECT_TRUE(std::is_sorted(redjodi.begin(), redjodi.end()));
  EXPECT_TRUE(std::is_sorted(singledigit.begin(), singledigit.end()));
  EXPECT_EQ(singledigit.back(), 9);

  for (std::size_t i = 0; i < RONLY.size(); ++i) {
    const int start = static_cast<int>(i + 1) % 10;
    std::string digits = {static_cast<char>('0' + start), static_cast<char>('0' + (start + 1) % 10),
                          static_cast<char>('0' + (start + 2) % 10)};
    std::sort(digits.begin(), digits.end(),
              [](char a, char b) { return PannaOrderRank(a - '0') < PannaOrderRank(b - '0'); });
    EXPECT_EQ(PannaText(RONLY[i]), digits);
  }
}

// The panna family table is every ascending triple of digits 1 to 5 but four.
TEST(PannaTablesTest, PannaFamilyTableIsTheFamilyHeads) {
  std::set<int> expected;
  for (int n = 111; n <= 555; ++n) {
    if (IsInPannaOrder(PannaText(n)) &&
        PannaText(n).find_first_not_of("12345") == std::string::npos) {
      expected.insert(n);
    }
  }
  for (int left_out : {145, 344, 345, 355}) {
    expected.erase(left_out);
  }
  EXPECT_EQ(std::set<int>(pannafamily.begin(), pannafamily.end()), expected);
  EXPECT_EQ(pannafamily.size(), 31u);
  EXPECT_TRUE(std::is_sorted(pannafamily.begin(), pannafamily.end()));
}

// ABR 30 is ten odd-digit, ten even-digit and the ten consecutive-digit single pannas; ABR 90
// is every other single panna in table order.
TEST(PannaTablesTest, AbrListsSplitTheSinglePannas) {
  auto all_digits_in = [](int panna, std::string_view digits) {
    return PannaText(panna).find_first_not_of(digits) == std::string::npos;
  };
  for (std::size_t i = 0; i < 10; ++i) {
    EXPECT_TRUE(all_digits_in(kAbr30[i], "13579")) << kAbr30[i];
    EXPECT_TRUE(all_digits_in(kAbr30[10 + i], "02468")) << kAbr30[10 + i];
    EXPECT_EQ(kAbr30[20 + i], RONLY[i]);
  }
  std::set<int> all(kAbr30.begin(), kAbr30.end());
  all.insert(kAbr90.begin(), kAbr90.end());
  EXPECT_EQ(all.size(), 120u);
  EXPECT_EQ(all, std::set<int>(singlepanna.begin(), singlepanna.end()));
  EXPECT_TRUE(std::is_sorted(kAbr90.begin(), kAbr90.end(), [](int a, int b) {
    return std::find(singlepanna.begin(), singlepanna.end(), a) <
           std::find(singlepanna.begin(), singlepanna.end(), b);
  }));
  EXPECT_EQ(kAbr90[0], 127);
  EXPECT_EQ(kAbr90[9], 128);
}

// Row k of the five-panna groups: pannas of ank k holding digit k - 1, four single, one double.
TEST(PannaTablesTest, FivePannaGroupsHoldTheDigitBeforeTheirAnk) {
  for (int k = 0; k < 10; ++k) {
    const auto& row = kFivePannaGroups[static_cast<std::size_t>(k)];
    const char digit = static_cast<char>('0' + (k + 9) % 10);
    for (std::size_t i = 0; i < row.size(); ++i) {
      EXPECT_EQ(AnkOfPanna(row[i]), k) << row[i];
      EXPECT_NE(PannaText(row[i]).find(digit), std::string::npos) << row[i];
      EXPECT_EQ(DistinctDigits(row[i]), i < 4 ? 3 : 2) << row[i];
    }
  }
}

// The panna set is the three tables; a text belongs when it reads as one of their values.
TEST(PannaTermsTest, PannaSetReadsTextsAsNumbers) {
  struct Case {
    const char* text;
    bool in_set;
  } cases[] = {{"127", true},   {"000", true},
               {"0", true},     {"100", true},
               {"012", false},  {"721", false},
               {"12a", false},  {"", false},
               {"-127", false}, {"99999999999999999999", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsInPannaSet(std::string_view(c.text)), c.in_set) << c.text;
  }
  EXPECT_EQ(AnkOfPanna(389), 0);
  EXPECT_EQ(AnkOfPanna(100), 1);
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(CutDigit(CutDigit(d)), d);
    EXPECT_EQ((CutDigit(d) - d + 10) % 5, 0);
  }
}

// Labels are the client's names by code; the close half lists only the both-halves games.
TEST(GameCatalogTest, CodesLabelsAndHalves) {
  const auto& catalog = GameCatalog();
  for (std::size_t i = 0; i < catalog.size(); ++i) {
    EXPECT_EQ(catalog[i].code, static_cast<int>(i + 1));
  }
  struct Case {
    int code;
    const char* label;
  } cases[] = {{1, "Single Ank"},
               {3, "Single Pana"},
               {16, "Half Sangam (A)"},
               {20, "DP COMMON -18"},
               {23, "RONLY 10"},
               {24, "JP Tolvarin"},
               {25, "Vantrelo"},
               {26, "Cp Samgam"},
               {0, ""},
               {27, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(GameTypeLabel(c.code), c.label) << c.code;
  }
  std::set<int> hidden_on_close;
  for (const GameType& game : catalog) {
    if (!OfferedOnCloseHalf(game.code)) {
      hidden_on_close.insert(game.code);
    }
  }
  EXPECT_EQ(hidden_on_close, (std::set<int>{2, 12, 13, 14, 16, 17, 18, 25}));
  EXPECT_EQ(FindGameType(11)->endpoint, "gharabetting.php");
  EXPECT_EQ(FindGameType(13)->table.data(), redjodi.data());
  EXPECT_TRUE(FindGameType(9)->table.empty());
  EXPECT_EQ(FindGameType(14)->choice2, "Big");
}

}  // namespace
}  // namespace client

/*
 * Checks which numbers each game type accepts and the form in which they are kept, then the panna
 * tables and the game type catalogue behind those rules. CheckNumber gets a game type found by
 * code, the client's text and the source of that text, since the same text can be valid from one
 * source and refused from another. The table tests rebuild the expected grouping and counts by
 * arithmetic, so a misplaced or repeated entry shows up without a second copy of the data.
 */
#include "server/games/number_rules.h"

#include <gtest/gtest.h>

#include "server/games/game_type.h"
#include "server/games/number_tables.h"

namespace server::games {
namespace {

struct NumberCase {
  const char* name;
  int game_type;
  // Changes the outcome for some types: jodi 5 from the main slip is padded to 05, but from the
  // special document it is refused.
  NumberSource source;
  const char* text;
  const char* kept;  // nullptr: refused
};

// Each game type's rule, with the forms the client actually sends.
TEST(NumberRulesTest, AcceptsExactlyTheNumbersOfEachGameType) {
  constexpr NumberSource kSlip = NumberSource::kMainSlip;
  constexpr NumberSource kDoc = NumberSource::kSpecialDocument;
  // Sangam texts arrive without a separator and are split by position. Type 16 reads panna then
  // ank, so 1235 becomes 123-5; type 17 reads ank then panna, so 5123 becomes 5-123.
  const NumberCase cases[] = {
      {"ank digit", 1, kSlip, "7", "7"},
      {"ank two digits", 1, kSlip, "17", nullptr},
      {"ank letter", 1, kSlip, "x", nullptr},
      {"jodi plain from grid", 2, kSlip, "5", "05"},
      {"jodi padded", 2, kSlip, "05", "05"},
      {"jodi three digits", 2, kSlip, "105", nullptr},
      {"special jodi needs two chars", 2, kDoc, "5", nullptr},
      {"special jodi", 2, kDoc, "05", "05"},
      {"single panna", 3, kSlip, "127", "127"},
      {"double is not single", 3, kSlip, "100", nullptr},
      {"special takes any panna", 3, kDoc, "100", "100"},
      {"not panna order", 3, kDoc, "721", nullptr},
      {"triple zero plain", 5, kSlip, "0", "000"},
      {"triple zero padded", 5, kSlip, "000", "000"},
      {"leading zero is no panna", 6, kSlip, "012", nullptr},
      {"two zeros", 6, kSlip, "00", nullptr},
      {"red jodi", 13, kSlip, "16", "16"},
      {"not red", 13, kSlip, "17", nullptr},
      {"abr30 entry", 21, kSlip, "137", "137"},
      {"abr90 refuses abr30", 22, kSlip, "137", nullptr},
      {"abr90 entry", 22, kSlip, "127", "127"},
      {"ronly", 23, kSlip, "190", "190"},
      {"ronly refuses others", 23, kSlip, "127", nullptr},
      {"five panna group", 24, kSlip, "299", "299"},
      {"half sangam A", 16, kSlip, "1235", "123-5"},
      {"half sangam A bad panna", 16, kSlip, "7215", nullptr},
      {"half sangam B", 17, kSlip, "5123", "5-123"},
      {"full sangam", 18, kSlip, "123456", "123-456"},
      {"full sangam short", 18, kSlip, "12345", nullptr},
      {"ghara panna with D and space", 20, kSlip, " D123", "123"},
      {"ghara panna zero", 20, kSlip, "000", "000"},
      {"ghara panna only D", 20, kSlip, "D", nullptr},
      {"ghara panna wrong order", 20, kSlip, "321", nullptr},
      {"ghara ank", 11, kSlip, "7", "7"},
      {"ghara ank two", 11, kSlip, "77", nullptr},
      {"empty", 7, kSlip, "", nullptr},
  };
  for (const NumberCase& c : cases) {
    // The lookup result is dereferenced at once, so every code in the table must exist in the
    // catalogue.
    Result<BetNumber> got = CheckNumber(*FindGameType(c.game_type), c.text, c.source);
    if (c.kept == nullptr) {
      EXPECT_FALSE(got.ok()) << c.name;
    } else {
      ASSERT_TRUE(got.ok()) << c.name;
      EXPECT_EQ(got->text, c.kept) << c.name;
    }
  }
}

// The tables hold every panna once, grouped by ank as the grid shows them.
TEST(NumberTablesTest, PannaTablesAreCompleteAndGroupedByAnk) {
  // Indexed by the panna read as an integer, so 000 counts at 0 and 999 at the last slot.
  int seen[1000] = {};
  // The group argument is the number of entries for each ank; zero turns the ank check off.
  auto check = [&](std::span<const int> table, size_t group, PannaKind kind) {
    for (size_t i = 0; i < table.size(); ++i) {
      // Pads to three characters, so that 0 is tested as 000. The view below points into this
      // array and is valid for this pass of the loop.
      std::array<char, 3> digits = ThreeDigits(table[i]);
      std::string_view text(digits.data(), 3);
      EXPECT_EQ(PannaKindOf(text), kind) << text;
      if (group > 0) {
        // Integer division gives the expected ank: with 12 entries in a group, indexes 0 to 11
        // belong to ank 0 and index 13 to ank 1.
        EXPECT_EQ(AnkOfPanna(text), static_cast<int>(i / group)) << text;
      }
      ++seen[table[i]];
    }
  };
  check(SinglePannas(), 12, PannaKind::kSingle);
  check(DoublePannas(), 9, PannaKind::kDouble);
  check(TriplePannas(), 0, PannaKind::kTriple);  // in digit order, not by ank
  int distinct = 0;
  for (int count : seen) {
    EXPECT_LE(count, 1);
    distinct += count;
  }
  // No count exceeds one, so the sum equals the number of distinct pannas: 120 single, 90 double
  // and 10 triple.
  EXPECT_EQ(distinct, 220);
  EXPECT_EQ(Abr90Pannas().size(), 90u);
  EXPECT_EQ(Abr90Pannas().front(), 127);
}

// The labels are the client's names, in code order.
TEST(GameTypeTest, CatalogueRunsInCodeOrderWithTheClientsLabels) {
  // The loop below expects the entry at index i to have code i + 1, so codes run from 1 to 26
  // without gaps.
  ASSERT_EQ(GameTypes().size(), 26u);
  for (size_t i = 0; i < GameTypes().size(); ++i)
    EXPECT_EQ(GameTypes()[i].code, int(i + 1));
  EXPECT_EQ(FindGameType(3)->label, "Single Pana");
  EXPECT_EQ(FindGameType(23)->label, "RONLY 10");
  EXPECT_EQ(FindGameType(26)->label, "Cp Samgam");
  // Codes just outside either end give a null pointer, which callers must test before use.
  EXPECT_EQ(FindGameType(0), nullptr);
  EXPECT_EQ(FindGameType(27), nullptr);
  // Checks that these types are limited to the open half; it says nothing about the types left
  // out.
  for (int code : {2, 12, 13, 14, 16, 17, 18, 25}) {
    EXPECT_EQ(FindGameType(code)->offered_on, OfferedOn::kOpenHalfOnly) << code;
  }
}

}  // namespace
}  // namespace server::games

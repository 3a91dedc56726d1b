/*
 * Expands one typed value into the list of numbers a bet covers, with one rule per game type.
 * CroseNumbers picks the rule from the game code. Several rules filter the fixed panna tables, the
 * family rules build new texts from digits and their cuts, and the rest return fixed lists or
 * table groups. The order in which a rule finds its numbers is kept, since bet lines are later
 * sent in that order. A value that fits nothing usually gives an empty list, while the five-panna
 * rule also reports a failure text.
 */
#include "client/betting/cross_numbers.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "client/foundation/panna_tables.h"
#include "client/betting/panna_terms.h"
#include "client/foundation/game_catalog.h"
#include "platform/log/log.h"

namespace client {
namespace {

// Position p holds a digit and position p + 3 its cut, so each pair offers two choices for the
// same place of the typed panna.
constexpr std::array<std::array<std::size_t, 2>, 3> kCutPairs = {{{0, 3}, {1, 4}, {2, 5}}};

// A triple of positions is valid when it never takes both positions of one pair.
bool IsValidCombination(const std::array<std::size_t, 3>& indices) {
  // Positions {0, 1, 5} pass, as they come from three different pairs. {0, 3, 1} fails because it
  // would use a digit together with its own cut.
  auto holds = [&](std::size_t position) {
    return std::find(indices.begin(), indices.end(), position) != indices.end();
  };
  return std::none_of(kCutPairs.begin(), kCutPairs.end(),
                      [&](const auto& pair) { return holds(pair[0]) && holds(pair[1]); });
}

// The list is searched from the start so that it keeps first-seen order, which a sorted set would
// lose. The lists here are short enough for that.
void AddOnce(std::vector<std::string>& list, std::string text) {
  if (std::find(list.begin(), list.end(), text) == list.end()) {
    list.push_back(std::move(text));
  }
}

// Repeats do not matter: "122" passes against "12". An empty `allowed` rejects any text that has
// characters.
bool AllCharactersIn(std::string_view text, std::string_view allowed) {
  return std::all_of(text.begin(), text.end(),
                     [&](char c) { return allowed.find(c) != std::string_view::npos; });
}

// The pannas of the chosen kinds, single then double then triple, each in table order and as
// its three-digit text, that `keep(panna, text)` accepts.
template <typename Keep>
std::vector<std::string> PannasOfKinds(const PannaKinds& kinds, Keep keep) {
  std::vector<std::string> kept;
  auto visit = [&](std::span<const int> table) {
    for (int panna : table) {
      std::string text = PannaText(panna);
      if (keep(panna, text)) {
        kept.push_back(std::move(text));
      }
    }
  };
  // The kinds are independent and can be combined. With none chosen the result is empty.
  if (kinds.totalSP) {
    visit(singlepanna);
  }
  if (kinds.totalDP) {
    visit(doublepanna);
  }
  if (kinds.totalTP) {
    visit(triple);
  }
  return kept;
}

std::vector<std::string> PannaFamily(std::string_view value) {
  // Besides being a panna, the value must have its three digits to take cuts of: "0" and "00"
  // read as the triple 000 but have no three digits.
  if (!IsInPannaSet(value) || value.size() != 3 || !AllCharactersIn(value, "0123456789")) {
    return {};
  }
  // For "127" the array is 1, 2, 7 followed by the cuts 6, 7, 2.
  std::array<int, 6> digits{};
  for (std::size_t i = 0; i < 3; ++i) {
    digits[i] = value[i] - '0';
    digits[i + 3] = CutDigit(digits[i]);
  }
  std::vector<std::string> family;
  for (std::string& candidate : GenerateCombinations(digits)) {
    // The combinations come in many digit orders, such as 127 and 721. The panna set keeps those
    // written as a panna, which leaves 127 and drops 721.
    if (IsInPannaSet(std::string_view(candidate))) {
      family.push_back(std::move(candidate));
    }
  }
  return family;
}

std::vector<std::string> PannasOfAnk(std::string_view value, const PannaKinds& kinds) {
  return PannasOfKinds(kinds, [&](int panna, const std::string&) {
    // The ank is compared as text, so "7" matches ank 7 but "07" matches nothing.
    return std::to_string(AnkOfPanna(panna)) == value;
  });
}

// Single and double pannas are at least 100, so their plain and three-digit texts agree; the
// triple 000 is written in three digits here and so always has its three positions.
std::vector<std::string> PannasByPosition(const GeneratorChoices& choices) {
  auto fits = [](const std::string& field, char digit) {
    // An empty field accepts any digit. A field longer than one character cannot equal the
    // one-character view and so rejects each panna. With all three fields empty, the whole of the
    // chosen kinds comes back.
    return field.empty() || field == std::string_view(&digit, 1);
  };
  return PannasOfKinds(choices.kinds, [&](int, const std::string& panna) {
    return fits(choices.startNumber, panna[0]) && fits(choices.centerNumber, panna[1]) &&
           fits(choices.endNumber, panna[2]);
  });
}

// The pannas that hold the two digits of `value` in its order. Pannas are compared in plain
// text, so the triple 000 (plain "0") only comes in through the value "00".
std::vector<std::string> CpPannas(std::string_view value) {
  std::vector<std::string> matched;
  if (value == "00") {
    matched.emplace_back("000");
  }
  auto pair_at = [&](std::string_view text, std::size_t at) { return text.substr(at, 2) == value; };
  for (int panna : singlepanna) {
    std::string text = std::to_string(panna);
    // First and last digit count as a pair too, for single pannas: "17" finds 127 this way, though
    // 1 and 7 are not next to each other.
    std::string outer = {text[0], text[2]};
    if (pair_at(text, 0) || pair_at(text, 1) || outer == value) {
      matched.push_back(std::move(text));
    }
  }
  for (int panna : doublepanna) {
    std::string text = std::to_string(panna);
    if (pair_at(text, 0) || pair_at(text, 1)) {
      matched.push_back(std::move(text));
    }
  }
  for (int panna : triple) {
    std::string text = std::to_string(panna);
    // The plain text of 000 is "0", which has no pair. Without this test an empty value would
    // equal the empty rest after that one digit and take the triple in.
    if (text.size() < 2 || value.size() < 2) {
      continue;
    }
    if (pair_at(text, 0) || pair_at(text, 1)) {
      matched.push_back(std::move(text));
    }
  }
  return matched;
}

// A panna fits when each of its digits occurs in the value; the order typed is irrelevant. "1278"
// takes 127 and 128 but not 136.
std::vector<std::string> MotorPannas(std::string_view value, const PannaKinds& kinds) {
  return PannasOfKinds(
      kinds, [&](int, const std::string& panna) { return AllCharactersIn(panna, value); });
}

std::vector<std::string> JodiFamily(std::string_view value) {
  std::optional<std::int64_t> jodi_value = ReadDecimal(value);
  if (!jodi_value || *jodi_value < 0 || *jodi_value > 99) {
    return {};
  }
  // A one-digit value is read with a leading zero: 5 gives d1 = 0 and d2 = 5.
  const int d1 = static_cast<int>(*jodi_value / 10);
  const int d2 = static_cast<int>(*jodi_value % 10);
  const int c1 = CutDigit(d1);
  const int c2 = CutDigit(d2);
  // A double such as 11 and a digit with its own cut such as 16 belong to the same small family.
  // Both give 11, 66, 16, 61.
  const bool double_or_cut = d1 == d2 || d1 == c2;
  auto jodi_text = [](int first, int second) {
    return std::string{static_cast<char>('0' + first), static_cast<char>('0' + second)};
  };

  std::vector<std::string> family;
  if (double_or_cut) {
    for (int digit : {d1, d2, c1, c2}) {
      AddOnce(family, jodi_text(digit, digit));
    }
  } else {
    AddOnce(family, jodi_text(d1, d2));
    AddOnce(family, jodi_text(d2, d1));
  }
  // For 12, with cuts 6 and 7, this adds 16, 61, 17, 71, 26, 62, 27, 72 after 12 and 21.
  for (int digit : {d1, d2}) {
    for (int cut : {c1, c2}) {
      AddOnce(family, jodi_text(digit, cut));
      AddOnce(family, jodi_text(cut, digit));
    }
  }
  if (!double_or_cut) {
    AddOnce(family, jodi_text(c1, c2));
    AddOnce(family, jodi_text(c2, c1));
    // Pairs of a digit and its own cut belong to the other kind of family, so for 12 the jodis 16,
    // 61, 27 and 72 are removed. Left are 12, 21, 17, 71, 26, 62, 67, 76.
    std::erase_if(family,
                  [](const std::string& jodi) { return jodi[1] - '0' == CutDigit(jodi[0] - '0'); });
  }
  return family;
}

std::vector<std::string> DigitChoice(std::string_view value,
                                     std::vector<std::string> for_one,
                                     std::vector<std::string> for_other) {
  std::optional<std::int64_t> choice = ReadDecimal(value);
  if (!choice) {
    platform::LogError("Invalid value for this operation.");
    return {};
  }
  // 1 selects the first list, and any other number that can be read selects the second, not just 2
  // or 0.
  return *choice == 1 ? for_one : for_other;
}

std::vector<std::string> CommonPannas(std::string_view value, const PannaKinds& kinds) {
  std::optional<std::int64_t> digit = ReadDecimal(value);
  if (!digit) {
    return {};
  }
  return PannasOfKinds(kinds, [&](int, const std::string& panna) {
    // The value is compared as a number with single digits, so 12 matches no panna at all.
    return std::any_of(panna.begin(), panna.end(), [&](char c) { return c - '0' == *digit; });
  });
}

std::vector<std::string> AbrPannas(std::span<const int> list, std::string_view value) {
  std::vector<std::string> kept;
  for (int panna : list) {
    std::string text = PannaText(panna);
    if (AllCharactersIn(text, value)) {
      kept.push_back(std::move(text));
    }
  }
  return kept;
}

CrossResult FivePannaGroup(std::string_view value) {
  std::optional<std::int64_t> group = ReadDecimal(value);
  std::string_view failure;
  // This test only selects the message: text that is no number or exceeds 32 bits is a format
  // error, while a readable number outside the groups is a match error. Past both tests the group
  // is a valid index.
  if (!group || *group < std::numeric_limits<std::int32_t>::min() ||
      *group > std::numeric_limits<std::int32_t>::max()) {
    failure = "Invalid value format.";
  } else if (*group < 0 || *group >= static_cast<std::int64_t>(kFivePannaGroups.size())) {
    failure = "Invalid value for match number.";
  }
  if (!failure.empty()) {
    platform::LogError(failure);
    return CrossResult{{}, std::string(failure)};
  }
  CrossResult result;
  for (int panna : kFivePannaGroups[static_cast<std::size_t>(*group)]) {
    result.numbers.push_back(PannaText(panna));
  }
  return result;
}

}  // namespace

std::vector<std::string> GenerateCombinations(std::span<const int> array) {
  std::vector<std::string> combinations;
  const std::size_t n = array.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      for (std::size_t k = 0; k < n; ++k) {
        // The three positions must differ and come from different pairs. Of six positions this
        // leaves 6 x 4 x 2 = 48 ordered triples, before equal texts are merged.
        if (i == j || j == k || i == k || !IsValidCombination({i, j, k})) {
          continue;
        }
        const std::string a = std::to_string(array[i]);
        const std::string b = std::to_string(array[j]);
        const std::string c = std::to_string(array[k]);
        AddOnce(combinations, a + b + c);
        // The reversed text is added right after its forward one, which settles the output order.
        // The elements must be single digits, or the texts would be longer than three characters.
        AddOnce(combinations, c + b + a);
      }
    }
  }
  return combinations;
}

CrossResult CroseNumbers(int ANkNUmber, std::string_view value, const GeneratorChoices& choices) {
  const PannaKinds& kinds = choices.kinds;
  switch (ANkNUmber) {
    case game_code::kPanaFamily:
      return {PannaFamily(value)};
    case game_code::kSpDpTp:
      return {PannasOfAnk(value, kinds)};
    case game_code::kMeraPana:
      return {PannasByPosition(choices)};
    case game_code::kCpDigitPanna:
    case game_code::kCpSangam:
      return {CpPannas(value)};
    case game_code::kSpDpTpMotor:
    case game_code::kJodiGhara:
      return {MotorPannas(value, kinds)};
    case game_code::kJodiFamily:
      return {JodiFamily(value)};
    case game_code::kDigitBaseJodi:
      return {DigitChoice(value, {"1", "2", "3", "4", "5"}, {"6", "7", "8", "9", "0"})};
    case game_code::kOddEven:
      return {DigitChoice(value, {"1", "3", "5", "7", "9"}, {"0", "2", "4", "6", "8"})};
    case game_code::kSpDpTpCommon:
      return {CommonPannas(value, kinds)};
    case game_code::kDpCommon:
      // This game ignores the toggles and searches double pannas alone.
      return {CommonPannas(value, PannaKinds{.totalSP = false, .totalDP = true})};
    case game_code::kAbr30:
      return {AbrPannas(kAbr30, value)};
    case game_code::kAbr90:
      return {AbrPannas(kAbr90, value)};
    case game_code::kJpTolvarin:
      // The rule returns a CrossResult of its own, so its failure text reaches the caller. The
      // other rules fill in the numbers and leave `failure` unset.
      return FivePannaGroup(value);
    default:
      platform::LogWarning("No matching case for ANkNUmber.");
      return {};
  }
}

}  // namespace client

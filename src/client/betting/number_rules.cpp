/*
 * Decides, from the game type and the typed text, when focus moves on, which errors show and
 * whether the button can be pressed. Both length questions read one table, LengthRuleOf. The two
 * live checks share a LiveCheckFlags that the caller keeps between edits, so an error found in one
 * field still counts when the other is edited. The remaining functions turn a value into the
 * numbers to bet on or into the text of a row.
 */
#include "client/betting/number_rules.h"

#include <algorithm>

#include "client/betting/panna_terms.h"
#include "client/foundation/game_catalog.h"
#include "platform/ui/utf8_characters.h"

namespace client {
namespace {

// The two parts are independent: with {10, 4, 11} focus moves on at exactly 10 characters, while
// generation accepts 4 to 11.
struct LengthRule {
  int move_on;         // the length that moves focus on; kAny for every length
  int accept_minimum;  // the lengths generation accepts
  int accept_maximum;
};

// No text has a length of -1, so the marker cannot be mistaken for a real one.
constexpr int kAny = -1;
constexpr int kUnlimited = 1 << 30;

// Game types not listed have no rule, which makes both vlaueCheck and vlaueChect answer false for
// every length.
std::optional<LengthRule> LengthRuleOf(int ANkNUmber) {
  switch (ANkNUmber) {
    case game_code::kPanaFamily:
    case game_code::kHalfSangamB:
    case game_code::kFullSangam:
      return LengthRule{3, 3, 3};
    case game_code::kMeraPana:
      return LengthRule{1, 0, kUnlimited};
    case game_code::kSpDpTp:
    case game_code::kHalfSangamA:
    case game_code::kSpDpTpCommon:
    case game_code::kDpCommon:
    case game_code::kJpTolvarin:
      return LengthRule{1, 1, 1};
    case game_code::kCpDigitPanna:
    case game_code::kJodiFamily:
    case game_code::kCpSangam:
      return LengthRule{2, 2, 2};
    case game_code::kSpDpTpMotor:
    case game_code::kJodiGhara:
    case game_code::kAbr30:
    case game_code::kAbr90:
      return LengthRule{10, 4, 11};
    case game_code::kDigitBaseJodi:
    case game_code::kOddEven:
      return LengthRule{kAny, 0, kUnlimited};
    default:
      return std::nullopt;
  }
}

// A code that is not in the catalog counts as not motor.
bool IsMotorGame(int ANkNUmber) {
  const GameType* game = FindGameType(ANkNUmber);
  return game != nullptr && game->motor;
}

// Counts characters, not bytes, so a multi-byte character has length 1.
int Length(std::string_view text) {
  return static_cast<int>(platform::ui::CountUtf8Characters(text));
}

// Shows the error the flags hold, the main field's first; reports whether one was shown.
bool ShowHeldError(const LiveCheckFlags& flags, LiveCheckView& view) {
  if (flags.errorInp2) {
    view.ErrorInput2 = true;
  } else if (flags.errorInp1) {
    view.ErrorInput1 = true;
  } else {
    return false;
  }
  view.button_interactive = false;
  return true;
}

}  // namespace

// An exact match, not a minimum: where the rule says 3, lengths 2 and 4 both give false.
bool vlaueCheck(int ANkNUmber, int value) {
  std::optional<LengthRule> rule = LengthRuleOf(ANkNUmber);
  return rule && (rule->move_on == kAny || rule->move_on == value);
}

bool vlaueChect(int ANkNUmber, int value) {
  std::optional<LengthRule> rule = LengthRuleOf(ANkNUmber);
  return rule && value >= rule->accept_minimum && value <= rule->accept_maximum;
}

// Sorting brings equal characters together, so comparing neighbours is enough: "1231" becomes 1,
// 1, 2, 3 and fails. Only the views are reordered, not the text.
bool HasUniqueDigits(std::string_view number) {
  std::vector<std::string_view> characters = platform::ui::Utf8Characters(number);
  std::sort(characters.begin(), characters.end());
  return std::adjacent_find(characters.begin(), characters.end()) == characters.end();
}

// Sangam verdicts go into `flags` and last beyond this edit, while a repeated digit in a motor
// game is written only to the returned view. Empty text returns before `flags` is touched, so
// earlier verdicts remain.
std::optional<LiveCheckView> CheckMainField(int ANkNUmber,
                                            std::string_view text,
                                            LiveCheckFlags& flags) {
  if (text.empty()) {
    return std::nullopt;
  }
  LiveCheckView view;
  const int length = Length(text);
  // Cleared on every non-empty edit and set again only by the checks below, so a game type without
  // such a check does not show errors still held in the flags.
  flags.activINpu = false;
  if (IsMotorGame(ANkNUmber)) {
    if (!HasUniqueDigits(text)) {
      view.button_interactive = false;
      view.ErrorInput2 = true;
    }
    flags.activINpu = true;
  }
  if (ANkNUmber == game_code::kHalfSangamB || ANkNUmber == game_code::kFullSangam) {
    // The close panna; at other lengths the previous verdict stands.
    flags.activINpu = true;
    if (length == 3) {
      flags.errorInp2 = !IsInPannaSet(text);
    }
  }
  if (ANkNUmber == game_code::kHalfSangamA) {
    // The close ank.
    flags.activINpu = true;
    flags.errorInp2 = length != 1;
  }
  // A held error ends the edit here, before focus is considered. It may come from the first field:
  // a valid close panna still shows errorInp1 if the open part was wrong.
  if (flags.activINpu && ShowHeldError(flags, view)) {
    return view;
  }
  if (vlaueCheck(ANkNUmber, length)) {
    view.focus = FocusTarget::kPointsField;
  }
  return view;
}

// Updates errorInp1 only and takes errorInp2 as the main field left it. Empty text gives the
// default view, with no errors and the button enabled, and leaves the flags alone.
LiveCheckView CheckFirstField(int ANkNUmber, std::string_view text, LiveCheckFlags& flags) {
  LiveCheckView view;
  if (text.empty()) {
    return view;
  }
  const int length = Length(text);
  if (ANkNUmber == game_code::kHalfSangamA || ANkNUmber == game_code::kFullSangam) {
    // The open panna.
    flags.activINpu = true;
    // A panna is judged only when complete; at other lengths the last verdict stays in errorInp1
    // and is shown again below.
    if (length == 3) {
      flags.errorInp1 = !IsInPannaSet(text);
      if (!flags.errorInp1) {
        view.focus = FocusTarget::kInputField;
      }
    }
  }
  if (ANkNUmber == game_code::kHalfSangamB) {
    // The open ank.
    flags.activINpu = true;
    flags.errorInp1 = length != 1;
    if (!flags.errorInp1) {
      view.focus = FocusTarget::kInputField;
    }
  }
  if (ANkNUmber == game_code::kCpSangam && length == 2) {
    view.focus = FocusTarget::kInputField;
  }
  // This function never clears activINpu, so for a game type with no check above, the value from
  // the last main-field edit decides.
  if (!flags.activINpu) {
    return view;
  }
  // Unlike the main field, both errors may show at once.
  view.ErrorInput2 = flags.errorInp2;
  view.ErrorInput1 = flags.errorInp1;
  view.button_interactive = !flags.errorInp1 && !flags.errorInp2;
  return view;
}

// Empty text passes the digit test, as there is no character to fail it, and gives a list holding
// one empty string.
std::vector<std::string> FinalValueGenerate(std::string_view value) {
  if (!std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return {};
  }
  return {std::string(value)};
}

// For value 3, kCpDigitPanna gives 30 to 39, and kJodiFamily gives 30 and then 33 to 39, leaving
// out 31 and 32.
std::vector<int> GenerateNumbers(int ANkNUmber, int value) {
  std::vector<int> numbers;
  const int first = value * 10;
  const int last = value * 10 + 9;
  if (ANkNUmber == game_code::kCpDigitPanna) {
    for (int number = first; number <= last; ++number) {
      numbers.push_back(number);
    }
  } else if (ANkNUmber == game_code::kJodiFamily) {
    numbers.push_back(first);
    for (int number = value * 11; number <= last; ++number) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

std::string RowNumberText(int ANkNUmber, std::string_view value) {
  std::size_t open_part = 0;
  if (ANkNUmber == game_code::kHalfSangamA || ANkNUmber == game_code::kFullSangam) {
    open_part = 3;
  } else if (ANkNUmber == game_code::kHalfSangamB) {
    open_part = 1;
  }
  // Text shorter than the open part is returned whole, which also keeps substr from being given a
  // start past the end.
  if (open_part == 0 || value.size() < open_part) {
    return std::string(value);
  }
  return std::string(value.substr(0, open_part)) + "-" + std::string(value.substr(open_part));
}

}  // namespace client

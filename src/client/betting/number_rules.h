// The digit panel's rules that need no widgets: the length rules of its main field, the live
// checks run on every edit, the sangam value, the two-digit list and how rows write numbers.
//
//   LiveCheckFlags flags;
//   std::optional<LiveCheckView> view = CheckMainField(10, "1234567890", flags);
//   // view->focus == FocusTarget::kPointsField
//
// Threads: pure functions; any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

// Whether typing `value` characters into the main field moves focus on to the points field.
bool vlaueCheck(int ANkNUmber, int value);
// Whether generation accepts a main field of `value` characters.
bool vlaueChect(int ANkNUmber, int value);

// True when no character occurs twice (the empty text included).
bool HasUniqueDigits(std::string_view number);

// What the live checks carry from one edit to the next; cleared with the panel's inputs.
struct LiveCheckFlags {
  bool errorInp1 = false;  // the first field of a two-field form holds an error
  bool errorInp2 = false;  // the main field holds an error
  bool activINpu = false;  // the last edit ran a check of a two-field or motor form
};

enum class FocusTarget { kNone, kInputField, kPointsField };

// How the digit panel looks after an edit.
struct LiveCheckView {
  bool ErrorInput1 = false;  // shown
  bool ErrorInput2 = false;  // shown
  bool button_interactive = true;
  FocusTarget focus = FocusTarget::kNone;
  bool operator==(const LiveCheckView&) const = default;
};

// An edit of the main field. Empty when the field was emptied: the panel stays as it is.
std::optional<LiveCheckView> CheckMainField(int ANkNUmber,
                                            std::string_view text,
                                            LiveCheckFlags& flags);

// An edit of the first field of a two-field form.
LiveCheckView CheckFirstField(int ANkNUmber, std::string_view text, LiveCheckFlags& flags);

// A sangam bet's number: the value alone when it is all decimal digits, otherwise nothing.
std::vector<std::string> FinalValueGenerate(std::string_view value);

// The two-digit numbers of digit `value`: for game type 9 the ten from value * 10, for game
// type 12 value * 10 followed by value * 11 up to value * 10 + 9; none for other game types.
std::vector<int> GenerateNumbers(int ANkNUmber, int value);

// A generated row's number: sangam numbers split at the open part (123-5, 5-123, 123-456).
std::string RowNumberText(int ANkNUmber, std::string_view value);

}  // namespace client

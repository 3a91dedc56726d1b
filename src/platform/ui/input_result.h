// The answer of a user-input entry point (Press, UserType, UserSelect ...): either the
// input was taken, or why it was refused, as a user tapping a dead widget would see.
//
//   if (InputResult r = button.Press(); r != InputResult::kAccepted)
//     Reply(InputResultText(r));
//
// Threads: a plain value; any thread.
#pragma once

#include <string_view>

namespace platform::ui {

enum class InputResult {
  kAccepted,
  kNotShown,        // the widget or one of its ancestors is inactive
  kNotInteractive,  // the widget's interactive flag is off
  kNoSuchOption,    // a drop-down index outside its options
};

// "accepted", "not shown", "not interactive", "no such option".
std::string_view InputResultText(InputResult result);

}  // namespace platform::ui

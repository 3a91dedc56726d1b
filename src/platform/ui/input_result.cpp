/*
 * Maps each input result to fixed text.
 */
#include "platform/ui/input_result.h"

namespace platform::ui {

std::string_view InputResultText(InputResult result) {
  switch (result) {
    case InputResult::kAccepted:
      return "accepted";
    case InputResult::kNotShown:
      return "not shown";
    case InputResult::kNotInteractive:
      return "not interactive";
    case InputResult::kNoSuchOption:
      return "no such option";
  }
  // Reached only by values outside the enumerators; without a default case, compilers can flag a
  // missing one.
  return "unknown";
}

}  // namespace platform::ui

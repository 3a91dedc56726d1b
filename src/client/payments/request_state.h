// The state of a deposit or withdrawal request as its history row shows it: a label and
// the label's colour, by the record's `passyafall` code.
//
//   const RequestState& state = RequestStateOf(record.passyafall);  // "Pending", yellow
//
// Threads: constant data; any thread.
#pragma once

#include <string_view>

#include "platform/ui/color.h"

namespace client {

struct RequestState {
  std::string_view label;
  platform::ui::Color color;
};

// 0 "Pending", 1 "Success", 3 "Reject"; any other code "Unknown".
const RequestState& RequestStateOf(int passyafall);

}  // namespace client

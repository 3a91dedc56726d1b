/*
 * Maps a request's state code to one of four constants and returns it by reference, so the result
 * stays valid for the whole run.
 */
#include "client/payments/request_state.h"

namespace client {

namespace {

// Turns bytes of 0 to 255 into fractions at full opacity; 128 becomes about 0.502.
constexpr platform::ui::Color FromBytes(int r, int g, int b) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

constexpr RequestState kPending{"Pending", FromBytes(255, 255, 0)};
constexpr RequestState kSuccess{"Success", FromBytes(0, 255, 0)};
constexpr RequestState kReject{"Reject", FromBytes(255, 0, 0)};
constexpr RequestState kUnknown{"Unknown", FromBytes(128, 128, 128)};

}  // namespace

const RequestState& RequestStateOf(int passyafall) {
  switch (passyafall) {
    case 0:
      return kPending;
    case 1:
      return kSuccess;
    case 3:
      return kReject;
    default:
      return kUnknown;
  }
}

}  // namespace client

// What the payment requests share in reporting: the banner texts for an amount that does
// not read as a number, and the showing of the server's answer. An acceptance redraws the
// Lobby's balances (the caller has copied whatever the reply brought) and shows the
// server's message for 3 s; a refusal shows it for 1 s and changes nothing.
//
//   ShowPaymentAnswer(context, reply.status, reply.message);
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <string_view>

#include "client/foundation/app_context.h"

namespace client {

inline constexpr std::string_view kAmountNotANumber = "Please enter the amount as a number";
inline constexpr std::string_view kAmountNotAWholeNumber =
    "Please enter the amount as a whole number";

void ShowPaymentAnswer(AppContext& context, int status, std::string message);

}  // namespace client

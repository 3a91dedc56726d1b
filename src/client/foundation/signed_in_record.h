// Writing the signed-in record: the fixed set of keys every accepted sign-in stores from
// the server's reply, the in-memory balances it sets, and the flush before the screen
// changes. The guest sign-in keeps whatever "start" and "end" held.
#pragma once

#include "client/foundation/replies.h"

namespace platform {
class Clock;
class Prefs;
}  // namespace platform

namespace client {

class Wallet;

enum class SignInKind { kAccount, kGuest };

// Stores `reply` (status 1 already checked by the caller), sets `wallet` and flushes the
// store; the caller opens the Lobby afterwards. The new token is registered with the log's
// redaction before anything else, so no later line can show it.
void WriteSignedInRecord(const AllResonseData& reply, SignInKind kind, platform::Prefs& prefs,
                         const platform::Clock& clock, Wallet& wallet);

}  // namespace client

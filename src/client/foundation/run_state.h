// State that lives for the whole run of the app and outlives the screens: the balances,
// the caches and selections that several screens share, and the one banner owner. One
// object per run, so that a test can start from a fresh one.
#pragma once

#include "client/foundation/wallet.h"

namespace client {

class UserDataManager;

struct RunState {
  Wallet wallet;
  // The one live Lobby controller that owns the message banner; null while no Lobby is open.
  UserDataManager* Instance = nullptr;
};

}  // namespace client

// The names the app's two screens are registered and loaded under.
#pragma once

namespace client {

inline constexpr char kLoginScreen[] = "Login";
inline constexpr char kLobbyScreen[] = "Lobby";

}  // namespace client

// The Hindi of each screen's fixed texts, one table per screen. The Hindi is what a
// Hindi-speaking player of these games reads in such an app: the game's own words
// (मार्केट, ओपन, क्लोज़, बेट, वॉलेट, OTP) stay as players say them. Texts that come from
// the server (messages, market names, figures) are never in a table.
//
//   auto entries = client::LanguageEntries(screen, LobbyTexts());
//
// Threads: any thread; the tables are constant.
#pragma once

#include <span>

#include "client/presentation/language_switch_layout.h"

namespace screens {

std::span<const client::TextTranslation> LoginTexts();
std::span<const client::TextTranslation> LobbyTexts();

}  // namespace screens

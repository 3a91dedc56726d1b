// The 26 game types: for each code its label, the screen its numbers are entered on, the
// fixed table behind it, how its numbers are written and where its bets are posted. The
// code is what the bet forms send as "panna" and what the bet histories hold.
//
//   const GameType* game = FindGameType(3);  // "Single Pana", grid of `singlepanna`
//   std::string_view label = GameTypeLabel(record.panna);
//
// Threads: constant data; any thread.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace client {

inline constexpr int kFirstGameType = 1;
inline constexpr int kLastGameType = 26;

enum class EntryScreen {
  kGrid,        // one amount field per number of the table
  kDigitPanel,  // a description expanded by the generators, one amount for all numbers
  kGharaPanel,
  kRangePanel,
};

// The part of the digit panel that a game shows besides its number fields.
enum class ExtraPanel {
  kNone,
  kTwoWayChoice,            // two exclusive toggles with the game's captions
  kPannaKinds,              // SP / DP / TP toggles
  kPannaKindsAndMeraPanna,  // SP / DP / TP toggles and the mera panna position fields
  kSangamInputs,            // a first field beside the main one
};

// How the grid and the slip write a game's numbers (the values are the ones the entry
// panel's `zeronumber` holds).
enum class NumberWriting {
  kPlain = 1,
  kTwoDigits = 2,
  kThreeDigits = 3,
  kPlainOnGridThreeDigitsOnSlip = 23,
};

enum class GameHalves {
  kBoth,
  kOpenOnly,
  kOpenOfStartMarket,  // the open half of the one market named by the stored "start" value
};

struct GameType {
  int code = 0;
  std::string_view label;
  EntryScreen entry = EntryScreen::kGrid;
  ExtraPanel extra = ExtraPanel::kNone;
  // The table that entry makes current; empty when the game names none, so the current one
  // stays.
  std::span<const int> table;
  NumberWriting zeronumber = NumberWriting::kPlain;
  std::string_view endpoint;
  GameHalves halves = GameHalves::kBoth;
  // Captions of the two-way choice, for the games that show one.
  std::string_view choice1;
  std::string_view choice2;
};

// Every game type, in code order: entry k - 1 is code k.
const std::array<GameType, 26>& GameCatalog();

// Null for a code outside 1 to 26.
const GameType* FindGameType(int code);

// The client's own name for a code; empty outside 1 to 26.
std::string_view GameTypeLabel(int code);

// Whether the close half's menu lists the game.
bool OfferedOnCloseHalf(int code);

}  // namespace client

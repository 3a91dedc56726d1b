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

// The game type codes, named after their labels.
namespace game_code {
inline constexpr int kSingleAnk = 1;
inline constexpr int kJodi = 2;
inline constexpr int kSinglePana = 3;
inline constexpr int kDoublePana = 4;
inline constexpr int kTriplePana = 5;
inline constexpr int kPanaFamily = 6;
inline constexpr int kSpDpTp = 7;
inline constexpr int kMeraPana = 8;
inline constexpr int kCpDigitPanna = 9;
inline constexpr int kSpDpTpMotor = 10;
inline constexpr int kJodiGhara = 11;
inline constexpr int kJodiFamily = 12;
inline constexpr int kRedJodi = 13;
inline constexpr int kDigitBaseJodi = 14;
inline constexpr int kOddEven = 15;
inline constexpr int kHalfSangamA = 16;
inline constexpr int kHalfSangamB = 17;
inline constexpr int kFullSangam = 18;
inline constexpr int kSpDpTpCommon = 19;
inline constexpr int kDpCommon = 20;
inline constexpr int kAbr30 = 21;
inline constexpr int kAbr90 = 22;
inline constexpr int kRonly10 = 23;
inline constexpr int kJpTolvarin = 24;
inline constexpr int kVantrelo = 25;
inline constexpr int kCpSangam = 26;
inline constexpr int kFirst = kSingleAnk;
inline constexpr int kLast = kCpSangam;
}  // namespace game_code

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
  // A motor game: its number is a set of distinct digits, 4 to 10 of them.
  bool motor = false;
  // Prompts of the two fields of the sangam inputs, for the games that show them.
  std::string_view first_prompt;
  std::string_view second_prompt;
};

// Every game type, in code order: entry k - 1 is code k.
const std::array<GameType, game_code::kLast>& GameCatalog();

// Null for a code outside 1 to 26.
const GameType* FindGameType(int code);

// The client's own name for a code; empty outside 1 to 26.
std::string_view GameTypeLabel(int code);

// Whether the close half's menu lists the game.
bool OfferedOnCloseHalf(int code);

}  // namespace client

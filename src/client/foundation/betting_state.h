// The betting state that outlives the betting screen: the game type being played, the bet's
// market selection and the generator's published results. One object per run, kept with the
// rest of the run-scoped state, so a test can start from a fresh one.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace client {

struct BettingState {
  // The game type code being played, 1 to 26; 0 until the first choice.
  int ANkNUmber = 0;
  // A ghara game (codes 11 and 20) is being played.
  bool ActiveGhara = false;
  // The second CP of a CP sangam bet; sent as "second", 0 for every other game.
  int second = 0;
  // The market-half codes the bet covers, in the order added, each once.
  std::vector<int> AddMarketbett;

  // The generated numbers, in generation order; replaced by each successful generation.
  std::vector<std::string> FinalBettArray;
  // The points per generated number, as read at the last generation attempt.
  int pointBet = 0;
  // The points for one market-half: shown rows times `pointBet`.
  float TotalPointAmount = 0;

  // The special game's typed bets in entry order: the number as typed and its amount.
  std::vector<std::pair<std::string, float>> FinalBettArray1;
};

}  // namespace client

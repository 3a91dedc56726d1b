// The four balances every screen reads. They are only ever overwritten from server
// replies (never computed locally) and live for the whole run, across screen changes.
#pragma once

namespace client {

class Wallet {
 public:
  void SetDepositWallet(float value) { depositWallet = value; }
  void SetWinWallet(float value) { winWallet = value; }
  void SetUnclearWallet(float value) { UnclearWallet = value; }
  void SetBetamount(float value) { BetAmount = value; }

  float GetDepositWallet() const { return depositWallet; }
  float GetWinWallet() const { return winWallet; }
  float GetUnclearWallet() const { return UnclearWallet; }
  float GetBetAmount() const { return BetAmount; }
  // The spendable total that bet entry checks stakes against.
  float GetTotalWallet() const { return depositWallet + winWallet; }

  float depositWallet = 0;
  float winWallet = 0;
  float UnclearWallet = 0;
  float BetAmount = 0;
};

}  // namespace client

/*
 * Checks a typed amount against the local wallet and then has the server make the transfer.
 * RequestTransfer stops at the first failed check with a message, and only an amount that passes
 * them all starts AllAPi as a task. The two share `sending_`, which keeps a second press from
 * starting another request.
 */
#include "client/payments/transfer_unclear.h"

#include <string>
#include <vector>

#include "client/foundation/exchange.h"
#include "client/foundation/replies.h"
#include "client/foundation/user_data_manager.h"
#include "client/foundation/whole_number.h"
#include "client/payments/in_flight.h"
#include "client/payments/payment_answer.h"

namespace client {

TransferUnclear::TransferUnclear(platform::ui::Screen& screen,
                                 AppContext& context,
                                 UnclearWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void TransferUnclear::Start() {
  widgets_.RequestTransfer->clicked().Add([this] { RequestTransfer(); });
}

void TransferUnclear::RequestTransfer() {
  if (sending_)
    return;
  const std::optional<int> amount = ReadWholeNumber(widgets_.TranstionInput->text());
  if (!amount) {
    UserDataManager::ErrorView(context_, std::string(kAmountNotAWholeNumber), 2);
    return;
  }
  // The balance test comes first, so a zero or negative amount above a smaller balance
  // is reported as the balance's fault.
  if (context_.state.wallet.GetUnclearWallet() < static_cast<float>(*amount)) {
    UserDataManager::ErrorView(context_, "your wallet not enough", 2);
    return;
  }
  // Reached only when the balance covers the amount: with a balance of 50, typing 0 or -3 gets
  // here, because 50 < 0 and 50 < -3 are both false.
  if (*amount < 1) {
    UserDataManager::ErrorView(context_, "you can transfer minimum \u20b9 1", 2);
    return;
  }
  tasks().Start(AllAPi(*amount));
}

platform::Task TransferUnclear::AllAPi(int amount) {
  // A local of the coroutine, so it ends with it on every path, the early co_return included.
  const InFlight mark(sending_);
  std::vector<std::string> values = {std::to_string(amount)};
  const Exchanged<AllResonseData> answer =
      co_await context_.api.Exchange<AllResonseData>(endpoint::kTransferRequest, std::move(values));
  if (!answer.ok())
    co_return;
  // The balances are copied from the reply, not computed from `amount`. With any other status both
  // stay as they were, but the answer is still shown.
  if (answer.reply.status == 1) {
    context_.state.wallet.SetUnclearWallet(answer.reply.UnclearWallet);
    context_.state.wallet.SetWinWallet(answer.reply.winamoiunt);
  }
  ShowPaymentAnswer(context_, answer.reply.status, answer.reply.message);
}

}  // namespace client

/*
 * Turns a press of the withdraw button into a request in two stages: the press handler checks the
 * typed amount at once, then starts a coroutine that sends it and applies the reply. `sending_`
 * links the two, being read by the handler and held by the coroutine through its InFlight mark.
 * The shared wallet supplies the upper bound for the check and takes its new win balance from an
 * accepted reply.
 */
#include "client/payments/withdrawals_data.h"

#include <string>
#include <vector>

#include "client/foundation/decimal_number.h"
#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/replies.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/user_data_manager.h"
#include "client/payments/in_flight.h"
#include "client/payments/payment_answer.h"
#include "platform/prefs/prefs.h"

namespace client {

WithDrawalsData::WithDrawalsData(platform::ui::Screen& screen,
                                 AppContext& context,
                                 WithdrawalWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void WithDrawalsData::Start() {
  widgets_.GenrateRequest->clicked().Add([this] { GenrateRequest(); });
}

void WithDrawalsData::GenrateRequest() {
  if (sending_)
    return;
  const int minimum = context_.prefs.GetInt(keys::kWithlimit);
  const std::optional<float> amount = ReadDecimalNumber(widgets_.WithdrawalAmount->text());
  if (!amount) {
    UserDataManager::ErrorView(context_, std::string(kAmountNotANumber), 2);
    return;
  }
  // Written as a negated `>=` so that a NaN amount, which compares false with everything, is
  // refused as well. With a minimum of 100, 100 passes and 99.5 does not.
  if (!(*amount >= static_cast<float>(minimum))) {
    UserDataManager::ErrorView(context_, "Withdrawla Limit" + std::to_string(minimum), 2);
    return;
  }
  // Asking for exactly the whole total is allowed.
  if (*amount > context_.state.wallet.GetTotalWallet()) {
    UserDataManager::ErrorView(context_, "Your Wallet is empty", 2);
    return;
  }
  tasks().Start(WithdrawalRequest(*amount));
}

platform::Task WithDrawalsData::WithdrawalRequest(float amount) {
  // A local of the coroutine, so it lives across the co_await until the coroutine ends on either
  // path; this is what makes the check of `sending_` turn away a second press.
  const InFlight mark(sending_);
  std::vector<std::string> values = {DecimalText(amount), "1"};
  const Exchanged<ChangePassResponse> answer = co_await context_.api.Exchange<ChangePassResponse>(
      endpoint::kWithdrawRequest, std::move(values));
  if (!answer.ok())
    co_return;
  // The balance is replaced by the server's figure, not reduced locally by `amount`. Any other
  // status leaves it alone but still has its message shown.
  if (answer.reply.status == 1)
    context_.state.wallet.SetWinWallet(answer.reply.winamount);
  ShowPaymentAnswer(context_, answer.reply.status, answer.reply.message);
}

}  // namespace client

/*
 * Validates a deposit and sends it. A press runs the checks in the overload without parameters,
 * each failure showing a message and ending there; only then does the task overload send the
 * values and pass the reply to ShowPaymentAnswer. The two share `sending_`, which the task holds
 * true while it lives and the press tests first.
 */
#include "client/payments/depostie.h"

#include <utility>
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
#include "platform/ui/utf8_characters.h"

namespace client {

namespace {

// The bound is inclusive: 8 characters are refused and 9 pass.
constexpr std::size_t kMinTransactionIdCharacters = 9;

}  // namespace

Depostie::Depostie(platform::ui::Screen& screen, AppContext& context, DepositWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void Depostie::Start() {
  widgets_.RequestDeposite->clicked().Add([this] { RequestDeposite(); });
}

void Depostie::RequestDeposite() {
  if (sending_)
    return;
  const std::optional<float> amount = ReadDecimalNumber(widgets_.AmountInput->text());
  if (!amount) {
    UserDataManager::ErrorView(context_, std::string(kAmountNotANumber), 2);
    return;
  }
  const float minimum = context_.prefs.GetFloat(keys::kDepostielimit);
  // Written as a negated >= so that a NaN amount is refused too, since every comparison with NaN
  // is false. With a minimum of 500, 499.5 is refused and 500 passes.
  if (!(*amount >= minimum)) {
    UserDataManager::ErrorView(context_, "Depostie Limit " + DecimalText(minimum), 2);
    return;
  }
  const std::string& transaction_id = widgets_.TranstionInput->text();
  if (platform::ui::CountUtf8Characters(transaction_id) < kMinTransactionIdCharacters) {
    UserDataManager::ErrorView(context_, "invalid transaction id", 2);
    return;
  }
  // The task takes its own copy of the id, so editing the field during the wait cannot change what
  // is sent.
  tasks().Start(RequestDeposite(*amount, transaction_id));
}

platform::Task Depostie::RequestDeposite(float amount, std::string text) {
  // The mark needs a name: an unnamed temporary would be destroyed at the end of this statement
  // and clear the flag before the request is sent.
  const InFlight mark(sending_);
  std::vector<std::string> values = {DecimalText(amount), std::move(text)};
  const Exchanged<ChangePassResponse> answer = co_await context_.api.Exchange<ChangePassResponse>(
      endpoint::kDepositRequest, std::move(values));
  if (!answer.ok())
    co_return;
  ShowPaymentAnswer(context_, answer.reply.status, answer.reply.message);
}

}  // namespace client

/*
 * Reports a payment reply: status 1 redraws the Lobby, when there is one, before showing the
 * message, and other values show the message alone.
 */
#include "client/payments/payment_answer.h"

#include <utility>

#include "client/foundation/user_data_manager.h"

namespace client {

void ShowPaymentAnswer(AppContext& context, int status, std::string message) {
  if (status != 1) {
    UserDataManager::ErrorView(context, std::move(message), 1);
    return;
  }
  if (UserDataManager* lobby = context.state.Instance.Get())
    lobby->UserDataUpdateView();
  UserDataManager::ErrorView(context, std::move(message), 3);
}

}  // namespace client

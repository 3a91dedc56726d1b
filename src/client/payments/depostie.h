// The deposit request: checks the typed amount against the stored deposit minimum and
// the transaction id's length, then sends both to "depostierequest.php" and shows the
// server's answer. The client changes no balance for a deposit; the Lobby's wallet
// refresh brings the credit once the operator approves it.
//
// An amount that is not a number sends nothing and says so; a press while a request is
// in flight sends nothing.
//
//   auto& deposit = screen.Attach<Depostie>(context, widgets);
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "client/foundation/app_context.h"
#include "client/payments/deposit_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class Depostie : public platform::ui::Component {
 public:
  Depostie(platform::ui::Screen& screen, AppContext& context, DepositWidgets widgets);

  // The deposit button: the checks, then the request.
  void RequestDeposite();
  // One exchange with "depostierequest.php".
  platform::Task RequestDeposite(float amount, std::string text);

  void Start() override;

 private:
  AppContext& context_;
  DepositWidgets widgets_;
  bool sending_ = false;
};

}  // namespace client

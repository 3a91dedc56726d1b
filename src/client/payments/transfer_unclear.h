// The transfer out of the unclear wallet: checks the typed whole amount against the
// unclear balance first and the minimum of 1 after, sends it to "transferequest.php", and
// on acceptance takes the unclear and win balances from the reply.
//
// An amount that is not a whole number sends nothing and says so; a press while a
// request is in flight sends nothing.
//
//   auto& transfer = screen.Attach<TransferUnclear>(context, widgets);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/app_context.h"
#include "client/payments/unclear_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class TransferUnclear : public platform::ui::Component {
 public:
  TransferUnclear(platform::ui::Screen& screen, AppContext& context, UnclearWidgets widgets);

  // The transfer button: the checks, then the request.
  void RequestTransfer();
  // One exchange with "transferequest.php".
  platform::Task AllAPi(int amount);

  void Start() override;

 private:
  AppContext& context_;
  UnclearWidgets widgets_;
  bool sending_ = false;
};

}  // namespace client

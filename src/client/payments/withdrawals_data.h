// The withdrawal request: checks the typed amount against the stored withdrawal minimum
// and the spendable wallet (deposit plus winnings), sends it to "withrequest.php", and on
// acceptance takes the win balance from the reply. The payout is the operator's.
//
// An amount that is not a number sends nothing and says so; a press while a request is
// in flight sends nothing.
//
//   auto& withdraw = screen.Attach<WithDrawalsData>(context, widgets);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/app_context.h"
#include "client/payments/withdrawal_layout.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class WithDrawalsData : public platform::ui::Component {
 public:
  WithDrawalsData(platform::ui::Screen& screen, AppContext& context, WithdrawalWidgets widgets);

  // The withdraw button: the checks, then the request.
  void GenrateRequest();
  // One exchange with "withrequest.php".
  platform::Task WithdrawalRequest(float amount);

  void Start() override;

 private:
  AppContext& context_;
  WithdrawalWidgets widgets_;
  bool sending_ = false;
};

}  // namespace client

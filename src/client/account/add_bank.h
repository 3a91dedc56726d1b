// The payout details panel: the bank account and the UPI id the user is paid out to.
// It starts with the details the server sent at sign-in (a stored "0" or empty account or
// UPI id means none entered yet); each set is checked for length only, sent on its own
// and stored only once the server accepts it.
//
//   screen.Attach<AddBank>(context, payout_widgets);
//
// Threads: UI thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "client/account/request_in_flight.h"
#include "client/account/settings_layout.h"
#include "client/foundation/app_context.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class AddBank : public platform::ui::Component {
 public:
  AddBank(platform::ui::Screen& screen, AppContext& context, PayoutWidgets widgets);

  // The bank save button: tests the four bank fields and sends them.
  void UpdateBank();
  // One exchange with "changebank.php": account number, IFSC code, holder, bank name.
  platform::Task Updatebank(std::string text1,
                            std::string text2,
                            std::string text3,
                            std::string text4);
  // The UPI save button: tests the two UPI fields and sends them.
  void UpdateUpi();
  // One exchange with "changeupid.php": holder name, UPI id.
  platform::Task UpdateUpi(std::string text1, std::string text2);

  // Fills the fields from the store.
  void Start() override;

 private:
  // One field with the key it is filled from and stored under.
  struct StoredField {
    platform::ui::TextField* field;
    std::string_view key;
  };
  std::vector<StoredField> BankFields() const;
  std::vector<StoredField> UpiFields() const;
  // Sends `values` (those of `fields`, in order) to `endpoint`; on acceptance stores them
  // under the fields' keys and writes them back into the fields.
  platform::Task Send(std::string_view endpoint,
                      std::vector<StoredField> fields,
                      std::vector<std::string> values,
                      RequestInFlight::Pass pass);

  AppContext& context_;
  PayoutWidgets widgets_;
  RequestInFlight bank_in_flight_;
  RequestInFlight upi_in_flight_;
};

}  // namespace client

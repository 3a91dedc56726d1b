// The paged lists of the user's deposit requests ("depostiehis.php") and withdrawal
// requests ("withdrawlhis.php"). Both load the page `current_Page`, take the number of
// pages from every reply, and fill one row per request in the order received; an empty or
// refused page shows "Data not Found". They differ only in the endpoint and in the texts
// of a row, which each list's class writes.
//
// The page never leaves 1 .. `Total_page`: next and back stop at the ends, and a reply
// whose page count falls below the page shown (requests were removed between loads)
// moves to the new last page and loads it.
//
//   auto& deposits = screen.Attach<DepositeHistory>(context, widgets.list);
//   deposits.GetMarketId();  // loads page 1
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/payments/payment_history_layout.h"
#include "client/payments/payment_records.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class PaymentHistory : public platform::ui::Component {
 public:
  // Hides the notice and loads the current page.
  void GetMarketId();
  // One page further when there is one; otherwise nothing.
  void NextPage();
  // One page back when not on page 1; otherwise nothing.
  void BackPage();
  platform::Task MarketLoadHostroy();
  // Replaces the rows with one per record.
  void MarketShow(const std::vector<Depositehistory>& data);

  void Start() override;

  int current_Page = 1;
  int Total_page = 1;

 protected:
  PaymentHistory(platform::ui::Screen& screen,
                 AppContext& context,
                 std::string_view endpoint,
                 std::size_t row_texts,
                 PaymentHistoryWidgets widgets);

  // Writes `record` into a row's `texts` (at least `row_texts` of them).
  virtual void FillRow(const std::vector<platform::ui::Label*>& texts,
                       const Depositehistory& record) const = 0;

 private:
  void ShowPageText();
  void ShowNotFound();

  AppContext& context_;
  std::string_view endpoint_;
  std::size_t row_texts_;
  PaymentHistoryWidgets widgets_;
};

// The deposit history: type, amount, state and time per row.
class DepositeHistory final : public PaymentHistory {
 public:
  DepositeHistory(platform::ui::Screen& screen, AppContext& context, PaymentHistoryWidgets widgets);

 private:
  void FillRow(const std::vector<platform::ui::Label*>& texts,
               const Depositehistory& record) const override;
};

// The withdrawal history: type, amount, tax, amount paid, state and time per row.
class Withdrawlarecords final : public PaymentHistory {
 public:
  Withdrawlarecords(platform::ui::Screen& screen,
                    AppContext& context,
                    PaymentHistoryWidgets widgets);

 private:
  void FillRow(const std::vector<platform::ui::Label*>& texts,
               const Depositehistory& record) const override;
};

// Writes the state label of `passyafall` into `label`, in the state's colour.
void ShowRequestState(platform::ui::Label& label, int passyafall);

}  // namespace client

/*
 * Shows a paged list of payment requests, with one base class for deposits and withdrawals. The
 * buttons change `current_Page` or leave it, then start MarketLoadHostroy, which reads the page
 * number, fetches that page and updates the page text and the rows. The derived classes supply the
 * endpoint, the number of labels a row needs and FillRow, which writes one record into those
 * labels.
 */
#include "client/payments/payment_history.h"

#include <algorithm>
#include <string>

#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/payments/request_state.h"

namespace client {

void ShowRequestState(platform::ui::Label& label, int passyafall) {
  const RequestState& state = RequestStateOf(passyafall);
  label.SetText(std::string(state.label));
  label.SetColor(state.color);
}

PaymentHistory::PaymentHistory(platform::ui::Screen& screen,
                               AppContext& context,
                               std::string_view endpoint,
                               std::size_t row_texts,
                               PaymentHistoryWidgets widgets)
    : Component(screen),
      context_(context),
      endpoint_(endpoint),
      row_texts_(row_texts),
      widgets_(widgets) {}

// Nothing is fetched here: the first page loads when one of the buttons is pressed.
void PaymentHistory::Start() {
  ShowPageText();
  widgets_.GetMarketId->clicked().Add([this] { GetMarketId(); });
  widgets_.NextPage->clicked().Add([this] { NextPage(); });
  widgets_.BackPage->clicked().Add([this] { BackPage(); });
}

// Loads the current page again rather than going back to page 1. The old notice is cleared first
// so that it does not stand during the wait.
void PaymentHistory::GetMarketId() {
  widgets_.SHowErrorImage->SetActive(false);
  widgets_.SHowError->SetText("");
  tasks().Start(MarketLoadHostroy());
}

void PaymentHistory::NextPage() {
  // On the last page, as at 3/3, a press sends nothing.
  if (current_Page >= Total_page)
    return;
  // The number must change before the task starts, because the task builds its request from it.
  // The page text follows when the reply arrives.
  ++current_Page;
  tasks().Start(MarketLoadHostroy());
}

void PaymentHistory::BackPage() {
  if (current_Page <= 1)
    return;
  --current_Page;
  tasks().Start(MarketLoadHostroy());
}

platform::Task PaymentHistory::MarketLoadHostroy() {
  std::vector<std::string> values = {std::to_string(current_Page)};
  const Exchanged<ObjectReply<DepositeResponse>> answer =
      co_await context_.api.Exchange<ObjectReply<DepositeResponse>>(endpoint_, std::move(values));
  if (!answer.ok())
    co_return;
  const DepositeResponse& page = answer.reply.value;
  // At least 1, even when the server counts no pages: a total of 0 would show "1/0" and let the
  // step below set the current page to 0.
  Total_page = std::max(1, page.pagination.total_pages);
  // For example, on page 5 with a reply of 3 pages, the page becomes 3, the text "3/3", and page 3
  // is fetched in place of this reply. The new load comes back here only if the list has shrunk
  // again.
  if (current_Page > Total_page) {
    // The list shrank below the page shown: show its last page instead.
    current_Page = Total_page;
    ShowPageText();
    tasks().Start(MarketLoadHostroy());
    co_return;
  }
  ShowPageText();
  // The first record's status decides for the whole page. The empty test must stay in front, since
  // front() of an empty vector is undefined.
  if (!page.Depositehistory.empty() && page.Depositehistory.front().status == 1) {
    MarketShow(page.Depositehistory);
  } else {
    ShowNotFound();
  }
}

void PaymentHistory::MarketShow(const std::vector<Depositehistory>& data) {
  // Rows replace the notice of an earlier empty page.
  widgets_.SHowErrorImage->SetActive(false);
  widgets_.SHowError->SetText("");
  widgets_.container->RemoveAllRows();
  for (const Depositehistory& record : data) {
    platform::ui::Node* row = widgets_.container->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    // FillRow indexes the labels without checks of its own, so this test is what keeps it in
    // range. A shorter row stays blank and the loop goes on.
    if (texts.size() >= row_texts_)
      FillRow(texts, record);
  }
}

void PaymentHistory::ShowPageText() {
  widgets_.ShowPage->SetText(std::to_string(current_Page) + "/" + std::to_string(Total_page));
}

// Old rows are removed as well, so the notice does not appear together with another page's
// records.
void PaymentHistory::ShowNotFound() {
  widgets_.container->RemoveAllRows();
  widgets_.SHowErrorImage->SetActive(true);
  widgets_.SHowError->SetText("Data not Found");
}

// The kCount passed here must belong to the same enum that FillRow indexes with, or the length
// check in MarketShow protects the wrong range.
DepositeHistory::DepositeHistory(platform::ui::Screen& screen,
                                 AppContext& context,
                                 PaymentHistoryWidgets widgets)
    : PaymentHistory(screen, context, endpoint::kDepositHistory, DepositRowText::kCount, widgets) {}

void DepositeHistory::FillRow(const std::vector<platform::ui::Label*>& texts,
                              const Depositehistory& record) const {
  texts[DepositRowText::kType]->SetText(record.Type);
  texts[DepositRowText::kAmount]->SetText(DecimalText(record.Amount));
  ShowRequestState(*texts[DepositRowText::kState], record.passyafall);
  texts[DepositRowText::kTime]->SetText(record.Time);
}

Withdrawlarecords::Withdrawlarecords(platform::ui::Screen& screen,
                                     AppContext& context,
                                     PaymentHistoryWidgets widgets)
    : PaymentHistory(screen,
                     context,
                     endpoint::kWithdrawHistory,
                     WithdrawalRowText::kCount,
                     widgets) {}

// Writes tax and paid amount next to the requested amount, each as the record gives it; nothing is
// calculated here.
void Withdrawlarecords::FillRow(const std::vector<platform::ui::Label*>& texts,
                                const Depositehistory& record) const {
  texts[WithdrawalRowText::kType]->SetText(record.Type);
  texts[WithdrawalRowText::kAmount]->SetText(DecimalText(record.Amount));
  texts[WithdrawalRowText::kTax]->SetText(DecimalText(record.tax));
  texts[WithdrawalRowText::kPaid]->SetText(DecimalText(record.paidamount));
  ShowRequestState(*texts[WithdrawalRowText::kState], record.passyafall);
  texts[WithdrawalRowText::kTime]->SetText(record.Time);
}

}  // namespace client

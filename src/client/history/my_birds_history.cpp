/*
 * Loads the user's bets a page at a time and shows them as coloured rows, narrowed by toggles and
 * ticked markets. The filter button, the menu entry and the page buttons lead to Load, which
 * starts MarketLoadHostroy with the toggle clauses. That task appends the ticked markets, sends
 * the filter with the page number, and passes the bets to MarketShow or puts up a notice. `pages_`
 * and `toogle_` keep their state between loads, while the market ticks live in the filter rows
 * themselves, so ShowFilterMarkets has to carry them over when it rebuilds those rows.
 */
#include "client/history/my_birds_history.h"

#include <set>
#include <utility>

#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "client/foundation/whole_number.h"
#include "client/history/bet_filter_text.h"
#include "platform/log/log.h"
#include "platform/ui/toggle.h"

namespace client {

namespace {

constexpr platform::ui::Color kLostRed{1, 0, 0, 1};
constexpr platform::ui::Color kWonGreen{0, 1, 0, 1};

// The sign comes from the caller, not from `amount`, so the amount should have no minus of its
// own.
std::string Signed(char sign, float amount) {
  std::string text(1, sign);
  return text.append(DecimalText(amount));
}

// The first toggle of a filter row: the row itself or one below it.
platform::ui::Toggle* FirstToggle(platform::ui::Node& node) {
  // Searches depth first in child order, so the earliest toggle wins if a row holds several; the
  // result is null if there is none.
  if (node.kind() == platform::ui::NodeKind::kToggle)
    return static_cast<platform::ui::Toggle*>(&node);
  for (std::size_t k = 0; k < node.ChildCount(); ++k) {
    if (platform::ui::Toggle* toggle = FirstToggle(*node.Child(k)))
      return toggle;
  }
  return nullptr;
}

// The filter market row's label at child position `position` (FilterMarketRowChild).
platform::ui::Label* RowLabel(platform::ui::Node& row, std::size_t position) {
  // A missing child or one of another kind gives null, so callers have to test the result before
  // using it.
  platform::ui::Node* child = row.Child(position);
  if (child == nullptr || child->kind() != platform::ui::NodeKind::kLabel)
    return nullptr;
  return static_cast<platform::ui::Label*>(child);
}

platform::ui::Label* IdText(platform::ui::Node& row) {
  return RowLabel(row, FilterMarketRowChild::kId);
}

}  // namespace

MyBirdsHistory::MyBirdsHistory(platform::ui::Screen& screen,
                               AppContext& context,
                               BetHistoryWidgets widgets,
                               LoadingSpinner spinner)
    : Component(screen), context_(context), widgets_(widgets), spinner_(std::move(spinner)) {}

void MyBirdsHistory::Start() {
  widgets_.ShowPage->SetText(pages_.Text());
  // Entry i handles toggle i, and each handler writes the `toogle_` element of the same position.
  // The table has five entries, so `togelopen` must not hold more.
  void (MyBirdsHistory::*changed[])(bool) = {
      &MyBirdsHistory::OnToggleChanged1, &MyBirdsHistory::OnToggleChanged2,
      &MyBirdsHistory::OnToggleChanged3, &MyBirdsHistory::OnToggleChanged4,
      &MyBirdsHistory::OnToggleChanged5};
  for (std::size_t i = 0; i < widgets_.togelopen.size(); ++i) {
    // The member pointer is captured by value because `changed` is a local array and is gone once
    // Start returns.
    widgets_.togelopen[i]->value_changed().Add(
        [this, handler = changed[i]](const bool& on) { (this->*handler)(on); });
  }
  widgets_.GetMarketIdFitter->clicked().Add([this] { GetMarketIdFitter(); });
  widgets_.NextPage->clicked().Add([this] { NextPage(); });
  widgets_.BackPage->clicked().Add([this] { BackPage(); });
}

void MyBirdsHistory::GetMarketIdFitter() {
  // Another filter can have fewer pages, so the result is read from its first page.
  pages_.current_Page = 1;
  HideNotice();
  Load();
}

// Unlike GetMarketIdFitter, this keeps the current page, so the history reopens where the user
// left it.
void MyBirdsHistory::GetMarketId() {
  HideNotice();
  Load();
}

void MyBirdsHistory::NextPage() {
  // When the cursor does not move, no request is sent.
  if (pages_.Next())
    Load();
}

void MyBirdsHistory::BackPage() {
  if (pages_.Back())
    Load();
}

void MyBirdsHistory::Load() {
  tasks().Start(MarketLoadHostroy(mysqlQuery()));
}

void MyBirdsHistory::HideNotice() {
  widgets_.SHowErrorImage->SetActive(false);
  widgets_.SHowError->SetText("");
}

std::string MyBirdsHistory::mysqlQuery() const {
  return ToggleClauses(toogle_);
}

std::string MyBirdsHistory::selectMarket(std::string query) const {
  platform::ui::ListContainer& rows = *widgets_.ContainerPanel;
  for (std::size_t k = 0; k < rows.RowCount(); ++k) {
    platform::ui::Node& row = *rows.Row(k);
    platform::ui::Toggle* toggle = FirstToggle(row);
    platform::ui::Label* id_text = IdText(row);
    // Rows that are not ticked, or lack a toggle or an id label, add nothing. With no market
    // ticked, `query` comes back unchanged.
    if (toggle == nullptr || !toggle->is_on() || id_text == nullptr)
      continue;
    // Market ids are never negative, and the server refuses a signed value.
    const std::optional<int> id = ReadWholeNumber(id_text->text());
    if (id && *id >= 0) {
      // One clause is appended per ticked market, in row order, after the toggle clauses already
      // in `query`.
      query += FilterClause(FilterColumn::kMarket, *id);
    } else {
      platform::LogWarning("Text '" + id_text->text() + "' is not a valid integer.");
    }
  }
  return query;
}

platform::Task MyBirdsHistory::MarketLoadHostroy(std::string query) {
  // Hiding the panel leaves its rows in place, so selectMarket can still read their ticks.
  widgets_.FillterPancel->SetActive(false);
  if (spinner_.startAn)
    spinner_.startAn();
  // Filter and page number are fixed before the wait, so a tick changed while the request runs
  // counts from the next load on.
  const std::string filter = selectMarket(std::move(query));
  platform::LogInfo("Generated Query: " + filter);
  std::vector<std::string> values{filter, std::to_string(pages_.current_Page)};
  Exchanged<ObjectReply<MarketdataResponse>> answer =
      co_await context_.api.Exchange<ObjectReply<MarketdataResponse>>(endpoint::kMyBirds,
                                                                      std::move(values));
  // The spinner goes on every path, so a failed exchange cannot leave it turning.
  if (spinner_.EndAn)
    spinner_.EndAn();
  // After a failed exchange the rows and the page text stay as they were.
  if (!answer.ok())
    co_return;
  const MarketdataResponse& reply = answer.reply.value;
  // The total has to be stored before Text() is called, or the label would show the count of the
  // previous load.
  pages_.Total_page = reply.pagination.total_pages;
  widgets_.ShowPage->SetText(pages_.Text());
  const std::vector<MarketdataHistroy>& bets = reply.MarketdataHistroy;
  // The first bet's status speaks for the whole reply. The empty check comes first because bets[0]
  // needs an element.
  if (!bets.empty() && bets[0].status == 1) {
    MarketShow(bets);
    co_return;
  }
  // Clears the rows so that the notice does not stand beside bets from an earlier load.
  widgets_.MyBirdConatiner->RemoveAllRows();
  widgets_.SHowErrorImage->SetActive(true);
  widgets_.SHowError->SetText("Data not Found");
}

void MyBirdsHistory::MarketShow(const std::vector<MarketdataHistroy>& data) {
  widgets_.MyBirdConatiner->RemoveAllRows();
  for (const MarketdataHistroy& bet : data) {
    platform::ui::Node* row = widgets_.MyBirdConatiner->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    // A row with too few labels stays unfilled, and the next bet gets a row of its own.
    if (texts.size() < BetRowText::kCount)
      continue;
    texts[BetRowText::kNumber]->SetText(bet.numberstring);
    texts[BetRowText::kMarket]->SetText(bet.marketname + "  (" +
                                        (bet.opneclose == 1 ? "Open" : "Close") + ")");
    texts[BetRowText::kTime]->SetText(bet.time);
    texts[BetRowText::kGameType]->SetText(std::string(GameTypeLabel(bet.panna)));
    platform::ui::Label& amount = *texts[BetRowText::kAmount];
    // Zero winnings mean a lost bet. A stake of 50 with winnings 0 shows the 50 after "-"; with
    // winnings 450 it shows the 450 after "+", and the stake does not appear.
    if (bet.winning == 0) {
      amount.SetText(Signed('-', bet.amount));
      amount.SetColor(kLostRed);
    } else {
      amount.SetText(Signed('+', bet.winning));
      amount.SetColor(kWonGreen);
    }
  }
}

void MyBirdsHistory::ShowFilterMarkets() {
  platform::ui::ListContainer& rows = *widgets_.ContainerPanel;
  // The ticks are collected by id text before RemoveAllRows destroys the toggles that hold them.
  std::set<std::string> ticked;
  for (std::size_t k = 0; k < rows.RowCount(); ++k) {
    platform::ui::Toggle* toggle = FirstToggle(*rows.Row(k));
    platform::ui::Label* id_text = IdText(*rows.Row(k));
    if (toggle != nullptr && toggle->is_on() && id_text != nullptr)
      ticked.insert(id_text->text());
  }
  rows.RemoveAllRows();
  for (const Marketdata& market : JsonHelper::FromJson<Marketdata>(context_.state.MarketsData)) {
    platform::ui::Node* row = rows.AddRow();
    if (row == nullptr)
      return;
    platform::ui::Label* id_text = IdText(*row);
    platform::ui::Label* name_text = RowLabel(*row, FilterMarketRowChild::kName);
    if (id_text == nullptr || name_text == nullptr)
      continue;
    name_text->SetText(market.marketname);
    id_text->SetText(std::to_string(market.id));
    // The id text was set just above, so both sides of the lookup have the same form. If 2 and 5
    // were ticked and the cache now lists 2 and 3, then 2 is ticked again, 3 is not, and 5 is
    // forgotten. Setting without notifying keeps the restored ticks from looking like user taps.
    if (platform::ui::Toggle* toggle = FirstToggle(*row))
      toggle->SetIsOnWithoutNotify(ticked.count(id_text->text()) > 0);
  }
}

}  // namespace client

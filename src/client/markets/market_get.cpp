/*
 * Fetches the market list and turns one reply into three things: the cached raw body, the market
 * rows with their countdowns, and the chart rows. Start and CallPUI both do no more than start
 * MarketLoad, which stores the body first and then hands the decoded records to MarketShow and
 * ChartShow. Both of these rebuild their list from nothing, so no row state survives a reload.
 */
#include "client/markets/market_get.h"

#include <utility>

#include "client/foundation/exchange.h"
#include "platform/log/log.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/label.h"

namespace client {

// The close time is placed on the date of `now` and the two are compared as UTC instants. The
// comparison is strict: with a close time of 18:00, 17:59:59 gives "Market open" and 18:00:00
// gives "Market Closed". The opening time plays no part.
std::string MarketStatus(const std::string& closetime, const platform::LocalDateTime& now) {
  const std::optional<platform::LocalDateTime> closes = platform::TimeOnDate(closetime, now);
  if (!closes) {
    platform::LogWarning("Invalid date format for closetime: " + closetime);
    return "Invalid closetime";
  }
  return closes->utc > now.utc ? "Market open" : "Market Closed";
}

MarketGet::MarketGet(platform::ui::Screen& screen, AppContext& context, MarketListWidgets lists)
    : Component(screen), context_(context), lists_(lists) {}

MarketGet::~MarketGet() = default;

void MarketGet::Start() {
  tasks().Start(MarketLoad());
}

void MarketGet::CallPUI() {
  tasks().Start(MarketLoad());
}

platform::Task MarketGet::MarketLoad() {
  Exchanged<std::vector<Marketdata>> answer =
      co_await context_.api.Exchange<std::vector<Marketdata>>(endpoint::kMarket);
  if (!answer.handled())
    co_return;
  // Stored whether or not it decoded: a body that does not decode still replaces the cache.
  context_.state.MarketsData = std::move(answer.body);
  // A handled reply that is not ok has replaced the cache by now, but the rows of the previous
  // load stay on screen.
  if (!answer.ok())
    co_return;
  MarketShow(answer.reply);
  ChartShow(answer.reply);
}

void MarketGet::MarketShow(const std::vector<Marketdata>& data) {
  // The timers were given pointers to labels inside the rows, so they must go before RemoveAllRows
  // takes those labels away.
  timers_.clear();
  lists_.MarketContainer->RemoveAllRows();
  // One reading of the clock serves the whole rebuild, so a row's status text and its two halves
  // cannot disagree.
  const platform::LocalDateTime now = context_.clock.LocalNow();
  for (const Marketdata& market : data) {
    platform::ui::Node* row = lists_.MarketContainer->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    // The indexes below run up to kCount - 1 without further checks. A shorter row stays in the
    // list as the template built it, without a timer.
    if (texts.size() < MarketRowText::kCount)
      continue;
    texts[MarketRowText::kName]->SetText(market.marketname);
    texts[MarketRowText::kTimes]->SetText(market.opentime + " - " + market.closetime);
    texts[MarketRowText::kResult]->SetText(market.result);
    texts[MarketRowText::kId]->SetText(std::to_string(market.id));
    texts[MarketRowText::kStatus]->SetText(MarketStatus(market.closetime, now));
    // Each half follows its own time: once the open time has passed but the close time has not,
    // the flags are false and true.
    ShowHalvesOpen(*row, platform::IsLaterToday(market.opentime, now),
                   platform::IsLaterToday(market.closetime, now));
    auto timer = std::make_unique<Countimer>(tasks().loop(), context_.clock,
                                             texts[MarketRowText::kTimes],
                                             row->FindAs<platform::ui::Label>("Startt"),
                                             row->FindAs<platform::ui::Label>("End"));
    timer->Start();
    timers_.push_back(std::move(timer));
  }
}

// Chart rows have no timers, so nothing has to be released before the rows go.
void MarketGet::ChartShow(const std::vector<Marketdata>& data) {
  lists_.ChartContainer->RemoveAllRows();
  for (const Marketdata& market : data) {
    platform::ui::Node* row = lists_.ChartContainer->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < ChartRowText::kCount)
      continue;
    texts[ChartRowText::kName]->SetText(market.marketname);
    texts[ChartRowText::kId]->SetText(std::to_string(market.id));
  }
}

}  // namespace client

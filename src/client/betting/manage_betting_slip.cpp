// The slip side of the betting controller: the market selection, totals, preview, the two
// ways of building bet lines and the request.
#include <algorithm>
#include <string>
#include <utility>

#include "client/betting/bet_slip.h"
#include "client/betting/get_number.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/optional_widgets.h"
#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/user_data_manager.h"
#include "platform/json/encode.h"
#include "platform/log/log.h"
#include "platform/ui/screen.h"

namespace client {

namespace {

// Used for refusals and for the server's message on an accepted bet alike.
constexpr int kBettingMessageSeconds = 3;

}  // namespace

// BetApi creates this as its first local, so the busy state covers the whole request, including
// the wait for the reply.
ManageBettingPanel::BetInFlight::BetInFlight(ManageBettingPanel& panel) : panel_(panel) {
  panel_.SetSubmitBusy(true);
}

// Writes through the stored reference, so the panel has to outlive the guard.
ManageBettingPanel::BetInFlight::~BetInFlight() {
  panel_.SetSubmitBusy(false);
}

void ManageBettingPanel::SetSubmitBusy(bool busy) {
  // Submit and BettingArrayTo test this flag themselves, so a second bet is held back even where a
  // button is missing or the call does not come from a button.
  bet_in_flight_ = busy;
  for (platform::ui::Button* submit : {widgets_.grid.Submit, widgets_.digits.BettingArrayTo}) {
    if (submit != nullptr)
      submit->SetInteractive(!busy);
  }
}

// Adds one market-half to the selection and refreshes the totals. A pair without a code and a half
// already chosen both return early, leaving the selection and the totals as they were.
void ManageBettingPanel::AddMarketBetting(int value, int open) {
  const std::optional<int> code = MarketHalfCode(value, open);
  if (!code)
    return;
  std::vector<int>& selection = context_.state.betting.AddMarketbett;
  if (std::find(selection.begin(), selection.end(), *code) != selection.end())
    return;
  selection.push_back(*code);
  platform::LogInfo(std::to_string(*code) + " Add kv sdf;ojmn");
  ViewShowAmount();
}

void ManageBettingPanel::StartSelection(int value, int open) {
  // Clearing first also means AddMarketBetting cannot stop at its duplicate check, so a valid pair
  // always refreshes the totals.
  context_.state.betting.AddMarketbett.clear();
  AddMarketBetting(value, open);
}

// Drops every added market and goes back to the entered half alone, or to nothing for a ghara
// game. ResetAfterBet uses it too, to start the next slip.
void ManageBettingPanel::CancelAddMarket() {
  std::vector<int>& selection = context_.state.betting.AddMarketbett;
  selection.clear();
  if (!context_.state.betting.ActiveGhara) {
    if (const std::optional<int> code =
            MarketHalfCode(context_.state.SelectMarketl, context_.state.openclose)) {
      selection.push_back(*code);
      platform::LogInfo(std::to_string(*code) + "gtume");
    }
  }
  ViewShowAmount();
}

// Removes repeated codes while keeping the order of first appearance: 4, 7, 4 becomes 4, 7. The
// list is in the shared state, so it can be filled by other means than AddMarketBetting, which
// refuses repeats itself.
void ManageBettingPanel::SubmitAddMarket() {
  std::vector<int>& selection = context_.state.betting.AddMarketbett;
  std::vector<int> distinct;
  for (int code : selection) {
    if (std::find(distinct.begin(), distinct.end(), code) != distinct.end())
      continue;
    distinct.push_back(code);
    platform::LogInfo(std::to_string(code));
  }
  selection = std::move(distinct);
  ViewShowAmount();
}

void ManageBettingPanel::ViewShowAmount() {
  BettingState& betting = context_.state.betting;
  const std::size_t count = betting.AddMarketbett.size();
  // Outside the grid the amount comes from the generated numbers' running total; in grid mode
  // betamount_ keeps its value and the total shown comes from the fields read below.
  if (!ActivePanelOnOff_)
    betamount_ = betting.TotalPointAmount;
  // Each panel shows what its own submit would send now, worked out as the submit works it
  // out, so no figure lags behind the amounts, the selection or the game.
  const GridSlip grid = BetLinesFromGrid(GridAmountTexts(), activearray_);
  const std::string grid_total =
      DecimalText(GridBetAmount(static_cast<float>(grid.betamount), count));
  const std::string generated_total = DecimalText(static_cast<float>(GeneratedBetAmount(betting)));
  platform::LogInfo((ActivePanelOnOff_ ? grid_total : generated_total) + "Total amount" +
                    std::to_string(count) + "betting amount" + DecimalText(betamount_));
  SetText(widgets_.grid.TotalPoint1, grid_total);
  SetText(widgets_.digits.TotalPoint, generated_total);
  SetText(widgets_.digits.TotalPoint2, generated_total);
  SetText(widgets_.grid.TotalMarket1, std::to_string(count));
  SetText(widgets_.digits.TotalMarket2, std::to_string(count));
}

void ManageBettingPanel::ShowArrayBet() {
  showArraybet();
}

// Fills the preview list from the grid as it stands now. It changes neither the bet lines nor the
// selection, and Submit reads the fields again for itself.
void ManageBettingPanel::showArraybet() {
  betamount_ = 0;
  platform::ui::ListContainer* rows = widgets_.preview.BetArrayContainer;
  if (rows != nullptr)
    rows->RemoveAllRows();
  const PreviewSlip preview =
      BuildPreview(GridAmountTexts(), activearray_, zeronumber_, context_.state.openclose);
  for (const PreviewRow& line : preview.rows) {
    // Summed before the row checks, so the total is complete even when there is no list to draw in
    // or a row has too few text elements.
    betamount_ += static_cast<float>(line.amount);
    platform::ui::Node* row = rows != nullptr ? rows->AddRow() : nullptr;
    if (row == nullptr)
      continue;
    std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < PreviewRowText::kCount)
      continue;
    texts[PreviewRowText::kLine]->SetText(std::to_string(line.line));
    texts[PreviewRowText::kNumber]->SetText(line.number);
    texts[PreviewRowText::kHalf]->SetText(line.half);
    texts[PreviewRowText::kAmount]->SetText(std::to_string(line.amount));
  }
  // Stops before the panel is opened. Rows already added stay in the list until the next preview
  // clears them.
  if (preview.below_minimum) {
    UserDataManager::ErrorView(context_, "please enter an amount greater than 5 ",
                               kBettingMessageSeconds);
    return;
  }
  SetText(widgets_.preview.TotalBirds1, std::to_string(preview.rows.size()));
  // The preview names what it is for and what the slip costs over every chosen market.
  if (widgets_.grid.Marketname1 != nullptr && widgets_.grid.PannaShow1 != nullptr) {
    SetText(widgets_.preview.BetArrayMarket,
            widgets_.grid.Marketname1->text() + " " + widgets_.grid.PannaShow1->text());
  }
  // betamount_ holds the sum of the rows for one market; the number of chosen halves is applied
  // only to the text, not stored back.
  SetText(widgets_.preview.BetArrayTotal,
          DecimalText(GridBetAmount(betamount_, context_.state.betting.AddMarketbett.size())));
  if (widgets_.preview.BetArrayPanel != nullptr)
    widgets_.preview.BetArrayPanel->SetActive(true);
}

void ManageBettingPanel::Submit() {
  if (bet_in_flight_)
    return;
  // Lines and sum come from one reading of the fields, so the request cannot pair lines with an
  // amount from another moment.
  GridSlip slip = BetLinesFromGrid(GridAmountTexts(), activearray_);
  inputValuesWithIndex_ = std::move(slip.lines);
  betamount_ = static_cast<float>(slip.betamount);
  betdata();
}

// Expects betamount_ to hold the sum Submit has just read from the grid. Either refusal returns
// before the request starts, leaving the typed amounts in place for another try.
void ManageBettingPanel::betdata() {
  const float wallet = context_.state.wallet.GetTotalWallet();
  if (wallet < betamount_) {
    UserDataManager::ErrorView(context_, "user wallet not enough", kBettingMessageSeconds);
    return;
  }
  if (betamount_ == 0) {
    UserDataManager::ErrorView(context_, "Please Enter Amount", kBettingMessageSeconds);
    return;
  }
  // From here betamount_ means the whole bet rather than the grid's sum. Running betdata again
  // without a fresh sum would apply the market count a second time.
  betamount_ = GridBetAmount(betamount_, context_.state.betting.AddMarketbett.size());
  platform::LogInfo(DecimalText(wallet));
  tasks().Start(BetApi());
}

// The counterpart of Submit for generated numbers: the lines come from the shared betting state
// instead of the grid fields, and both paths meet in BetApi.
void ManageBettingPanel::BettingArrayTo() {
  if (bet_in_flight_)
    return;
  const BettingState& betting = context_.state.betting;
  inputValuesWithIndex_ = BetLinesFromGenerated(betting);
  if (context_.state.wallet.GetTotalWallet() < static_cast<float>(betting.pointBet)) {
    UserDataManager::ErrorView(context_, "User wallet not enough", kBettingMessageSeconds);
    return;
  }
  if (betting.pointBet == 0) {
    UserDataManager::ErrorView(context_, "Please Enter Amount", kBettingMessageSeconds);
    return;
  }
  // The same calculation ViewShowAmount uses for the generated total, so the amount sent agrees
  // with the figure on the panel.
  betamount_ = static_cast<float>(GeneratedBetAmount(betting));
  tasks().Start(BetApi());
}

// Sends the lines and amount prepared by betdata or BettingArrayTo, then resets the slip only if
// the server accepts. Both callers must have filled inputValuesWithIndex_ and betamount_ first.
platform::Task ManageBettingPanel::BetApi() {
  BetInFlight busy(*this);
  const RunState& state = context_.state;
  const std::string lines = platform::json::Encode(BetNumberList{inputValuesWithIndex_});
  const std::string market_count = MarketCountText(state.betting.AddMarketbett);
  platform::LogInfo(std::to_string(state.betting.second) + "CP Samgam");
  platform::LogInfo(market_count + "result");
  platform::LogInfo(std::to_string(state.SelectMarketl) + " market");
  platform::LogInfo(DecimalText(betamount_) + "betamount");
  platform::LogInfo("arrayFromList " + lines);

  // The values carry no names here, so their order matters. All are turned into text before the
  // wait, so edits made while the request is out do not change it. The last one is the half: with
  // no pick and entered half 2, it is "2".
  std::vector<std::string> values{std::to_string(state.betting.second), lines, market_count,
                                  std::to_string(state.SelectMarketl), DecimalText(betamount_),
                                  std::to_string(state.betting.ANkNUmber),
                                  std::to_string(OpenClosee_ != 0 ? OpenClosee_ : state.openclose)};
  const Exchanged<walletdataApi> answer =
      co_await context_.api.Exchange<walletdataApi>(endpoint::kBetPlace, std::move(values));
  // A failed exchange ends here with the amounts and the selection untouched, so the user can
  // press again.
  if (!answer.ok())
    co_return;
  const walletdataApi& reply = answer.reply;
  // Only status 1 counts as accepted; any other shows the server's message and keeps the slip.
  if (reply.status != 1) {
    UserDataManager::ErrorView(context_, reply.message, kBettingMessageSeconds);
    co_return;
  }
  // Redrawn before ResetAfterBet, whose totals are read from the grid's fields as they are at that
  // moment.
  MarketShow(activearray_);
  if (auto* get_number = screen().FindComponent<GetNumber>())
    get_number->HideEnterDigitActive();
  UserDataManager::ErrorView(context_, reply.message, kBettingMessageSeconds);
  UserDataManager::ShowBalances(context_, reply);
  ResetAfterBet();
}

// CancelAddMarket also refreshes the totals, and resetOpen puts the drop-downs back for the next
// bet.
void ManageBettingPanel::ResetAfterBet() {
  CancelAddMarket();
  if (widgets_.preview.BetArrayPanel != nullptr)
    widgets_.preview.BetArrayPanel->SetActive(false);
  resetOpen();
}

}  // namespace client

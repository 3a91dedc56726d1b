/*
 * Carries a bet from the entry fields to the server in two parallel paths, ghara and range. A
 * place button rebuilds savBettingSave_ from the fields and stops with a message or marks if
 * something fails; the amount gate then sets Amount_, the totals step turns the entries into
 * DataSave_ or DataSave1_ and fills a popup, and the popup's confirm sends that list. Both paths
 * share savBettingSave_ and Amount_, so the steps have to run in this order for one bet at a time.
 */
#include "client/ghara/ghara_betting.h"

#include <charconv>
#include <string>
#include <system_error>
#include <utility>

#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "client/foundation/whole_number.h"
#include "client/ghara/betting_manager_ghara.h"
#include "client/ghara/ghara_lines.h"
#include "platform/json/encode.h"
#include "platform/log/log.h"

namespace client {

namespace {

using platform::ui::Label;
using platform::ui::ListContainer;
using platform::ui::Node;
using platform::ui::TextField;

constexpr int kBettingMessageSeconds = 3;
// Both floors are exclusive: 4 is refused and 4.5 passes for ghara, 9 is refused and 10 passes for
// range.
constexpr float kGharaAmountFloor = 4;
constexpr float kRangeAmountFloor = 9;
constexpr char kTooFewGhara[] = "minnum two market Add";
constexpr char kTooFewRange[] = "panna inviled number";
constexpr char kRowFailed[] = "panna inviled ";

void ShowMark(TextField* field, bool shown) {
  if (field == nullptr)
    return;
  if (Node* mark = ErrorMarkOf(*field))
    mark->SetActive(shown);
}

void SetShown(Node* node, bool shown) {
  if (node != nullptr)
    node->SetActive(shown);
}

// A missing field reads as empty text, which the amount gate refuses like a field left blank.
std::string TextOf(const TextField* field) {
  return field != nullptr ? field->text() : std::string();
}

std::optional<float> ReadAmount(const std::string& text) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "12.5" reads as 12.5, while "12x" stops at the x and
  // gives nothing.
  if (error != std::errc() || stop != end)
    return std::nullopt;
  return value;
}

// A row of market rows: its id and its two number fields, or empty when it is not one.
struct MarketRow {
  int id = 0;
  TextField* open = nullptr;
  TextField* close = nullptr;
};

std::optional<MarketRow> ReadRow(Node& row) {
  std::vector<Label*> texts = row.TextElements();
  std::vector<TextField*> fields = row.TextFields();
  // Labels and fields are taken by position, so a row with too few of them is turned down before
  // it is indexed.
  if (texts.size() <= GharaRowText::kId || fields.size() < 2)
    return std::nullopt;
  return MarketRow{ReadWholeNumber(texts[GharaRowText::kId]->text()).value_or(0), fields[0],
                   fields[1]};
}

void SetRowTexts(Node* row, std::initializer_list<std::pair<std::size_t, std::string>> texts) {
  if (row == nullptr)
    return;
  std::vector<Label*> labels = row->TextElements();
  for (const auto& [position, text] : texts) {
    // A position past the row's labels is skipped, so a shorter row shows what it has room for.
    if (position < labels.size())
      labels[position]->SetText(text);
  }
}

}  // namespace

GharaBetting::BetInFlight::BetInFlight(GharaBetting& ghara) : ghara_(ghara) {
  ghara_.SetConfirmBusy(true);
}

GharaBetting::BetInFlight::~BetInFlight() {
  ghara_.SetConfirmBusy(false);
}

GharaBetting::GharaBetting(platform::ui::Screen& screen,
                           AppContext& context,
                           GharaBettingWidgets widgets,
                           GharaHooks hooks,
                           BettingManagerGhara& manager)
    : Component(screen),
      context_(context),
      widgets_(std::move(widgets)),
      hooks_(std::move(hooks)),
      manager_(manager) {}

void GharaBetting::Start() {
  auto bind = [](platform::ui::Button* button, std::function<void()> action) {
    // A widget may be null; its step is then left unbound and the other buttons still work.
    if (button != nullptr)
      button->clicked().Add(std::move(action));
  };
  bind(widgets_.ghara.StartBetPlace, [this] { StartBetPlace(); });
  bind(widgets_.range.StartBetPlace1, [this] { StartBetPlace1(); });
  bind(widgets_.confirm.BetStart, [this] { BetStart(); });
  bind(widgets_.confirm.BetStart1, [this] { BetStart1(); });
}

void GharaBetting::SetConfirmBusy(bool busy) {
  // Both confirm buttons are locked together because both bets use the same Amount_ and entries.
  // The flag also stops BetStart and BetStart1 when they are called without a button press.
  bet_in_flight_ = busy;
  for (platform::ui::Button* confirm : {widgets_.confirm.BetStart, widgets_.confirm.BetStart1}) {
    if (confirm != nullptr)
      confirm->SetInteractive(!busy);
  }
}

// Checks the pair typed for the selected market and appends it to savBettingSave_, or shows both
// marks and appends nothing. It does not clear the list, which is left to the caller.
bool GharaBetting::Chaectdf() {
  const GharaPanelWidgets& w = widgets_.ghara;
  SetShown(w.image11, false);
  SetShown(w.image22, false);
  const int game = context_.state.betting.ANkNUmber;
  const std::string open = TextOf(w.Input1);
  const std::string close = TextOf(w.Input2);
  const bool panna = game == game_code::kDpCommon;
  // The scores here and below only feed the log; GharaEntry decides whether the pair is taken.
  if (ScoreGharaInput(game, open) != GharaScore::kAccepted)
    platform::LogInfo(panna ? "Invalid input for Input1" : "Invalid input for Input jodi");
  if (ScoreGharaInput(game, close) != GharaScore::kAccepted)
    platform::LogInfo(panna ? "Invalid input for Input2" : "Invalid input for Input2 jodi");
  std::optional<BetNumberGhara> entry = GharaEntry(game, context_.state.SelectMarketl, open, close);
  if (!entry) {
    platform::LogInfo("lock");
    // The entry is judged as a pair, so both marks appear without telling which field failed.
    SetShown(w.image11, true);
    SetShown(w.image22, true);
    return false;
  }
  savBettingSave_.push_back(std::move(*entry));
  return true;
}

void GharaBetting::StartBetPlace() {
  // Emptied first because Chaectdf and the row loop append; a second press would otherwise add to
  // the entries of the first.
  savBettingSave_.clear();
  if (!Chaectdf())
    return;
  ShowMark(widgets_.ghara.AmountInput, false);
  const int game = context_.state.betting.ANkNUmber;
  bool row_failed = false;
  if (ListContainer* rows = widgets_.ghara.GharaBettingInpuContrainer) {
    for (std::size_t k = 0; k < rows->RowCount(); ++k) {
      std::optional<MarketRow> row = ReadRow(*rows->Row(k));
      if (!row)
        continue;
      ShowMark(row->open, false);
      ShowMark(row->close, false);
      std::optional<BetNumberGhara> entry =
          GharaEntry(game, row->id, row->open->text(), row->close->text());
      if (!entry) {
        ShowMark(row->open, true);
        ShowMark(row->close, true);
        // The loop goes on after a bad row, so one press marks all the failing rows at once.
        row_failed = true;
        continue;
      }
      savBettingSave_.push_back(std::move(*entry));
    }
  }
  // The count is tested before the failed rows. The entered market with one bad row leaves one
  // entry and gives the too-few message; with one good and one bad row there are two entries, and
  // the row message is shown.
  if (savBettingSave_.size() < 2) {
    UserDataManager::ErrorView(context_, kTooFewGhara, kBettingMessageSeconds);
    return;
  }
  if (row_failed) {
    UserDataManager::ErrorView(context_, kRowFailed, kBettingMessageSeconds);
    return;
  }
  BettingStartAPi();
}

// Every entry comes from a row here, with no separately entered market. Each half must be exactly
// one character long, so "5" is taken while an empty text or "55" is not.
void GharaBetting::StartBetPlace1() {
  savBettingSave_.clear();
  ShowMark(widgets_.range.AmountInput1, false);
  bool row_failed = false;
  if (ListContainer* rows = widgets_.range.GharaBettingInpuContrainer1) {
    for (std::size_t k = 0; k < rows->RowCount(); ++k) {
      std::optional<MarketRow> row = ReadRow(*rows->Row(k));
      if (!row) {
        platform::LogWarning("A range row's text elements or fields are not set up correctly");
        continue;
      }
      ShowMark(row->open, false);
      ShowMark(row->close, false);
      const std::string open = row->open->text();
      const std::string close = row->close->text();
      platform::LogInfo(std::to_string(open.size()));
      if (open.size() != 1)
        platform::LogInfo(std::to_string(open.size()));
      if (open.size() == 1 && close.size() == 1) {
        savBettingSave_.push_back(BetNumberGhara{std::to_string(row->id), open, close});
        continue;
      }
      row_failed = true;
      // Marks one field per row, the open one first: when both are wrong, the close field is
      // marked only after the open one is corrected.
      ShowMark(open.size() != 1 ? row->open : row->close, true);
    }
  }
  if (savBettingSave_.size() < 2) {
    UserDataManager::ErrorView(context_, kTooFewRange, kBettingMessageSeconds);
    return;
  }
  if (row_failed) {
    UserDataManager::ErrorView(context_, kRowFailed, kBettingMessageSeconds);
    return;
  }
  VantreloBet();
  platform::LogInfo("All betting data saved successfully. " +
                    std::to_string(savBettingSave_.size()));
}

bool GharaBetting::AmountGate(TextField* field, float threshold) {
  // Cleared before reading, so a refused amount leaves zero and not the total of an earlier bet.
  Amount_ = 0;
  const std::string text = TextOf(field);
  const std::optional<float> amount = text.empty() ? std::nullopt : ReadAmount(text);
  if (!amount || *amount <= threshold) {
    ShowMark(field, true);
    return false;
  }
  Amount_ = *amount;
  return true;
}

void GharaBetting::BettingStartAPi() {
  if (!AmountGate(widgets_.ghara.AmountInput, kGharaAmountFloor))
    return;
  // Runs only after the gate, because it turns the amount per line that the gate stored into the
  // total.
  TotalBetting();
  if (widgets_.confirm.BettingNumberPanel != nullptr && hooks_.ModelOpenLobby)
    hooks_.ModelOpenLobby(*widgets_.confirm.BettingNumberPanel);
}

void GharaBetting::VantreloBet() {
  if (!AmountGate(widgets_.range.AmountInput1, kRangeAmountFloor))
    return;
  TotalBetting2();
  if (widgets_.confirm.BettingNumberPanel1 != nullptr && hooks_.ModelOpenLobby)
    hooks_.ModelOpenLobby(*widgets_.confirm.BettingNumberPanel1);
}

void GharaBetting::TotalBetting() {
  const GharaConfirmWidgets& w = widgets_.confirm;
  if (w.MarketContainer != nullptr)
    w.MarketContainer->RemoveAllRows();
  DataSave_.clear();
  const std::vector<Marketdata> markets =
      JsonHelper::FromJson<Marketdata>(context_.state.MarketsData);
  const std::vector<GharaLink> links =
      BuildGharaLinks(savBettingSave_, context_.state.openclose, markets);
  for (const BetNumberGhara& entry : savBettingSave_)
    platform::LogInfo(entry.market);
  if (!links.empty())
    platform::LogInfo(links.front().start_label);
  int line = 0;
  for (const GharaLink& link : links) {
    ++line;
    Node* row = w.MarketContainer != nullptr ? w.MarketContainer->AddRow() : nullptr;
    SetRowTexts(row, {{GharaLineText::kNumber, std::to_string(line)},
                      {GharaLineText::kStart, link.start_label},
                      {GharaLineText::kLinked, link.linked_label}});
    // Saved even when there is no container to show a row, so the lines sent and their count do
    // not depend on the popup's widgets.
    DataSave_.push_back(link.line);
  }
  if (w.totalGahra != nullptr)
    w.totalGahra->SetText(std::to_string(DataSave_.size()));
  // From here on Amount_ is the total and no longer the amount per line: 10 points on 3 lines
  // become 30, and BetApi sends the 30. A second run without a new AmountGate would multiply
  // again.
  Amount_ *= static_cast<float>(DataSave_.size());
  if (w.TotalAmount != nullptr)
    w.TotalAmount->SetText(DecimalText(Amount_));
}

void GharaBetting::TotalBetting2() {
  const GharaConfirmWidgets& w = widgets_.confirm;
  if (w.MarketContainer1 != nullptr)
    w.MarketContainer1->RemoveAllRows();
  DataSave1_.clear();
  const std::vector<Marketdata> markets =
      JsonHelper::FromJson<Marketdata>(context_.state.MarketsData);
  int line = 0;
  for (const RangeDigit& digit : BuildRangeDigits(savBettingSave_, markets)) {
    ++line;
    Node* row = w.MarketContainer1 != nullptr ? w.MarketContainer1->AddRow() : nullptr;
    SetRowTexts(row, {{RangeLineText::kNumber, std::to_string(line)},
                      {RangeLineText::kLabel, digit.label}});
    DataSave1_.push_back(digit.line);
  }
  if (w.totalGahra1 != nullptr)
    w.totalGahra1->SetText(std::to_string(DataSave1_.size()));
  // The range amount is not multiplied by the number of digits: 50 points over 10 digits stay 50,
  // both here and in the request.
  if (w.TotalAmount1 != nullptr)
    w.TotalAmount1->SetText(DecimalText(Amount_));
  platform::LogInfo(DecimalText(Amount_));
}

void GharaBetting::BetStart() {
  if (bet_in_flight_)
    return;
  platform::LogInfo(std::to_string(DataSave_.size()));
  for (const BetData& line : DataSave_)
    platform::LogInfo(platform::json::Encode(line));
  tasks().Start(BetApi());
}

void GharaBetting::BetStart1() {
  if (bet_in_flight_)
    return;
  platform::LogInfo(std::to_string(DataSave1_.size()));
  tasks().Start(BetApi1());
}

bool GharaBetting::Accepted(const walletdataApi& reply) {
  // The server's message is shown for a refusal as well. A refusal then returns without touching
  // the balances, the entries or the popup, so the bet can be confirmed again.
  UserDataManager::ErrorView(context_, reply.message, kBettingMessageSeconds);
  if (reply.status != 1)
    return false;
  Wallet& wallet = context_.state.wallet;
  // The balances have to be stored before the redraw, since UserDataUpdateView takes them from the
  // wallet and not from the reply.
  wallet.SetDepositWallet(reply.wallet);
  wallet.SetWinWallet(reply.WinAmount);
  wallet.SetUnclearWallet(reply.UnclearWallet);
  wallet.SetBetamount(reply.betamount);
  if (UserDataManager* lobby = context_.state.Instance.Get())
    lobby->UserDataUpdateView();
  if (hooks_.ShowInputValue)
    hooks_.ShowInputValue();
  // Closes the confirmation popups and the picker and clears the ghara rows and both amount
  // fields, whichever of the two bets was accepted.
  manager_.ResetGhara();
  return true;
}

platform::Task GharaBetting::BetApi() {
  // As a local of the coroutine this lives across the co_await, so the buttons stay busy until the
  // reply has been handled and not just until the request is sent.
  BetInFlight busy(*this);
  const RunState& state = context_.state;
  const std::string lines = JsonHelper1::ToJson(DataSave_, /*prettyPrint=*/true);
  platform::LogInfo("JSON Output: " + lines);
  platform::LogInfo(DecimalText(Amount_) + " AMount");
  platform::LogInfo("arrayFromList: " +
                    platform::json::Encode(BetNumberGharaList(savBettingSave_)));
  // The values carry no names, so their order matters; BetApi1 uses the same order for the same
  // endpoint. They are turned into text before the wait, so a later change of market or game does
  // not alter the request.
  std::vector<std::string> values{lines, std::to_string(state.SelectMarketl), DecimalText(Amount_),
                                  std::to_string(state.betting.ANkNUmber),
                                  std::to_string(state.openclose)};
  const Exchanged<walletdataApi> answer =
      co_await context_.api.Exchange<walletdataApi>(endpoint::kGharaBetting, std::move(values));
  // Without an answer nothing is applied: the entries, the amount and the popup stay, and the
  // buttons are freed on return.
  if (!answer.ok())
    co_return;
  if (Accepted(answer.reply))
    platform::LogInfo("Betting successful.");
}

platform::Task GharaBetting::BetApi1() {
  BetInFlight busy(*this);
  const RunState& state = context_.state;
  // Sends the range digits where BetApi sends the ghara links; the other values are read from the
  // same state.
  const std::string digits = JsonHelper1::ToJson(DataSave1_, /*prettyPrint=*/true);
  platform::LogInfo("JSON Output: " + digits);
  platform::LogInfo(DecimalText(Amount_) + " AMount");
  std::vector<std::string> values{digits, std::to_string(state.SelectMarketl), DecimalText(Amount_),
                                  std::to_string(state.betting.ANkNUmber),
                                  std::to_string(state.openclose)};
  const Exchanged<walletdataApi> answer =
      co_await context_.api.Exchange<walletdataApi>(endpoint::kGharaBetting, std::move(values));
  if (!answer.ok())
    co_return;
  if (!Accepted(answer.reply))
    co_return;
  // ResetGhara removes the rows of the ghara panel but not those of the range panel, so these are
  // renewed through the hook.
  if (hooks_.ShowMarket3)
    hooks_.ShowMarket3();
  platform::LogInfo("Betting successful.");
}

}  // namespace client

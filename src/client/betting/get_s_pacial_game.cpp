/*
 * Collects number and amount pairs for the special market, shows their total and sends them as one
 * bet. A pair that passes AddArrayValue is drawn as a row and stored in FinalBettArray1, while
 * AddMarketBetting1 keeps the extra market halves in AddMarketbett1. ViewShowAmount derives the
 * total from both lists and leaves it in totalAmount_, which is what Startbet sends, so it must
 * run after a change and before sending. An accepted bet updates the wallet and clears the slip; a
 * refused or failed one leaves the slip in place to be sent again.
 */
#include "client/betting/get_s_pacial_game.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "client/betting/bet_slip.h"
#include "client/betting/get_number.h"
#include "client/betting/optional_widgets.h"
#include "client/betting/special_bet.h"
#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/user_data_manager.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/screen.h"

namespace client {

namespace {

constexpr int kBettingMessageSeconds = 3;
// The smallest amount accepted for one number, itself included: 5 passes and 4.99 does not.
constexpr float kMinimumAmount = 5;
constexpr char kActiveMode[] = "#ffffff";
constexpr char kInactiveMode[] = "#C1C1C1";

// The whole text must be used up: "10" gives 10, but "10x" is refused because reading stops after
// two of its three characters. Text that does not start with a number, or is out of range for
// float, makes std::stof throw, which also ends as no amount.
std::optional<float> ReadAmount(const std::string& text) {
  try {
    std::size_t used = 0;
    const float value = std::stof(text, &used);
    return used == text.size() ? std::optional(value) : std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Colour(platform::ui::Button* button, const char* hex) {
  if (button == nullptr)
    return;
  // The colour goes to the first image found under the button; without one nothing changes.
  if (auto* image = button->FindFirstOfKind<platform::ui::Image>())
    image->SetColor(GetSPacialGame::HexToColor(hex));
}

}  // namespace

GetSPacialGame::GetSPacialGame(platform::ui::Screen& screen,
                               AppContext& context,
                               SpecialGameWidgets widgets)
    : Component(screen), context_(context), widgets_(std::move(widgets)) {}

void GetSPacialGame::Start() {
  SpecialGameWidgets& w = widgets_;
  if (w.DigitInput != nullptr)
    w.DigitInput->value_changed().Add([this](const std::string& text) { OnInputChanged(text); });
  // An absent button is skipped, so a layout may leave some of them out.
  auto bind = [](platform::ui::Button* button, std::function<void()> action) {
    if (button != nullptr)
      button->clicked().Add(std::move(action));
  };
  bind(w.AddArrayValue, [this] { AddArrayValue(); });
  bind(w.EasyModeButton, [this] { EsayModeOn(); });
  bind(w.SPModeButton, [this] { SPModeOn(); });
  bind(w.MakeBat, [this] { MakeBat(); });
}

// Gives the code of the stored start market in the current open/close half, or 0 when that pair
// has no code.
int GetSPacialGame::SpecialHalf() const {
  return MarketHalfCode(context_.prefs.GetInt(keys::kStart), context_.state.openclose).value_or(0);
}

// The length argument is not used; the game type and the text alone decide.
bool GetSPacialGame::CheckNumber(int, const std::string& number) {
  return CheckSpecialNumber(context_.state.betting.ANkNUmber, number);
}

// Runs on each edit, so the mark can show while a number is still incomplete. It goes away once
// the number passes, and the focus then moves to the amount.
void GetSPacialGame::OnInputChanged(const std::string& newValue) {
  SetShown(widgets_.DigitError, false);
  const bool valid = CheckNumber(static_cast<int>(newValue.size()), newValue);
  platform::LogInfo(valid ? "True" : "False");
  if (!valid) {
    SetShown(widgets_.DigitError, true);
    return;
  }
  if (widgets_.PointAmount != nullptr)
    widgets_.PointAmount->RequestFocus();
}

// Checks run in the order empty number, amount, number rule, and the first failure ends the
// attempt. With both a wrong number and a low amount, only the amount mark shows.
void GetSPacialGame::AddArrayValue() {
  SetShown(widgets_.PoinError, false);
  SetShown(widgets_.DigitError, false);
  const std::string number = widgets_.DigitInput != nullptr ? widgets_.DigitInput->text() : "";
  if (number.empty()) {
    SetShown(widgets_.DigitError, true);
    return;
  }
  const std::string typed = widgets_.PointAmount != nullptr ? widgets_.PointAmount->text() : "";
  const std::optional<float> amount = typed.empty() ? std::nullopt : ReadAmount(typed);
  if (!amount || *amount < kMinimumAmount) {
    SetShown(widgets_.PoinError, true);
    return;
  }
  if (!CheckNumber(static_cast<int>(number.size()), number)) {
    SetShown(widgets_.DigitError, true);
    return;
  }
  addValue(number, *amount);
}

void GetSPacialGame::addValue(const std::string& value, float amount) {
  // The row must be drawn before the pair is stored, because its count is taken from the list
  // size; the other way round each count would be one higher. The total comes last, as it reads
  // the stored list.
  ShowData(value, amount);
  context_.state.betting.FinalBettArray1.emplace_back(value, amount);
  ViewShowAmount();
}

// Affects the screen only: when no row can be made the function returns early, and addValue still
// stores the bet.
void GetSPacialGame::ShowData(const std::string& value, float amount) {
  if (widgets_.Container == nullptr)
    return;
  platform::ui::Node* row = widgets_.Container->AddRow();
  if (row == nullptr)
    return;
  std::vector<platform::ui::Label*> texts = row->TextElements();
  if (texts.size() < SpecialRowText::kTexts)
    return;
  texts[SpecialRowText::kNumber]->SetText(value);
  texts[SpecialRowText::kAmount]->SetText(DecimalText(amount));
  texts[SpecialRowText::kHalf]->SetText(context_.state.openclose == 1 ? "Open" : "Close");
  // The row counts the new bet before it joins the list, so the first row shows 2.
  texts[SpecialRowText::kCount]->SetText(
      std::to_string(context_.state.betting.FinalBettArray1.size() + 2));
}

// Adds up the amounts alone, so bets of 10 and 25 give 35 however many market halves are picked.
// The figure shown and sent is totalAmount_.
float GetSPacialGame::CalculateTotalAmount() const {
  float sum = 0;
  for (const SpecialBet& bet : context_.state.betting.FinalBettArray1)
    sum += bet.second;
  return sum;
}

void GetSPacialGame::ViewShowAmount() {
  const std::vector<SpecialBet>& bets = context_.state.betting.FinalBettArray1;
  // The halves come from the same call MakeBat uses, so the count shown here includes the special
  // market's own half before it has been stored.
  const std::size_t markets =
      SpecialMarketHalves(context_.state.AddMarketbett1, SpecialHalf()).size();
  totalAmount_ = SpecialTotal(bets, markets);
  SetText(widgets_.marketCount, std::to_string(markets));
  SetText(widgets_.Point, std::to_string(bets.size()));
  SetText(widgets_.Amount, std::to_string(totalAmount_));
}

void GetSPacialGame::SubmitAddMarket() {
  ViewShowAmount();
}

// Works as a switch: the first call for a half adds its code and the next removes it, except that
// a code equal to SelectMarketl stays once added. A pair without a code is ignored. The totals are
// not redrawn here; SubmitAddMarket does that.
void GetSPacialGame::AddMarketBetting1(int value, int open) {
  const std::optional<int> code = MarketHalfCode(value, open);
  if (!code)
    return;
  std::vector<int>& picked = context_.state.AddMarketbett1;
  const auto found = std::find(picked.begin(), picked.end(), *code);
  if (found == picked.end()) {
    picked.push_back(*code);
  } else if (*code != context_.state.SelectMarketl) {
    picked.erase(found);
  }
}

// Drops the extra picks, which leaves the special market's own half as the one counted.
void GetSPacialGame::CancelAddMarket() {
  context_.state.AddMarketbett1.clear();
  ViewShowAmount();
}

void GetSPacialGame::RemoveIndex(int value) {
  std::vector<SpecialBet>& bets = context_.state.betting.FinalBettArray1;
  // An index outside the list removes nothing. After a removal the later bets move down by one, so
  // indexes taken earlier no longer match them.
  if (value >= 0 && static_cast<std::size_t>(value) < bets.size())
    bets.erase(bets.begin() + value);
  ViewShowAmount();
}

void GetSPacialGame::Reset() {
  SetShown(widgets_.PoinError, false);
  context_.state.betting.FinalBettArray1.clear();
  context_.state.AddMarketbett1.clear();
  SetText(widgets_.Point, "0");
  // One, not zero: with no extra picks the special market's own half still counts.
  SetText(widgets_.marketCount, "1");
  SetText(widgets_.Amount, "0");
  if (widgets_.DigitInput != nullptr)
    widgets_.DigitInput->SetTextWithoutNotify({});
  if (widgets_.PointAmount != nullptr)
    widgets_.PointAmount->SetText({});
  SetShown(widgets_.DigitError, false);
  if (widgets_.Container != nullptr)
    widgets_.Container->RemoveAllRows();
}

void GetSPacialGame::ShowModes() {
  const int game = context_.state.betting.ANkNUmber;
  // The range test relies on the plain games having consecutive codes from kSingleAnk to
  // kTriplePana.
  const bool plain_game = game >= game_code::kSingleAnk && game <= game_code::kTriplePana;
  const bool special_market = context_.prefs.GetInt(keys::kStart) == context_.state.SelectMarketl &&
                              context_.state.openclose == 1;
  SetShown(widgets_.ModeButtons, plain_game && special_market);
  // Each call goes back to the grid, so a mode chosen for an earlier game does not carry over.
  SPModeOn();
}

// Easy mode is the one that shows the special parts and hides the grid; SPModeOn does the
// opposite.
void GetSPacialGame::EsayModeOn() {
  Colour(widgets_.SPModeButton, kInactiveMode);
  Colour(widgets_.EasyModeButton, kActiveMode);
  for (platform::ui::Node* part : widgets_.special_parts)
    SetShown(part, true);
  for (platform::ui::Node* part : widgets_.grid_parts)
    SetShown(part, false);
}

void GetSPacialGame::SPModeOn() {
  Colour(widgets_.SPModeButton, kActiveMode);
  Colour(widgets_.EasyModeButton, kInactiveMode);
  for (platform::ui::Node* part : widgets_.special_parts)
    SetShown(part, false);
  for (platform::ui::Node* part : widgets_.grid_parts)
    SetShown(part, true);
}

// Reads "#RRGGBB" or "#RRGGBBAA"; any other form, or a pair that is not hexadecimal, gives white.
// "#C1C1C1" becomes 193 / 255, about 0.757, in each colour channel, with alpha left at 1.
platform::ui::Color GetSPacialGame::HexToColor(std::string_view hex) {
  if (hex.empty() || hex.front() != '#' || (hex.size() != 7 && hex.size() != 9))
    return platform::ui::kWhite;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three passes and nine give four, so k stays within the four channels.
  for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
    unsigned value = 0;
    const char* first = hex.data() + 1 + k * 2;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Both tests are needed: "G1" is an error at once, while "1G" reads as 1 and is caught only
    // because reading stopped early.
    if (error != std::errc() || end != first + 2)
      return platform::ui::kWhite;
    channels[k] = static_cast<float>(value) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

// The flag is what MakeBat tests, so a second press is dropped even when there is no button to
// disable.
void GetSPacialGame::SetSubmitBusy(bool busy) {
  bet_in_flight_ = busy;
  if (widgets_.MakeBat != nullptr)
    widgets_.MakeBat->SetInteractive(!busy);
}

void GetSPacialGame::MakeBat() {
  if (bet_in_flight_)
    return;
  // The special market's half joins the list once, however often a refused bet is sent
  // again, so the codes sent always match the total shown.
  context_.state.AddMarketbett1 = SpecialMarketHalves(context_.state.AddMarketbett1, SpecialHalf());
  // Recomputed after the halves are joined, because Startbet sends totalAmount_ as it stands.
  ViewShowAmount();
  tasks().Start(Startbet());
}

platform::Task GetSPacialGame::Startbet() {
  SetSubmitBusy(true);
  // The destructor lifts the busy state on each way out, including the early returns below and an
  // exception, so the button cannot stay disabled after a failed bet.
  struct Idle {
    GetSPacialGame& game;
    ~Idle() { game.SetSubmitBusy(false); }
  } idle{*this};
  const RunState& state = context_.state;
  // The values are positional, so their order is part of the request. They are built before the
  // wait, which means later edits to the slip do not alter what is sent.
  std::vector<std::string> values{CreateJson(state.betting.FinalBettArray1),
                                  std::to_string(state.SelectMarketl),
                                  std::to_string(totalAmount_),
                                  std::to_string(state.betting.ANkNUmber),
                                  MarketCountText(state.AddMarketbett1),
                                  std::to_string(state.openclose)};
  const Exchanged<walletdataApi> answer =
      co_await context_.api.Exchange<walletdataApi>(endpoint::kBetPlaceDf, std::move(values));
  // Without a usable answer the slip and the wallet stay untouched, so the same bet can be sent
  // again.
  if (!answer.ok())
    co_return;
  const walletdataApi& reply = answer.reply;
  // Only status 1 means accepted. Otherwise the reply's message is shown and the bets are kept.
  if (reply.status != 1) {
    UserDataManager::ErrorView(context_, reply.message, kBettingMessageSeconds);
    co_return;
  }
  if (auto* get_number = screen().FindComponent<GetNumber>())
    get_number->HideEnterDigitActive();
  Wallet& wallet = context_.state.wallet;
  // The balances are stored before the lobby is told to update, so it has the new amounts to draw.
  wallet.SetDepositWallet(reply.wallet);
  wallet.SetWinWallet(reply.WinAmount);
  wallet.SetUnclearWallet(reply.UnclearWallet);
  wallet.SetBetamount(reply.betamount);
  UserDataManager::ErrorView(context_, reply.message, kBettingMessageSeconds);
  if (UserDataManager* lobby = context_.state.Instance.Get())
    lobby->UserDataUpdateView();
  Reset();
}

}  // namespace client

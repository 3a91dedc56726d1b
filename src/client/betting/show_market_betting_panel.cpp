/*
 * Each ShowMarket method parses the cached market text afresh, and its MarketShow counterpart
 * empties one container and refills it row by row. Pickers 1, 2 and 5 first register the half
 * being played with the betting panel, then share AddMarketRows, which marks and disables halves
 * from the run state and the clock. The ghara picker has its own builder, since it offers one
 * button per market and closes off the earlier positions. The remaining two lists go through
 * NameRows, which differs only in the range of positions it lets through.
 */
#include "client/betting/show_market_betting_panel.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "client/betting/bet_slip.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/market_picker_layout.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/store_keys.h"
#include "client/foundation/game_catalog.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/image.h"

namespace client {

namespace {

using platform::ui::Button;
using platform::ui::Image;
using platform::ui::Picture;

// Stands in a row for an opening or closing time that is no longer ahead today; the matching
// button is disabled at the same moment.
constexpr char kPassedTime[] = "0:00";


// A position and half without a code count as not selected, so the lookup only runs once
// MarketHalfCode has given a value.
bool Holds(std::span<const int> selection, int position, int half) {
  const std::optional<int> code = MarketHalfCode(position, half);
  return code && std::find(selection.begin(), selection.end(), *code) != selection.end();
}

// The picture of a row's half button: child 3 holds the open half, child 4 the close half.
Image* HalfImage(platform::ui::Node& row, int half) {
  platform::ui::Node* button = row.Child(half == 1 ? 3 : 4);
  return button != nullptr ? button->FindFirstOfKind<Image>() : nullptr;
}

// Accepts null because HalfImage gives null when the row lacks the child or the child has no
// image; callers can chain the two without checking.
void MarkSelected(Image* image) {
  if (image != nullptr)
    image->SetPicture(Picture::Named(kSelectBtnPicture));
}

}  // namespace

ShowMarketBettingPanel::ShowMarketBettingPanel(platform::ui::Screen& screen,
                                               AppContext& context,
                                               MarketPickerWidgets widgets,
                                               ManageBettingPanel& betting_panel)
    : Component(screen), context_(context), widgets_(widgets), betting_panel_(betting_panel) {}

// Parses the text on every call, so a picker opened after the cache changed lists the new markets;
// the caller owns the returned vector.
std::vector<Marketdata> ShowMarketBettingPanel::CachedMarkets() const {
  return JsonHelper::FromJson<Marketdata>(context_.state.MarketsData);
}

void ShowMarketBettingPanel::RegisterCurrentHalf() {
  betting_panel_.AddMarketBetting(context_.state.SelectMarketl, context_.state.openclose);
}

void ShowMarketBettingPanel::ShowMarket() {
  MarketShow(CachedMarkets());
}

// The half is registered before the rows are built, because AddMarketRows reads the selection list
// while it marks buttons. The builders also take a span over that list, so it must not grow while
// rows are being added.
void ShowMarketBettingPanel::ShowMarket1() {
  RegisterCurrentHalf();
  MarketShow1(CachedMarkets());
}

void ShowMarketBettingPanel::ShowMarket2() {
  const int game = context_.state.betting.ANkNUmber;
  // Set on every opening, both ways, so the drop-down left visible by a sangam game is hidden
  // again for the next game.
  if (widgets_.HideDropDown != nullptr) {
    widgets_.HideDropDown->SetActive(game == game_code::kHalfSangamA || game == game_code::kHalfSangamB || game == game_code::kFullSangam);
  }
  platform::LogInfo(std::to_string(game) + "Market id");
  RegisterCurrentHalf();
  MarketShow2(CachedMarkets());
}

void ShowMarketBettingPanel::ShowMarket3() {
  platform::LogInfo("howwlo");
  MarketShow3(CachedMarkets());
}

void ShowMarketBettingPanel::ShowMarket4() {
  platform::LogInfo("howwlo");
  MarketShow4(CachedMarkets());
}

void ShowMarketBettingPanel::ShowMarket5() {
  RegisterCurrentHalf();
  MarketShow5(CachedMarkets());
}

void ShowMarketBettingPanel::MarketShow1(const std::vector<Marketdata>& markets) {
  AddMarketRows(widgets_.MarketContainer1, markets, context_.state.betting.AddMarketbett);
}

void ShowMarketBettingPanel::MarketShow2(const std::vector<Marketdata>& markets) {
  AddMarketRows(widgets_.MarketContainer2, markets, context_.state.betting.AddMarketbett);
}

// Reads the special game's own list, AddMarketbett1, so halves picked for a main-game bet are not
// marked here.
void ShowMarketBettingPanel::MarketShow5(const std::vector<Marketdata>& markets) {
  AddMarketRows(widgets_.MarketContainer5, markets, context_.state.AddMarketbett1);
}

void ShowMarketBettingPanel::AddMarketRows(platform::ui::ListContainer* container,
                                           const std::vector<Marketdata>& markets,
                                           std::span<const int> selection) {
  if (container == nullptr)
    return;
  // Old rows go first, so each row below starts from the template. That is why the code only ever
  // disables buttons and never has to enable one again.
  container->RemoveAllRows();
  const RunState& state = context_.state;
  const platform::LocalDateTime now = context_.clock.LocalNow();
  for (std::size_t k = 0; k < markets.size(); ++k) {
    const Marketdata& market = markets[k];
    const int position = static_cast<int>(k) + 1;
    platform::ui::Node* row = container->AddRow();
    if (row == nullptr)
      continue;
    std::vector<platform::ui::Label*> texts = row->TextElements();
    std::vector<Button*> buttons = row->FindAllOfKind<Button>();
    // A row whose template lacks the expected texts or two buttons stays in the list unfilled; the
    // check guards the fixed indexes used below.
    if (texts.size() < PickerRowText::kCount || buttons.size() < 2)
      continue;
    texts[PickerRowText::kPosition]->SetText(std::to_string(position));
    texts[PickerRowText::kMarketName]->SetText(market.marketname);
    texts[PickerRowText::kMarketId]->SetText(std::to_string(market.id));
    // The halves are judged separately. At 16:00, a market opening at 15:00 and closing at 17:00
    // shows 0:00 with its open button off, while the closing time is shown and its button is left
    // alone.
    const bool open_ahead = platform::IsLaterToday(market.opentime, now);
    texts[PickerRowText::kOpenTime]->SetText(open_ahead ? market.opentime : kPassedTime);
    if (!open_ahead)
      buttons[0]->SetInteractive(false);
    const bool close_ahead = platform::IsLaterToday(market.closetime, now);
    texts[PickerRowText::kCloseTime]->SetText(close_ahead ? market.closetime : kPassedTime);
    if (!close_ahead)
      buttons[1]->SetInteractive(false);

    if (Holds(selection, position, 1))
      MarkSelected(HalfImage(*row, 1));
    if (Holds(selection, position, 2))
      MarkSelected(HalfImage(*row, 2));
    // The played market is recognised by its position, and its half is marked even when the
    // selection list does not hold it.
    if (position == state.SelectMarketl) {
      const int half = state.openclose == 1 ? 1 : 2;
      MarkSelected(HalfImage(*row, half));
      // The half being played is always part of the bet and cannot be tapped away.
      const int played = state.openclose - 1;
      // Turns openclose into a button index: 1 gives button 0 and 2 gives button 1. The range
      // check keeps an openclose of 0 from indexing before the first button.
      if (played >= 0 && static_cast<std::size_t>(played) < buttons.size()) {
        buttons[static_cast<std::size_t>(played)]->SetInteractive(false);
      }
    }
  }
}

void ShowMarketBettingPanel::MarketShow(const std::vector<Marketdata>& markets) {
  platform::ui::ListContainer* container = widgets_.MarketContainer;
  if (container == nullptr)
    return;
  container->RemoveAllRows();
  const RunState& state = context_.state;
  const std::vector<int>& chosen = state.marketIdd;
  const platform::LocalDateTime now = context_.clock.LocalNow();
  // The furthest position already chosen. The empty case is handled apart because max_element
  // would return the end iterator, which must not be dereferenced.
  const int last = chosen.empty() ? 0 : *std::max_element(chosen.begin(), chosen.end());
  for (std::size_t k = 0; k < markets.size(); ++k) {
    const Marketdata& market = markets[k];
    const int position = static_cast<int>(k) + 1;
    platform::ui::Node* row = container->AddRow();
    if (row == nullptr)
      continue;
    std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() > PickerRowText::kMarketId) {
      texts[PickerRowText::kPosition]->SetText(std::to_string(position));
      texts[PickerRowText::kMarketName]->SetText(market.marketname);
      texts[PickerRowText::kMarketId]->SetText(std::to_string(market.id));
    }
    Button* button = row->FindFirstOfKind<Button>();
    if (button == nullptr)
      continue;
    const std::string& time = state.openclose == 1 ? market.opentime : market.closetime;
    // This step may enable the button, so it has to come before the position checks below, which
    // only disable. A time that cannot be read leaves the button as the template made it.
    if (const std::optional<platform::LocalDateTime> at = platform::TimeOnDate(time, now)) {
      button->SetInteractive(at->utc > now.utc);
    } else {
      platform::LogWarning("Invalid date format for closetime: " + market.closetime);
    }
    // Only markets after the selected one can be added. With SelectMarketl 3 and chosen positions
    // 4 and 5, last is 5, so rows 1 to 3 are disabled here, 4 and 5 by the later check, and row 6
    // depends on its time alone.
    if (position <= state.SelectMarketl)
      button->SetInteractive(false);
    if (chosen.empty()) {
      platform::LogInfo(std::to_string(chosen.size()) + " Max Count");
      continue;
    }
    if (position <= last) {
      button->SetInteractive(false);
      platform::LogInfo(std::to_string(position) + " g");
    }
    platform::LogInfo(std::to_string(last + 1) + " Max Number");
  }
}

void ShowMarketBettingPanel::MarketShow3(const std::vector<Marketdata>& markets) {
  NameRows(widgets_.MarketContainer3, markets, context_.prefs.GetInt(keys::kStart),
           context_.prefs.GetInt(keys::kEnd));
}

// The widest int range lets every position through, so the plain list shares NameRows without a
// special case.
void ShowMarketBettingPanel::MarketShow4(const std::vector<Marketdata>& markets) {
  NameRows(widgets_.MarketContainer4, markets, std::numeric_limits<int>::min(),
           std::numeric_limits<int>::max());
}

void ShowMarketBettingPanel::NameRows(platform::ui::ListContainer* container,
                                      const std::vector<Marketdata>& markets,
                                      int first,
                                      int last) {
  if (container == nullptr)
    return;
  container->RemoveAllRows();
  for (std::size_t k = 0; k < markets.size(); ++k) {
    const int position = static_cast<int>(k) + 1;
    // Both ends are included: a stored range of 3 to 5 lists positions 3, 4 and 5. Skipping before
    // AddRow keeps blank rows out of the list.
    if (position < first || position > last) {
      platform::LogInfo(std::to_string(position));
      continue;
    }
    platform::ui::Node* row = container->AddRow();
    if (row == nullptr)
      continue;
    std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < NameRowText::kCount)
      continue;
    texts[NameRowText::kName]->SetText(markets[k].marketname);
    texts[NameRowText::kId]->SetText(std::to_string(markets[k].id));
  }
}

// Without a matching market the name label keeps its earlier text, while both inputs are cleared
// either way. The vector is held in a local because the iterator found points into it.
void ShowMarketBettingPanel::ShowInputValue() {
  const std::vector<Marketdata> markets = CachedMarkets();
  const int selected = context_.state.SelectMarketl;
  const auto market = std::find_if(markets.begin(), markets.end(),
                                   [selected](const Marketdata& m) { return m.id == selected; });
  if (market != markets.end()) {
    platform::LogInfo("Market Name: " + market->marketname);
    if (widgets_.perfabC != nullptr)
      widgets_.perfabC->SetText(market->marketname);
  }
  if (widgets_.Input1 != nullptr)
    widgets_.Input1->SetText({});
  if (widgets_.Input2 != nullptr)
    widgets_.Input2->SetText({});
}

}  // namespace client

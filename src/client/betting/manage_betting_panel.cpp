/*
 * Switches the betting screen from one game type to another and keeps its number grid usable. A
 * menu choice enters through getumber, which clears what the previous game left, looks the code up
 * and lets ShowGame open the matching panel, drawing the grid through MarketShow where the game
 * needs one. Both drop-downs feed one field, OpenClosee_, where 0 means the user has not picked a
 * half. The entered half in the shared state has to be set before getumber runs, because the
 * selection and the drop-downs are derived from it.
 */
#include "client/betting/manage_betting_panel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/betting/bet_grid.h"
#include "client/betting/bet_slip.h"
#include "client/betting/get_number.h"
#include "client/betting/get_s_pacial_game.h"
#include "client/betting/optional_widgets.h"
#include "client/betting/show_market_betting_panel.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "platform/log/log.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/screen.h"

namespace client {

namespace {

// Has to match the option text in the drop-downs exactly; where it is not found, the resets leave
// that drop-down as it is.
constexpr char kOpenOption[] = "Open";
// How long the grid must go without a scroll movement before its fields accept typing again.
constexpr double kScrollSettleSeconds = 0.1;

// Selects "Open" in `dropdown` the way a user's choice would: the change handlers run only
// when the selection actually changes.
void SelectOpen(platform::ui::Dropdown* dropdown) {
  if (dropdown == nullptr)
    return;
  const int open = dropdown->IndexOf(kOpenOption);
  if (open >= 0)
    dropdown->SetValue(open);
}

}  // namespace

ManageBettingPanel::ManageBettingPanel(platform::ui::Screen& screen,
                                       AppContext& context,
                                       ManageBettingWidgets widgets,
                                       std::function<void()> ResetGhara)
    : Component(screen), context_(context), widgets_(widgets), ResetGhara_(std::move(ResetGhara)) {}

// Each widget is hooked up on its own, so a screen that lacks some of them still gets the handlers
// for the rest.
void ManageBettingPanel::Start() {
  ManageBettingWidgets& w = widgets_;
  if (w.grid.dropdown != nullptr) {
    w.grid.dropdown->value_changed().Add(
        [this](const int& index) { OnDropdownValueChange(index); });
  }
  if (w.digits.dropdown1 != nullptr) {
    w.digits.dropdown1->value_changed().Add(
        [this](const int& index) { OnDropdownValueChange1(index); });
  }
  SetText(w.digits.EnterAnk, {});
  SetText(w.digits.EnterPanan, "Enter Digit");
  if (w.grid.scrollRect != nullptr) {
    // The id is kept because the handler captures this panel and OnDestroy has to take it off the
    // scroll area again.
    scroll_handler_ = w.grid.scrollRect->value_changed().Add([this](const auto&) { OnScroll(); });
  }
  if (w.grid.Submit != nullptr)
    w.grid.Submit->clicked().Add([this] { Submit(); });
  if (w.grid.ShowArrayBet != nullptr)
    w.grid.ShowArrayBet->clicked().Add([this] { ShowArrayBet(); });
  if (w.digits.BettingArrayTo != nullptr) {
    w.digits.BettingArrayTo->clicked().Add([this] { BettingArrayTo(); });
  }
  if (w.CancelAddMarket != nullptr)
    w.CancelAddMarket->clicked().Add([this] { CancelAddMarket(); });
  if (w.SubmitAddMarket != nullptr)
    w.SubmitAddMarket->clicked().Add([this] { SubmitAddMarket(); });
}

void ManageBettingPanel::OnDestroy() {
  // An id of 0 means Start found no scroll area and added nothing, so there is nothing to remove.
  if (widgets_.grid.scrollRect != nullptr && scroll_handler_ != 0) {
    widgets_.grid.scrollRect->value_changed().Remove(scroll_handler_);
  }
}

// Call this before getumber, which adds the half stored here to the selection.
void ManageBettingPanel::opencloseValue(int value) {
  context_.state.openclose = value;
}

// Runs in a fixed order: reset the shared bet state, hide the extra panels, open the new game,
// then refresh the texts that depend on it. A code outside the catalogue is still remembered in
// chosen_code_, but the previous game's number and table stay current.
void ManageBettingPanel::getumber(int value) {
  chosen_code_ = value;
  BettingState& betting = context_.state.betting;
  resetOpen();
  betting.second = 0;
  HideGharaInput();
  ActivePanelOnOff_ = false;
  betting.ActiveGhara = false;
  auto* special = screen().FindComponent<GetSPacialGame>();
  if (special != nullptr)
    special->Reset();
  // A half that is already selected is not added twice, so going through several games does not
  // lengthen the selection.
  AddMarketBetting(context_.state.SelectMarketl, context_.state.openclose);
  platform::LogInfo("panna number" + std::to_string(value));
  SetShown(widgets_.addmarketPanel, false);
  if (ResetGhara_)
    ResetGhara_();
  const DigitPanelWidgets& digits = widgets_.digits;
  for (platform::ui::Panel* extra : {digits.OddEvenPanel, digits.SPDPTPPanel, digits.maraPannapanel,
                                     digits.MOTORPanel, digits.SamgamPanel}) {
    SetShown(extra, false);
  }
  SetText(digits.EnterAnk, {});
  SetText(digits.EnterPanan, "Enter Digit");
  zeronumber_ = NumberWriting::kPlain;

  if (const GameType* game = FindGameType(value)) {
    // Must be set before ShowGame, since MarketShow reads the game number from the shared state to
    // lay out the cells.
    betting.ANkNUmber = value;
    ShowGame(*game);
  }

  if (auto* get_number = screen().FindComponent<GetNumber>())
    get_number->OpenPannaReset();
  MarketPannaShow();
  // The table may have changed in ShowGame, so the totals worked out earlier by AddMarketBetting
  // can be out of date.
  ViewShowAmount();
  // ShowGame sets this flag for a ghara game. The texts are written after ViewShowAmount, which
  // has just put the size of the empty selection, 0, into the same labels.
  if (betting.ActiveGhara) {
    // A ghara game has a slip of its own and leaves this selection empty; the main slip's
    // market totals read 1 meanwhile.
    SetText(widgets_.grid.TotalMarket1, "1");
    SetText(digits.TotalMarket2, "1");
  }
  // The modes show the grid's parts again, so the drop-downs' own rule runs after them.
  if (special != nullptr)
    special->ShowModes();
  // resetOpen made this call too, but at that point the previous game still decided whether the
  // drop-downs were visible.
  ShowHalfToBeSent();
}

void ManageBettingPanel::ShowGame(const GameType& game) {
  const DigitPanelWidgets& digits = widgets_.digits;
  // The writing style and the table are both set before MarketShow, which builds the cells from
  // them.
  zeronumber_ = game.zeronumber;
  // A game without a table of its own leaves the previous one in activearray_.
  if (!game.table.empty())
    activearray_ = game.table;
  if (game.entry == EntryScreen::kGrid)
    MarketShow(activearray_);

  switch (game.extra) {
    case ExtraPanel::kPannaKindsAndMeraPanna:
      SetShown(digits.maraPannapanel, true);
      [[fallthrough]];
    case ExtraPanel::kPannaKinds:
      SetShown(digits.SPDPTPPanel, true);
      break;
    case ExtraPanel::kTwoWayChoice:
      SetText(digits.BigOdd1, std::string(game.choice1));
      SetText(digits.BigOdd2, std::string(game.choice2));
      SetShown(digits.OddEvenPanel, true);
      break;
    case ExtraPanel::kSangamInputs:
      SetText(digits.EnterAnk, std::string(game.first_prompt));
      SetText(digits.EnterPanan, std::string(game.second_prompt));
      SetShown(digits.SamgamPanel, true);
      break;
    case ExtraPanel::kNone:
      break;
  }

  auto* pickers = screen().FindComponent<ShowMarketBettingPanel>();
  switch (game.entry) {
    case EntryScreen::kGrid:
      SetShown(widgets_.grid.BettingNumberPanel, true);
      break;
    case EntryScreen::kDigitPanel:
      SetShown(digits.BettingAnkPanel, true);
      break;
    case EntryScreen::kGharaPanel:
      // The flag has to be up before CancelAddMarket, which puts the entered half back into the
      // selection whenever it is down. In this order the selection ends up empty.
      context_.state.betting.ActiveGhara = true;
      CancelAddMarket();
      if (pickers != nullptr)
        pickers->ShowInputValue();
      SetShown(widgets_.JodiGhara, true);
      break;
    case EntryScreen::kRangePanel:
      if (pickers != nullptr)
        pickers->ShowMarket3();
      SetShown(widgets_.Vantrelo, true);
      break;
  }
}

// Builds the cells for the current game and has each amount field report its edits to
// ViewShowAmount, so the totals follow the typing. BetApi calls it as well, after an accepted bet.
void ManageBettingPanel::MarketShow(std::span<const int> data) {
  ActivePanelOnOff_ = true;
  if (widgets_.grid.BetInputcontainer == nullptr)
    return;
  const int game = context_.state.betting.ANkNUmber;
  const std::vector<GridCell> cells = BuildGridCells(game, data, zeronumber_);
  ShowGridCells(*widgets_.grid.BetInputcontainer, GridColumns(game), cells);
  for (platform::ui::TextField* amount : widgets_.grid.BetInputcontainer->TextFields()) {
    amount->value_changed().Add([this](const std::string&) { ViewShowAmount(); });
  }
}

// Finds the game's display name in the saved JSON list by its id and writes it to all three
// headings as "( name )". If no entry has that id, the headings keep their earlier text.
void ManageBettingPanel::MarketPannaShow() {
  const int code = context_.state.betting.ANkNUmber;
  const std::vector<PananData> games =
      JsonHelper::FromJson<PananData>(context_.state.PananaDataSave);
  const auto game =
      std::find_if(games.begin(), games.end(), [code](const PananData& g) { return g.id == code; });
  if (game == games.end())
    return;
  const std::string name = "( " + game->pannaname + " )";
  SetText(widgets_.grid.PannaShow1, name);
  SetText(widgets_.digits.PannaShow2, name);
  SetText(widgets_.PannaShow3, name);
}

void ManageBettingPanel::HideGharaInput() {
  // The input is locked for market type 2 and open for every other type, so it is set both ways on
  // each game choice.
  if (widgets_.HIdeInputB1 != nullptr) {
    widgets_.HIdeInputB1->SetInteractive(context_.state.MarketType != 2);
  }
}

void ManageBettingPanel::resetOpen() {
  // Until the user picks a half, the drop-downs only show the half entered; underneath
  // they stand at "Open", so selecting it notifies nobody.
  if (OpenClosee_ == 0) {
    for (platform::ui::Dropdown* dropdown : {widgets_.grid.dropdown, widgets_.digits.dropdown1}) {
      if (dropdown != nullptr && dropdown->IndexOf(kOpenOption) >= 0)
        dropdown->SetValueWithoutNotify(dropdown->IndexOf(kOpenOption));
    }
  }
  // Once the user has picked, this does notify. With "Open" at position 0, a pick of position 1
  // gave OpenClosee_ 2; moving back to 0 runs the handler, which makes it 1.
  SelectOpen(widgets_.grid.dropdown);
  resetOpen1();
}

void ManageBettingPanel::resetOpen1() {
  SelectOpen(widgets_.digits.dropdown1);
  ShowHalfToBeSent();
}

// Puts the drop-downs in line with the half BetApi will send, using the same rule: the pick if
// there is one, else the half entered. Without a known game, both halves count as playable.
void ManageBettingPanel::ShowHalfToBeSent() {
  const GameType* game = FindGameType(context_.state.betting.ANkNUmber);
  const bool both_halves = game == nullptr || game->halves == GameHalves::kBoth;
  const int half = OpenClosee_ != 0 ? OpenClosee_ : context_.state.openclose;
  for (platform::ui::Dropdown* dropdown : {widgets_.grid.dropdown, widgets_.digits.dropdown1}) {
    if (dropdown == nullptr)
      continue;
    SetShown(dropdown, both_halves);
    // Only half 2 needs a move to position 1; for half 1 the code relies on resetOpen having left
    // "Open" selected. Notifying here would turn the entered half into a user's pick.
    if (OpenClosee_ == 0 && half == 2)
      dropdown->SetValueWithoutNotify(1);
  }
}

void ManageBettingPanel::OnDropdownValueChange(int index) {
  // Positions start at 0 and halves at 1, so position 0 gives 1 and position 1 gives 2, which
  // keeps 0 free for "not picked".
  OpenClosee_ = index + 1;
  platform::LogInfo("OpenClosee " + std::to_string(OpenClosee_));
}

// Writes the same field as the grid's drop-down, so whichever of the two changed last decides the
// half.
void ManageBettingPanel::OnDropdownValueChange1(int index) {
  OpenClosee_ = index + 1;
  platform::LogInfo("OpenClosee " + std::to_string(OpenClosee_));
}

// The fields are locked once, on the first movement, but every movement starts a new wait, which
// pushes the unlocking back.
void ManageBettingPanel::OnScroll() {
  if (!isScrolling_) {
    isScrolling_ = true;
    DisableInputFields();
  }
  tasks().Start(HandleScrollEnd());
}

void ManageBettingPanel::DisableInputFields() {
  platform::LogInfo("Disabling input fields...");
  if (widgets_.grid.BetInputcontainer == nullptr)
    return;
  for (platform::ui::TextField* field : widgets_.grid.BetInputcontainer->TextFields()) {
    field->SetInteractive(false);
  }
}

platform::Task ManageBettingPanel::HandleScrollEnd() {
  // Three movements at 0, 0.05 and 0.08 seconds take numbers 1, 2 and 3. The first two waits wake
  // to find 3 and stop; the third unlocks the fields at about 0.18 seconds.
  const int generation = ++scroll_generation_;
  co_await platform::Wait(kScrollSettleSeconds);
  if (generation != scroll_generation_)
    co_return;
  isScrolling_ = false;
  EnableInputFields();
  platform::LogInfo("Scrolling ended, input fields re-enabled.");
}

void ManageBettingPanel::EnableInputFields() {
  platform::LogInfo("Enabling input fields...");
  if (widgets_.grid.BetInputcontainer == nullptr)
    return;
  for (platform::ui::TextField* field : widgets_.grid.BetInputcontainer->TextFields()) {
    field->SetInteractive(true);
  }
}

// Empty fields are kept as empty texts, so a text's position in the list is still its field's
// position in the grid. Without a grid the list is empty.
std::vector<std::string> ManageBettingPanel::GridAmountTexts() const {
  std::vector<std::string> texts;
  if (widgets_.grid.BetInputcontainer == nullptr)
    return texts;
  for (platform::ui::TextField* field : widgets_.grid.BetInputcontainer->TextFields()) {
    texts.push_back(field->text());
  }
  return texts;
}

}  // namespace client

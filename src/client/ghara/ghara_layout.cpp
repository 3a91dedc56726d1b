/*
 * Builds the widgets of the ghara and range bets: two entry panels, two confirmation cards, the
 * market picker and the rows of their lists. The panel builders add nodes under the given parent
 * and return plain pointers to the ones that other code drives, so those pointers are good only
 * while the nodes exist. The row builders return an owned node instead, because the lists create
 * rows on demand. Code that fills or reads a row goes by position, so the order in which labels
 * and fields are added here is part of the contract.
 */
#include "client/ghara/ghara_layout.h"

#include <string>
#include <utility>

#include "platform/ui/layout_hints.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::ContentType;
using platform::ui::Label;
using platform::ui::ListContainer;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;
using platform::ui::TextField;

// A field in its box, the error mark beside it as the box's child 1.
TextField& AddMarkedField(Node& parent,
                          std::string name,
                          ContentType type,
                          int limit,
                          Panel** mark = nullptr,
                          std::string mark_name = {}) {
  Panel& box = Styled(parent.Add<Panel>(name + "Box"), "field-row", Arrangement::kRow);
  // The box has taken its name by now, and this line moves the text away; further down the name is
  // read from the field.
  TextField& field = Styled(box.Add<TextField>(std::move(name)), "text-field");
  field.SetContentType(type);
  field.SetCharacterLimit(limit);
  if (mark_name.empty())
    mark_name = field.name() + "Error";
  // The mark must be the second node in the box, because ErrorMarkOf finds it by position. A
  // lookup by name would not do, as some marks have names of their own, such as "image11".
  Panel& error = Styled(box.Add<Panel>(std::move(mark_name)), "error-mark");
  AddStyledLabel(error, error.name() + "Text", "error-text", "Invalid");
  error.SetActive(false);
  if (mark != nullptr)
    *mark = &error;
  return field;
}

// A card with a title row whose close button hides it; returns the title's heading lines.
Panel& AddCard(Node& parent, std::string name, Panel*& card) {
  // Sets the caller's pointer as well as building the card, so the caller can add further content
  // to the card once this returns.
  card = &Styled(parent.Add<Panel>(std::move(name)), "card");
  Panel& title = Styled(card->Add<Panel>(card->name() + "Title"), "title-row", Arrangement::kRow);
  Panel& heading = Styled(title.Add<Panel>(card->name() + "Heading"), "heading");
  // The card's name is reused for its parts: "BettingPanel" gets a button named
  // "CloseBettingPanel".
  Button& close = AddCaptionedButton(title, "Close" + card->name(), "Close", "close-button");
  // The click handler needs a copy of the pointer. The parameter refers to a member of the
  // builder's local struct, which may be gone by the time the button is pressed.
  Panel* shown = card;
  close.clicked().Add([shown] { shown->SetActive(false); });
  // Cards start hidden and show only when other code opens them.
  card->SetActive(false);
  return heading;
}

ListContainer& AddList(Panel& card, std::string name) {
  auto& scroll = Styled(card.Add<platform::ui::ScrollView>(name + "Scroll"), "list-scroll");
  // The caller gets the inner list, which takes the rows; the scroll view around it is not handed
  // out.
  return Styled(scroll.Add<ListContainer>(std::move(name)), "list");
}

Label& AddTotal(Panel& row, std::string name, std::string caption) {
  // The caption's name is formed first, because the next line moves the text of the name away.
  AddStyledLabel(row, name + "Caption", "caption", std::move(caption));
  return AddStyledLabel(row, std::move(name), "total", "0");
}

// The open and close number fields of a market row, one character or a panna each.
void AddNumberFields(Node& row) {
  // Open has to come before close: the bet checks take the first field of a row as open and the
  // second as close.
  AddMarkedField(row, "OpenNumber", ContentType::kStandard, 4);
  AddMarkedField(row, "CloseNumber", ContentType::kStandard, 4);
}

}  // namespace

GharaPanelWidgets BuildGharaPanel(Node& parent) {
  GharaPanelWidgets w;
  Panel& heading = AddCard(parent, "JodiGhara", w.JodiGhara);
  // Both heading labels are created without a text and handed out to be filled, whereas the range
  // panel's headings are fixed.
  w.perfabC = &AddStyledLabel(heading, "perfabC", "panel-title");
  w.PannaShow3 = &AddStyledLabel(heading, "PannaShow3", "panel-subtitle");
  Panel& wallet = Styled(w.JodiGhara->Add<Panel>("GharaWallet"), "totals-row", Arrangement::kRow);
  AddStyledLabel(wallet, "GharaWalletCaption", "caption", "Wallet");
  // Not part of the returned struct, because UserDataUpdateView finds it on the screen by this
  // name and writes the deposit balance into it.
  AddStyledLabel(wallet, "GharaWallet1", "total", "0");

  Panel& entered = Styled(w.JodiGhara->Add<Panel>("GharaEntered"), "field-row", Arrangement::kRow);
  AddStyledLabel(entered, "Input1Prompt", "prompt", "Open");
  // The mark is handed out under its own name because Chaectdf switches it directly, without going
  // through ErrorMarkOf.
  w.Input1 = &AddMarkedField(entered, "Input1", ContentType::kStandard, 5, &w.image11, "image11");
  AddStyledLabel(entered, "Input2Prompt", "prompt", "Close");
  w.Input2 = &AddMarkedField(entered, "Input2", ContentType::kStandard, 5, &w.image22, "image22");

  w.GharaBettingInpuContrainer = &AddList(*w.JodiGhara, "GharaBettingInpuContrainer");
  // This only tells the list how to make a row; the rows themselves appear when MarketShow calls
  // AddRow.
  w.GharaBettingInpuContrainer->SetRowTemplate([] { return BuildGharaMarketRow(); });

  Panel& amount = Styled(w.JodiGhara->Add<Panel>("GharaAmount"), "field-row", Arrangement::kRow);
  AddStyledLabel(amount, "AmountInputPrompt", "prompt", "Points per line");
  w.AmountInput =
      &AddMarkedField(amount, "GharaBetting.AmountInput", ContentType::kDecimalNumber, 9);
  Panel& actions = Styled(w.JodiGhara->Add<Panel>("GharaActions"), "button-row", Arrangement::kRow);
  w.ShowMarket = &AddCaptionedButton(actions, "ShowMarket", "Add Market", "secondary-button");
  w.StartBetPlace = &AddCaptionedButton(actions, "StartBetPlace", "Place Bet");
  return w;
}

RangePanelWidgets BuildRangePanel(Node& parent) {
  RangePanelWidgets w;
  Panel& heading = AddCard(parent, "Vantrelo", w.Vantrelo);
  AddStyledLabel(heading, "VantreloTitle", "panel-title", "Vantrelo");
  AddStyledLabel(heading, "VantreloHint", "panel-subtitle", "One digit for each half");
  Panel& wallet = Styled(w.Vantrelo->Add<Panel>("VantreloWallet"), "totals-row", Arrangement::kRow);
  AddStyledLabel(wallet, "VantreloWalletCaption", "caption", "Wallet");
  // A balance label in spite of its name: UserDataUpdateView writes the deposit into it.
  AddStyledLabel(wallet, "VantreloBettinePanel", "total", "0");
  w.GharaBettingInpuContrainer1 = &AddList(*w.Vantrelo, "GharaBettingInpuContrainer1");
  // The same row as on the ghara panel, so ReadRow serves both. Its fields accept up to 4
  // characters; the limit of one character per half is checked when the bet is placed.
  w.GharaBettingInpuContrainer1->SetRowTemplate([] { return BuildGharaMarketRow(); });
  Panel& amount = Styled(w.Vantrelo->Add<Panel>("VantreloAmount"), "field-row", Arrangement::kRow);
  AddStyledLabel(amount, "AmountInput1Prompt", "prompt", "Points");
  w.AmountInput1 = &AddMarkedField(amount, "AmountInput1", ContentType::kDecimalNumber, 9);
  w.StartBetPlace1 = &AddCaptionedButton(*w.Vantrelo, "StartBetPlace1", "Place Bet");
  return w;
}

GharaConfirmWidgets BuildGharaConfirmations(Node& parent) {
  GharaConfirmWidgets w;
  Panel& heading = AddCard(parent, "GharaBetting.BettingNumberPanel", w.BettingNumberPanel);
  AddStyledLabel(heading, "GharaConfirmTitle", "panel-title", "Confirm Ghara Bet");
  w.MarketContainer = &AddList(*w.BettingNumberPanel, "GharaBetting.MarketContainer");
  w.MarketContainer->SetRowTemplate([] { return BuildGharaLine(); });
  Panel& totals =
      Styled(w.BettingNumberPanel->Add<Panel>("GharaTotals"), "totals-row", Arrangement::kRow);
  // Shows the number of lines, and the next label the amount multiplied by it; TotalBetting writes
  // both before the popup opens.
  w.totalGahra = &AddTotal(totals, "totalGahra", "Lines");
  w.TotalAmount = &AddTotal(totals, "TotalAmount", "Total");
  w.BetStart = &AddCaptionedButton(*w.BettingNumberPanel, "BetStart", "Confirm");

  Panel& heading1 = AddCard(parent, "BettingNumberPanel1", w.BettingNumberPanel1);
  AddStyledLabel(heading1, "RangeConfirmTitle", "panel-title", "Confirm Vantrelo Bet");
  w.MarketContainer1 = &AddList(*w.BettingNumberPanel1, "GharaBetting.MarketContainer1");
  w.MarketContainer1->SetRowTemplate([] { return BuildRangeLine(); });
  Panel& totals1 =
      Styled(w.BettingNumberPanel1->Add<Panel>("RangeTotals"), "totals-row", Arrangement::kRow);
  w.totalGahra1 = &AddTotal(totals1, "totalGahra1", "Digits");
  w.TotalAmount1 = &AddTotal(totals1, "TotalAmount1", "Total");
  w.BetStart1 = &AddCaptionedButton(*w.BettingNumberPanel1, "BetStart1", "Confirm");
  return w;
}

GharaPickerWidgets BuildGharaPicker(Node& parent, std::function<void(const Label&)> on_pick) {
  GharaPickerWidgets w;
  Panel& heading = AddCard(parent, "BettingPanel", w.BettingPanel);
  AddStyledLabel(heading, "BettingPanelTitle", "panel-title", "Add Market");
  AddStyledLabel(heading, "BettingPanelHint", "panel-subtitle", "Later markets of the day");
  w.MarketContainer = &AddList(*w.BettingPanel, "ShowMarketBettingPanel.MarketContainer");
  // The template keeps the callback for as long as the list makes rows, and each row's button
  // takes its own copy.
  w.MarketContainer->SetRowTemplate([on_pick = std::move(on_pick)] {
    auto row = std::make_unique<Panel>("GharaPickerRow");
    Styled(*row, "picker-row", Arrangement::kRow);
    AddStyledLabel(*row, "MarketPosition", "picker-position");
    AddStyledLabel(*row, "MarketName", "market-name");
    Label& id = AddStyledLabel(*row, "MarketId", "market-name");
    id.SetActive(false);
    Button& pick = AddCaptionedButton(*row, "GetMarketIdGhara", "Add", "secondary-button");
    // Passes the label and not its text, since the id is not yet filled in when the row is built.
    // The label sits in the same row as the button, so the reference lasts as long as the button
    // can be pressed.
    pick.clicked().Add([&id, on_pick] { on_pick(id); });
    return row;
  });
  return w;
}

std::unique_ptr<Node> BuildGharaMarketRow() {
  auto row = std::make_unique<Panel>("GharaMarketRow");
  Styled(*row, "row-card", Arrangement::kRow);
  AddStyledLabel(*row, "MarketName", "market-name");
  Label& id = AddStyledLabel(*row, "MarketId", "market-name");
  id.SetActive(false);
  // Added last, so the labels inside the fields' error marks come after the name and the id and do
  // not shift their positions.
  AddNumberFields(*row);
  return row;
}

std::unique_ptr<Node> BuildGharaLine() {
  auto row = std::make_unique<Panel>("GharaLine");
  Styled(*row, "picker-row", Arrangement::kRow);
  AddStyledLabel(*row, "LineNumber", "preview-line");
  AddStyledLabel(*row, "StartLabel", "preview-amount");
  // The arrow is a label like the others and counts in the row's text positions, which makes the
  // linked label the fourth.
  AddStyledLabel(*row, "LineArrow", "preview-half", "->");
  AddStyledLabel(*row, "LinkedLabel", "preview-amount");
  return row;
}

std::unique_ptr<Node> BuildRangeLine() {
  auto row = std::make_unique<Panel>("RangeLine");
  Styled(*row, "picker-row", Arrangement::kRow);
  AddStyledLabel(*row, "LineNumber", "preview-line");
  AddStyledLabel(*row, "DigitLabel", "preview-amount");
  return row;
}

Node* ErrorMarkOf(TextField& field) {
  Node* box = field.parent();
  // Meant for fields made by AddMarkedField, where child 0 is the field and child 1 its mark. A
  // field without a parent has no mark.
  return box != nullptr ? box->Child(1) : nullptr;
}

PanelSlots GharaSlots(const GharaPanelWidgets& ghara,
                      const GharaPickerWidgets& picker,
                      const RangePanelWidgets& range,
                      const GharaConfirmWidgets& confirm) {
  using namespace panel_slot;
  // The panels have to be built before this runs, since the pointers are taken from the structs as
  // they are now.
  return {{kGharaPicker, picker.BettingPanel},
          {kGharaConfirm, confirm.BettingNumberPanel},
          {kRangeConfirm, confirm.BettingNumberPanel1},
          {kGharaPanel, ghara.JodiGhara},
          {kRangePanel, range.Vantrelo}};
}

}  // namespace client

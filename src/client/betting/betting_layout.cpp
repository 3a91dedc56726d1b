/*
 * Builds the widget trees of the grid panel and the preview panel, and fills the grid with cells.
 * The two panel builders return plain pointers to nodes their parent holds, and both leave their
 * panel hidden for the caller to show. The grid starts without cells: ShowGridCells puts them in,
 * with the column count from GridColumns, and can be called again when the game changes. Preview
 * rows are made on demand by the template handed to the list container.
 */
#include "client/betting/betting_layout.h"

#include <string>

#include "client/betting/bet_grid.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;

constexpr int kGroupedColumns = 2;
constexpr int kPlainColumns = 4;

// A title row: the heading lines it returns, then a close button that hides `panel`.
Panel& AddTitleRow(Panel& panel, const std::string& close_name) {
  // The names of the title parts come from the panel's own name, so BettingNumberPanel gets
  // BettingNumberPanelTitle and BettingNumberPanelHeading, and two panels do not share them.
  Panel& title = Styled(panel.Add<Panel>(panel.name() + "Title"), "title-row", Arrangement::kRow);
  Panel& heading = Styled(title.Add<Panel>(panel.name() + "Heading"), "heading");
  Button& close = AddCaptionedButton(title, close_name, "Close", "close-button");
  // The handler refers to the panel itself, not to a local. The button sits inside that panel, so
  // the reference is good for as long as the button can be clicked in it.
  close.clicked().Add([&panel] { panel.SetActive(false); });
  return heading;
}

}  // namespace

BettingGridWidgets BuildBettingGridPanel(Node& parent) {
  BettingGridWidgets w;
  w.BettingNumberPanel = &Styled(parent.Add<Panel>("BettingNumberPanel"), "card");
  Panel& title = AddTitleRow(*w.BettingNumberPanel, "CloseBettingNumberPanel");
  w.Marketname1 = &AddStyledLabel(title, "Marketname1", "panel-title");
  w.PannaShow1 = &AddStyledLabel(title, "PannaShow1", "panel-subtitle");
  w.dropdown = &Styled(w.BettingNumberPanel->Add<platform::ui::Dropdown>("dropdown"), "dropdown");
  // The order Open, Close follows the half codes, where 1 is open and 2 is close. Changing it here
  // would change what a selected position means to its reader.
  w.dropdown->SetOptions({"Open", "Close"});

  w.scrollRect =
      &Styled(w.BettingNumberPanel->Add<platform::ui::ScrollView>("scrollRect"), "list-scroll");
  w.BetInputcontainer = &w.scrollRect->Add<Panel>("BetInputcontainer");

  Panel& totals =
      Styled(w.BettingNumberPanel->Add<Panel>("BettingTotals"), "totals-row", Arrangement::kRow);
  AddStyledLabel(totals, "TotalMarket1Caption", "caption", "Markets");
  // The starting texts stand for one market-half and no stakes yet.
  w.TotalMarket1 = &AddStyledLabel(totals, "TotalMarket1", "total", "1");
  AddStyledLabel(totals, "TotalPoint1Caption", "caption", "Points");
  w.TotalPoint1 = &AddStyledLabel(totals, "TotalPoint1", "total", "0");

  Panel& actions =
      Styled(w.BettingNumberPanel->Add<Panel>("BettingActions"), "button-row", Arrangement::kRow);
  w.ShowMarket1 = &AddCaptionedButton(actions, "ShowMarket1", "Add Market", "secondary-button");
  w.ShowArrayBet = &AddCaptionedButton(actions, "ShowArrayBet", "Preview", "secondary-button");
  w.Submit = &AddCaptionedButton(actions, "Submit", "Submit");
  w.BettingNumberPanel->SetActive(false);
  return w;
}

BetPreviewWidgets BuildBetPreviewPanel(Node& parent) {
  BetPreviewWidgets w;
  w.BetArrayPanel = &Styled(parent.Add<Panel>("BetArrayPanel"), "card");
  Panel& title = AddTitleRow(*w.BetArrayPanel, "CloseBetArrayPanel");
  AddStyledLabel(title, "BetArrayTitle", "panel-title", "Your Bets");
  w.BetArrayMarket = &AddStyledLabel(title, "BetArrayMarket", "panel-subtitle");
  // The headings use the same four style classes as the labels in BuildPreviewRow, in the same
  // order, so a column changed in one place must be changed in the other.
  Panel& headings = Styled(w.BetArrayPanel->Add<Panel>("BetArrayHeadings"), "preview-headings",
                           Arrangement::kRow);
  AddStyledLabel(headings, "BetLineHeading", "preview-line", "No.");
  AddStyledLabel(headings, "BetAmountHeading", "preview-amount", "Points");
  AddStyledLabel(headings, "BetHalfHeading", "preview-half", "Half");
  AddStyledLabel(headings, "BetNumberHeading", "preview-number", "Number");
  auto& scroll =
      Styled(w.BetArrayPanel->Add<platform::ui::ScrollView>("BetArrayScroll"), "list-scroll");
  w.BetArrayContainer =
      &Styled(scroll.Add<platform::ui::ListContainer>("BetArrayContainer"), "list");
  // The container calls this for a new row, so the row's make-up is decided in BuildPreviewRow
  // alone.
  w.BetArrayContainer->SetRowTemplate([] { return BuildPreviewRow(); });
  Panel& totals =
      Styled(w.BetArrayPanel->Add<Panel>("BetArrayTotals"), "totals-row", Arrangement::kRow);
  AddStyledLabel(totals, "TotalBirds1Caption", "caption", "Bids");
  w.TotalBirds1 = &AddStyledLabel(totals, "TotalBirds1", "total", "0");
  AddStyledLabel(totals, "BetArrayTotalCaption", "caption", "Total");
  w.BetArrayTotal = &AddStyledLabel(totals, "BetArrayTotal", "total", "0");
  w.BetArrayPanel->SetActive(false);
  return w;
}

std::unique_ptr<Node> BuildPreviewRow() {
  auto row = std::make_unique<Panel>("BetArrayRow");
  Styled(*row, "preview-row", Arrangement::kRow);
  AddStyledLabel(*row, "BetLine", "preview-line");
  AddStyledLabel(*row, "BetAmount", "preview-amount");
  AddStyledLabel(*row, "BetHalf", "preview-half");
  AddStyledLabel(*row, "BetNumber", "preview-number");
  return row;
}

int GridColumns(int ANkNUmber) {
  return GridGroupedByAnk(ANkNUmber) ? kGroupedColumns : kPlainColumns;
}

void ShowGridCells(Panel& container, int columns, std::span<const GridCell> cells) {
  // The layout is set on each call because the column count depends on the game: 2 for the grouped
  // panna games, 4 for the others.
  container.SetLayout(LayoutHints{
      .arrangement = Arrangement::kGrid, .grid_columns = columns, .style_class = "number-grid"});
  // Old cells go before new ones are added. If they stayed, their amount fields would come first
  // and field i would no longer belong to table entry i. Amounts typed earlier go with them.
  container.RemoveAllChildren();
  for (const GridCell& cell : cells) {
    switch (cell.kind) {
      case GridCellKind::kHeader:
        AddStyledLabel(container, "MakeButtonSInglePerferb", "grid-header", cell.text);
        break;
      case GridCellKind::kBlank:
        Styled(container.Add<Panel>("MakeButtonEmptyPerferb"), "grid-blank");
        break;
      // Number cells are the one kind with a text field. Headers and blanks take up grid places
      // but do not count among the amount fields, which keeps those fields in step with the table.
      case GridCellKind::kNumber: {
        Panel& number = Styled(container.Add<Panel>("InputPerfab"), "grid-cell", Arrangement::kRow);
        AddStyledLabel(number, "Number", "grid-number", cell.text);
        auto& amount = Styled(number.Add<platform::ui::TextField>("Amount"), "grid-amount");
        // This guides what can be typed; whether a text counts as a stake is still decided by
        // ReadGridAmount, which for instance refuses a minus sign.
        amount.SetContentType(platform::ui::ContentType::kIntegerNumber);
        break;
      }
    }
  }
}

}  // namespace client

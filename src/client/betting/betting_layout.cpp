#include "client/betting/betting_layout.h"

#include <string>
#include <utility>

#include "platform/ui/layout_hints.h"
#include "platform/ui/text_field.h"

namespace client {

namespace {

using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;

constexpr int kSinglePannaGame = 3;
constexpr int kDoublePannaGame = 4;
constexpr int kGroupedColumns = 2;
constexpr int kPlainColumns = 4;

template <typename T>
T& Styled(T& node, std::string style, Arrangement arrangement = Arrangement::kColumn) {
  node.SetLayout(LayoutHints{.arrangement = arrangement, .style_class = std::move(style)});
  return node;
}

Label& AddLabel(Node& parent, std::string name, std::string style, std::string text = {}) {
  return Styled(parent.Add<Label>(std::move(name), std::move(text)), std::move(style));
}

Button& AddButton(Node& parent, std::string name, std::string caption,
                  std::string style = "primary-button") {
  Button& button = Styled(parent.Add<Button>(std::move(name)), std::move(style));
  AddLabel(button, button.name() + "Caption", "button-caption", std::move(caption));
  return button;
}

// A title row with a close button that hides `panel`.
Panel& AddTitleRow(Panel& panel, const std::string& close_name) {
  Panel& title = Styled(panel.Add<Panel>(panel.name() + "Title"), "title-row", Arrangement::kRow);
  Button& close = AddButton(title, close_name, "Close", "icon-button");
  close.clicked().Add([&panel] { panel.SetActive(false); });
  return title;
}

}  // namespace

BettingGridWidgets BuildBettingGridPanel(Node& parent) {
  BettingGridWidgets w;
  w.BettingNumberPanel = &Styled(parent.Add<Panel>("BettingNumberPanel"), "list-panel");
  Panel& title = AddTitleRow(*w.BettingNumberPanel, "CloseBettingNumberPanel");
  w.Marketname1 = &AddLabel(title, "Marketname1", "panel-title");
  w.PannaShow1 = &AddLabel(title, "PannaShow1", "panel-subtitle");
  w.dropdown = &Styled(w.BettingNumberPanel->Add<platform::ui::Dropdown>("dropdown"), "dropdown");
  w.dropdown->SetOptions({"Open", "Close"});

  w.scrollRect = &Styled(w.BettingNumberPanel->Add<platform::ui::ScrollView>("scrollRect"),
                         "list-scroll");
  w.BetInputcontainer = &w.scrollRect->Add<Panel>("BetInputcontainer");

  Panel& totals =
      Styled(w.BettingNumberPanel->Add<Panel>("BettingTotals"), "totals-row", Arrangement::kRow);
  AddLabel(totals, "TotalMarket1Caption", "caption", "Markets");
  w.TotalMarket1 = &AddLabel(totals, "TotalMarket1", "total", "1");
  AddLabel(totals, "TotalPoint1Caption", "caption", "Points");
  w.TotalPoint1 = &AddLabel(totals, "TotalPoint1", "total", "0");

  Panel& actions =
      Styled(w.BettingNumberPanel->Add<Panel>("BettingActions"), "button-row", Arrangement::kRow);
  w.ShowMarket1 = &AddButton(actions, "ShowMarket1", "Add Market", "secondary-button");
  w.ShowArrayBet = &AddButton(actions, "ShowArrayBet", "Preview", "secondary-button");
  w.Submit = &AddButton(actions, "Submit", "Submit");
  w.BettingNumberPanel->SetActive(false);
  return w;
}

BetPreviewWidgets BuildBetPreviewPanel(Node& parent) {
  BetPreviewWidgets w;
  w.BetArrayPanel = &Styled(parent.Add<Panel>("BetArrayPanel"), "list-panel");
  Panel& title = AddTitleRow(*w.BetArrayPanel, "CloseBetArrayPanel");
  AddLabel(title, "BetArrayTitle", "panel-title", "Your Bets");
  auto& scroll =
      Styled(w.BetArrayPanel->Add<platform::ui::ScrollView>("BetArrayScroll"), "list-scroll");
  w.BetArrayContainer = &Styled(scroll.Add<platform::ui::ListContainer>("BetArrayContainer"), "list");
  w.BetArrayContainer->SetRowTemplate([] { return BuildPreviewRow(); });
  Panel& totals =
      Styled(w.BetArrayPanel->Add<Panel>("BetArrayTotals"), "totals-row", Arrangement::kRow);
  AddLabel(totals, "TotalBirds1Caption", "caption", "Bids");
  w.TotalBirds1 = &AddLabel(totals, "TotalBirds1", "total", "0");
  w.BetArrayPanel->SetActive(false);
  return w;
}

std::unique_ptr<Node> BuildPreviewRow() {
  auto row = std::make_unique<Panel>("BetArrayRow");
  Styled(*row, "preview-row", Arrangement::kRow);
  AddLabel(*row, "BetLine", "preview-line");
  AddLabel(*row, "BetAmount", "preview-amount");
  AddLabel(*row, "BetHalf", "preview-half");
  AddLabel(*row, "BetNumber", "preview-number");
  return row;
}

int GridColumns(int ANkNUmber) {
  return ANkNUmber == kSinglePannaGame || ANkNUmber == kDoublePannaGame ? kGroupedColumns
                                                                        : kPlainColumns;
}

void ShowGridCells(Panel& container, int columns, std::span<const GridCell> cells) {
  container.SetLayout(LayoutHints{
      .arrangement = Arrangement::kGrid, .grid_columns = columns, .style_class = "number-grid"});
  container.RemoveAllChildren();
  for (const GridCell& cell : cells) {
    switch (cell.kind) {
      case GridCellKind::kHeader:
        AddLabel(container, "MakeButtonSInglePerferb", "grid-header", cell.text);
        break;
      case GridCellKind::kBlank:
        Styled(container.Add<Panel>("MakeButtonEmptyPerferb"), "grid-blank");
        break;
      case GridCellKind::kNumber: {
        Panel& number = Styled(container.Add<Panel>("InputPerfab"), "grid-cell");
        AddLabel(number, "Number", "grid-number", cell.text);
        auto& amount = Styled(number.Add<platform::ui::TextField>("Amount"), "grid-amount");
        amount.SetContentType(platform::ui::ContentType::kIntegerNumber);
        break;
      }
    }
  }
}

}  // namespace client

/*
 * Builds the widget trees of the bet history and its filter. BuildBetHistoryPanels adds both
 * panels under the given parent and returns pointers to the widgets that other code fills or
 * listens to. BuildBetRow and BuildFilterMarketRow are handed to the two lists as row templates,
 * so list rows come from them. The only behaviour wired here is the button that opens the filter;
 * paging and applying are left to the holder of the returned pointers.
 */
#include "client/history/bet_history_layout.h"

#include <string>

#include "client/foundation/card_panel_layout.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Panel;
using platform::ui::Styled;

namespace {

// Captions of the five filter toggles; the three bet states are the server's won, lost and
// not yet settled.
constexpr const char* kToggleCaptions[] = {"Open", "Close", "Won", "Lost", "Pending"};

// A tick box a fingertip wide, its mark at the left, so its caption sits beside it.
const platform::ui::LayoutHints kToggleBox{.preferred_width = 44, .preferred_height = 44};

}  // namespace

std::unique_ptr<platform::ui::Node> BuildBetRow() {
  auto row = std::make_unique<Panel>("BetRow");
  Styled(*row, "row-card", Arrangement::kRow);
  Panel& left = Styled(row->Add<Panel>("BetInfo"), "market-info");
  // The labels are added in the order of BetRowText, running through the left column and then the
  // right. Moving one without changing that enum would put texts into the wrong labels.
  AddStyledLabel(left, "BetNumber", "market-name");
  AddStyledLabel(left, "BetMarket", "market-time");
  AddStyledLabel(left, "BetTime", "market-time");
  Panel& right = Styled(row->Add<Panel>("BetOutcome"), "market-info");
  AddStyledLabel(right, "BetGame", "market-status");
  AddStyledLabel(right, "BetAmount", "market-result");
  return row;
}

std::unique_ptr<platform::ui::Node> BuildFilterMarketRow() {
  auto row = std::make_unique<Panel>("FilterMarketRow");
  Styled(*row, "field-row", Arrangement::kRow);
  // Toggle, name and id must stay children 0, 1 and 2, as FilterMarketRowChild numbers them.
  row->Add<platform::ui::Toggle>("FilterMarketToggle").SetLayout(kToggleBox);
  AddStyledLabel(*row, "FilterMarketName", "field-caption");
  // Never meant to be seen: the inactive label just carries the market's id along with the row.
  AddStyledLabel(*row, "FilterMarketId", "hidden-id").SetActive(false);
  return row;
}

BetHistoryWidgets BuildBetHistoryPanels(platform::ui::Node& parent) {
  BetHistoryWidgets w;
  const CardPanel history = AddCardPanel(parent, "MyBirdsPanel", "MyBirdsTitle", "Bet History");
  w.MyBirdsPanel = history.panel;
  Panel& pager = Styled(history.panel->Add<Panel>("MyBirdsPager"), "title-row", Arrangement::kRow);
  w.OpenFillter = &AddCaptionedButton(pager, "OpenFillter", "Filter", "secondary-button");
  w.BackPage = &AddCaptionedButton(pager, "BackPage", "<", "secondary-button");
  w.ShowPage = &AddStyledLabel(pager, "MyBirdsHistory.ShowPage", "panel-title", "1/1");
  w.NextPage = &AddCaptionedButton(pager, "NextPage", ">", "secondary-button");
  w.SHowErrorImage =
      &Styled(history.panel->Add<platform::ui::Image>("SHowErrorImage"), "notice-image");
  w.SHowErrorImage->SetPicture(platform::ui::Picture::Named("nodata"));
  // The notice picture starts hidden, and its label below starts without a caption.
  w.SHowErrorImage->SetActive(false);
  w.SHowError = &AddStyledLabel(*history.panel, "SHowError", "notice");
  w.MyBirdConatiner = &AddScrolledList(*history.panel, "MyBirdConatiner");
  w.MyBirdConatiner->SetRowTemplate(BuildBetRow);

  const CardPanel filter = AddCardPanel(parent, "FillterPancel", "FillterTitle", "Filter");
  w.FillterPancel = filter.panel;
  Panel& toggles =
      Styled(filter.panel->Add<Panel>("FilterToggles"), "field-row", Arrangement::kGrid);
  toggles.SetLayout(platform::ui::LayoutHints{
      .arrangement = Arrangement::kGrid, .grid_columns = 2, .style_class = "field-row"});
  // The bound is the size of togelopen, so kToggleCaptions needs at least as many entries. Index 3
  // makes "togelopen4" with the caption "Lost", and the same index selects status 2 in
  // ToggleClauses, so captions, toggles and clauses have to be reordered together.
  for (std::size_t i = 0; i < w.togelopen.size(); ++i) {
    const std::string name = "togelopen" + std::to_string(i + 1);
    Panel& cell = Styled(toggles.Add<Panel>(name + "Row"), "field-row", Arrangement::kRow);
    w.togelopen[i] = &cell.Add<platform::ui::Toggle>(name);
    w.togelopen[i]->SetLayout(kToggleBox);
    AddStyledLabel(cell, name + "Caption", "field-caption", kToggleCaptions[i]);
  }
  AddStyledLabel(*filter.panel, "FilterMarketsCaption", "field-caption", "Markets");
  w.ContainerPanel = &AddScrolledList(*filter.panel, "ContainerPanel");
  w.ContainerPanel->SetRowTemplate(BuildFilterMarketRow);
  w.GetMarketIdFitter = &AddCaptionedButton(*filter.panel, "GetMarketIdFitter", "Apply");
  // The handler outlives this function, so it captures a copy of the panel pointer; a reference to
  // the local w would dangle after the return.
  Panel* filter_panel = w.FillterPancel;
  w.OpenFillter->clicked().Add([filter_panel] { filter_panel->SetActive(true); });
  return w;
}

}  // namespace client

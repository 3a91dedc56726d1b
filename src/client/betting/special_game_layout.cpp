/*
 * Adds the special game's widgets to the card the number grid already occupies, so both share one
 * panel and are swapped by visibility. BuildSpecialGamePanel needs a finished grid, as it follows
 * the grid's pointers unchecked, and it returns the nodes of each side in grid_parts and
 * special_parts. BindSpecialRows then gives the container its row template, which builds each bet
 * row through BuildSpecialRow.
 */
#include "client/betting/special_game_layout.h"

#include <string>
#include <utility>

#include "client/foundation/error_mark_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::AddTextField;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::ContentType;
using platform::ui::Label;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;

// The child names are taken from button.name() because the name argument has already been moved
// into the button.
Button& AddModeButton(Panel& row, std::string name, std::string caption) {
  Button& button = Styled(row.Add<Button>(std::move(name)), "secondary-button", Arrangement::kRow);
  button.Add<platform::ui::Image>(button.name() + "Image")
      .SetLayout(platform::ui::LayoutHints{
          .preferred_width = 16, .preferred_height = 16, .style_class = "half-image"});
  AddStyledLabel(button, button.name() + "Caption", "button-caption", std::move(caption));
  return button;
}

}  // namespace

SpecialGameWidgets BuildSpecialGamePanel(const BettingGridWidgets& grid) {
  SpecialGameWidgets w;
  Panel& card = *grid.BettingNumberPanel;
  // The total and the submit button are listed through their parents, so whatever shares those
  // containers is shown or hidden along with them.
  w.grid_parts = {grid.dropdown, grid.scrollRect, grid.TotalMarket1->parent(),
                  grid.Submit->parent()};
  w.ModeButtons = &Styled(card.Add<Panel>("ModeButtons"), "button-row", Arrangement::kRow);
  w.EasyModeButton = &AddModeButton(*w.ModeButtons, "EasyModeButton", "Easy Mode");
  w.SPModeButton = &AddModeButton(*w.ModeButtons, "SPModeButton", "SP Mode");
  // The mode buttons belong to neither list of parts, so they need their own call to start hidden
  // and are switched separately later.
  w.ModeButtons->SetActive(false);

  w.SpecialGamePanel = &Styled(card.Add<Panel>("SpecialGamePanel"), "field-group");
  Panel& entry =
      Styled(w.SpecialGamePanel->Add<Panel>("SpecialEntry"), "field-row", Arrangement::kRow);
  AddStyledLabel(entry, "DigitInputPrompt", "prompt", "Number");
  w.DigitInput = &AddTextField(entry, "DigitInput", ContentType::kIntegerNumber, 3);
  w.DigitError = &AddErrorMark(entry, "DigitError");
  Panel& points =
      Styled(w.SpecialGamePanel->Add<Panel>("SpecialPoints"), "field-row", Arrangement::kRow);
  AddStyledLabel(points, "PointAmountPrompt", "prompt", "Points");
  w.PointAmount = &AddTextField(points, "PointAmount", ContentType::kDecimalNumber, 9);
  w.PoinError = &AddErrorMark(points, "PoinError");
  w.AddArrayValue =
      &AddCaptionedButton(*w.SpecialGamePanel, "AddArrayValue", "Add", "secondary-button");
  // The rows scroll in the card itself, so they take the card's free height.
  auto& scroll = Styled(card.Add<platform::ui::ScrollView>("SpecialScroll"), "list-scroll");
  w.Container =
      &Styled(scroll.Add<platform::ui::ListContainer>("GetSPacialGame.Container"), "list");
  Panel& totals = Styled(card.Add<Panel>("SpecialTotals"), "totals-row", Arrangement::kRow);
  AddStyledLabel(totals, "marketCountCaption", "caption", "Markets");
  // Starts at 1 rather than 0 because SpecialMarketHalves always includes the special market's own
  // half, even when nothing else is picked.
  w.marketCount = &AddStyledLabel(totals, "marketCount", "total", "1");
  AddStyledLabel(totals, "PointCaption", "caption", "Bids");
  w.Point = &AddStyledLabel(totals, "Point", "total", "0");
  AddStyledLabel(totals, "AmountCaption", "caption", "Total");
  w.Amount = &AddStyledLabel(totals, "GetSPacialGame.Amount", "total", "0");
  Panel& actions = Styled(card.Add<Panel>("SpecialActions"), "button-row", Arrangement::kRow);
  w.ShowMarket5 = &AddCaptionedButton(actions, "ShowMarket5", "Add Market", "secondary-button");
  w.MakeBat = &AddCaptionedButton(actions, "MakeBat", "Submit");
  // These are the four top-level nodes added to the card for the typed list; the fields, rows and
  // buttons sit inside them and follow their visibility. A new top-level part must be listed here,
  // or it would stay visible from the start.
  w.special_parts = {w.SpecialGamePanel, &scroll, &totals, &actions};
  for (Node* part : w.special_parts)
    part->SetActive(false);
  return w;
}

// The four labels are added in the order number, amount, half, count; code that finds a row's
// texts by position depends on it, so a new label must keep SpecialRowText in step.
std::unique_ptr<Node> BuildSpecialRow(const std::function<void(Label&)>& on_delete) {
  auto row = std::make_unique<Panel>("SpecialRow");
  Styled(*row, "preview-row", Arrangement::kRow);
  Label& number = AddStyledLabel(*row, "SpecialNumber", "preview-number");
  AddStyledLabel(*row, "SpecialAmount", "preview-amount");
  AddStyledLabel(*row, "SpecialHalf", "preview-half");
  AddStyledLabel(*row, "SpecialCount", "preview-line");
  Button& remove = AddCaptionedButton(*row, "DeletedBetEasy", "Delete", "secondary-button");
  // The label is captured by reference, which holds because the row owns both it and the button.
  // The callback is copied, so the handler does not depend on the lifetime of the function's
  // argument.
  remove.clicked().Add([&number, on_delete] { on_delete(number); });
  return row;
}

// The template keeps the callback for as long as the container holds it, so anything the callback
// refers to must live at least as long.
void BindSpecialRows(const SpecialGameWidgets& special, std::function<void(Label&)> on_delete) {
  special.Container->SetRowTemplate(
      [on_delete = std::move(on_delete)] { return BuildSpecialRow(on_delete); });
}

}  // namespace client

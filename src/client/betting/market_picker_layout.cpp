/*
 * Builds the add-market panel as a widget tree and connects its buttons and picker rows to their
 * handlers. BuildAddMarketPanel creates the tree hidden and returns plain pointers into it, which
 * the Bind functions and OpenAddMarketPicker then work on. The rows of all three pickers come from
 * one builder, BuildHalfButtonsRow, and differ only in the tap and look functions passed to it.
 * Row handlers keep references to the betting controller and the RunState, so both must outlive
 * the rows and the lists' templates.
 */
#include "client/betting/market_picker_layout.h"

#include <functional>
#include <string>
#include <utility>

#include "client/betting/show_market_betting_panel.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Image;
using platform::ui::Label;
using platform::ui::ListContainer;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;

// A half button: its check box, then the half's time.
Button& AddHalfButton(Node& row, std::string name) {
  Button& button = Styled(row.Add<Button>(std::move(name)), "half-button", Arrangement::kRow);
  // The name was moved into the button above, so child names are derived from button.name(), not
  // from the parameter.
  Image& mark = button.Add<Image>(button.name() + "Image");
  mark.SetLayout(platform::ui::LayoutHints{
      .preferred_width = 24, .preferred_height = 24, .style_class = "half-image"});
  mark.SetPicture(platform::ui::Picture::Named(kNotSelectBtnPicture));
  AddStyledLabel(button, button.name() + "Time", "half-time");
  return button;
}

// Returns the picker and also hands back its inner list through `list`, a reference to the
// caller's pointer, so one call fills two fields of AddMarketWidgets.
Panel& AddPicker(Panel& panel, std::string name, ListContainer*& list, std::string list_name) {
  Panel& picker = Styled(panel.Add<Panel>(std::move(name)), "picker");
  // Column headings over the rows: which market, and which half each button adds.
  Panel& headings =
      Styled(picker.Add<Panel>(picker.name() + "Headings"), "picker-headings", Arrangement::kRow);
  AddStyledLabel(headings, picker.name() + "MarketHeading", "picker-heading-market", "Market");
  AddStyledLabel(headings, picker.name() + "OpenHeading", "picker-heading-half", "Open");
  AddStyledLabel(headings, picker.name() + "CloseHeading", "picker-heading-half", "Close");
  // The scroll view's name is made from a copy of `list_name`; this has to come before the next
  // line moves the string away.
  auto& scroll = Styled(picker.Add<platform::ui::ScrollView>(list_name + "Scroll"), "list-scroll");
  list = &Styled(scroll.Add<ListContainer>(std::move(list_name)), "list");
  return picker;
}

}  // namespace

AddMarketWidgets BuildAddMarketPanel(Node& parent) {
  AddMarketWidgets w;
  w.addmarketPanel = &Styled(parent.Add<Panel>("addmarketPanel"), "card");
  Panel& title =
      Styled(w.addmarketPanel->Add<Panel>("addmarketTitle"), "title-row", Arrangement::kRow);
  AddStyledLabel(title, "addmarketTitleText", "panel-title", "Add Market");
  w.Picker1 = &AddPicker(*w.addmarketPanel, "Picker1", w.MarketContainer1, "MarketContainer1");
  w.Picker2 = &AddPicker(*w.addmarketPanel, "Picker2", w.MarketContainer2, "MarketContainer2");
  // The hint is a child of picker 2 but has its own active flag, switched off below.
  // OpenAddMarketPicker does not change that flag, so opening picker 2 does not by itself bring up
  // the hint.
  w.HideDropDown = &Styled(w.Picker2->Add<Panel>("HideDropDown"), "hint");
  AddStyledLabel(*w.HideDropDown, "HideDropDownText", "hint-text",
                 "Sangam bets are placed on the open half");
  w.HideDropDown->SetActive(false);
  w.Picker5 = &AddPicker(*w.addmarketPanel, "Picker5", w.MarketContainer5, "MarketContainer5");
  w.Actions =
      &Styled(w.addmarketPanel->Add<Panel>("addmarketActions"), "button-row", Arrangement::kRow);
  w.CancelAddMarket =
      &AddCaptionedButton(*w.Actions, "CancelAddMarket", "Cancel", "secondary-button");
  w.SubmitAddMarket = &AddCaptionedButton(*w.Actions, "SubmitAddMarket", "Done", "primary-button");
  w.Actions5 =
      &Styled(w.addmarketPanel->Add<Panel>("addmarketActions5"), "button-row", Arrangement::kRow);
  w.CancelAddMarket1 =
      &AddCaptionedButton(*w.Actions5, "CancelAddMarket1", "Cancel", "secondary-button");
  w.SubmitAddMarket1 =
      &AddCaptionedButton(*w.Actions5, "SubmitAddMarket1", "Done", "primary-button");
  // Only the outer panel is hidden here. The three pickers and both button rows keep their own
  // flags until OpenAddMarketPicker chooses among them, so the panel should be opened through that
  // function.
  w.addmarketPanel->SetActive(false);
  return w;
}

// Sets every picker and button row on each call, so nothing from the previous opening stays
// visible: 2 leaves Picker2 with Actions, 5 leaves Picker5 with Actions5. The outer panel is
// activated last, once its contents are settled.
void OpenAddMarketPicker(const AddMarketWidgets& add, int number) {
  add.Picker1->SetActive(number == 1);
  add.Picker2->SetActive(number == 2);
  add.Picker5->SetActive(number == 5);
  add.Actions->SetActive(number != 5);
  add.Actions5->SetActive(number == 5);
  add.addmarketPanel->SetActive(true);
}

// The handlers copy the panel pointer, so `add` itself may go away after the call, but the panel
// must still exist when a button is clicked. They only hide the panel and leave the selected
// halves as they are.
void BindAddMarketPanel(const AddMarketWidgets& add) {
  Panel* panel = add.addmarketPanel;
  add.CancelAddMarket->clicked().Add([panel] { panel->SetActive(false); });
  add.SubmitAddMarket->clicked().Add([panel] { panel->SetActive(false); });
  add.CancelAddMarket1->clicked().Add([panel] { panel->SetActive(false); });
  add.SubmitAddMarket1->clicked().Add([panel] { panel->SetActive(false); });
}

namespace {

// A half button first registers its half (the tap), then shows the selection (the look).
using ShowHalf = void (*)(Image&, const PickerRowState&, const RunState&);

// Makes one row whose two buttons share a single PickerRowState. The taps and looks are
// parameters, so each tap must be paired with the look that reads the same field and the same
// selection.
std::unique_ptr<Node> BuildHalfButtonsRow(
    std::string open_name,
    std::string close_name,
    std::function<void(const Label&, PickerRowState&)> open_tap,
    ShowHalf open_look,
    std::function<void(const Label&, PickerRowState&)> close_tap,
    ShowHalf close_look,
    const RunState& state) {
  auto row = std::make_unique<Panel>("AddMarketRow");
  Styled(*row, "picker-row", Arrangement::kRow);
  // Labels are created in the order of PickerRowText: position, name, id, then the time label
  // inside the open button and the one inside the close button. Adding or moving a label here
  // shifts those positions.
  AddStyledLabel(*row, "MarketPosition", "picker-position");
  AddStyledLabel(*row, "MarketName", "market-name");
  Label& id = AddStyledLabel(*row, "MarketId", "hidden-id");
  // The id label is hidden but stays in the row, because the tap handlers read the market id from
  // its text.
  id.SetActive(false);
  Button& open = AddHalfButton(*row, std::move(open_name));
  Button& close = AddHalfButton(*row, std::move(close_name));
  // Shared by the four click handlers below and kept alive by them, since this function returns
  // before any click. Each row built gets its own state.
  auto remembered = std::make_shared<PickerRowState>();
  // AddHalfButton puts an image in every half button, so the lookup finds one and can be
  // dereferenced.
  Image& open_image = *open.FindFirstOfKind<Image>();
  Image& close_image = *close.FindFirstOfKind<Image>();
  // The tap is added before the look: the look reads the id the tap has just remembered and the
  // selection it has just changed. The other way round, the picture would show the state before
  // the click. The captured label and image belong to the same row as the buttons.
  open.clicked().Add([&id, remembered, open_tap] { open_tap(id, *remembered); });
  open.clicked().Add(
      [&open_image, remembered, &state, open_look] { open_look(open_image, *remembered, state); });
  close.clicked().Add([&id, remembered, close_tap] { close_tap(id, *remembered); });
  close.clicked().Add([&close_image, remembered, &state, close_look] {
    close_look(close_image, *remembered, state);
  });
  return row;
}

}  // namespace

// The open button pairs GetMarketIdCopy with ChangeImage (half 1), the close button
// GetMarketIdCopy1 with ChangeImage1 (half 2). Swapping one of a pair would make a button display
// the other half's state.
std::unique_ptr<Node> BuildAddMarketRow(ManageBettingPanel& betting_panel, const RunState& state) {
  return BuildHalfButtonsRow(
      "GetMarketIdCopy", "GetMarketIdCopy1",
      [&betting_panel](const Label& id, PickerRowState& row) {
        MarketPickers::GetMarketIdCopy(id, row, betting_panel);
      },
      MarketPickers::ChangeImage,
      [&betting_panel](const Label& id, PickerRowState& row) {
        MarketPickers::GetMarketIdCopy1(id, row, betting_panel);
      },
      MarketPickers::ChangeImage1, state);
}

// Uses the same row builder as the main pickers, but its handlers go to `special`, remember the id
// in SelectNumber1 and compare against state.AddMarketbett1, so the two selections stay apart.
void BindSpecialMarketRows(const AddMarketWidgets& add,
                           GetSPacialGame& special,
                           const RunState& state) {
  add.MarketContainer5->SetRowTemplate([&special, &state] {
    return BuildHalfButtonsRow(
        "GetMarketIdCopy2", "GetMarketIdCopy22",
        [&special](const Label& id, PickerRowState& row) {
          MarketPickers::GetMarketIdCopy2(id, row, special);
        },
        MarketPickers::ChangeImage2,
        [&special](const Label& id, PickerRowState& row) {
          MarketPickers::GetMarketIdCopy22(id, row, special);
        },
        MarketPickers::ChangeImage22, state);
  });
}

void BindAddMarketRows(const AddMarketWidgets& add,
                       ManageBettingPanel& betting_panel,
                       const RunState& state) {
  // Both lists feed the same `betting_panel` and read the same selection, so a half chosen in one
  // picker counts as chosen for the other too.
  for (ListContainer* list : {add.MarketContainer1, add.MarketContainer2}) {
    list->SetRowTemplate(
        [&betting_panel, &state] { return BuildAddMarketRow(betting_panel, state); });
  }
}

}  // namespace client

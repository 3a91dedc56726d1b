#include "client/betting/market_picker_layout.h"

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
  Image& mark = button.Add<Image>(button.name() + "Image");
  mark.SetLayout(platform::ui::LayoutHints{
      .preferred_width = 24, .preferred_height = 24, .style_class = "half-image"});
  mark.SetPicture(platform::ui::Picture::Named(kNotSelectBtnPicture));
  AddStyledLabel(button, button.name() + "Time", "half-time");
  return button;
}

Panel& AddPicker(Panel& panel, std::string name, ListContainer*& list, std::string list_name) {
  Panel& picker = Styled(panel.Add<Panel>(std::move(name)), "picker");
  // Column headings over the rows: which market, and which half each button adds.
  Panel& headings =
      Styled(picker.Add<Panel>(picker.name() + "Headings"), "picker-headings", Arrangement::kRow);
  AddStyledLabel(headings, picker.name() + "MarketHeading", "picker-heading-market", "Market");
  AddStyledLabel(headings, picker.name() + "OpenHeading", "picker-heading-half", "Open");
  AddStyledLabel(headings, picker.name() + "CloseHeading", "picker-heading-half", "Close");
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
  w.HideDropDown = &Styled(w.Picker2->Add<Panel>("HideDropDown"), "hint");
  AddStyledLabel(*w.HideDropDown, "HideDropDownText", "hint-text",
                 "Sangam bets are placed on the open half");
  w.HideDropDown->SetActive(false);
  Panel& actions =
      Styled(w.addmarketPanel->Add<Panel>("addmarketActions"), "button-row", Arrangement::kRow);
  w.CancelAddMarket = &AddCaptionedButton(actions, "CancelAddMarket", "Cancel", "secondary-button");
  w.SubmitAddMarket = &AddCaptionedButton(actions, "SubmitAddMarket", "Done", "primary-button");
  w.addmarketPanel->SetActive(false);
  return w;
}

void OpenAddMarketPicker(const AddMarketWidgets& add, int number) {
  add.Picker1->SetActive(number == 1);
  add.Picker2->SetActive(number == 2);
  add.addmarketPanel->SetActive(true);
}

void BindAddMarketPanel(const AddMarketWidgets& add) {
  Panel* panel = add.addmarketPanel;
  add.CancelAddMarket->clicked().Add([panel] { panel->SetActive(false); });
  add.SubmitAddMarket->clicked().Add([panel] { panel->SetActive(false); });
}

std::unique_ptr<Node> BuildAddMarketRow(ManageBettingPanel& betting_panel, const RunState& state) {
  auto row = std::make_unique<Panel>("AddMarketRow");
  Styled(*row, "picker-row", Arrangement::kRow);
  AddStyledLabel(*row, "MarketPosition", "picker-position");
  AddStyledLabel(*row, "MarketName", "market-name");
  Label& id = AddStyledLabel(*row, "MarketId", "hidden-id");
  id.SetActive(false);
  Button& open = AddHalfButton(*row, "GetMarketIdCopy");
  Button& close = AddHalfButton(*row, "GetMarketIdCopy1");
  auto remembered = std::make_shared<PickerRowState>();
  Image& open_image = *open.FindFirstOfKind<Image>();
  Image& close_image = *close.FindFirstOfKind<Image>();
  open.clicked().Add([&id, remembered, &betting_panel] {
    MarketPickers::GetMarketIdCopy(id, *remembered, betting_panel);
  });
  open.clicked().Add([&open_image, remembered, &state] {
    MarketPickers::ChangeImage(open_image, *remembered, state);
  });
  close.clicked().Add([&id, remembered, &betting_panel] {
    MarketPickers::GetMarketIdCopy1(id, *remembered, betting_panel);
  });
  close.clicked().Add([&close_image, remembered, &state] {
    MarketPickers::ChangeImage1(close_image, *remembered, state);
  });
  return row;
}

void BindAddMarketRows(const AddMarketWidgets& add,
                       ManageBettingPanel& betting_panel,
                       const RunState& state) {
  for (ListContainer* list : {add.MarketContainer1, add.MarketContainer2}) {
    list->SetRowTemplate(
        [&betting_panel, &state] { return BuildAddMarketRow(betting_panel, state); });
  }
}

}  // namespace client

/*
 * Builds the digit panel: a form for the value and the points, and below it a result area with the
 * generated rows, totals and submit buttons. BuildDigitPanel creates the frame and then lets two
 * helpers fill one shared widget struct. Groups that belong to certain games are built hidden, so
 * a caller switches them on instead of rebuilding the panel. The list of generated rows has no
 * template yet; BindGeneratedRows supplies it together with the delete action, and must run before
 * rows are wanted.
 */
#include "client/betting/digit_panel_layout.h"

#include <string>
#include <utility>

#include "client/foundation/error_mark_layout.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/scroll_view.h"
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
using platform::ui::TextField;
using platform::ui::Toggle;

// Digits only; `limit` characters at most (0: any number).
TextField& AddDigitField(Node& parent, std::string name, int limit = 0) {
  return AddTextField(parent, std::move(name), ContentType::kIntegerNumber, limit);
}

// A toggle with its caption beside it; `caption_name` names the caption (by default the
// toggle's name followed by "Caption").
Toggle& AddToggle(Node& parent,
                  std::string name,
                  bool on,
                  std::string caption,
                  std::string caption_name = {}) {
  // `name` is still needed here for the line's own name, so this must come before the toggle takes
  // it by move. After that the name is read back from the toggle.
  Panel& line = Styled(parent.Add<Panel>(name + "Line"), "toggle-line", Arrangement::kRow);
  Toggle& toggle = Styled(line.Add<Toggle>(std::move(name), on), "toggle");
  if (caption_name.empty())
    caption_name = toggle.name() + "Caption";
  AddStyledLabel(line, std::move(caption_name), "caption", std::move(caption));
  return toggle;
}

Panel& AddRow(Node& parent, std::string name, std::string style = "field-row") {
  return Styled(parent.Add<Panel>(std::move(name)), std::move(style), Arrangement::kRow);
}

void BuildDescription(Panel& panel, DigitPanelWidgets& w) {
  // Unlike the optional groups that follow, this hint stays active from the start.
  w.ActivePanel = &Styled(panel.Add<Panel>("ActivePanel"), "hint");
  AddStyledLabel(*w.ActivePanel, "ActivePanelText", "hint-text",
                 "Enter the numbers and the points, then tap Generate");

  // The prompt EnterAnk has no text here, so whoever shows this group has to set it. The field
  // takes up to three characters, enough for a panna.
  w.SamgamPanel = &Styled(panel.Add<Panel>("SamgamPanel"), "field-group");
  Panel& first = AddRow(*w.SamgamPanel, "SamgamFirstRow");
  w.EnterAnk = &AddStyledLabel(first, "EnterAnk", "prompt");
  w.StartSamInput = &AddDigitField(first, "StartSamInput", 3);
  w.ErrorInput1 = &AddErrorMark(first, "ErrorInput1");
  w.SamgamPanel->SetActive(false);

  Panel& main = AddRow(panel, "MainFieldRow");
  w.EnterPanan = &AddStyledLabel(main, "EnterPanan", "prompt", "Enter Digit");
  w.inputField = &AddDigitField(main, "inputField", 11);
  w.ErrorInput2 = &AddErrorMark(main, "ErrorInput2");
  w.OpenPacel = &panel.Add<platform::ui::ListContainer>("OpenPacel");
  w.OpenPacel->SetLayout(platform::ui::LayoutHints{
      .arrangement = Arrangement::kGrid, .grid_columns = 5, .style_class = "digit-list"});
  // Each row is a box around one label, so the number is the row's first and only text element.
  w.OpenPacel->SetRowTemplate([] {
    auto row = std::make_unique<Panel>("OpenPacelRow");
    Styled(*row, "digit-chip-box");
    AddStyledLabel(*row, "OpenPacelNumber", "digit-chip");
    return row;
  });

  w.OddEvenPanel = &Styled(panel.Add<Panel>("OddEvenPanel"), "field-group", Arrangement::kRow);
  // The captions start empty because the pair serves more than one choice. They get explicit
  // names, BigOdd1 and BigOdd2, in place of the default "toggle1Caption".
  w.toggle1 = &AddToggle(*w.OddEvenPanel, "toggle1", true, {}, "BigOdd1");
  // AddToggle returns the toggle and not its caption, so the caption is looked up by name. The
  // text must equal the caption name passed one line earlier, or the lookup will not find the
  // label.
  w.BigOdd1 = w.OddEvenPanel->FindAs<Label>("BigOdd1");
  w.toggle2 = &AddToggle(*w.OddEvenPanel, "toggle2", false, {}, "BigOdd2");
  w.BigOdd2 = w.OddEvenPanel->FindAs<Label>("BigOdd2");
  w.OddEvenPanel->SetActive(false);

  w.SPDPTPPanel = &Styled(panel.Add<Panel>("SPDPTPPanel"), "field-group", Arrangement::kRow);
  // SP on and the other two off repeats the defaults of PannaKinds. If the two differed, the
  // screen would show other kinds than the generator uses until a toggle is touched.
  w.toggleSP = &AddToggle(*w.SPDPTPPanel, "toggleSP", true, "SP");
  w.toggleDP = &AddToggle(*w.SPDPTPPanel, "toggleDP", false, "DP");
  w.toggleTP = &AddToggle(*w.SPDPTPPanel, "toggleTP", false, "TP");
  w.SPDPTPPanel->SetActive(false);

  w.maraPannapanel = &Styled(panel.Add<Panel>("maraPannapanel"), "field-group", Arrangement::kRow);
  // One character per field, because PannasByPosition compares the whole field with a single
  // digit. A field left empty matches any digit there.
  w.startNumber = &AddDigitField(*w.maraPannapanel, "startNumber", 1);
  w.centerNumber = &AddDigitField(*w.maraPannapanel, "centerNumber", 1);
  w.endNumber = &AddDigitField(*w.maraPannapanel, "endNumber", 1);
  w.maraPannapanel->SetActive(false);

  w.MOTORPanel = &Styled(panel.Add<Panel>("MOTORPanel"), "field-group");
  AddStyledLabel(*w.MOTORPanel, "MOTORPanelText", "hint-text", "Enter 4 to 11 different digits");
  w.MOTORPanel->SetActive(false);

  Panel& points = AddRow(panel, "PointsRow");
  AddStyledLabel(points, "PointsPrompt", "prompt", "Points");
  // Nine digits allow at most 999999999, which still fits a 32-bit integer.
  w.inputFieldPoint = &AddDigitField(points, "inputFieldPoint", 9);
  w.ErrorInput3 = &AddErrorMark(points, "ErrorInput3");
  w.myButton = &AddCaptionedButton(panel, "myButton", "Generate");
}

// Adds the lower half of the panel from top to bottom: rows, totals, open/close choice, market
// totals, buttons. The order of the calls is the order on screen.
void BuildResult(Panel& panel, DigitPanelWidgets& w) {
  w.EnterDigitActive = &Styled(panel.Add<Panel>("EnterDigitActive"), "result-panel");
  auto& scroll = Styled(w.EnterDigitActive->Add<platform::ui::ScrollView>("EnterDigitScroll"),
                        "result-scroll");
  w.EnterDigitConatiner =
      &Styled(scroll.Add<platform::ui::ListContainer>("EnterDigitConatiner"), "list");
  Panel& counts = AddRow(*w.EnterDigitActive, "EnterDigitTotals", "totals-row");
  AddStyledLabel(counts, "TotalBidsCaption", "caption", "Bids");
  w.TotalBids = &AddStyledLabel(counts, "TotalBids", "total", "0");
  AddStyledLabel(counts, "TotalPointCaption", "caption", "Points");
  w.TotalPoint = &AddStyledLabel(counts, "TotalPoint", "total", "0");

  w.dropdown1 = &Styled(w.EnterDigitActive->Add<platform::ui::Dropdown>("dropdown1"), "dropdown");
  w.dropdown1->SetOptions({"Open", "Close"});
  Panel& markets = AddRow(*w.EnterDigitActive, "EnterDigitMarkets", "totals-row");
  AddStyledLabel(markets, "TotalMarket2Caption", "caption", "Markets");
  // One market-half is the starting count, matching the "1" on the grid panel.
  w.TotalMarket2 = &AddStyledLabel(markets, "TotalMarket2", "total", "1");
  AddStyledLabel(markets, "TotalPoint2Caption", "caption", "Total");
  w.TotalPoint2 = &AddStyledLabel(markets, "TotalPoint2", "total", "0");
  Panel& actions = AddRow(*w.EnterDigitActive, "EnterDigitActions", "button-row");
  w.ShowMarket2 = &AddCaptionedButton(actions, "ShowMarket2", "Add Market", "secondary-button");
  w.BettingArrayTo = &AddCaptionedButton(actions, "BettingArrayTo", "Submit");
  // The result area is hidden separately from the panel around it, so the form can be shown before
  // anything is generated.
  w.EnterDigitActive->SetActive(false);
}

}  // namespace

DigitPanelWidgets BuildDigitPanel(Node& parent) {
  DigitPanelWidgets w;
  w.BettingAnkPanel = &Styled(parent.Add<Panel>("BettingAnkPanel"), "card");
  Panel& title = AddRow(*w.BettingAnkPanel, "BettingAnkPanelTitle", "title-row");
  Panel& heading = Styled(title.Add<Panel>("BettingAnkPanelHeading"), "heading");
  w.Marketname2 = &AddStyledLabel(heading, "Marketname2", "panel-title");
  w.PannaShow2 = &AddStyledLabel(heading, "PannaShow2", "panel-subtitle");
  Button& close = AddCaptionedButton(title, "CloseBettingAnkPanel", "Close", "close-button");
  // The handler takes a copy of the pointer. `w` is a local that is gone once this function
  // returns, so a handler that referred to it would read a dead object.
  Panel* panel = w.BettingAnkPanel;
  close.clicked().Add([panel] { panel->SetActive(false); });
  auto& scroll =
      Styled(w.BettingAnkPanel->Add<platform::ui::ScrollView>("BettingAnkScroll"), "list-scroll");
  Panel& body = Styled(scroll.Add<Panel>("BettingAnkBody"), "form");
  // Both helpers add to the same body, so this order places the form above the results.
  BuildDescription(body, w);
  BuildResult(body, w);
  w.BettingAnkPanel->SetActive(false);
  return w;
}

// Builds one generated row: number, points, a caption, a hidden position label and the delete
// button. Code that finds the texts by position has to count the caption and the hidden label too.
std::unique_ptr<Node> BuildGeneratedRow(const std::function<void(Label&)>& on_delete) {
  auto row = std::make_unique<Panel>("EnterDigitPerfab");
  Styled(*row, "generated-row", Arrangement::kRow);
  AddStyledLabel(*row, "GeneratedNumber", "generated-number");
  AddStyledLabel(*row, "GeneratedPoints", "generated-points");
  AddStyledLabel(*row, "GeneratedCaption", "caption", "Points");
  // This label is not displayed. It carries the row's position for the delete action and has no
  // text until the row is filled.
  Label& position = AddStyledLabel(*row, "GeneratedPosition", "hidden-id");
  position.SetActive(false);
  Button& remove = AddCaptionedButton(*row, "FinalBettArray", "Delete", "close-button");
  // An empty function gets no handler, since calling one would throw. Otherwise the handler keeps
  // its own copy of the callback and a reference to the label in the same row, so the callback
  // reads the position as it stands at the click, not as it was when the row was built.
  if (on_delete)
    remove.clicked().Add([&position, on_delete] { on_delete(position); });
  return row;
}

void BindGeneratedRows(const DigitPanelWidgets& digits, std::function<void(Label&)> on_delete) {
  // The callback is moved into the template, which keeps it for as long as the container holds the
  // template, and each row built later gets a copy.
  digits.EnterDigitConatiner->SetRowTemplate(
      [on_delete = std::move(on_delete)] { return BuildGeneratedRow(on_delete); });
}

}  // namespace client

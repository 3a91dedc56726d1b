/*
 * Connects the digit panel's widgets to the number rules and shows the outcome. Edits run through
 * the live checks, which set the error marks, the generate button and the focus. A press of
 * generate gathers the fields and toggle choices into one entry, lets client::GenerateRecords
 * update the shared betting state, and shows its report. The generated rows and the two-digit list
 * are built by coroutines that add one row per frame, each guarded by a counter that stops an
 * outdated build. Start has to run before edits or presses have any effect.
 */
#include "client/betting/get_number.h"

#include <string>
#include <utility>

#include "client/betting/manage_betting_panel.h"
#include "client/betting/optional_widgets.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/screen.h"
#include "platform/ui/utf8_characters.h"

namespace client {

namespace {

// The games whose digit field lists the two-digit numbers of the digit typed.
constexpr int kCpDigitPannaGame = 9;
constexpr int kJodiFamilyGame = 12;

void Empty(platform::ui::TextField* field) {
  if (field != nullptr)
    field->SetText({});
}

std::string TextOf(const platform::ui::TextField* field) {
  return field != nullptr ? field->text() : std::string();
}

}  // namespace

// The widget struct is copied, but the context is held by reference and must outlive this
// component.
GetNumber::GetNumber(platform::ui::Screen& screen, AppContext& context, DigitPanelWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void GetNumber::OnDestroy() {
  // A zero handler id means Start never registered one, so there is nothing to remove.
  if (widgets_.inputField != nullptr && input_handler_ != 0) {
    widgets_.inputField->value_changed().Remove(input_handler_);
  }
}

// The widgets used here are dereferenced without a null check, so the panel must be fully built
// first. TextOf, Empty and SetShown are the places that allow for an absent one.
void GetNumber::Start() {
  DigitPanelWidgets& w = widgets_;
  input_handler_ = w.inputField->value_changed().Add([this](const std::string& text) {
    OnInputChanged(text);
    ListNumbersOfTypedDigit(text);
  });
  w.StartSamInput->value_changed().Add([this](const std::string& text) { OnInputChanged1(text); });
  // Focus runs from start to centre to end and then on to the points field, so the three positions
  // can be typed without tapping between them.
  FocusNextAfterOneCharacter(w.startNumber, w.centerNumber);
  FocusNextAfterOneCharacter(w.centerNumber, w.endNumber);
  FocusNextAfterOneCharacter(w.endNumber, w.inputFieldPoint);
  w.toggle1->value_changed().Add([this](const bool& on) { OnToggle1Changed(on); });
  w.toggle2->value_changed().Add([this](const bool& on) { OnToggle2Changed(on); });
  w.toggleSP->value_changed().Add([this](const bool& on) { OnToggleSPChanged(on); });
  w.toggleDP->value_changed().Add([this](const bool& on) { OnToggleDPChanged(on); });
  w.toggleTP->value_changed().Add([this](const bool& on) { OnToggleTPChanged(on); });
  w.myButton->clicked().Add([this] { GenerateRecords(); });
}

void GetNumber::FocusNextAfterOneCharacter(platform::ui::TextField* field,
                                           platform::ui::TextField* next) {
  field->value_changed().Add([next](const std::string& text) {
    // Characters are counted, not bytes, so one multi-byte character also moves on. Clearing the
    // field or pasting several characters leaves the focus alone.
    if (platform::ui::CountUtf8Characters(text) == 1)
      next->RequestFocus();
  });
}

void GetNumber::OnInputChanged(const std::string& newValue) {
  // No view means this edit changes nothing on screen: marks, button and focus stay as they are.
  // The first-field check below has no such case and always updates them.
  if (std::optional<LiveCheckView> view =
          CheckMainField(context_.state.betting.ANkNUmber, newValue, flags_)) {
    ShowLiveCheck(*view);
  }
}

void GetNumber::OnInputChanged1(const std::string& newValue) {
  ShowLiveCheck(CheckFirstField(context_.state.betting.ANkNUmber, newValue, flags_));
}

// Both marks and the button are set on each call, so a view that reports no error also clears what
// an earlier edit had shown. The focus moves only when the view names a target.
void GetNumber::ShowLiveCheck(const LiveCheckView& view) {
  SetShown(widgets_.ErrorInput1, view.ErrorInput1);
  SetShown(widgets_.ErrorInput2, view.ErrorInput2);
  widgets_.myButton->SetInteractive(view.button_interactive);
  switch (view.focus) {
    case FocusTarget::kInputField:
      widgets_.inputField->RequestFocus();
      break;
    case FocusTarget::kPointsField:
      widgets_.inputFieldPoint->RequestFocus();
      break;
    case FocusTarget::kNone:
      break;
  }
}

// Only switching on counts. Turning toggle 2 off from here may call its own handler with false,
// which returns at once, so the two handlers cannot keep triggering each other. If the user
// switches both off, ToggelOn_ keeps the last choice.
void GetNumber::OnToggle1Changed(bool isOn) {
  if (!isOn)
    return;
  ToggelOn_ = 1;
  widgets_.toggle2->SetIsOn(false);
}

void GetNumber::OnToggle2Changed(bool isOn) {
  if (!isOn)
    return;
  ToggelOn_ = 2;
  widgets_.toggle1->SetIsOn(false);
}

// These three choices are independent of one another, unlike the two-way pair, and take effect at
// the next press of generate.
void GetNumber::OnToggleSPChanged(bool isOn) {
  kinds_.totalSP = isOn;
}
void GetNumber::OnToggleDPChanged(bool isOn) {
  kinds_.totalDP = isOn;
}
void GetNumber::OnToggleTPChanged(bool isOn) {
  kinds_.totalTP = isOn;
}

void GetNumber::GenerateRecords() {
  DigitPanelWidgets& w = widgets_;
  // Marks and the old result are hidden before the new attempt, so a failed one leaves just its
  // own mark showing.
  for (platform::ui::Panel* panel :
       {w.ErrorInput1, w.ErrorInput2, w.ErrorInput3, w.EnterDigitActive}) {
    SetShown(panel, false);
  }
  // The texts are copied into the entry, so generation works on one snapshot and never touches a
  // widget. A field that is absent reads as empty text.
  const DigitPanelEntry entry{.StartSamInput = TextOf(w.StartSamInput),
                              .inputField = TextOf(w.inputField),
                              .inputFieldPoint = TextOf(w.inputFieldPoint),
                              .ToggelOn = ToggelOn_,
                              .choices = {.kinds = kinds_,
                                          .startNumber = TextOf(w.startNumber),
                                          .centerNumber = TextOf(w.centerNumber),
                                          .endNumber = TextOf(w.endNumber)}};
  GenerationReport report = client::GenerateRecords(entry, context_.state.betting);
  if (report.checks_passed)
    SetShown(w.ActivePanel, false);
  ShowMark(report.mark);
  if (!report.generated)
    return;
  // The result part and its totals appear at once, while the rows follow over the next frames. The
  // totals are used before the rows are moved out of the report.
  SetShown(w.EnterDigitActive, true);
  ShowTotals(report.totals);
  tasks().Start(ShowRecords(std::move(report.rows)));
}

void GetNumber::ShowMark(ErrorMark mark) {
  switch (mark) {
    case ErrorMark::kErrorInput1:
      SetShown(widgets_.ErrorInput1, true);
      break;
    case ErrorMark::kErrorInput2:
      SetShown(widgets_.ErrorInput2, true);
      break;
    case ErrorMark::kErrorInput3:
      SetShown(widgets_.ErrorInput3, true);
      break;
    case ErrorMark::kNone:
      break;
  }
}

void GetNumber::ShowTotals(const GeneratedTotals& totals) {
  SetText(widgets_.TotalBids, std::to_string(totals.TotalBids));
  SetText(widgets_.TotalPoint, totals.TotalPoint);
  // The slip's totals over the selected market-halves follow the numbers.
  if (auto* betting = screen().FindComponent<ManageBettingPanel>())
    betting->ViewShowAmount();
}

// The list is taken by value because the coroutine runs on after GenerateRecords has returned and
// its report is gone.
platform::Task GetNumber::ShowRecords(std::vector<NumberRecorss> data) {
  // Rows of an older list would interleave with these and put row positions out of step
  // with the numbers that deletion removes, so the older list stops adding.
  const int generation = ++rows_generation_;
  platform::ui::ListContainer& rows = *widgets_.EnterDigitConatiner;
  rows.RemoveAllRows();
  // Game and points are read once, before the first wait, so the rows of one list agree even if
  // the state changes while they are being added.
  const int game = context_.state.betting.ANkNUmber;
  const std::string points = std::to_string(context_.state.betting.pointBet);
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (platform::ui::Node* row = rows.AddRow()) {
      std::vector<platform::ui::Label*> texts = row->TextElements();
      // A row with fewer text elements than expected is left unfilled, as indexing it would run
      // past the end. The caption is not written here.
      if (texts.size() >= GeneratedRowText::kCount) {
        texts[GeneratedRowText::kNumber]->SetText(RowNumberText(game, data[i].Value));
        texts[GeneratedRowText::kPoints]->SetText(points);
        // This is the index into the ascending list, the same order in which RemoveIndexArray
        // looks up the number to delete.
        texts[GeneratedRowText::kPosition]->SetText(std::to_string(i));
      }
    }
    co_await platform::NextFrame();
    // If list 1 is waiting when generate is pressed again, the counter becomes 2. List 1 then
    // resumes, finds 1 != 2 and ends without touching the new rows.
    if (generation != rows_generation_)
      co_return;
  }
}

void GetNumber::RemoveIndexArray(int index) {
  if (std::optional<GeneratedTotals> totals =
          client::RemoveIndexArray(index, context_.state.betting)) {
    ShowTotals(*totals);
  }
}

// Works like ShowRecords but with its own counter, so typing a digit does not stop generated rows
// that are still being added, nor the reverse.
platform::Task GetNumber::ShowNumber(int value) {
  const int generation = ++numbers_generation_;
  widgets_.OpenPacel->RemoveAllRows();
  for (int number : GenerateNumbers(context_.state.betting.ANkNUmber, value)) {
    if (platform::ui::Node* row = widgets_.OpenPacel->AddRow()) {
      if (auto* text = row->FindFirstOfKind<platform::ui::Label>()) {
        text->SetText(std::to_string(number));
      }
    }
    co_await platform::NextFrame();
    if (generation != numbers_generation_)
      co_return;
  }
}

void GetNumber::ListNumbersOfTypedDigit(const std::string& text) {
  const int game = context_.state.betting.ANkNUmber;
  const bool lists_numbers = game == kCpDigitPannaGame || game == kJodiFamilyGame;
  // Only the first character decides: "7" and "73" both list the numbers for 7. Empty text or a
  // leading non-digit falls through to emptying the list.
  if (lists_numbers && !text.empty() && text[0] >= '0' && text[0] <= '9') {
    tasks().Start(ShowNumber(text[0] - '0'));
    return;
  }
  ++numbers_generation_;  // a list still being built stops
  widgets_.OpenPacel->RemoveAllRows();
}

// Returns the panel to its empty state for the next game. The toggle choices in ToggelOn_ and
// kinds_ are kept.
void GetNumber::OpenPannaReset() {
  DigitPanelWidgets& w = widgets_;
  // The flags are cleared before the fields, so an edit handler that runs during the clearing does
  // not see the previous game's errors. The panels are hidden after the fields, so a mark such a
  // handler raises does not stay up.
  flags_.errorInp1 = false;
  flags_.errorInp2 = false;
  for (platform::ui::TextField* field : {w.startNumber, w.centerNumber, w.endNumber, w.inputField,
                                         w.inputFieldPoint, w.StartSamInput}) {
    Empty(field);
  }
  for (platform::ui::Panel* panel :
       {w.EnterDigitActive, w.ActivePanel, w.ErrorInput1, w.ErrorInput2, w.ErrorInput3}) {
    SetShown(panel, false);
  }
  ListNumbersOfTypedDigit({});  // the list goes with the digit it was for
}

void GetNumber::HideEnterDigitActive() {
  SetShown(widgets_.EnterDigitActive, false);
}

}  // namespace client

// The digit panel's controller: live checks of the typed description on every edit, the
// choice toggles, generation into the run's published results (the numbers, the points per
// number and the totals that the bet slip reads), the generated rows with their deletion,
// the two-digit list of a digit, and the reset on every game choice.
//
//   GetNumber& digits = screen.Attach<GetNumber>(context, digit_widgets);
//   digits.GenerateRecords();  // the generate button
//
// Threads: UI thread only.
#pragma once

#include <vector>

#include "client/betting/cross_numbers.h"
#include "client/betting/digit_panel_layout.h"
#include "client/betting/generate_records.h"
#include "client/betting/number_rules.h"
#include "client/foundation/app_context.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

class GetNumber : public platform::ui::Component {
 public:
  GetNumber(platform::ui::Screen& screen, AppContext& context, DigitPanelWidgets widgets);
  void OnInputChanged(const std::string& newValue);
  void OnInputChanged1(const std::string& newValue);
  void OnToggle1Changed(bool isOn);
  void OnToggle2Changed(bool isOn);
  void OnToggleSPChanged(bool isOn);
  void OnToggleDPChanged(bool isOn);
  void OnToggleTPChanged(bool isOn);

  void GenerateRecords();
  // Builds the rows, one per frame; a newer list replaces one still being built.
  platform::Task ShowRecords(std::vector<NumberRecorss> data);
  // Removes the number of row `index`; the row itself is the caller's to remove.
  void RemoveIndexArray(int index);
  platform::Task ShowNumber(int value);
  void OpenPannaReset();
  // Hides the result part, as an accepted bet does.
  void HideEnterDigitActive();

  int ToggelOn() const { return ToggelOn_; }
  const PannaKinds& kinds() const { return kinds_; }

  void Start() override;
  // Detaches the main field's handler, as the field may outlive the panel's controller.
  void OnDestroy() override;

 private:
  // Lists the two-digit numbers of the first digit of `text` under the digit field in the
  // games that have such a list; empties the list otherwise.
  void ListNumbersOfTypedDigit(const std::string& text);
  void ShowLiveCheck(const LiveCheckView& view);
  void ShowMark(ErrorMark mark);
  void ShowTotals(const GeneratedTotals& totals);
  // Moves focus to `next` once `field` holds one character.
  void FocusNextAfterOneCharacter(platform::ui::TextField* field, platform::ui::TextField* next);

  AppContext& context_;
  DigitPanelWidgets widgets_;
  int ToggelOn_ = 1;
  // The SP / DP / TP choices; each toggle writes the `totalX` and `MtotalX` flag alike.
  PannaKinds kinds_;
  LiveCheckFlags flags_;
  // Counts the row lists started, so a list still adding rows stops once a newer one starts.
  int rows_generation_ = 0;
  int numbers_generation_ = 0;
  platform::ui::HandlerId input_handler_ = 0;
};

}  // namespace client

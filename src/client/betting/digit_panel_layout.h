// The digit panel: the game's name and the entered market, the prompts and fields of the
// description (one main field, the first field of the two-field forms, the points field),
// the extra parts some games show (two-way choice, SP/DP/TP toggles, the three mera panna
// position fields, motor options, sangam inputs), the error marks beside the fields, the
// generate button, and the result part with the generated rows (number, points, caption,
// position, delete button), its totals, the open/close drop-down, the add-market and
// submit buttons.
//
//   DigitPanelWidgets digits = BuildDigitPanel(frame.Panels);
//   BindGeneratedRows(digits, [&](Label& position) { ... });
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"
#include "platform/ui/toggle.h"

namespace client {

struct DigitPanelWidgets {
  platform::ui::Panel* BettingAnkPanel = nullptr;  // hidden at first
  platform::ui::Label* PannaShow2 = nullptr;
  platform::ui::Label* Marketname2 = nullptr;

  // The description.
  platform::ui::Panel* ActivePanel = nullptr;  // the hint above the fields
  platform::ui::Panel* SamgamPanel = nullptr;
  platform::ui::Label* EnterAnk = nullptr;
  // The first field of the two-field forms: edits are checked through `inputField1` and
  // generation reads `StartSamInput`, so both name this one field.
  platform::ui::TextField* StartSamInput = nullptr;
  platform::ui::Panel* ErrorInput1 = nullptr;
  platform::ui::Label* EnterPanan = nullptr;
  platform::ui::TextField* inputField = nullptr;
  platform::ui::Panel* ErrorInput2 = nullptr;
  platform::ui::ListContainer* OpenPacel = nullptr;  // the two-digit list of a digit

  platform::ui::Panel* OddEvenPanel = nullptr;
  platform::ui::Toggle* toggle1 = nullptr;
  platform::ui::Label* BigOdd1 = nullptr;
  platform::ui::Toggle* toggle2 = nullptr;
  platform::ui::Label* BigOdd2 = nullptr;

  platform::ui::Panel* SPDPTPPanel = nullptr;
  platform::ui::Toggle* toggleSP = nullptr;
  platform::ui::Toggle* toggleDP = nullptr;
  platform::ui::Toggle* toggleTP = nullptr;

  platform::ui::Panel* maraPannapanel = nullptr;
  platform::ui::TextField* startNumber = nullptr;
  platform::ui::TextField* centerNumber = nullptr;
  platform::ui::TextField* endNumber = nullptr;

  platform::ui::Panel* MOTORPanel = nullptr;

  platform::ui::TextField* inputFieldPoint = nullptr;
  platform::ui::Panel* ErrorInput3 = nullptr;
  platform::ui::Button* myButton = nullptr;  // generates

  // The result.
  platform::ui::Panel* EnterDigitActive = nullptr;  // hidden until numbers are generated
  platform::ui::ListContainer* EnterDigitConatiner = nullptr;
  platform::ui::Label* TotalBids = nullptr;
  platform::ui::Label* TotalPoint = nullptr;
  platform::ui::Dropdown* dropdown1 = nullptr;  // "Open", "Close"
  platform::ui::Label* TotalMarket2 = nullptr;
  platform::ui::Label* TotalPoint2 = nullptr;
  platform::ui::Button* ShowMarket2 = nullptr;  // opens add-market picker 2
  platform::ui::Button* BettingArrayTo = nullptr;
};

DigitPanelWidgets BuildDigitPanel(platform::ui::Node& parent);

// Gives the generated rows and the two-digit list their templates; a row's delete button
// passes its position text (a child of the row) to `on_delete`.
void BindGeneratedRows(const DigitPanelWidgets& digits,
                       std::function<void(platform::ui::Label&)> on_delete);

// Positions of a generated row's text elements: the number, its points, the caption and
// the row's position in the generated list (not shown).
struct GeneratedRowText {
  enum : std::size_t { kNumber, kPoints, kCaption, kPosition, kCount };
};

std::unique_ptr<platform::ui::Node> BuildGeneratedRow(
    const std::function<void(platform::ui::Label&)>& on_delete);

}  // namespace client

// The handlers of the picker rows' half buttons and of the generated-number rows' delete
// button. A half button first registers its market-half in the bet's selection, then its
// image shows whether that half is selected; each row keeps the market id of its last tap.
// Deleting a generated number removes its row and the number at the row's position.
//
//   MarketPickers::GetMarketIdCopy(id_text, row_state, betting_panel);
//   MarketPickers::ChangeImage(open_image, row_state, context.state);
//
// Threads: UI thread only.
#pragma once

#include "client/foundation/app_context.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace client {

class GetNumber;
class GetSPacialGame;
class ManageBettingPanel;

// What one picker row remembers between its buttons' handlers.
struct PickerRowState {
  int SelectNumber = 0;   // market id of the last tap on the row's half buttons (0 before)
  int SelectNumber1 = 0;  // the same for the special game's half buttons
};

class MarketPickers {
 public:
  static void GetMarketIdCopy(const platform::ui::Label& Texts,
                              PickerRowState& row,
                              ManageBettingPanel& betting_panel);
  static void GetMarketIdCopy1(const platform::ui::Label& Texts,
                               PickerRowState& row,
                               ManageBettingPanel& betting_panel);
  static void ChangeImage(platform::ui::Image& image,
                          const PickerRowState& row,
                          const RunState& state);
  static void ChangeImage1(platform::ui::Image& image,
                           const PickerRowState& row,
                           const RunState& state);
  // The special game's half buttons (picker 5): a tap toggles the half in its selection.
  static void GetMarketIdCopy2(const platform::ui::Label& Texts,
                               PickerRowState& row,
                               GetSPacialGame& special);
  static void GetMarketIdCopy22(const platform::ui::Label& Texts,
                                PickerRowState& row,
                                GetSPacialGame& special);
  static void ChangeImage2(platform::ui::Image& image,
                           const PickerRowState& row,
                           const RunState& state);
  static void ChangeImage22(platform::ui::Image& image,
                            const PickerRowState& row,
                            const RunState& state);
  // Removes the special game's bet whose row holds `Texts`.
  static void DeletedBetEasy(platform::ui::Label& Texts, GetSPacialGame& special);
  // Removes the generated number whose row holds `Texts`; refused for the CP sangam game.
  static void FinalBettArray(platform::ui::Label& Texts,
                             AppContext& context,
                             GetNumber& get_number);

 private:
  static void Register(const platform::ui::Label& Texts,
                       int half,
                       PickerRowState& row,
                       ManageBettingPanel& betting_panel);
  static void ShowSelection(platform::ui::Image& image,
                            int half,
                            int market,
                            const std::vector<int>& selection);
  // The row's position among its siblings, the row removed; 0 when it is in no list.
  static int RemoveRow(platform::ui::Label& Texts);
};

}  // namespace client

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
class ManageBettingPanel;

// What one picker row remembers between its buttons' handlers.
struct PickerRowState {
  int SelectNumber = 0;  // market id of the last tap on the row's half buttons (0 before)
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
                            const PickerRowState& row,
                            const RunState& state);
};

}  // namespace client

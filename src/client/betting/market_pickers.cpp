/*
 * Turns a tap on a picker row into a change of the bet's selection, then draws the button from
 * that selection. A tap handler parses the market id from the row's label, passes it on with half
 * 1 (open) or 2 (close), and stores it in the row's PickerRowState, where the matching ChangeImage
 * function finds it. The main game and the special game run in parallel with separate state fields
 * and selections. The delete handlers take a row out of its list and use its former position to
 * drop the matching number.
 */
#include "client/betting/market_pickers.h"

#include <algorithm>
#include <optional>

#include "client/betting/bet_slip.h"
#include "client/betting/get_number.h"
#include "client/betting/get_s_pacial_game.h"
#include "client/betting/manage_betting_panel.h"
#include "client/betting/show_market_betting_panel.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/user_data_manager.h"
#include "client/foundation/whole_number.h"
#include "platform/log/log.h"

namespace client {

void MarketPickers::GetMarketIdCopy(const platform::ui::Label& Texts,
                                    PickerRowState& row,
                                    ManageBettingPanel& betting_panel) {
  Register(Texts, 1, row, betting_panel);
}

void MarketPickers::GetMarketIdCopy1(const platform::ui::Label& Texts,
                                     PickerRowState& row,
                                     ManageBettingPanel& betting_panel) {
  Register(Texts, 2, row, betting_panel);
}

// Text that is not a whole number changes neither the selection nor the row, so the look that
// follows redraws from the id of the last good tap. With "12" and half 2, market 12's close half
// is passed on and SelectNumber becomes 12.
void MarketPickers::Register(const platform::ui::Label& Texts,
                             int half,
                             PickerRowState& row,
                             ManageBettingPanel& betting_panel) {
  const std::optional<int> id = ReadWholeNumber(Texts.text());
  if (!id)
    return;
  betting_panel.AddMarketBetting(*id, half);
  row.SelectNumber = *id;
}

// Open half of the special game. The id goes to SelectNumber1, the field ChangeImage2 and
// ChangeImage22 read, and not to SelectNumber.
void MarketPickers::GetMarketIdCopy2(const platform::ui::Label& Texts,
                                     PickerRowState& row,
                                     GetSPacialGame& special) {
  if (const std::optional<int> id = ReadWholeNumber(Texts.text())) {
    special.AddMarketBetting1(*id, 1);
    row.SelectNumber1 = *id;
  }
}

void MarketPickers::GetMarketIdCopy22(const platform::ui::Label& Texts,
                                      PickerRowState& row,
                                      GetSPacialGame& special) {
  if (const std::optional<int> id = ReadWholeNumber(Texts.text())) {
    special.AddMarketBetting1(*id, 2);
    row.SelectNumber1 = *id;
  }
}

void MarketPickers::ChangeImage(platform::ui::Image& image,
                                const PickerRowState& row,
                                const RunState& state) {
  ShowSelection(image, 1, row.SelectNumber, state.betting.AddMarketbett);
}

void MarketPickers::ChangeImage1(platform::ui::Image& image,
                                 const PickerRowState& row,
                                 const RunState& state) {
  ShowSelection(image, 2, row.SelectNumber, state.betting.AddMarketbett);
}

void MarketPickers::ChangeImage2(platform::ui::Image& image,
                                 const PickerRowState& row,
                                 const RunState& state) {
  ShowSelection(image, 1, row.SelectNumber1, state.AddMarketbett1);
}

void MarketPickers::ChangeImage22(platform::ui::Image& image,
                                  const PickerRowState& row,
                                  const RunState& state) {
  ShowSelection(image, 2, row.SelectNumber1, state.AddMarketbett1);
}

// Reduces market and half to the single code under which selections are stored, then searches for
// it. The picture is set on both paths, so a half that has left the selection goes back to the
// unselected picture. A pair without a code is drawn as unselected.
void MarketPickers::ShowSelection(platform::ui::Image& image,
                                  int half,
                                  int market,
                                  const std::vector<int>& selection) {
  const std::optional<int> code = MarketHalfCode(market, half);
  if (code && std::find(selection.begin(), selection.end(), *code) != selection.end()) {
    image.SetPicture(platform::ui::Picture::Named(kSelectBtnPicture));
    return;
  }
  image.SetPicture(platform::ui::Picture::Named(kNotSelectBtnPicture));
  platform::LogInfo("not match");
}

void MarketPickers::FinalBettArray(platform::ui::Label& Texts,
                                   AppContext& context,
                                   GetNumber& get_number) {
  // The refusal comes before RemoveRow, so the row and its number both stay.
  if (context.state.betting.ANkNUmber == game_code::kCpSangam) {
    UserDataManager::ErrorView(context, "can't deleted this", 1);
    return;
  }
  // The row is removed first, as the argument is evaluated before the call, and its old position
  // then picks the number to drop. This holds only while rows and numbers are in the same order.
  get_number.RemoveIndexArray(RemoveRow(Texts));
}

void MarketPickers::DeletedBetEasy(platform::ui::Label& Texts, GetSPacialGame& special) {
  special.RemoveIndex(RemoveRow(Texts));
}

// Expects `Texts` to be a direct child of the row, since the parent is what gets removed.
int MarketPickers::RemoveRow(platform::ui::Label& Texts) {
  platform::ui::Node* row = Texts.parent();
  if (row == nullptr || row->parent() == nullptr) {
    platform::LogError("Parent does not have a grandparent!");
    return 0;
  }
  // The position must be read while the row is still among its siblings. After the removal neither
  // the row nor `Texts` is used again.
  const int position = row->SiblingIndex();
  row->RemoveFromParent();
  return position;
}

}  // namespace client

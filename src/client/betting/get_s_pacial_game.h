// The special game: on the grid panel of games 1 to 5, entered on the open half of the
// special market, the two mode buttons switch between the grid and a typed list of
// numbers with their amounts. The list can cover further market-halves picked in picker 5
// and always covers the special market's half; the whole list goes to "betplacedf.php" in
// one request. The total on the panel is the amount the submit sends.
//
//   GetSPacialGame& special = screen.Attach<GetSPacialGame>(context, widgets);
//   special.AddArrayValue();  // the typed number and amount join the list
//
// While a bet is in flight the submit button is busy and a further submit sends nothing.
//
// Threads: UI thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "platform/runtime/task.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

struct SpecialGameWidgets {
  platform::ui::Panel* ModeButtons = nullptr;  // shown where the special game is offered
  platform::ui::Button* EasyModeButton = nullptr;
  platform::ui::Button* SPModeButton = nullptr;
  platform::ui::Panel* SpecialGamePanel = nullptr;  // the typed entry, in easy mode
  // Every part easy mode shows: the entry, the rows, their totals and buttons.
  std::vector<platform::ui::Node*> special_parts;
  // The grid panel's parts that easy mode hides.
  std::vector<platform::ui::Node*> grid_parts;
  platform::ui::TextField* DigitInput = nullptr;
  platform::ui::Panel* DigitError = nullptr;
  platform::ui::TextField* PointAmount = nullptr;
  platform::ui::Panel* PoinError = nullptr;
  platform::ui::Button* AddArrayValue = nullptr;
  platform::ui::ListContainer* Container = nullptr;
  platform::ui::Label* marketCount = nullptr;
  platform::ui::Label* Point = nullptr;
  platform::ui::Label* Amount = nullptr;
  platform::ui::Button* ShowMarket5 = nullptr;
  platform::ui::Button* MakeBat = nullptr;
};

// Positions of a bet row's text elements.
struct SpecialRowText {
  enum : std::size_t { kNumber, kAmount, kHalf, kCount, kTexts };
};

class GetSPacialGame : public platform::ui::Component {
 public:
  GetSPacialGame(platform::ui::Screen& screen, AppContext& context, SpecialGameWidgets widgets);

  void OnInputChanged(const std::string& newValue);
  bool CheckNumber(int value, const std::string& number);
  void AddArrayValue();
  void addValue(const std::string& value, float amount);
  void ShowData(const std::string& value, float amount);
  float CalculateTotalAmount() const;
  void ViewShowAmount();
  void SubmitAddMarket();
  void AddMarketBetting1(int value, int open);
  void CancelAddMarket();
  void RemoveIndex(int value);
  void Reset();
  void EsayModeOn();
  void SPModeOn();
  // An HTML colour text "#RRGGBB" or "#RRGGBBAA"; anything else gives opaque white.
  static platform::ui::Color HexToColor(std::string_view hex);
  void MakeBat();
  platform::Task Startbet();
  // Offers the mode buttons for the game just chosen and starts in grid mode.
  void ShowModes();

  std::int32_t totalAmount() const { return totalAmount_; }
  bool bet_in_flight() const { return bet_in_flight_; }

  void Start() override;

 private:
  int SpecialHalf() const;
  void SetSubmitBusy(bool busy);

  AppContext& context_;
  SpecialGameWidgets widgets_;
  std::int32_t totalAmount_ = 0;
  bool bet_in_flight_ = false;
};

}  // namespace client

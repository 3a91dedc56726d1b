// The handlers of the market-row, chart-row and game-menu-row buttons. Each gets the row's
// id text (a market id or a game type code, written by the list that built the row), reads
// it as a decimal int and calls the feature that acts on it; a text that is not a decimal
// int makes the tap do nothing.
//
//   GetMarketId::OpenMaketOpen(id_text, market_betting, betting_panel);
//   GetMarketId::PannanIdd(code_text, betting_panel);
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/label.h"

namespace client {

class ManageBettingPanel;
class MarketBetting;

class GetMarketId {
 public:
  // The whole text as a decimal int, or nothing.
  static std::optional<int> ReadId(const platform::ui::Label& texts);

  // Enters the market for its open half, then records that the open half was asked for
  // (also when the entry was refused).
  static void OpenMaketOpen(const platform::ui::Label& texts,
                            MarketBetting& market_betting,
                            ManageBettingPanel& betting_panel);
  static void OpenMaketClose(const platform::ui::Label& texts,
                             MarketBetting& market_betting,
                             ManageBettingPanel& betting_panel);
  // Opens the result calendar of the market.
  static void CalendarIdd(const platform::ui::Label& texts,
                          const std::function<void(int)>& getCalendarId);
  // Starts the game type of a menu row.
  static void PannanIdd(const platform::ui::Label& Texts, ManageBettingPanel& betting_panel);
};

}  // namespace client

// The handlers of the market-row, chart-row, unclear-market-row and game-menu-row buttons.
// Each gets the row's id text (a market id or a game type code, written by the list that
// built the row), reads it as a decimal int and calls the feature that acts on it; a text
// that is not a decimal int makes the tap do nothing. The betting operations come as callbacks from the screen.
//
//   GetMarketId::OpenMaketOpen(id_text, market_betting, record_half);
//   GetMarketId::PannanIdd(code_text, start_game);
//
// Threads: UI thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/ui/label.h"

namespace client {

class MarketBetting;

class GetMarketId {
 public:
  // The whole text as a decimal int, or nothing.
  static std::optional<int> ReadId(const platform::ui::Label& texts);

  // Enters the market for its open half, then records through `opencloseValue` that the
  // open half was asked for (also when the entry was refused).
  static void OpenMaketOpen(const platform::ui::Label& texts,
                            MarketBetting& market_betting,
                            const std::function<void(int)>& opencloseValue);
  static void OpenMaketClose(const platform::ui::Label& texts,
                             MarketBetting& market_betting,
                             const std::function<void(int)>& opencloseValue);
  // Opens the result calendar of the market.
  static void CalendarIdd(const platform::ui::Label& texts,
                          const std::function<void(int)>& getCalendarId);
  // Opens the unclear wallet's lines of the market through `GetMarketId`.
  static void marketHistroy(const platform::ui::Label& texts,
                            const std::function<void(int)>& GetMarketId);
  // Opens the inbox message of a row through `OpneMail`, logging the id text.
  static void getmailId(const platform::ui::Label& texts,
                        const std::function<void(int)>& OpneMail);
  // Starts the game type of a menu row through `getumber`.
  static void PannanIdd(const platform::ui::Label& Texts,
                        const std::function<void(int)>& getumber);
};

}  // namespace client

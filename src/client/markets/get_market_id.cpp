#include "client/markets/get_market_id.h"

#include <charconv>

#include "client/betting/manage_betting_panel.h"
#include "client/markets/market_betting.h"

namespace client {

std::optional<int> GetMarketId::ReadId(const platform::ui::Label& texts) {
  const std::string& text = texts.text();
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

void GetMarketId::OpenMaketOpen(const platform::ui::Label& texts,
                                MarketBetting& market_betting,
                                ManageBettingPanel& betting_panel) {
  const std::optional<int> id = ReadId(texts);
  if (!id)
    return;
  market_betting.OpenMaket(*id, 1);
  betting_panel.opencloseValue(1);
}

void GetMarketId::OpenMaketClose(const platform::ui::Label& texts,
                                 MarketBetting& market_betting,
                                 ManageBettingPanel& betting_panel) {
  const std::optional<int> id = ReadId(texts);
  if (!id)
    return;
  market_betting.OpenMaket(*id, 2);
  betting_panel.opencloseValue(2);
}

void GetMarketId::CalendarIdd(const platform::ui::Label& texts,
                              const std::function<void(int)>& getCalendarId) {
  const std::optional<int> id = ReadId(texts);
  if (id && getCalendarId)
    getCalendarId(*id);
}

void GetMarketId::PannanIdd(const platform::ui::Label& Texts, ManageBettingPanel& betting_panel) {
  if (const std::optional<int> code = ReadId(Texts))
    betting_panel.getumber(*code);
}

}  // namespace client

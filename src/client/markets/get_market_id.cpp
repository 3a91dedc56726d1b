/*
 * Turns a tap on a row into a call with the row's number: each handler parses the label through
 * ReadId and passes the result on only if parsing succeeded. The class keeps no state; the two
 * market handlers also pass the half, 1 for open and 2 for close.
 */
#include "client/markets/get_market_id.h"

#include "client/foundation/whole_number.h"
#include "client/markets/market_betting.h"
#include "platform/log/log.h"

namespace client {

// "12" gives 12, while "12a" gives nothing, as the whole text has to be the number.
std::optional<int> GetMarketId::ReadId(const platform::ui::Label& texts) {
  return ReadWholeNumber(texts.text());
}

// OpenMaket returns no result, so opencloseValue runs after it whatever it decided. The callback
// is not tested here and must be set.
void GetMarketId::OpenMaketOpen(const platform::ui::Label& texts,
                                MarketBetting& market_betting,
                                const std::function<void(int)>& opencloseValue) {
  const std::optional<int> id = ReadId(texts);
  if (!id)
    return;
  market_betting.OpenMaket(*id, 1);
  opencloseValue(1);
}

void GetMarketId::OpenMaketClose(const platform::ui::Label& texts,
                                 MarketBetting& market_betting,
                                 const std::function<void(int)>& opencloseValue) {
  const std::optional<int> id = ReadId(texts);
  if (!id)
    return;
  market_betting.OpenMaket(*id, 2);
  opencloseValue(2);
}

void GetMarketId::CalendarIdd(const platform::ui::Label& texts,
                              const std::function<void(int)>& getCalendarId) {
  const std::optional<int> id = ReadId(texts);
  if (id && getCalendarId)
    getCalendarId(*id);
}

// The parameter GetMarketId hides the class name inside this body, so the call below runs the
// callback. An empty callback is skipped.
void GetMarketId::marketHistroy(const platform::ui::Label& texts,
                                const std::function<void(int)>& GetMarketId) {
  const std::optional<int> id = ReadId(texts);
  if (id && GetMarketId)
    GetMarketId(*id);
}

void GetMarketId::getmailId(const platform::ui::Label& texts,
                            const std::function<void(int)>& OpneMail) {
  // Logged before parsing, so a text that is no number still appears in the log.
  platform::LogInfo(texts.text());
  if (const std::optional<int> id = ReadId(texts))
    OpneMail(*id);
}

void GetMarketId::PannanIdd(const platform::ui::Label& Texts,
                            const std::function<void(int)>& getumber) {
  if (const std::optional<int> code = ReadId(Texts))
    getumber(*code);
}

}  // namespace client

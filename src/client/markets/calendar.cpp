/*
 * Shows the result chart of one market. getCalendarId looks the market up in the cached list, sets
 * the heading, hides an earlier notice and starts GetCalendar, which fetches and decodes the reply
 * and ends in MarketShow or ShowNoData. Both of those clear the rows first, so weeks of two charts
 * never mix. The two Format functions turn the raw week and day texts into the lines of a cell.
 */
#include "client/markets/calendar.h"

#include <algorithm>
#include <utility>

#include "client/foundation/exchange.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "platform/log/log.h"

namespace client {

std::span<const platform::json::FieldBinding> JsonFields(const CalendarData1*) {
  using platform::json::Element;
  using platform::json::KeyPath;
  // Bound by hand so that reading the key also records that it was there.
  static constexpr platform::json::FieldBinding kFields[] = {
      {.key = "data",
       .read =
           [](void* record, const Element& value, const KeyPath& path) {
             auto& calendar = *static_cast<CalendarData1*>(record);
             // Set as soon as the key is met, whatever it holds, so an empty array gives true with
             // no weeks.
             calendar.has_data = true;
             platform::json::ReadInto(value, path, calendar.data);
           },
       .write =
           [](const void* record, platform::json::JsonWriter& writer) {
             platform::json::WriteValue(writer, static_cast<const CalendarData1*>(record)->data);
           }}};
  return kFields;
}

Calendar::Calendar(platform::ui::Screen& screen, AppContext& context, CalendarWidgets widgets)
    : Component(screen), context_(context), widgets_(widgets) {}

void Calendar::getCalendarId(int number) {
  // Stored before the lookup, so marketCalendar() reports the requested id even if no such market
  // is cached.
  marketCalendar_ = number;
  platform::LogInfo("Requested Market ID: " + std::to_string(number));
  const std::vector<Marketdata> markets =
      JsonHelper::FromJson<Marketdata>(context_.state.MarketsData);
  const auto market = std::find_if(markets.begin(), markets.end(),
                                   [number](const Marketdata& m) { return m.id == number; });
  // An unknown id changes the heading but sends no request and does not open the panel.
  if (market == markets.end()) {
    widgets_.MarketNameShow->SetText("Market ID not found!");
    platform::LogWarning("Market ID not found in JSON data.");
    return;
  }
  widgets_.MarketNameShow->SetText(market->marketname + " - Chart");
  // The notice of an earlier chart without data goes when another chart opens.
  widgets_.ShowErrorImage->SetActive(false);
  widgets_.ShowError->SetText("");
  tasks().Start(GetCalendar(number));
  widgets_.ChartPanel->SetActive(true);
}

platform::Task Calendar::GetCalendar(int marketCalendar) {
  std::vector<std::string> values{std::to_string(marketCalendar)};
  Exchanged<RawBody> answer =
      co_await context_.api.Exchange<RawBody>(endpoint::kCalendar, std::move(values));
  if (!answer.handled())
    co_return;
  auto decoded = platform::json::Decode<CalendarData1>(answer.body);
  if (decoded && decoded->has_data) {
    MarketShow(decoded->data);
    co_return;
  }
  if (!decoded)
    platform::LogWarning("Chart reply could not be decoded: " + decoded.error());
  ShowNoData();
}

void Calendar::ShowNoData() {
  ClearCalendar();
  widgets_.ShowErrorImage->SetActive(true);
  widgets_.ShowError->SetText("Data not Found");
}

void Calendar::MarketShow(const std::vector<Data>& data) {
  platform::LogInfo("MarketShow called with " + std::to_string(data.size()) + " entries.");
  ClearCalendar();
  for (const Data& week : data) {
    platform::ui::Node* row = widgets_.CalendarContainer->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < CalendarRowText::kCount)
      continue;
    texts[CalendarRowText::kDateRange]->SetText(FormatDateRange(week.time));
    // Pointers in day order let the loop put day d into label kFirstDay + d.
    const std::string* days[] = {&week.day0, &week.day1, &week.day2, &week.day3,
                                 &week.day4, &week.day5, &week.day6};
    for (std::size_t d = 0; d < 7; ++d)
      texts[CalendarRowText::kFirstDay + d]->SetText(FormatDayData(*days[d]));
  }
}

void Calendar::ClearCalendar() {
  widgets_.CalendarContainer->RemoveAllRows();
}

std::string Calendar::FormatDateRange(std::string_view time) {
  std::vector<std::string_view> parts;
  // Splits at each dash and keeps empty parts: "a--b" gives "a", "" and "b", and an empty text
  // gives one empty part.
  for (std::size_t start = 0;;) {
    const std::size_t dash = time.find('-', start);
    // For the last part `dash` is npos, which as a length takes the rest of the text.
    parts.push_back(time.substr(start, dash == std::string_view::npos ? dash : dash - start));
    if (dash == std::string_view::npos)
      break;
    start = dash + 1;
  }
  // Six parts are two dates of three parts each; with any other number there is no telling where
  // the first date ends.
  if (parts.size() != 6)
    return std::string(time);
  std::string out;
  // The middle dash gives way to four characters, so the result is three longer than the input and
  // fits without growing.
  out.reserve(time.size() + 4);
  out.append(parts[0]).append("-").append(parts[1]).append("-").append(parts[2]);
  out.append("\nto\n");
  out.append(parts[3]).append("-").append(parts[4]).append("-").append(parts[5]);
  return out;
}

std::string Calendar::FormatDayData(std::string_view dayData) {
  // The last slice below covers positions 7 to 9, so a shorter text could not fill all three
  // digits of each column.
  if (dayData.size() < 10)
    return std::string(dayData);
  // Positions 3 and 6 are separators and are dropped, as is everything after position 9.
  // "123-65-456" gives o = "123", j = "65" and c = "456", so the lines hold 1 and 4, then 2, 65
  // and 5, then 3 and 6.
  const std::string_view o = dayData.substr(0, 3);
  const std::string_view j = dayData.substr(4, 2);
  const std::string_view c = dayData.substr(7, 3);
  std::string out;
  out.reserve(64);
  out.append(1, o[0]).append("       ").append(1, c[0]).append("\n");
  out.append(1, o[1]).append(" <b><size=22px>").append(j).append("</size></b> ").append(1, c[1]);
  out.append("\n").append(1, o[2]).append("       ").append(1, c[2]);
  return out;
}

}  // namespace client

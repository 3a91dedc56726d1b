// A market's result chart: fetched from "calendar.php" each time a chart row is tapped,
// one row per week with the date range and the seven day cells. A day cell shows the open
// panna as a column of digits on the left, the close panna as a column on the right and
// the jodi large between them; a cell that is not a whole result is shown as it came.
//
//   screen.Attach<Calendar>(context, chart_widgets);
//   calendar.getCalendarId(3);  // from the chart row of market 3
//
// Threads: UI thread only.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/foundation/app_context.h"
#include "client/markets/calendar_layout.h"
#include "platform/json/record_binding.h"
#include "platform/runtime/task.h"
#include "platform/ui/component.h"

namespace client {

// One week of the chart.
struct Data {
  std::string time;  // "dd-mm-yyyy-dd-mm-yyyy"
  std::string day0, day1, day2, day3, day4, day5, day6;
};
MATKA_JSON_FIELDS(Data, time, day0, day1, day2, day3, day4, day5, day6)

// The reply, one object. `has_data` tells a reply without a `data` key (no chart: the
// no-data notice) from one with an empty array (an empty chart).
struct CalendarData1 {
  std::vector<Data> data;
  bool has_data = false;
};
std::span<const platform::json::FieldBinding> JsonFields(const CalendarData1*);

class Calendar : public platform::ui::Component {
 public:
  Calendar(platform::ui::Screen& screen, AppContext& context, CalendarWidgets widgets);

  void getCalendarId(int number);
  platform::Task GetCalendar(int marketCalendar);
  void MarketShow(const std::vector<Data>& data);
  void ClearCalendar();

  // "p0-p1-p2\nto\np3-p4-p5" for six parts; any other text unchanged.
  static std::string FormatDateRange(std::string_view time);
  // Three lines of markup for a cell of at least 10 characters; a shorter one unchanged.
  static std::string FormatDayData(std::string_view dayData);

  int marketCalendar() const { return marketCalendar_; }

 private:
  void ShowNoData();

  AppContext& context_;
  CalendarWidgets widgets_;
  int marketCalendar_ = 0;
};

}  // namespace client

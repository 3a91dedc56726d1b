// What a user waits on when a history list arrives: a page of 100 bet rows replacing the
// previous page and drawn through the Qt renderer (layout and paint), and a market's chart
// of 52 weeks built from its reply, and drawn. Each must fit well inside a 16.7 ms frame.
//
//   build/release/bench/history/history_pages_bench
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QApplication>
#include <QWidget>
#include <filesystem>

#include "client/foundation/app_context.h"
#include "client/foundation/history_records.h"
#include "client/history/bet_history_layout.h"
#include "client/history/my_birds_history.h"
#include "client/markets/calendar.h"
#include "client/markets/calendar_layout.h"
#include "desktop/qt_renderer.h"
#include "desktop/theme.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/screen.h"
#include "platform/ui/screen_host.h"
#include "tests/support/scripted_http_client.h"

namespace {

QApplication& Qt() {
  static int argc = 1;
  static char name[] = "history_pages_bench";
  static char* argv[] = {name, nullptr};
  if (qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // Never destroyed: a static QApplication would go after Qt's own statics at exit and
  // crash there.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// A screen with one feature's panels over a frame loop, a clock and a store of its own.
struct BenchScreen {
  BenchScreen()
      : dir(std::filesystem::temp_directory_path() /
            ("matka-history-bench-" + std::to_string(getpid()))),
        prefs((std::filesystem::create_directories(dir), dir / "prefs.json")) {}
  ~BenchScreen() { std::filesystem::remove_all(dir); }

  // No server: the lists are filled from replies made here, and nothing is sent.
  test_support::ScriptedHttpClient http;
  platform::FrameLoop loop{http};
  platform::ManualClock clock{*platform::ParseIso8601("2026-05-01T10:00:00+05:30")};
  std::filesystem::path dir;
  platform::Prefs prefs;
  platform::ui::ScreenHost screens{loop};
  client::RunState state;
  client::AppContext context{loop, clock, prefs, screens, {}, state};
};

std::vector<client::MarketdataHistroy> HundredBets(int page) {
  std::vector<client::MarketdataHistroy> bets;
  for (int k = 0; k < 100; ++k) {
    client::MarketdataHistroy bet;
    bet.status = 1;
    bet.marketname = "Market " + std::to_string(k % 12 + 1);
    bet.amount = 10 + k;
    bet.panna = k % 26 + 1;
    bet.numberstring = std::to_string(100 + (k + page) % 900);
    bet.opneclose = k % 2 + 1;
    bet.time = "01-05-2026 10:" + std::to_string(10 + k % 50);
    bet.winning = k % 3 == 0 ? 950.5f : 0;
    bets.push_back(bet);
  }
  return bets;
}

void BM_HundredBetRowsDrawn(benchmark::State& bench) {
  desktop::ApplyTheme(Qt());
  BenchScreen s;
  client::BetHistoryWidgets widgets;
  s.screens.Register("Lobby", [&](platform::ui::Screen& screen) {
    widgets = client::BuildBetHistoryPanels(screen);
    screen.Attach<client::MyBirdsHistory>(s.context, widgets, client::LoadingSpinner{});
  });
  s.screens.Load("Lobby");
  widgets.MyBirdsPanel->SetActive(true);
  auto& history = *s.screens.current()->FindComponent<client::MyBirdsHistory>();
  const std::vector<client::MarketdataHistroy> pages[] = {HundredBets(0), HundredBets(1)};
  QWidget viewport;
  viewport.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  viewport.show();
  desktop::QtRenderer renderer(viewport);
  renderer.Render(s.screens.current());
  int page = 0;
  for (auto _ : bench) {
    history.MarketShow(pages[page ^= 1]);
    renderer.Render(s.screens.current());
    benchmark::DoNotOptimize(renderer.Grab().width());
    // The rest of the frame: the event loop delivers what the page posted (the old rows'
    // deferred deletes, layout requests), as the app's loop does after every frame.
    QCoreApplication::processEvents();
  }
  if (widgets.MyBirdConatiner->RowCount() != 100)
    bench.SkipWithError("expected 100 rows");
  renderer.Render(nullptr);
}
BENCHMARK(BM_HundredBetRowsDrawn)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

std::vector<client::Data> FiftyTwoWeeks() {
  std::vector<client::Data> weeks(52);
  for (int w = 0; w < 52; ++w) {
    client::Data& week = weeks[w];
    week.time = "04-05-2025-10-05-2025";
    for (std::string* day :
         {&week.day0, &week.day1, &week.day2, &week.day3, &week.day4, &week.day5, &week.day6})
      *day = w % 5 == 4 ? "***" : "123-68-459";
  }
  return weeks;
}

// The chart panel with its controller on a screen of its own, shown.
struct ChartScreen : BenchScreen {
  ChartScreen() {
    screens.Register("Lobby", [this](platform::ui::Screen& screen) {
      widgets = client::BuildCalendarPanel(screen);
      screen.Attach<client::Calendar>(context, widgets);
    });
    screens.Load("Lobby");
    widgets.ChartPanel->SetActive(true);
    calendar = screens.current()->FindComponent<client::Calendar>();
  }

  client::CalendarWidgets widgets;
  client::Calendar* calendar = nullptr;
};

// The chart's rows built from a decoded 52-week reply: what `GetCalendar` does on arrival.
void BM_FiftyTwoWeekChartBuilt(benchmark::State& bench) {
  ChartScreen s;
  const std::vector<client::Data> weeks = FiftyTwoWeeks();
  for (auto _ : bench) {
    s.calendar->MarketShow(weeks);
    benchmark::DoNotOptimize(s.widgets.CalendarContainer->RowCount());
  }
  if (s.widgets.CalendarContainer->RowCount() != 52)
    bench.SkipWithError("expected 52 rows");
}
BENCHMARK(BM_FiftyTwoWeekChartBuilt)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The same chart also drawn through the Qt renderer, as the user sees it arrive.
void BM_FiftyTwoWeekChartDrawn(benchmark::State& bench) {
  desktop::ApplyTheme(Qt());
  ChartScreen s;
  const std::vector<client::Data> weeks = FiftyTwoWeeks();
  QWidget viewport;
  viewport.resize(desktop::kPhoneWidth, desktop::kPhoneHeight);
  viewport.show();
  desktop::QtRenderer renderer(viewport);
  for (auto _ : bench) {
    s.calendar->MarketShow(weeks);
    renderer.Render(s.screens.current());
    benchmark::DoNotOptimize(renderer.Grab().width());
    QCoreApplication::processEvents();
  }
  renderer.Render(nullptr);
}
BENCHMARK(BM_FiftyTwoWeekChartDrawn)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

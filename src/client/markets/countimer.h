// The two live countdowns of one market row: to the open time and to the close time, both
// read from the row's time text ("HH:mm - HH:mm"). They start 2 seconds after the row is
// built, tick every second against the wall clock (so a late tick never drifts), show
// hh:mm:ss in green and end at "00:00:00" in black.
//
//   auto timer = std::make_unique<Countimer>(loop, clock, time_text, startt, end);
//   timer->Start();
//
// Threads: UI thread only.
#pragma once

#include <string>

#include "platform/runtime/clock.h"
#include "platform/runtime/task.h"
#include "platform/runtime/task_scope.h"
#include "platform/ui/label.h"

namespace client {

class Countimer {
 public:
  static constexpr platform::ui::Color kRunning{0, 1, 0, 1};
  static constexpr platform::ui::Color kFinished{0, 0, 0, 1};

  // The labels belong to the row, which outlives this object (the list owner destroys the
  // timers before it removes the rows).
  Countimer(platform::FrameLoop& loop,
            const platform::Clock& clock,
            platform::ui::Label* myText,
            platform::ui::Label* Startt,
            platform::ui::Label* End);

  // Schedules Counter 2 seconds from now.
  void Start();
  // Reads the two times out of the row's text and starts both countdowns.
  void Counter();

  // "01:05:09" for 1 h 5 min 9.7 s; fractions of a second are dropped.
  static std::string FormatRemaining(platform::Ticks remaining);

 private:
  platform::Task ShowTime(std::string time_text, platform::ui::Label* target);

  const platform::Clock& clock_;
  platform::ui::Label* myText_;
  platform::ui::Label* Startt_;
  platform::ui::Label* End_;
  platform::TaskScope tasks_;
};

}  // namespace client

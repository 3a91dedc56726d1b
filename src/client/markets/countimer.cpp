/*
 * Splits a row's time text into an open and a close part and runs one coroutine for each, which
 * rewrites its label about once a second until that time is reached. Start only schedules Counter;
 * Counter cuts the text and launches ShowTime twice in tasks_, so the countdowns share the clock
 * but end independently.
 */
#include "client/markets/countimer.h"

#include <cstdio>

#include "platform/log/log.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/time_awaiter.h"

namespace client {

namespace {

constexpr std::size_t kTimeLength = 5;
// In "09:30 - 21:45" the open time fills positions 0 to 4, the separator 5 to 7 and the close time
// 8 to 12.
constexpr std::size_t kCloseTimeAt = 8;

}  // namespace

Countimer::Countimer(platform::FrameLoop& loop,
                     const platform::Clock& clock,
                     platform::ui::Label* myText,
                     platform::ui::Label* Startt,
                     platform::ui::Label* End)
    : clock_(clock), myText_(myText), Startt_(Startt), End_(End), tasks_(loop) {}

void Countimer::Start() {
  tasks_.After(2, [this] { Counter(); });
}

void Countimer::Counter() {
  if (myText_ == nullptr) {
    platform::LogWarning("myText is not assigned!");
    return;
  }
  const std::string& text = myText_->text();
  // Under 13 characters there is no full close time, and substr(8) would throw on a text shorter
  // than 8. The labels then keep what they show.
  if (text.size() < kCloseTimeAt + kTimeLength)
    return;
  tasks_.Start(ShowTime(text.substr(0, kTimeLength), Startt_));
  tasks_.Start(ShowTime(text.substr(kCloseTimeAt, kTimeLength), End_));
}

std::string Countimer::FormatRemaining(platform::Ticks remaining) {
  const auto total = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
  return buffer;
}

// Takes time_text by value, so the coroutine's frame owns it and does not depend on Counter's
// temporary substring.
platform::Task Countimer::ShowTime(std::string time_text, platform::ui::Label* target) {
  if (time_text.empty()) {
    platform::LogWarning("Start or End time is empty!");
    co_return;
  }
  const platform::ParsedTimeOfDay due = platform::ParseTimeOfDay(time_text);
  if (!due.ok) {
    platform::LogError("Invalid time format: " + due.error);
    co_return;
  }
  auto remaining = [&] { return due.since_midnight - platform::LocalTimeOfDay(clock_.LocalNow()); };
  auto finish = [target] {
    if (target == nullptr)
      return;
    target->SetText("00:00:00");
    target->SetColor(kFinished);
  };
  if (remaining() <= platform::Ticks::zero()) {
    finish();
    co_return;
  }
  while (true) {
    if (target != nullptr) {
      target->SetText(FormatRemaining(remaining()));
      target->SetColor(kRunning);
    }
    co_await platform::Wait(1);
    // Tested straight after the wait, so a time that has passed goes to finish() and not to
    // FormatRemaining. With 0.4 s left the label already reads 00:00:00 in kRunning and changes
    // colour on the next tick.
    if (remaining() <= platform::Ticks::zero()) {
      platform::LogInfo("Timer expired.");
      finish();
      co_return;
    }
  }
}

}  // namespace client

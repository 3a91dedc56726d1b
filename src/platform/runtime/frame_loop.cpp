#include "platform/runtime/frame_loop.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/task_awaiter.h"

namespace platform {
namespace {

// Frame time is kept in whole nanoseconds so that repeated dts add up exactly (ten ticks of
// 0.1 s reach a 1 s wait, which summed doubles would miss).
std::int64_t ToNanoseconds(double seconds) {
  return std::llround(seconds * 1e9);
}

}  // namespace

FrameLoop::FrameLoop(HttpClient& http) : http_(http) {}

void FrameLoop::Tick(double dt) {
  assert(!ticking_ && "FrameLoop::Tick is not re-entrant");
  ticking_ = true;
  frame_time_ns_ += ToNanoseconds(dt);
  frame_seq_limit_ = next_seq_;

  http_.DeliverCompletions();
  if (MainThreadDispatcher::Exists())
    MainThreadDispatcher::Instance().Drain();
  RunDelayedCalls();
  ResumeWokenTasks();
  RunFrameCallbacks(dt);
  RunEndOfFrame();
  ticking_ = false;
}

bool FrameLoop::IsIdle() const {
  bool dispatcher_empty =
      !MainThreadDispatcher::Exists() || MainThreadDispatcher::Instance().IsEmpty();
  return !http_.HasPending() && dispatcher_empty && end_of_frame_.empty();
}

double FrameLoop::FrameTime() const {
  return static_cast<double>(frame_time_ns_) / 1e9;
}

void FrameLoop::PostEndOfFrame(std::function<void()> action) {
  end_of_frame_.push_back(std::move(action));
}

void FrameLoop::AddDelayedCall(double seconds, std::function<void()> fn, const void* owner) {
  delayed_.emplace(KeyAfter(seconds), DelayedCall{std::move(fn), owner});
}

FrameCallbackHandle FrameLoop::AddFrameCallback(std::function<void(double)> fn, const void* owner) {
  std::uint64_t id = next_seq_++;
  frame_callbacks_.emplace(
      id, FrameCallback{std::make_shared<std::function<void(double)>>(std::move(fn)), owner});
  return FrameCallbackHandle(this, id);
}

void FrameLoop::StopFrameCallback(std::uint64_t id) {
  frame_callbacks_.erase(id);
}

FrameLoop::TimerKey FrameLoop::AddWake(double seconds, TaskAwaiter* awaiter) {
  TimerKey key = KeyAfter(seconds);
  wakes_.emplace(key, awaiter);
  return key;
}

void FrameLoop::RemoveWake(const TimerKey& key) {
  wakes_.erase(key);
}

void FrameLoop::RemoveOwnedBy(const void* owner) {
  std::erase_if(delayed_, [owner](const auto& entry) { return entry.second.owner == owner; });
  std::erase_if(frame_callbacks_,
                [owner](const auto& entry) { return entry.second.owner == owner; });
}

// A negative delay counts as zero, which keeps work scheduled during a frame behind the
// due work scheduled before it (see RunDelayedCalls).
FrameLoop::TimerKey FrameLoop::KeyAfter(double seconds) {
  return TimerKey{frame_time_ns_ + ToNanoseconds(std::max(seconds, 0.0)), next_seq_++};
}

bool FrameLoop::Ready(const TimerKey& key) const {
  return key.due_ns <= frame_time_ns_ && key.seq < frame_seq_limit_;
}

// Timers are ordered by due time, then sequence; among those due, the ones scheduled during
// this frame come last (they can only be due "now"), so the first entry that is not Ready
// ends the step. Each entry is taken out before it runs, as running it may add or remove
// others.
void FrameLoop::RunDelayedCalls() {
  while (!delayed_.empty() && Ready(delayed_.begin()->first)) {
    std::function<void()> fn = std::move(delayed_.begin()->second.fn);
    delayed_.erase(delayed_.begin());
    fn();
  }
}

void FrameLoop::ResumeWokenTasks() {
  while (!wakes_.empty() && Ready(wakes_.begin()->first)) {
    TaskAwaiter* awaiter = wakes_.begin()->second;
    wakes_.erase(wakes_.begin());
    awaiter->ResumeTask();
  }
}

void FrameLoop::RunFrameCallbacks(double dt) {
  auto it = frame_callbacks_.begin();
  while (it != frame_callbacks_.end() && it->first < frame_seq_limit_) {
    std::uint64_t id = it->first;
    std::shared_ptr<std::function<void(double)>> fn = it->second.fn;
    (*fn)(dt);
    it = frame_callbacks_.upper_bound(id);
  }
}

void FrameLoop::RunEndOfFrame() {
  std::vector<std::function<void()>> actions = std::move(end_of_frame_);
  end_of_frame_.clear();
  for (auto& action : actions)
    action();
}

}  // namespace platform

/*
 * Answers push calls from values set in advance, with no service behind them. Each request builds
 * its answer under the lock, then passes a closure to Complete, which runs it at once or queues it
 * while completions are held. RunHeldOnWorker drains that queue on another thread. Listeners are
 * plain pointers that the caller owns, called only by the two Raise methods.
 */
#include "platform/device/headless_push_messaging.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {

HeadlessPushMessaging::HeadlessPushMessaging(PushDependencyStatus status, std::string token)
    : status_(status), token_(std::move(token)) {}

void HeadlessPushMessaging::CheckDependencies(std::function<void(PushCheck)> done) {
  PushCheck check;
  {
    std::lock_guard lock(mutex_);
    check = check_failure_.empty()
                ? PushCheck{.completed = true, .failure = {}, .status = status_}
                : PushCheck{.completed = false, .failure = check_failure_, .status = status_};
  }
  // Called after the lock is released, because Complete takes the same non-recursive mutex.
  Complete([done = std::move(done), check = std::move(check)] { done(check); });
}

PushApp HeadlessPushMessaging::DefaultApp() {
  return PushApp{kDefaultPushAppName};
}

void HeadlessPushMessaging::GetToken(std::function<void(PushToken)> done) {
  PushToken answer;
  {
    std::lock_guard lock(mutex_);
    // Failed requests are counted too.
    ++token_requests_;
    // A scripted error wins over the dependency status. With neither in the way, an empty `token_`
    // gives `ok` false and an empty `error`.
    if (!token_error_.empty()) {
      answer.error = token_error_;
    } else if (status_ != PushDependencyStatus::kAvailable) {
      answer.error = "push messaging is unavailable";
    } else {
      answer.ok = !token_.empty();
      answer.token = token_;
    }
  }
  Complete([done = std::move(done), answer = std::move(answer)] { done(answer); });
}

void HeadlessPushMessaging::AddListener(PushListener* listener) {
  std::lock_guard lock(mutex_);
  listeners_.push_back(listener);
}

void HeadlessPushMessaging::RemoveListener(PushListener* listener) {
  // Waits for a Raise call in progress, so the listener gets no call after this returns.
  std::lock_guard lock(mutex_);
  // Drops every entry of a listener that was added more than once.
  std::erase(listeners_, listener);
}

void HeadlessPushMessaging::FailDependencyCheck(std::string failure) {
  std::lock_guard lock(mutex_);
  check_failure_ = std::move(failure);
}

void HeadlessPushMessaging::FailTokenRequests(std::string error) {
  std::lock_guard lock(mutex_);
  token_error_ = std::move(error);
}

void HeadlessPushMessaging::HoldCompletions() {
  std::lock_guard lock(mutex_);
  hold_ = true;
}

void HeadlessPushMessaging::RunHeldOnWorker() {
  std::vector<std::function<void()>> held;
  {
    std::lock_guard lock(mutex_);
    // Taken out under the lock but run without it, so a completion may call this object again.
    // Holding stays on, so a request made there waits for the next run.
    held.swap(held_);
  }
  std::thread worker([&held] {
    for (auto& completion : held)
      completion();
  });
  worker.join();
}

bool HeadlessPushMessaging::HasPendingCalls() const {
  return held_count() != 0;
}

std::size_t HeadlessPushMessaging::held_count() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

int HeadlessPushMessaging::token_requests() const {
  std::lock_guard lock(mutex_);
  return token_requests_;
}

void HeadlessPushMessaging::RaiseToken(const std::string& token) {
  std::lock_guard lock(mutex_);
  for (PushListener* listener : listeners_)
    listener->OnTokenReceived(token);
}

void HeadlessPushMessaging::RaiseMessage(const PushMessage& message) {
  std::lock_guard lock(mutex_);
  for (PushListener* listener : listeners_)
    listener->OnMessageReceived(message);
}

void HeadlessPushMessaging::Complete(std::function<void()> completion) {
  {
    std::lock_guard lock(mutex_);
    if (hold_) {
      held_.push_back(std::move(completion));
      return;
    }
  }
  // Runs unlocked, so the callback may make another request.
  completion();
}

}  // namespace platform

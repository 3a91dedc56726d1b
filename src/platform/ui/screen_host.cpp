#include "platform/ui/screen_host.h"

#include <utility>

#include "platform/log/log.h"

namespace platform::ui {

ScreenHost::ScreenHost(platform::FrameLoop& loop) : loop_(loop) {}

ScreenHost::~ScreenHost() {
  // The current screen first closes, so none of its code runs into the closed ones.
  if (current_ != nullptr)
    current_->Close();
  current_.reset();
  closed_.clear();
}

void ScreenHost::Register(std::string name, ScreenBuilder builder) {
  builders_[std::move(name)] = std::move(builder);
}

bool ScreenHost::Load(std::string_view name) {
  const auto builder = builders_.find(name);
  if (builder == builders_.end()) {
    platform::LogError("Unknown screen: " + std::string(name));
    return false;
  }
  if (current_ != nullptr) {
    current_->Close();
    closed_.push_back(std::move(current_));
    // Destroyed at the end of this frame (or of the next one, when loaded between
    // frames), after whatever code called Load has returned.
    loop_.PostEndOfFrame([weak = weak_factory_.GetWeakHandle()] {
      ScreenHost* host = weak.Get();
      if (host == nullptr)
        return;
      // Moved out first: a destructor that loads a screen must not grow the list
      // being cleared.
      std::vector<std::unique_ptr<Screen>> doomed = std::move(host->closed_);
      host->closed_.clear();
    });
  }
  current_ = std::make_unique<Screen>(std::string(name), *this, loop_);
  Screen* screen = current_.get();
  builder->second(*screen);
  // A builder or a starting component may already have loaded another screen; Open
  // does nothing on a closed one.
  screen->Open();
  return true;
}

std::string_view ScreenHost::current_name() const {
  return current_ == nullptr ? std::string_view() : std::string_view(current_->name());
}

void ScreenHost::PressBack() {
  back_pressed_ = true;
  loop_.PostEndOfFrame([weak = weak_factory_.GetWeakHandle()] {
    if (ScreenHost* host = weak.Get())
      host->back_pressed_ = false;
  });
}

}  // namespace platform::ui

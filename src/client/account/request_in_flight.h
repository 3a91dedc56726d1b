// One request at a time for a save or change button: while the request runs, the button
// is not interactive and a second press (or call) sends nothing.
//
//   if (flight_.busy()) return;
//   tasks().Start(Send(flight_.Begin()));  // the Task holds the returned Pass until it ends
//
// Threads: UI thread only.
#pragma once

#include "platform/ui/button.h"

namespace client {

class RequestInFlight {
 public:
  // Held by the request's task; the button is free again when it is destroyed, whether
  // the task ran to its end or was cancelled with its screen.
  class [[nodiscard]] Pass {
   public:
    explicit Pass(RequestInFlight& owner) : owner_(&owner) {}
    Pass(Pass&& other) noexcept : owner_(other.owner_) { other.owner_ = nullptr; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
    Pass& operator=(Pass&&) = delete;
    ~Pass() {
      if (owner_ != nullptr)
        owner_->End();
    }

   private:
    RequestInFlight* owner_;
  };

  // `button` may be null (a controller driven by calls only).
  explicit RequestInFlight(platform::ui::Button* button) : button_(button) {}

  bool busy() const { return busy_; }
  Pass Begin() {
    busy_ = true;
    if (button_ != nullptr)
      button_->SetInteractive(false);
    return Pass(*this);
  }

 private:
  void End() {
    busy_ = false;
    if (button_ != nullptr)
      button_->SetInteractive(true);
  }

  platform::ui::Button* button_;
  bool busy_ = false;
};

}  // namespace client

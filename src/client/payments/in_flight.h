// Marks a request as in flight for as long as the task that sends it lives, so that a
// second press of its button while it waits sends nothing. Held in the task's frame, so
// the mark clears on every path: the reply handled, the exchange failed, or the task
// destroyed with its screen.
//
//   if (sending_) return;
//   ...  // in the task:  InFlight mark(sending_);
//
// Threads: UI thread only.
#pragma once

namespace client {

class InFlight {
 public:
  explicit InFlight(bool& flag) : flag_(flag) { flag_ = true; }
  ~InFlight() { flag_ = false; }
  InFlight(const InFlight&) = delete;
  InFlight& operator=(const InFlight&) = delete;

 private:
  bool& flag_;
};

}  // namespace client

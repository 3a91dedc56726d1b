// An ordered list of handlers for one widget event (a click, a changed value).
// Handlers run in the order they were added; the list may change while it fires.
//
//   HandlerId id = button.clicked().Add([this] { Submit(); });
//   field.value_changed().Remove(id);
//
// Threads: UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform::ui {

using HandlerId = std::uint64_t;

template <typename... Args>
class EventHandlers {
 public:
  using Handler = std::function<void(const Args&...)>;

  EventHandlers() = default;
  EventHandlers(const EventHandlers&) = delete;
  EventHandlers& operator=(const EventHandlers&) = delete;
  ~EventHandlers() {
    // A handler may destroy the widget that fires it (a row's delete button removes
    // the row); marking every entry removed stops the rest of that firing.
    for (auto& entry : entries_)
      entry->removed = true;
  }

  HandlerId Add(Handler handler) {
    entries_.push_back(std::make_shared<Entry>(Entry{++last_id_, std::move(handler), false}));
    return last_id_;
  }

  void Remove(HandlerId id) {
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& entry) {
      if (entry->id != id)
        return false;
      entry->removed = true;
      return true;
    });
  }

  // Runs the handlers present when the firing starts, in order, skipping any that an
  // earlier handler removed. Arguments are taken by value so they stay valid even if
  // a handler destroys their owner.
  void Fire(Args... args) const {
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (!entry->removed)
        entry->handler(args...);
    }
  }

 private:
  struct Entry {
    HandlerId id;
    Handler handler;
    bool removed;
  };

  std::vector<std::shared_ptr<Entry>> entries_;
  HandlerId last_id_ = 0;
};

}  // namespace platform::ui

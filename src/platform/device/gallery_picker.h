// Lets the user choose one picture from the device's gallery (the profile picture).
//
//   picker.Pick("image/*", [](GalleryPick pick) { if (pick.outcome == ...) Load(pick.path); });
//
// Threads: UI thread only; `done` runs on the UI thread, once.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>

namespace platform {

enum class PickOutcome { kPicked, kCancelled, kPermissionDenied };

struct GalleryPick {
  PickOutcome outcome = PickOutcome::kCancelled;
  std::string path;  // the chosen file, when kPicked
};

class GalleryPicker {
 public:
  using Done = std::function<void(GalleryPick)>;
  virtual ~GalleryPicker() = default;
  // `mime_filter` such as "image/*".
  virtual void Pick(const std::string& mime_filter, Done done) = 0;
};

// Headless picker: answers each Pick with the next scripted answer, or kCancelled when
// none is left, synchronously.
class ScriptedGalleryPicker : public GalleryPicker {
 public:
  void Push(GalleryPick answer) { answers_.push_back(std::move(answer)); }
  void Pick(const std::string& /*mime_filter*/, Done done) override {
    GalleryPick answer;
    if (!answers_.empty()) {
      answer = std::move(answers_.front());
      answers_.pop_front();
    }
    done(std::move(answer));
  }

 private:
  std::deque<GalleryPick> answers_;
};

}  // namespace platform

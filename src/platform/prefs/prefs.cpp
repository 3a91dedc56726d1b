/*
 * Keeps the values in a map under one mutex and lets a single background thread write them out.
 * Each real change raises a generation number and wakes the writer, which serialises the whole map
 * and replaces the file with the lock released. Flush compares those numbers to learn whether its
 * changes were tried and whether they reached the disk. The destructor sets the stop flag and
 * joins the writer, which first attempts whatever is still pending.
 */
#include "platform/prefs/prefs.h"

#include <utility>

namespace platform {
namespace {

template <typename T>
T Read(const PrefsMap& values, std::string_view key, T default_value) {
  auto it = values.find(key);
  if (it == values.end()) {
    return default_value;
  }
  // get_if gives null when the key holds another type, so a type mismatch falls back just like a
  // missing key.
  const T* value = std::get_if<T>(&it->second);
  return value != nullptr ? *value : default_value;
}

}  // namespace

Prefs::Prefs(std::filesystem::path file)
    : file_(std::move(file)), values_(file_.Load()), writer_([this] { RunWriter(); }) {}

Prefs::~Prefs() {
  {
    // Setting the flag under the lock keeps the writer from missing the wake-up between testing
    // its condition and going to sleep.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_writer_.notify_one();
  writer_.join();
}

std::string Prefs::GetString(std::string_view key, std::string_view default_value) const {
  std::lock_guard lock(mutex_);
  return Read(values_, key, std::string(default_value));
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t default_value) const {
  std::lock_guard lock(mutex_);
  return Read(values_, key, default_value);
}

float Prefs::GetFloat(std::string_view key, float default_value) const {
  std::lock_guard lock(mutex_);
  return Read(values_, key, default_value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, PrefsValue(std::string(value)));
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
  Set(key, PrefsValue(value));
}

void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, PrefsValue(value));
}

void Prefs::Set(std::string_view key, PrefsValue value) {
  {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) {
      // Values of different types compare unequal, so int 1 replaced by float 1 still counts as a
      // change.
      if (it->second == value) {
        return;  // the file already says this
      }
      it->second = std::move(value);
    } else {
      values_.emplace(std::string(key), std::move(value));
    }
    ++generation_;
  }
  wake_writer_.notify_one();
}

bool Prefs::HasKey(std::string_view key) const {
  std::lock_guard lock(mutex_);
  return values_.find(key) != values_.end();
}

void Prefs::RemoveKey(std::string_view key) {
  {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
      return;
    }
    values_.erase(it);
    ++generation_;
  }
  wake_writer_.notify_one();
}

bool Prefs::Flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = generation_;
  // With change 5 tried but only 4 on disk, lowering the attempted number to 4 makes the writer's
  // wait condition true again.
  if (disk_generation_ < target && attempted_generation_ >= target) {
    // The last attempt failed and nothing changed since: try again now.
    attempted_generation_ = disk_generation_;
    wake_writer_.notify_one();
  }
  // A simulated crash ends the writer, so waiting on the numbers alone could block forever.
  write_done_.wait(lock, [&] { return crashed_ || attempted_generation_ >= target; });
  return disk_generation_ >= target;
}

std::vector<PrefsEntry> Prefs::Snapshot() const {
  std::lock_guard lock(mutex_);
  std::vector<PrefsEntry> entries;
  entries.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    entries.push_back({key, value});
  }
  return entries;
}

void Prefs::SetBeforeRenameHookForTesting(BeforeRenameHook hook) {
  std::lock_guard lock(mutex_);
  before_rename_ = std::move(hook);
}

int Prefs::completed_writes() const {
  std::lock_guard lock(mutex_);
  return completed_writes_;
}

void Prefs::RunWriter() {
  std::unique_lock lock(mutex_);
  while (!crashed_) {
    wake_writer_.wait(lock, [&] { return stopping_ || generation_ > attempted_generation_; });
    if (generation_ <= attempted_generation_) {
      return;  // stopping with nothing left to write
    }
    // Everything changed up to now goes into this one write; later changes wait for the next.
    const std::uint64_t generation = generation_;
    // Text, number and hook are taken under one lock, so the number describes exactly this text;
    // the slow disk work then runs unlocked.
    const std::string text = PrefsFile::Serialize(values_);
    const BeforeRenameHook hook = before_rename_;
    lock.unlock();
    const ReplaceOutcome outcome = file_.Replace(text, hook);
    lock.lock();
    // Uses the number captured before unlocking: if generation_ rose from 7 to 9 during the write,
    // 7 is recorded and the loop writes again. A failed attempt is recorded too, which prevents
    // endless retries.
    attempted_generation_ = generation;
    if (outcome == ReplaceOutcome::kWritten) {
      disk_generation_ = generation;
      ++completed_writes_;
    }
    crashed_ = outcome == ReplaceOutcome::kCrashed;
    write_done_.notify_all();
  }
}

}  // namespace platform

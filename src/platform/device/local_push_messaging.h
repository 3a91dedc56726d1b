// The desktop's stand-in for the push-messaging service: no messages ever arrive, the
// dependency check answers as `--push` says, and the registration token is one random
// value per install, kept in a file of the data folder, so a reinstall is a new device.
//
//   LocalPushMessaging push(folder.FilePath("push_token"), PushMode::kLocal);
//   push.GetToken(on_token);  // runs on a worker thread, like the real client
//
// Threads: any thread; callbacks run on a worker thread that the object joins when destroyed.
#pragma once

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/push_messaging.h"

namespace platform {

enum class PushMode { kLocal, kOff };

class LocalPushMessaging : public PushMessaging {
 public:
  LocalPushMessaging(std::filesystem::path token_file, PushMode mode);
  ~LocalPushMessaging() override;

  void CheckDependencies(std::function<void(PushCheck)> done) override;
  PushApp DefaultApp() override;
  void GetToken(std::function<void(PushToken)> done) override;
  void AddListener(PushListener* listener) override;
  void RemoveListener(PushListener* listener) override;
  bool HasPendingCalls() const override;

 private:
  // The stored token, created on first use; empty with `error` set when the file fails.
  std::string LoadOrCreateToken(std::string& error);
  void RunOnWorker(std::function<void()> work);

  const std::filesystem::path token_file_;
  const PushMode mode_;
  std::mutex mutex_;  // guards the token file and `workers_`
  std::vector<std::jthread> workers_;
  // Calls whose callback has not returned yet.
  std::atomic<int> pending_calls_ = 0;
};

}  // namespace platform

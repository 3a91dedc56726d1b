#include "platform/device/local_push_messaging.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <random>
#include <utility>

#include "platform/log/log.h"

namespace platform {

namespace {

std::string RandomHex(size_t bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::random_device device;
  std::string out;
  out.reserve(bytes * 2);
  for (size_t i = 0; i < bytes; ++i) {
    const unsigned value = device() & 0xFFu;
    out.push_back(kDigits[value >> 4]);
    out.push_back(kDigits[value & 0xFu]);
  }
  return out;
}

// Writes `text` to a new owner-only file; false when the file exists or cannot be made.
bool WriteNewPrivateFile(const std::filesystem::path& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0)
    return false;
  const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                  ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

LocalPushMessaging::LocalPushMessaging(std::filesystem::path token_file, PushMode mode)
    : token_file_(std::move(token_file)), mode_(mode) {}

LocalPushMessaging::~LocalPushMessaging() {
  std::vector<std::jthread> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  // jthread joins as `workers` goes out of scope.
}

void LocalPushMessaging::CheckDependencies(std::function<void(PushCheck)> done) {
  const PushDependencyStatus status = mode_ == PushMode::kLocal
                                          ? PushDependencyStatus::kAvailable
                                          : PushDependencyStatus::kUnavailableDisabled;
  RunOnWorker([done = std::move(done), status] {
    done(PushCheck{.completed = true, .failure = {}, .status = status});
  });
}

PushApp LocalPushMessaging::DefaultApp() {
  return PushApp{kDefaultPushAppName};
}

void LocalPushMessaging::GetToken(std::function<void(PushToken)> done) {
  RunOnWorker([this, done = std::move(done)] {
    if (mode_ == PushMode::kOff) {
      done(PushToken{.ok = false, .token = {}, .error = "push messaging is off"});
      return;
    }
    std::string error;
    std::string token = LoadOrCreateToken(error);
    // A registration token is a secret from the moment it is read.
    Log::Instance().RegisterSecret(token);
    done(PushToken{.ok = !token.empty(), .token = std::move(token), .error = std::move(error)});
  });
}

void LocalPushMessaging::AddListener(PushListener* /*listener*/) {
  // The stand-in has no service behind it: no token refresh or message ever arrives.
}

void LocalPushMessaging::RemoveListener(PushListener* /*listener*/) {}

std::string LocalPushMessaging::LoadOrCreateToken(std::string& error) {
  std::lock_guard lock(mutex_);
  for (int attempt = 0; attempt < 2; ++attempt) {
    std::ifstream in(token_file_);
    std::string token;
    if (in && std::getline(in, token) && !token.empty())
      return token;
    // O_EXCL: if another process made the file meanwhile, the next pass reads its token.
    if (WriteNewPrivateFile(token_file_, RandomHex(32)))
      continue;
  }
  error = "cannot keep the push token in " + token_file_.string();
  return {};
}

bool LocalPushMessaging::HasPendingCalls() const {
  return pending_calls_.load() != 0;
}

void LocalPushMessaging::RunOnWorker(std::function<void()> work) {
  // Counted from the call until its callback has returned, so there is no moment when the
  // call is neither pending here nor queued for the UI thread by its callback.
  ++pending_calls_;
  std::lock_guard lock(mutex_);
  workers_.emplace_back([this, work = std::move(work)] {
    work();
    --pending_calls_;
  });
}

}  // namespace platform

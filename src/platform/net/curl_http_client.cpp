#include "platform/net/curl_http_client.h"

#include <mutex>
#include <string>
#include <utility>
#include <variant>

#include "platform/log/log.h"
#include "platform/net/curl_handle_pool.h"

namespace platform {
namespace {

// curl_multi_poll returns earlier when curl has a timer due or the UI thread wakes it;
// this only bounds an idle wait.
constexpr int kIdlePollMs = 1000;

HttpResult Failure(std::string error) {
  HttpResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpClientSettings settings)
    : settings_(std::move(settings)), worker_([this] { RunWorker(); }) {}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    Wake();
  }
  worker_.join();
  if (multi_ != nullptr)
    curl_.multi_cleanup(multi_);
}

RequestId CurlHttpClient::Start(HttpRequest request, HttpCallback done) {
  const RequestId id = next_id_++;
  callbacks_.emplace(id, std::move(done));
  Post({Command::Kind::kStart, id, std::move(request)});
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  if (callbacks_.erase(id) == 0)
    return;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(completed_, [id](const Completion& c) { return c.id == id; });
  }
  Post({Command::Kind::kCancel, id, {}});
}

void CurlHttpClient::DeliverCompletions() {
  std::unique_lock lock(mutex_);
  // Most frames have nothing to deliver; an empty queue costs no allocation then.
  if (completed_.empty())
    return;
  std::deque<Completion> ready;
  ready.swap(completed_);
  lock.unlock();
  for (Completion& completion : ready) {
    // Looked up one by one: an earlier callback may have cancelled a later transfer.
    auto found = callbacks_.find(completion.id);
    if (found == callbacks_.end())
      continue;
    HttpCallback done = std::move(found->second);
    callbacks_.erase(found);
    done(std::move(completion.result));
  }
}

bool CurlHttpClient::HasPending() const {
  return !callbacks_.empty();
}

bool CurlHttpClient::WaitForCompletion(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return completion_ready_.wait_for(lock, timeout, [this] { return !completed_.empty(); });
}

void CurlHttpClient::Post(Command command) {
  std::string refusal;
  {
    std::lock_guard lock(mutex_);
    if (load_error_.empty()) {
      commands_.push_back(std::move(command));
      // A worker still loading libcurl takes the queue as soon as it is ready.
      Wake();
      return;
    }
    refusal = load_error_;
  }
  if (command.kind == Command::Kind::kStart)
    Complete(command.id, Failure(std::move(refusal)));
}

void CurlHttpClient::Wake() {
  if (multi_ != nullptr) {
    curl_.multi_wakeup(multi_);
  } else {
    work_ready_.notify_one();
  }
}

void CurlHttpClient::Complete(RequestId id, HttpResult result) {
  {
    std::lock_guard lock(mutex_);
    completed_.push_back({id, std::move(result)});
  }
  completion_ready_.notify_all();
}

bool CurlHttpClient::SetUp() {
  auto loaded = CurlLibrary::Open(settings_.curl_library);
  CURLM* multi = nullptr;
  std::string error;
  if (auto* curl = std::get_if<CurlLibrary>(&loaded)) {
    static std::once_flag global_init;
    std::call_once(global_init, [curl] { curl->global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl->multi_init();
    if (multi == nullptr)
      error = "HTTP client unavailable";
  } else {
    error = std::move(std::get<std::string>(loaded));
  }

  std::deque<Command> refused;
  {
    std::lock_guard lock(mutex_);
    if (multi != nullptr) {
      curl_ = std::get<CurlLibrary>(loaded);
      multi_ = multi;
      return true;
    }
    load_error_ = error;
    refused.swap(commands_);
  }
  LogError("HTTP client: " + error + "; every request will fail");
  for (Command& command : refused) {
    if (command.kind == Command::Kind::kStart)
      Complete(command.id, Failure(error));
  }
  return false;
}

void CurlHttpClient::RunWorker() {
  {
    // Loading waits for the first request. Measured at start-up: while the dynamic loader
    // maps libcurl's thirty-odd libraries it holds the lock that starting any thread
    // needs, so a load begun at construction stalled the UI thread's next thread start
    // for the whole load instead of running beside it.
    std::unique_lock lock(mutex_);
    work_ready_.wait(lock, [this] { return stopping_ || !commands_.empty(); });
    if (stopping_)
      return;
  }
  if (!SetUp())
    return;
  // Only this thread writes multi_, and it is set for good by now.
  CURLM* const multi = multi_;
  CurlHandlePool handles(curl_, multi);
  for (;;) {
    std::deque<Command> commands;
    {
      std::lock_guard lock(mutex_);
      if (stopping_)
        return;
      commands.swap(commands_);
    }
    for (Command& command : commands) {
      if (command.kind == Command::Kind::kCancel) {
        handles.Cancel(command.id);
      } else if (!handles.Start(command.id, command.request, settings_)) {
        Complete(command.id, Failure("cannot start the transfer"));
      }
    }

    int running = 0;
    curl_.multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* message = curl_.multi_info_read(multi, &queued)) {
      if (message->msg != CURLMSG_DONE)
        continue;
      auto [id, result] = handles.Finish(message->easy_handle, message->data.result);
      Complete(id, std::move(result));
    }
    curl_.multi_poll(multi, nullptr, 0, kIdlePollMs, nullptr);
  }
}

}  // namespace platform

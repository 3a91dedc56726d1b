#include "platform/net/curl_http_client.h"

#include <mutex>
#include <string>
#include <utility>

#include "platform/log/log.h"
#include "platform/net/curl_handle_pool.h"

namespace platform {
namespace {

// curl_multi_poll returns earlier when curl has a timer due or the UI thread wakes it;
// this only bounds an idle wait.
constexpr int kIdlePollMs = 1000;

CURLM* CreateMulti() {
  static std::once_flag global_init;
  std::call_once(global_init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_multi_init();
}

HttpResult Failure(std::string error) {
  HttpResult result;
  result.error = std::move(error);
  return result;
}

}  // namespace

CurlHttpClient::CurlHttpClient(HttpClientSettings settings)
    : settings_(settings), multi_(CreateMulti()) {
  if (multi_ == nullptr) {
    LogError("HTTP client: curl_multi_init failed; every request will fail");
    return;
  }
  worker_ = std::thread([this] { RunWorker(); });
}

CurlHttpClient::~CurlHttpClient() {
  if (multi_ == nullptr)
    return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  curl_multi_wakeup(multi_);
  worker_.join();
  curl_multi_cleanup(multi_);
}

RequestId CurlHttpClient::Start(HttpRequest request, HttpCallback done) {
  const RequestId id = next_id_++;
  callbacks_.emplace(id, std::move(done));
  if (multi_ == nullptr) {
    Complete(id, Failure("HTTP client unavailable"));
  } else {
    Post({Command::Kind::kStart, id, std::move(request)});
  }
  return id;
}

void CurlHttpClient::Cancel(RequestId id) {
  if (callbacks_.erase(id) == 0)
    return;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(completed_, [id](const Completion& c) { return c.id == id; });
  }
  if (multi_ != nullptr)
    Post({Command::Kind::kCancel, id, {}});
}

void CurlHttpClient::DeliverCompletions() {
  std::deque<Completion> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(completed_);
  }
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
  {
    std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
  }
  curl_multi_wakeup(multi_);
}

void CurlHttpClient::Complete(RequestId id, HttpResult result) {
  {
    std::lock_guard lock(mutex_);
    completed_.push_back({id, std::move(result)});
  }
  completion_ready_.notify_all();
}

void CurlHttpClient::RunWorker() {
  CurlHandlePool handles(multi_);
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
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE)
        continue;
      auto [id, result] = handles.Finish(message->easy_handle, message->data.result);
      Complete(id, std::move(result));
    }
    curl_multi_poll(multi_, nullptr, 0, kIdlePollMs, nullptr);
  }
}

}  // namespace platform

/*
 * Moves easy handles between the idle list and running transfers on the multi handle. Start reuses
 * an idle handle or creates one; Finish and Cancel both give it back through Recycle, which keeps
 * or frees it. The pool owns the easy handles but not the multi handle, which must still exist
 * when the destructor detaches the running transfers.
 */
#include "platform/net/curl_handle_pool.h"

namespace platform {
namespace {

// More idle handles than this are freed: a phone rarely has more requests in flight.
constexpr std::size_t kMaxIdleHandles = 8;

}  // namespace

CurlHandlePool::~CurlHandlePool() {
  for (auto& [id, transfer] : running_) {
    curl_.multi_remove_handle(multi_, transfer->easy());
    curl_.easy_cleanup(transfer->easy());
  }
  for (CURL* easy : idle_)
    curl_.easy_cleanup(easy);
}

bool CurlHandlePool::Start(RequestId id,
                           const HttpRequest& request,
                           const HttpClientSettings& settings) {
  CURL* easy = TakeIdle();
  if (easy == nullptr)
    return false;
  auto transfer = std::make_unique<CurlTransfer>(curl_, id, easy, request, settings);
  if (curl_.multi_add_handle(multi_, easy) != CURLM_OK) {
    Recycle(std::move(transfer));
    return false;
  }
  running_.emplace(id, std::move(transfer));
  return true;
}

void CurlHandlePool::Cancel(RequestId id) {
  auto found = running_.find(id);
  if (found == running_.end())
    return;
  Recycle(std::move(found->second));
  running_.erase(found);
}

std::pair<RequestId, HttpResult> CurlHandlePool::Finish(CURL* easy, CURLcode code) {
  CurlTransfer* transfer = nullptr;
  // The handle's private pointer leads from curl's message back to the transfer, so `easy` must
  // belong to a running one.
  curl_.easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
  const RequestId id = transfer->id();
  // The id and result are taken before Recycle destroys the transfer.
  HttpResult result = transfer->Finish(code);
  auto found = running_.find(id);
  Recycle(std::move(found->second));
  running_.erase(found);
  return {id, std::move(result)};
}

CURL* CurlHandlePool::TakeIdle() {
  if (idle_.empty())
    return curl_.easy_init();
  CURL* easy = idle_.back();
  idle_.pop_back();
  curl_.easy_reset(easy);  // clears the options; keeps the DNS and TLS session caches
  return easy;
}

void CurlHandlePool::Recycle(std::unique_ptr<CurlTransfer> transfer) {
  // Read out first, because the handle outlives the transfer that is destroyed below.
  CURL* easy = transfer->easy();
  curl_.multi_remove_handle(multi_, easy);  // harmless for a handle that was never added
  transfer.reset();
  if (idle_.size() < kMaxIdleHandles) {
    idle_.push_back(easy);
  } else {
    curl_.easy_cleanup(easy);
  }
}

}  // namespace platform

/*
 * Stands in for the network with two parallel vectors, one the test can inspect and one holding
 * callbacks and results. Start appends to both, Answer stores a result and queues its index, and
 * DeliverCompletions runs the queued callbacks. Answering therefore never runs a callback itself.
 */
#include "tests/support/scripted_http_client.h"

#include <gtest/gtest.h>

#include <utility>

namespace test_support {

platform::HttpResult ScriptedHttpClient::Reply(long status, std::string body) {
  platform::HttpResult result;
  result.status = status;
  result.body = std::move(body);
  // 399 still counts as a completed transfer and 400 doesn't; status and body are kept either way.
  result.transfer_ok = status < 400;
  if (!result.transfer_ok)
    result.error = "HTTP status " + std::to_string(status);
  return result;
}

platform::HttpResult ScriptedHttpClient::Failure(std::string error) {
  platform::HttpResult result;
  result.error = std::move(error);
  return result;
}

platform::RequestId ScriptedHttpClient::Start(platform::HttpRequest request,
                                              platform::HttpCallback done) {
  // Ids are the index plus one, so the first request gets 1 and 0 names no request.
  platform::RequestId id = sent_.size() + 1;
  sent_.push_back(Sent{id, std::move(request)});
  calls_.push_back(Call{std::move(done), {}});
  return id;
}

void ScriptedHttpClient::Cancel(platform::RequestId id) {
  if (id == 0 || id > sent_.size())
    return;
  Sent& sent = sent_[id - 1];
  if (sent.delivered)
    return;
  // An answered request can still be cancelled until it is delivered; its queued index is then
  // skipped.
  sent.cancelled = true;
  calls_[id - 1].done = nullptr;
}

void ScriptedHttpClient::DeliverCompletions() {
  // The queue is taken over first, so an answer given inside a callback waits for the next call.
  std::vector<std::size_t> ready = std::move(answer_order_);
  answer_order_.clear();
  for (std::size_t k : ready) {
    // A callback run earlier in this batch may have cancelled this one.
    if (sent_[k].cancelled)
      continue;
    sent_[k].delivered = true;
    // Moved to a local because the callback may start another request, which can reallocate
    // calls_.
    platform::HttpCallback done = std::move(calls_[k].done);
    done(std::move(calls_[k].result));
  }
}

bool ScriptedHttpClient::HasPending() const {
  for (const Sent& sent : sent_) {
    if (!sent.cancelled && !sent.delivered)
      return true;
  }
  return false;
}

void ScriptedHttpClient::Answer(std::size_t k, platform::HttpResult result) {
  if (k >= sent_.size()) {
    ADD_FAILURE() << "no request " << k << "; " << sent_.size() << " started";
    return;
  }
  if (sent_[k].cancelled || sent_[k].answered) {
    ADD_FAILURE() << "request " << k << " to " << sent_[k].request.url
                  << (sent_[k].cancelled ? " was cancelled" : " was answered already");
    return;
  }
  sent_[k].answered = true;
  calls_[k].result = std::move(result);
  answer_order_.push_back(k);
}

void ScriptedHttpClient::AnswerOldest(platform::HttpResult result) {
  // Every address ends with the empty string, so this matches the oldest waiting request.
  AnswerOldestTo("", std::move(result));
}

void ScriptedHttpClient::AnswerOldestTo(std::string_view endpoint, platform::HttpResult result) {
  for (std::size_t k = 0; k < sent_.size(); ++k) {
    if (!sent_[k].cancelled && !sent_[k].answered && sent_[k].request.url.ends_with(endpoint)) {
      Answer(k, std::move(result));
      return;
    }
  }
  ADD_FAILURE() << "no request " << (endpoint.empty() ? "" : "to ") << endpoint
                << " waits for an answer";
}

}  // namespace test_support

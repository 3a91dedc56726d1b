// HttpClient for controller tests: records every request it is asked to start and lets the
// test answer them. An answer is delivered on the next DeliverCompletions() (the frame
// loop's network step), in the order the answers were given; a cancelled request is never
// answered or delivered.
//
//   http.AnswerOldest(ScriptedHttpClient::Reply(200, R"([{"status":1}])"));
//   loop.Tick(0);  // the waiting task resumes with that result
//
// Threads: one thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/http_client.h"

namespace test_support {

class ScriptedHttpClient : public platform::HttpClient {
 public:
  struct Sent {
    platform::RequestId id = 0;
    platform::HttpRequest request;
    bool cancelled = false;
    bool answered = false;
    bool delivered = false;
  };

  // A completed exchange with `status` and `body` (transfer_ok is false from 400 on).
  static platform::HttpResult Reply(long status, std::string body);
  // A transfer that failed without an answer.
  static platform::HttpResult Failure(std::string error);

  platform::RequestId Start(platform::HttpRequest request, platform::HttpCallback done) override;
  void Cancel(platform::RequestId id) override;
  void DeliverCompletions() override;
  bool HasPending() const override;

  // Every request started so far, in order; request k is sent()[k].
  const std::vector<Sent>& sent() const { return sent_; }
  // Answers request k; a test failure when it was cancelled or answered already.
  void Answer(std::size_t k, platform::HttpResult result);
  // Answers the oldest request not yet answered or cancelled; a test failure when none.
  void AnswerOldest(platform::HttpResult result);
  // The same among the requests whose address ends in `endpoint` ("market.php").
  void AnswerOldestTo(std::string_view endpoint, platform::HttpResult result);

 private:
  struct Call {
    platform::HttpCallback done;
    platform::HttpResult result;
  };

  std::vector<Sent> sent_;
  std::vector<Call> calls_;                // parallel to sent_
  std::vector<std::size_t> answer_order_;  // answered, not yet delivered
};

}  // namespace test_support

// libFuzzer entry for the driver's command lines, run against a real app on virtual time
// whose network is offline. With clang it builds as a fuzzer; every build replays the
// corpus folder.
//
// Input: up to eight command lines, answered in turn by a driver made afresh for each
// input, on the Login screen with a drop-down "Pick" added. Invariant besides "never
// crashes": every answer is one JSON object with a bool "ok", and a refusal carries its
// reason as a string "error".
//
// An `advance` or `settle` that asks for more than a few seconds is skipped: it is valid
// and only slow, since the frames it runs are the same ones a short wait runs.
#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/driver.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/screen.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kMaxLines = 8;
constexpr double kLongestWaitRun = 3;

// Every request fails at the next delivery, as without a network, so the app is idle
// again one frame after whatever it started.
class OfflineHttpClient : public platform::HttpClient {
 public:
  platform::RequestId Start(platform::HttpRequest, platform::HttpCallback done) override {
    waiting_.push_back({++last_id_, std::move(done)});
    return last_id_;
  }
  void Cancel(platform::RequestId id) override {
    std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
  }
  void DeliverCompletions() override {
    std::deque<Waiting> ready;
    ready.swap(waiting_);
    for (Waiting& w : ready) {
      platform::HttpResult result;
      result.error = "offline";
      w.done(std::move(result));
    }
  }
  bool HasPending() const override { return !waiting_.empty(); }

 private:
  struct Waiting {
    platform::RequestId id;
    platform::HttpCallback done;
  };
  std::deque<Waiting> waiting_;
  platform::RequestId last_id_ = 0;
};

// Whether `line` asks for a valid wait longer than kLongestWaitRun.
bool IsLongWait(simdjson::dom::parser& parser, std::string_view line) {
  simdjson::dom::element root;
  std::string_view cmd;
  if (parser.parse(line.data(), line.size()).get(root) != simdjson::SUCCESS ||
      root["cmd"].get(cmd) != simdjson::SUCCESS) {
    return false;
  }
  double wait = 0;
  if (cmd == "advance") {
    if (root["seconds"].get(wait) != simdjson::SUCCESS)
      return false;
  } else if (cmd == "settle") {
    if (root["timeout"].get(wait) != simdjson::SUCCESS)
      return false;
  } else {
    return false;
  }
  return wait > kLongestWaitRun && wait <= desktop::Driver::kMaxWaitSeconds;
}

void CheckAnswer(simdjson::dom::parser& parser, const std::string& answer) {
  simdjson::dom::element root;
  bool ok = false;
  if (parser.parse(answer).get(root) != simdjson::SUCCESS || !root.is_object() ||
      root["ok"].get(ok) != simdjson::SUCCESS) {
    std::abort();
  }
  std::string_view error;
  if (!ok && root["error"].get(error) != simdjson::SUCCESS)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::TempDir dir;
  platform::ManualClock clock(*platform::ParseIso8601("2026-03-01T10:00:00+05:30"));
  OfflineHttpClient offline;
  std::vector<platform::SentRequest> sent;
  platform::RecordingHttpClient http(offline, "http://127.0.0.1:1/api/", sent);
  desktop::DriverServices services;
  services.make_app = [&] {
    return std::make_unique<screens::ClientApp>(
        client::ServiceUrls{"http://127.0.0.1:1/api/", "http://127.0.0.1:1/images/",
                            "https://wa.me/"},
        dir.FilePath("prefs.json"), clock, http);
  };
  services.manual_clock = &clock;
  services.time = desktop::TimeSource::kVirtual;
  services.wait_for_network = [](std::chrono::milliseconds) {};
  services.log = std::make_shared<platform::MemorySink>();
  services.requests = &sent;
  desktop::Driver driver(std::move(services));
  // The Login screen has no drop-down; one is added so that "select" reaches its checks.
  driver.app().host().current()->Add<platform::ui::Dropdown>("Pick").SetOptions({"a", "b"});

  simdjson::dom::parser parser;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  for (int lines = 0; lines < kMaxLines && !rest.empty() && !driver.quit_requested(); ++lines) {
    const std::size_t end = rest.find('\n');
    const std::string line(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (IsLongWait(parser, line))
      continue;
    CheckAnswer(parser, driver.Handle(line));
  }
  return 0;
}

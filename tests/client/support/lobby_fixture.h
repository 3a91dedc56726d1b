// A Lobby screen as the app assembles it, over the client fixture: the scripted server
// answers requests by endpoint, the log is captured, and widgets are found by path.
//
//   LobbyFixture f;
//   f.OpenLobby();
//   f.Answer("market.php", LobbyFixture::Markets({{1, "Kalyan", "11:00", "12:00"}}));
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/screen.h"
#include "screens/lobby_screen.h"
#include "tests/client/support/client_fixture.h"
#include "tests/support/log_capture.h"

namespace client {

struct MarketSpec {
  int id;
  std::string name;
  std::string open;
  std::string close;
  std::string result = "***-**-***";
};

class LobbyFixture : public ClientFixture {
 public:
  LobbyFixture() {
    screens.Register("Lobby", [this](platform::ui::Screen& screen) {
      screens::BuildLobbyScreen(screen, context);
    });
    screens.Register("Login", [](platform::ui::Screen&) {});
  }

  void OpenLobby() { screens.Load("Lobby"); }

  static std::string Markets(const std::vector<MarketSpec>& markets) {
    std::string body = "[";
    for (const MarketSpec& m : markets) {
      if (body.size() > 1)
        body += ",";
      body += R"({"id":)" + std::to_string(m.id) + R"(,"marketname":")" + m.name +
              R"(","result":")" + m.result + R"(","opentime":")" + m.open + R"(","closetime":")" +
              m.close + R"("})";
    }
    return body + "]";
  }

  // Game types 1 to `count`, in code order, named "Game <code>".
  static std::string GameTypes(int count = 26) {
    std::string body = "[";
    for (int code = 1; code <= count; ++code) {
      if (code > 1)
        body += ",";
      body += R"({"status":1,"id":)" + std::to_string(code) + R"(,"pannaname":"Game )" +
              std::to_string(code) + R"(","message":""})";
    }
    return body + "]";
  }

  // Requests sent to `endpoint` so far.
  std::size_t SentTo(std::string_view endpoint) const {
    return std::count_if(http.sent().begin(), http.sent().end(),
                         [&](const auto& sent) { return sent.request.url.ends_with(endpoint); });
  }

  // Answers the oldest open request to `endpoint` with HTTP `status` and delivers it.
  void Answer(std::string_view endpoint, std::string body, long status = 200) {
    http.AnswerOldestTo(endpoint, test_support::ScriptedHttpClient::Reply(status, std::move(body)));
    loop.Tick(0);
  }

  // Opens the Lobby and answers its three start-up requests.
  void OpenLobbyWith(const std::string& markets, const std::string& game_types = GameTypes()) {
    OpenLobby();
    Answer("market.php", markets);
    Answer("getpanna.php", game_types);
  }

  platform::ui::Label& LabelAt(std::string_view path) {
    auto* label = screens.current()->FindAs<platform::ui::Label>(path);
    EXPECT_NE(label, nullptr) << path;
    return label != nullptr ? *label : missing_label_;
  }
  platform::ui::Node& NodeAt(std::string_view path) {
    platform::ui::Node* node = screens.current()->Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node != nullptr ? *node : missing_label_;
  }
  platform::ui::InputResult Tap(std::string_view path) {
    auto* button = screens.current()->FindAs<platform::ui::Button>(path);
    EXPECT_NE(button, nullptr) << path;
    return button != nullptr ? button->Press() : platform::ui::InputResult::kAccepted;
  }

  int CountLogged(std::string_view text) const { return log_.CountExactly(text); }

 private:
  test_support::LogCapture log_;
  platform::ui::Label missing_label_{"missing"};
};

}  // namespace client

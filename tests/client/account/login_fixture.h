// The Login screen under test: its layout and controller on a ClientFixture, a scripted
// push client, a stand-in "Lobby" screen and the log in memory.
//
//   LoginHarness t;  t.Open();  t.f.Advance(2);
//   t.Type(t.w.captchaInput, std::to_string(t.login->correctAnswer()));
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/account/login.h"
#include "client/account/login_layout.h"
#include "client/foundation/store_keys.h"
#include "platform/device/headless_push_messaging.h"
#include "platform/log/log.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"
#include "tests/client/support/client_fixture.h"
#include "tests/support/log_capture.h"

namespace client {

// A sign-in reply of `status` with a token and the given special range.
inline std::string SignInReply(int status,
                               std::string_view token,
                               int start = 4,
                               int end = 9,
                               std::string_view message = "Login successful") {
  return "[{\"vertoken\":\"" + std::string(token) + "\",\"status\":" + std::to_string(status) +
         ",\"userid\":\"77\",\"name\":\"Asha\",\"mobile\":\"9876543210\",\"wallet\":120.5,"
         "\"winamoiunt\":30,\"withlimit\":500,\"Depostielimit\":100,\"whatapp\":919812345678,"
         "\"upiid\":\"asha@upi\",\"message\":\"" +
         std::string(message) + "\",\"start\":" + std::to_string(start) +
         ",\"end\":" + std::to_string(end) + "}]";
}

class LoginHarness {
 public:
  LoginHarness() {
    f.screens.Register("Login", [this](platform::ui::Screen& screen) {
      w = BuildLoginLayout(screen);
      login = &screen.Attach<Login>(f.context, w, push_client);
    });
    // The Login widgets are freed at the end of the frame that loads the Lobby, so what
    // they showed is read while the Lobby is built.
    f.screens.Register("Lobby", [this](platform::ui::Screen&) {
      if (w.MessageText != nullptr)
        message_at_lobby = w.MessageText->text();
      if (w.LoginError != nullptr)
        error_at_lobby = w.LoginError->text();
    });
  }
  LoginHarness(const LoginHarness&) = delete;
  LoginHarness& operator=(const LoginHarness&) = delete;

  void Open() { f.screens.Load("Login"); }
  // Opens the screen and runs past the loading time line (nothing stored: no request).
  void OpenSignInPanel() {
    Open();
    f.Advance(3);
  }
  // Stores a token saved `age_seconds` before the clock's now, or without its time.
  void StoreToken(std::string_view token, std::optional<double> age_seconds) {
    f.prefs.SetString(keys::kToken, token);
    if (age_seconds) {
      f.prefs.SetString(keys::kTokenSavedTime, platform::FormatIso8601(platform::AddSeconds(
                                                   f.clock.LocalNow(), -*age_seconds)));
    }
  }
  bool OnLobby() const { return f.screens.current_name() == "Lobby"; }

  static void Type(platform::ui::TextField* field, std::string_view text) { field->UserSet(text); }
  static void Tap(platform::ui::Button* button) {
    EXPECT_EQ(button->Press(), platform::ui::InputResult::kAccepted) << button->name();
  }
  void AnswerCaptcha() { Type(w.captchaInput, std::to_string(login->correctAnswer())); }
  void Reply(long status, std::string body) {
    f.http.AnswerOldest(test_support::ScriptedHttpClient::Reply(status, std::move(body)));
    f.loop.Tick(0);
  }

  std::string Message() const { return w.MessageText->text(); }
  std::string Error() const { return w.LoginError->text(); }

  // The names of the form fields of request `k`, in order, and one field's value.
  std::vector<std::string> FieldNames(std::size_t k) const {
    std::vector<std::string> names;
    for (const auto& field : f.http.sent().at(k).request.fields)
      names.push_back(field.name);
    return names;
  }
  std::string Field(std::size_t k, std::string_view name) const {
    for (const auto& field : f.http.sent().at(k).request.fields) {
      if (field.name == name)
        return field.value;
    }
    ADD_FAILURE() << "no field " << name;
    return {};
  }
  bool Sent(std::size_t k, std::string_view endpoint) const {
    return f.http.sent().size() > k && f.http.sent()[k].request.url.ends_with(endpoint);
  }

  // Whether some log line reads exactly `line`.
  bool LoggedLine(std::string_view line) const { return log.CountExactly(line) > 0; }
  // Whether some log line contains `text`.
  bool Logged(std::string_view text) const { return log.Contains(text); }

  // Before the screens, which end the controller that listens to it.
  platform::HeadlessPushMessaging push{platform::PushDependencyStatus::kAvailable,
                                       "push-registration-token-1"};
  platform::PushMessaging* push_client = &push;
  ClientFixture f;
  LoginWidgets w;
  Login* login = nullptr;
  std::string message_at_lobby;
  std::string error_at_lobby;
  test_support::LogCapture log;
};

class LoginTest : public testing::Test, public LoginHarness {};

}  // namespace client

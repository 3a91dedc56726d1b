#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "client/account/login.h"
#include "client/foundation/store_keys.h"
#include "platform/device/local_push_messaging.h"
#include "platform/net/curl_http_client.h"
#include "platform/runtime/manual_clock.h"
#include "platform/runtime/system_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen.h"
#include "platform/ui/text_field.h"
#include "screens/client_app.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/log_capture.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

constexpr char kDemoMobile[] = "9876543210";
constexpr char kDemoPassword[] = "demo-pass-1";
constexpr double kFrame = 0.05;

class LoginServerTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    server_ = test_support::ReferenceServer::Start({.demo = true, .demo_password = kDemoPassword},
                                                   &error);
    ASSERT_NE(server_, nullptr) << error;
    Restart();
  }
  void TearDown() override { app_.reset(); }

  // Closes the app and starts it again on the same data folder.
  void Restart(std::string api_url = {}) {
    app_.reset();
    const std::string url = api_url.empty() ? server_->ApiUrl() : api_url;
    app_ = std::make_unique<screens::ClientApp>(
        ServiceUrls{url, url, "https://wa.me/"}, dir_.FilePath("prefs.json"), clock_, http_,
        screens::DeviceServices{.push_messaging = &push_});
    app_->Open();
  }

  void Frame() {
    clock_.Advance(kFrame);
    app_->loop().Tick(kFrame);
  }
  // Runs `seconds` of virtual frames.
  void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame)
      Frame();
  }
  // Runs frames until `done`, waiting on real transfers and worker threads for at most
  // 20 real seconds; virtual time moves with the frames.
  bool RunUntil(const std::function<bool()>& done) {
    return RunFramesUntil(app_->loop(), http_, done, std::chrono::seconds(20), kFrame, &clock_);
  }

  template <typename T>
  T& Widget(std::string_view path) {
    T* found = app_->host().current()->FindAs<T>(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  void Type(std::string_view path, std::string_view text) {
    Widget<platform::ui::TextField>(path).UserSet(text);
  }
  void Tap(std::string_view path) {
    EXPECT_EQ(Widget<platform::ui::Button>(path).Press(), platform::ui::InputResult::kAccepted)
        << path;
  }
  std::string Message() { return Widget<platform::ui::Label>("MessageText").text(); }
  bool OnLobby() { return app_->host().current_name() == "Lobby"; }
  Login& Controller() { return *app_->host().current()->FindComponent<Login>(); }

  // The code the server's console channel holds for `mobile` (the newest one).
  std::string CodeFor(std::string_view mobile) {
    std::istringstream lines(server_->Admin({"otps"}).output);
    std::string number, code, found;
    while (lines >> number >> code) {
      if (number == mobile)
        found = code;
    }
    EXPECT_FALSE(found.empty()) << "no code for " << mobile;
    return found;
  }

  // Runs past the loading panel, with the push set-up finished.
  void ReachSignInPanel() {
    Advance(3.1);
    ASSERT_TRUE(RunUntil([this] { return Controller().firebaseInitialized(); }));
  }
  void SignInWithPassword(std::string_view mobile, std::string_view password) {
    Type("LoginPanel/captchaInput", std::to_string(Controller().correctAnswer()));
    Type("LoginPanel/UsermobileLogin", mobile);
    Type("LoginPanel/PasswordLogin", password);
    Tap("LoginPanel/LoginWithPassword");
  }
  bool Logged(std::string_view text) const { return log_.Contains(text); }

  std::unique_ptr<test_support::ReferenceServer> server_;
  platform::TempDir dir_;
  platform::CurlHttpClient http_;
  platform::ManualClock clock_{platform::SystemClock().LocalNow()};
  platform::LocalPushMessaging push_{dir_.FilePath("push_token"), platform::PushMode::kLocal};
  test_support::LogCapture log_;
  std::unique_ptr<screens::ClientApp> app_;
};

// A new user registers with the code from the server's channel, signs out of the store,
// signs in with the password, and is signed in without input at the next start.
TEST_F(LoginServerTest, RegisterThenPasswordThenAutomaticSignIn) {
  ReachSignInPanel();
  Tap("LoginPanel/OpenRegisterPanel");
  Type("RegisterPanel/UsermobileReg", "9123456780");
  Type("RegisterPanel/UserPasswordReg", "longpass1");
  Tap("RegisterPanel/RegsiterOtpSend");
  ASSERT_TRUE(RunUntil([this] { return Message().starts_with("Resend OTP ("); }));
  Type("RegisterPanel/RegisterOtpLockBtn/UserOtpReg", CodeFor("9123456780"));
  Tap("RegisterPanel/RegisterOtpLockBtn/RegsiterEnterOtp");
  ASSERT_TRUE(RunUntil([this] { return OnLobby(); }));
  const std::string registered_token = app_->prefs().GetString(keys::kToken);
  EXPECT_FALSE(registered_token.empty());
  EXPECT_EQ(app_->prefs().GetString(keys::kMobile), "9123456780");

  // Signed out of the store, as logout leaves it.
  app_->prefs().RemoveKey(keys::kToken);
  app_->prefs().RemoveKey(keys::kMobile);
  app_->prefs().Flush();
  Restart();
  ReachSignInPanel();
  EXPECT_TRUE(Widget<platform::ui::Panel>("LoginPanel").active());
  SignInWithPassword("9123456780", "longpass1");
  ASSERT_TRUE(RunUntil([this] { return OnLobby(); }));
  const std::string password_token = app_->prefs().GetString(keys::kToken);
  EXPECT_FALSE(password_token.empty());

  Restart();
  Advance(2.1);
  ASSERT_TRUE(RunUntil([this] { return OnLobby(); }));
  EXPECT_FALSE(app_->prefs().GetString(keys::kToken).empty());

  for (const std::string& secret : {registered_token, password_token, std::string("longpass1")}) {
    EXPECT_FALSE(Logged(secret)) << "a secret reached the log";
  }
}

// Guest play signs in with a token of the server's.
TEST_F(LoginServerTest, GuestPlay) {
  ReachSignInPanel();
  Tap("LoginPanel/PlayAsGuest");
  ASSERT_TRUE(RunUntil([this] { return OnLobby(); }));
  EXPECT_FALSE(app_->prefs().GetString(keys::kToken).empty());
}

// Recovery with the code from the server's channel, then sign-in with the new password.
TEST_F(LoginServerTest, RecoveryThenSignInWithTheNewPassword) {
  ReachSignInPanel();
  Tap("LoginPanel/OpenForgetPacel");
  Type("ForgetPacel/Forgetmobile", kDemoMobile);
  Tap("ForgetPacel/ForgetSendRow/Forgetpassword");
  ASSERT_TRUE(RunUntil([this] { return Message().starts_with("Resend OTP ("); }));
  Type("ForgetPacel/ForSubmitBtn/ForgetOtp", CodeFor(kDemoMobile));
  Type("ForgetPacel/ForSubmitBtn/ForgetPassword", "brand-new-2");
  Tap("ForgetPacel/ForSubmitBtn/ForGetOpt");
  ASSERT_TRUE(RunUntil([this] { return !Widget<platform::ui::Panel>("ForgetPacel").active(); }));

  SignInWithPassword(kDemoMobile, kDemoPassword);
  // The old password is refused with the server's message.
  ASSERT_TRUE(RunUntil([this] { return !Message().empty(); }));
  EXPECT_FALSE(OnLobby());
  Advance(3.1);
  SignInWithPassword(kDemoMobile, "brand-new-2");
  ASSERT_TRUE(RunUntil([this] { return OnLobby(); }));
}

// With the server down, the sign-in shows the network error and it stays.
TEST_F(LoginServerTest, ServerDownShowsTheNetworkError) {
  server_->Kill();
  ReachSignInPanel();
  SignInWithPassword(kDemoMobile, kDemoPassword);
  ASSERT_TRUE(RunUntil([this] { return !Message().empty(); }));
  EXPECT_EQ(Message(), "Network error. Please try again later.");
  Advance(4);
  EXPECT_EQ(Message(), "Network error. Please try again later.");
  EXPECT_TRUE(Logged("Network error: "));
}

}  // namespace
}  // namespace client

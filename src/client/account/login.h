// The Login screen's controller: the start-up time line (expiry check, captcha, push
// set-up at once; the stored token validated at 2 s; the sign-in panel shown at 3 s), the
// password sign-in, registration with its one-time code, guest play, password recovery
// with the resend countdown, the two message lines and the back key that quits.
//
//   screen.Attach<Login>(context, BuildLoginLayout(screen), context.state.push_messaging);
//   // later: a tap on LoginPanel/LoginWithPassword runs LoginWithPassword()
//
// Every accepted sign-in writes the signed-in record and loads the Lobby. Secrets (the
// sign-in token, passwords, one-time codes and references, push tokens) are masked in the
// log by the exchange, from the endpoint table's secret fields and reply keys.
#pragma once

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "client/account/login_layout.h"
#include "client/foundation/app_context.h"
#include "client/foundation/exchange.h"
#include "client/foundation/replies.h"
#include "client/foundation/signed_in_record.h"
#include "platform/device/push_messaging.h"
#include "platform/runtime/task.h"
#include "platform/runtime/weak_handle.h"
#include "platform/ui/component.h"

namespace client {

class Login : public platform::ui::Component, public platform::PushListener {
 public:
  // `push` may be null: push messaging is then not configured and the registration code
  // cannot be confirmed.
  Login(platform::ui::Screen& screen,
        AppContext& context,
        LoginWidgets widgets,
        platform::PushMessaging* push);
  ~Login() override;

  void Start() override;
  void OnDestroy() override;

  // Start-up.
  void CheckAndRemoveExpiredToken();
  void gamestart();
  void LondingHide();
  platform::Task ValidateTokenCoroutine(std::string token);
  platform::Task Hidetext();

  // Password sign-in.
  void GenerateCaptcha();
  void LoginWithPassword();
  platform::Task LoginWithPasswords(std::string mboile, std::string password);
  void TogglePasswordVisibility();

  // Registration.
  void RegsiterOtpSend();
  platform::Task RegsiterOtpApi(std::string userMobile,
                                std::string userPromocode,
                                std::string password);
  platform::Task CloseSendBtn(int delay);
  void RegsiterEnterOtp();
  platform::Task LoginOtpInputApi(std::string otp, std::string TokenOpt);

  // Guest play and recovery.
  void PlayAsGuest();
  platform::Task LoginPLayASGuest();
  void Forgetpassword();
  platform::Task forget(std::string mobile);
  void ForGetOpt();
  platform::Task forget(std::string mobile, std::string otp, std::string password);

  // Push events (PushListener); they only log.
  void OnTokenReceived(const std::string& token) override;
  void OnMessageReceived(const platform::PushMessage& message) override;

  const std::string& Token() const { return Token_; }
  bool activeMessage() const { return activeMessage_; }
  int correctAnswer() const { return correctAnswer_; }
  bool isPasswordVisible() const { return isPasswordVisible_; }
  const std::string& TokenOpt() const { return TokenOpt_; }
  const std::string& firebaseTokenKey() const { return firebaseTokenKey_; }
  bool firebaseInitialized() const { return firebaseInitialized_; }
  const std::string& forgetmobile() const { return forgetmobile_; }

 private:
  // Where a failed transfer's message stays: until the next message, or 3 seconds.
  enum class Clearing { kKeep, kHidetext };

  // How a flow shows the failures of a sign-in exchange; the exchange has logged them.
  struct FailureReport {
    // A failed transfer: the network error shows on `network_line`.
    platform::ui::Label* network_line;
    Clearing network_clearing;
    // A completed exchange with another status: `status_text` shows on `status_line` for
    // 3 seconds (nothing shows when empty).
    platform::ui::Label* status_line;
    std::string_view status_text = "Invalid username or password";
    // A reply without an element: "Invalid response format" shows here for 3 seconds;
    // nothing shows when null.
    platform::ui::Label* invalid_line = nullptr;
  };

  void BindWidgets();
  // Sets `line` to `text` and starts a Hidetext.
  void ShowBriefly(platform::ui::Label& line, std::string text);
  // Whether the exchange brought a reply to act on; otherwise its failure is shown.
  bool ReplyArrived(ExchangeEnd end, const FailureReport& report);
  // Writes the signed-in record from an accepted reply and loads the Lobby.
  void SignIn(const AllResonseData& reply, SignInKind kind);

  void StartFirebaseSetUp();
  void InitializeFirebase();
  void OnFirebaseToken(const platform::PushToken& answer, const std::string& otp);

  AppContext& context_;
  LoginWidgets w_;
  platform::PushMessaging* push_;
  std::mt19937 random_;

  std::string Token_;
  bool activeMessage_ = false;
  int correctAnswer_ = 0;
  bool isPasswordVisible_ = false;
  std::string TokenOpt_;
  std::string firebaseTokenKey_;
  bool firebaseInitialized_ = false;
  bool subscribed_ = false;
  std::string forgetmobile_;

  // Completions from the push client's worker threads hold only a weak handle to this,
  // checked on the UI thread, so nothing reaches a controller that is gone.
  platform::WeakHandleFactory<Login> weak_factory_{this};
};

}  // namespace client

// The registration part of Login: the input checks, the "register.php" exchange that
// sends a code, the resend countdown shared with recovery, the push token fetched for
// the code and the "registerotp.php" exchange that signs the new user in.
#include <string>
#include <utility>
#include <vector>

#include "client/account/login.h"
#include "platform/log/log.h"
#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/utf8_characters.h"

namespace client {

void Login::RegsiterOtpSend() {
  const std::string& mobile = w_.UsermobileReg->text();
  const std::string& password = w_.UserPasswordReg->text();
  // Each failed check shows its own message and returns, so the user sees one problem at a time: a
  // nine-character number is reported before a short password is looked at. The promo code is
  // passed on unchecked and may be empty.
  if (platform::ui::CountUtf8Characters(mobile) != 10) {
    ShowBriefly(*w_.MessageText, "Mobile Number is empty or invalid.");
    return;
  }
  if (platform::ui::CountUtf8Characters(password) < 8) {
    ShowBriefly(*w_.MessageText, "Password must be at least 8 characters.");
    return;
  }
  tasks().Start(RegsiterOtpApi(mobile, w_.UserPromocodeReg->text(), password));
}

// The parameters are values so that the coroutine owns its text across the await; they are then
// moved into the request in the order number, promo code, password.
platform::Task Login::RegsiterOtpApi(std::string userMobile,
                                     std::string userPromocode,
                                     std::string password) {
  std::vector<std::string> values{std::move(userMobile), std::move(userPromocode),
                                  std::move(password)};
  const Exchanged<ResponseData> answer =
      co_await context_.api.Exchange<ResponseData>(endpoint::kRegister, std::move(values));
  if (!ReplyArrived(answer.end, {.network_line = w_.MessageText,
                                 .network_clearing = Clearing::kHidetext,
                                 .status_line = w_.MessageText})) {
    co_return;
  }
  const ResponseData& reply = answer.reply;
  ShowBriefly(*w_.MessageText, reply.message);
  if (reply.status != 1)
    co_return;
  // Kept as a member because the code is typed later: OnFirebaseToken hands it to
  // LoginOtpInputApi, which sends it along with the code.
  TokenOpt_ = reply.TokenOpt;
  w_.RegisterOtpLock->SetActive(true);
  w_.RegisterOtpLockBtn->SetActive(true);
  tasks().Start(CloseSendBtn(30));
}

// Counts down one label text per Wait(1): 30 writes "Resend OTP (30)" down to "Resend OTP (1)",
// then cleans up. A delay of 0 skips the loop and does the cleanup directly, which is how a
// finished reset uses it. activeMessage_ is tested between waits, so raising it ends the loop at
// the next tick, not in the middle of a wait.
platform::Task Login::CloseSendBtn(int delay) {
  for (int r = delay; r > 0 && !activeMessage_; --r) {
    w_.MessageText->SetText("Resend OTP (" + std::to_string(r) + ")");
    co_await platform::Wait(1);
  }
  // Both ways out of the loop come through here, and both flows share it, so the widgets of
  // registration and recovery are hidden whichever one started the countdown.
  w_.MessageText->SetText("");
  w_.RegisterOtpLock->SetActive(false);
  w_.ForSendBtn->SetActive(false);
  // Lowered again for the next countdown, which would otherwise leave its loop at the first test.
  activeMessage_ = false;
}

void Login::RegsiterEnterOtp() {
  if (!firebaseInitialized_) {
    ShowBriefly(*w_.MessageText, "Failed to get Firebase token");
    return;
  }
  // The code is copied now because the token arrives later, when the field may hold something else
  // or be gone.
  std::string otp = w_.UserOtpReg->text();
  // The answer comes on a worker thread; everything it changes is done on the UI thread.
  const platform::WeakHandle<Login> weak = weak_factory_.GetWeakHandle();
  push_->GetToken([weak, otp = std::move(otp)](platform::PushToken answer) {
    platform::Log::Instance().RegisterSecret(answer.token);
    platform::MainThreadDispatcher::EnqueueToMainThread([weak, otp, answer = std::move(answer)] {
      // The handle is resolved here, on the UI thread, and not in the outer callback: the screen
      // may close or stop while the answer waits in the queue, and then the token is dropped.
      Login* login = weak.Get();
      if (login != nullptr && !login->stopped())
        login->OnFirebaseToken(answer, otp);
    });
  });
}

void Login::OnFirebaseToken(const platform::PushToken& answer, const std::string& otp) {
  // An answer marked ok but with an empty token counts as a failure too, so no registration goes
  // out without a push token.
  if (!answer.ok || answer.token.empty()) {
    platform::LogError("Failed to get Firebase token");
    if (!answer.error.empty())
      platform::LogWarning("Push token request: " + answer.error);
    return;
  }
  // Must be stored before the task starts: LoginOtpInputApi takes the code and TokenOpt as
  // arguments but reads the push token from this member.
  firebaseTokenKey_ = answer.token;
  tasks().Start(LoginOtpInputApi(otp, TokenOpt_));
}

platform::Task Login::LoginOtpInputApi(std::string otp, std::string TokenOpt) {
  std::vector<std::string> values{std::move(otp), std::move(TokenOpt), firebaseTokenKey_};
  const Exchanged<AllResonseData> answer =
      co_await context_.api.Exchange<AllResonseData>(endpoint::kRegisterOtp, std::move(values));
  if (!ReplyArrived(answer.end, {.network_line = w_.MessageText,
                                 .network_clearing = Clearing::kHidetext,
                                 .status_line = w_.MessageText,
                                 .invalid_line = w_.MessageText})) {
    co_return;
  }
  const AllResonseData& reply = answer.reply;
  // TokenOpt_ is not cleared on a refusal, since the task was given a copy, so another code can be
  // tried with the same value.
  if (reply.status != 1) {
    platform::LogInfo("The code was refused: " + reply.message);
    co_return;
  }
  w_.MessageText->SetText("Auto-login successful");
  SignIn(reply, SignInKind::kAccount);
}

}  // namespace client

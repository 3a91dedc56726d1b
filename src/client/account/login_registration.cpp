// The registration part of Login: the input checks, the "register.php" exchange that
// sends a code, the resend countdown shared with recovery, the push token fetched for
// the code and the "registerotp.php" exchange that signs the new user in.
#include <utility>

#include "client/account/login.h"
#include "client/foundation/json_helper.h"
#include "platform/log/log.h"
#include "platform/runtime/main_thread_dispatcher.h"
#include "platform/runtime/send_awaiter.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/utf8_characters.h"

namespace client {

void Login::RegsiterOtpSend() {
  const std::string& mobile = w_.UsermobileReg->text();
  const std::string& password = w_.UserPasswordReg->text();
  if (platform::ui::CountUtf8Characters(mobile) != 10) {
    ShowBriefly(*w_.MessageText, "Mobile Number is empty or invalid.");
    return;
  }
  if (platform::ui::CountUtf8Characters(password) < 8) {
    ShowBriefly(*w_.MessageText, "Password must be at least 8 characters.");
    return;
  }
  platform::Log::Instance().RegisterSecret(password);
  tasks().Start(RegsiterOtpApi(mobile, w_.UserPromocodeReg->text(), password));
}

platform::Task Login::RegsiterOtpApi(std::string userMobile, std::string userPromocode,
                                     std::string password) {
  platform::HttpRequest request =
      api_.Build(endpoint::kRegister,
                 {std::move(userMobile), std::move(userPromocode), std::move(password)});
  const platform::HttpResult result = co_await platform::Send(std::move(request));
  switch (Judge(SuccessTest::kB, result)) {
    case Verdict::kTransferFailed:
      ShowNetworkError(result, *w_.MessageText, Clearing::kHidetext);
      co_return;
    case Verdict::kOtherStatus:
      ShowLoginFailed(result, *w_.MessageText);
      co_return;
    case Verdict::kHandle:
      break;
  }
  // Decoded before logging: the reference in the body must be a secret by then.
  const std::vector<ResponseData> replies = JsonHelper::FromJson<ResponseData>(result.body);
  for (const ResponseData& reply : replies) platform::Log::Instance().RegisterSecret(reply.TokenOpt);
  LogReply("Response: ", result.body);
  if (replies.empty()) {
    platform::LogError("Invalid response format or empty response");
    co_return;
  }
  const ResponseData& reply = replies[0];
  ShowBriefly(*w_.MessageText, reply.message);
  if (reply.status != 1) co_return;
  TokenOpt_ = reply.TokenOpt;
  w_.RegisterOtpLock->SetActive(true);
  w_.RegisterOtpLockBtn->SetActive(true);
  tasks().Start(CloseSendBtn(30));
}

platform::Task Login::CloseSendBtn(int delay) {
  for (int r = delay; r > 0 && !activeMessage_; --r) {
    w_.MessageText->SetText("Resend OTP (" + std::to_string(r) + ")");
    co_await platform::Wait(1);
  }
  w_.MessageText->SetText("");
  w_.RegisterOtpLock->SetActive(false);
  w_.ForSendBtn->SetActive(false);
  activeMessage_ = false;
}

void Login::RegsiterEnterOtp() {
  if (!firebaseInitialized_) {
    ShowBriefly(*w_.MessageText, "Failed to get Firebase token");
    return;
  }
  std::string otp = w_.UserOtpReg->text();
  platform::Log::Instance().RegisterSecret(otp);
  // The answer comes on a worker thread; everything it changes is done on the UI thread.
  std::weak_ptr<Login*> weak = self_;
  push_->GetToken([weak, otp = std::move(otp)](platform::PushToken answer) {
    platform::Log::Instance().RegisterSecret(answer.token);
    platform::MainThreadDispatcher::EnqueueToMainThread(
        [weak, otp, answer = std::move(answer)] {
          const std::shared_ptr<Login*> login = weak.lock();
          if (login != nullptr && !(*login)->stopped()) (*login)->OnFirebaseToken(answer, otp);
        });
  });
}

void Login::OnFirebaseToken(const platform::PushToken& answer, const std::string& otp) {
  if (!answer.ok || answer.token.empty()) {
    platform::LogError("Failed to get Firebase token");
    if (!answer.error.empty()) platform::LogWarning("Push token request: " + answer.error);
    return;
  }
  firebaseTokenKey_ = answer.token;
  tasks().Start(LoginOtpInputApi(otp, TokenOpt_));
}

platform::Task Login::LoginOtpInputApi(std::string otp, std::string TokenOpt) {
  platform::HttpRequest request = api_.Build(
      endpoint::kRegisterOtp, {std::move(otp), std::move(TokenOpt), firebaseTokenKey_});
  const platform::HttpResult result = co_await platform::Send(std::move(request));
  switch (Judge(SuccessTest::kB, result)) {
    case Verdict::kTransferFailed:
      ShowNetworkError(result, *w_.MessageText, Clearing::kHidetext);
      co_return;
    case Verdict::kOtherStatus:
      ShowLoginFailed(result, *w_.MessageText);
      co_return;
    case Verdict::kHandle:
      break;
  }
  LogReply("Response: ", result.body);
  const std::vector<AllResonseData> replies = JsonHelper::FromJson<AllResonseData>(result.body);
  if (replies.empty()) {
    ShowInvalidFormat(*w_.MessageText);
    co_return;
  }
  if (replies[0].status != 1) {
    platform::LogInfo("The code was refused: " + replies[0].message);
    co_return;
  }
  w_.MessageText->SetText("Auto-login successful");
  SignIn(replies[0], SignInKind::kAccount);
}

}  // namespace client

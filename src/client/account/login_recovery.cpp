// Guest play and password recovery on Login: the "playasguestlogin.php" sign-in, the
// code request for a mobile number and the reset with code and new password, which
// always names the number the code was asked for.
#include <string_view>
#include <utility>

#include "client/account/login.h"
#include "platform/log/log.h"
#include "platform/runtime/send_awaiter.h"
#include "platform/ui/utf8_characters.h"

namespace client {

namespace {

// `body` with every occurrence of `secret` written as ***. The log's own redaction skips
// values as short as a recovery password may be, so this line does it itself.
std::string WithoutSecret(std::string body, std::string_view secret) {
  if (secret.empty())
    return body;
  for (std::size_t at = body.find(secret); at != std::string::npos;
       at = body.find(secret, at + 3)) {
    body.replace(at, secret.size(), "***");
  }
  return body;
}

}  // namespace

void Login::PlayAsGuest() {
  tasks().Start(LoginPLayASGuest());
}

platform::Task Login::LoginPLayASGuest() {
  platform::HttpRequest request = api_.Build(endpoint::kPlayAsGuestLogin, {});
  const platform::HttpResult result = co_await platform::Send(std::move(request));
  if (!ReplyToHandle(result, {.network_line = w_.LoginError,
                              .network_clearing = Clearing::kHidetext,
                              .status_line = w_.LoginError})) {
    co_return;
  }
  LogReply("Response: ", result.body);
  const std::optional<AllResonseData> reply = FirstSignInReply(result.body, nullptr);
  if (!reply)
    co_return;
  platform::LogInfo("playasguest" + std::to_string(reply->status));
  if (reply->status == 1)
    SignIn(*reply, SignInKind::kGuest);
}

void Login::Forgetpassword() {
  const std::string& mobile = w_.Forgetmobile->text();
  if (platform::ui::CountUtf8Characters(mobile) != 10) {
    ShowBriefly(*w_.MessageText, "mobile number not fill");
    return;
  }
  forgetmobile_ = mobile;
  tasks().Start(forget(mobile));
}

platform::Task Login::forget(std::string mobile) {
  platform::HttpRequest request = api_.Build(endpoint::kForgetMobile, {std::move(mobile)});
  const platform::HttpResult result = co_await platform::Send(std::move(request));
  if (!ReplyToHandle(result, {.network_line = w_.MessageText,
                              .network_clearing = Clearing::kKeep,
                              .status_line = w_.MessageText,
                              .status_prefix = "Code request failed: ",
                              .status_text = ""})) {
    co_return;
  }
  LogReply("Response: ", result.body);
  const std::optional<ResponseData> reply = FirstCodeReply(result.body);
  if (!reply)
    co_return;
  ShowBriefly(*w_.MessageText, reply->message);
  if (reply->status != 1)
    co_return;
  w_.ForSubmitBtn->SetActive(true);
  w_.ForSendBtn->SetActive(true);
  tasks().Start(CloseSendBtn(30));
}

void Login::ForGetOpt() {
  const std::string& otp = w_.ForgetOtp->text();
  const std::string& password = w_.ForgetPassword->text();
  if (platform::ui::CountUtf8Characters(otp) != 4 ||
      platform::ui::CountUtf8Characters(password) < 3) {
    ShowBriefly(*w_.MessageText, "Please input New Password & Opt");
    return;
  }
  if (forgetmobile_.empty()) {
    platform::LogWarning("Password reset without a code request; nothing sent.");
    return;
  }
  platform::Log::Instance().RegisterSecret(otp);
  platform::Log::Instance().RegisterSecret(password);
  tasks().Start(forget(forgetmobile_, otp, password));
}

platform::Task Login::forget(std::string mobile, std::string otp, std::string password) {
  const std::string secret = password;
  platform::HttpRequest request =
      api_.Build(endpoint::kForgetOtp, {std::move(mobile), std::move(otp), std::move(password)});
  const platform::HttpResult result = co_await platform::Send(std::move(request));
  if (!ReplyToHandle(result, {.network_line = w_.MessageText,
                              .network_clearing = Clearing::kKeep,
                              .status_line = w_.MessageText,
                              .status_prefix = "Password reset failed: ",
                              .status_text = ""})) {
    co_return;
  }
  LogReply("Response: ", WithoutSecret(result.body, secret));
  const std::optional<ResponseData> reply = FirstCodeReply(result.body);
  if (!reply)
    co_return;
  if (reply->status != 1) {
    ShowBriefly(*w_.MessageText, reply->message);
    co_return;
  }
  tasks().Start(Hidetext());
  tasks().Start(CloseSendBtn(0));
  // Set after the countdown above has run: a countdown still running from the code
  // request sees the flag at its next tick and ends there.
  activeMessage_ = true;
  w_.MessageText->SetText(reply->message);
  w_.ForgetPacel->SetActive(false);
}

}  // namespace client

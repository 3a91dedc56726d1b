// The password sign-in part of Login: the addition captcha, the input checks in their
// order, the "loginpass.php" exchange and the eye icon of the password field.
#include <optional>
#include <utility>

#include "client/account/login.h"
#include "client/foundation/whole_number.h"
#include "platform/log/log.h"
#include "platform/runtime/send_awaiter.h"
#include "platform/ui/image.h"
#include "platform/ui/utf8_characters.h"

namespace client {

void Login::GenerateCaptcha() {
  std::uniform_int_distribution<int> digit(1, 9);
  const int a = digit(random_);
  const int b = digit(random_);
  correctAnswer_ = a + b;
  w_.captchaText->SetText(std::to_string(a) + " + " + std::to_string(b) + " = ?");
}

void Login::LoginWithPassword() {
  const std::string& answer = w_.captchaInput->text();
  if (answer.empty()) {
    ShowBriefly(*w_.MessageText, "Capacha Invalid ");
    return;
  }
  if (ReadWholeNumber(answer) != correctAnswer_) {
    ShowBriefly(*w_.MessageText, "Capacha Invalid");
    return;
  }
  const std::string& mobile = w_.UsermobileLogin->text();
  const std::string& password = w_.PasswordLogin->text();
  if (platform::ui::CountUtf8Characters(mobile) != 10 ||
      platform::ui::CountUtf8Characters(password) <= 4) {
    ShowBriefly(*w_.MessageText, "mobile number not fill");
    return;
  }
  platform::Log::Instance().RegisterSecret(password);
  tasks().Start(LoginWithPasswords(mobile, password));
}

platform::Task Login::LoginWithPasswords(std::string mboile, std::string password) {
  platform::HttpRequest request =
      api_.Build(endpoint::kLoginPass, {std::move(mboile), std::move(password)});
  const platform::HttpResult result = co_await platform::Send(std::move(request));
  if (!ReplyToHandle(result, {.network_line = w_.MessageText,
                              .network_clearing = Clearing::kKeep,
                              .status_line = w_.MessageText})) {
    co_return;
  }
  LogReply("Response: ", result.body);
  const std::optional<AllResonseData> reply = FirstSignInReply(result.body, w_.MessageText);
  if (!reply)
    co_return;
  ShowBriefly(*w_.MessageText, reply->message);
  if (reply->status != 1)
    co_return;
  w_.MessageText->SetText("Auto-login successful");
  SignIn(*reply, SignInKind::kAccount);
}

void Login::TogglePasswordVisibility() {
  isPasswordVisible_ = !isPasswordVisible_;
  w_.PasswordLogin->SetMasked(!isPasswordVisible_);
  w_.passwordhide->SetPicture(
      platform::ui::Picture::Named(isPasswordVisible_ ? kSeeOnPicture : kSeeOffPicture));
}

}  // namespace client

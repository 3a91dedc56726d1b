// The password sign-in part of Login: the addition captcha, the input checks in their
// order, the "loginpass.php" exchange and the eye icon of the password field.
#include <string>
#include <utility>
#include <vector>

#include "client/account/login.h"
#include "client/foundation/whole_number.h"
#include "platform/ui/image.h"
#include "platform/ui/utf8_characters.h"

namespace client {

// Sets the answer and the question together, so the text on screen always belongs to
// correctAnswer_. Drawing 4 and 7 stores 11 and shows "4 + 7 = ?".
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
  // Counts characters, not bytes. The mobile number needs exactly 10 and the password at least 5:
  // four characters are refused, five pass. Both failures share one message.
  if (platform::ui::CountUtf8Characters(mobile) != 10 ||
      platform::ui::CountUtf8Characters(password) <= 4) {
    ShowBriefly(*w_.MessageText, "mobile number not fill");
    return;
  }
  // The coroutine takes its strings by value, so later edits to the fields don't reach a running
  // sign-in.
  tasks().Start(LoginWithPasswords(mobile, password));
}

platform::Task Login::LoginWithPasswords(std::string mboile, std::string password) {
  // The values carry no names, only positions: mobile first, then password.
  std::vector<std::string> values{std::move(mboile), std::move(password)};
  const Exchanged<AllResonseData> answer =
      co_await context_.api.Exchange<AllResonseData>(endpoint::kLoginPass, std::move(values));
  if (!ReplyArrived(answer.end, {.network_line = w_.MessageText,
                                 .network_clearing = Clearing::kKeep,
                                 .status_line = w_.MessageText,
                                 .invalid_line = w_.MessageText})) {
    co_return;
  }
  const AllResonseData& reply = answer.reply;
  // For a status other than 1 this message is the whole outcome; for 1 it is overwritten at once
  // below.
  ShowBriefly(*w_.MessageText, reply.message);
  if (reply.status != 1)
    co_return;
  w_.MessageText->SetText("Auto-login successful");
  SignIn(reply, SignInKind::kAccount);
}

// The flag flips first, and the mask and picture both follow from it, so they cannot drift apart.
void Login::TogglePasswordVisibility() {
  isPasswordVisible_ = !isPasswordVisible_;
  w_.PasswordLogin->SetMasked(!isPasswordVisible_);
  w_.passwordhide->SetPicture(
      platform::ui::Picture::Named(isPasswordVisible_ ? kSeeOnPicture : kSeeOffPicture));
}

}  // namespace client

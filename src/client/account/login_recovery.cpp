// Guest play and password recovery on Login: the "playasguestlogin.php" sign-in, the
// code request for a mobile number and the reset with code and new password, which
// always names the number the code was asked for.
#include <string>
#include <utility>
#include <vector>

#include "client/account/login.h"
#include "platform/log/log.h"
#include "platform/ui/utf8_characters.h"

namespace client {

void Login::PlayAsGuest() {
  tasks().Start(LoginPLayASGuest());
}

platform::Task Login::LoginPLayASGuest() {
  const Exchanged<AllResonseData> answer =
      co_await context_.api.Exchange<AllResonseData>(endpoint::kPlayAsGuestLogin);
  // When ReplyArrived returns false there is no reply to use, so the task ends before the status
  // below is read.
  if (!ReplyArrived(answer.end, {.network_line = w_.LoginError,
                                 .network_clearing = Clearing::kHidetext,
                                 .status_line = w_.LoginError})) {
    co_return;
  }
  platform::LogInfo("playasguest" + std::to_string(answer.reply.status));
  if (answer.reply.status == 1)
    SignIn(answer.reply, SignInKind::kGuest);
}

void Login::Forgetpassword() {
  const std::string& mobile = w_.Forgetmobile->text();
  if (platform::ui::CountUtf8Characters(mobile) != 10) {
    ShowBriefly(*w_.MessageText, "mobile number not fill");
    return;
  }
  // Kept for ForGetOpt, which sends this copy instead of reading the field again, so editing the
  // field after the request cannot pair the code with another number. It is set before the request
  // goes out, whatever the answer turns out to be.
  forgetmobile_ = mobile;
  tasks().Start(forget(mobile));
}

// The number is taken by value because the coroutine outlives Forgetpassword; a reference to the
// field's text could change or dangle while the exchange is awaited.
platform::Task Login::forget(std::string mobile) {
  std::vector<std::string> values{std::move(mobile)};
  const Exchanged<ResponseData> answer =
      co_await context_.api.Exchange<ResponseData>(endpoint::kForgetMobile, std::move(values));
  if (!ReplyArrived(answer.end, {.network_line = w_.MessageText,
                                 .network_clearing = Clearing::kKeep,
                                 .status_line = w_.MessageText,
                                 .status_text = ""})) {
    co_return;
  }
  ShowBriefly(*w_.MessageText, answer.reply.message);
  // A refused request ends after its message, so the submit and send buttons are switched on and
  // the countdown started just for status 1.
  if (answer.reply.status != 1)
    co_return;
  w_.ForSubmitBtn->SetActive(true);
  w_.ForSendBtn->SetActive(true);
  tasks().Start(CloseSendBtn(30));
}

void Login::ForGetOpt() {
  const std::string& otp = w_.ForgetOtp->text();
  const std::string& password = w_.ForgetPassword->text();
  // Lengths are counted in characters, not bytes: "1234" with "abc" passes, while a
  // three-character code or a two-character password stops here.
  if (platform::ui::CountUtf8Characters(otp) != 4 ||
      platform::ui::CountUtf8Characters(password) < 3) {
    ShowBriefly(*w_.MessageText, "Please input New Password & Opt");
    return;
  }
  // The number comes from an earlier Forgetpassword call; without one there is nothing to match
  // the code against, so the reset ends with a log line.
  if (forgetmobile_.empty()) {
    platform::LogWarning("Password reset without a code request; nothing sent.");
    return;
  }
  tasks().Start(forget(forgetmobile_, otp, password));
}

platform::Task Login::forget(std::string mobile, std::string otp, std::string password) {
  std::vector<std::string> values{std::move(mobile), std::move(otp), std::move(password)};
  const Exchanged<ResponseData> answer =
      co_await context_.api.Exchange<ResponseData>(endpoint::kForgetOtp, std::move(values));
  if (!ReplyArrived(answer.end, {.network_line = w_.MessageText,
                                 .network_clearing = Clearing::kKeep,
                                 .status_line = w_.MessageText,
                                 .status_text = ""})) {
    co_return;
  }
  const ResponseData& reply = answer.reply;
  // A refusal leaves the panel open and a running countdown untouched, so the user can correct the
  // input and submit again.
  if (reply.status != 1) {
    ShowBriefly(*w_.MessageText, reply.message);
    co_return;
  }
  tasks().Start(Hidetext());
  tasks().Start(CloseSendBtn(0));
  // Set after the countdown above has run: a countdown still running from the code
  // request sees the flag at its next tick and ends there.
  activeMessage_ = true;
  // This has to follow CloseSendBtn(0), which blanks the same label; in the other order the
  // reply's text would be wiped at once.
  w_.MessageText->SetText(reply.message);
  w_.ForgetPacel->SetActive(false);
}

}  // namespace client

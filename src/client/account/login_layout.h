// The Login screen's widgets: the loading panel, the sign-in panel (mobile, password with
// its eye icon, captcha, the entries to registration, guest play and recovery), the
// registration panel with its code entry and cover, the recovery panel with its covers,
// and the two message lines above every panel. Names are the controller's member names,
// so "LoginPanel/UsermobileLogin" finds the mobile field.
#pragma once

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

struct LoginWidgets {
  platform::ui::Panel* LondingPanel = nullptr;
  platform::ui::Label* LoadingTitle = nullptr;  // the app's name, in colours
  platform::ui::Panel* LoginPanel = nullptr;
  platform::ui::Label* MessageText = nullptr;
  platform::ui::Label* LoginError = nullptr;

  // Sign-in panel.
  platform::ui::TextField* UsermobileLogin = nullptr;
  platform::ui::TextField* PasswordLogin = nullptr;
  platform::ui::Button* TogglePasswordVisibility = nullptr;
  platform::ui::Image* passwordhide = nullptr;
  platform::ui::Label* captchaText = nullptr;
  platform::ui::TextField* captchaInput = nullptr;
  platform::ui::Button* LoginWithPassword = nullptr;
  platform::ui::Button* PlayAsGuest = nullptr;
  platform::ui::Button* OpenRegisterPanel = nullptr;
  platform::ui::Button* OpenForgetPacel = nullptr;

  // Registration panel.
  platform::ui::Panel* RegisterPanel = nullptr;
  platform::ui::TextField* UsermobileReg = nullptr;
  platform::ui::TextField* UserPromocodeReg = nullptr;
  platform::ui::TextField* UserPasswordReg = nullptr;
  platform::ui::Button* RegsiterOtpSend = nullptr;
  platform::ui::Panel* RegisterOtpLock = nullptr;
  platform::ui::Panel* RegisterOtpLockBtn = nullptr;
  platform::ui::TextField* UserOtpReg = nullptr;
  platform::ui::Button* RegsiterEnterOtp = nullptr;
  platform::ui::Button* CloseRegisterPanel = nullptr;

  // Recovery panel.
  platform::ui::Panel* ForgetPacel = nullptr;
  platform::ui::TextField* Forgetmobile = nullptr;
  platform::ui::Button* Forgetpassword = nullptr;
  platform::ui::Panel* ForSendBtn = nullptr;
  platform::ui::Panel* ForSubmitBtn = nullptr;
  platform::ui::TextField* ForgetOtp = nullptr;
  platform::ui::TextField* ForgetPassword = nullptr;
  platform::ui::Button* ForGetOpt = nullptr;
  platform::ui::Button* CloseForgetPacel = nullptr;
};

// The names of the eye icon's two pictures: password shown, password masked.
inline constexpr char kSeeOnPicture[] = "seeon";
inline constexpr char kSeeOffPicture[] = "seeoff";

// Builds the Login screen's widgets under `root` in their opening state: the loading
// panel shown, every other panel and cover hidden, the password masked. Only the moves
// between the three panels are bound here (they are pure navigation); every operation
// button is left to the controller.
LoginWidgets BuildLoginLayout(platform::ui::Node& root);

}  // namespace client

/*
 * Builds the Login screen's widget tree and returns raw pointers into it. The loading panel goes
 * straight under the root; beside it a body holds the three cards, stacked in one overlay, with
 * the message lines after them. Each panel builder fills its own fields of a shared LoginWidgets.
 * The links between cards are bound last, because the opening buttons sit on the sign-in card and
 * act on cards that are built after it.
 */
#include "client/account/login_layout.h"

#include <string>

#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddField;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::ContentType;
using platform::ui::Image;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Picture;
using platform::ui::Styled;
using platform::ui::TextField;

// One of the three sign-in cards, with its title.
Panel& AddCard(Node& root, std::string name, const std::string& title) {
  // `name` is copied here, not moved, because the title's name is made from it next: "LoginPanel"
  // gives "LoginPanelTitle".
  Panel& panel = Styled(root.Add<Panel>(name), "card");
  AddStyledLabel(panel, name + "Title", "title", title);
  return panel;
}

// The registration and recovery panels open above the sign-in panel, which stays
// active beneath, so closing either (by its back button or by the flow) reveals it.
void BindOpen(Button& button, Panel& panel) {
  // Capturing the reference parameter binds to the Panel itself, not to this function's parameter,
  // so the handler stays valid for as long as the panel exists.
  button.clicked().Add([&panel] { panel.SetActive(true); });
}
void BindClose(Button& button, Panel& panel) {
  button.clicked().Add([&panel] { panel.SetActive(false); });
}

void BuildLoadingPanel(Node& root, LoginWidgets& w) {
  Panel& panel = Styled(root.Add<Panel>("LondingPanel"), "loading");
  Image& spinner = panel.Add<Image>("LoadingSpinner");
  spinner.SetPicture(Picture::Named("spinner"));
  spinner.SetLayout(LayoutHints{.preferred_width = 72, .preferred_height = 72, .style_class = "icon"});
  w.LoadingTitle = &AddStyledLabel(panel, "LoadingTitle", "brand", "MATKA");
  AddStyledLabel(panel, "LoadingSubtitle", "brand-subtitle", "Play responsibly");
  w.LondingPanel = &panel;
}

void BuildSignInPanel(Node& root, LoginWidgets& w) {
  Panel& panel = AddCard(root, "LoginPanel", "Sign in");
  // The limit of 10 goes with LoginWithPassword, which accepts a mobile number of exactly 10
  // characters.
  w.UsermobileLogin =
      &AddField(panel, "UsermobileLogin", "Mobile number", ContentType::kIntegerNumber, 10);

  AddStyledLabel(panel, "PasswordLoginCaption", "field-caption", "Password");
  // The eye button sits inside the field's frame, at its right end.
  Panel& password_row = Styled(panel.Add<Panel>("PasswordRow"), "password-box", Arrangement::kRow);
  // Put together by hand, unlike the mobile field, so that the eye button can share its row; the
  // caption is therefore a separate label above.
  w.PasswordLogin = &password_row.Add<TextField>("PasswordLogin");
  w.PasswordLogin->SetLayout(LayoutHints{.style_class = "field"});
  w.PasswordLogin->SetContentType(ContentType::kPassword);
  w.TogglePasswordVisibility = &password_row.Add<Button>("TogglePasswordVisibility");
  w.TogglePasswordVisibility->SetLayout(LayoutHints{.style_class = "icon-button"});
  w.passwordhide = &w.TogglePasswordVisibility->Add<Image>("passwordhide");
  // The masked content type and this picture match isPasswordVisible_, which starts false in
  // Login. Change the three together, or the icon and the field disagree until the first tap.
  w.passwordhide->SetPicture(Picture::Named(kSeeOffPicture));
  w.passwordhide->SetLayout(LayoutHints{.preferred_width = 28, .preferred_height = 28, .style_class = "icon"});

  AddStyledLabel(panel, "captchaCaption", "field-caption", "Are you human?");
  Panel& captcha_row = Styled(panel.Add<Panel>("CaptchaRow"), "field-row", Arrangement::kRow);
  // Empty until GenerateCaptcha writes the sum.
  w.captchaText = &AddStyledLabel(captcha_row, "captchaText", "captcha", "");
  w.captchaInput = &captcha_row.Add<TextField>("captchaInput");
  w.captchaInput->SetLayout(LayoutHints{.style_class = "field"});
  w.captchaInput->SetContentType(ContentType::kIntegerNumber);
  // Two characters are enough: the captcha adds two digits from 1 to 9, so the largest answer is
  // 18.
  w.captchaInput->SetCharacterLimit(2);

  w.LoginWithPassword = &AddCaptionedButton(panel, "LoginWithPassword", "LOGIN", "primary-button");
  w.PlayAsGuest = &AddCaptionedButton(panel, "PlayAsGuest", "PLAY AS GUEST", "secondary-button");
  Panel& links = Styled(panel.Add<Panel>("LoginLinks"), "link-row", Arrangement::kRow);
  w.OpenRegisterPanel = &AddCaptionedButton(links, "OpenRegisterPanel", "Register", "link-button");
  w.OpenForgetPacel = &AddCaptionedButton(links, "OpenForgetPacel", "Forgot password?", "link-button");
  panel.SetActive(false);
  w.LoginPanel = &panel;
}

// A send button with the cover that blocks it while the resend countdown runs.
Panel& AddCoveredSend(Node& parent, std::string row_name, std::string button_name,
                      std::string cover_name, Button*& button) {
  // In this overlay the cover is added after the button and so lies on top of it; swapping the two
  // would leave the button uncovered.
  Panel& row = Styled(parent.Add<Panel>(std::move(row_name)), "covered", Arrangement::kOverlay);
  // `button` is a reference to the caller's pointer, so this fills the LoginWidgets field
  // directly, while the cover is the return value.
  button = &AddCaptionedButton(row, std::move(button_name), "SEND OTP", "primary-button");
  Panel& cover = Styled(row.Add<Panel>(std::move(cover_name)), "cover");
  // Takes the name from the widget because `cover_name` has already been moved from.
  AddStyledLabel(cover, cover.name() + "Caption", "cover-caption", "Please wait");
  cover.SetActive(false);
  return cover;
}

// Two similar names mean different things here: RegisterOtpLock is the cover over the send button,
// while RegisterOtpLockBtn is the panel with the code field and its CONFIRM button.
void BuildRegisterPanel(Node& root, LoginWidgets& w) {
  Panel& panel = AddCard(root, "RegisterPanel", "Register");
  w.UsermobileReg =
      &AddField(panel, "UsermobileReg", "Mobile number", ContentType::kIntegerNumber, 10);
  w.UserPromocodeReg =
      &AddField(panel, "UserPromocodeReg", "Promo code (optional)", ContentType::kStandard);
  w.UserPasswordReg =
      &AddField(panel, "UserPasswordReg", "Password (8 or more)", ContentType::kPassword);
  w.RegisterOtpLock =
      &AddCoveredSend(panel, "RegisterSendRow", "RegsiterOtpSend", "RegisterOtpLock",
                      w.RegsiterOtpSend);

  Panel& code = Styled(panel.Add<Panel>("RegisterOtpLockBtn"), "code-entry");
  w.UserOtpReg = &AddField(code, "UserOtpReg", "OTP", ContentType::kIntegerNumber, 6);
  w.RegsiterEnterOtp = &AddCaptionedButton(code, "RegsiterEnterOtp", "CONFIRM", "primary-button");
  // Hiding the container hides the code field and CONFIRM together, so a single SetActive on
  // RegisterOtpLockBtn reveals both.
  code.SetActive(false);
  w.RegisterOtpLockBtn = &code;

  w.CloseRegisterPanel = &AddCaptionedButton(panel, "CloseRegisterPanel", "Back to sign in", "link-button");
  panel.SetActive(false);
  w.RegisterPanel = &panel;
}

// Mind the names: ForSendBtn is a cover and ForSubmitBtn a panel, neither is a button.
// Forgetpassword is the send button and ForgetPassword the new password's field, differing only in
// case; likewise ForGetOpt is a button and ForgetOtp a field.
void BuildForgetPanel(Node& root, LoginWidgets& w) {
  Panel& panel = AddCard(root, "ForgetPacel", "Reset password");
  w.Forgetmobile =
      &AddField(panel, "Forgetmobile", "Mobile number", ContentType::kIntegerNumber, 10);
  w.ForSendBtn =
      &AddCoveredSend(panel, "ForgetSendRow", "Forgetpassword", "ForSendBtn", w.Forgetpassword);

  Panel& submit = Styled(panel.Add<Panel>("ForSubmitBtn"), "code-entry");
  w.ForgetOtp = &AddField(submit, "ForgetOtp", "OTP (4 digits)", ContentType::kIntegerNumber, 4);
  w.ForgetPassword = &AddField(submit, "ForgetPassword", "New password", ContentType::kPassword);
  w.ForGetOpt = &AddCaptionedButton(submit, "ForGetOpt", "RESET PASSWORD", "primary-button");
  submit.SetActive(false);
  w.ForSubmitBtn = &submit;

  w.CloseForgetPacel = &AddCaptionedButton(panel, "CloseForgetPacel", "Back to sign in", "link-button");
  panel.SetActive(false);
  w.ForgetPacel = &panel;
}

}  // namespace

LoginWidgets BuildLoginLayout(Node& root) {
  root.SetLayout(LayoutHints{.arrangement = Arrangement::kOverlay, .style_class = "login-screen"});
  LoginWidgets w;
  BuildLoadingPanel(root, w);
  // The cards take their own height, and the message lines follow right under the form
  // they speak about.
  Panel& body = Styled(root.Add<Panel>("LoginBody"), "login-body");
  Panel& cards = Styled(body.Add<Panel>("LoginCards"), "login-cards", Arrangement::kOverlay);
  // The sign-in card comes first so that the other two, added later to the same overlay, open
  // above it.
  BuildSignInPanel(cards, w);
  BuildRegisterPanel(cards, w);
  BuildForgetPanel(cards, w);
  // Kept outside the cards, so the lines stay visible whichever card is open.
  Panel& lines = Styled(body.Add<Panel>("MessageLines"), "message-lines");
  w.MessageText = &AddStyledLabel(lines, "MessageText", "message", "");
  w.LoginError = &AddStyledLabel(lines, "LoginError", "message-error", "");

  BindOpen(*w.OpenRegisterPanel, *w.RegisterPanel);
  BindClose(*w.CloseRegisterPanel, *w.RegisterPanel);
  BindOpen(*w.OpenForgetPacel, *w.ForgetPacel);
  BindClose(*w.CloseForgetPacel, *w.ForgetPacel);
  return w;
}

}  // namespace client

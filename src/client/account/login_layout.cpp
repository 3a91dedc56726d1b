#include "client/account/login_layout.h"

#include <string>

namespace client {

namespace {

using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::ContentType;
using platform::ui::Image;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Picture;
using platform::ui::TextField;

LayoutHints Style(std::string style_class, Arrangement arrangement = Arrangement::kColumn) {
  return LayoutHints{.arrangement = arrangement, .style_class = std::move(style_class)};
}

Panel& AddPanel(Node& parent, std::string name, std::string style,
                Arrangement arrangement = Arrangement::kColumn) {
  Panel& panel = parent.Add<Panel>(std::move(name));
  panel.SetLayout(Style(std::move(style), arrangement));
  return panel;
}

Label& AddLabel(Node& parent, std::string name, std::string text, std::string style) {
  Label& label = parent.Add<Label>(std::move(name), std::move(text));
  label.SetLayout(Style(std::move(style)));
  return label;
}

// A field under its caption ("<name>Caption"). The caption is a sibling, not a child:
// a field's children would count among the text elements of the panel holding it.
TextField& AddField(Node& parent, std::string name, std::string caption, ContentType type,
                    int limit = 0) {
  AddLabel(parent, name + "Caption", std::move(caption), "field-caption");
  TextField& field = parent.Add<TextField>(std::move(name));
  field.SetLayout(Style("field"));
  field.SetContentType(type);
  field.SetCharacterLimit(limit);
  return field;
}

// A button whose caption is its only child label ("<name>Caption").
Button& AddButton(Node& parent, std::string name, std::string caption, std::string style) {
  Button& button = parent.Add<Button>(name);
  button.SetLayout(Style(std::move(style)));
  AddLabel(button, name + "Caption", std::move(caption), "button-caption");
  return button;
}

// One of the three sign-in cards, with its title.
Panel& AddCard(Node& root, std::string name, const std::string& title) {
  Panel& panel = AddPanel(root, name, "card");
  AddLabel(panel, name + "Title", title, "title");
  return panel;
}

// The registration and recovery panels open above the sign-in panel, which stays
// active beneath, so closing either (by its back button or by the flow) reveals it.
void BindOpen(Button& button, Panel& panel) {
  button.clicked().Add([&panel] { panel.SetActive(true); });
}
void BindClose(Button& button, Panel& panel) {
  button.clicked().Add([&panel] { panel.SetActive(false); });
}

void BuildLoadingPanel(Node& root, LoginWidgets& w) {
  Panel& panel = AddPanel(root, "LondingPanel", "loading");
  Image& spinner = panel.Add<Image>("LoadingSpinner");
  spinner.SetPicture(Picture::Named("spinner"));
  spinner.SetLayout(LayoutHints{.preferred_width = 72, .preferred_height = 72, .style_class = "icon"});
  AddLabel(panel, "LoadingTitle", "MATKA", "brand");
  AddLabel(panel, "LoadingSubtitle", "Play responsibly", "brand-subtitle");
  w.LondingPanel = &panel;
}

void BuildSignInPanel(Node& root, LoginWidgets& w) {
  Panel& panel = AddCard(root, "LoginPanel", "Sign in");
  w.UsermobileLogin =
      &AddField(panel, "UsermobileLogin", "Mobile number", ContentType::kIntegerNumber, 10);

  AddLabel(panel, "PasswordLoginCaption", "Password", "field-caption");
  Panel& password_row = AddPanel(panel, "PasswordRow", "field-row", Arrangement::kRow);
  w.PasswordLogin = &password_row.Add<TextField>("PasswordLogin");
  w.PasswordLogin->SetLayout(Style("field"));
  w.PasswordLogin->SetContentType(ContentType::kPassword);
  w.TogglePasswordVisibility = &password_row.Add<Button>("TogglePasswordVisibility");
  w.TogglePasswordVisibility->SetLayout(Style("icon-button"));
  w.passwordhide = &w.TogglePasswordVisibility->Add<Image>("passwordhide");
  w.passwordhide->SetPicture(Picture::Named(kSeeOffPicture));
  w.passwordhide->SetLayout(LayoutHints{.preferred_width = 28, .preferred_height = 28, .style_class = "icon"});

  AddLabel(panel, "captchaCaption", "Are you human?", "field-caption");
  Panel& captcha_row = AddPanel(panel, "CaptchaRow", "field-row", Arrangement::kRow);
  w.captchaText = &AddLabel(captcha_row, "captchaText", "", "captcha");
  w.captchaInput = &captcha_row.Add<TextField>("captchaInput");
  w.captchaInput->SetLayout(Style("field"));
  w.captchaInput->SetContentType(ContentType::kIntegerNumber);
  w.captchaInput->SetCharacterLimit(2);

  w.LoginWithPassword = &AddButton(panel, "LoginWithPassword", "LOGIN", "primary-button");
  w.PlayAsGuest = &AddButton(panel, "PlayAsGuest", "PLAY AS GUEST", "secondary-button");
  Panel& links = AddPanel(panel, "LoginLinks", "link-row", Arrangement::kRow);
  w.OpenRegisterPanel = &AddButton(links, "OpenRegisterPanel", "Register", "link-button");
  w.OpenForgetPacel = &AddButton(links, "OpenForgetPacel", "Forgot password?", "link-button");
  panel.SetActive(false);
  w.LoginPanel = &panel;
}

// A send button with the cover that blocks it while the resend countdown runs.
Panel& AddCoveredSend(Node& parent, std::string row_name, std::string button_name,
                      std::string cover_name, Button*& button) {
  Panel& row = AddPanel(parent, std::move(row_name), "covered", Arrangement::kOverlay);
  button = &AddButton(row, std::move(button_name), "SEND OTP", "primary-button");
  Panel& cover = AddPanel(row, std::move(cover_name), "cover");
  AddLabel(cover, cover.name() + "Caption", "Please wait", "cover-caption");
  cover.SetActive(false);
  return cover;
}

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

  Panel& code = AddPanel(panel, "RegisterOtpLockBtn", "code-entry");
  w.UserOtpReg = &AddField(code, "UserOtpReg", "OTP", ContentType::kIntegerNumber, 6);
  w.RegsiterEnterOtp = &AddButton(code, "RegsiterEnterOtp", "CONFIRM", "primary-button");
  code.SetActive(false);
  w.RegisterOtpLockBtn = &code;

  w.CloseRegisterPanel = &AddButton(panel, "CloseRegisterPanel", "Back to sign in", "link-button");
  panel.SetActive(false);
  w.RegisterPanel = &panel;
}

void BuildForgetPanel(Node& root, LoginWidgets& w) {
  Panel& panel = AddCard(root, "ForgetPacel", "Reset password");
  w.Forgetmobile =
      &AddField(panel, "Forgetmobile", "Mobile number", ContentType::kIntegerNumber, 10);
  w.ForSendBtn =
      &AddCoveredSend(panel, "ForgetSendRow", "Forgetpassword", "ForSendBtn", w.Forgetpassword);

  Panel& submit = AddPanel(panel, "ForSubmitBtn", "code-entry");
  w.ForgetOtp = &AddField(submit, "ForgetOtp", "OTP (4 digits)", ContentType::kIntegerNumber, 4);
  w.ForgetPassword = &AddField(submit, "ForgetPassword", "New password", ContentType::kPassword);
  w.ForGetOpt = &AddButton(submit, "ForGetOpt", "RESET PASSWORD", "primary-button");
  submit.SetActive(false);
  w.ForSubmitBtn = &submit;

  w.CloseForgetPacel = &AddButton(panel, "CloseForgetPacel", "Back to sign in", "link-button");
  panel.SetActive(false);
  w.ForgetPacel = &panel;
}

}  // namespace

LoginWidgets BuildLoginLayout(Node& root) {
  root.SetLayout(Style("login-screen", Arrangement::kOverlay));
  LoginWidgets w;
  BuildLoadingPanel(root, w);
  BuildSignInPanel(root, w);
  BuildRegisterPanel(root, w);
  BuildForgetPanel(root, w);
  // Last, so the message lines sit above whichever panel is shown.
  Panel& lines = AddPanel(root, "MessageLines", "message-lines");
  w.MessageText = &AddLabel(lines, "MessageText", "", "message");
  w.LoginError = &AddLabel(lines, "LoginError", "", "message-error");

  BindOpen(*w.OpenRegisterPanel, *w.RegisterPanel);
  BindClose(*w.CloseRegisterPanel, *w.RegisterPanel);
  BindOpen(*w.OpenForgetPacel, *w.ForgetPacel);
  BindClose(*w.CloseForgetPacel, *w.ForgetPacel);
  return w;
}

}  // namespace client

#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "tests/desktop/rendered_app.h"

namespace desktop {
namespace {

void Show(RenderedApp& rendered, std::initializer_list<const char*> paths, bool active) {
  for (const char* path : paths) rendered.Find(path).SetActive(active);
}

void ExpectDrawn(RenderedApp& rendered, std::initializer_list<const char*> paths) {
  rendered.Render();
  for (const char* path : paths) EXPECT_TRUE(rendered.IsDrawn(path)) << path;
}

// Each Login panel, once shown, has every widget of its flow drawn inside the window;
// hidden ones are not drawn.
TEST(ScreensRenderTest, LoginWidgetsAreDrawnWhenShown) {
  RenderedApp rendered;
  ExpectDrawn(rendered, {"LondingPanel", "MessageText", "LoginError"});
  EXPECT_FALSE(rendered.IsDrawn("LoginPanel/UsermobileLogin"));

  Show(rendered, {"LondingPanel"}, false);
  Show(rendered, {"LoginPanel"}, true);
  // The question is always there once the screen has opened.
  static_cast<platform::ui::Label&>(rendered.Find("captchaText")).SetText("4 + 7 = ?");
  ExpectDrawn(rendered, {"LoginPanel", "UsermobileLogin", "PasswordLogin", "passwordhide",
                         "TogglePasswordVisibility", "captchaText", "captchaInput",
                         "LoginWithPassword", "PlayAsGuest", "OpenRegisterPanel",
                         "OpenForgetPacel", "MessageText", "LoginError"});

  Show(rendered, {"RegisterPanel", "RegisterOtpLock", "RegisterOtpLockBtn"}, true);
  ExpectDrawn(rendered, {"RegisterPanel", "UsermobileReg", "UserPromocodeReg", "UserPasswordReg",
                         "RegsiterOtpSend", "RegisterOtpLock", "RegisterOtpLockBtn",
                         "UserOtpReg", "RegsiterEnterOtp", "CloseRegisterPanel"});
  Show(rendered, {"RegisterPanel"}, false);

  Show(rendered, {"ForgetPacel", "ForSendBtn", "ForSubmitBtn"}, true);
  ExpectDrawn(rendered, {"ForgetPacel", "Forgetmobile", "Forgetpassword", "ForSendBtn",
                         "ForSubmitBtn", "ForgetOtp", "ForgetPassword", "ForGetOpt",
                         "CloseForgetPacel"});
}

// The Lobby frame draws its header figures, marquee and panel stack; the side panel and
// the banner when shown, the banner above everything else.
TEST(ScreensRenderTest, LobbyFrameIsDrawnWithTheBannerOnTop) {
  RenderedApp rendered;
  rendered.app.host().Load("Lobby");
  rendered.app.Tick(0);
  rendered.Render();
  ExpectDrawn(rendered, {"Header", "HomeMainWallet", "HomeBetWallet1", "HomeLiveWallet",
                         "HomeUnclearWallet", "RotateImage", "Image", "MarqueeLine", "Panels"});

  // The live-bet panel is shown with its figures filled in.
  for (const char* figure : {"MatketName", "BetText", "WinText", "ProfitText"}) {
    static_cast<platform::ui::Label&>(rendered.Find(figure)).SetText("500");
  }
  Show(rendered, {"SidePanel", "Model"}, true);
  ExpectDrawn(rendered, {"SidePanel", "SildUserName", "SildUseMobile", "adminwhatsapp",
                         "openWhatsapp", "Model", "BetText", "WinText", "ProfitText",
                         "MatketName"});

  Show(rendered, {"ErrorPanel"}, true);
  ExpectDrawn(rendered, {"ErrorPanel", "ErrorText"});
  QWidget* banner = rendered.WidgetAt("ErrorPanel");
  QWidget* root = rendered.renderer.WidgetFor(*rendered.app.host().current());
  const QPoint centre = banner->mapTo(root, banner->rect().center());
  QWidget* top = root->childAt(centre);
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top == banner || banner->isAncestorOf(top)) << top->objectName().toStdString();
}

}  // namespace
}  // namespace desktop

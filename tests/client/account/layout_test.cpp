#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/account/lobby_frame_layout.h"
#include "client/account/login_layout.h"

namespace client {
namespace {

using platform::ui::Button;
using platform::ui::InputResult;
using platform::ui::Node;
using platform::ui::NodeKind;
using platform::ui::Panel;

struct WidgetCase {
  const char* path;
  NodeKind kind;
  bool shown_at_open;
};

void ExpectWidgets(Node& root, const std::vector<WidgetCase>& cases) {
  for (const WidgetCase& c : cases) {
    Node* node = root.Find(c.path);
    ASSERT_NE(node, nullptr) << c.path;
    EXPECT_EQ(node->kind(), c.kind) << c.path;
    EXPECT_EQ(node->IsShown(), c.shown_at_open) << c.path;
  }
}

// Paths find by name anywhere below, so a name used twice would hide the second widget.
void ExpectUniqueNames(Node& root) {
  std::set<std::string> seen;
  std::vector<Node*> stack = {&root};
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    EXPECT_TRUE(seen.insert(node->name()).second) << "duplicate name " << node->name();
    for (size_t i = 0; i < node->ChildCount(); ++i) stack.push_back(node->Child(i));
  }
}

// Every widget the sign-in flows name is there, of its kind, in the opening state:
// loading panel shown, sign-in panel and every cover hidden.
TEST(LoginLayoutTest, BuildsEveryNamedWidgetInItsOpeningState) {
  Panel root("Login");
  BuildLoginLayout(root);
  ExpectWidgets(root, {
      {"LondingPanel", NodeKind::kPanel, true},
      {"LoginPanel", NodeKind::kPanel, false},
      {"MessageText", NodeKind::kLabel, true},
      {"LoginError", NodeKind::kLabel, true},
      {"LoginPanel/UsermobileLogin", NodeKind::kTextField, false},
      {"LoginPanel/PasswordLogin", NodeKind::kTextField, false},
      {"LoginPanel/passwordhide", NodeKind::kImage, false},
      {"LoginPanel/TogglePasswordVisibility", NodeKind::kButton, false},
      {"LoginPanel/captchaText", NodeKind::kLabel, false},
      {"LoginPanel/captchaInput", NodeKind::kTextField, false},
      {"LoginPanel/LoginWithPassword", NodeKind::kButton, false},
      {"LoginPanel/PlayAsGuest", NodeKind::kButton, false},
      {"RegisterPanel/UsermobileReg", NodeKind::kTextField, false},
      {"RegisterPanel/UserPromocodeReg", NodeKind::kTextField, false},
      {"RegisterPanel/UserPasswordReg", NodeKind::kTextField, false},
      {"RegisterPanel/RegsiterOtpSend", NodeKind::kButton, false},
      {"RegisterPanel/RegisterOtpLock", NodeKind::kPanel, false},
      {"RegisterPanel/RegisterOtpLockBtn/UserOtpReg", NodeKind::kTextField, false},
      {"RegisterPanel/RegisterOtpLockBtn/RegsiterEnterOtp", NodeKind::kButton, false},
      {"ForgetPacel/Forgetmobile", NodeKind::kTextField, false},
      {"ForgetPacel/Forgetpassword", NodeKind::kButton, false},
      {"ForgetPacel/ForSendBtn", NodeKind::kPanel, false},
      {"ForgetPacel/ForSubmitBtn/ForgetOtp", NodeKind::kTextField, false},
      {"ForgetPacel/ForSubmitBtn/ForgetPassword", NodeKind::kTextField, false},
      {"ForgetPacel/ForSubmitBtn/ForGetOpt", NodeKind::kButton, false},
  });
  ExpectUniqueNames(root);
}

// Passwords are masked, the eye shows "password hidden", and the mobile fields take
// digits only, at most ten of them.
TEST(LoginLayoutTest, FieldsFilterAndMaskAsAKeyboardWould) {
  Panel root("Login");
  LoginWidgets w = BuildLoginLayout(root);
  for (auto* field : {w.PasswordLogin, w.UserPasswordReg, w.ForgetPassword}) {
    EXPECT_TRUE(field->masked()) << field->name();
  }
  EXPECT_EQ(w.passwordhide->picture().name, kSeeOffPicture);
  w.LoginPanel->SetActive(true);
  w.UsermobileLogin->UserType("98765 432109");
  EXPECT_EQ(w.UsermobileLogin->text(), "9876543210");
}

// Registration and recovery open above the sign-in panel and close back to it.
TEST(LoginLayoutTest, SecondaryPanelsOpenAboveSignInAndCloseBackToIt) {
  Panel root("Login");
  LoginWidgets w = BuildLoginLayout(root);
  w.LondingPanel->SetActive(false);
  w.LoginPanel->SetActive(true);
  struct Case {
    Button* open;
    Panel* panel;
    Button* close;
  } cases[] = {{w.OpenRegisterPanel, w.RegisterPanel, w.CloseRegisterPanel},
               {w.OpenForgetPacel, w.ForgetPacel, w.CloseForgetPacel}};
  for (const Case& c : cases) {
    ASSERT_EQ(c.open->Press(), InputResult::kAccepted);
    EXPECT_TRUE(c.panel->IsShown()) << c.panel->name();
    EXPECT_TRUE(w.LoginPanel->IsShown());
    ASSERT_EQ(c.close->Press(), InputResult::kAccepted);
    EXPECT_FALSE(c.panel->IsShown()) << c.panel->name();
  }
  // The overlay draws later children above: both secondary panels come after sign-in.
  EXPECT_GT(w.RegisterPanel->SiblingIndex(), w.LoginPanel->SiblingIndex());
  EXPECT_GT(w.ForgetPacel->SiblingIndex(), w.LoginPanel->SiblingIndex());
}

// The frame carries the wallet figures, the side panel and the banner, which is the
// last child of the screen so that it is drawn above every panel.
TEST(LobbyFrameLayoutTest, BuildsHeaderSidePanelAndBannerOnTop) {
  Panel root("Lobby");
  LobbyFrameWidgets w = BuildLobbyFrame(root);
  ExpectWidgets(root, {
      {"Header/HomeMainWallet", NodeKind::kLabel, true},
      {"Header/HomeBetWallet1", NodeKind::kLabel, true},
      {"Header/HomeLiveWallet", NodeKind::kLabel, true},
      {"Header/HomeUnclearWallet", NodeKind::kLabel, true},
      {"Header/RotateImage/Image", NodeKind::kImage, true},
      {"Model/BetText", NodeKind::kLabel, false},
      {"Model/WinText", NodeKind::kLabel, false},
      {"Model/ProfitText", NodeKind::kLabel, false},
      {"Model/MatketName", NodeKind::kLabel, false},
      {"MarqueeLine/Marquee", NodeKind::kLabel, true},
      {"SidePanel/SildUserName", NodeKind::kLabel, false},
      {"SidePanel/SildUseMobile", NodeKind::kLabel, false},
      {"SidePanel/adminwhatsapp", NodeKind::kLabel, false},
      {"SidePanel/openWhatsapp", NodeKind::kButton, false},
      {"Panels", NodeKind::kPanel, true},
      {"ErrorPanel/ErrorText", NodeKind::kLabel, false},
  });
  EXPECT_EQ(root.Child(root.ChildCount() - 1), w.banner.ErrorPanel);
  ExpectUniqueNames(root);

  ASSERT_EQ(w.OpenSidePanel->Press(), InputResult::kAccepted);
  EXPECT_TRUE(w.SidePanel->IsShown());
  ASSERT_EQ(w.CloseSidePanel->Press(), InputResult::kAccepted);
  EXPECT_FALSE(w.SidePanel->IsShown());
}

}  // namespace
}  // namespace client

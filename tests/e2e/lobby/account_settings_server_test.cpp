#include <gtest/gtest.h>

#include <string>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"
#include "tests/e2e/lobby/lobby_server_fixture.h"

namespace client {
namespace {

using platform::ui::InputResult;
using platform::ui::TextField;

class AccountSettingsServerTest : public LobbyServerFixture {
 protected:
  void OpenLobby() {
    ASSERT_TRUE(screens_.Load("Lobby"));
    ASSERT_TRUE(RunUntil([&] { return !loop_.http().HasPending(); }));
    At<platform::ui::Panel>("SettingsPanel")->SetActive(true);
    At<platform::ui::Panel>("PayoutPanel")->SetActive(true);
  }
  void Set(std::string_view path, const std::string& text) { At<TextField>(path)->SetText(text); }
  // Taps `button` and waits for the banner with the server's answer.
  std::string TapForBanner(std::string_view button) {
    EXPECT_EQ(At<platform::ui::Button>(button)->Press(), InputResult::kAccepted) << button;
    EXPECT_TRUE(RunUntil([&] {
      return !loop_.http().HasPending() && At<platform::ui::Panel>("ErrorPanel")->active();
    })) << button;
    const std::string shown = At<platform::ui::Label>("ErrorText")->text();
    // Let the banner's timer run out, so the next message stands alone.
    for (int i = 0; i < 40; ++i)
      loop_.Tick(0.1);
    return shown;
  }
};

// A changed password signs in after logout; the old one no longer does.
TEST_F(AccountSettingsServerTest, ChangedPasswordSignsInAfterLogout) {
  ASSERT_EQ(SignIn(kDemoPassword).status, 1);
  OpenLobby();
  Set("OldPasswrod", kDemoPassword);
  Set("NewPasswrod", "fresh-pass-2");
  TapForBanner("PasswrodChange");
  At<platform::ui::Panel>("SidePanel")->SetActive(true);
  ASSERT_EQ(At<platform::ui::Button>("Logout")->Press(), InputResult::kAccepted);
  loop_.Tick(0.016);
  ASSERT_EQ(screens_.current_name(), "Login");

  EXPECT_NE(SignIn(kDemoPassword).status, 1);
  EXPECT_EQ(SignIn("fresh-pass-2").status, 1);
}

// Bank and UPI details saved on the payout screen are held by the server: the next
// sign-in sends them back and the payout screen opens filled with them.
TEST_F(AccountSettingsServerTest, SavedPayoutDetailsFillTheNextSignIn) {
  ASSERT_EQ(SignIn(kDemoPassword).status, 1);
  OpenLobby();
  Set("AccountNumberInput", "123456789012");
  Set("IFSCCodeInput", "SBIN0001234");
  Set("BankHolderInput", "Asha Rao");
  Set("BankNameInput", "State Bank");
  TapForBanner("UpdateBank");
  Set("UPIHolderNameInput", "Asha Rao");
  Set("UPIIdInput", "asha@okbank");
  TapForBanner("UpdateUpi");
  EXPECT_EQ(prefs_.GetString("account"), "123456789012");
  EXPECT_EQ(prefs_.GetString("upiid"), "asha@okbank");

  // A fresh store, as on another phone: only the server can fill it.
  for (const char* key : {"account", "ifsccode", "holderbank", "bankname", "upiid", "holderupi"})
    prefs_.RemoveKey(key);
  const AllResonseData again = SignIn(kDemoPassword);
  ASSERT_EQ(again.status, 1);
  EXPECT_EQ(again.account, "123456789012");
  EXPECT_EQ(again.upiid, "asha@okbank");
  OpenLobby();
  for (auto [path, text] : {std::pair{"AccountNumberInput", "123456789012"},
                            {"IFSCCodeInput", "SBIN0001234"},
                            {"BankHolderInput", "Asha Rao"},
                            {"BankNameInput", "State Bank"},
                            {"UPIHolderNameInput", "Asha Rao"},
                            {"UPIIdInput", "asha@okbank"}}) {
    EXPECT_EQ(At<TextField>(path)->text(), text) << path;
  }
}

}  // namespace
}  // namespace client

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/account/add_bank.h"
#include "client/account/change_password.h"
#include "platform/ui/text_field.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::InputResult;
using platform::ui::TextField;

class AccountSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override { f_.prefs.SetString("Token", "token-0123456789abcdef"); }

  // The Lobby with both account panels open, as their side-menu entries open them.
  void OpenPanels() {
    f_.OpenLobby();
    f_.NodeAt("SettingsPanel").SetActive(true);
    f_.NodeAt("PayoutPanel").SetActive(true);
  }
  void Set(std::string_view path, std::string text) {
    auto* field = f_.screens.current()->FindAs<TextField>(path);
    ASSERT_NE(field, nullptr) << path;
    field->SetText(std::move(text));
  }
  std::string FieldText(std::string_view path) {
    auto* field = f_.screens.current()->FindAs<TextField>(path);
    return field != nullptr ? field->text() : "<missing>";
  }
  // The banner's text while it is shown, else empty.
  std::string Banner() {
    return f_.NodeAt("ErrorPanel").active() ? f_.LabelAt("ErrorText").text() : "";
  }
  // The form fields of the last request, names and values.
  std::vector<std::pair<std::string, std::string>> LastFields() {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& field : f_.http.sent().back().request.fields)
      out.emplace_back(field.name, field.value);
    return out;
  }
  // Shows `text` for exactly `delay` seconds.
  void ExpectBannerFor(const std::string& text, double delay) {
    EXPECT_EQ(Banner(), text);
    f_.Advance(delay - 0.05);
    EXPECT_EQ(Banner(), text);
    f_.Advance(0.1);
    EXPECT_EQ(Banner(), "");
  }

  LobbyFixture f_;
};

// Each password of four characters or fewer gets its own banner for 2 s and sends
// nothing; five characters each are sent with the token, in the table's order.
TEST_F(AccountSettingsTest, PasswordChecksAndRequest) {
  struct Case {
    const char* old_password;
    const char* new_password;
    const char* banner;  // null: sent
  } cases[] = {
      {"abcd", "abcdef", "Old Password invalid "},
      {"", "abcdef", "Old Password invalid "},
      {"abcde", "wxyz", "New Password invalid "},
      {"पासवर्ड", "abcde", nullptr},  // characters, not bytes
      {"abcde", "fghij", nullptr},
  };
  OpenPanels();
  for (const Case& c : cases) {
    const std::size_t sent = f_.SentTo("passwrodch.php");
    Set("OldPasswrod", c.old_password);
    Set("NewPasswrod", c.new_password);
    EXPECT_EQ(f_.Tap("PasswrodChange"), InputResult::kAccepted);
    if (c.banner != nullptr) {
      EXPECT_EQ(f_.SentTo("passwrodch.php"), sent) << c.old_password;
      ExpectBannerFor(c.banner, 2);
      continue;
    }
    ASSERT_EQ(f_.SentTo("passwrodch.php"), sent + 1) << c.old_password;
    EXPECT_EQ(LastFields(), (std::vector<std::pair<std::string, std::string>>{
                                {"verToken", "token-0123456789abcdef"},
                                {"oldPass", c.old_password},
                                {"NewPass", c.new_password}}));
    f_.Answer("passwrodch.php", R"([{"status":1,"message":"Password changed"}])");
  }
}

// An accepted change shows the server's message for 3 s, a refusal for 1 s; the fields
// keep what was typed and the token stays. While a change is in flight its button takes
// no second press.
TEST_F(AccountSettingsTest, PasswordRepliesAndOneRequestAtATime) {
  OpenPanels();
  Set("OldPasswrod", "old-pass");
  Set("NewPasswrod", "new-pass");
  f_.Tap("PasswrodChange");
  EXPECT_NE(f_.Tap("PasswrodChange"), InputResult::kAccepted);
  f_.screens.current()->FindComponent<ChangePassword>()->PasswrodChange();
  EXPECT_EQ(f_.SentTo("passwrodch.php"), 1u);
  f_.Answer("passwrodch.php", R"([{"status":1,"message":"Password changed"}])");
  ExpectBannerFor("Password changed", 3);
  EXPECT_EQ(FieldText("OldPasswrod"), "old-pass");
  EXPECT_EQ(FieldText("NewPasswrod"), "new-pass");
  EXPECT_EQ(f_.prefs.GetString("Token"), "token-0123456789abcdef");

  EXPECT_EQ(f_.Tap("PasswrodChange"), InputResult::kAccepted);
  f_.Answer("passwrodch.php", R"([{"status":0,"message":"Old password wrong"}])");
  ExpectBannerFor("Old password wrong", 1);
  // A failed transfer is silent and frees the button.
  f_.Tap("PasswrodChange");
  f_.Answer("passwrodch.php", "", 500);
  EXPECT_EQ(Banner(), "");
  EXPECT_EQ(f_.Tap("PasswrodChange"), InputResult::kAccepted);
  EXPECT_EQ(f_.SentTo("passwrodch.php"), 4u);
}

// The payout screen fills each set from the store unless its key is empty or "0".
TEST_F(AccountSettingsTest, PayoutFieldsStartFromTheStore) {
  struct Case {
    const char* account;
    const char* upiid;
    bool bank_shown;
    bool upi_shown;
  } cases[] = {
      {"0", "0", false, false},
      {"", "asha@upi", false, true},
      {"123456789012", "0", true, false},
  };
  for (const Case& c : cases) {
    LobbyFixture f;
    for (auto [key, value] : {std::pair{"account", c.account},
                              {"holderbank", "Asha Rao"},
                              {"ifsccode", "SBIN0001234"},
                              {"bankname", "SBI"},
                              {"upiid", c.upiid},
                              {"holderupi", "Asha"}}) {
      f.prefs.SetString(key, value);
    }
    f.OpenLobby();
    auto text = [&](const char* path) {
      return f.screens.current()->FindAs<TextField>(path)->text();
    };
    EXPECT_EQ(text("AccountNumberInput"), c.bank_shown ? c.account : "") << c.account;
    EXPECT_EQ(text("BankHolderInput"), c.bank_shown ? "Asha Rao" : "") << c.account;
    EXPECT_EQ(text("IFSCCodeInput"), c.bank_shown ? "SBIN0001234" : "") << c.account;
    EXPECT_EQ(text("BankNameInput"), c.bank_shown ? "SBI" : "") << c.account;
    EXPECT_EQ(text("UPIIdInput"), c.upi_shown ? c.upiid : "") << c.upiid;
    EXPECT_EQ(text("UPIHolderNameInput"), c.upi_shown ? "Asha" : "") << c.upiid;
  }
}

// The bank tests run in order and the first failing one shows its text for 2 s; a
// passing set is sent as typed, in the endpoint's field order.
TEST_F(AccountSettingsTest, BankChecksInOrder) {
  struct Case {
    const char* account;
    const char* ifsc;
    const char* holder;
    const char* bank;
    const char* banner;  // null: sent
  } cases[] = {
      {"123456789", "", "", "", "Account Number Empty !"},
      {"1234567890", "SBIN", "", "", "IFSC Code Empty !"},
      {"1234567890", "SBIN0", "As", "", "Bank Holder Name Empty !"},
      {"1234567890", "SBIN0", "Ash", "SB", "Bank Name Empty !"},
      {"1234567890", "SBIN0", "Ash", "SBI", nullptr},
  };
  OpenPanels();
  for (const Case& c : cases) {
    Set("AccountNumberInput", c.account);
    Set("IFSCCodeInput", c.ifsc);
    Set("BankHolderInput", c.holder);
    Set("BankNameInput", c.bank);
    f_.Tap("UpdateBank");
    if (c.banner != nullptr) {
      EXPECT_EQ(f_.SentTo("changebank.php"), 0u) << c.banner;
      ExpectBannerFor(c.banner, 2);
      continue;
    }
    ASSERT_EQ(f_.SentTo("changebank.php"), 1u);
    EXPECT_EQ(LastFields(), (std::vector<std::pair<std::string, std::string>>{
                                {"verToken", "token-0123456789abcdef"},
                                {"AccountNumber", "1234567890"},
                                {"IFSCCode", "SBIN0"},
                                {"BankHolder", "Ash"},
                                {"BankName", "SBI"}}));
  }
}

// UPI: a holder of 4 and an id of 5 characters are sent; shorter ones give the banner.
TEST_F(AccountSettingsTest, UpiChecks) {
  struct Case {
    const char* holder;
    const char* id;
    bool sent;
  } cases[] = {{"Asha", "a@upi", true}, {"Asha", "a@up", false}, {"Ash", "asha@upi", false}};
  OpenPanels();
  std::size_t sent = 0;
  for (const Case& c : cases) {
    Set("UPIHolderNameInput", c.holder);
    Set("UPIIdInput", c.id);
    f_.Tap("UpdateUpi");
    if (!c.sent) {
      ExpectBannerFor("UPI / holder Empty", 2);
      continue;
    }
    ASSERT_EQ(f_.SentTo("changeupid.php"), ++sent);
    EXPECT_EQ(
        LastFields(),
        (std::vector<std::pair<std::string, std::string>>{
            {"verToken", "token-0123456789abcdef"}, {"Upiholeder", c.holder}, {"UPiId", c.id}}));
    f_.Answer("changeupid.php", R"([{"status":1,"message":"UPI saved"}])");
    ExpectBannerFor("UPI saved", 3);
  }
}

// An accepted set is stored and written back; a refused one shows the message for 1 s
// and leaves the store as it was; the other set is never touched; a second press while
// a save is in flight sends nothing.
TEST_F(AccountSettingsTest, AcceptedChangesAreStoredRefusedOnesAreNot) {
  f_.prefs.SetString("account", "1111111111");
  f_.prefs.SetString("upiid", "old@upi");
  f_.prefs.SetString("holderupi", "Old Name");
  OpenPanels();
  Set("AccountNumberInput", "2222222222");
  Set("IFSCCodeInput", "HDFC0001");
  Set("BankHolderInput", "Asha Rao");
  Set("BankNameInput", "HDFC");
  f_.Tap("UpdateBank");
  EXPECT_NE(f_.Tap("UpdateBank"), InputResult::kAccepted);
  f_.screens.current()->FindComponent<AddBank>()->UpdateBank();
  EXPECT_EQ(f_.SentTo("changebank.php"), 1u);
  f_.Answer("changebank.php", R"([{"status":0,"message":"Invalid IFSC"}])");
  ExpectBannerFor("Invalid IFSC", 1);
  EXPECT_EQ(f_.prefs.GetString("account"), "1111111111");
  EXPECT_FALSE(f_.prefs.HasKey("bankname"));

  f_.Tap("UpdateBank");
  f_.Answer("changebank.php", R"([{"status":1,"message":"Bank details saved"}])");
  ExpectBannerFor("Bank details saved", 3);
  for (auto [key, value] : {std::pair{"account", "2222222222"},
                            {"ifsccode", "HDFC0001"},
                            {"holderbank", "Asha Rao"},
                            {"bankname", "HDFC"},
                            {"upiid", "old@upi"},
                            {"holderupi", "Old Name"}}) {
    EXPECT_EQ(f_.prefs.GetString(key), value) << key;
  }
  EXPECT_EQ(FieldText("AccountNumberInput"), "2222222222");
}

}  // namespace
}  // namespace client

#include "client/history/gat_mail.h"

#include <gtest/gtest.h>

#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::ListContainer;

constexpr char kTwoMails[] =
    R"([{"id":4,"title":"Welcome","message":"Hello <b>there</b>","timee":"01-05-2026 09:00"},)"
    R"({"id":9,"title":"Result","message":"Kalyan 123-68-459","timee":"01-05-2026 12:00"}])";

class GatMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.prefs.SetString("Token", "token-at-start-1234");
    f_.OpenLobbyWith(LobbyFixture::Markets({}));
  }
  void OpenInbox() {
    f_.NodeAt("SidePanel").SetActive(true);
    f_.Tap("OpenInbox");
  }
  ListContainer& Rows() { return static_cast<ListContainer&>(f_.NodeAt("MailContainer")); }
  GatMail& Mail() { return *f_.screens.current()->FindComponent<GatMail>(); }

  LobbyFixture f_;
};

// The inbox entry fetches the list with the token the Lobby started with, stores the
// enclosed answer with its running time, and lists title and time per message; a row's
// button opens its message with the time two lines below.
TEST_F(GatMailTest, ListsAndOpensMessages) {
  f_.prefs.SetString("Token", "token-changed-later");
  f_.Advance(7);
  OpenInbox();
  ASSERT_EQ(f_.SentTo("getmail.php"), 1u);
  EXPECT_EQ(f_.http.sent().back().request.fields,
            (std::vector<platform::FormField>{{"token", "token-at-start-1234"}}));
  f_.Answer("getmail.php", kTwoMails, 202);
  const std::string enclosed = std::string(R"({"mails":)") + kTwoMails + "}";
  EXPECT_EQ(f_.prefs.GetString("MailCache"), enclosed);
  EXPECT_EQ(f_.prefs.GetString("LastMailFetch"), "7");
  EXPECT_EQ(f_.CountLogged(enclosed + "now get new mail"), 1);
  ASSERT_EQ(Rows().RowCount(), 2u);
  const auto second = Rows().Row(1)->TextElements();
  EXPECT_EQ(second[0]->text(), "Result");
  EXPECT_EQ(second[1]->text(), "01-05-2026 12:00");
  EXPECT_EQ(second[2]->text(), "9");

  f_.Tap("MailContainer/0");
  EXPECT_TRUE(f_.NodeAt("MailOpenPanel").IsShown());
  EXPECT_EQ(f_.LabelAt("MailOpentext").text(), "Hello <b>there</b>");
  EXPECT_FALSE(f_.LabelAt("MailOpentext").rich_text());
  EXPECT_EQ(f_.LabelAt("MailOpentextTime").text(), "\n\n01-05-2026 09:00");
  EXPECT_EQ(f_.CountLogged("Message: Hello <b>there</b>"), 1);

  // The back key closes the message before the list.
  f_.screens.PressBack();
  f_.loop.Tick(0.016);
  EXPECT_FALSE(f_.NodeAt("MailOpenPanel").active());
  EXPECT_TRUE(f_.NodeAt("InboxPanel").active());
}

// What the list shows for each kind of answer; a failed transfer changes nothing.
TEST_F(GatMailTest, AnswerOutcomes) {
  struct Case {
    const char* name;
    std::string body;
    std::size_t rows;
  } cases[] = {
      {"two messages", kTwoMails, 2},
      {"empty list", "[]", 0},
      {"two messages again", kTwoMails, 2},
      {"the error answer", R"([{"status":0,"error":"Invalid token"}])", 0},
      {"an error beside another message",
       R"([{"id":1,"title":"a","error":"x"},{"id":2,"title":"b"}])", 2},
      {"not json", "<html>", 0},
  };
  for (const Case& c : cases) {
    Mail().LoadMail();
    f_.Answer("getmail.php", c.body);
    EXPECT_EQ(Rows().RowCount(), c.rows) << c.name;
    EXPECT_EQ(Mail().mailDict().size(), c.rows) << c.name;
  }
  EXPECT_EQ(f_.CountLogged("Server returned: Invalid token"), 1);

  Mail().LoadMail();
  f_.Answer("getmail.php", kTwoMails);
  Mail().LoadMail();
  f_.http.AnswerOldestTo("getmail.php", test_support::ScriptedHttpClient::Failure("refused"));
  f_.loop.Tick(0);
  EXPECT_EQ(Rows().RowCount(), 2u);
  EXPECT_EQ(f_.CountLogged("API Error: refused"), 1);

  // An id that is not on the list opens nothing.
  Mail().OpneMail(5);
  EXPECT_FALSE(f_.NodeAt("MailOpenPanel").active());
}

// Delete-all: an accepted deletion shows the server's message and fetches the list again
// at once; a refusal shows its message and fetches nothing; a failed transfer is logged.
TEST_F(GatMailTest, DeleteAll) {
  Mail().LoadMail();
  f_.Answer("getmail.php", kTwoMails);
  f_.NodeAt("InboxPanel").SetActive(true);
  f_.Tap("deledallmail");
  ASSERT_EQ(f_.SentTo("deletemail.php"), 1u);
  EXPECT_EQ(f_.http.sent().back().request.fields,
            (std::vector<platform::FormField>{{"token", "token-at-start-1234"}}));
  EXPECT_EQ(f_.CountLogged("http://127.0.0.1:1/api/deletemail.php"), 1);
  f_.Answer("deletemail.php", R"({"status":1,"message":"All messages deleted"})");
  EXPECT_EQ(f_.LabelAt("ErrorText").text(), "All messages deleted");
  EXPECT_EQ(f_.CountLogged(R"(Server Response: {"status":1,"message":"All messages deleted"})"), 1);
  ASSERT_EQ(f_.SentTo("getmail.php"), 2u);
  f_.Answer("getmail.php", "[]");
  EXPECT_EQ(Rows().RowCount(), 0u);
  f_.Advance(3.1);
  EXPECT_FALSE(f_.NodeAt("ErrorPanel").active());

  Mail().deledallmail();
  f_.Answer("deletemail.php", R"({"status":0,"message":"Try again later"})");
  EXPECT_EQ(f_.LabelAt("ErrorText").text(), "Try again later");
  EXPECT_EQ(f_.SentTo("getmail.php"), 2u);

  Mail().deledallmail();
  f_.http.AnswerOldestTo("deletemail.php", test_support::ScriptedHttpClient::Failure("reset"));
  f_.loop.Tick(0);
  EXPECT_EQ(f_.CountLogged("Server Response: error - reset"), 1);
}

}  // namespace
}  // namespace client

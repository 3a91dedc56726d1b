/*
 * Drives the inbox screen against a live server through SignedInLobby: it opens the inbox from the
 * side panel, reads the listed rows, opens one message, deletes all of them and counts the fetches
 * sent.
 */
#include <gtest/gtest.h>

#include "platform/ui/list_container.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

// The inbox lists the demo user's three messages, opens one, and delete-all empties it
// on the server: the list fetched again afterwards is empty.
TEST(InboxServerTest, ListOpenAndDeleteAll) {
  SignedInLobby lobby;
  ASSERT_TRUE(lobby.started());
  lobby.OpenLobby();
  lobby.Tap("OpenSidePanel");
  lobby.Tap("OpenInbox");
  auto* rows = lobby.screen().FindAs<platform::ui::ListContainer>("MailContainer");
  ASSERT_TRUE(lobby.RunUntil([&] { return rows->RowCount() > 0; }));
  ASSERT_EQ(rows->RowCount(), 3u);
  std::vector<std::string> titles;
  for (std::size_t k = 0; k < 3; ++k)
    titles.push_back(rows->Row(k)->TextElements()[0]->text());
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"Deposit received", "New market", "Welcome"}));

  for (std::size_t k = 0; k < 3; ++k) {
    // The row is found by its title, so the test does not depend on the order the messages are
    // listed in.
    if (rows->Row(k)->TextElements()[0]->text() == "Welcome")
      lobby.Tap("MailContainer/" + std::to_string(k));
  }
  EXPECT_EQ(lobby.Text("MailOpentext"),
            "Welcome to the demo. Your wallet holds 1000 to try every game.");
  EXPECT_TRUE(lobby.Text("MailOpentextTime").starts_with("\n\n"));

  lobby.screen().Find("MailOpenPanel")->SetActive(false);
  lobby.Tap("deledallmail");
  // Settle runs only once the list is empty, because && stops at the first false operand.
  ASSERT_TRUE(lobby.RunUntil([&] { return rows->RowCount() == 0 && lobby.Settle(); }));
  EXPECT_EQ(lobby.Text("ErrorText"), "All messages deleted");
  int fetches = 0;
  for (const auto& sent : lobby.sent())
    fetches += sent.endpoint.ends_with("/getmail.php");
  // One fetch fills the list on opening and the other follows the deletion.
  EXPECT_EQ(fetches, 2);
}

}  // namespace
}  // namespace client

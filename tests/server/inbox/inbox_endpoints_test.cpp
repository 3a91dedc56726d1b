/*
 * Runs the message and slide commands the way an operator would and then reads the outcome through
 * the HTTP endpoints a client uses. Each test gets its own server with two users, so inboxes and
 * slide numbers start afresh. Data goes in through the admin commands or straight through
 * AddMessage, and comes back as reply bodies that are compared whole or parsed. The refusal tests
 * finish by reading the inbox again, since an error answer alone would not show that the data was
 * left alone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "server/inbox/inbox_admin.h"
#include "server/inbox/inbox_store.h"
#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::inbox {
namespace {

using catalog_testing::CatalogServer;
using catalog_testing::IntOf;
using catalog_testing::Json;
using catalog_testing::TestUser;
using catalog_testing::TextOf;

class InboxTest : public ::testing::Test {
 protected:
  // Returns the command's exit code; its printed text is read afterwards from admin_out() or
  // admin_err(), which hold the latest command's output.
  int Admin(const std::vector<std::string>& words) {
    return server_.Admin(RegisterInboxAdminCommands, words);
  }

  // Gives back the raw body, so an empty inbox can be compared with "[]" while other callers parse
  // it.
  std::string MailsOf(const TestUser& user) {
    return server_.Post("getmail.php", {{"token", user.token}}).body;
  }

  // Must stay declared before the users: members are initialised in this order, and both users are
  // created through the server.
  CatalogServer server_;
  TestUser alice_ = server_.AddUser("9000000001");
  TestUser bob_ = server_.AddUser("9000000002");
};

// Messages sent by the operator reach their users in order with the record's keys;
// deleting all empties only the caller's inbox.
TEST_F(InboxTest, SendsListsAndDeletesPerUser) {
  ASSERT_EQ(Admin({"message", "--mobile", "9000000001", "--title", "Hello", "--text", "First"}), 0);
  EXPECT_EQ(server_.admin_out(), "sent message \"Hello\" to 1 user\n");
  ASSERT_EQ(Admin({"message", "--mobile", "all", "--title", "News", "--text", "For all"}), 0);
  EXPECT_EQ(server_.admin_out(), "sent message \"News\" to 2 users\n");

  // simdjson elements are views into the parsed document, so the Json is kept in a variable for as
  // long as they are read.
  Json alice = Json::Parse(MailsOf(alice_));
  simdjson::dom::array mails;
  ASSERT_EQ(alice.root().get_array().get(mails), simdjson::SUCCESS);
  ASSERT_EQ(mails.size(), 2u);
  simdjson::dom::element first = mails.at(0).value_unsafe();
  EXPECT_GT(IntOf(first, "id"), 0);
  EXPECT_EQ(TextOf(first, "title"), "Hello");
  EXPECT_EQ(TextOf(first, "message"), "First");
  EXPECT_TRUE(testing::StampedSoonAfterTheStart(TextOf(first, "timee")));
  // TextOf gives "<missing>" for an absent key, so this checks that an ordinary mail has no error
  // entry.
  EXPECT_EQ(TextOf(first, "error"), "<missing>");

  Json deleted = Json::Parse(server_.Post("deletemail.php", {{"token", alice_.token}}).body);
  EXPECT_EQ(IntOf(deleted.root(), "status"), 1);
  EXPECT_FALSE(TextOf(deleted.root(), "message").empty());
  EXPECT_EQ(MailsOf(alice_), "[]");
  EXPECT_EQ(Json::Parse(MailsOf(bob_)).root().get_array().size(), 1u);
}

// A bad token gets the inbox's error answer (one entry with `error`) or a refused
// deletion, and no message is deleted.
TEST_F(InboxTest, RefusesBadTokensWithoutDeleting) {
  // Gives a wrongly accepted deletion something to remove; with an empty inbox the final count
  // would prove nothing.
  ASSERT_TRUE(AddMessage(server_.db(), alice_.id, "Keep", "me", 0).ok());
  // The last set holds a valid token under "Token" instead of "token", so field names must match
  // in case too.
  for (const testing::Fields& fields : {testing::Fields{}, testing::Fields{{"token", "bad"}},
                                        testing::Fields{{"Token", alice_.token}}}) {
    Json mails = Json::Parse(server_.Post("getmail.php", fields).body);
    EXPECT_FALSE(TextOf(mails.Only(), "error").empty());
    Json deleted = Json::Parse(server_.Post("deletemail.php", fields).body);
    EXPECT_EQ(IntOf(deleted.root(), "status"), 0);
  }
  EXPECT_EQ(Json::Parse(MailsOf(alice_)).root().get_array().size(), 1u);
}

// Bad message arguments fail with a clear error and a non-zero exit, sending nothing.
TEST_F(InboxTest, MessageCommandRefusesBadArguments) {
  const std::vector<std::string> cases[] = {
      {"message", "--mobile", "9999999999", "--title", "T", "--text", "X"},
      {"message", "--mobile", "9000000001", "--text", "X"},
      {"message", "--mobile", "9000000001", "--title", "", "--text", "X"},
      {"message", "--mobile", "9000000001", "--title", std::string(121, 't'), "--text", "X"},
      {"message", "--mobile", "9000000001", "--title", "T", "--text", "X", "--extra", "1"},
  };
  for (const auto& words : cases) {
    // Every row has at least five words, so index 3 exists.
    EXPECT_EQ(Admin(words), 2) << words[3];
    EXPECT_TRUE(server_.admin_err().starts_with("error: ")) << server_.admin_err();
  }
  EXPECT_EQ(MailsOf(alice_), "[]");
}

// Slides added by the operator are listed in order and served under /images/; a file
// that is not a PNG is refused.
TEST_F(InboxTest, SlidesAreListedAndServed) {
  const auto png_path = server_.folder() / "slide.png";
  // The eight signature bytes followed by plain text are enough to be accepted, so the test needs
  // no real picture.
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of a picture";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // command reads it.
  std::ofstream(png_path, std::ios::binary) << png;
  const auto text_path = server_.folder() / "notes.txt";
  std::ofstream(text_path) << "not a picture";

  ASSERT_EQ(Admin({"slide", "--file", png_path.string()}), 0);
  EXPECT_EQ(server_.admin_out(), "added slide 1 as /images/slide-1.png\n");
  // Adding the same file again makes a second slide with the next number; pictures are not merged
  // by content.
  ASSERT_EQ(Admin({"slide", "--file", png_path.string()}), 0);
  EXPECT_EQ(Admin({"slide", "--file", text_path.string()}), 2);
  EXPECT_EQ(Admin({"slide", "--file", (server_.folder() / "missing.png").string()}), 2);

  EXPECT_EQ(server_.Post("imageslider.php", {{"Token", alice_.token}}).body,
            R"([{"status":1,"imageUrls":"slide-1.png"},{"status":1,"imageUrls":"slide-2.png"}])");
  EXPECT_EQ(server_.Get("/images/slide-2.png").body, png);
  // The two refused files must not have produced a third picture.
  EXPECT_EQ(server_.Get("/images/slide-3.png").http_status, 404);
  Json refused = Json::Parse(server_.Post("imageslider.php", {{"Token", "bad"}}).body);
  EXPECT_EQ(IntOf(refused.Only(), "status"), 0);
}

}  // namespace
}  // namespace server::inbox

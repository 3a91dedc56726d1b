/*
 * Runs the real server program as child processes and checks what it prints, answers over HTTP and
 * returns as exit codes. The fixture gives a test an emptied folder and a database target; a
 * background `serve` process and one-shot `admin` commands are then pointed at that same target,
 * so what one process writes is what the next one reads. Runs that depend on market times are
 * given `kTestNow` as their clock. Where a test goes on to restart the server or to open the
 * database itself, it kills the running server first.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "server/core/database.h"
#include "tests/server/app/spawned_server.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"
#include "tests/server/testing/test_storage.h"

namespace server {
namespace {

// The process id in the folder name keeps test programs that run side by side apart. Tests within
// one process get the same name, so they rely on the constructor and destructor to empty it
// between them.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest()
      : folder_(std::filesystem::temp_directory_path() /
                ("matka-program-" + std::to_string(getpid()))) {
    // A crashed run that had the same process id may have left files here, and an old database
    // would change the balances the tests count on. Removing a path that does not exist is not an
    // error.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    db_ = testing::FreshDatabaseTarget(folder_, "demo.db");
  }
  // A `SpawnedServer` declared in a test body is destroyed, and its process killed, before this
  // destructor runs, so the folder is not removed under a live server.
  ~ProgramTest() override { std::filesystem::remove_all(folder_); }

  const std::string& Db() const { return db_; }
  // Named on every start, since a PostgreSQL database has no folder to keep them beside.
  std::string Images() const { return (folder_ / "images").string(); }
  // Takes the words by value because it puts the common part in front: {"otps"} becomes admin --db
  // <target> otps. It passes no `--now`; calls that need the test's time build their own list.
  CommandResult Admin(std::vector<std::string> words) {
    words.insert(words.begin(), {"admin", "--db", Db()});
    return RunProgram(words);
  }

  std::filesystem::path folder_;
  std::string db_;
};

// `serve --demo` prints the listening line first, then the demo password, and the demo
// user signs in with it to a wallet of 1000.
TEST_F(ProgramTest, DemoServerPrintsItsAddressAndSeedsTheDemoUser) {
  // Port 0 lets the system pick a free port, so the real one is known only from the line the
  // server prints. `--demo` in the list also makes `SpawnedServer` wait for two lines instead of
  // one.
  SpawnedServer server({"serve", "--db", Db(), "--images", Images(), "--listen", "127.0.0.1:0",
                        "--demo", "--demo-password", "demo-pass-1", "--now", kTestNow});
  // An assertion rather than an expectation, because the next lines index into the list and would
  // read past its end if the server had stopped early.
  ASSERT_EQ(server.first_lines().size(), 2u);
  EXPECT_EQ(server.first_lines()[0],
            "listening on http://127.0.0.1:" + std::to_string(server.port()) + "/api/\n");
  EXPECT_EQ(server.first_lines()[1], "demo user 9876543210 password demo-pass-1\n");
  httplib::Client client("127.0.0.1", server.port());
  auto reply = client.Post("/api/loginpass.php", "tokenver=9876543210&password=demo-pass-1",
                           "application/x-www-form-urlencoded");
  // The client's result is empty when no response arrived, so it has to be tested before
  // `reply->body` is read.
  ASSERT_TRUE(reply);
  testing::ReplyProbe record(reply->body);
  EXPECT_EQ(record.Int("status"), 1);
  EXPECT_EQ(record.Number("wallet"), 1000);
  EXPECT_EQ(record.Int("start"), 10);
  EXPECT_EQ(record.Int("end"), 12);
  // The token from the login reply authorises this call. The test has made no deposit itself, so
  // the four records come from the demo data.
  auto deposits = client.Post("/api/depostiehis.php",
                              "verToken=" + record.Text("vertoken") + "&page=1",
                              "application/x-www-form-urlencoded");
  ASSERT_TRUE(deposits);
  EXPECT_EQ(testing::ReplyProbe(deposits->body).Object("pagination").Int("total_records"), 4);
  // SIGKILL gives the server no chance to tidy up, so whatever the second start finds must already
  // have been in the database.
  server.Kill();

  // A later start keeps the world and takes the password it is given, here from a file so
  // that it stays out of the process list.
  const std::string password_file = (folder_ / "demo_password").string();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the server reads it. The newline must not become part of the password: the printed
  // line below ends with just one.
  std::ofstream(password_file) << "demo-pass-2\n";
  SpawnedServer again({"serve", "--db", Db(), "--images", Images(), "--listen", "127.0.0.1:0",
                       "--demo", "--demo-password-file", password_file, "--now", kTestNow});
  ASSERT_EQ(again.first_lines().size(), 2u);
  EXPECT_EQ(again.first_lines()[1], "demo user 9876543210 password demo-pass-2\n");
  httplib::Client second("127.0.0.1", again.port());
  // The new password works and the wallet still reads 1000, so a second start with `--demo`
  // neither keeps the old password nor credits the opening balance again.
  auto relogin = second.Post("/api/loginpass.php", "tokenver=9876543210&password=demo-pass-2",
                             "application/x-www-form-urlencoded");
  ASSERT_TRUE(relogin);
  EXPECT_EQ(testing::ReplyProbe(relogin->body).Number("wallet"), 1000);
  again.Kill();

  // The operator's scripted forms work on the same file.
  CommandResult credit = Admin({"credit", "--mobile", "9876543210", "--amount", "50"});
  // The 50 is added to the seeded 1000, hence 1050 in the printed line.
  EXPECT_EQ(credit.exit_code, 0) << credit.err;
  EXPECT_EQ(credit.out, "credited 50 to the deposit balance of 9876543210 (now 1050)\n");
  // Declares the open half with 123 and then the close half with 456. `half` is a plain character
  // pointer, so it is wrapped in a `std::string` to compare the text and not the address.
  for (const char* half : {"--open", "--close"}) {
    CommandResult result = RunProgram({"admin", "--db", Db(), "--now", kTestNow, "result",
                                       "--market", "12", half, std::string(half) == "--open" ? "123" : "456",
                                       "--force"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
  }
  CommandResult bad = Admin({"credit", "--mobile", "9876543210", "--amount", "fifty"});
  EXPECT_NE(bad.exit_code, 0);
  EXPECT_EQ(bad.err, "error: --amount must be an amount in rupees such as 100 or 12.5\n");
  CommandResult unknown = Admin({"launch-rockets"});
  EXPECT_NE(unknown.exit_code, 0);
  // The first 38 characters end inside the quoted word, so the test fixes the wording and the
  // echoed command but not what follows them.
  EXPECT_EQ(unknown.err.substr(0, 38), "error: unknown admin command \"launch-r");
}

// A registration code goes to the console and is listed by `admin otps`; bad command
// lines are refused with a reason and a non-zero exit.
TEST_F(ProgramTest, CodesAreListedAndBadCommandLinesRefused) {
  {
    SpawnedServer server(
        {"serve", "--db", Db(), "--images", Images(), "--listen", "127.0.0.1:0", "--demo"});
    // No password was given, so its value cannot be known here; only the 30 characters in front of
    // it are compared.
    ASSERT_EQ(server.first_lines().size(), 2u);
    EXPECT_EQ(server.first_lines()[1].substr(0, 30), "demo user 9876543210 password ");
    httplib::Client client("127.0.0.1", server.port());
    auto sent = client.Post("/api/register.php", "usermobile=9000000001&promocode=&password=longenough",
                            "application/x-www-form-urlencoded");
    ASSERT_TRUE(sent);
    EXPECT_EQ(testing::ReplyProbe(sent->body).Int("status"), 1);
  }
  // The server was killed at the end of the block above, so the code has to come from the database
  // and not from a running process.
  CommandResult otps = Admin({"otps"});
  EXPECT_EQ(otps.exit_code, 0);
  // The code differs from run to run, so only its shape is checked: 10 digits of mobile, a space,
  // 6 characters and a newline make 18. A second listed code would make the output longer and fail
  // too.
  ASSERT_EQ(otps.out.size(), std::string("9000000001 123456\n").size()) << otps.out;
  EXPECT_EQ(otps.out.substr(0, 11), "9000000001 ");

  // The rows cover a missing `--db`, a missing `--listen`, a port above 65535, an unreadable time,
  // a certificate without a key, an absent password file, an absent database and an unknown first
  // word. `RunProgram` waits for the process to end, so a row that was wrongly accepted would
  // leave a server running and hang the test.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"serve", "--listen", "127.0.0.1:0"},
           {"serve", "--db", Db()},
           {"serve", "--db", Db(), "--listen", "127.0.0.1:99999"},
           {"serve", "--db", Db(), "--listen", "127.0.0.1:0", "--now", "yesterday"},
           {"serve", "--db", Db(), "--listen", "127.0.0.1:0", "--tls-cert", "c.pem"},
           {"serve", "--db", Db(), "--listen", "127.0.0.1:0", "--demo-password-file",
            (folder_ / "no-such-file").string()},
           {"admin", "--db", Db() + ".missing", "otps"},
           {"bogus"},
       }) {
    CommandResult result = RunProgram(args);
    EXPECT_NE(result.exit_code, 0) << args.back();
    // Both prefixes are six characters long. An unknown first word gets the usage text, while a
    // known command with bad settings gets an error line.
    EXPECT_EQ(result.err.substr(0, 6), args[0] == "bogus" ? "usage:" : "error:") << args.back();
  }
}

// `admin` without a command lists every command with its flags, even before the
// database exists.
TEST_F(ProgramTest, AdminWithoutCommandListsTheCommands) {
  // With no words the call is just admin --db <target>. No server has run in this test, so nothing
  // has created the database yet.
  CommandResult listed = Admin({});
  EXPECT_EQ(listed.exit_code, 0) << listed.err;
  EXPECT_TRUE(listed.out.starts_with("commands:\n")) << listed.out;
  for (const char* line : {"  markets\n", "  user --mobile M [--bets N]\n", "  deposits\n",
                           "  result --market ID (--open PANNA | --close PANNA) [--day YYYY-MM-DD]"
                           " [--force]\n",
                           "  credit --mobile M --amount A [--wallet deposit|winnings|unclear]\n"}) {
    EXPECT_NE(listed.out.find(line), std::string::npos) << line;
  }
}

// Against the real program: a result waits for its half's betting to close unless
// forced, a forced result closes the half to bets at once, and the refused bet leaves
// the wallet and the ledger as they were.
TEST_F(ProgramTest, DeclaredHalfTakesNoBetsAndResultWaitsForTheClose) {
  SpawnedServer server({"serve", "--db", Db(), "--listen", "127.0.0.1:0", "--demo",
                        "--demo-password", "demo-pass-1", "--now", kTestNow});
  httplib::Client client("127.0.0.1", server.port());
  // When no response came, the probe is given empty text instead of dereferencing an empty result.
  auto post = [&](const char* endpoint, const testing::Fields& fields) {
    auto reply = client.Post(std::string("/api/") + endpoint, testing::EncodeForm(fields),
                             "application/x-www-form-urlencoded");
    return testing::ReplyProbe(reply ? reply->body : "");
  };
  std::string token =
      post("loginpass.php", {{"tokenver", "9876543210"}, {"password", "demo-pass-1"}})
          .Text("vertoken");
  // The code joins the market id and the half: "81" is market 8 open and "82" is market 8 close.
  // Everything else in the slip stays the same, so the half alone decides between refusal and
  // acceptance below.
  auto bet = [&](const char* half_code) {
    return post("betplace.php", {{"verToken", token},
                                 {"second", "0"},
                                 {"SelectBtn", R"({"bets":[{"value":10,"index":"127"}]})"},
                                 {"MarketCount", half_code},
                                 {"market", "8"},
                                 {"amount", "10"},
                                 {"panna", "3"},
                                 {"opneclose", "1"}});
  };
  // Unlike the fixture's `Admin`, this passes the test's time, so the command judges the 10:20
  // close from the same 10:00 as the server.
  auto admin = [&](std::vector<std::string> words) {
    words.insert(words.begin(), {"admin", "--db", Db(), "--now", kTestNow});
    return RunProgram(words);
  };

  // Demo market 8 takes open-half bets until 20 minutes after the start.
  CommandResult early = admin({"result", "--market", "8", "--open", "127"});
  EXPECT_EQ(early.exit_code, 2);
  EXPECT_EQ(early.err,
            "error: betting on market 8 Sridevi Night open closes at 10:20 on 2026-12-22; give"
            " --force to declare the result now\n");
  CommandResult forced = admin({"result", "--market", "8", "--open", "127", "--force"});
  ASSERT_EQ(forced.exit_code, 0) << forced.err;

  // The result was declared by another process while this server kept running, so the refusal
  // shows that the server notices it without a restart.
  testing::ReplyProbe refused = bet("81");
  EXPECT_EQ(refused.Int("status"), 0);
  EXPECT_EQ(refused.Text("message"),
            "Result already declared for Sridevi Night open, betting is closed");
  // Reads the wallet before the next bet: still 1000 after the refusal, then 990 once the close
  // half accepts 10.
  EXPECT_EQ(post("validatetoken.php", {{"token", token}}).Number("wallet"), 1000);
  EXPECT_EQ(bet("82").Number("wallet"), 990);

  CommandResult user = admin({"user", "--mobile", "9876543210", "--bets", "1"});
  EXPECT_EQ(user.exit_code, 0) << user.err;
  EXPECT_NE(user.out.find("  990      "), std::string::npos) << user.out;
  EXPECT_NE(user.out.find("  8       close  Single Pana  127     10      pending  0\n"),
            std::string::npos)
      << user.out;
  server.Kill();
  auto db = Database::Open(Db());
  ASSERT_TRUE(db.ok());
  // Counts users for whom any of the three stored balances differs from the sum of its ledger
  // changes. Without `coalesce`, a user with no ledger rows would be compared with NULL, which is
  // never true in SQL, and a wrong balance would go uncounted.
  EXPECT_EQ(**(*db)->QueryInt(
                "SELECT COUNT(*) FROM users AS u WHERE deposit_paise <> (SELECT"
                " coalesce(sum(deposit_delta), 0) FROM ledger WHERE user_id = u.id) OR"
                " winnings_paise <> (SELECT coalesce(sum(winnings_delta), 0) FROM ledger"
                " WHERE user_id = u.id) OR at_stake_paise <> (SELECT"
                " coalesce(sum(at_stake_delta), 0) FROM ledger WHERE user_id = u.id)"),
            0);
}

}  // namespace
}  // namespace server

/*
 * Drives the payment endpoints and the operator's admin commands against one in-memory picture of
 * a user: a test posts a request, decides it with a command, then compares replies, balances and
 * ledger sums. Amounts are rupees in requests, replies and commands but paise in the database and
 * in Balances, so 250.5 in a form is 25050 in the wallet. gtest builds a new fixture for each
 * test, and the tests count on request ids starting at 1 in the order the requests were accepted.
 */
#include <gtest/gtest.h>

#include <simdjson.h>

#include <sstream>

#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/admin/operator/operator_commands.h"
#include "server/app/all_migrations.h"
#include "server/core/sessions.h"
#include "server/payments/payments_endpoints.h"
#include "tests/server/testing/reply_probe.h"
#include "tests/server/testing/test_server.h"

namespace server {
namespace {

using testing::Fields;
using testing::ReplyProbe;

class PaymentsTest : public ::testing::Test {
 protected:
  // The members are already built when this body runs, so the server's tables exist before the
  // user is created. The token comes second because it is issued for that user's id.
  PaymentsTest() {
    user_ = *CreateUser(server_.db(), NewUser{.mobile = "9876543210"}, 0);
    token_ = *IssueToken(server_.db(), user_, server_.clock());
    RegisterOperatorCommands(commands_);
  }

  ReplyProbe Post(const std::string& endpoint, Fields fields) {
    // The fields are taken by value, so adding the token leaves the caller's list, such as a row
    // of a refusal table, unchanged.
    fields.insert(fields.begin(), {"verToken", token_});
    // The probe itself fails the test if the body is neither an object nor an array that is empty
    // or starts with an object.
    return ReplyProbe(server_.Post(endpoint, fields).body);
  }

  // Runs an admin command; returns its exit code and fills `out` with what it printed.
  int Admin(std::vector<std::string> words, std::string* out = nullptr) {
    std::ostringstream stdout_text, stderr_text;
    AdminContext ctx{server_.db(), server_.clock(), server_.env()};
    int code = commands_.Run(ctx, words, stdout_text, stderr_text);
    // Only one stream is handed back: standard output for exit code 0, the error text for any
    // other code. A test that expects a refusal therefore compares `out` with the error message.
    if (out) *out = code == 0 ? stdout_text.str() : stderr_text.str();
    return code;
  }

  Balances Wallet() { return *ReadBalances(server_.db(), user_); }

  // Every balance equals the sum of its ledger rows.
  void ExpectLedgerAddsUp() {
    // Without ledger rows sum() gives NULL, which coalesce turns into 0, so a user with no
    // movements must have zero balances. The columns are read by position below and must stay in
    // this order.
    Result<Statement> sums = server_.db().Query(
        "SELECT coalesce(sum(deposit_delta), 0), coalesce(sum(winnings_delta), 0),"
        " coalesce(sum(unclear_delta), 0), coalesce(sum(at_stake_delta), 0) FROM ledger"
        " WHERE user_id = ?",
        user_);
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(sums->Step().ok());
    Balances wallet = Wallet();
    EXPECT_EQ(sums->Int(0), wallet.deposit);
    EXPECT_EQ(sums->Int(1), wallet.winnings);
    EXPECT_EQ(sums->Int(2), wallet.unclear);
    EXPECT_EQ(sums->Int(3), wallet.at_stake);
  }

  testing::TestServer server_{AllMigrations(), [](Router& router, const ServerEnvironment& env) {
                                RegisterPaymentsEndpoints(router, env);
                              }};
  AdminCommands commands_;
  UserId user_ = 0;
  std::string token_;
};

// Deposits are checked, held pending, credited only when the operator approves, and a
// transaction id backs one deposit only.
TEST_F(PaymentsTest, DepositRequestAndApproval) {
  // Each row breaks one rule and keeps the other field acceptable, so the message shows which
  // check refused it. 1e3 and 100.001 would both pass the minimum as numbers; they are refused for
  // how they are written.
  struct Case {
    const char* name;
    Fields fields;
    const char* message;
  } refusals[] = {
      {"below minimum", {{"amount", "99.5"}, {"Trastiposn", "UTR123456789"}}, "Minimum deposit is 100"},
      {"not a number", {{"amount", "1e3"}, {"Trastiposn", "UTR123456789"}}, "Invalid amount"},
      {"three decimals", {{"amount", "100.001"}, {"Trastiposn", "UTR123456789"}}, "Invalid amount"},
      {"short transaction id", {{"amount", "100"}, {"Trastiposn", "UTR12345"}}, "invalid transaction id"},
      {"sql in transaction id", {{"amount", "100"}, {"Trastiposn", "1' OR '1'='1"}}, "invalid transaction id"},
      {"missing transaction id", {{"amount", "100"}}, "invalid transaction id"},
  };
  for (const Case& c : refusals) {
    ReplyProbe reply = Post("depostierequest.php", c.fields);
    EXPECT_EQ(reply.Int("status"), 0) << c.name;
    EXPECT_EQ(reply.Text("message"), c.message) << c.name;
  }
  ReplyProbe accepted = Post("depostierequest.php", {{"amount", "250.5"}, {"Trastiposn", "UTR123456789"}});
  EXPECT_EQ(accepted.Keys(), (std::vector<std::string>{"status", "winamount", "message"}));
  EXPECT_EQ(accepted.Int("status"), 1);
  // The amount differs and the id is in lower case, so the match must rest on the transaction id
  // alone and ignore case.
  EXPECT_EQ(Post("depostierequest.php", {{"amount", "300"}, {"Trastiposn", "utr123456789"}}).Text("message"),
            "Transaction id already used");
  // One request is accepted by now, yet the balance stays at zero until the operator approves it.
  EXPECT_EQ(Wallet().deposit, 0);

  std::string out;
  // Id 1 is the accepted request: the six refusals before it took no id.
  EXPECT_EQ(Admin({"approve-deposit", "--id", "1"}, &out), 0);
  EXPECT_EQ(out, "deposit request 1 of 250.5 approved\n");
  // 250.5 rupees are 25050 paise.
  EXPECT_EQ(Wallet().deposit, 25050);
  // A second approval is refused, so one request cannot be credited twice.
  EXPECT_EQ(Admin({"approve-deposit", "--id", "1"}, &out), 2);
  EXPECT_EQ(out, "error: deposit request 1 is already approved\n");
  ExpectLedgerAddsUp();
}

// The deposit history pages newest first with the documented keys and states.
TEST_F(PaymentsTest, DepositHistoryPages) {
  // Eleven requests fill one page of ten and leave one row for the second. Amounts run from 100 to
  // 110 and the ids from 1 to 11, each with its own transaction id, as a repeated one would be
  // refused.
  for (int i = 0; i < 11; ++i) {
    Post("depostierequest.php", {{"amount", std::to_string(100 + i)}, {"Trastiposn", "UTR00000000" + std::to_string(i)}});
  }
  // Id 11 is the last request, with amount 110, so the first history row must show both that
  // amount and the rejected state 3.
  Admin({"reject-deposit", "--id", "11"});
  ReplyProbe first = Post("depostiehis.php", {{"page", "1"}});
  EXPECT_EQ(first.Keys(), (std::vector<std::string>{"Depositehistory", "pagination"}));
  ReplyProbe pagination = first.Object("pagination");
  EXPECT_EQ(pagination.Int("total_pages"), 2);
  EXPECT_EQ(pagination.Int("total_records"), 11);
  // Raw gives the list as text, and a probe built from it reports the array's length while its
  // fields read the first row.
  ReplyProbe newest(first.Raw("Depositehistory"));
  EXPECT_EQ(newest.array_size(), 10u);
  EXPECT_EQ(newest.Keys(), (std::vector<std::string>{"status", "Amount", "Type", "passyafall", "Time",
                                                      "tax", "paidamount", "message"}));
  EXPECT_EQ(newest.Number("Amount"), 110);
  EXPECT_EQ(newest.Int("passyafall"), 3);
  EXPECT_TRUE(testing::StampedSoonAfterTheStart(newest.Text("Time")));
  ReplyProbe second(Post("depostiehis.php", {{"page", "2"}}).Raw("Depositehistory"));
  EXPECT_EQ(second.array_size(), 1u);
  // A page past the end is an empty list, not an error; the probe accepts an empty array without
  // failing the test.
  ReplyProbe past_end(Post("depostiehis.php", {{"page", "3"}}).Raw("Depositehistory"));
  EXPECT_EQ(past_end.array_size(), 0u);
  // Pages below 1 and text that is not a number are refused with status 0, unlike a page past the
  // end.
  for (const char* page : {"0", "-1", "x", ""}) {
    EXPECT_EQ(Post("depostiehis.php", {{"page", page}}).Int("status"), 0) << page;
  }
}

// A withdrawal needs payout details, the minimum and enough winnings; the amount is
// held at once and comes back only if the operator rejects it.
TEST_F(PaymentsTest, WithdrawalHoldsAmountUntilDecided) {
  // The two wallets get different sums so the test can tell which one a withdrawal draws on.
  ASSERT_EQ(Admin({"credit", "--mobile", "9876543210", "--amount", "800", "--wallet", "winnings"}), 0);
  ASSERT_EQ(Admin({"credit", "--mobile", "9876543210", "--amount", "1000"}), 0);
  // 600 meets the minimum and is covered by the winnings, so only the missing payout details can
  // refuse it.
  EXPECT_EQ(Post("withrequest.php", {{"WithAMount", "600"}, {"type", "1"}}).Text("message"),
            "Please add your bank or UPI details first");
  ASSERT_TRUE(server_.db().Run("UPDATE users SET upi_id = 'asha@okbank' WHERE id = ?", user_).ok());
  // 800.01 is one paisa more than the winnings. The 1000 in the deposit balance must not help to
  // cover it.
  struct Case {
    const char* name;
    Fields fields;
    const char* message;
  } refusals[] = {
      {"below minimum", {{"WithAMount", "499"}, {"type", "1"}}, "Minimum withdrawal is 500"},
      {"more than winnings", {{"WithAMount", "800.01"}, {"type", "1"}}, "Insufficient winning balance"},
      {"other type", {{"WithAMount", "600"}, {"type", "2"}}, "type is out of range"},
      {"negative", {{"WithAMount", "-600"}, {"type", "1"}}, "Invalid amount"},
  };
  for (const Case& c : refusals) {
    EXPECT_EQ(Post("withrequest.php", c.fields).Text("message"), c.message) << c.name;
  }
  // The hold is taken when the request is made: 800 - 600 leaves 200 in winnings.
  ReplyProbe first = Post("withrequest.php", {{"WithAMount", "600"}, {"type", "1"}});
  EXPECT_EQ(first.Int("status"), 1);
  EXPECT_EQ(first.Number("winamount"), 200);
  EXPECT_EQ(Post("withrequest.php", {{"WithAMount", "500"}, {"type", "1"}}).Text("message"),
            "Insufficient winning balance");  // the pending 600 cannot be spent twice
  EXPECT_EQ(Wallet().deposit, Rupees(1000));
  // Rejecting gives the held 600 back: 200 + 600 = 800.
  EXPECT_EQ(Admin({"reject-withdrawal", "--id", "1"}), 0);
  EXPECT_EQ(Wallet().winnings, Rupees(800));
  // This request gets id 2, as the refused ones took none. An ASSERT is used because the approval
  // below needs the request to exist.
  ASSERT_EQ(Post("withrequest.php", {{"WithAMount", "500"}, {"type", "1"}}).Int("status"), 1);
  EXPECT_EQ(Admin({"approve-withdrawal", "--id", "2"}), 0);
  // The 500 left the winnings at the request, 800 - 500 = 300, and approving must not take it
  // again.
  EXPECT_EQ(Wallet().winnings, Rupees(300));

  // The newest row is request 2, approved without a tax, so the paid amount is the full 500.
  ReplyProbe history(Post("withdrawlhis.php", {{"page", "1"}}).Raw("Depositehistory"));
  EXPECT_EQ(history.array_size(), 2u);
  EXPECT_EQ(history.Text("Type"), "UPI");
  EXPECT_EQ(history.Int("passyafall"), 1);
  EXPECT_EQ(history.Number("paidamount"), 500);
  ExpectLedgerAddsUp();
}

// A withdrawal's history row shows what the operator kept and paid only once approved:
// a pending or rejected request has paid nothing, and a tax is never more than the amount.
TEST_F(PaymentsTest, ApprovedWithdrawalShowsItsTaxAndThePaidRest) {
  ASSERT_EQ(Admin({"credit", "--mobile", "9876543210", "--amount", "2000", "--wallet", "winnings"}), 0);
  ASSERT_TRUE(server_.db().Run("UPDATE users SET upi_id = 'asha@okbank' WHERE id = ?", user_).ok());
  // The requests get ids 1, 2 and 3 in this order, so 600 is request 1, 550 is request 2 and 500
  // stays pending as request 3.
  for (const char* amount : {"600", "550", "500"}) {
    ASSERT_EQ(Post("withrequest.php", {{"WithAMount", amount}, {"type", "1"}}).Int("status"), 1);
  }
  std::string out;
  // The tax is half a rupee above the amount. The refusal must leave the request pending, since it
  // is approved further down.
  EXPECT_EQ(Admin({"approve-withdrawal", "--id", "1", "--tax", "600.5"}, &out), 2);
  EXPECT_EQ(out, "error: the tax must be from 0 to the amount of 600\n");
  // Only approving takes a tax. The bad argument stops the command before it rejects anything, so
  // request 2 can still be rejected below.
  EXPECT_EQ(Admin({"reject-withdrawal", "--id", "2", "--tax", "5"}, &out), 2);
  EXPECT_EQ(out, "error: unknown argument --tax\n");
  EXPECT_EQ(Admin({"approve-withdrawal", "--id", "1", "--tax", "60"}, &out), 0);
  EXPECT_EQ(out, "withdrawal request 1 of 600 approved with a tax of 60\n");
  EXPECT_EQ(Admin({"reject-withdrawal", "--id", "2"}), 0);

  ReplyProbe page = Post("withdrawlhis.php", {{"page", "1"}});
  // A probe shows only the first row, so the whole list is parsed here. The parser must outlive
  // `rows`, whose elements point into its memory.
  simdjson::dom::parser parser;
  simdjson::dom::array rows = parser.parse(page.Raw("Depositehistory")).get_array();
  // Must be an ASSERT, because the loop below reads three rows by index.
  ASSERT_EQ(rows.size(), 3u);
  // The approved row splits its amount into tax and paid: 600 = 60 + 540. The pending and the
  // rejected row show 0 for both.
  struct Row {
    double amount;
    int state;
    double tax;
    double paid;
  } expected[] = {{500, 0, 0, 0}, {550, 3, 0, 0}, {600, 1, 60, 540}};  // newest first
  for (size_t i = 0; i < 3; ++i) {
    simdjson::dom::element row = rows.at(i);
    EXPECT_EQ(double(row["Amount"]), expected[i].amount) << i;
    EXPECT_EQ(int64_t(row["passyafall"]), expected[i].state) << i;
    EXPECT_EQ(double(row["tax"]), expected[i].tax) << i;
    EXPECT_EQ(double(row["paidamount"]), expected[i].paid) << i;
  }
  EXPECT_EQ(page.Object("pagination").Int("total_records"), 3);
  // The rejected amount came back; the tax changes no balance: 2000 - 600 - 500 held.
  EXPECT_EQ(Wallet().winnings, Rupees(900));
  ExpectLedgerAddsUp();
}

// The unclear transfer moves whole rupees to winnings and answers the sign-in record.
TEST_F(PaymentsTest, UnclearTransfer) {
  ASSERT_EQ(Admin({"credit", "--mobile", "9876543210", "--amount", "50", "--wallet", "unclear"}), 0);
  // With 50 in the unclear balance, 51 is the smallest whole amount that is too much. 5.5 would be
  // covered but is not a whole number of rupees.
  struct Case {
    const char* amount;
    const char* message;
  } refusals[] = {{"51", "Insufficient unclear balance"},
                  {"0", "you can transfer minimum \u20b9 1"},
                  {"5.5", "amount is not a valid number"},
                  {"", "amount is empty"}};
  for (const Case& c : refusals) {
    EXPECT_EQ(Post("transferequest.php", {{"amount", c.amount}}).Text("message"), c.message) << c.amount;
  }
  // Moving the whole balance is allowed: unclear goes from 50 to 0 and winnings from 0 to 50.
  ReplyProbe done = Post("transferequest.php", {{"amount", "50"}});
  EXPECT_EQ(done.Int("status"), 1);
  EXPECT_EQ(done.Number("UnclearWallet"), 0);
  EXPECT_EQ(done.Number("winamoiunt"), 50);
  EXPECT_EQ(done.Text("vertoken"), "");
  ExpectLedgerAddsUp();
}

// The unclear history lists a market's unsettled lines as bet-history rows.
TEST_F(PaymentsTest, UnclearHistoryListsPendingLinesOfOneMarket) {
  // With no lines in the market the reply carries a message instead of rows.
  EXPECT_EQ(Post("UnclearHistroy.php", {{"market", "3"}}).Text("message"), "No bets found");
  Database& db = server_.db();
  // The rows are written directly, with user id 1 being the fixture's only user. The request's
  // 3000 paise are the sum of its lines, 2000 pending and 1000 lost, and both lines share a market
  // and half, so only their status can separate them.
  ASSERT_TRUE(db.ExecuteScript(
                    "INSERT INTO markets (id, name, open_time, close_time) VALUES (3, 'Time Bazar', '13:00', '14:00');"
                    "INSERT INTO bet_requests (id, user_id, kind, game_type, market_id, opneclose, market_halves,"
                    " amount, created_at) VALUES (1, 1, 3, 11, 3, 2, '32', 3000, 1797914130);"
                    "INSERT INTO bet_lines (request_id, user_id, game_type, market_id, half, day, number,"
                    " number_value, amount, status, created_at) VALUES"
                    " (1, 1, 11, 3, 2, '2026-12-22', '05', 5, 2000, 0, 1797914130),"
                    " (1, 1, 11, 3, 2, '2026-12-22', '06', 6, 1000, 2, 1797914130);")
                  .ok());
  ReplyProbe rows(server_.Post("UnclearHistroy.php", {{"verToken", token_}, {"market", "3"}}).body);
  EXPECT_EQ(rows.array_size(), 1u);
  EXPECT_EQ(rows.Int("status"), 1);
  EXPECT_EQ(rows.Text("marketname"), "Time Bazar");
  // The row carries the pending line's own 2000 paise, shown as 20 rupees, not the request's 30.
  EXPECT_EQ(rows.Number("amount"), 20);
  EXPECT_EQ(rows.Int("panna"), 11);
  EXPECT_EQ(rows.Int("opneclose"), 2);
  // The leading zero shows that the text column is used and not the integer 5.
  EXPECT_EQ(rows.Text("numberstring"), "05");
  // 1797914130 is 04:35:30 UTC, shown here in India's time, five and a half hours ahead.
  EXPECT_EQ(rows.Text("time"), "2026-12-22 10:05:30");
}

// Admin commands say what they did, and refuse bad arguments with an error and exit 2.
TEST_F(PaymentsTest, AdminCommandsReportAndRefuse) {
  std::string out;
  EXPECT_EQ(Admin({"credit", "--mobile", "9876543210", "--amount", "12.5"}, &out), 0);
  EXPECT_EQ(out, "credited 12.5 to the deposit balance of 9876543210 (now 12.5)\n");
  EXPECT_EQ(Admin({"otps"}, &out), 0);
  EXPECT_EQ(out, "no pending codes\n");
  // The cases cover a missing argument, values that cannot be used, ids and mobiles that match
  // nothing, and an unknown argument. Only an argument without its value adds a usage line.
  struct Case {
    std::vector<std::string> words;
    const char* error;
  } cases[] = {
      {{"credit", "--mobile", "9876543210"}, "error: missing --amount\n"},
      {{"credit", "--mobile", "9000000000", "--amount", "5"}, "error: no user with mobile 9000000000\n"},
      {{"credit", "--mobile", "9876543210", "--amount", "-5"},
       "error: --amount must be an amount in rupees such as 100 or 12.5\n"},
      {{"credit", "--mobile", "9876543210", "--amount", "5", "--wallet", "gold"},
       "error: --wallet must be deposit, winnings or unclear\n"},
      {{"approve-deposit", "--id", "x"}, "error: --id must be a whole number from 1 to 999999999999\n"},
      {{"approve-deposit", "--id", "7"}, "error: no deposit request 7\n"},
      {{"approve-deposit", "--id"}, "error: missing value for --id\nusage: approve-deposit --id N\n"},
      {{"approve-deposit", "--id", "1", "--force", "1"}, "error: unknown argument --force\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Admin(c.words, &out), 2) << c.words[0];
    EXPECT_EQ(out, c.error) << c.words[0];
  }
  // Only the first credit counts, 12.5 rupees or 1250 paise; the refused ones changed nothing.
  EXPECT_EQ(Wallet().deposit, 1250);
}

}  // namespace
}  // namespace server

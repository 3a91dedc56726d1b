/*
 * Posts bet forms to the three betting endpoints and checks the reply, the wallet, the stored
 * lines and the ledger after them. The fixture supplies a signed-in user with 1000 rupees, a
 * server whose clock the tests can move, and `MainSlip`, which builds the form for the main
 * endpoint. Accepted bets must debit exactly the stated amount, and refused ones must leave both
 * balance and lines untouched. The last test sends bets from many threads to show that the balance
 * check and the debit cannot be split.
 */
#include "server/bets/bet_endpoints.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/server/bets/bets_fixture.h"

namespace server::bets {
namespace {

// Two lines worth 30 together. The stated amount has to equal this sum times the number of
// market-halves chosen.
constexpr char kTwoLines[] = R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})";

// The typical request: market 3 open, Single Pana, 10 on 127 and 20 on 136.
TEST_F(BetsTest, TypicalSinglePannaBetDebitsThirtyAndRecordsTwoLines) {
  // "31" names market 3 and half 1, the open half; the stored line below shows the two digits as
  // separate columns.
  testing::ReplyProbe reply = Post("betplace.php", MainSlip(kTwoLines, "31", "30"));
  ASSERT_TRUE(reply.is_array());
  EXPECT_EQ(reply.Keys(), (std::vector<std::string>{"status", "wallet", "WinAmount",
                                                    "UnclearWallet", "betamount", "message"}));
  EXPECT_EQ(reply.Int("status"), 1);
  // The opening 1000 less the 30 staked. Replies carry rupees, whereas the stored amounts further
  // down are compared through `Rupees`.
  EXPECT_EQ(reply.Number("wallet"), 970);
  EXPECT_EQ(reply.Number("WinAmount"), 0);
  EXPECT_EQ(reply.Number("betamount"), 30);
  EXPECT_EQ(reply.Text("message"), "Bet placed successfully");

  Result<Statement> lines = server_.db().Query(
      "SELECT market_id, half, number, amount, status FROM bet_lines ORDER BY id");
  ASSERT_TRUE(lines.ok());
  // Ordering by id returns the lines in the order they were inserted, so they can be matched one
  // by one with the slip.
  for (auto [number, amount] : {std::pair{"127", Rupees(10)}, std::pair{"136", Rupees(20)}}) {
    ASSERT_TRUE(*lines->Step());
    EXPECT_EQ(lines->Int(0), 3);
    EXPECT_EQ(lines->Int(1), 1);
    EXPECT_EQ(lines->Text(2), number);
    EXPECT_EQ(lines->Int(3), amount);
    EXPECT_EQ(lines->Int(4), 0);
  }
  // A further step finds no row, which proves that exactly two lines were written.
  EXPECT_FALSE(*lines->Step());
  ExpectLedgerAddsUp(user_);
}

// The same slip on a second market-half: 60 debited, four lines.
TEST_F(BetsTest, SecondMarketHalfDoublesTheAmount) {
  // Each of the two codes takes the full slip: 2 times 30 is 60, leaving 940, and 2 times 2 lines
  // makes 4.
  testing::ReplyProbe reply = Post("betplace.php", MainSlip(kTwoLines, "31,52", "60"));
  EXPECT_EQ(reply.Int("status"), 1) << reply.Text("message");
  EXPECT_EQ(reply.Number("wallet"), 940);
  EXPECT_EQ(CountLines(), 4);
}

// A generated bet: SP DP TP of ank 0 with single pannas, 5 on each of the 12.
TEST_F(BetsTest, GeneratedPannasOfAnkZeroArePlacedAsLines) {
  std::string lines = R"({"bets":[)";
  for (const char* panna :
       {"127", "136", "145", "190", "235", "280", "370", "389", "460", "479", "569", "578"}) {
    // The text ends in the opening bracket only before the first item, so a comma goes in front of
    // every later one and none trails at the end.
    if (lines.back() != '[')
      lines += ',';
    lines += std::string(R"({"value":5,"index":")") + panna + "\"}";
  }
  lines += "]}";
  // 12 lines of 5 make the 60 stated here. The last argument replaces the game that `MainSlip`
  // uses by default.
  testing::ReplyProbe reply = Post("betplace.php", MainSlip(lines, "31", "60", "7"));
  EXPECT_EQ(reply.Int("status"), 1) << reply.Text("message");
  EXPECT_EQ(CountLines(), 12);
}

// `message` is null where the test asks only for some non-empty text and does not fix its wording.
struct RefusalCase {
  const char* name;
  testing::Fields fields;
  const char* message;
};

// Each refusal: HTTP 200, a status other than 1, the message, and nothing changed.
TEST_F(BetsTest, RefusalsLeaveTheWalletAndLinesAlone) {
  auto slip = [&](const char* lines, const char* codes, const char* amount) {
    return MainSlip(lines, codes, amount);
  };
  testing::Fields bad_token = slip(kTwoLines, "31", "30");
  // Relies on `MainSlip` putting the token first; the case after it erases the same first field.
  // If the order changed, both cases would spoil some other field.
  bad_token[0].second = std::string(64, 'a');
  testing::Fields no_token = slip(kTwoLines, "31", "30");
  no_token.erase(no_token.begin());
  // Each case breaks one rule and keeps the rest valid, so the expected message can have just one
  // cause. The low amount states 4 for a line of 4, so the sum check passes; the overdraft states
  // 1001 for a line of 1001, one rupee more than the wallet holds. In "31,12" the first half is
  // open and the second closed, and the whole slip is refused, not just the closed part.
  const RefusalCase cases[] = {
      {"bad token", bad_token, "Session expired, please login again"},
      {"missing token", no_token, "Session expired, please login again"},
      {"closed market", slip(kTwoLines, "11", "30"), "Market Closed"},
      {"closed open half", slip(kTwoLines, "21", "30"), "Market Closed"},
      {"one closed half of two", slip(kTwoLines, "31,12", "60"), "Market Closed"},
      {"unknown market", slip(kTwoLines, "91", "30"), "Unknown market"},
      {"bad number", slip(R"({"bets":[{"value":10,"index":"721"}]})", "31", "10"),
       "Invalid number for Single Pana"},
      {"low amount", slip(R"({"bets":[{"value":4,"index":"127"}]})", "31", "4"),
       "Minimum bet amount is 5"},
      {"wrong sum", slip(kTwoLines, "31", "20"), "Amount does not match the bet"},
      {"overdraft", slip(R"({"bets":[{"value":1001,"index":"127"}]})", "31", "1001"),
       "Insufficient balance"},
      {"amount not a number", slip(kTwoLines, "31", "thirty"), nullptr},
      {"amount with three decimals", slip(kTwoLines, "31", "30.001"), nullptr},
      {"empty lines field", slip("", "31", "30"), nullptr},
      {"sql in codes", slip(kTwoLines, "31' OR '1'='1", "30"), "Invalid market selection"},
  };
  for (const RefusalCase& c : cases) {
    testing::HttpReply http = server_.Post("betplace.php", c.fields);
    // A refusal is told by the `status` field in the body; the HTTP status stays 200.
    EXPECT_EQ(http.http_status, 200) << c.name;
    testing::ReplyProbe reply(http.body);
    EXPECT_NE(reply.Int("status"), 1) << c.name;
    EXPECT_FALSE(reply.Text("message").empty()) << c.name;
    if (c.message) {
      EXPECT_EQ(reply.Text("message"), c.message) << c.name;
    }
  }
  // Checked once after the loop, which is enough because a debit or a line left by any case would
  // still show here.
  EXPECT_EQ(BalancesOf(user_).deposit, Rupees(1000));
  EXPECT_EQ(CountLines(), 0);
}

// An expired session is refused like an unknown one.
TEST_F(BetsTest, ExpiredTokenIsRefused) {
  // Moves the server's clock 8 days on, past the life of the session; the slip itself is the same
  // one that is accepted elsewhere.
  server_.clock().Advance(std::chrono::hours(24 * 8));
  testing::ReplyProbe reply = Post("betplace.php", MainSlip(kTwoLines, "31", "30"));
  EXPECT_EQ(reply.Text("message"), "Session expired, please login again");
}

// A half that was open when the slip was made is refused once its time has passed.
TEST_F(BetsTest, HalfClosesAtItsTimeByTheServersClock) {
  // The test clock starts at 10:00. One minute before the close the bet is taken, and at 11:00
  // exactly it is refused, so the closing time itself already counts as closed.
  server_.clock().Advance(std::chrono::minutes(59));  // 10:59
  EXPECT_EQ(Post("betplace.php", MainSlip(kTwoLines, "31", "30")).Int("status"), 1);
  server_.clock().Advance(std::chrono::minutes(1));  // 11:00
  EXPECT_EQ(Post("betplace.php", MainSlip(kTwoLines, "31", "30")).Text("message"), "Market Closed");
}

// Once a half's result is declared, every endpoint that names the half refuses the bet
// before its time has passed, and nothing changes; the other half still takes bets.
TEST_F(BetsTest, DeclaredHalfIsRefusedOnEveryEndpoint) {
  // Writes the results straight into the table, for the day the test clock shows. Only
  // `open_panna` is set, so the close halves of markets 3 and 5 stay undeclared.
  ASSERT_TRUE(server_.db()
                  .Run("INSERT INTO market_results (market_id, day, open_panna) VALUES"
                       " (3, '2026-12-22', '127'), (5, '2026-12-22', '456')")
                  .ok());
  // The link starts at market 4, which has no result, and ends at market 5 open, which has one, so
  // a refusal proves that the linked half is checked as well as the first.
  const std::string ghara_to_5_open =
      R"({"Items":[{"market":"4","open":"123","close":"0","market1":"5","open1":"789","close1":1}]})";
  struct Case {
    const char* endpoint;
    testing::Fields fields;
    const char* message;
  } const cases[] = {
      {"betplace.php", MainSlip(kTwoLines, "42,31", "60"),
       "Result already declared for MILAN DAY open, betting is closed"},
      {"betplacedf.php",
       {{"verToken", token_}, {"marketjsom", R"({"FinalBettArray1":[{"Name":"123","Value":10}]})"},
        {"market", "5"}, {"amount", "10"}, {"panna", "3"}, {"MarketCount", "51"},
        {"opneclose", "1"}},
       "Result already declared for RAJDHANI open, betting is closed"},
      {"gharabetting.php",
       {{"verToken", token_}, {"SelectBtn", ghara_to_5_open}, {"market", "4"}, {"amount", "10"},
        {"panna", "20"}, {"opneclose", "1"}},
       "Result already declared for RAJDHANI open, betting is closed"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Post(c.endpoint, c.fields).Text("message"), c.message) << c.endpoint;
  }
  EXPECT_EQ(BalancesOf(user_).deposit, Rupees(1000));
  EXPECT_EQ(CountLines(), 0);
  // "32" is the close half of market 3, whose open half was refused above; the declared result
  // closes only its own half.
  EXPECT_EQ(Post("betplace.php", MainSlip(kTwoLines, "32", "30")).Int("status"), 1);
  ExpectLedgerAddsUp(user_);
}

// The special game: typed numbers as an indented document, on two market-halves.
TEST_F(BetsTest, SpecialGameDocumentIsPlacedOnEveryHalf) {
  // The line breaks and indents are deliberate: the endpoint has to accept a formatted document as
  // well as a compact one. Its two numbers add up to 30.
  const std::string doc =
      "{\n  \"FinalBettArray1\": [\n    {\n      \"Name\": \"123\",\n      \"Value\": 10\n    },\n"
      "    {\n      \"Name\": \"100\",\n      \"Value\": 20\n    }\n  ]\n}";
  testing::ReplyProbe reply = Post("betplacedf.php", {{"verToken", token_},
                                                      {"marketjsom", doc},
                                                      {"market", "3"},
                                                      {"amount", "90"},
                                                      {"panna", "3"},
                                                      {"MarketCount", "31,42,51"},
                                                      {"opneclose", "1"}});
  EXPECT_EQ(reply.Int("status"), 1) << reply.Text("message");
  // 30 on each of three halves is 90, which leaves 910, and two numbers on three halves make six
  // lines.
  EXPECT_EQ(reply.Number("wallet"), 910);
  EXPECT_EQ(CountLines(), 6);
  // The same form with only the game changed. The wallet still holds 910, so the refusal cannot
  // come from a lack of money.
  testing::ReplyProbe refused = Post("betplacedf.php", {{"verToken", token_},
                                                        {"marketjsom", doc},
                                                        {"market", "3"},
                                                        {"amount", "90"},
                                                        {"panna", "7"},
                                                        {"MarketCount", "31,42,51"},
                                                        {"opneclose", "1"}});
  EXPECT_EQ(refused.Text("message"), "Invalid game type");
}

// Panna ghara from market 3 open to its close and to market 5 open: 10 per link.
TEST_F(BetsTest, GharaLinksAreRecordedWithTheirLinkedHalves) {
  // Both links start from 123 on market 3 open. `market1`, `open1` and `close1` give the other
  // end: the market, the number and the half, where 2 is close and 1 is open.
  const std::string links = R"({
    "Items": [
        {"market": "3", "open": "123", "close": "0", "market1": "3", "open1": "456", "close1": 2},
        {"market": "3", "open": "123", "close": "0", "market1": "5", "open1": "789", "close1": 1}
    ]
})";
  testing::ReplyProbe reply = Post("gharabetting.php", {{"verToken", token_},
                                                        {"SelectBtn", links},
                                                        {"market", "3"},
                                                        {"amount", "20"},
                                                        {"panna", "20"},
                                                        {"opneclose", "1"}});
  EXPECT_EQ(reply.Int("status"), 1) << reply.Text("message");
  EXPECT_EQ(reply.Number("wallet"), 980);
  // The stated 20 is split evenly, so the one line linked to 789 on market 5 open must carry 10.
  // The link's own columns are queried because a plain line count would not show that its far end
  // was stored.
  EXPECT_EQ(server_.db()
                .QueryInt("SELECT COUNT(*) FROM bet_lines WHERE link_market_id = 5 AND"
                          " link_half = 1 AND link_number = '789' AND amount = ?",
                          Rupees(10))
                ->value_or(0),
            1);
  ExpectLedgerAddsUp(user_);
}

// A range bet over markets 4 to 6: one stake for all six digits.
TEST_F(BetsTest, RangeBetTakesTheAmountTypedOnce) {
  // Six digits, two under each of three market ids, form a single bet: the wallet falls by 10 to
  // 990, not by 60, and one line is stored.
  const std::string digits = R"({"Items":[{"market":"3","close":"1"},{"market":"3","close":"2"},
    {"market":"4","close":"3"},{"market":"4","close":"4"},{"market":"5","close":"5"},
    {"market":"5","close":"6"}]})";
  testing::ReplyProbe reply = Post("gharabetting.php", {{"verToken", token_},
                                                        {"SelectBtn", digits},
                                                        {"market", "4"},
                                                        {"amount", "10"},
                                                        {"panna", "25"},
                                                        {"opneclose", "1"}});
  EXPECT_EQ(reply.Int("status"), 1) << reply.Text("message");
  EXPECT_EQ(reply.Number("wallet"), 990);
  EXPECT_EQ(CountLines(), 1);
}

// Bad input on each endpoint: refused with a message, never a 500, no change of state.
TEST_F(BetsTest, MalformedFormsAreRefusedOnEveryEndpoint) {
  // Written out by hand because the form needs exact raw bytes: %FF and %FE decode to bytes that
  // never occur in valid UTF-8.
  const std::string not_utf8 = "verToken=" + token_ +
                               "&SelectBtn=%FF%FE&MarketCount=31&market=3"
                               "&amount=30&panna=3&opneclose=1&second=0";
  // The form is complete apart from one field of 70000 characters, so the length of that field is
  // what is put to the test.
  const std::string too_long = "verToken=" + token_ + "&SelectBtn=" + std::string(70000, 'x') +
                               "&MarketCount=31&market=3&amount=30&panna=3&opneclose=1&second=0";
  for (const char* endpoint : {"betplace.php", "betplacedf.php", "gharabetting.php"}) {
    // Besides those two, the bodies are an empty one, a valid token with nothing else, a form that
    // repeats `market`, and 307200 bytes that contain no field at all.
    for (const std::string& body :
         {std::string(), std::string("verToken=") + token_, std::string("market=3&market=4"),
          not_utf8, too_long, std::string(300 * 1024, 'a')}) {
      // `PostRaw` is used so that the body goes out as written here, without the encoding step
      // that a list of fields would get.
      testing::HttpReply http = server_.PostRaw(endpoint, body);
      EXPECT_EQ(http.http_status, 200) << endpoint;
      testing::ReplyProbe reply(http.body);
      EXPECT_NE(reply.Int("status"), 1) << endpoint;
      EXPECT_FALSE(reply.Text("message").empty()) << endpoint;
    }
  }
  EXPECT_EQ(BalancesOf(user_).deposit, Rupees(1000));
  EXPECT_EQ(CountLines(), 0);
}

// 200 bets of 10 at once against a balance of 1000: exactly 100 go through.
TEST_F(BetsTest, ConcurrentBetsNeverOverdrawTheWallet) {
  // Shared by all the threads through a reference, which is sound because it is const and outlives
  // the joins below.
  const testing::Fields fields = MainSlip(R"({"bets":[{"value":10,"index":"127"}]})", "31", "10");
  std::atomic<int> accepted{0};
  std::atomic<int> refused{0};
  std::atomic<int> failed{0};
  std::vector<std::thread> clients;
  for (int i = 0; i < 200; ++i) {
    clients.emplace_back([&] {
      // The listener's accept queue is short, so a connection may be turned away
      // before it is read; such a transfer never reached a handler and is sent again.
      testing::HttpReply http;
      // A status of 0 stands for no reply at all, and only that is tried again, at most 50 times.
      // If it never changes, the thread counts itself as failed below instead of vanishing from
      // the totals.
      for (int attempt = 0; attempt < 50 && http.http_status == 0; ++attempt) {
        http = server_.Post("betplace.php", fields);
      }
      if (http.http_status != 200) {
        failed++;
        return;
      }
      // The choice below picks one of two atomic counters and raises it, so threads finishing
      // together lose no count. Here every refusal counts the same, whatever its message.
      testing::ReplyProbe reply(http.body);
      (reply.Int("status") == 1 ? accepted : refused)++;
    });
  }
  for (std::thread& t : clients)
    t.join();
  EXPECT_EQ(failed.load(), 0);
  // The counts are exact and not merely bounded: 100 bets of 10 use up the 1000, so more would
  // mean an overdraft and fewer would mean that a payable bet was turned away.
  EXPECT_EQ(accepted.load(), 100);
  EXPECT_EQ(refused.load(), 100);
  Balances balances = BalancesOf(user_);
  // Accepted stakes move from the deposit to the amount at stake, so the two still add up to the
  // opening 1000.
  EXPECT_EQ(balances.deposit, 0);
  EXPECT_EQ(balances.at_stake, Rupees(1000));
  EXPECT_EQ(CountLines(), 100);
  ExpectLedgerAddsUp(user_);
}

}  // namespace
}  // namespace server::bets

/*
 * Tests the two wallet endpoints over HTTP against a server filled by the catalog fixture. Each
 * test sets up users, balances, bets or sessions in the database, posts a token, and reads the
 * single object of the JSON reply. Together they cover the balances, the summary of today's bets
 * and the refusal of bad tokens.
 */
#include <gtest/gtest.h>

#include "tests/server/markets/testing/catalog_fixture.h"

namespace server::wallet {
namespace {

using catalog_testing::CatalogServer;
using catalog_testing::IntOf;
using catalog_testing::Json;
using catalog_testing::NumberOf;
using catalog_testing::TestUser;
using catalog_testing::TextOf;
using BetLine = CatalogServer::BetLine;

// Writes the balances straight into the user's row, with no bets or payments behind them. A failed
// assertion here returns from this helper only, and the calling test runs on.
void SetBalances(CatalogServer& server,
                 const TestUser& user,
                 Paise deposit,
                 Paise winnings,
                 Paise unclear,
                 Paise at_stake) {
  ASSERT_TRUE(server.db()
                  .Run("UPDATE users SET deposit_paise = ?, winnings_paise = ?, unclear_paise = ?,"
                       " at_stake_paise = ? WHERE id = ?",
                       deposit, winnings, unclear, at_stake, user.id)
                  .ok());
}

// Both wallet endpoints answer the four balances in rupees, each under its own spelling
// of the winnings key.
TEST(WalletEndpointsTest, AnswersBalancesUnderEachEndpointsKeys) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  // Amounts are in paise, 100 to the rupee: 125050 is expected as 1250.5, 2050 as 20.5, 300 as 3
  // and 4000 as 40.
  SetBalances(server, user, 125050, 2050, 300, 4000);
  struct Case {
    const char* endpoint;
    const char* winnings_key;
  } cases[] = {{"livewalletdata.php", "WinAmount"}, {"livewallet.php", "winamount"}};
  for (const Case& c : cases) {
    Json json = Json::Parse(server.Post(c.endpoint, {{"verToken", user.token}}).body);
    simdjson::dom::element wallet = json.Only();
    EXPECT_EQ(IntOf(wallet, "status"), 1) << c.endpoint;
    EXPECT_DOUBLE_EQ(NumberOf(wallet, "wallet"), 1250.5) << c.endpoint;
    EXPECT_DOUBLE_EQ(NumberOf(wallet, c.winnings_key), 20.5) << c.endpoint;
    EXPECT_DOUBLE_EQ(NumberOf(wallet, "UnclearWallet"), 3) << c.endpoint;
    EXPECT_DOUBLE_EQ(NumberOf(wallet, "betamount"), 40) << c.endpoint;
    EXPECT_EQ(TextOf(wallet, "message"), "") << c.endpoint;
  }
}

// The live-bet panel sums today's bets on the market of the user's latest bet today;
// yesterday's bets and other users' bets do not count.
TEST(WalletEndpointsTest, LiveBetSummaryCoversTheLatestMarketToday) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  TestUser other = server.AddUser("9000000002");
  server.AddMarket("Kalyan", "11:00", "13:00");
  server.AddMarket("Milan", "12:00", "14:00");

  // Before any bet the reply still has a bets object, with an empty market name and a zero total.
  Json none = Json::Parse(server.Post("livewallet.php", {{"verToken", user.token}}).body);
  simdjson::dom::element empty_bets = none.Only()["bets"].value_unsafe();
  EXPECT_EQ(TextOf(empty_bets, "market_name"), "");
  EXPECT_DOUBLE_EQ(NumberOf(empty_bets, "total_bet"), 0);

  // Market ids follow the order of adding, so 1 is Kalyan and 2 is Milan. The user's last bet
  // today is on 2, which gives 300 + 200 = 500 staked and 350 won. Yesterday's 500, the 70 on
  // Kalyan and the other user's 900 would each change the total if they were counted.
  server.AddBetLine(user, BetLine{.market_id = 2, .amount = Rupees(500), .day = "2026-12-21"});
  server.AddBetLine(user, BetLine{.market_id = 1, .amount = Rupees(70)});
  server.AddBetLine(
      user, BetLine{.market_id = 2, .amount = Rupees(300), .status = 1, .winning = Rupees(350)});
  server.AddBetLine(user, BetLine{.market_id = 2, .amount = Rupees(200), .status = 2});
  server.AddBetLine(other, BetLine{.market_id = 2, .amount = Rupees(900)});

  Json json = Json::Parse(server.Post("livewallet.php", {{"verToken", user.token}}).body);
  simdjson::dom::element bets = json.Only()["bets"].value_unsafe();
  EXPECT_EQ(TextOf(bets, "market_name"), "Milan");
  EXPECT_DOUBLE_EQ(NumberOf(bets, "total_bet"), 500);
  EXPECT_DOUBLE_EQ(NumberOf(bets, "total_win"), 350);
}

// A refused token answers status 0 with a message, which sends the client to Login.
TEST(WalletEndpointsTest, RefusesMissingUnknownAndExpiredTokens) {
  CatalogServer server;
  TestUser user = server.AddUser("9000000001");
  // Moves the expiry to the present second instead of waiting for it, so the session has already
  // run out when the requests below arrive.
  ASSERT_TRUE(
      server.db().Run("UPDATE sessions SET expires_at = ?", server.clock().NowUnixSeconds()).ok());
  // No field, an empty token, an unknown one, then the expired token under two field names.
  const testing::Fields cases[] = {{},
                                   {{"verToken", ""}},
                                   {{"verToken", "x"}},
                                   {{"verToken", user.token}},
                                   {{"Token", user.token}}};
  for (const char* endpoint : {"livewalletdata.php", "livewallet.php"}) {
    for (const testing::Fields& fields : cases) {
      Json json = Json::Parse(server.Post(endpoint, fields).body);
      EXPECT_EQ(IntOf(json.Only(), "status"), 0) << endpoint;
      EXPECT_FALSE(TextOf(json.Only(), "message").empty()) << endpoint;
      // The balance must be absent, not zero, so that a refusal can't be read as an empty wallet.
      EXPECT_EQ(json.Only()["wallet"].error(), simdjson::NO_SUCH_FIELD) << endpoint;
    }
  }
}

}  // namespace
}  // namespace server::wallet

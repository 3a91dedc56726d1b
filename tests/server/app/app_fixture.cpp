/*
 * Builds the state that the in-process server tests start from and the helpers they check it with.
 * The constructor migrates the schema, registers the endpoints, then adds a funded user, a session
 * token and six markets. OneBet turns that state into a request, while Wallet, ExpectLedgerAddsUp
 * and StateDigest read the database directly, so they show what was stored and not what a reply
 * claims.
 */
#include "tests/server/app/app_fixture.h"

#include "server/accounts/user_store.h"
#include "server/app/all_areas.h"
#include "server/app/all_migrations.h"
#include "tests/server/app/betting_world.h"

namespace server {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Field names are sent exactly as written here, odd spellings included, and a changed
// number of rows also needs a change to the count expected in the surface test.
const std::vector<EndpointSpec>& ApiEndpoints() {
  static const std::vector<EndpointSpec> kEndpoints = {
      {"validatetoken.php", {"token"}, ReplyShape::kArray},
      {"loginpass.php", {"tokenver", "password"}, ReplyShape::kArray},
      {"register.php", {"usermobile", "promocode", "password"}, ReplyShape::kArray},
      {"registerotp.php", {"otpver", "tokenver", "firebaseKey"}, ReplyShape::kArray},
      {"playasguestlogin.php", {}, ReplyShape::kArray},
      {"forgetmobile.php", {"Forgetmobile"}, ReplyShape::kArray},
      {"forgetotp.php", {"Forgetmobile", "Forgetotp", "newpassword"}, ReplyShape::kArray},
      {"passwrodch.php", {"verToken", "oldPass", "NewPass"}, ReplyShape::kArray},
      {"changebank.php", {"verToken", "AccountNumber", "IFSCCode", "BankHolder", "BankName"},
       ReplyShape::kArray},
      {"changeupid.php", {"verToken", "Upiholeder", "UPiId"}, ReplyShape::kArray},
      {"livewalletdata.php", {"verToken"}, ReplyShape::kArray},
      {"livewallet.php", {"verToken"}, ReplyShape::kArray},
      {"market.php", {}, ReplyShape::kArray},
      {"calendar.php", {"verToken", "calendar"}, ReplyShape::kObject},
      {"getpanna.php", {"Token"}, ReplyShape::kArray},
      {"getrules.php", {"Token"}, ReplyShape::kArray},
      {"betplace.php",
       {"verToken", "second", "SelectBtn", "MarketCount", "market", "amount", "panna", "opneclose"},
       ReplyShape::kArray},
      {"betplacedf.php",
       {"verToken", "marketjsom", "market", "amount", "panna", "MarketCount", "opneclose"},
       ReplyShape::kArray},
      {"gharabetting.php", {"verToken", "SelectBtn", "market", "amount", "panna", "opneclose"},
       ReplyShape::kArray},
      {"depostierequest.php", {"verToken", "amount", "Trastiposn"}, ReplyShape::kArray},
      {"qrcode.php", {"Token"}, ReplyShape::kArray},
      {"depostiehis.php", {"verToken", "page"}, ReplyShape::kObject},
      {"withrequest.php", {"verToken", "WithAMount", "type"}, ReplyShape::kArray},
      {"withdrawlhis.php", {"verToken", "page"}, ReplyShape::kObject},
      {"transferequest.php", {"verToken", "amount"}, ReplyShape::kArray},
      {"UnclearHistroy.php", {"verToken", "market"}, ReplyShape::kArray},
      {"mybirds.php", {"verToken", "mysqlQuery", "page"}, ReplyShape::kObject},
      {"getmail.php", {"token"}, ReplyShape::kArray},
      {"deletemail.php", {"token"}, ReplyShape::kObject},
      {"imageslider.php", {"Token"}, ReplyShape::kArray},
  };
  return kEndpoints;
}

// The order matters: the wallet change and the token both need the user's id. The opening balance
// goes through the ledger and not through a plain update, because otherwise ExpectLedgerAddsUp
// would fail before a test had placed a bet.
AppTest::AppTest() : server_(AllMigrations(), RegisterAllEndpoints) {
  Database& db = server_.db();
  int64_t now = server_.clock().NowUnixSeconds();
  user_ = *CreateUser(db, NewUser{.mobile = "9876543210"}, now);
  EXPECT_TRUE(ApplyWalletChange(db, user_,
                                WalletChange{.kind = kLedgerCredit,
                                             .deposit = Rupees(1000),
                                             .reference = "test"},
                                now)
                  .ok());
  token_ = *IssueToken(db, user_, server_.clock());
  // With the clock at 10:00, market 1 is past both its times, market 2 lies between them and the
  // other four are still ahead. The ids are fixed because requests name a market by number, as
  // OneBet does with 3.
  EXPECT_TRUE(db.ExecuteScript(
                    "INSERT INTO markets (id, name, open_time, close_time) VALUES"
                    " (1, 'MORNING', '09:00', '09:30'), (2, 'SRIDEVI', '09:30', '11:00'),"
                    " (3, 'MILAN DAY', '11:00', '12:00'), (4, 'KALYAN', '13:00', '14:00'),"
                    " (5, 'RAJDHANI', '15:00', '16:00'), (6, 'MAIN BAZAR', '18:00', '20:00');")
                  .ok());
}

// The amount is written twice, in the JSON line and in the amount field, and the two agree:
// OneBet(10) sends a value of 10 and an amount of 10. The token is the fixture user's, so each bet
// draws on the same wallet.
testing::Fields AppTest::OneBet(int rupees) const {
  return {{"verToken", token_},
          {"second", "0"},
          {"SelectBtn", R"({"bets":[{"value":)" + std::to_string(rupees) + R"(,"index":"127"}]})"},
          {"MarketCount", "31"},
          {"market", "3"},
          {"amount", std::to_string(rupees)},
          {"panna", "3"},
          {"opneclose", "1"}};
}

// The cast is needed because db() is called here on a server that is const inside a const method.
// The balances are read afresh on each call, so a copy taken before a request does not follow
// later changes.
Balances AppTest::Wallet() const {
  return *ReadBalances(const_cast<testing::TestServer&>(server_).db(), user_);
}

// The server:: prefix is required: inside the class the bare name finds this member, which takes
// no arguments, and hides the free function.
void AppTest::ExpectLedgerAddsUp() const {
  server::ExpectLedgerAddsUp(const_cast<testing::TestServer&>(server_).db(), user_);
}

std::string AppTest::StateDigest() const {
  // The two engines list their tables in different catalogues. Both queries sort by name, so that
  // two digests of the same schema line up.
  Database& db = const_cast<testing::TestServer&>(server_).db();
  // Failed password guesses are counted on purpose, so that table is left out.
  Result<Statement> tables = db.Query(
      db.engine() == SqlEngine::kPostgres
          ? "SELECT table_name FROM information_schema.tables WHERE table_type = 'BASE TABLE'"
            " AND table_schema = current_schema() AND table_name != 'sign_in_failures'"
            " ORDER BY table_name"
          : "SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"
            " AND name != 'sign_in_failures' ORDER BY name");
  EXPECT_TRUE(tables.ok());
  std::string digest;
  // The names are collected first, so the listing has been stepped to its end before the tables
  // are read.
  std::vector<std::string> names;
  while (tables.ok() && *tables->Step()) names.push_back(tables->Text(0));
  for (const std::string& name : names) {
    // Table names come from the schema itself, never from outside input.
    Result<Statement> rows = db.Query("SELECT * FROM \"" + name + "\"");
    // The name is written even for an empty table, so a row that moved from one table to another
    // would change the digest. A row with the values 1 and A is added as "1|A|;".
    digest += name + ":";
    while (rows.ok() && *rows->Step()) {
      for (int c = 0; c < rows->ColumnCount(); ++c) digest += rows->Text(c) + "|";
      digest += ";";
    }
    digest += "\n";
  }
  return digest;
}

}  // namespace server

/*
 * Fills a database that has no users with a demo player and sample content, and can replace that
 * player's password later. SeedDemoWorld creates the user first, since the later steps need the
 * id, then runs the seeding steps in a fixed order and commits after the last one. The seeding
 * helpers open no transaction of their own and rely on the one SeedDemoWorld holds. User and
 * payment times are counted back from a single `now`, so they stay consistent with each other.
 */
#include "server/app/demo_seed.h"

#include <functional>
#include <optional>

#include "server/accounts/password_hash.h"
#include "server/accounts/sign_in_record.h"
#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/bets/bets_demo.h"
#include "server/core/demo_world.h"
#include "server/core/operator_settings.h"
#include "server/core/transaction.h"
#include "server/inbox/inbox_demo.h"
#include "server/markets/markets_demo.h"
#include "server/payments/payment_requests.h"

namespace server {
namespace {

// One day in seconds, the unit of the times used here.
constexpr int64_t kDay = 86400;

Status SeedOperatorSettings(Database& db) {
  const std::pair<const char*, std::string> settings[] = {
      {kSettingMarquee, "Welcome to the demo server. Results are declared by the operator."},
      {kSettingWhatsapp, "919876500000"},
      {kSettingTelegram, "@matka_demo"},
      {kSettingSpecialStart, std::to_string(kDemoSpecialRangeStart)},
      {kSettingSpecialEnd, std::to_string(kDemoSpecialRangeEnd)},
  };
  for (const auto& [key, value] : settings) {
    if (Status s = SetSetting(db, key, value); !s.ok()) return s;
  }
  return Status::Ok();
}

// Passes CreateUser a time 30 days back, earlier than the oldest request in SeedPaymentHistory,
// which is 20 days old.
Result<UserId> SeedDemoUser(Database& db, const std::string& password, int64_t now) {
  Result<std::string> hash = HashPassword(password);
  if (!hash.ok()) return hash.error();
  Result<UserId> user = CreateUser(
      db, NewUser{.mobile = kDemoMobile, .name = "Demo Player", .password_hash = *hash},
      now - 30 * kDay);
  if (!user.ok()) return user;
  // The `withdrawals` listing shows this UPI id for the demo's pending withdrawal, which uses the
  // UPI method.
  Result<int> details = db.Run(
      "UPDATE users SET upi_id = 'demo.player@okbank', upi_holder = 'Demo Player'"
      " WHERE id = ?",
      *user);
  if (!details.ok()) return details.error();
  return user;
}

// A few requests in the past, in every state (one withdrawal paid with a tax, one deposit
// and one withdrawal still pending), then the wallet of 1000 on top of them.
Status SeedPaymentHistory(Database& db, UserId user, int64_t now) {
  struct Past {
    RequestKind kind;
    Paise amount;
    std::optional<Decision> decision;  // none: still pending
    int64_t days_ago;
    Paise tax = 0;
  };
  // Entries of each kind run from oldest to newest, the order in which their requests are created.
  // The approved withdrawal of 250 rupees carries a tax of 25, which leaves 225 for the user.
  const Past past[] = {
      {RequestKind::kDeposit, Rupees(500), Decision::kApprove, 20},
      {RequestKind::kDeposit, Rupees(200), Decision::kReject, 12},
      {RequestKind::kDeposit, Rupees(300), Decision::kApprove, 5},
      {RequestKind::kDeposit, Rupees(400), std::nullopt, 1},
      {RequestKind::kWithdrawal, Rupees(250), Decision::kApprove, 9, Rupees(25)},
      {RequestKind::kWithdrawal, Rupees(150), Decision::kReject, 3},
      {RequestKind::kWithdrawal, Rupees(100), std::nullopt, 1},
  };
  int serial = 0;
  for (const Past& p : past) {
    int64_t when = now - p.days_ago * kDay;
    // Starts as an error only to hold some value; both branches below assign it.
    Result<int64_t> id = Error{"", ""};
    if (p.kind == RequestKind::kDeposit) {
      // The serial goes up before use, so the four deposits get DEMOUTR100001 to DEMOUTR100004.
      id = CreateDeposit(db, user, p.amount, "DEMOUTR" + std::to_string(100000 + ++serial), when);
    } else {
      // The winnings it was paid from, so the ledger explains the whole history.
      Result<Balances> won = CreditWinnings(db, user, p.amount, "demo winnings", when);
      if (!won.ok()) return won.error();
      id = CreateWithdrawal(db, user, p.amount, "UPI", when);
    }
    if (!id.ok()) return id.error();
    if (!p.decision) continue;
    // Each decision is dated one hour (3600 seconds) after its request.
    Result<std::string> decided =
        DecideRequest(db, p.kind, *id, *p.decision, when + 3600, p.tax);
    if (!decided.ok()) return decided.error();
  }
  // Bring the deposit balance to exactly 1000 and leave no winnings, whatever the history.
  Result<Balances> now_balances = ReadBalances(db, user);
  if (!now_balances.ok()) return now_balances.error();
  // The change is a difference and may be negative: a deposit balance of 800 rupees gets +200, one
  // of 1200 gets -200. Winnings are cancelled by adding their negative.
  Result<Balances> topped = ApplyWalletChange(
      db, user,
      WalletChange{.kind = kLedgerCredit,
                   .deposit = Rupees(1000) - now_balances->deposit,
                   .winnings = -now_balances->winnings,
                   .reference = "demo wallet"},
      now);
  if (!topped.ok()) return topped.error();
  return Status::Ok();
}

}  // namespace

// Finds the user and hashes the password before opening the transaction, so the slow hashing does
// not run while it is held. A database without the demo user gives an error; no user is created
// here.
Status SetDemoPassword(Database& db, const std::string& password) {
  Result<std::optional<UserId>> user = FindUserByMobile(db, kDemoMobile);
  if (!user.ok()) return user.error();
  if (!user->has_value()) return Error{"the database has no demo user", ""};
  Result<std::string> hash = HashPassword(password);
  if (!hash.ok()) return hash.error();
  Transaction tx(db);
  if (!tx.ok()) return tx.error();
  if (Status s = SetPasswordHash(db, **user, *hash); !s.ok()) return s;
  return tx.Commit();
}

std::string RandomDemoPassword() {
  // Leaves out l, o, 0 and 1, which are easily misread. That makes 24 letters and 8 digits;
  // `sizeof` also counts the terminating zero, so 33 - 1 = 32 is the number of characters to
  // choose from.
  static constexpr char kAlphabet[] = "abcdefghijkmnpqrstuvwxyz23456789";
  std::string password;
  for (int i = 0; i < 10; ++i) password += kAlphabet[RandomBelow(sizeof kAlphabet - 1)];
  return password;
}

Result<bool> SeedDemoWorld(Database& db, const ServerClock& clock, const std::string& password,
                           const std::filesystem::path& images_dir) {
  Result<std::optional<int64_t>> users = db.QueryInt("SELECT COUNT(*) FROM users");
  if (!users.ok()) return users.error();
  // A single user of whatever kind stops the seeding, so a database in use is left unchanged. This
  // is reported as false, not as an error, and a missing count is taken as zero.
  if (users->value_or(0) > 0) return false;

  int64_t now = clock.NowUnixSeconds();
  Transaction tx(db);
  if (!tx.ok()) return tx.error();
  Result<UserId> user = SeedDemoUser(db, password, now);
  if (!user.ok()) return user.error();
  DemoWorld world{clock, *user, kDemoMobile, images_dir};
  // Bets go last: they settle against the markets' past results and leave the
  // deposit balance as the payment history set it.
  using Seed = std::function<Status()>;
  // The steps are wrapped in lambdas so that nothing runs until the loop calls them one by one.
  // The first failure then skips the later steps and returns before the commit.
  const Seed seeds[] = {
      [&] { return SeedOperatorSettings(db); },
      [&] { return SeedMarketsDemo(db, world); },
      [&] { return SeedInboxDemo(db, world); },
      [&] { return SeedPaymentHistory(db, *user, now); },
      [&] { return SeedBetsDemo(db, world); },
  };
  for (const Seed& seed : seeds) {
    if (Status s = seed(); !s.ok()) return s.error();
  }
  if (Status s = tx.Commit(); !s.ok()) return s.error();
  return true;
}

}  // namespace server

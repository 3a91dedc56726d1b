/*
 * Console commands that work on accounts and settings: crediting a wallet, listing pending
 * one-time codes, and setting the contacts, the special range and a user's minimums. Each handler
 * first refuses arguments it does not know, then returns the line to print or an Error. Those that
 * write open a Transaction, return at the first error they see and commit only once the steps have
 * succeeded. RegisterAccountCommands ties the handlers to their names.
 */
#include "server/accounts/one_time_codes.h"
#include "server/accounts/sign_in_record.h"
#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/admin/operator/operator_commands.h"
#include "server/core/operator_settings.h"
#include "server/core/transaction.h"

namespace server {
namespace {

// Turns `--mobile` into a user id. A lookup that works but finds nobody is an error here, so
// callers can use the id without a further check. Credit and SetLimits call it after opening their
// transaction.
Result<UserId> UserByMobile(Database& db, const AdminArgs& args) {
  Result<std::string> mobile = args.Text("mobile");
  if (!mobile.ok()) return mobile.error();
  Result<std::optional<UserId>> user = FindUserByMobile(db, *mobile);
  if (!user.ok()) return user.error();
  if (!user->has_value()) return Error{"no user with mobile " + *mobile, ""};
  return **user;
}

// Adds money to one balance of one user. Amount and wallet name are checked before the transaction
// opens, so a mistyped argument never reaches the database.
Result<std::string> Credit(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"mobile", "amount", "wallet"}); !s.ok()) return s.error();
  Result<Paise> amount = args.Money("amount");
  if (!amount.ok()) return amount.error();
  // Zero and negative amounts stop here, so this command can only add to a balance.
  if (*amount <= 0) return Error{"--amount must be more than 0", ""};
  // Without `--wallet` the money goes to the deposit balance.
  std::string wallet = args.Has("wallet") ? *args.Text("wallet") : "deposit";
  WalletChange change{.kind = kLedgerCredit, .reference = "operator credit"};
  if (wallet == "deposit") {
    change.deposit = *amount;
  } else if (wallet == "winnings") {
    change.winnings = *amount;
  } else if (wallet == "unclear") {
    // Unclear money is recorded under its own ledger kind; the other two wallets keep the credit
    // kind set above.
    change.kind = kLedgerUnclear;
    change.unclear = *amount;
  } else {
    return Error{"--wallet must be deposit, winnings or unclear", ""};
  }
  Transaction tx(ctx.db);
  if (!tx.ok()) return tx.error();
  Result<UserId> user = UserByMobile(ctx.db, args);
  if (!user.ok()) return user.error();
  Result<Balances> after = ApplyWalletChange(ctx.db, *user, change, ctx.clock.NowUnixSeconds());
  if (!after.ok()) return after.error();
  if (Status s = tx.Commit(); !s.ok()) return s.error();
  // Picks the balance that was just changed out of the ones ApplyWalletChange returned: crediting
  // 50 rupees to a balance of 100 reports 150.
  Paise now = wallet == "deposit" ? after->deposit
              : wallet == "winnings" ? after->winnings
                                     : after->unclear;
  return "credited " + FormatRupees(*amount) + " to the " + wallet + " balance of " +
         *args.Text("mobile") + " (now " + FormatRupees(now) + ")";
}

Result<std::string> PendingCodes(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({}); !s.ok()) return s.error();
  Result<std::vector<PendingCode>> codes = ListPendingCodes(ctx.db, ctx.clock.NowUnixSeconds());
  if (!codes.ok()) return codes.error();
  // An empty list needs its own words, since Run would print an empty string as a blank line.
  if (codes->empty()) return std::string("no pending codes");
  std::string lines;
  for (const PendingCode& code : *codes) {
    if (!lines.empty()) lines += '\n';
    lines += code.mobile + " " + code.code;
  }
  return lines;
}

// Writes whichever of the three settings were given and leaves the others as they are.
Result<std::string> SetContacts(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"whatsapp", "telegram", "marquee"}); !s.ok()) return s.error();
  std::vector<std::pair<const char*, const char*>> keys = {
      {"whatsapp", kSettingWhatsapp}, {"telegram", kSettingTelegram}, {"marquee", kSettingMarquee}};
  // Parsed only as a check that the value is an integer from 0 to 999999999999999. What gets
  // stored below is the text as given, not the parsed number.
  if (args.Has("whatsapp")) {
    Result<int64_t> digits = args.Integer("whatsapp", 0, 999'999'999'999'999);
    if (!digits.ok()) return digits.error();
  }
  Transaction tx(ctx.db);
  if (!tx.ok()) return tx.error();
  std::string changed;
  for (const auto& [arg, key] : keys) {
    if (!args.Has(arg)) continue;
    Result<std::string> value = args.Text(arg);
    if (!value.ok()) return value.error();
    if (Status s = SetSetting(ctx.db, key, *value); !s.ok()) return s.error();
    // Builds the reply and also records whether anything was given: still empty after the loop
    // means no setting was written.
    changed += std::string(changed.empty() ? "" : ", ") + arg;
  }
  if (changed.empty()) return Error{"give --whatsapp, --telegram or --marquee", ""};
  if (Status s = tx.Commit(); !s.ok()) return s.error();
  return "set " + changed;
}

Result<std::string> SetSpecialRange(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"start", "end"}); !s.ok()) return s.error();
  Result<int64_t> start = args.Integer("start", 1, 100000);
  if (!start.ok()) return start.error();
  // The start just read is the lower bound, so `--start 10 --end 9` is refused while `--start 10
  // --end 10` passes.
  Result<int64_t> end = args.Integer("end", *start, 100000);
  if (!end.ok()) return end.error();
  Transaction tx(ctx.db);
  if (!tx.ok()) return tx.error();
  // Both settings are written while this list is built, before the loop looks at either status. An
  // error from either one returns before the commit.
  for (Status s : {SetSetting(ctx.db, kSettingSpecialStart, std::to_string(*start)),
                   SetSetting(ctx.db, kSettingSpecialEnd, std::to_string(*end))}) {
    if (!s.ok()) return s.error();
  }
  if (Status s = tx.Commit(); !s.ok()) return s.error();
  return "special range set to markets " + std::to_string(*start) + " to " + std::to_string(*end);
}

// Updates one or both minimums on the user's row in a single transaction, so an error in the
// second argument returns before the first change is committed.
Result<std::string> SetLimits(AdminContext& ctx, const AdminArgs& args) {
  if (Status s = args.OnlyThese({"mobile", "deposit-min", "withdraw-min"}); !s.ok()) {
    return s.error();
  }
  Transaction tx(ctx.db);
  if (!tx.ok()) return tx.error();
  Result<UserId> user = UserByMobile(ctx.db, args);
  if (!user.ok()) return user.error();
  std::string changed;
  if (args.Has("deposit-min")) {
    Result<Paise> minimum = args.Money("deposit-min");
    if (!minimum.ok()) return minimum.error();
    Result<int> done =
        ctx.db.Run("UPDATE users SET deposit_limit_paise = ? WHERE id = ?", *minimum, *user);
    if (!done.ok()) return done.error();
    changed += "deposit minimum " + FormatRupees(*minimum);
  }
  if (args.Has("withdraw-min")) {
    // The two columns use different units: the deposit minimum goes in as paise, this one as whole
    // rupees. That is why it is read as an integer and not through Money.
    Result<int64_t> minimum = args.Integer("withdraw-min", 0, 10'000'000);
    if (!minimum.ok()) return minimum.error();
    Result<int> done =
        ctx.db.Run("UPDATE users SET withdraw_limit_rupees = ? WHERE id = ?", *minimum, *user);
    if (!done.ok()) return done.error();
    changed += std::string(changed.empty() ? "" : ", ") + "withdrawal minimum " +
               std::to_string(*minimum);
  }
  if (changed.empty()) return Error{"give --deposit-min or --withdraw-min", ""};
  if (Status s = tx.Commit(); !s.ok()) return s.error();
  return "set " + changed + " for " + *args.Text("mobile");
}

}  // namespace

// The usage strings are only shown to the operator; what a command accepts is decided by its
// handler's OnlyThese list, so a new argument must be added in both places. No switches are
// declared here, so each argument takes a value.
void RegisterAccountCommands(AdminCommands& commands) {
  commands.Register("credit", "--mobile M --amount A [--wallet deposit|winnings|unclear]", Credit);
  commands.Register("otps", "", PendingCodes);
  commands.Register("set-contacts", "[--whatsapp DIGITS] [--telegram T] [--marquee TEXT]",
                    SetContacts);
  commands.Register("set-special-range", "--start ID --end POSITION", SetSpecialRange);
  commands.Register("set-limits", "--mobile M [--deposit-min A] [--withdraw-min RUPEES]",
                    SetLimits);
}

}  // namespace server

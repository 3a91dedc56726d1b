/*
 * Changes a signed-in user's password, bank details or UPI details. Each handler finds the user
 * from the "verToken" field, checks the other fields before it opens a transaction, writes and
 * commits, and then answers through ChangePassResponse. The password change does more: it claims a
 * password check, verifies the old password, and ends the user's other sessions together with the
 * write.
 */
#include <string>

#include "server/accounts/accounts_endpoints.h"
#include "server/accounts/password_hash.h"
#include "server/accounts/sign_in_limits.h"
#include "server/accounts/user_store.h"
#include "server/accounts/wallet_ledger.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"

namespace server {
namespace {

constexpr size_t kMinPasswordChars = 5;

// `ChangePassResponse`: status, the win balance after the change, message.
Reply ChangePassResponse(RequestContext& ctx, UserId user, std::string_view message) {
  // Runs after the handler's commit, so a failure here changes the reply and not what was stored.
  Result<Balances> balances = ReadBalances(ctx.db, user);
  if (!balances.ok()) return ctx.Fail(balances.error());
  return ArrayReply(JsonObject()
                        .Int("status", kStatusAccepted)
                        .Money("winamount", balances->winnings)
                        .Text("message", message));
}

// True for empty text, so callers rely on the minimum length that Sized has already enforced.
bool AllOf(std::string_view text, bool (*allowed)(char)) {
  for (char c : text) {
    if (!allowed(c)) return false;
  }
  return true;
}

// Plain ranges instead of the <cctype> functions, so the result does not depend on the locale and
// a negative char is simply refused.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlnum(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsUpiChar(char c) { return IsAlnum(c) || c == '.' || c == '-' || c == '_' || c == '@'; }

// A text field of `min`..`max` code points, refused with `message` otherwise.
Result<std::string> Sized(const Form& form, std::string_view name, size_t min, size_t max,
                          std::string_view message) {
  Result<std::string> text = form.Text(name, max);
  // Whatever made the form refuse the text, the client sees `message`. The minimum counts code
  // points and not bytes, so a three-letter name passes a minimum of 3 in any script.
  if (!text.ok() || CountCodePoints(*text) < min) return Error{std::string(message), ""};
  return text;
}

Reply ChangePassword(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<std::string> old_password = ctx.form.Text("oldPass", kMaxPasswordChars);
  // Worded like a failed check below, so the client handles one reply for both cases.
  if (!old_password.ok()) return ctx.Refuse("Old password is incorrect");
  Result<std::string> new_password =
      Sized(ctx.form, "NewPass", kMinPasswordChars, kMaxPasswordChars,
            "New password must be at least 5 characters");
  if (!new_password.ok()) return ctx.Fail(new_password.error());

  // The limit on password checks is kept per number, not per user id, so the number is needed
  // before the hash is looked at.
  Result<std::string> mobile = MobileOf(ctx.db, *user);
  if (!mobile.ok()) return ctx.Fail(mobile.error());
  // Old-password guesses count against the same limit as sign-in guesses.
  if (Status s = ClaimPasswordCheck(ctx.db, *mobile, ctx.clock.NowUnixSeconds()); !s.ok()) {
    return ctx.Fail(s.error());
  }
  Result<std::string> hash = PasswordHashOf(ctx.db, *user);
  if (!hash.ok()) return ctx.Fail(hash.error());
  if (!VerifyPassword(*hash, *old_password)) return ctx.Refuse("Old password is incorrect");
  // Both the check and the new hash are slow and may wait for a hash slot, so they finish before
  // the transaction opens and other writers are not held up.
  Result<std::string> new_hash = HashPassword(*new_password);
  if (!new_hash.ok()) return ctx.Fail(new_hash.error());

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  // Whoever else holds a session may be the reason for the change; the session that
  // made it stays, as the client keeps using its token.
  for (Status s : {SetPasswordHash(ctx.db, *user, *new_hash),
                   RevokeOtherTokens(ctx.db, *user, *ctx.form.Text("verToken")),
                   ClearSignInFailures(ctx.db, *mobile)}) {
    if (!s.ok()) return ctx.Fail(s.error());
  }
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  return ChangePassResponse(ctx, *user, "Password changed successfully");
}

Reply ChangeBank(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<std::string> account = Sized(ctx.form, "AccountNumber", 9, 18, "Invalid account number");
  // Kept as text, since an account number may start with zeros that a number would lose. Nine
  // digits such as "012345678" pass, while a space or a dash is refused.
  if (!account.ok() || !AllOf(*account, IsDigit)) return ctx.Refuse("Invalid account number");
  Result<std::string> ifsc = Sized(ctx.form, "IFSCCode", 5, 11, "Invalid IFSC code");
  if (!ifsc.ok() || !AllOf(*ifsc, IsAlnum)) return ctx.Refuse("Invalid IFSC code");
  Result<std::string> holder = Sized(ctx.form, "BankHolder", 3, 64, "Invalid account holder name");
  // The holder and bank names are checked for length alone, so spaces and punctuation are not
  // refused here.
  if (!holder.ok()) return ctx.Fail(holder.error());
  Result<std::string> bank = Sized(ctx.form, "BankName", 3, 64, "Invalid bank name");
  if (!bank.ok()) return ctx.Fail(bank.error());

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  // All four details are written in one statement, so a payout never sees a new account number
  // beside an old bank code.
  Result<int> done = ctx.db.Run(
      "UPDATE users SET bank_account = ?, bank_ifsc = ?, bank_holder = ?, bank_name = ?"
      " WHERE id = ?",
      *account, *ifsc, *holder, *bank, *user);
  if (!done.ok()) return ctx.Fail(done.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  return ChangePassResponse(ctx, *user, "Bank details updated");
}

Reply ChangeUpi(RequestContext& ctx) {
  Result<UserId> user = RequireUser(ctx, "verToken");
  if (!user.ok()) return ctx.Fail(user.error());
  Result<std::string> holder = Sized(ctx.form, "Upiholeder", 4, 64, "Invalid UPI holder name");
  if (!holder.ok()) return ctx.Fail(holder.error());
  Result<std::string> upi = Sized(ctx.form, "UPiId", 5, 64, "Invalid UPI id");
  // The character check alone would accept "namebank"; the search for '@' refuses it, while
  // "name@bank" passes both.
  if (!upi.ok() || !AllOf(*upi, IsUpiChar) || upi->find('@') == std::string::npos) {
    return ctx.Refuse("Invalid UPI id");
  }

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  Result<int> done = ctx.db.Run("UPDATE users SET upi_holder = ?, upi_id = ? WHERE id = ?",
                                *holder, *upi, *user);
  if (!done.ok()) return ctx.Fail(done.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  return ChangePassResponse(ctx, *user, "UPI details updated");
}

}  // namespace

// The field names repeat those the handlers read, odd spellings such as "Upiholeder" included, so
// a name has to change in both places.
void RegisterProfileEndpoints(Router& router) {
  router.Handle("passwrodch.php", {"verToken", "oldPass", "NewPass"}, ChangePassword);
  router.Handle("changebank.php",
                {"verToken", "AccountNumber", "IFSCCode", "BankHolder", "BankName"}, ChangeBank);
  router.Handle("changeupid.php", {"verToken", "Upiholeder", "UPiId"}, ChangeUpi);
}

}  // namespace server

/*
 * Signs users in by token, password or as a guest, and runs the two-step registration and password
 * recovery flows. The first step of a flow takes a slot of the hourly caps, stores a code, commits
 * and then sends it; the second claims the code and creates the account or sets the password. The
 * handlers that sign someone in end in CommitSignIn, which commits before the token goes out. Slow
 * hashing is kept outside transactions, and a refused claim is still committed because it carries
 * the count of wrong tries.
 */
#include <chrono>
#include <string>

#include "server/accounts/account_limits.h"
#include "server/accounts/accounts_endpoints.h"
#include "server/accounts/one_time_codes.h"
#include "server/accounts/password_hash.h"
#include "server/accounts/rate_events.h"
#include "server/accounts/sign_in_limits.h"
#include "server/accounts/sign_in_record.h"
#include "server/accounts/user_store.h"
#include "server/core/sessions.h"
#include "server/core/transaction.h"

namespace server {
namespace {

// Registration asks for more than a reset does, which accepts kMinPasswordChars.
constexpr size_t kRegistrationPasswordChars = 8;
// The client's sign-in refuses passwords of four characters or fewer, so no flow may
// set one.
constexpr size_t kMinPasswordChars = 5;
constexpr size_t kMaxPushKeyChars = 4096;

constexpr char kInvalidMobile[] = "Invalid mobile number";
// One text for an unknown number and a wrong password, so the reply does not tell which it was.
constexpr char kWrongCredentials[] = "Invalid mobile number or password";
constexpr char kCodeSent[] = "OTP sent to your mobile number";
constexpr char kCodesUnavailable[] = "OTP service is not available, please try later";
constexpr char kTooManyGuests[] = "Too many guest accounts from your network, please try later";
constexpr char kServerBusy[] = "Server is busy, please try again";

// Kinds of the events that the per-hour caps count.
constexpr char kGuestEvent[] = "guest";
// Each code sent is recorded under both kinds: once under a fixed subject shared by all requests,
// and once under the client's address.
constexpr char kCodeEvent[] = "code";
constexpr char kCodeFromAddressEvent[] = "code-from-address";

// `token_opt` carries the reference that the client must send back to finish a registration.
// Replies of the recovery flow have none to give.
Reply ResponseData(std::string_view token_opt, std::string_view message) {
  return ArrayReply(JsonObject()
                        .Int("status", kStatusAccepted)
                        .Text("TokenOpt", token_opt)
                        .Text("message", message));
}

Result<std::string> MobileField(const Form& form, std::string_view name) {
  Result<std::string> mobile = form.Text(name, 10);
  // A missing, overlong or malformed number gets the same message.
  if (!mobile.ok() || !IsMobileNumber(*mobile)) return Error{kInvalidMobile, ""};
  return mobile;
}

Result<std::string> PasswordField(const Form& form, std::string_view name, size_t min_chars) {
  Result<std::string> password = form.Text(name, kMaxPasswordChars);
  // The form's own error is passed on here; only a short password gets the message that names the
  // minimum.
  if (!password.ok()) return password;
  // Counts code points, so five two-byte letters are five characters and not ten.
  if (CountCodePoints(*password) < min_chars) {
    return Error{"Password must be at least " + std::to_string(min_chars) + " characters.", ""};
  }
  return password;
}

// A configured sender wins even where codes are visible; the console stands in only on servers
// that may show codes. Null means that a code could not reach anyone, so callers must refuse
// before storing one. The pointer is borrowed: the console is a single static object shared by all
// requests.
CodeSender* SenderFor(const ServerEnvironment& env) {
  static ConsoleCodeSender console;
  if (env.code_sender != nullptr) return env.code_sender;
  return CodesAreVisible(env) ? &console : nullptr;
}

// Follows the same condition as the console fallback, so a server that may not show codes never
// stores one in readable form.
CodeVisibility VisibilityFor(const ServerEnvironment& env) {
  return CodesAreVisible(env) ? CodeVisibility::kListed : CodeVisibility::kHidden;
}

// Takes a slot of the hourly code caps, overall and for the client's address, inside
// the caller's transaction: every code sent costs the operator a message.
Status TakeCodeSlot(RequestContext& ctx, const ServerEnvironment& env) {
  Result<AccountLimits> limits = LoadAccountLimits(env.settings_file);
  // The client is told that the server is busy, while the cause goes into the error's detail.
  if (!limits.ok()) return Error{kServerBusy, limits.error().message};
  const int64_t now = ctx.clock.NowUnixSeconds();
  const std::chrono::hours hour(1);
  // The overall slot is taken first. If the address cap then refuses, the caller returns without
  // committing, so the overall slot is not spent on a code that was never issued.
  Result<bool> overall = TakeSlot(ctx.db, kCodeEvent, "", limits->codes_per_hour, hour, now);
  if (!overall.ok()) return overall.error();
  if (!*overall) return Error{kTooManyCodes, "hourly code cap reached"};
  Result<bool> address = TakeSlot(ctx.db, kCodeFromAddressEvent, ctx.client_address,
                                  limits->codes_per_address_per_hour, hour, now);
  if (!address.ok()) return address.error();
  if (!*address) return Error{kTooManyCodes, ""};
  return Status::Ok();
}

// A signed-in reply with a fresh token for `user`, inside the caller's transaction.
Result<JsonObject> IssueSignIn(RequestContext& ctx, UserId user, std::string_view message) {
  // The token is stored in the same transaction as the change that earned it, such as a new
  // account, so neither exists without the other.
  Result<std::string> token = IssueToken(ctx.db, user, ctx.clock);
  if (!token.ok()) return token.error();
  return SignInRecord(ctx.db, user, *token, message);
}

// `record` is built before the call, and a failed one returns before the commit, so nothing of the
// sign-in is kept. Committing before the reply means that the client never holds a token the
// database lacks.
Reply CommitSignIn(RequestContext& ctx, Transaction& tx, Result<JsonObject> record) {
  if (!record.ok()) return ctx.Fail(record.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  return ArrayReply(*record);
}

// True when `mobile` belongs to a registered (not guest) account.
Result<bool> IsRegistered(Database& db, std::string_view mobile) {
  Result<std::optional<int64_t>> found =
      db.QueryInt("SELECT id FROM users WHERE mobile = ? AND is_guest = 0", mobile);
  if (!found.ok()) return found.error();
  return found->has_value();
}

Reply ValidateToken(RequestContext& ctx) {
  Result<std::string> token = ctx.form.Text("token", 64);
  // An unreadable token is answered just like an unknown one, in the shape this request expects.
  if (!token.ok()) return TokenRefusal(ctx.shape);
  std::optional<UserId> user = Authenticate(ctx.db, *token, ctx.clock);
  if (!user) return TokenRefusal(ctx.shape);
  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  // The client's token is renewed and not replaced, so the record below returns the same one.
  if (Status s = RenewToken(ctx.db, *token, ctx.clock); !s.ok()) return ctx.Fail(s.error());
  return CommitSignIn(ctx, tx, SignInRecord(ctx.db, *user, *token, "Login successful"));
}

Reply LoginWithPassword(RequestContext& ctx) {
  Result<std::string> mobile = MobileField(ctx.form, "tokenver");
  if (!mobile.ok()) return ctx.Fail(mobile.error());
  Result<std::string> password = ctx.form.Text("password", kMaxPasswordChars);
  if (!password.ok()) return ctx.Fail(password.error());
  int64_t now = ctx.clock.NowUnixSeconds();
  // Claimed before the number is looked up, so unknown and registered numbers run into the limit
  // alike.
  if (Status s = ClaimPasswordCheck(ctx.db, *mobile, now); !s.ok()) return ctx.Fail(s.error());

  Result<std::optional<int64_t>> user =
      ctx.db.QueryInt("SELECT id FROM users WHERE mobile = ? AND is_guest = 0", *mobile);
  if (!user.ok()) return ctx.Fail(user.error());
  // An unknown number gets an empty hash, which VerifyPassword never accepts. That is what makes
  // it valid to dereference `user` after the check.
  Result<std::string> hash =
      user->has_value() ? PasswordHashOf(ctx.db, **user) : Result<std::string>(std::string());
  if (!hash.ok()) return ctx.Fail(hash.error());
  // Hashing happens outside any transaction: it is the slow part of a sign-in. An
  // unknown number is hashed too (see VerifyPassword), so the time does not tell.
  if (!VerifyPassword(*hash, *password)) return ctx.Refuse(kWrongCredentials);

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  // The failures are cleared in the transaction that stores the token, so a sign-in that fails to
  // commit leaves the count as it was.
  if (Status s = ClearSignInFailures(ctx.db, *mobile); !s.ok()) return ctx.Fail(s.error());
  return CommitSignIn(ctx, tx, IssueSignIn(ctx, **user, "Login successful"));
}

Reply PlayAsGuest(RequestContext& ctx, const ServerEnvironment& env) {
  Result<AccountLimits> limits = LoadAccountLimits(env.settings_file);
  if (!limits.ok()) return ctx.Fail(Error{kServerBusy, limits.error().message});
  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  // The slot and the account share one transaction: a request that ends without an account does
  // not commit and so uses up no slot.
  Result<bool> slot = TakeSlot(ctx.db, kGuestEvent, ctx.client_address,
                               limits->guests_per_address_per_hour, std::chrono::hours(1),
                               ctx.clock.NowUnixSeconds());
  if (!slot.ok()) return ctx.Fail(slot.error());
  if (!*slot) return ctx.Refuse(kTooManyGuests);
  // Guests get a number outside the ten-digit space of real ones, so it never clashes.
  for (int attempt = 0; attempt < 5; ++attempt) {
    // The letter and nine random digits make ten characters, such as "G048213377". A number
    // already in use leads to another draw, at most five in all, after which the client is asked
    // to try again.
    std::string mobile = "G";
    for (int i = 0; i < 9; ++i) mobile += static_cast<char>('0' + RandomBelow(10));
    Result<std::optional<UserId>> taken = FindUserByMobile(ctx.db, mobile);
    if (!taken.ok()) return ctx.Fail(taken.error());
    if (taken->has_value()) continue;
    Result<UserId> user = CreateUser(
        ctx.db, NewUser{.mobile = mobile, .name = "Guest", .guest = true},
        ctx.clock.NowUnixSeconds());
    if (!user.ok()) return ctx.Fail(user.error());
    return CommitSignIn(ctx, tx, IssueSignIn(ctx, *user, "Welcome, guest"));
  }
  return ctx.Refuse("Please try again");
}

Reply RequestRegistrationCode(RequestContext& ctx, const ServerEnvironment& env) {
  Result<std::string> mobile = MobileField(ctx.form, "usermobile");
  if (!mobile.ok()) return ctx.Fail(mobile.error());
  Result<std::string> promocode = ctx.form.OptionalText("promocode", 32);
  if (!promocode.ok()) return ctx.Fail(promocode.error());
  Result<std::string> password = PasswordField(ctx.form, "password", kRegistrationPasswordChars);
  if (!password.ok()) return ctx.Fail(password.error());
  CodeSender* sender = SenderFor(env);
  // Refused before the password is hashed and a slot is taken, since no code could be delivered.
  if (sender == nullptr) return ctx.Refuse(kCodesUnavailable);
  // An early answer that saves hashing and a message. It does not reserve the number, so
  // ConfirmRegistrationCode checks again.
  Result<bool> registered = IsRegistered(ctx.db, *mobile);
  if (!registered.ok()) return ctx.Fail(registered.error());
  if (*registered) return ctx.Refuse("Mobile number already registered");

  // Only the hash is kept, in the code's row, until the code is confirmed; no user exists before
  // then.
  Result<std::string> hash = HashPassword(*password);
  if (!hash.ok()) return ctx.Fail(hash.error());
  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  // The caps are checked before IssueRegistrationCode adds its own limit per number. A refusal by
  // either returns before the commit and undoes both.
  if (Status s = TakeCodeSlot(ctx, env); !s.ok()) return ctx.Fail(s.error());
  Result<IssuedCode> issued = IssueRegistrationCode(ctx.db, *mobile, *hash, *promocode,
                                                    ctx.clock.NowUnixSeconds(), VisibilityFor(env));
  if (!issued.ok()) return ctx.Fail(issued.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  // Sent after the commit, so a delivered code is already stored and a slow sender does not hold
  // the transaction open. If sending fails, the row and its slots remain and count towards the
  // limits.
  if (Status s = sender->Send(*mobile, issued->code, CodePurpose::kRegister); !s.ok()) {
    return ctx.Fail(Error{kCodesUnavailable, s.error().detail});
  }
  return ResponseData(issued->reference, kCodeSent);
}

Reply ConfirmRegistrationCode(RequestContext& ctx) {
  // Overlong input cannot match a six-digit code, so it is refused without a lookup and without
  // counting a try.
  Result<std::string> code = ctx.form.Text("otpver", 6);
  if (!code.ok()) return ctx.Refuse(kWrongCode);
  // 32 characters is the exact length of a reference: 16 random bytes in hex.
  Result<std::string> reference = ctx.form.Text("tokenver", 32);
  if (!reference.ok()) return ctx.Refuse(kCodeExpired);
  Result<std::string> push_key = ctx.form.OptionalText("firebaseKey", kMaxPushKeyChars);
  if (!push_key.ok()) return ctx.Fail(push_key.error());

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  int64_t now = ctx.clock.NowUnixSeconds();
  Result<RegistrationClaim> claim = ClaimRegistrationCode(ctx.db, *reference, *code, now);
  if (!claim.ok()) {
    if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());  // keeps the count
    return ctx.Fail(claim.error());
  }
  // Another request may have registered the number since the code was issued, up to ten minutes
  // ago.
  Result<bool> registered = IsRegistered(ctx.db, claim->mobile);
  if (!registered.ok()) return ctx.Fail(registered.error());
  if (*registered) return ctx.Refuse("Mobile number already registered");
  // The number, hash and promo code come from the claimed row and not from this request, so the
  // account gets exactly what was submitted with the code request.
  Result<UserId> user = CreateUser(ctx.db,
                                   NewUser{.mobile = claim->mobile,
                                           .password_hash = claim->password_hash,
                                           .referred_by = claim->promocode,
                                           .push_key = *push_key},
                                   now);
  if (!user.ok()) return ctx.Fail(user.error());
  return CommitSignIn(ctx, tx, IssueSignIn(ctx, *user, "Registration successful"));
}

Reply RequestRecoveryCode(RequestContext& ctx, const ServerEnvironment& env) {
  Result<std::string> mobile = MobileField(ctx.form, "Forgetmobile");
  if (!mobile.ok()) return ctx.Fail(mobile.error());
  CodeSender* sender = SenderFor(env);
  if (sender == nullptr) return ctx.Refuse(kCodesUnavailable);
  Result<bool> registered = IsRegistered(ctx.db, *mobile);
  if (!registered.ok()) return ctx.Fail(registered.error());
  // The reverse of the registration check: only an existing account that is not a guest can be
  // recovered.
  if (!*registered) return ctx.Refuse("Mobile number is not registered");

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  if (Status s = TakeCodeSlot(ctx, env); !s.ok()) return ctx.Fail(s.error());
  Result<IssuedCode> issued =
      IssueRecoveryCode(ctx.db, *mobile, ctx.clock.NowUnixSeconds(), VisibilityFor(env));
  if (!issued.ok()) return ctx.Fail(issued.error());
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  if (Status s = sender->Send(*mobile, issued->code, CodePurpose::kRecover); !s.ok()) {
    return ctx.Fail(Error{kCodesUnavailable, s.error().detail});
  }
  // No reference is returned, because ClaimRecoveryCode finds the code by the number alone.
  return ResponseData("", kCodeSent);
}

Reply ResetPassword(RequestContext& ctx) {
  Result<std::string> mobile = MobileField(ctx.form, "Forgetmobile");
  if (!mobile.ok()) return ctx.Fail(mobile.error());
  Result<std::string> code = ctx.form.Text("Forgetotp", 4);
  if (!code.ok()) return ctx.Refuse(kWrongCode);
  Result<std::string> password = PasswordField(ctx.form, "newpassword", kMinPasswordChars);
  if (!password.ok()) return ctx.Fail(password.error());
  Result<std::optional<int64_t>> user =
      ctx.db.QueryInt("SELECT id FROM users WHERE mobile = ? AND is_guest = 0", *mobile);
  if (!user.ok()) return ctx.Fail(user.error());
  // Answered as if the code had run out, which is also what a registered number without an open
  // code gets.
  if (!user->has_value()) return ctx.Refuse(kCodeExpired);
  // Hashed before the code is checked, because the claim has to share the transaction with the
  // password write and hashing inside it would block other writers.
  Result<std::string> hash = HashPassword(*password);
  if (!hash.ok()) return ctx.Fail(hash.error());

  Transaction tx(ctx.db);
  if (!tx.ok()) return ctx.Fail(tx.error());
  if (Status claim = ClaimRecoveryCode(ctx.db, *mobile, *code, ctx.clock.NowUnixSeconds());
      !claim.ok()) {
    if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());  // keeps the count
    return ctx.Fail(claim.error());
  }
  // A reset ends every session: whoever forgot the password may not be the only holder.
  for (Status s : {SetPasswordHash(ctx.db, **user, *hash), RevokeTokens(ctx.db, **user),
                   ClearSignInFailures(ctx.db, *mobile)}) {
    if (!s.ok()) return ctx.Fail(s.error());
  }
  if (Status s = tx.Commit(); !s.ok()) return ctx.Fail(s.error());
  // No token is issued here, so the user signs in with the new password next.
  return ResponseData("", "Password changed successfully");
}

}  // namespace

// The lambdas capture `env` by value, so the handlers do not depend on the caller's object after
// registration. The copy still holds a plain pointer to the code sender, which must outlive the
// router. Handlers that need no settings are registered directly.
void RegisterSignInEndpoints(Router& router, const ServerEnvironment& env) {
  router.Handle("validatetoken.php", {"token"}, ValidateToken);
  router.Handle("loginpass.php", {"tokenver", "password"}, LoginWithPassword);
  router.Handle("playasguestlogin.php", {},
                [env](RequestContext& ctx) { return PlayAsGuest(ctx, env); });
  router.Handle("register.php", {"usermobile", "promocode", "password"},
                [env](RequestContext& ctx) { return RequestRegistrationCode(ctx, env); });
  router.Handle("registerotp.php", {"otpver", "tokenver", "firebaseKey"}, ConfirmRegistrationCode);
  router.Handle("forgetmobile.php", {"Forgetmobile"},
                [env](RequestContext& ctx) { return RequestRecoveryCode(ctx, env); });
  router.Handle("forgetotp.php", {"Forgetmobile", "Forgetotp", "newpassword"}, ResetPassword);
}

}  // namespace server

/*
 * Issues and claims one-time codes as rows of one_time_codes that are matched by digest. Both
 * kinds of code go through Issue, which applies the limits, retires the open row for the number
 * and purpose, and inserts a new one. A claim finds that row again, by the reference's digest for
 * registration or by the number for recovery, then compares digests and writes the outcome back.
 * Recovery also keeps its misses and locks in rate_events, so that its limit outlives a single
 * code.
 */
#include "server/accounts/one_time_codes.h"

#include <sodium.h>

#include <array>

#include "server/accounts/password_hash.h"
#include "server/accounts/rate_events.h"
#include "server/core/sessions.h"

namespace server {
namespace {

// Stored in the purpose column, whose CHECK constraint and the literals in the claim queries must
// keep the same spelling. kRegister is also the salt of the reference digest, so changing it would
// orphan open registrations.
constexpr char kRegister[] = "register";
constexpr char kRecover[] = "recover";

// The code stays text so that leading zeros survive: four draws of 0, 0, 4 and 2 give "0042".
std::string RandomDigits(int count) {
  std::string digits;
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + RandomBelow(10));
  return digits;
}

std::string RandomReference() {
  std::array<unsigned char, 16> bytes{};
  RandomBytes(bytes.data(), bytes.size());
  // 16 bytes make 32 hex digits, and sodium_bin2hex also writes a terminating NUL, hence 33
  // characters here and the pop_back after it.
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

// Counts rows of both purposes, retired ones included, so asking again does not free a place. With
// five rows younger than an hour the sixth request is refused; a row exactly 3600 seconds old no
// longer counts.
Status CheckRequestRate(Database& db, std::string_view mobile, int64_t now_unix) {
  Result<std::optional<int64_t>> recent = db.QueryInt(
      "SELECT COUNT(*) FROM one_time_codes WHERE mobile = ? AND created_at > ?", mobile,
      now_unix - 3600);
  if (!recent.ok()) return recent.error();
  if (recent->value_or(0) >= kMaxCodesPerHour) return Error{kTooManyCodes, ""};
  return Status::Ok();
}

constexpr char kRecoveryMiss[] = "recovery-miss";
constexpr char kRecoveryLock[] = "recovery-lock";

Status CheckRecoveryUnlocked(Database& db, std::string_view mobile, int64_t now_unix) {
  Result<int64_t> locks =
      CountRecentEvents(db, kRecoveryLock, mobile, kRecoveryLockTime, now_unix);
  if (!locks.ok()) return locks.error();
  if (*locks > 0) return Error{kRecoveryLocked, ""};
  return Status::Ok();
}

Result<IssuedCode> Issue(Database& db, std::string_view purpose, std::string_view mobile,
                         std::string_view password_hash, std::string_view promocode,
                         int64_t now_unix, CodeVisibility visibility) {
  // The limits come before any write, so a refused request leaves the number's earlier code
  // usable.
  if (Status rate = CheckRequestRate(db, mobile, now_unix); !rate.ok()) return rate.error();
  if (purpose == kRecover) {
    if (Status s = CheckRecoveryUnlocked(db, mobile, now_unix); !s.ok()) return s.error();
  }
  // Keeps at most one open row per number and purpose, which is why an older code stops working
  // once a new one is issued.
  Result<int> retired = db.Run(
      "UPDATE one_time_codes SET used = 1 WHERE mobile = ? AND purpose = ? AND used = 0",
      mobile, purpose);
  if (!retired.ok()) return retired.error();
  bool registering = purpose == kRegister;
  IssuedCode issued{RandomDigits(registering ? 6 : 4), registering ? RandomReference() : ""};
  Result<int> inserted = db.Run(
      "INSERT INTO one_time_codes (purpose, mobile, code_hash, reference_hash, password_hash,"
      " promocode, shown_code, created_at, expires_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
      purpose, mobile, DigestSecret(issued.code, mobile),
      registering ? std::optional<std::string>(DigestSecret(issued.reference, kRegister))
                  : std::nullopt,
      registering ? std::optional<std::string>(std::string(password_hash)) : std::nullopt,
      promocode,
      visibility == CodeVisibility::kListed ? std::optional<std::string>(issued.code)
                                            : std::nullopt,
      now_unix, now_unix + kCodeLifetime.count());
  if (!inserted.ok()) return inserted.error();
  return issued;
}

// One row as kRowColumns selects it. LoadRow fills the fields by position, so the column list, the
// field order and the indexes change together.
struct CodeRow {
  int64_t id = 0;
  std::string mobile;
  std::string code_hash;
  std::string password_hash;
  std::string promocode;
  int64_t attempts = 0;
  int64_t expires_at = 0;
};

// Refuses an expired or used-up code before its digits are compared.
Status CheckUsable(const CodeRow& row, int64_t now_unix) {
  // The end of the lifetime is exclusive: a code issued at 1000 expires at 1600, works at 1599 and
  // is refused at 1600.
  if (row.expires_at <= now_unix) return Error{kCodeExpired, ""};
  if (row.attempts >= kMaxCodeAttempts) return Error{kTooManyCodeAttempts, ""};
  return Status::Ok();
}

// Compares `code` with the row's: a match uses the code up, a miss counts a wrong try.
Result<bool> Compare(Database& db, const CodeRow& row, std::string_view code) {
  std::string digest = DigestSecret(code, row.mobile);
  // The sizes must agree first, because sodium_memcmp reads the same number of bytes from both
  // sides. It takes the same time wherever the digests differ.
  const bool matches = digest.size() == row.code_hash.size() &&
                       sodium_memcmp(digest.data(), row.code_hash.data(), digest.size()) == 0;
  Result<int> done = db.Run(matches ? "UPDATE one_time_codes SET used = 1 WHERE id = ?"
                                    : "UPDATE one_time_codes SET attempts = attempts + 1 WHERE id = ?",
                            row.id);
  if (!done.ok()) return done.error();
  return matches;
}

// `row` was read before Compare raised the stored count, so this try is added here. With 4 earlier
// misses, 4 + 1 reaches the limit of 5 and the reply already asks for a new code.
Error WrongCode(const CodeRow& row) {
  return Error{row.attempts + 1 >= kMaxCodeAttempts ? kTooManyCodeAttempts : kWrongCode, ""};
}

// Checks `code` against the row, counting a wrong try and retiring a used-up code.
Status Check(Database& db, const CodeRow& row, std::string_view code, int64_t now_unix) {
  if (Status usable = CheckUsable(row, now_unix); !usable.ok()) return usable;
  Result<bool> matched = Compare(db, row, code);
  if (!matched.ok()) return matched.error();
  if (!*matched) return WrongCode(row);
  return Status::Ok();
}

// Counts a wrong recovery code; the one that makes too many within the window locks
// recovery for the number from now on.
Status CountRecoveryMiss(Database& db, std::string_view mobile, int64_t now_unix,
                         Error verdict) {
  // The miss is recorded before counting, so the count includes it: the ninth returns `verdict`,
  // the tenth adds the lock. A claim during the lock is refused before it gets here, and when the
  // lock ends the miss that caused it has just left the equally long window.
  if (Status s = RecordEvent(db, kRecoveryMiss, mobile, now_unix); !s.ok()) return s;
  Result<int64_t> misses =
      CountRecentEvents(db, kRecoveryMiss, mobile, kRecoveryMissWindow, now_unix);
  if (!misses.ok()) return misses.error();
  if (*misses < kMaxRecoveryMisses) return verdict;
  if (Status s = RecordEvent(db, kRecoveryLock, mobile, now_unix); !s.ok()) return s;
  return Error{kRecoveryLocked, ""};
}

// Keeps three outcomes apart: a database error, no row as an empty optional, and a row.
Result<std::optional<CodeRow>> LoadRow(Statement& stmt) {
  Result<bool> found = stmt.Step();
  if (!found.ok()) return found.error();
  if (!*found) return std::optional<CodeRow>();
  return std::optional<CodeRow>(CodeRow{stmt.Int(0), stmt.Text(1), stmt.Text(2), stmt.Text(3),
                                        stmt.Text(4), stmt.Int(5), stmt.Int(6)});
}

constexpr char kRowColumns[] =
    "SELECT id, mobile, code_hash, coalesce(password_hash, ''), promocode, attempts,"
    " expires_at FROM one_time_codes ";

}  // namespace

Result<IssuedCode> IssueRegistrationCode(Database& db, std::string_view mobile,
                                         std::string_view password_hash,
                                         std::string_view promocode, int64_t now_unix,
                                         CodeVisibility visibility) {
  return Issue(db, kRegister, mobile, password_hash, promocode, now_unix, visibility);
}

Result<IssuedCode> IssueRecoveryCode(Database& db, std::string_view mobile, int64_t now_unix,
                                     CodeVisibility visibility) {
  return Issue(db, kRecover, mobile, "", "", now_unix, visibility);
}

Result<RegistrationClaim> ClaimRegistrationCode(Database& db, std::string_view reference,
                                                std::string_view code, int64_t now_unix) {
  // The reference is stored only as a digest, so the lookup digests the client's value with the
  // salt Issue used. An unknown reference and a used one both find nothing and get the same reply.
  Result<Statement> stmt =
      db.Query(std::string(kRowColumns) +
                   "WHERE reference_hash = ? AND purpose = 'register' AND used = 0",
               DigestSecret(reference, kRegister));
  if (!stmt.ok()) return stmt.error();
  Result<std::optional<CodeRow>> row = LoadRow(*stmt);
  if (!row.ok()) return row.error();
  if (!row->has_value()) return Error{kCodeExpired, ""};
  const CodeRow& found = **row;
  if (Status checked = Check(db, found, code, now_unix); !checked.ok()) return checked.error();
  return RegistrationClaim{found.mobile, found.password_hash, found.promocode};
}

Status ClaimRecoveryCode(Database& db, std::string_view mobile, std::string_view code,
                         int64_t now_unix) {
  // Checked before the row is read, so during a lock even the right code is refused and no try is
  // counted.
  if (Status s = CheckRecoveryUnlocked(db, mobile, now_unix); !s.ok()) return s;
  Result<Statement> stmt = db.Query(
      std::string(kRowColumns) +
          "WHERE mobile = ? AND purpose = 'recover' AND used = 0 ORDER BY id DESC LIMIT 1",
      mobile);
  if (!stmt.ok()) return stmt.error();
  Result<std::optional<CodeRow>> row = LoadRow(*stmt);
  if (!row.ok()) return row.error();
  if (!row->has_value()) return Error{kCodeExpired, ""};
  const CodeRow& found = **row;
  // Tries against an expired or used-up code return here and are not recovery misses. Five misses
  // on each of two codes therefore make the ten that lock the number.
  if (Status usable = CheckUsable(found, now_unix); !usable.ok()) return usable;
  Result<bool> matched = Compare(db, found, code);
  if (!matched.ok()) return matched.error();
  if (*matched) return Status::Ok();
  return CountRecoveryMiss(db, mobile, now_unix, WrongCode(found));
}

Result<std::vector<PendingCode>> ListPendingCodes(Database& db, int64_t now_unix) {
  // The expiry and attempt conditions mirror CheckUsable; change them together, or the list will
  // show codes that a claim refuses.
  Result<Statement> stmt = db.Query(
      "SELECT mobile, shown_code, purpose FROM one_time_codes WHERE used = 0"
      " AND shown_code IS NOT NULL AND expires_at > ? AND attempts < ? ORDER BY id",
      now_unix, kMaxCodeAttempts);
  if (!stmt.ok()) return stmt.error();
  std::vector<PendingCode> codes;
  for (;;) {
    Result<bool> row = stmt->Step();
    if (!row.ok()) return row.error();
    if (!*row) return codes;
    codes.push_back(PendingCode{stmt->Text(0), stmt->Text(1), stmt->Text(2)});
  }
}

}  // namespace server

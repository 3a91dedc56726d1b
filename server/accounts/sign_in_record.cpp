/*
 * Builds the JSON record sent after sign-in from one row of the users table plus several operator
 * settings. SignInRecord reads the row by column position, mixes in the settings as it writes the
 * fields, and passes the caller's token and message through unchanged. A failed query or an
 * unknown user returns an error before any field is written, while an absent setting becomes an
 * empty text or 0.
 */
#include "server/accounts/sign_in_record.h"

#include "server/core/operator_settings.h"
#include "server/core/reply.h"

namespace server {
namespace {

// A setting that must be a number on the wire; anything else reads as 0.
int64_t NumericSetting(Database& db, std::string_view key) {
  std::optional<std::string> text = GetSetting(db, key);
  // Eighteen digits always fit in int64_t, so the loop below cannot overflow.
  if (!text || text->empty() || text->size() > 18) return 0;
  int64_t value = 0;
  for (char c : *text) {
    // Signs, spaces and decimal points also end here, so "+91" and "12.5" both give 0 and not a
    // partial number.
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

Result<JsonObject> SignInRecord(Database& db, UserId user, std::string_view token,
                                std::string_view message) {
  // The fields below pick columns by index, so a column added anywhere but at the end shifts the
  // later ones. The friend count is column 18, after the seventeen that follow id. Its test for an
  // empty promocode keeps a user without a code from being credited with everyone whose
  // referred_by is empty.
  Result<Statement> stmt = db.Query(
      "SELECT id, name, mobile, image, email, deposit_paise, unclear_paise, at_stake_paise,"
      " winnings_paise, withdraw_limit_rupees, deposit_limit_paise, promocode, upi_id,"
      " upi_holder, bank_account, bank_holder, bank_ifsc, bank_name,"
      " (SELECT COUNT(*) FROM users AS f WHERE f.referred_by = users.promocode"
      "  AND users.promocode != '')"
      " FROM users WHERE id = ?",
      user);
  if (!stmt.ok()) return stmt.error();
  Result<bool> row = stmt->Step();
  if (!row.ok()) return row.error();
  if (!*row) return Error{"Account not found", ""};
  const Statement& s = *stmt;
  JsonObject record;
  // Columns held in paise go through Money, while withlimit goes through Int because its column is
  // already in whole rupees. The statement must stay on this row until the last column is read.
  record.Text("vertoken", token)
      .Int("status", kStatusAccepted)
      .Text("userid", std::to_string(s.Int(0)))
      .Text("name", s.Text(1))
      .Text("mobile", s.Text(2))
      .Text("image", s.Text(3))
      .Text("email", s.Text(4))
      .Money("wallet", s.Int(5))
      .Money("UnclearWallet", s.Int(6))
      .Money("betamount", s.Int(7))
      .Money("winamoiunt", s.Int(8))
      .Int("withlimit", s.Int(9))
      .Text("marquee", GetSetting(db, kSettingMarquee).value_or(""))
      .Money("Depostielimit", s.Int(10))
      .Text("promocode", s.Text(11))
      .Int("whatapp", NumericSetting(db, kSettingWhatsapp))
      .Text("telegram", GetSetting(db, kSettingTelegram).value_or(""))
      .Int("friends", s.Int(18))
      .Text("upiid", s.Text(12))
      .Text("holderupi", s.Text(13))
      .Text("account", s.Text(14))
      .Text("holderbank", s.Text(15))
      .Text("ifsccode", s.Text(16))
      .Text("bankname", s.Text(17))
      .Text("message", message)
      .Int("start", NumericSetting(db, kSettingSpecialStart))
      .Int("end", NumericSetting(db, kSettingSpecialEnd));
  return record;
}

}  // namespace server

/*
 * Checks the operator's rules and payment details and keeps them in the database, where both
 * setters write by upsert, so a repeated call replaces the earlier value. Input is refused before
 * the first write. Saving payment details also turns the UPI id and payee name into a payment
 * address, renders it as a QR picture and stores that picture under a fixed name, which the
 * details row then refers to.
 */
#include "server/markets/operator_content.h"

#include <algorithm>

#include "server/core/form.h"
#include "server/markets/catalog_images.h"
#include "server/markets/collect_rows.h"
#include "server/markets/payment_qr.h"

namespace server::markets {
namespace {

constexpr size_t kMaxUpiChars = 64;
constexpr size_t kMaxPayeeChars = 60;

bool IsUpiChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

}  // namespace

Result<std::vector<GameRule>> ListRules(Database& db) {
  return CollectRows(db.Query("SELECT id, text FROM game_rules ORDER BY id"),
                     [](const Statement& row) {
                       return GameRule{static_cast<int>(row.Int(0)), row.Text(1)};
                     });
}

Status SetRule(Database& db, int id, std::string_view text) {
  if (id < 1)
    return Error{"Rule id must be 1 or more", ""};
  // The limit is in code points, not bytes, so text in a multi-byte script gets the same 4000
  // characters as ASCII; validity is tested first because the count means little on broken UTF-8.
  if (text.empty() || !IsValidUtf8(text) || CountCodePoints(text) > kMaxRuleChars) {
    return Error{"Rule text must be 1 to 4000 characters of UTF-8", ""};
  }
  return AsStatus(
      db.Run("INSERT INTO game_rules (id, text) VALUES (?, ?)"
             " ON CONFLICT (id) DO UPDATE SET text = excluded.text",
             id, text));
}

// For "operator@upi" the first '@' is at 8 of 12 bytes, leaving "operator" and "upi". A second '@'
// lands in the bank part, where IsUpiChar rejects it.
bool IsValidUpiId(std::string_view upi_id) {
  const size_t at = upi_id.find('@');
  if (upi_id.size() > kMaxUpiChars || at == std::string_view::npos || at == 0 ||
      at + 1 == upi_id.size()) {
    return false;
  }
  std::string_view user = upi_id.substr(0, at);
  std::string_view bank = upi_id.substr(at + 1);
  return std::all_of(user.begin(), user.end(), IsUpiChar) &&
         std::all_of(bank.begin(), bank.end(), IsUpiChar);
}

Status SetPaymentDetails(Database& db, std::string_view upi_id, std::string_view payee_name) {
  if (!IsValidUpiId(upi_id))
    return Error{"UPI id must look like name@bank", ""};
  if (payee_name.empty() || !IsValidUtf8(payee_name) ||
      CountCodePoints(payee_name) > kMaxPayeeChars) {
    return Error{"Payee name must be 1 to 60 characters", ""};
  }
  // Rendering comes before both writes, so a failure here leaves the stored details and picture as
  // they were.
  std::optional<std::string> png = RenderQrPng(UpiPaymentAddress(upi_id, payee_name));
  if (!png)
    return Error{"Could not generate the QR code", ""};
  if (Status s = StoreImage(db, kPaymentQrImage, *png); !s.ok())
    return s;
  return AsStatus(db.Run(
      "INSERT INTO payment_details (singleton, upi_id, payee_name, qr_image) VALUES (1, ?, ?, ?)"
      " ON CONFLICT (singleton) DO UPDATE SET upi_id = excluded.upi_id,"
      " payee_name = excluded.payee_name, qr_image = excluded.qr_image",
      upi_id, payee_name, kPaymentQrImage));
}

Result<std::optional<PaymentDetails>> LoadPaymentDetails(Database& db) {
  return FirstRow(
      db.Query("SELECT upi_id, payee_name, qr_image FROM payment_details WHERE singleton = 1"),
      [](const Statement& row) {
        return PaymentDetails{row.Text(0), row.Text(1), row.Text(2)};
      });
}

}  // namespace server::markets

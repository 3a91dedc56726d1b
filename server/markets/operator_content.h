// What the operator maintains beside the markets: the game rules shown on the rules
// screen and the UPI details (with their QR picture) shown on the deposit screen.
//
//   Status s = SetPaymentDetails(db, "operator@upi", "Matka Operator");
//   Result<std::optional<PaymentDetails>> details = LoadPaymentDetails(db);
//
// Threads: the thread that owns the connection.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/result.h"

namespace server::markets {

struct GameRule {
  int id = 0;
  std::string text;
};

inline constexpr size_t kMaxRuleChars = 4000;

Result<std::vector<GameRule>> ListRules(Database& db);
// Creates or replaces rule `id` (1 or more); the screen shows the first three by id.
Status SetRule(Database& db, int id, std::string_view text);

struct PaymentDetails {
  std::string upi_id;
  std::string payee_name;
  std::string qr_image;  // name under /images/
};

// A UPI id looks like "name@bank": letters, digits, '.', '_' and '-' around one '@'.
bool IsValidUpiId(std::string_view upi_id);

// Stores the details and regenerates the QR picture of their payment address.
Status SetPaymentDetails(Database& db, std::string_view upi_id, std::string_view payee_name);
Result<std::optional<PaymentDetails>> LoadPaymentDetails(Database& db);

}  // namespace server::markets

// Deposit and withdrawal requests and the operator's decisions on them. Every change
// of money goes through the wallet ledger inside the caller's transaction.
//
//   Result<int64_t> id = CreateDeposit(db, user, Rupees(500), "UTR123456789", now);
//   Result<std::string> done =
//       DecideRequest(db, RequestKind::kDeposit, *id, Decision::kApprove, now);
//
// Threads: the thread that owns the connection, inside a Transaction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/database.h"
#include "server/core/money.h"
#include "server/core/result.h"
#include "server/core/sessions.h"

namespace server {

enum class RequestKind { kDeposit, kWithdrawal };
enum class Decision { kApprove, kReject };

inline constexpr int kStatePending = 0;
inline constexpr int kStateApproved = 1;
inline constexpr int kStateRejected = 3;

// A history row as the client's `Depositehistory` shows it.
struct PaymentRecord {
  Paise amount = 0;
  std::string type;
  int state = kStatePending;
  int64_t created_at = 0;
  Paise tax = 0;
  Paise paid = 0;  // what the operator paid out or credited: nothing until approved
};

struct PaymentPage {
  std::vector<PaymentRecord> records;
  int64_t total_records = 0;
  int64_t total_pages = 1;
};

inline constexpr int64_t kPaymentPageSize = 10;

Result<int64_t> CreateDeposit(Database& db, UserId user, Paise amount,
                              std::string_view transaction_id, int64_t now_unix);
Result<int64_t> CreateWithdrawal(Database& db, UserId user, Paise amount,
                                 std::string_view method, int64_t now_unix);

// Decides a pending request; the text says what was done, for the console. `tax` is what
// the operator keeps of an approved withdrawal (at most its amount); any other decision
// takes none.
Result<std::string> DecideRequest(Database& db, RequestKind kind, int64_t id, Decision decision,
                                  int64_t now_unix, Paise tax = 0);

// `page` counts from 1; newest first.
Result<PaymentPage> ReadPaymentPage(Database& db, RequestKind kind, UserId user, int64_t page);

}  // namespace server

// A payment history reply of `count` requests in every state, as the server sends it.
#pragma once

#include <string>

namespace bench_payments {

inline std::string HistoryReply(int count) {
  std::string body = R"({"Depositehistory":[)";
  for (int i = 0; i < count; ++i) {
    if (i > 0)
      body += ",";
    body += R"({"status":1,"Amount":)" + std::to_string(100 + i) +
            R"(.5,"Type":"UPI","passyafall":)" + std::to_string(i % 4) +
            R"(,"Time":"2026-05-01 10:)" + std::to_string(10 + i % 50) +
            R"(:00","tax":12.5,"paidamount":)" + std::to_string(88 + i) + R"(,"message":""})";
  }
  return body + R"(],"pagination":{"current_page":1,"total_pages":)" +
         std::to_string(count / 10 + 1) + R"(,"total_records":)" + std::to_string(count) + "}}";
}

}  // namespace bench_payments

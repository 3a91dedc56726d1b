// The records of the payment endpoints: the payment details of "qrcode.php" and one page
// of "depostiehis.php" or "withdrawlhis.php". Keys are the wire's, exactly.
#pragma once

#include <string>
#include <vector>

#include "client/foundation/history_records.h"
#include "platform/json/record_binding.h"

namespace client {

// Element of the "qrcode.php" reply.
struct QRCode {
  int status = 0;      // not read
  std::string UPID;    // the UPI id to pay to
  std::string QRcode;  // path of the QR picture under the image base address
  std::string message;
};
MATKA_JSON_FIELDS(QRCode, status, UPID, QRcode, message)

// One deposit or withdrawal request.
struct Depositehistory {
  int status = 0;  // read in the first record only: 1 means the list is to be shown
  float Amount = 0;
  std::string Type;    // shown as it comes
  int passyafall = 0;  // the request's state; see RequestState
  std::string Time;    // shown as it comes
  float tax = 0;
  float paidamount = 0;
  std::string message;
};
MATKA_JSON_FIELDS(Depositehistory, status, Amount, Type, passyafall, Time, tax, paidamount, message)

// One page of a payment history.
struct DepositeResponse {
  std::vector<client::Depositehistory> Depositehistory;
  Pagination pagination;
};
MATKA_JSON_FIELDS(DepositeResponse, Depositehistory, pagination)

}  // namespace client

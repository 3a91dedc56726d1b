// The records of the market endpoints: one market of "market.php" and one game type of
// "getpanna.php". Keys are the wire's, exactly.
#pragma once

#include <string>

#include "platform/json/record_binding.h"

namespace client {

// One market. Times are HH:mm of today; ids run 1, 2, 3 ... in list order.
struct Marketdata {
  int id = 0;
  std::string marketname;
  std::string result;     // as the server formats it, shown unchanged
  std::string opentime;   // betting on the open half ends here
  std::string closetime;  // betting on the close half ends here
};
MATKA_JSON_FIELDS(Marketdata, id, marketname, result, opentime, closetime)

// One game type of the menu.
struct PananData {
  int status = 0;
  int id = 0;  // game type code
  std::string pannaname;
  std::string message;
};
MATKA_JSON_FIELDS(PananData, status, id, pannaname, message)

}  // namespace client

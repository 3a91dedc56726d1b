// The records of the paged history replies: the bet lines of "mybirds.php" (also the rows
// of the unclear-wallet history) and the paging counts every history reply carries. Keys
// are the wire's, exactly.
#pragma once

#include <string>
#include <vector>

#include "platform/json/record_binding.h"

namespace client {

// One bet line.
struct MarketdataHistroy {
  int status = 0;  // read in the first line only: 1 means the list is to be shown
  std::string marketname;
  float amount = 0;  // the stake
  int panna = 0;     // game type code
  int number = 0;
  std::string numberstring;  // the number as shown
  int opneclose = 0;         // 1 open, any other value close
  std::string time;
  float winning = 0;  // 0 when the bet has won nothing
};
MATKA_JSON_FIELDS(MarketdataHistroy,
                  status,
                  marketname,
                  amount,
                  panna,
                  number,
                  numberstring,
                  opneclose,
                  time,
                  winning)

struct Pagination {
  int current_page = 0;
  int total_pages = 0;
  int total_records = 0;
};
MATKA_JSON_FIELDS(Pagination, current_page, total_pages, total_records)

// The whole bet history reply, one object.
struct MarketdataResponse {
  // Qualified: the member takes the name of its record, as the reply key does.
  std::vector<::client::MarketdataHistroy> MarketdataHistroy;
  Pagination pagination;
};
MATKA_JSON_FIELDS(MarketdataResponse, MarketdataHistroy, pagination)

}  // namespace client

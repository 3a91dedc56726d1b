// The records that the history lists share: the paging counts of every paged history
// reply, and one bet line as the bet history and the unclear wallet's lines list it. Keys
// are the wire's, exactly.
#pragma once

#include <string>

#include "platform/json/record_binding.h"

namespace client {

// Paging counts of a history reply.
struct Pagination {
  int current_page = 0;  // the page returned
  int total_pages = 0;   // pages of the whole list
  int total_records = 0;
};
MATKA_JSON_FIELDS(Pagination, current_page, total_pages, total_records)

// One bet line.
struct MarketdataHistroy {
  int status = 0;  // read in the first line only: 1 means the list is to be shown
  std::string marketname;
  float amount = 0;  // the stake
  int panna = 0;     // game type code
  int number = 0;
  std::string numberstring;  // the bet number as text, shown as it comes
  int opneclose = 0;         // 1 open, any other value close
  std::string time;
  float winning = 0;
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

}  // namespace client

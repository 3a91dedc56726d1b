// Writes a bound record (see record_binding.h), or a std::vector of them, as JSON text with
// the members in their declared order.
//
//   std::string body = Encode(BetNumberList{...});                    // {"bets":[...]}
//   std::string shown = Encode(BetNumberList{...}, Indent::kPretty);  // one member per line
//
// Threads: any thread.
#pragma once

#include <string>

#include "platform/json/json_writer.h"
#include "platform/json/record_binding.h"

namespace platform::json {

template <typename T>
std::string Encode(const T& value, Indent indent = Indent::kNone) {
  JsonWriter writer(indent);
  WriteValue(writer, value);
  return writer.TakeText();
}

}  // namespace platform::json

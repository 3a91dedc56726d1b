// The `--name value` arguments of one admin command, and the bare `--name` switches it
// declares (`settle-line --id 7 --won`), with typed getters whose errors are the console's error lines.
//
//   Result<AdminArgs> args = AdminArgs::Parse({"--mobile", "9876543210", "--amount", "50"});
//   Result<Paise> amount = args->Money("amount");
//
// Threads: plain value; any thread.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/money.h"
#include "server/core/result.h"

namespace server {

class AdminArgs {
 public:
  // Every argument is `--name value`, except the names in `switches`, which stand alone;
  // a name given twice is refused.
  static Result<AdminArgs> Parse(const std::vector<std::string>& words,
                                 const std::vector<std::string>& switches = {});

  // Whether `--name` was given, with a value or as a switch.
  bool Has(std::string_view name) const;
  Result<std::string> Text(std::string_view name) const;
  Result<int64_t> Integer(std::string_view name, int64_t min, int64_t max) const;
  Result<Paise> Money(std::string_view name) const;
  // Refuses any argument not in `known`.
  Status OnlyThese(const std::vector<std::string_view>& known) const;

 private:
  std::map<std::string, std::string, std::less<>> values_;
  std::set<std::string, std::less<>> switches_;
};

}  // namespace server

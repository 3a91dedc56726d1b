// Small records in the shapes the server's replies take: flat, nested, arrays of records and
// lists inside records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/record_binding.h"

namespace json_test {

struct Market {
  int id = 0;
  std::string marketname{};
  std::string result{};
  std::string opentime{};
  std::string closetime{};
  bool operator==(const Market&) const = default;
};
MATKA_JSON_FIELDS(Market, id, marketname, result, opentime, closetime)

struct Pagination {
  int current_page = 0;
  int total_pages = 0;
  bool operator==(const Pagination&) const = default;
};
MATKA_JSON_FIELDS(Pagination, current_page, total_pages)

struct Bet {
  int status = 0;
  float amount = 0;
  std::int64_t number = 0;
  std::string numberstring{};
  bool operator==(const Bet&) const = default;
};
MATKA_JSON_FIELDS(Bet, status, amount, number, numberstring)

struct BetPage {
  std::vector<Bet> MarketdataHistroy{};
  Pagination pagination{};
  bool operator==(const BetPage&) const = default;
};
MATKA_JSON_FIELDS(BetPage, MarketdataHistroy, pagination)

// Every member kind, and one member whose key is not its name.
struct Everything {
  bool flag = false;
  std::int32_t small = 0;
  std::int64_t big = 0;
  float ratio = 0;
  double precise = 0;
  std::string text{};
  std::vector<std::string> names{};
  std::vector<int> counts{};
  std::vector<float> amounts{};
  Pagination page{};
  std::vector<Market> markets{};
  int default_value = 0;  // "default" is a C++ keyword, so the key is given
  bool operator==(const Everything&) const = default;
};
MATKA_JSON_FIELDS(Everything,
                  flag,
                  small,
                  big,
                  ratio,
                  precise,
                  text,
                  names,
                  counts,
                  amounts,
                  page,
                  markets,
                  (default_value, "default"))

// A record template binds by a hand-written descriptor function.
template <typename T>
struct Page {
  std::vector<T> Items{};
  int total = 0;
  bool operator==(const Page&) const = default;
};
template <typename T>
std::span<const platform::json::FieldBinding> JsonFields(const Page<T>*) {
  static constexpr platform::json::FieldBinding kFields[] = {
      platform::json::Field<&Page<T>::Items>("Items"),
      platform::json::Field<&Page<T>::total>("count")};
  return kFields;
}

}  // namespace json_test

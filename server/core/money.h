// Money is integer paise everywhere inside the server; the wire carries rupees as
// decimal text (form fields) and JSON numbers (replies).
//
//   Result<Paise> amount = ParseRupees("12.5");   // 1250
//   FormatRupees(1250) == "12.5";  FormatRupees(10000) == "100"
//
// Threads: pure functions; any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "server/core/result.h"

namespace server {

using Paise = int64_t;

inline constexpr Paise kPaisePerRupee = 100;
// Far above any real stake, far below overflow when a few amounts are added.
inline constexpr Paise kMaxPaise = int64_t{1'000'000'000'000};

constexpr Paise Rupees(int64_t rupees) { return rupees * kPaisePerRupee; }

// Accepts "100", "12.5", "12.50", "0.05"; refuses signs, exponents, spaces, more than
// two decimals, empty text and values above kMaxPaise.
Result<Paise> ParseRupees(std::string_view text);

// Accepts whole rupees only ("50"), for the fields the client sends as whole numbers.
Result<Paise> ParseWholeRupees(std::string_view text);

// Shortest decimal form: 100, 12.5, 0.05, -3.2.
std::string FormatRupees(Paise paise);

}  // namespace server

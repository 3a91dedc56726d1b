/*
 * Turns one JSON document into a vector of typed lines, or into an Error at the first thing that
 * does not fit. Each public decoder gives DecodeItems the name of its list and a callback that
 * fills one line. DecodeItems parses, finds the list, checks its length and runs the callback on
 * each element. The callbacks read members through ReadText, ReadInteger and ReadAmount, which all
 * look keys up with Field. Nothing partial comes out: one refused element refuses the document.
 */
#include "server/games/bet_documents.h"

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace server::games {
namespace {

namespace dom = simdjson::dom;

constexpr char kBadDocument[] = "Invalid bet data";

Error Bad(std::string detail) {
  return Error{kBadDocument, std::move(detail)};
}

// The value of `key` when the object holds it exactly once.
Result<dom::element> Field(dom::object object, std::string_view key) {
  // The scan runs over the whole object instead of stopping at the first match, because simdjson's
  // own key lookup returns the first match and would hide a second one.
  std::optional<dom::element> found;
  for (dom::key_value_pair pair : object) {
    if (pair.key != key)
      continue;
    if (found)
      return Bad("repeated key " + std::string(key));
    found = pair.value;
  }
  if (!found)
    return Bad("missing key " + std::string(key));
  return *found;
}

Status ReadText(dom::object object, std::string_view key, size_t max_chars, std::string& out) {
  Result<dom::element> value = Field(object, key);
  if (!value.ok())
    return value.error();
  std::string_view text;
  if (value->get_string().get(text) != simdjson::SUCCESS)
    return Bad(std::string(key) + " not text");
  if (text.size() > max_chars)
    return Bad(std::string(key) + " too long");
  // The view points into the parser's buffer, which the thread's next parse overwrites, so the
  // text is copied out here. The limit above counts bytes, not characters.
  out.assign(text);
  return Status::Ok();
}

Status ReadInteger(dom::object object, std::string_view key, int64_t& out) {
  Result<dom::element> value = Field(object, key);
  if (!value.ok())
    return value.error();
  // simdjson does not convert here: 1.0 or "1" is refused where 1 is taken.
  if (value->get_int64().get(out) != simdjson::SUCCESS)
    return Bad(std::string(key) + " not an integer");
  return Status::Ok();
}

// A positive amount of rupees with at most two decimals, as paise.
Status ReadAmount(dom::object object, std::string_view key, bool whole_rupees, Paise& out) {
  Result<dom::element> value = Field(object, key);
  if (!value.ok())
    return value.error();
  int64_t whole = 0;
  double rupees = 0;
  // The integer reading comes first so that 10 works for both kinds of amount. With whole_rupees
  // set, anything written with a fraction or exponent is refused, even 10.0.
  if (value->get_int64().get(whole) == simdjson::SUCCESS) {
    rupees = static_cast<double>(whole);
  } else if (whole_rupees || value->get_double().get(rupees) != simdjson::SUCCESS) {
    return Bad(std::string(key) + " not an amount");
  }
  // Zero and negative amounts stop here. The upper bound is tested while the value is still a
  // double, so the cast to Paise below cannot overflow.
  if (!(rupees > 0) || rupees * kPaisePerRupee > static_cast<double>(kMaxPaise)) {
    return Bad(std::string(key) + " out of range");
  }
  double paise = rupees * kPaisePerRupee;
  double rounded = std::round(paise);
  // 12.35 arrives as 1234.9999...; three decimals (12.345) stay half a paisa off.
  if (std::fabs(paise - rounded) > 1e-6 * std::max(1.0, paise)) {
    return Bad(std::string(key) + " has more than two decimals");
  }
  // The cast truncates, so it takes the rounded value: 1234.9999 cast directly would lose a paisa
  // and give 1234.
  out = static_cast<Paise>(rounded);
  return Status::Ok();
}

template <typename Line, typename Fill>
Result<std::vector<Line>> DecodeItems(std::string_view json, std::string_view list_key, Fill fill) {
  // One parser per thread reuses its buffers between calls. The elements below point into it and
  // die at the next parse on this thread, so `fill` must copy what it keeps and must not decode
  // another document.
  thread_local dom::parser parser;
  dom::element root;
  if (parser.parse(json.data(), json.size()).get(root) != simdjson::SUCCESS) {
    return Bad("not JSON");
  }
  dom::object object;
  if (root.get_object().get(object) != simdjson::SUCCESS)
    return Bad("not an object");
  Result<dom::element> list = Field(object, list_key);
  if (!list.ok())
    return list.error();
  dom::array items;
  if (list->get_array().get(items) != simdjson::SUCCESS)
    return Bad("lines not an array");
  // An empty list has its own message. Refusing it also means a successful result has at least one
  // line, which ValidateGharaLinks needs for front() and for its division.
  if (items.size() == 0)
    return Error{"Please Enter Amount", "no lines"};
  if (items.size() > kMaxBetLines)
    return Bad("too many lines");
  std::vector<Line> lines;
  lines.reserve(items.size());
  for (dom::element item : items) {
    dom::object line_object;
    if (item.get_object().get(line_object) != simdjson::SUCCESS)
      return Bad("line not an object");
    Line line;
    if (Status s = fill(line_object, line); !s.ok())
      return s.error();
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

Result<std::vector<SlipLine>> DecodeSlipLines(std::string_view json) {
  return DecodeItems<SlipLine>(json, "bets", [](dom::object o, SlipLine& line) -> Status {
    if (Status s = ReadAmount(o, "value", true, line.amount); !s.ok())
      return s;
    return ReadText(o, "index", kMaxNumberChars, line.number);
  });
}

Result<std::vector<SpecialLine>> DecodeSpecialLines(std::string_view json) {
  return DecodeItems<SpecialLine>(
      json, "FinalBettArray1", [](dom::object o, SpecialLine& line) -> Status {
        if (Status s = ReadText(o, "Name", kMaxNumberChars, line.number); !s.ok())
          return s;
        return ReadAmount(o, "Value", false, line.amount);
      });
}

Result<std::vector<GharaLinkLine>> DecodeGharaLinks(std::string_view json) {
  return DecodeItems<GharaLinkLine>(
      json, "Items", [](dom::object o, GharaLinkLine& line) -> Status {
        // Pairing each key with its member lets one loop read the five text fields; close1 is read
        // apart because it is a JSON number.
        for (auto [key, out] :
             {std::pair{"market", &line.market}, std::pair{"open", &line.open},
              std::pair{"close", &line.close}, std::pair{"market1", &line.market1},
              std::pair{"open1", &line.open1}}) {
          if (Status s = ReadText(o, key, kMaxNumberChars, *out); !s.ok())
            return s;
        }
        return ReadInteger(o, "close1", line.close1);
      });
}

Result<std::vector<RangeDigitLine>> DecodeRangeDigits(std::string_view json) {
  return DecodeItems<RangeDigitLine>(
      json, "Items", [](dom::object o, RangeDigitLine& line) -> Status {
        if (Status s = ReadText(o, "market", kMaxNumberChars, line.market); !s.ok())
          return s;
        return ReadText(o, "close", kMaxNumberChars, line.close);
      });
}

}  // namespace server::games

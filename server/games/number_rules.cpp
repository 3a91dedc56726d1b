/*
 * Decides whether a typed number fits its game and brings it to the one form that is kept.
 * CheckNumber hands the text to Kept, which picks a helper by the type's rule; the helper returns
 * the kept text, or nothing when the number is refused. CheckNumber then adds the numeric value or
 * names the game in the error. Most helpers build on PaddedNumber, so different spellings of a
 * number end up as the same text.
 */
#include "server/games/number_rules.h"

#include <algorithm>
#include <optional>

#include "server/core/trimmed.h"
#include "server/games/number_tables.h"

namespace server::games {
namespace {

// all_of is true for an empty range, so empty text has to be refused separately.
bool AllDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// There is no overflow check; the longest input here is a full sangam's six digits.
int64_t DigitsValue(std::string_view digits) {
  int64_t value = 0;
  for (char c : digits)
    value = value * 10 + (c - '0');
  return value;
}

// A number of at most `width` digits, written either plain (no leading zero, as the
// grid sends "5" for jodi 05 and "0" for panna 000) or zero-padded to `width`.
std::optional<std::string> PaddedNumber(std::string_view text, size_t width) {
  // For width 2, "5" and "05" both become "05". For width 3, "05" is refused, being neither plain
  // nor fully padded. The length check also keeps the subtraction below from wrapping around.
  if (!AllDigits(text) || text.size() > width)
    return std::nullopt;
  if (text.size() < width && text.size() > 1 && text[0] == '0')
    return std::nullopt;
  return std::string(width - text.size(), '0') + std::string(text);
}

std::optional<std::string> Ank(std::string_view text) {
  if (text.size() != 1 || !AllDigits(text))
    return std::nullopt;
  return std::string(text);
}

std::optional<std::string> Jodi(std::string_view text, NumberSource source) {
  // The special game's rule is exactly two characters; the slip sends jodis plain.
  if (source == NumberSource::kSpecialDocument && text.size() != 2)
    return std::nullopt;
  return PaddedNumber(text, 2);
}

// The kind is looked up on the padded digits, so "0" is judged as "000". Without `wanted`, any
// kind passes.
std::optional<std::string> Panna(std::string_view text, std::optional<PannaKind> wanted) {
  std::optional<std::string> digits = PaddedNumber(text, 3);
  if (!digits)
    return std::nullopt;
  std::optional<PannaKind> kind = PannaKindOf(*digits);
  if (!kind || (wanted && *kind != *wanted))
    return std::nullopt;
  return digits;
}

std::optional<std::string> PannaOf(std::string_view text, std::span<const int> table) {
  std::optional<std::string> digits = Panna(text, std::nullopt);
  if (!digits)
    return std::nullopt;
  // The tables hold plain integers, so the comparison is by value, while the padded text is what
  // is returned.
  int value = static_cast<int>(DigitsValue(*digits));
  if (std::find(table.begin(), table.end(), value) == table.end())
    return std::nullopt;
  return digits;
}

// The number may belong to any of the ten groups; which one matched is not reported.
std::optional<std::string> FivePanna(std::string_view text) {
  for (int k = 0; k < 10; ++k) {
    if (std::optional<std::string> digits = PannaOf(text, FivePannaGroup(k)))
      return digits;
  }
  return std::nullopt;
}

// A sangam is sent as its parts run together ("1235", "123456").
std::optional<std::string> Sangam(std::string_view text, size_t first, size_t second) {
  // The parts have no separator, so the exact length is what fixes the split, and nothing is
  // padded. With sizes 3 and 1, "1235" is kept as "123-5". A one-digit part is an ank and needs no
  // panna check.
  if (text.size() != first + second || !AllDigits(text))
    return std::nullopt;
  std::string_view a = text.substr(0, first);
  std::string_view b = text.substr(first);
  auto part_ok = [](std::string_view part) {
    return part.size() == 1 || PannaKindOf(part).has_value();
  };
  if (!part_ok(a) || !part_ok(b))
    return std::nullopt;
  return std::string(a) + "-" + std::string(b);
}

std::optional<std::string> GharaPanna(std::string_view text) {
  // Blanks go first, or " D123" would not show its leading D. The D is dropped, so "D123" and
  // "123" are kept alike, and a short number is refused, not padded.
  text = Trimmed(text);
  if (!text.empty() && text[0] == 'D')
    text.remove_prefix(1);
  if (text.size() != 3 || !PannaKindOf(text))
    return std::nullopt;
  return std::string(text);
}

std::optional<std::string> Kept(const GameType& type, std::string_view text, NumberSource source) {
  const bool special = source == NumberSource::kSpecialDocument;
  switch (type.rule) {
    case NumberRule::kAnk:
    case NumberRule::kGharaAnk:
    case NumberRule::kRangeDigit:
      return Ank(text);
    case NumberRule::kJodi:
      return Jodi(text, source);
    case NumberRule::kRedJodi: {
      std::optional<std::string> jodi = Jodi(text, source);
      if (!jodi)
        return std::nullopt;
      std::span<const int> red = RedJodis();
      bool is_red = std::find(red.begin(), red.end(), DigitsValue(*jodi)) != red.end();
      return is_red ? jodi : std::nullopt;
    }
    case NumberRule::kAnyPanna:
      return Panna(text, std::nullopt);
    // The special game takes any panna for each of the three panna games.
    case NumberRule::kSinglePanna:
      // Panna alone would pad "5" to "005", so the special document's three-character rule is
      // checked before it. The double and triple cases below do the same.
      if (special && text.size() != 3)
        return std::nullopt;
      return Panna(text, special ? std::nullopt : std::optional(PannaKind::kSingle));
    case NumberRule::kDoublePanna:
      if (special && text.size() != 3)
        return std::nullopt;
      return Panna(text, special ? std::nullopt : std::optional(PannaKind::kDouble));
    case NumberRule::kTriplePanna:
      if (special && text.size() != 3)
        return std::nullopt;
      return Panna(text, special ? std::nullopt : std::optional(PannaKind::kTriple));
    case NumberRule::kRonlyPanna:
      return PannaOf(text, RonlyPannas());
    case NumberRule::kAbr30Panna:
      return PannaOf(text, Abr30Pannas());
    case NumberRule::kAbr90Panna:
      return PannaOf(text, Abr90Pannas());
    case NumberRule::kFivePanna:
      return FivePanna(text);
    case NumberRule::kHalfSangamA:
      return Sangam(text, 3, 1);
    case NumberRule::kHalfSangamB:
      return Sangam(text, 1, 3);
    case NumberRule::kFullSangam:
      return Sangam(text, 3, 3);
    case NumberRule::kGharaPanna:
      return GharaPanna(text);
  }
  // Reached only for a value outside the enum; it then counts as a refused number.
  return std::nullopt;
}

}  // namespace

Result<BetNumber> CheckNumber(const GameType& type, std::string_view text, NumberSource source) {
  std::optional<std::string> kept = Kept(type, text, source);
  if (!kept) {
    return Error{"Invalid number for " + std::string(type.label), "number rejected"};
  }
  // The dash of a sangam is left out of the value: "123-5" gives 1235. Leading zeros survive only
  // in the text, so jodi "05" has the value 5.
  std::string digits;
  for (char c : *kept) {
    if (c != '-')
      digits += c;
  }
  return BetNumber{*kept, DigitsValue(digits)};
}

}  // namespace server::games

/*
 * Binds JSON text to C++ records described by tables of keys, kinds and offsets. DecodeText parses
 * the text, checks the kind of the top value and hands it to a reader, which can descend through
 * ReadRecord and ReadArray. Each member is first tried by a fast path for plain values, then by
 * the general readers, which convert or warn. A value that does not fit leaves its member as it
 * was, so defaults must be set before decoding. Warnings travel through the chain of KeyPath steps
 * to a list held by the root.
 */
#include "platform/json/decode.h"

#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "platform/log/log.h"

namespace platform::json {

// A handle into the parser's document, not a copy of the value: it is valid only until the same
// parser parses again.
class Element {
 public:
  explicit Element(simdjson::dom::element value) : value(value) {}
  simdjson::dom::element value;
};

namespace {

using simdjson::dom::element_type;

std::string_view Describe(element_type type) {
  switch (type) {
    case element_type::ARRAY:
      return "an array";
    case element_type::OBJECT:
      return "an object";
    case element_type::INT64:
    case element_type::UINT64:
    case element_type::DOUBLE:
      return "a number";
    case element_type::STRING:
      return "a string";
    case element_type::BOOL:
      return "a bool";
    case element_type::NULL_VALUE:
      return "null";
  }
  return "a value";
}

void Warn(const KeyPath& path, std::string_view expected, std::string_view found) {
  // Only the root step is given the warning list, so the chain is climbed to find it. Without a
  // list the message is dropped.
  const KeyPath* root = &path;
  while (root->parent != nullptr) {
    root = root->parent;
  }
  std::string where = path.ToString();
  std::string text = "JSON key \"" + (where.empty() ? std::string("(top level)") : where) +
                     "\": expected " + std::string(expected) + ", found " + std::string(found) +
                     "; the default is used";
  if (root->warnings != nullptr) {
    root->warnings->push_back(std::move(text));
  }
}

// A JSON number, or the number held by a string, before it is fitted to a member's type.
struct Number {
  // Tells which of the three values below is set; the others stay zero.
  enum class Kind { kInt, kUint, kDouble } kind;
  std::int64_t int_value = 0;
  std::uint64_t uint_value = 0;
  double double_value = 0;
};

// The whole text must be used up: "12" is an integer, "1.5" and "1e3" stop the integer parse early
// and are read as doubles, and "12a" fails both. Leading spaces and '+' are refused by from_chars.
// Digits beyond the int64 range end up as a double.
std::optional<Number> ParseNumberText(std::string_view text) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  std::int64_t int_value = 0;
  auto int_result = std::from_chars(begin, end, int_value);
  if (int_result.ec == std::errc() && int_result.ptr == end && !text.empty()) {
    return Number{.kind = Number::Kind::kInt, .int_value = int_value};
  }
  double double_value = 0;
  auto double_result = std::from_chars(begin, end, double_value);
  // from_chars also accepts "inf" and "nan", which no member should receive.
  if (double_result.ec == std::errc() && double_result.ptr == end && std::isfinite(double_value)) {
    return Number{.kind = Number::Kind::kDouble, .double_value = double_value};
  }
  return std::nullopt;
}

// Reads a number for a numeric member. Null gives nothing without a warning; anything else
// that is not a number warns with `expected`.
std::optional<Number> ReadNumber(const Element& value,
                                 const KeyPath& path,
                                 std::string_view expected) {
  // Each case below has already established the type, which is what value_unsafe needs, as it
  // skips the error check.
  const simdjson::dom::element& element = value.value;
  switch (element.type()) {
    case element_type::INT64:
      return Number{.kind = Number::Kind::kInt, .int_value = element.get_int64().value_unsafe()};
    case element_type::UINT64:
      return Number{.kind = Number::Kind::kUint, .uint_value = element.get_uint64().value_unsafe()};
    case element_type::DOUBLE:
      return Number{.kind = Number::Kind::kDouble,
                    .double_value = element.get_double().value_unsafe()};
    case element_type::STRING: {
      std::optional<Number> number = ParseNumberText(element.get_string().value_unsafe());
      if (!number) {
        Warn(path, expected, "a string that is not a number");
      }
      return number;
    }
    case element_type::NULL_VALUE:
      return std::nullopt;
    default:
      Warn(path, expected, Describe(element.type()));
      return std::nullopt;
  }
}

// Plain numbers, which need no conversion and no warning: the readers below and the
// record walk's inline path (ReadPlain) both take them first.

// A string of at most 18 digits, with an optional leading '-': what std::from_chars reads
// as an int64 with nothing left over, restricted to where it cannot overflow.
inline bool ParseShortInteger(std::string_view text, std::int64_t& out) {
  const char* p = text.data();
  std::size_t n = text.size();
  const bool negative = n != 0 && *p == '-';
  if (negative) {
    ++p;
    --n;
  }
  // The largest 18-digit number is just under 10^18, and int64 reaches about 9.2 x 10^18, so the
  // loop needs no overflow test. Longer strings go to the general path.
  if (n == 0 || n > 18) {
    return false;
  }
  std::int64_t value = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // A character below '0' wraps round to a huge unsigned value, so the single test against 9
    // rejects both sides of the digit range.
    const unsigned digit = static_cast<unsigned char>(p[i]) - unsigned{'0'};
    if (digit > 9) {
      return false;
    }
    // "-42" goes through 4 and 42, and the sign is applied at the end.
    value = value * 10 + digit;
  }
  out = negative ? -value : value;
  return true;
}

// Leaves `out` untouched when it returns false. That is no error yet: the caller goes on to the
// general readers, which decide whether to convert or warn.
inline bool PlainInteger(simdjson::dom::element value, std::int64_t& out) {
  switch (value.type()) {
    case element_type::INT64:
      out = value.get_int64().value_unsafe();
      return true;
    case element_type::STRING:
      return ParseShortInteger(value.get_string().value_unsafe(), out);
    default:
      return false;
  }
}

// `member` must point to a live Int. A number outside its range, such as 3000000000 for an int32,
// is left unwritten and returns false, so ReadInteger can issue the warning.
template <typename Int>
inline bool ReadPlainInteger(simdjson::dom::element value, void* member) {
  std::int64_t v = 0;
  if (!PlainInteger(value, v) || v < std::numeric_limits<Int>::min() ||
      v > std::numeric_limits<Int>::max()) {
    return false;
  }
  *static_cast<Int*>(member) = static_cast<Int>(v);
  return true;
}

template <typename Real>
inline bool ReadPlainReal(simdjson::dom::element value, void* member) {
  double d = 0;
  if (value.type() == element_type::DOUBLE) {
    d = value.get_double().value_unsafe();
  } else {
    std::int64_t v = 0;
    if (!PlainInteger(value, v)) {
      return false;
    }
    // Integers beyond 2^53 may be rounded: 9007199254740993 becomes 9007199254740992.
    d = static_cast<double>(v);
  }
  // Written as a negated "within range" so that a NaN, for which every comparison is false, would
  // be refused too.
  if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<Real>::max()))) {
    return false;
  }
  *static_cast<Real*>(member) = static_cast<Real>(d);
  return true;
}

template <typename Int>
void ReadInteger(const Element& value, const KeyPath& path, Int& out, std::string_view expected) {
  constexpr auto kMin = std::numeric_limits<Int>::min();
  constexpr auto kMax = std::numeric_limits<Int>::max();
  // Plain integers are the common case; everything else takes the general path.
  if (ReadPlainInteger<Int>(value.value, &out)) {
    return;
  }
  std::optional<Number> number = ReadNumber(value, path, expected);
  // Null, or a value ReadNumber has already warned about; either way the member keeps its default.
  if (!number) {
    return;
  }
  switch (number->kind) {
    case Number::Kind::kInt:
      if (number->int_value >= kMin && number->int_value <= kMax) {
        out = static_cast<Int>(number->int_value);
        return;
      }
      break;
    case Number::Kind::kUint:
      break;  // only integers above the int64 range arrive as unsigned
    // Whole doubles are accepted, so 3.0 and "1e3" give 3 and 1000 while 2.5 is refused. The upper
    // bound is exclusive: for an int32 it is 2147483648, so 2147483647.0 still fits. Testing
    // before the cast matters, since casting an out-of-range double is undefined.
    case Number::Kind::kDouble: {
      const double d = number->double_value;
      if (std::trunc(d) != d) {
        Warn(path, expected, "a number with a fraction");
        return;
      }
      // kMin is minus a power of two, so both bounds are exact doubles.
      if (d >= static_cast<double>(kMin) && d < -static_cast<double>(kMin)) {
        out = static_cast<Int>(d);
        return;
      }
      break;
    }
  }
  Warn(path, expected, "a number out of range");
}

template <typename Real>
void ReadReal(const Element& value, const KeyPath& path, Real& out, std::string_view expected) {
  if (ReadPlainReal<Real>(value.value, &out)) {
    return;
  }
  std::optional<Number> number = ReadNumber(value, path, expected);
  if (!number) {
    return;
  }
  double d = 0;
  // Unlike integer members, real ones take unsigned values above the int64 range as well, with
  // rounding.
  switch (number->kind) {
    case Number::Kind::kInt:
      d = static_cast<double>(number->int_value);
      break;
    case Number::Kind::kUint:
      d = static_cast<double>(number->uint_value);
      break;
    case Number::Kind::kDouble:
      d = number->double_value;
      break;
  }
  // Matters mostly for float, whose limit is about 3.4 x 10^38: 1e39 is refused there but fits a
  // double.
  if (std::fabs(d) > static_cast<double>(std::numeric_limits<Real>::max())) {
    Warn(path, expected, "a number out of range");
    return;
  }
  out = static_cast<Real>(d);
}

// Copying with memcpy allows a read from any address, where a cast pointer would break alignment
// and aliasing rules.
template <typename Word>
Word Load(const char* bytes) {
  Word word;
  std::memcpy(&word, bytes, sizeof(word));
  return word;
}

// Matching keys is the hottest step of binding: every member of every record. Comparing in
// overlapping words, never past either end, avoids a byte loop whose exit mispredicts per key.
bool SameKey(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) {
    return false;
  }
  const char* x = a.data();
  const char* y = b.data();
  if (n >= 8) {
    // Stops before the last full word, which the load after the loop covers. For 13 bytes the loop
    // compares 0 to 7 and the tail 5 to 12; for 8 bytes the loop does not run at all.
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (Load<std::uint64_t>(x + i) != Load<std::uint64_t>(y + i)) {
        return false;
      }
    }
    return Load<std::uint64_t>(x + n - 8) == Load<std::uint64_t>(y + n - 8);
  }
  if (n >= 4) {
    // Two loads cover 4 to 7 bytes: for 6 they take bytes 0 to 3 and 2 to 5.
    return ((Load<std::uint32_t>(x) ^ Load<std::uint32_t>(y)) |
            (Load<std::uint32_t>(x + n - 4) ^ Load<std::uint32_t>(y + n - 4))) == 0;
  }
  if (n == 0) {
    return true;
  }
  // First, middle and last cover lengths 1 to 3: indexes 0, 0, 0 for one byte, 0, 1, 1 for two and
  // 0, 1, 2 for three.
  return ((x[0] ^ y[0]) | (x[n / 2] ^ y[n / 2]) | (x[n - 1] ^ y[n - 1])) == 0;
}

}  // namespace

// Steps link from child to parent, so they are collected first and then written in reverse. Key
// "data", index 2 and key "name" give "data[2].name". The root has no parent and adds nothing, so
// the top level yields an empty string.
std::string KeyPath::ToString() const {
  std::vector<const KeyPath*> chain;
  for (const KeyPath* step = this; step->parent != nullptr; step = step->parent) {
    chain.push_back(step);
  }
  std::string text;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const KeyPath& step = **it;
    // An empty key marks an array step, which is shown by its index.
    if (step.key.empty()) {
      text += '[';
      text += std::to_string(step.index);
      text += ']';
    } else {
      if (!text.empty()) {
        text += '.';
      }
      text += step.key;
    }
  }
  return text;
}

namespace internal {

void ReadValue(const Element& value, const KeyPath& path, bool& out) {
  if (value.value.type() == element_type::BOOL) {
    out = value.value.get_bool().value_unsafe();
    return;
  }
  std::optional<Number> number = ReadNumber(value, path, "a bool");
  if (!number) {
    return;
  }
  // An unsigned number here is above the int64 range, so it can be neither 0 nor 1; 2 stands in
  // for it to reach the warning. The string "1" arrives as an integer and gives true, while "true"
  // in quotes was already refused by ReadNumber.
  const double d = number->kind == Number::Kind::kInt      ? static_cast<double>(number->int_value)
                   : number->kind == Number::Kind::kDouble ? number->double_value
                                                           : 2;
  if (d != 0 && d != 1) {
    Warn(path, "a bool", "a number other than 0 and 1");
    return;
  }
  out = d == 1;
}

void ReadValue(const Element& value, const KeyPath& path, std::int32_t& out) {
  ReadInteger(value, path, out, "an int");
}

void ReadValue(const Element& value, const KeyPath& path, std::int64_t& out) {
  ReadInteger(value, path, out, "a long");
}

void ReadValue(const Element& value, const KeyPath& path, float& out) {
  ReadReal(value, path, out, "a float");
}

void ReadValue(const Element& value, const KeyPath& path, double& out) {
  ReadReal(value, path, out, "a double");
}

void ReadValue(const Element& value, const KeyPath& path, std::string& out) {
  const simdjson::dom::element& element = value.value;
  // Numbers are accepted as text, so 42 becomes "42". Bools, arrays and objects warn, and null
  // keeps the default silently.
  switch (element.type()) {
    case element_type::STRING:
      out = element.get_string().value_unsafe();
      return;
    case element_type::INT64:
      out = std::to_string(element.get_int64().value_unsafe());
      return;
    case element_type::UINT64:
      out = std::to_string(element.get_uint64().value_unsafe());
      return;
    case element_type::DOUBLE:
      out.clear();
      AppendDouble(out, element.get_double().value_unsafe());
      return;
    case element_type::NULL_VALUE:
      return;
    default:
      Warn(path, "a string", Describe(element.type()));
  }
}

namespace {

// Unchecked: `offset` must be that of a member of exactly type T in the record, so a binding whose
// kind disagrees with its member would corrupt memory.
template <typename T>
T& MemberAt(void* record, std::size_t offset) {
  return *reinterpret_cast<T*>(static_cast<char*>(record) + offset);
}

void ReadField(const FieldBinding& field, void* record, const Element& value, const KeyPath& path) {
  switch (field.kind) {
    case FieldKind::kBool:
      return ReadValue(value, path, MemberAt<bool>(record, field.offset));
    case FieldKind::kInt32:
      return ReadValue(value, path, MemberAt<std::int32_t>(record, field.offset));
    case FieldKind::kInt64:
      return ReadValue(value, path, MemberAt<std::int64_t>(record, field.offset));
    case FieldKind::kFloat:
      return ReadValue(value, path, MemberAt<float>(record, field.offset));
    case FieldKind::kDouble:
      return ReadValue(value, path, MemberAt<double>(record, field.offset));
    case FieldKind::kString:
      return ReadValue(value, path, MemberAt<std::string>(record, field.offset));
    case FieldKind::kOther:
      // The binding's own reader gets the whole record, not the member's address, and has to find
      // the member itself.
      return field.read(record, value, path);
  }
}

// The values that need no conversion and no warning, read inline: a JSON value of the
// member's own kind, and for numeric members a plain integer, quoted or not. Returns false
// for anything else, which the general readers above then handle (null, conversions,
// warnings), so both paths give the same result.
inline bool ReadPlain(FieldKind kind, simdjson::dom::element value, void* member) {
  // Must accept only what the general readers would store identically without a warning. Loosening
  // a case here changes results silently, because the general path is then skipped.
  switch (kind) {
    case FieldKind::kBool:
      if (value.type() != element_type::BOOL) {
        return false;
      }
      *static_cast<bool*>(member) = value.get_bool().value_unsafe();
      return true;
    case FieldKind::kInt32:
      return ReadPlainInteger<std::int32_t>(value, member);
    case FieldKind::kInt64:
      return ReadPlainInteger<std::int64_t>(value, member);
    case FieldKind::kFloat:
      return ReadPlainReal<float>(value, member);
    case FieldKind::kDouble:
      return ReadPlainReal<double>(value, member);
    case FieldKind::kString: {
      if (value.type() != element_type::STRING) {
        return false;
      }
      const std::string_view text = value.get_string().value_unsafe();
      // Assigning in place lets the string reuse the memory it already has.
      static_cast<std::string*>(member)->assign(text.data(), text.size());
      return true;
    }
    case FieldKind::kOther:
      return false;
  }
  return false;
}

// Everything ReadPlain leaves: out of line, so the path is only built here.
[[gnu::noinline]] void ReadFieldInGeneral(const FieldBinding& field,
                                          void* record,
                                          simdjson::dom::element value,
                                          const KeyPath& parent,
                                          std::string_view key) {
  // The Element and path step are temporaries that last until ReadField returns, so a reader must
  // not keep pointers to them.
  ReadField(field, record, Element(value), KeyPath{.parent = &parent, .key = key});
}

}  // namespace

void ReadRecord(const Element& value,
                const KeyPath& path,
                void* record,
                std::span<const FieldBinding> fields) {
  // Members whose keys are absent are never touched. A repeated key is read again each time, so
  // for plain values the last one wins.
  simdjson::dom::object object;
  if (value.value.get(object) != simdjson::SUCCESS) {
    // Null counts as absent: the record keeps its values and no warning is made.
    if (!value.value.is_null()) {
      Warn(path, "an object", Describe(value.value.type()));
    }
    return;
  }
  // Keys mostly arrive in the declared order, so the field after the last match is tried
  // first and the others only when it does not match.
  const FieldBinding* const begin = fields.data();
  const FieldBinding* const end = begin + fields.size();
  const FieldBinding* next = begin;
  for (simdjson::dom::key_value_pair member : object) {
    const FieldBinding* field = next;
    // With fields id, name, score and keys id, score, name, the first key matches directly.
    // "score" fails against name and is found by the scan, which leaves `next` at the end, so
    // "name" is scanned for from the start. The end test comes first because `end` must not be
    // dereferenced.
    if (field == end || !SameKey(field->key, member.key)) {
      field = begin;
      while (field != end && !SameKey(field->key, member.key)) {
        ++field;
      }
      if (field == end) {
        // `next` stays where it was, so an unknown key between declared ones does not spoil the
        // ordered match.
        continue;  // a key the record does not declare
      }
    }
    if (!ReadPlain(field->kind, member.value, static_cast<char*>(record) + field->offset)) {
      ReadFieldInGeneral(*field, record, member.value, path, member.key);
    }
    next = field + 1;
  }
}

void ReadArray(const Element& value, const KeyPath& path, const ArraySink& sink) {
  simdjson::dom::array array;
  if (value.value.get(array) != simdjson::SUCCESS) {
    if (!value.value.is_null()) {
      Warn(path, "an array", Describe(value.value.type()));
    }
    return;
  }
  // Only a reservation; the loop below decides how many items are read. The sink's functions know
  // the element type, which this code does not.
  sink.reserve(sink.vector, array.size());
  std::size_t index = 0;
  for (simdjson::dom::element item : array) {
    // The index lets a warning name the item: the third one shows as [2].
    sink.read_next(sink.vector, Element(item), KeyPath{.parent = &path, .index = index});
    ++index;
  }
}

// Returns an empty string on success, else the reason. In both failure cases `target` has not been
// touched yet. Members that do not fit are warnings and do not make the call fail.
std::string DecodeText(std::string_view text,
                       std::size_t readable,
                       TopLevel expected,
                       void* target,
                       ReadTop read,
                       std::vector<std::string>& warnings) {
  // One parser and one padded copy buffer per thread keep their memory between replies.
  thread_local simdjson::dom::parser parser;
  thread_local std::vector<char> buffer;
  const char* input = text.data();
  // simdjson may read up to SIMDJSON_PADDING bytes past the text. `readable` counts the bytes that
  // may be read from its start, so a 100-byte text is parsed in place only if `readable` is at
  // least 100 plus the padding; otherwise it is copied.
  if (text.empty() || readable < text.size() + simdjson::SIMDJSON_PADDING) {
    // The buffer only grows, so it may hold older text past the end; the parser is given the
    // length and ignores it.
    if (buffer.size() < text.size() + simdjson::SIMDJSON_PADDING) {
      buffer.resize(text.size() + simdjson::SIMDJSON_PADDING);
    }
    // An empty view may have a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty()) {
      std::memcpy(buffer.data(), text.data(), text.size());
    }
    input = buffer.data();
  }

  simdjson::dom::element top;
  // The false tells the parser that the padding is already there, so it makes no copy of its own.
  simdjson::error_code error = parser.parse(input, text.size(), false).get(top);
  if (error != simdjson::SUCCESS) {
    return std::string("not JSON: ") + simdjson::error_message(error);
  }
  const element_type wanted =
      expected == TopLevel::kObject ? element_type::OBJECT : element_type::ARRAY;
  if (top.type() != wanted) {
    return "expected " + std::string(Describe(wanted)) + " at the top level, found " +
           std::string(Describe(top.type()));
  }
  // This path is the root that Warn climbs to. `top` lives in this thread's parser, so `read` must
  // not decode other JSON through this function before it returns.
  read(target, Element(top), KeyPath{.warnings = &warnings});
  // Logged only after the walk: a log sink may decode JSON itself, which would reuse this
  // thread's parser while the document is still being read.
  for (const std::string& warning : warnings) {
    LogWarning(warning);
  }
  return {};
}

}  // namespace internal
}  // namespace platform::json

/*
 * Turns a URL-encoded body into decoded name and value pairs, then answers typed questions about
 * them. Decode() splits on the raw separators, decodes each half and checks the result before
 * storing it, so the getters work on valid UTF-8 under unique names. Lookups go through Find();
 * OptionalText() adds the length cap, Text() refuses empty values, and the number getters build on
 * Text(). Bad input comes back as an error value, while asking for an undeclared name throws.
 */
#include "server/core/form.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

namespace server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Replaces `out` with the decoded text; after a false return it holds only the part decoded so
// far. "a%2Bb+c" becomes "a+b c": the escape yields a literal plus, the bare plus a space.
bool PercentDecode(std::string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    char c = in[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must lie inside `in`: "%41" passes with i = 0 and size 3, while "%4" is
      // refused before in[i + 2] is read.
      if (i + 2 >= in.size()) return false;
      int high = HexValue(in[i + 1]);
      int low = HexValue(in[i + 2]);
      if (high < 0 || low < 0) return false;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return true;
}

// Tabs and newlines are kept (messages may carry them); other C0 controls and DEL are not.
bool HasControl(std::string_view text) {
  for (unsigned char c : text) {
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return true;
  }
  return false;
}

Error FormError(std::string detail) { return Error{"Invalid request", std::move(detail)}; }

}  // namespace

// Decodes each sequence to its code point, because the bit patterns alone would let overlong forms
// and surrogates through. For E2 82 AC the lead byte gives 2, the next byte makes it 0x82 and the
// last 0x20AC, which is above the three-byte minimum of 0x800.
bool IsValidUtf8(std::string_view text) {
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    unsigned char c = s[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    size_t length;
    uint32_t code;
    if ((c & 0xE0) == 0xC0) {
      length = 2;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4;
      code = c & 0x07;
    } else {
      return false;
    }
    if (i + length > n) return false;
    for (size_t k = 1; k < length; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) return false;
      code = (code << 6) | (s[i + k] & 0x3F);
    }
    // Indexed by sequence length: a smaller code would have fitted in fewer bytes. C0 80 decodes
    // to 0, below 0x80, and is refused.
    static constexpr uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

// Counts the bytes that are not continuation bytes, which equals the number of code points only
// for valid UTF-8.
size_t CountCodePoints(std::string_view utf8) {
  size_t count = 0;
  for (unsigned char c : utf8) count += (c & 0xC0) != 0x80;
  return count;
}

Result<Form> Form::Decode(std::string_view body, size_t max_body) {
  if (body.size() > max_body) return Error{"Request too large", "body over the cap"};
  Form form;
  size_t start = 0;
  // `start` may equal the size after a trailing '&'; substr() then gives an empty pair, which is
  // skipped. The last pair sets `start` to size + 1 and ends the loop.
  while (start <= body.size() && !body.empty()) {
    size_t end = body.find('&', start);
    if (end == std::string_view::npos) end = body.size();
    std::string_view pair = body.substr(start, end - start);
    if (!pair.empty()) {
      size_t equals = pair.find('=');
      std::string name;
      std::string value;
      // Splitting comes before decoding, so "%26" and "%3D" stay part of a value. Without '=',
      // `equals` is npos: the whole pair is the name and the value stays empty.
      if (!PercentDecode(pair.substr(0, equals), name) ||
          (equals != std::string_view::npos && !PercentDecode(pair.substr(equals + 1), value))) {
        return FormError("bad percent escape");
      }
      if (name.empty()) return FormError("field without a name");
      // These checks need the decoded bytes, since "%FF" and "%00" are plain ASCII in the body.
      if (!IsValidUtf8(name) || !IsValidUtf8(value)) return FormError("not UTF-8");
      if (HasControl(name) || HasControl(value)) return FormError("control character");
      form.fields_.emplace_back(std::move(name), std::move(value));
    }
    start = end + 1;
  }
  // Repeats are found with a set once every field is in place (the names no longer
  // move), so a body of many fields decodes in linear time.
  std::unordered_set<std::string_view> names;
  names.reserve(form.fields_.size());
  for (const auto& [name, value] : form.fields_) {
    if (!names.insert(name).second) return FormError("repeated field " + name);
  }
  return form;
}

// The pointer refers into `fields_` and is null when the body lacks the field.
const std::string* Form::Find(std::string_view name) const {
  if (declared_ != nullptr &&
      std::find(declared_->begin(), declared_->end(), name) == declared_->end()) {
    throw std::logic_error("reads the undeclared field " + std::string(name));
  }
  for (const auto& [key, value] : fields_) {
    if (key == name) return &value;
  }
  return nullptr;
}

std::string Form::ProblemMessage(std::string_view name, FieldProblem problem) {
  std::string field(name);
  switch (problem) {
    case FieldProblem::kMissing:
      return field + " is missing";
    case FieldProblem::kEmpty:
      return field + " is empty";
    case FieldProblem::kTooLong:
      return field + " is too long";
    case FieldProblem::kNotNumber:
      return field + " is not a valid number";
    case FieldProblem::kOutOfRange:
      return field + " is out of range";
  }
  return field + " is invalid";
}

Result<std::string> Form::OptionalText(std::string_view name, size_t max_chars) const {
  const std::string* value = Find(name);
  if (value == nullptr) return Error{ProblemMessage(name, FieldProblem::kMissing), ""};
  if (CountCodePoints(*value) > max_chars) {
    return Error{ProblemMessage(name, FieldProblem::kTooLong), ""};
  }
  return *value;
}

Result<std::string> Form::Text(std::string_view name, size_t max_chars) const {
  Result<std::string> text = OptionalText(name, max_chars);
  if (text.ok() && text->empty()) return Error{ProblemMessage(name, FieldProblem::kEmpty), ""};
  return text;
}

Result<int64_t> Form::Integer(std::string_view name, int64_t min, int64_t max) const {
  Result<std::string> text = Text(name, 18);  // 18 digits cannot overflow
  if (!text.ok()) {
    // Text() also fails on more than 18 characters; that is reported as a bad number, while
    // missing and empty fields keep their own messages.
    const std::string* raw = Find(name);
    if (raw != nullptr && !raw->empty()) {
      return Error{ProblemMessage(name, FieldProblem::kNotNumber), ""};
    }
    return text.error();
  }
  int64_t value = 0;
  for (char c : *text) {
    if (c < '0' || c > '9') return Error{ProblemMessage(name, FieldProblem::kNotNumber), ""};
    value = value * 10 + (c - '0');
  }
  if (value < min || value > max) {
    return Error{ProblemMessage(name, FieldProblem::kOutOfRange), ""};
  }
  return value;
}

Result<Paise> Form::Money(std::string_view name) const {
  Result<std::string> text = Text(name, 32);
  if (!text.ok()) return text.error();
  Result<Paise> paise = ParseRupees(*text);
  // The parser's own error is replaced by one that names the field.
  if (!paise.ok()) return Error{ProblemMessage(name, FieldProblem::kNotNumber), ""};
  return paise;
}

Result<Paise> Form::WholeMoney(std::string_view name) const {
  Result<std::string> text = Text(name, 32);
  if (!text.ok()) return text.error();
  Result<Paise> paise = ParseWholeRupees(*text);
  if (!paise.ok()) return Error{ProblemMessage(name, FieldProblem::kNotNumber), ""};
  return paise;
}

}  // namespace server

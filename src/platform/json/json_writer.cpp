#include "platform/json/json_writer.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace platform::json {
namespace {

constexpr std::size_t kIndentWidth = 4;

// std::to_chars writes exponents with at least two digits ("1e-07"); the shorter "1e-7"
// reads back the same, so the leading zeros of the exponent are dropped.
void TrimExponent(std::string& out, std::size_t start) {
  std::size_t e = out.find('e', start);
  if (e == std::string::npos) {
    return;
  }
  std::size_t digits = e + 1;
  if (digits < out.size() && (out[digits] == '-' || out[digits] == '+')) {
    ++digits;
  }
  std::size_t first_nonzero = digits;
  while (first_nonzero + 1 < out.size() && out[first_nonzero] == '0') {
    ++first_nonzero;
  }
  out.erase(digits, first_nonzero - digits);
}

template <typename Number>
void AppendShortest(std::string& out, Number value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  if (value == 0) {
    out += '0';  // "-0" would read back as the integer 0, not as a float
    return;
  }
  char buffer[32];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  assert(error == std::errc());
  std::size_t start = out.size();
  out.append(buffer, end);
  TrimExponent(out, start);
}

// The length of the well-formed UTF-8 sequence that starts with the non-ASCII byte at
// text[i] (Unicode's table of well-formed byte sequences), or 0 when none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
  auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = at(i);
  std::size_t length = 0;
  unsigned char low = 0x80;  // bounds of the second byte, narrower after some leads
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;    // no overlong forms
    high = lead == 0xED ? 0x9F : high;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;
    high = lead == 0xF4 ? 0x8F : high;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size() || at(i + 1) < low || at(i + 1) > high) {
    return 0;
  }
  for (std::size_t k = 2; k < length; ++k) {
    if ((at(i + k) & 0xC0) != 0x80) {
      return 0;
    }
  }
  return length;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  static constexpr std::string_view kReplacement = "\xef\xbf\xbd";  // U+FFFD
  out += '"';
  std::size_t run_start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      // Invalid UTF-8 would make the whole text unreadable as JSON, so each byte that does not
      // begin a well-formed sequence becomes U+FFFD, as JSON encoders commonly do.
      if (std::size_t length = Utf8SequenceLength(text, i)) {
        i += length - 1;
        continue;
      }
      out.append(text, run_start, i - run_start);
      out += kReplacement;
      run_start = i + 1;
      continue;
    }
    if (byte >= 0x20 && byte != '"' && byte != '\\') {
      continue;
    }
    out.append(text, run_start, i - run_start);
    run_start = i + 1;
    switch (byte) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        out += "\\u00";
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
  }
  out.append(text, run_start);
  out += '"';
}

void AppendFloat(std::string& out, float value) {
  AppendShortest(out, value);
}

void AppendDouble(std::string& out, double value) {
  AppendShortest(out, value);
}

JsonWriter::JsonWriter(Indent indent) : indent_(indent) {}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  text_ += '{';
  levels_.push_back({.is_object = true});
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  assert(!levels_.empty() && levels_.back().is_object && !after_key_);
  Close('}');
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  text_ += '[';
  levels_.push_back({.is_object = false});
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  assert(!levels_.empty() && !levels_.back().is_object);
  Close(']');
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  assert(!levels_.empty() && levels_.back().is_object && !after_key_);
  BeginItem();
  AppendEscaped(text_, key);
  text_ += indent_ == Indent::kPretty ? ": " : ":";
  after_key_ = true;
  return *this;
}

JsonWriter& JsonWriter::String(std::string_view value) {
  BeforeValue();
  AppendEscaped(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Int(std::int64_t value) {
  BeforeValue();
  char buffer[24];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
  assert(error == std::errc());
  text_.append(buffer, end);
  return *this;
}

JsonWriter& JsonWriter::Float(float value) {
  BeforeValue();
  AppendFloat(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Double(double value) {
  BeforeValue();
  AppendDouble(text_, value);
  return *this;
}

JsonWriter& JsonWriter::Bool(bool value) {
  BeforeValue();
  text_ += value ? "true" : "false";
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  text_ += "null";
  return *this;
}

void JsonWriter::BeginItem() {
  Level& level = levels_.back();
  if (level.has_items) {
    text_ += ',';
  }
  level.has_items = true;
  NewLine(levels_.size());
}

void JsonWriter::BeforeValue() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  // A value inside an object must follow its key.
  assert(levels_.empty() || !levels_.back().is_object);
  if (!levels_.empty()) {
    BeginItem();
  }
}

void JsonWriter::Close(char bracket) {
  const bool had_items = levels_.back().has_items;
  levels_.pop_back();
  if (had_items) {
    NewLine(levels_.size());
  }
  text_ += bracket;
}

void JsonWriter::NewLine(std::size_t depth) {
  if (indent_ == Indent::kPretty) {
    text_ += '\n';
    text_.append(depth * kIndentWidth, ' ');
  }
}

}  // namespace platform::json

// Streams JSON text: objects, arrays, keys and values, compact or indented. Strings are
// escaped (quotes, backslash, control characters); UTF-8 passes through, and a byte that does
// not begin well-formed UTF-8 is written as U+FFFD so the output is always valid JSON. Floats
// are written as the shortest text that reads back to the same value (minus zero as 0),
// integers as integers.
//
//   JsonWriter writer;
//   writer.BeginObject().Key("status").Int(1).Key("message").String("ok").EndObject();
//
// Threads: one writer belongs to one thread at a time.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::json {

enum class Indent {
  kNone,    // {"a":1,"b":[2,3]}
  kPretty,  // one member or item per line, four spaces per level, "key": value
};

class JsonWriter {
 public:
  explicit JsonWriter(Indent indent = Indent::kNone);

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  // Inside an object, before each value.
  JsonWriter& Key(std::string_view key);

  JsonWriter& String(std::string_view value);
  JsonWriter& Int(std::int64_t value);
  // Not-a-number and infinities have no JSON form and are written as null.
  JsonWriter& Float(float value);
  JsonWriter& Double(double value);
  JsonWriter& Bool(bool value);
  JsonWriter& Null();

  const std::string& text() const { return text_; }
  std::string TakeText() { return std::move(text_); }

 private:
  struct Level {
    bool is_object = false;
    bool has_items = false;
  };

  // Writes the comma, line break and indentation that come before a key or an array item.
  void BeginItem();
  void BeforeValue();
  void Close(char bracket);
  void NewLine(std::size_t depth);

  Indent indent_;
  std::string text_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

// Helpers the writer is made of, shared with code that needs the same texts.
void AppendEscaped(std::string& out, std::string_view text);  // with the enclosing quotes
void AppendFloat(std::string& out, float value);
void AppendDouble(std::string& out, double value);

}  // namespace platform::json

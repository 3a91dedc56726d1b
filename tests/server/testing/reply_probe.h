// Reads a reply body in tests: the first element of an array reply (or the object of
// an object reply), its keys in order, and typed fields that fail the test when the
// key is missing or has another JSON type.
//
//   ReplyProbe reply(server.Post("loginpass.php", {...}).body);
//   EXPECT_EQ(reply.Int("status"), 1);
//
// Threads: the test's thread.
#pragma once

#include <simdjson.h>

#include <string>
#include <vector>

namespace server::testing {

class ReplyProbe {
 public:
  explicit ReplyProbe(const std::string& body);

  bool valid() const { return valid_; }
  bool is_array() const { return is_array_; }
  size_t array_size() const { return array_size_; }

  std::vector<std::string> Keys() const;
  int64_t Int(const char* key) const;
  double Number(const char* key) const;  // an integer or a floating-point number
  std::string Text(const char* key) const;
  // The object under `key` (a nested record), as its own probe.
  ReplyProbe Object(const char* key) const;
  // The raw JSON of `key`.
  std::string Raw(const char* key) const;

 private:
  simdjson::dom::parser parser_;
  simdjson::dom::object object_;
  bool valid_ = false;
  bool is_array_ = false;
  size_t array_size_ = 0;
};

}  // namespace server::testing

/*
 * Parses a reply once and keeps the object that the typed getters then read, taking the first
 * element when the reply is an array. Problems are recorded as non-fatal test failures, and the
 * getters then return a zero, an empty string or the text null.
 */
#include "tests/server/testing/reply_probe.h"

#include <gtest/gtest.h>

namespace server::testing {

ReplyProbe::ReplyProbe(const std::string& body) {
  simdjson::dom::element root;
  if (parser_.parse(body).get(root) != simdjson::SUCCESS) {
    ADD_FAILURE() << "not JSON: " << body;
    return;
  }
  simdjson::dom::array array;
  if (root.get_array().get(array) == simdjson::SUCCESS) {
    is_array_ = true;
    array_size_ = array.size();
    // An empty list is a proper reply: the probe stays not valid, but no failure is recorded.
    if (array_size_ == 0) return;
    root = array.at(0);
  }
  valid_ = root.get_object().get(object_) == simdjson::SUCCESS;
  if (!valid_) ADD_FAILURE() << "no object in: " << body;
}

std::vector<std::string> ReplyProbe::Keys() const {
  std::vector<std::string> keys;
  if (!valid_) return keys;
  for (auto field : object_) keys.emplace_back(field.key);
  return keys;
}

int64_t ReplyProbe::Int(const char* key) const {
  int64_t value = 0;
  if (!valid_ || object_[key].get_int64().get(value) != simdjson::SUCCESS) {
    ADD_FAILURE() << key << " is not an integer in " << simdjson::to_string(object_);
  }
  return value;
}

double ReplyProbe::Number(const char* key) const {
  double value = 0;
  // get_double also accepts JSON integers, so 50 and 50.0 both pass here, while Int refuses 50.0.
  if (!valid_ || object_[key].get_double().get(value) != simdjson::SUCCESS) {
    ADD_FAILURE() << key << " is not a number in " << simdjson::to_string(object_);
  }
  return value;
}

std::string ReplyProbe::Text(const char* key) const {
  std::string_view value;
  if (!valid_ || object_[key].get_string().get(value) != simdjson::SUCCESS) {
    ADD_FAILURE() << key << " is not a string in " << simdjson::to_string(object_);
  }
  // Copied, because the view points into the parser's memory.
  return std::string(value);
}

ReplyProbe ReplyProbe::Object(const char* key) const { return ReplyProbe(Raw(key)); }

std::string ReplyProbe::Raw(const char* key) const {
  simdjson::dom::element element;
  if (!valid_ || object_[key].get(element) != simdjson::SUCCESS) {
    ADD_FAILURE() << key << " is missing";
    // Valid JSON but no object, so Object() on a missing key records a second failure.
    return "null";
  }
  return simdjson::to_string(element);
}

}  // namespace server::testing

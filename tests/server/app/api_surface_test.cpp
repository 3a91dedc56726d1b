/*
 * Runs every row of the endpoint table against the in-process server, first with plausible tokens
 * and empty fields, then with malformed bodies. The first test checks the outer shape of each
 * reply; the second wants a refusal with a message and compares a digest of the database taken
 * before and after. A new endpoint is covered once it has a row in the table.
 */
#include <gtest/gtest.h>

#include "server/core/form.h"
#include "tests/server/app/app_fixture.h"

namespace server {
namespace {

using testing::Fields;
using testing::ReplyProbe;

// tokenver is left out on purpose: sign-in sends the mobile number in it, so it is treated as a
// plain field.
bool IsTokenField(const std::string& name) {
  return name == "verToken" || name == "Token" || name == "token";
}

// Every endpoint of the table is served and answers 200 in its documented shape.
TEST_F(AppTest, EveryEndpointAnswersInItsShape) {
  ASSERT_EQ(ApiEndpoints().size(), 30u);
  for (const EndpointSpec& endpoint : ApiEndpoints()) {
    Fields fields;
    // Tokens are valid and all other fields empty, so a reply may well be a refusal; it still has
    // to come in the documented shape.
    for (const char* name : endpoint.fields) fields.emplace_back(name, IsTokenField(name) ? token_ : "");
    testing::HttpReply reply = server_.Post(endpoint.name, fields);
    EXPECT_EQ(reply.http_status, 200) << endpoint.name;
    ReplyProbe probe(reply.body);
    EXPECT_EQ(probe.is_array(), endpoint.shape == ReplyShape::kArray) << endpoint.name << ": " << reply.body;
  }
}

// Missing, empty, oversized, non-numeric, non-UTF-8 and SQL-laden fields, and a body
// over the cap, are refused with a message on every endpoint and change nothing.
TEST_F(AppTest, BadInputIsRefusedAndChangesNothing) {
  struct BadInput {
    const char* name;
    const char* value;  // nullptr: leave the field out; "%FF": sent raw, not encoded
  };
  const std::string too_long(70000, 'x');
  const BadInput kinds[] = {
      {"missing", nullptr},     {"empty", ""},      {"too long", too_long.c_str()},
      {"not a number", "abc"},  {"not utf8", "%FF"}, {"sql", "1' OR '1'='1"},
  };
  const std::string before = StateDigest();
  for (const EndpointSpec& endpoint : ApiEndpoints()) {
    // Without a plain field, most kinds would produce a valid request. Such endpoints get just the
    // raw kind, with the token itself sent as %FF, and the body over the cap.
    bool has_plain_field = false;
    for (const char* name : endpoint.fields) has_plain_field |= !IsTokenField(name);
    std::vector<std::pair<std::string, std::string>> bodies;
    for (const BadInput& kind : kinds) {
      const bool raw = kind.value != nullptr && std::string_view(kind.value) == "%FF";
      if (!has_plain_field && !raw) continue;
      std::string body;
      for (const char* name : endpoint.fields) {
        std::string value;
        if (IsTokenField(name)) {
          value = has_plain_field ? token_ : "%FF";
        } else if (kind.value == nullptr) {
          continue;
        } else {
          // EncodeForm writes a whole pair, such as "v=abc", and substr(2) drops the "v=" to leave
          // the encoded value. The raw kind skips this, since encoding would turn its percent sign
          // into %25.
          value = raw ? "%FF" : testing::EncodeForm({{"v", kind.value}}).substr(2);
        }
        body += (body.empty() ? "" : "&") + std::string(name) + "=" + value;
      }
      // The body is empty for an endpoint without fields, and also when the missing kind drops the
      // sole field, as with forgetmobile.php. An unknown field with a bad byte then stands in.
      if (body.empty()) body = "extra=%FF";
      bodies.emplace_back(kind.name, body);
    }
    bodies.emplace_back("over the cap", "x=" + std::string(kMaxBodyBytes + 1, 'y'));
    for (const auto& [kind, body] : bodies) {
      testing::HttpReply reply = server_.PostRaw(endpoint.name, body);
      ASSERT_EQ(reply.http_status, 200) << endpoint.name << " " << kind;
      ReplyProbe probe(reply.body);
      EXPECT_NE(probe.Int("status"), 1) << endpoint.name << " " << kind << ": " << reply.body;
      EXPECT_FALSE(probe.Text("message").empty()) << endpoint.name << " " << kind;
    }
  }
  EXPECT_EQ(StateDigest(), before);
}

}  // namespace
}  // namespace server

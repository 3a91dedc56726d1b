/*
 * Builds the body in one string, appending each field's name and value byte by byte through the
 * same escaping step.
 */
#include "platform/net/form_encoding.h"

#include <string_view>

namespace platform {
namespace {

bool KeptAsIs(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
         c == '-' || c == '.' || c == '_';
}

void AppendEncoded(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  for (char ch : text) {
    // Plain char may be signed, and a UTF-8 byte such as 0xC3 would then give a negative kHex
    // index; unsigned, it yields %C3.
    const auto c = static_cast<unsigned char>(ch);
    if (KeptAsIs(c)) {
      out.push_back(ch);
    } else if (c == ' ') {
      out.push_back('+');
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
}

}  // namespace

std::string EncodeForm(const std::vector<FormField>& fields) {
  std::string body;
  for (const FormField& field : fields) {
    if (!body.empty())
      body.push_back('&');
    AppendEncoded(field.name, body);
    body.push_back('=');
    AppendEncoded(field.value, body);
  }
  return body;
}

}  // namespace platform

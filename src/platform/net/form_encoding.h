// The application/x-www-form-urlencoded body of a POST: the fields in the order given,
// "name=value" joined by "&". Bytes of names and values (UTF-8 as given) are kept when
// they are ASCII letters, digits or one of "*-._", a space becomes "+", and every other
// byte is written as %XX with upper-case hex, as the HTML form serialiser does.
//
//   EncodeForm({{"tokenver", "98765 43210"}, {"password", "a&b"}})
//   // == "tokenver=98765+43210&password=a%26b"
//
// Threads: any.
#pragma once

#include <string>
#include <vector>

#include "platform/net/http_client.h"

namespace platform {

std::string EncodeForm(const std::vector<FormField>& fields);

}  // namespace platform

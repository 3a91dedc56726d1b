#include "client/foundation/endpoints.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace client {
namespace {

// The table is the single source of truth for requests: its rows must be internally consistent.
TEST(EndpointsTest, TableIsConsistent) {
  std::set<std::string_view> names;
  for (const Endpoint& row : AllEndpoints()) {
    EXPECT_TRUE(names.insert(row.name).second) << "duplicate " << row.name;
    if (!row.token_field.empty()) {
      EXPECT_NE(std::find(row.fields.begin(), row.fields.end(), row.token_field), row.fields.end())
          << row.name;
    }
  }
  EXPECT_EQ(names.size(), 30u);
  EXPECT_EQ(EndpointNamed("nosuch.php"), nullptr);
}

// Secret form fields are the endpoint's token field and the passwords, codes and
// references of the sign-in endpoints; an ordinary field is not one.
TEST(EndpointsTest, KnowsWhichFieldsCarrySecrets) {
  struct Case {
    const char* endpoint;
    const char* field;
    bool secret;
  } cases[] = {
      {"livewallet.php", "verToken", true},  {"getmail.php", "token", true},
      {"loginpass.php", "password", true},   {"loginpass.php", "tokenver", false},
      {"registerotp.php", "tokenver", true}, {"registerotp.php", "firebaseKey", true},
      {"forgetotp.php", "Forgetotp", true},  {"passwrodch.php", "NewPass", true},
      {"betplace.php", "amount", false},     {"forgetmobile.php", "Forgetmobile", false},
      {"nosuch.php", "password", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSecretField(c.endpoint, c.field), c.secret) << c.endpoint << " " << c.field;
  }
}

}  // namespace
}  // namespace client

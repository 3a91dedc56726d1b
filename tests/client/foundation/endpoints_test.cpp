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

struct WireCase {
  const char* name;
  platform::HttpMethod method;
  std::vector<std::string> fields;
  const char* token_field;
  SuccessTest test;
};

// Every endpoint as the server reads it, spelled out character by character: its name, its
// method, its form fields in the order sent, the field that carries the sign-in token and
// the success test. A misspelt constant or a swapped field shows here by name.
TEST(EndpointsTest, EveryEndpointSpeaksTheServersWireFormat) {
  using platform::HttpMethod;
  constexpr auto kPost = HttpMethod::kPost;
  constexpr auto A = SuccessTest::kA;
  constexpr auto B = SuccessTest::kB;
  constexpr auto C = SuccessTest::kC;
  const WireCase cases[] = {
      {"validatetoken.php", kPost, {"token"}, "token", B},
      {"loginpass.php", kPost, {"tokenver", "password"}, "", B},
      {"register.php", kPost, {"usermobile", "promocode", "password"}, "", B},
      {"registerotp.php", kPost, {"otpver", "tokenver", "firebaseKey"}, "", B},
      {"playasguestlogin.php", HttpMethod::kGet, {}, "", B},
      {"forgetmobile.php", kPost, {"Forgetmobile"}, "", B},
      {"forgetotp.php", kPost, {"Forgetmobile", "Forgetotp", "newpassword"}, "", B},
      {"passwrodch.php", kPost, {"verToken", "oldPass", "NewPass"}, "verToken", A},
      {"changebank.php", kPost,
       {"verToken", "AccountNumber", "IFSCCode", "BankHolder", "BankName"}, "verToken", A},
      {"changeupid.php", kPost, {"verToken", "Upiholeder", "UPiId"}, "verToken", A},
      {"livewalletdata.php", kPost, {"verToken"}, "verToken", A},
      {"livewallet.php", kPost, {"verToken"}, "verToken", A},
      {"market.php", kPost, {}, "", A},
      {"calendar.php", kPost, {"verToken", "calendar"}, "verToken", C},
      {"getpanna.php", kPost, {"Token"}, "Token", A},
      {"getrules.php", kPost, {"Token"}, "Token", C},
      {"betplace.php", kPost,
       {"verToken", "second", "SelectBtn", "MarketCount", "market", "amount", "panna",
        "opneclose"},
       "verToken", A},
      {"betplacedf.php", kPost,
       {"verToken", "marketjsom", "market", "amount", "panna", "MarketCount", "opneclose"},
       "verToken", A},
      {"gharabetting.php", kPost,
       {"verToken", "SelectBtn", "market", "amount", "panna", "opneclose"}, "verToken", A},
      {"depostierequest.php", kPost, {"verToken", "amount", "Trastiposn"}, "verToken", A},
      {"qrcode.php", kPost, {"Token"}, "Token", A},
      {"depostiehis.php", kPost, {"verToken", "page"}, "verToken", A},
      {"withrequest.php", kPost, {"verToken", "WithAMount", "type"}, "verToken", A},
      {"withdrawlhis.php", kPost, {"verToken", "page"}, "verToken", A},
      {"transferequest.php", kPost, {"verToken", "amount"}, "verToken", A},
      {"UnclearHistroy.php", kPost, {"verToken", "market"}, "verToken", A},
      {"mybirds.php", kPost, {"verToken", "mysqlQuery", "page"}, "verToken", A},
      {"getmail.php", kPost, {"token"}, "token", C},
      {"deletemail.php", kPost, {"token"}, "token", C},
      {"imageslider.php", kPost, {"Token"}, "Token", A},
  };
  ASSERT_EQ(std::size(cases), AllEndpoints().size());
  for (const WireCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Endpoint* row = EndpointNamed(c.name);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->method, c.method);
    EXPECT_EQ(std::vector<std::string>(row->fields.begin(), row->fields.end()), c.fields);
    EXPECT_EQ(row->token_field, c.token_field);
    EXPECT_EQ(row->test, c.test);
  }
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

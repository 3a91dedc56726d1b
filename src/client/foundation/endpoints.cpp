/*
 * Describes the server's endpoints in one constant table and answers lookups on it. The table is
 * built on the first call to AllEndpoints and then shared; EndpointNamed searches it by name, and
 * IsSecretField uses that row to tell which request fields are secret. A new endpoint therefore
 * needs a row here before the lookups know it.
 */
#include "client/foundation/endpoints.h"

#include <algorithm>

namespace client {

namespace {

using platform::HttpMethod;
using namespace endpoint;

// Each row gives the name, the method, the request fields, the field that carries the token, the
// success test, the secret fields and the log texts. Columns left out at the end take the defaults
// of Endpoint, so a row that sets a log text but has no secret fields must still write an empty
// list in between.
std::vector<Endpoint> BuildTable() {
  constexpr auto kPost = HttpMethod::kPost;
  constexpr auto A = SuccessTest::kA;
  constexpr auto B = SuccessTest::kB;
  constexpr auto C = SuccessTest::kC;
  return {
      {kValidateToken, kPost, {"token"}, "token", B, {}, "Token validation response: ",
       "Token validation failed: "},
      // "tokenver" carries the mobile number here, not the sign-in token.
      {kLoginPass, kPost, {"tokenver", "password"}, "", B, {"password"}},
      {kRegister, kPost, {"usermobile", "promocode", "password"}, "", B, {"password"}},
      // "tokenver" carries the one-time reference issued by "register.php".
      {kRegisterOtp, kPost, {"otpver", "tokenver", "firebaseKey"}, "", B,
       {"otpver", "tokenver", "firebaseKey"}},
      {kPlayAsGuestLogin, HttpMethod::kGet, {}, "", B},
      {kForgetMobile, kPost, {"Forgetmobile"}, "", B, {}, "Response: ", "Code request failed: "},
      {kForgetOtp, kPost, {"Forgetmobile", "Forgetotp", "newpassword"}, "", B,
       {"Forgetotp", "newpassword"}, "Response: ", "Password reset failed: "},
      {kPasswordChange, kPost, {"verToken", "oldPass", "NewPass"}, "verToken", A,
       {"oldPass", "NewPass"}},
      {kChangeBank, kPost, {"verToken", "AccountNumber", "IFSCCode", "BankHolder", "BankName"},
       "verToken", A},
      {kChangeUpi, kPost, {"verToken", "Upiholeder", "UPiId"}, "verToken", A},
      {kLiveWalletData, kPost, {"verToken"}, "verToken", A},
      {kLiveWallet, kPost, {"verToken"}, "verToken", A},
      {kMarket, kPost, {}, "", A, {}, "market : "},
      {kCalendar, kPost, {"verToken", "calendar"}, "verToken", C, {}, "Raw Response: "},
      {kGetPanna, kPost, {"Token"}, "Token", A},
      {kGetRules, kPost, {"Token"}, "Token", C},
      {kBetPlace, kPost,
       {"verToken", "second", "SelectBtn", "MarketCount", "market", "amount", "panna",
        "opneclose"},
       "verToken", A},
      {kBetPlaceDf, kPost,
       {"verToken", "marketjsom", "market", "amount", "panna", "MarketCount", "opneclose"},
       "verToken", A},
      {kGharaBetting, kPost,
       {"verToken", "SelectBtn", "market", "amount", "panna", "opneclose"}, "verToken", A},
      {kDepositRequest, kPost, {"verToken", "amount", "Trastiposn"}, "verToken", A},
      {kQrCode, kPost, {"Token"}, "Token", A},
      {kDepositHistory, kPost, {"verToken", "page"}, "verToken", A},
      {kWithdrawRequest, kPost, {"verToken", "WithAMount", "type"}, "verToken", A},
      {kWithdrawHistory, kPost, {"verToken", "page"}, "verToken", A},
      {kTransferRequest, kPost, {"verToken", "amount"}, "verToken", A},
      // Its body is logged as it comes, without a prefix.
      {kUnclearHistory, kPost, {"verToken", "market"}, "verToken", A, {}, ""},
      {kMyBirds, kPost, {"verToken", "mysqlQuery", "page"}, "verToken", A},
      {kGetMail, kPost, {"token"}, "token", C},
      {kDeleteMail, kPost, {"token"}, "token", C, {}, "Server Response: "},
      {kImageSlider, kPost, {"Token"}, "Token", A, {}, ""},
  };
}

}  // namespace

// The static local is initialised once, even with several threads calling, and is never changed
// afterwards, so references and row pointers taken from it stay valid until the program ends.
const std::vector<Endpoint>& AllEndpoints() {
  static const std::vector<Endpoint> table = BuildTable();
  return table;
}

// Null means the name is not in the table, so callers must check before using the row. The match
// is exact, and the first row wins if a name were entered twice.
const Endpoint* EndpointNamed(std::string_view name) {
  for (const Endpoint& row : AllEndpoints()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The answer depends on the endpoint as well as the field: "tokenver" is secret for kRegisterOtp,
// which lists it, but not for kLoginPass, where it carries the mobile number. An endpoint without
// a row gives false.
bool IsSecretField(std::string_view endpoint, std::string_view field) {
  const Endpoint* row = EndpointNamed(endpoint);
  if (row == nullptr) return false;
  // The token field is secret without being listed again: for kPasswordChange, "verToken" is
  // caught here and "oldPass" by the search below.
  if (!row->token_field.empty() && row->token_field == field) return true;
  return std::find(row->secret_fields.begin(), row->secret_fields.end(), field) !=
         row->secret_fields.end();
}

}  // namespace client

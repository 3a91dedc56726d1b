#include "client/foundation/endpoints.h"

namespace client {

namespace {

using platform::HttpMethod;
using namespace endpoint;

std::vector<Endpoint> BuildTable() {
  constexpr auto kPost = HttpMethod::kPost;
  constexpr auto A = SuccessTest::kA;
  constexpr auto B = SuccessTest::kB;
  constexpr auto C = SuccessTest::kC;
  return {
      {kValidateToken, kPost, {"token"}, "token", B},
      // "tokenver" carries the mobile number here, not the sign-in token.
      {kLoginPass, kPost, {"tokenver", "password"}, "", B},
      {kRegister, kPost, {"usermobile", "promocode", "password"}, "", B},
      // "tokenver" carries the one-time reference issued by "register.php".
      {kRegisterOtp, kPost, {"otpver", "tokenver", "firebaseKey"}, "", B},
      {kPlayAsGuestLogin, HttpMethod::kGet, {}, "", B},
      {kForgetMobile, kPost, {"Forgetmobile"}, "", B},
      {kForgetOtp, kPost, {"Forgetmobile", "Forgetotp", "newpassword"}, "", B},
      {kPasswordChange, kPost, {"verToken", "oldPass", "NewPass"}, "verToken", A},
      {kChangeBank, kPost, {"verToken", "AccountNumber", "IFSCCode", "BankHolder", "BankName"},
       "verToken", A},
      {kChangeUpi, kPost, {"verToken", "Upiholeder", "UPiId"}, "verToken", A},
      {kLiveWalletData, kPost, {"verToken"}, "verToken", A},
      {kLiveWallet, kPost, {"verToken"}, "verToken", A},
      {kMarket, kPost, {}, "", A},
      {kCalendar, kPost, {"verToken", "calendar"}, "verToken", C},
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
      {kUnclearHistory, kPost, {"verToken", "market"}, "verToken", A},
      {kMyBirds, kPost, {"verToken", "mysqlQuery", "page"}, "verToken", A},
      {kGetMail, kPost, {"token"}, "token", C},
      {kDeleteMail, kPost, {"token"}, "token", C},
      {kImageSlider, kPost, {"Token"}, "Token", A},
  };
}

}  // namespace

const std::vector<Endpoint>& AllEndpoints() {
  static const std::vector<Endpoint> table = BuildTable();
  return table;
}

const Endpoint* EndpointNamed(std::string_view name) {
  for (const Endpoint& row : AllEndpoints()) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

}  // namespace client

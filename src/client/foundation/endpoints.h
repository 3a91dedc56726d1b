// The server's endpoints as one table of data: name, method, form fields in order, the
// field that carries the sign-in token, the success test that judges a reply, the other
// fields that hold secrets, and the prefixes of the log lines about a reply. Controllers
// name an endpoint by its constant; the exchange reads everything else from its row.
#pragma once

#include <string_view>
#include <vector>

#include "platform/net/http_client.h"

namespace client {

// How an exchange's outcome is judged before its body is looked at.
//   kA: handled only when the transfer succeeded with HTTP 200; otherwise silent.
//   kB: sign-in endpoints; a failed transfer is a network error, another status a refusal.
//   kC: handled whenever the transfer succeeded; the status is not tested.
enum class SuccessTest { kA, kB, kC };

struct Endpoint {
  std::string_view name;
  platform::HttpMethod method = platform::HttpMethod::kPost;
  std::vector<std::string_view> fields;  // every form field, in the order sent
  std::string_view token_field;          // the field holding the sign-in token; empty if none
  SuccessTest test = SuccessTest::kA;
  // Fields besides the token field whose values are secrets (passwords, one-time codes and
  // references, the push token): never shown by the driver, masked in the log.
  std::vector<std::string_view> secret_fields = {};
  // Written before a handled reply's body in the log.
  std::string_view log_prefix = "Response: ";
  // Test B only: written before the body of an exchange that completed with another status.
  std::string_view refusal_prefix = "Login failed: ";
};

namespace endpoint {
inline constexpr std::string_view kValidateToken = "validatetoken.php";
inline constexpr std::string_view kLoginPass = "loginpass.php";
inline constexpr std::string_view kRegister = "register.php";
inline constexpr std::string_view kRegisterOtp = "registerotp.php";
inline constexpr std::string_view kPlayAsGuestLogin = "playasguestlogin.php";
inline constexpr std::string_view kForgetMobile = "forgetmobile.php";
inline constexpr std::string_view kForgetOtp = "forgetotp.php";
inline constexpr std::string_view kPasswordChange = "passwrodch.php";
inline constexpr std::string_view kChangeBank = "changebank.php";
inline constexpr std::string_view kChangeUpi = "changeupid.php";
inline constexpr std::string_view kLiveWalletData = "livewalletdata.php";
inline constexpr std::string_view kLiveWallet = "livewallet.php";
inline constexpr std::string_view kMarket = "market.php";
inline constexpr std::string_view kCalendar = "calendar.php";
inline constexpr std::string_view kGetPanna = "getpanna.php";
inline constexpr std::string_view kGetRules = "getrules.php";
inline constexpr std::string_view kBetPlace = "betplace.php";
inline constexpr std::string_view kBetPlaceDf = "betplacedf.php";
inline constexpr std::string_view kGharaBetting = "gharabetting.php";
inline constexpr std::string_view kDepositRequest = "depostierequest.php";
inline constexpr std::string_view kQrCode = "qrcode.php";
inline constexpr std::string_view kDepositHistory = "depostiehis.php";
inline constexpr std::string_view kWithdrawRequest = "withrequest.php";
inline constexpr std::string_view kWithdrawHistory = "withdrawlhis.php";
inline constexpr std::string_view kTransferRequest = "transferequest.php";
inline constexpr std::string_view kUnclearHistory = "UnclearHistroy.php";
inline constexpr std::string_view kMyBirds = "mybirds.php";
inline constexpr std::string_view kGetMail = "getmail.php";
inline constexpr std::string_view kDeleteMail = "deletemail.php";
inline constexpr std::string_view kImageSlider = "imageslider.php";
}  // namespace endpoint

// Every endpoint of the API, in the order of the features that own them.
const std::vector<Endpoint>& AllEndpoints();

// The row for `name`, or nullptr for a name the API does not have.
const Endpoint* EndpointNamed(std::string_view name);

// Whether form field `field` of `endpoint` carries a secret: the row's token field or one of
// its secret fields. False for a name the API does not have.
bool IsSecretField(std::string_view endpoint, std::string_view field);

}  // namespace client

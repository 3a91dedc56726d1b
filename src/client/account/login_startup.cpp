// The start-up part of Login: the token's age check at open, the validation of a stored
// token at 2 s and the sign-in panel shown at 3 s whatever the validation does.
#include <utility>

#include "client/account/login.h"
#include "client/foundation/store_keys.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/date_time.h"

namespace client {

namespace {

constexpr double kTokenLifetimeSeconds = 24 * 60 * 60;

}  // namespace

void Login::CheckAndRemoveExpiredToken() {
  platform::Prefs& prefs = context_.prefs;
  if (!prefs.HasKey(keys::kTokenSavedTime))
    return;
  const std::string saved_text = prefs.GetString(keys::kTokenSavedTime);
  const std::optional<platform::LocalDateTime> saved = platform::ParseIso8601(saved_text);
  if (!saved) {
    // The record always writes this form; anything else cannot date the token, so the
    // token is kept and the server decides whether it is still good.
    platform::LogWarning("TokenSavedTime is not a date: " + saved_text);
    return;
  }
  const double age = platform::SecondsBetween(*saved, context_.clock.LocalNow());
  if (age >= kTokenLifetimeSeconds) {
    prefs.RemoveKey(keys::kToken);
    prefs.RemoveKey(keys::kTokenSavedTime);
    platform::LogInfo("Token expired and removed.");
  } else {
    platform::LogInfo("Token is still valid.");
  }
}

void Login::gamestart() {
  activeMessage_ = false;
  Token_ = context_.prefs.GetString(keys::kToken);
  if (!Token_.empty()) {
    platform::Log::Instance().RegisterSecret(Token_);
    platform::LogInfo("Using the stored token to sign in.");
    tasks().Start(ValidateTokenCoroutine(Token_));
  } else {
    w_.LoginPanel->SetActive(true);
  }
}

void Login::LondingHide() {
  w_.LondingPanel->SetActive(false);
  w_.LoginPanel->SetActive(true);
}

platform::Task Login::ValidateTokenCoroutine(std::string token) {
  const Exchanged<AllResonseData> answer = co_await context_.api.Exchange<AllResonseData>(
      endpoint::kValidateToken, {}, std::move(token));
  if (!ReplyArrived(answer.end, {.network_line = w_.MessageText,
                                 .network_clearing = Clearing::kKeep,
                                 .status_line = w_.LoginError,
                                 .status_text = "Token validation failed",
                                 .invalid_line = w_.LoginError})) {
    co_return;
  }
  const AllResonseData& reply = answer.reply;
  if (reply.status != 1) {
    // The token stays stored: it is tried again at the next start until it expires.
    platform::LogInfo("Token is invalid. Please log in again.");
    ShowBriefly(*w_.LoginError, "Token is invalid. Please log in again.");
    co_return;
  }
  // Written before the Lobby is loaded: loading replaces the screen within the call, so a
  // text set afterwards would land on a screen no one sees any more.
  w_.LoginError->SetText("Watting For Login");
  SignIn(reply, SignInKind::kAccount);
}

}  // namespace client

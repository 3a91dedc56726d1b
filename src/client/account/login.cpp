#include "client/account/login.h"

#include <utility>
#include <vector>

#include "client/foundation/json_helper.h"
#include "client/foundation/screen_names.h"
#include "platform/log/log.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/button.h"
#include "platform/ui/screen_host.h"

namespace client {

namespace {

constexpr char kNetworkErrorText[] = "Network error. Please try again later.";

}  // namespace

Login::Login(platform::ui::Screen& screen,
             AppContext& context,
             LoginWidgets widgets,
             platform::PushMessaging* push)
    : Component(screen),
      context_(context),
      w_(widgets),
      push_(push),
      api_(context.urls.api_url, context.prefs),
      random_(std::random_device{}()) {
  BindWidgets();
}

Login::~Login() {
  if (subscribed_)
    push_->RemoveListener(this);
}

void Login::OnDestroy() {
  if (subscribed_)
    push_->RemoveListener(this);
  subscribed_ = false;
}

void Login::BindWidgets() {
  // A tap that lands after the screen closed (same frame) starts nothing.
  auto bind = [this](platform::ui::Button* button, void (Login::*operation)()) {
    button->clicked().Add([this, operation] {
      if (!stopped())
        (this->*operation)();
    });
  };
  bind(w_.LoginWithPassword, &Login::LoginWithPassword);
  bind(w_.TogglePasswordVisibility, &Login::TogglePasswordVisibility);
  bind(w_.PlayAsGuest, &Login::PlayAsGuest);
  bind(w_.RegsiterOtpSend, &Login::RegsiterOtpSend);
  bind(w_.RegsiterEnterOtp, &Login::RegsiterEnterOtp);
  bind(w_.Forgetpassword, &Login::Forgetpassword);
  bind(w_.ForGetOpt, &Login::ForGetOpt);
}

void Login::Start() {
  tasks().After(2, [this] { gamestart(); });
  tasks().After(3, [this] { LondingHide(); });
  CheckAndRemoveExpiredToken();
  GenerateCaptcha();
  StartFirebaseSetUp();
  tasks().EveryFrame([this](double) {
    if (host().BackPressedThisFrame())
      host().RequestQuit();
  });
}

platform::Task Login::Hidetext() {
  co_await platform::Wait(3);
  w_.MessageText->SetText("");
  w_.LoginError->SetText("");
}

void Login::ShowBriefly(platform::ui::Label& line, std::string text) {
  line.SetText(std::move(text));
  tasks().Start(Hidetext());
}

bool Login::ReplyToHandle(const platform::HttpResult& result, const FailureReport& report) {
  switch (Judge(SuccessTest::kB, result)) {
    case Verdict::kHandle:
      return true;
    case Verdict::kTransferFailed:
      platform::LogError("Network error: " + result.error);
      if (report.network_clearing == Clearing::kHidetext) {
        ShowBriefly(*report.network_line, kNetworkErrorText);
      } else {
        report.network_line->SetText(kNetworkErrorText);
      }
      return false;
    case Verdict::kOtherStatus:
      platform::LogError(std::string(report.status_prefix) + result.body);
      if (!report.status_text.empty()) {
        ShowBriefly(*report.status_line, std::string(report.status_text));
      }
      return false;
  }
  return false;
}

namespace {

template <typename T>
std::optional<T> FirstElement(std::string_view body) {
  std::vector<T> replies = JsonHelper::FromJson<T>(body);
  if (replies.empty()) {
    platform::LogError("Invalid response format or empty response");
    return std::nullopt;
  }
  return std::move(replies[0]);
}

}  // namespace

std::optional<AllResonseData> Login::FirstSignInReply(std::string_view body,
                                                      platform::ui::Label* invalid_line) {
  std::optional<AllResonseData> reply = FirstElement<AllResonseData>(body);
  if (!reply && invalid_line != nullptr)
    ShowBriefly(*invalid_line, "Invalid response format");
  return reply;
}

std::optional<ResponseData> Login::FirstCodeReply(std::string_view body) {
  return FirstElement<ResponseData>(body);
}

void Login::SignIn(const AllResonseData& reply, SignInKind kind) {
  WriteSignedInRecord(reply, kind, context_.prefs, context_.clock, context_.state.wallet);
  host().Load(kLobbyScreen);
}

}  // namespace client

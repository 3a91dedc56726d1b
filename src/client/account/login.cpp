#include "client/account/login.h"

#include <utility>

#include "platform/log/log.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/button.h"
#include "platform/ui/screen_host.h"

namespace client {

namespace {

constexpr char kLobbyScreenName[] = "Lobby";
constexpr char kNetworkErrorText[] = "Network error. Please try again later.";

}  // namespace

Login::Login(platform::ui::Screen& screen, AppContext& context, LoginWidgets widgets,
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
  if (subscribed_) push_->RemoveListener(this);
}

void Login::OnDestroy() {
  if (subscribed_) push_->RemoveListener(this);
  subscribed_ = false;
}

void Login::BindWidgets() {
  // A tap that lands after the screen closed (same frame) starts nothing.
  auto bind = [this](platform::ui::Button* button, void (Login::*operation)()) {
    button->clicked().Add([this, operation] {
      if (!stopped()) (this->*operation)();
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
    if (host().BackPressedThisFrame()) host().RequestQuit();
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

void Login::ShowNetworkError(const platform::HttpResult& result, platform::ui::Label& line,
                             Clearing clearing) {
  platform::LogError("Network error: " + result.error);
  if (clearing == Clearing::kHidetext) {
    ShowBriefly(line, kNetworkErrorText);
  } else {
    line.SetText(kNetworkErrorText);
  }
}

void Login::ShowLoginFailed(const platform::HttpResult& result, platform::ui::Label& line) {
  platform::LogError("Login failed: " + result.body);
  ShowBriefly(line, "Invalid username or password");
}

void Login::ShowInvalidFormat(platform::ui::Label& line) {
  platform::LogError("Invalid response format or empty response");
  ShowBriefly(line, "Invalid response format");
}

void Login::SignIn(const AllResonseData& reply, SignInKind kind) {
  WriteSignedInRecord(reply, kind, context_.prefs, context_.clock, context_.state.wallet);
  host().Load(kLobbyScreenName);
}

}  // namespace client

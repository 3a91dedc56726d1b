/*
 * Connects the sign-in screen's buttons to the controller's operations, runs the start-up time
 * line and holds the steps that network flows share. A flow such as LoginWithPasswords gives the
 * end of its exchange to ReplyArrived, which either lets it go on or shows the failure; an
 * accepted reply then goes to SignIn. Short-lived messages pass through ShowBriefly, which leaves
 * the clearing to Hidetext.
 */
#include "client/account/login.h"

#include <utility>

#include "client/foundation/screen_names.h"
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
      random_(std::random_device{}()) {
  BindWidgets();
}

// InitializeFirebase sets subscribed_ only after adding the listener, so the flag also implies
// that push_ is not null. OnDestroy resets it, which keeps a later destructor from removing the
// listener twice.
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

// Clears both lines, whichever of them ShowBriefly wrote to.
platform::Task Login::Hidetext() {
  co_await platform::Wait(3);
  w_.MessageText->SetText("");
  w_.LoginError->SetText("");
}

void Login::ShowBriefly(platform::ui::Label& line, std::string text) {
  line.SetText(std::move(text));
  tasks().Start(Hidetext());
}

// True only for kReply. `network_line` must be set, and `status_line` too unless `status_text` is
// empty; only `invalid_line` may be null.
bool Login::ReplyArrived(ExchangeEnd end, const FailureReport& report) {
  switch (end) {
    case ExchangeEnd::kReply:
      return true;
    case ExchangeEnd::kTransferFailed:
      if (report.network_clearing == Clearing::kHidetext) {
        ShowBriefly(*report.network_line, kNetworkErrorText);
      } else {
        report.network_line->SetText(kNetworkErrorText);
      }
      return false;
    case ExchangeEnd::kOtherStatus:
      if (!report.status_text.empty()) {
        ShowBriefly(*report.status_line, std::string(report.status_text));
      }
      return false;
    case ExchangeEnd::kNoReply:
      if (report.invalid_line != nullptr)
        ShowBriefly(*report.invalid_line, "Invalid response format");
      return false;
  }
  // Reached only by a value that no case names; it counts as no reply.
  return false;
}

// The record is written before the load is requested, so the Lobby finds it in place.
void Login::SignIn(const AllResonseData& reply, SignInKind kind) {
  WriteSignedInRecord(reply, kind, context_.prefs, context_.clock, context_.state.wallet);
  host().Load(kLobbyScreen);
}

}  // namespace client

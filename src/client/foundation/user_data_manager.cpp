#include "client/foundation/user_data_manager.h"

#include "platform/log/log.h"
#include "platform/runtime/time_awaiter.h"
#include "platform/ui/button.h"

namespace client {

UserDataManager::UserDataManager(platform::ui::Screen& screen, AppContext& context,
                                 MessageBannerWidgets banner)
    : Component(screen), context_(context), banner_(banner) {}

UserDataManager::~UserDataManager() {
  if (context_.state.Instance == this) context_.state.Instance = nullptr;
}

void UserDataManager::Start() {
  if (context_.state.Instance != nullptr && context_.state.Instance != this &&
      !context_.state.Instance->stopped()) {
    // One banner owner per run: a second Lobby controller steps aside.
    RemoveFromScreen();
    return;
  }
  context_.state.Instance = this;
  if (auto* close = banner_.ErrorPanel->FindAs<platform::ui::Button>("errorHide")) {
    close->clicked().Add([this] { errorHide(); });
  }
}

void UserDataManager::OnDestroy() {
  if (context_.state.Instance == this) context_.state.Instance = nullptr;
}

void UserDataManager::ErrorView(AppContext& context, std::string message, int delay) {
  UserDataManager* owner = context.state.Instance;
  if (owner == nullptr || owner->stopped()) {
    platform::LogWarning("Message dropped, no Lobby is open: " + message);
    return;
  }
  owner->tasks().Start(owner->ActiveMessage(std::move(message), delay));
}

platform::Task UserDataManager::ActiveMessage(std::string texts, int delay) {
  banner_.ErrorPanel->SetActive(true);
  banner_.ErrorText->SetText(std::move(texts));
  co_await platform::Wait(static_cast<double>(delay));
  banner_.ErrorPanel->SetActive(false);
  banner_.ErrorText->SetText("");
}

void UserDataManager::errorHide() {
  banner_.ErrorPanel->SetActive(false);
  banner_.ErrorText->SetText("");
}

}  // namespace client

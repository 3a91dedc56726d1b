/*
 * Tests the two password fields and sends the change as a single request. The button leads to
 * PasswrodChange, which starts ChangePass; that takes a pass from the in-flight guard and hands it
 * to Send, which waits for the answer and shows its message.
 */
#include "client/account/change_password.h"

#include <utility>
#include <vector>

#include "client/foundation/exchange.h"
#include "client/foundation/replies.h"
#include "client/foundation/user_data_manager.h"
#include "platform/ui/utf8_characters.h"

namespace client {

namespace {

// Both passwords must be longer than this many characters.
constexpr std::size_t kShortestRefused = 4;

// Four characters are refused and five are accepted. A null field counts as too short, which is
// what lets PasswrodChange dereference both pointers once the tests have passed.
bool TooShort(const platform::ui::TextField* field) {
  return field == nullptr || platform::ui::CountUtf8Characters(field->text()) <= kShortestRefused;
}

}  // namespace

ChangePassword::ChangePassword(platform::ui::Screen& screen,
                               AppContext& context,
                               platform::ui::TextField* old_password,
                               platform::ui::TextField* new_password,
                               platform::ui::Button* change_button)
    : Component(screen),
      OldPasswrod(old_password),
      NewPasswrod(new_password),
      context_(context),
      change_button_(change_button),
      in_flight_(change_button) {}

void ChangePassword::Start() {
  if (change_button_ != nullptr)
    change_button_->clicked().Add([this] { PasswrodChange(); });
}

void ChangePassword::PasswrodChange() {
  if (in_flight_.busy())
    return;
  if (TooShort(OldPasswrod)) {
    UserDataManager::ErrorView(context_, "Old Password invalid ", 2);
    return;
  }
  if (TooShort(NewPasswrod)) {
    UserDataManager::ErrorView(context_, "New Password invalid ", 2);
    return;
  }
  tasks().Start(ChangePass(OldPasswrod->text(), NewPasswrod->text()));
}

// Takes the pass without asking busy() or testing lengths; PasswrodChange does both beforehand.
platform::Task ChangePassword::ChangePass(std::string text, std::string text2) {
  return Send(std::move(text), std::move(text2), in_flight_.Begin());
}

platform::Task ChangePassword::Send(std::string text,
                                    std::string text2,
                                    RequestInFlight::Pass /*pass*/) {
  // The position tells the two passwords apart: the current one goes first, the new one second.
  std::vector<std::string> values = {std::move(text), std::move(text2)};
  const Exchanged<ChangePassResponse> answer = co_await context_.api.Exchange<ChangePassResponse>(
      endpoint::kPasswordChange, std::move(values));
  // A failed exchange has no reply to show, so it ends here without a banner.
  if (!answer.ok())
    co_return;
  UserDataManager::ErrorView(context_, answer.reply.message, answer.reply.status == 1 ? 3 : 1);
}

}  // namespace client

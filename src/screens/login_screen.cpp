/*
 * Assembles the sign-in screen in one pass: the layout is built first, since the controllers
 * attached after it are given its widgets. The language switch comes last, because its translator
 * is handed the whole screen.
 */
#include "screens/login_screen.h"

#include "client/account/firebase_notification.h"
#include "client/account/login.h"
#include "client/account/login_layout.h"
#include "client/account/notification_permission_checker.h"
#include "client/foundation/app_context.h"
#include "client/presentation/language_switch_layout.h"
#include "client/presentation/rainbow_text_effect.h"
#include "client/presentation/simple_translator.h"
#include "platform/ui/screen.h"
#include "screens/screen_texts.h"

namespace screens {

void BuildLoginScreen(platform::ui::Screen& screen, client::AppContext& context) {
  const client::LoginWidgets widgets = client::BuildLoginLayout(screen);
  // Login and FirebaseNotification are handed the same push_messaging from the context's state.
  screen.Attach<client::Login>(context, widgets, context.state.push_messaging);
  screen.Attach<client::FirebaseNotification>(context.state.push_messaging);
  screen.Attach<client::NotificationPermissionChecker>(context.state.notification_permission,
                                                       context.state.url_opener);
  screen.Attach<client::RainbowTextEffect>(context, widgets.LoadingTitle);
  // The switch sits at the foot of the sign-in card.
  client::LanguageSwitchWidgets language = client::BuildLanguageSwitch("LanguageSwitch");
  // Moves just the row into the panel; the rest of `language` is still needed below.
  widgets.LoginPanel->AddChild(std::move(language.row));
  // Made after the row has joined the panel, so the switch is already in place when the entries
  // are gathered.
  auto& translator = screen.Attach<client::SimpleTranslator>(
      client::LanguageEntries(screen, LoginTexts()), language.HindiBtn);
  client::BindLanguageSwitch(language, translator);
}

}  // namespace screens

// The Lobby's message banner: a panel with one line of text, hidden while idle, drawn
// above every other Lobby panel (an overlay), with a close control.
#pragma once

#include "platform/ui/label.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

struct MessageBannerWidgets {
  platform::ui::Panel* ErrorPanel = nullptr;
  platform::ui::Label* ErrorText = nullptr;
};

// Adds "ErrorPanel" (with "ErrorText" and the close button "errorHide") under `parent`.
// The close button is not bound here: the banner's controller binds it.
MessageBannerWidgets BuildMessageBanner(platform::ui::Node& parent);

}  // namespace client

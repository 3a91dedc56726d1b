// The inbox: a list panel (the messages' titles and times, and a delete-all button) and
// the reading panel of one message. A message row is a button holding the texts of
// MailRowText; its id is not shown and is what the button passes on.
//
//   InboxWidgets inbox = BuildInboxPanels(frame.Panels);
//   BindMailRows(inbox, [&](const Label& id) { ... });
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "client/foundation/panel_slots.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"

namespace client {

// Positions of a message row's text elements.
struct MailRowText {
  enum : std::size_t { kTitle, kTime, kId, kCount };
};

struct InboxWidgets {
  PanelSlots slots() const {
    return {{panel_slot::kMailOpen, MailOpenPanel}, {panel_slot::kInbox, InboxPanel}};
  }

  platform::ui::Panel* InboxPanel = nullptr;
  platform::ui::ListContainer* MailContainer = nullptr;
  platform::ui::Button* deledallmail = nullptr;
  platform::ui::Panel* MailOpenPanel = nullptr;
  platform::ui::Label* MailOpentext = nullptr;
  platform::ui::Label* MailOpentextTime = nullptr;
};

// Builds both hidden panels under `parent`, the reading panel above the list.
InboxWidgets BuildInboxPanels(platform::ui::Node& parent);

// Gives the list its row template; a row's tap passes its id text to `on_open`.
void BindMailRows(const InboxWidgets& inbox,
                  std::function<void(const platform::ui::Label&)> on_open);

std::unique_ptr<platform::ui::Node> BuildMailRow(
    const std::function<void(const platform::ui::Label&)>& on_open);

}  // namespace client

/*
 * Builds the inbox's list panel and reading panel, and the rows of the list. BuildInboxPanels
 * returns pointers to the widgets it made; BindMailRows then gives the list a template that calls
 * BuildMailRow with the shared `on_open`.
 */
#include "client/history/inbox_layout.h"

#include <utility>

#include "client/foundation/card_panel_layout.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddStyledLabel;
using platform::ui::Label;
using platform::ui::Styled;

// The labels are added as title, time and id, the order in which MailRowText indexes them, so the
// two have to change together.
std::unique_ptr<platform::ui::Node> BuildMailRow(const std::function<void(const Label&)>& on_open) {
  auto row = std::make_unique<platform::ui::Button>("MailRow");
  Styled(*row, "row-card");
  // The operator's words are shown as written, never read as markup.
  AddStyledLabel(*row, "MailTitle", "market-name").SetRichText(false);
  AddStyledLabel(*row, "MailTime", "market-time");
  Label& id = AddStyledLabel(*row, "MailId", "hidden-id");
  id.SetActive(false);
  // The id label is captured by reference and read at the tap, because its text is set after the
  // row is built. An empty `on_open` adds no handler.
  if (on_open)
    row->clicked().Add([&id, on_open] { on_open(id); });
  return row;
}

InboxWidgets BuildInboxPanels(platform::ui::Node& parent) {
  InboxWidgets w;
  const CardPanel list = AddCardPanel(parent, "InboxPanel", "InboxTitle", "Inbox");
  w.InboxPanel = list.panel;
  w.MailContainer = &AddScrolledList(*list.panel, "MailContainer");
  w.deledallmail = &platform::ui::AddCaptionedButton(*list.panel, "deledallmail", "Delete all",
                                                     "secondary-button");

  const CardPanel open = AddCardPanel(parent, "MailOpenPanel", "MailOpenTitle", "Message");
  w.MailOpenPanel = open.panel;
  w.MailOpentext = &AddStyledLabel(*open.panel, "MailOpentext", "message-text");
  w.MailOpentext->SetRichText(false);
  w.MailOpentextTime = &AddStyledLabel(*open.panel, "MailOpentextTime", "market-time");
  return w;
}

void BindMailRows(const InboxWidgets& inbox, std::function<void(const Label&)> on_open) {
  inbox.MailContainer->SetRowTemplate(
      [on_open = std::move(on_open)] { return BuildMailRow(on_open); });
}

}  // namespace client

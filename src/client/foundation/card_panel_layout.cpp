/*
 * Builds cards and scrolled lists under a given parent and returns non-owning access to them,
 * deriving the inner widgets' names from the caller's name.
 */
#include "client/foundation/card_panel_layout.h"

#include <utility>

#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Panel;
using platform::ui::Styled;

CardPanel AddCardPanel(platform::ui::Node& parent,
                       std::string name,
                       std::string title_name,
                       std::string title) {
  CardPanel card;
  card.panel = &Styled(parent.Add<Panel>(name), "card");
  Panel& row = Styled(card.panel->Add<Panel>(name + "TitleRow"), "title-row", Arrangement::kRow);
  card.title = &AddStyledLabel(row, std::move(title_name), "panel-title", std::move(title));
  card.close = &platform::ui::AddCaptionedButton(row, "Close" + name, "Close", "secondary-button");
  // The handler captures the panel pointer by value, since the card struct is a local that is gone
  // when the button is clicked.
  Panel* panel = card.panel;
  card.close->clicked().Add([panel] { panel->SetActive(false); });
  card.panel->SetActive(false);
  return card;
}

platform::ui::ListContainer& AddScrolledList(platform::ui::Node& parent, std::string name) {
  // The suffixed name is made before the name itself is moved into the list below.
  auto& scroll = Styled(parent.Add<platform::ui::ScrollView>(name + "Scroll"), "list-scroll");
  return Styled(scroll.Add<platform::ui::ListContainer>(std::move(name)), "list");
}

}  // namespace client

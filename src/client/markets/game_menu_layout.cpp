/*
 * Builds the game menu in two stages: BuildGameMenuPanel creates the hidden panel with an empty
 * list, and BindGameMenuRows later gives that list the template that makes its rows. A tap on a
 * row hands the row's own hidden code label to the bound callback, so the code travels as text and
 * is read at the time of the tap. The order in which a row's children are added is a contract,
 * because other code finds them by position.
 */
#include "client/markets/game_menu_layout.h"

#include <string>
#include <utility>

#include "client/foundation/game_catalog.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/scroll_view.h"

namespace client {

namespace {

using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;

constexpr platform::ui::Color kAccent{0.98f, 0.75f, 0.14f, 1};

}  // namespace

std::unique_ptr<Node> BuildGameMenuRow(const std::function<void(const Label&)>& on_choose) {
  auto row = std::make_unique<Button>("PannanIdd");
  row->SetLayout(LayoutHints{.arrangement = Arrangement::kRow, .style_class = "row-card"});
  // Images first in the row's order: 0 the accent strip, 1 the game's icon.
  auto& accent = row->Add<platform::ui::Image>("GameBackground");
  accent.SetColor(kAccent);
  accent.SetLayout(LayoutHints{.preferred_width = 6, .preferred_height = 40});
  row->Add<platform::ui::Image>("GameIcon")
      .SetLayout(LayoutHints{.preferred_width = 40, .preferred_height = 40, .style_class = "icon"});
  // The name must be added before the code: GameMenuRowText counts labels in this order, name 0
  // and code 1.
  Label& name = row->Add<Label>("GameName");
  name.SetLayout(LayoutHints{.style_class = "field-caption"});
  Label& code = row->Add<Label>("GameCode");
  // Hidden from the player but still needed: the tap handler passes this label on, and
  // MarketBetting::OpenMarketHide reads the code from it.
  code.SetActive(false);
  // Without a callback the row gets no handler, since calling an empty std::function throws. The
  // handler may hold `code` by reference because the label is a child of the button that owns the
  // handler; on_choose is copied, as the parameter is only a reference.
  if (on_choose)
    row->clicked().Add([&code, on_choose] { on_choose(code); });
  return row;
}

GameMenuWidgets BuildGameMenuPanel(Node& parent) {
  GameMenuWidgets w;
  w.SelectMakretType = &parent.Add<Panel>("SelectMakretType");
  w.SelectMakretType->SetLayout(LayoutHints{.style_class = "card"});
  Panel& title = w.SelectMakretType->Add<Panel>("GameMenuTitleRow");
  title.SetLayout(LayoutHints{.arrangement = Arrangement::kRow, .style_class = "title-row"});
  w.Marketname4 = &title.Add<Label>("Marketname4");
  w.Marketname4->SetLayout(LayoutHints{.style_class = "panel-title"});
  Button& close = title.Add<Button>("CloseGameMenu");
  close.SetLayout(LayoutHints{.style_class = "secondary-button"});
  close.Add<Label>("CloseGameMenuCaption", "Close");
  // The handler outlives this function, so it captures a copy of the panel pointer; a reference to
  // the local `w` would dangle after the return.
  Panel* menu = w.SelectMakretType;
  close.clicked().Add([menu] { menu->SetActive(false); });
  auto& scroll = w.SelectMakretType->Add<platform::ui::ScrollView>("GameMenuScroll");
  scroll.SetLayout(LayoutHints{.style_class = "list-scroll"});
  w.Container = &scroll.Add<platform::ui::ListContainer>("PannaGetAPi.Container");
  w.Container->SetLayout(LayoutHints{
      .arrangement = Arrangement::kColumn, .style_class = "menu-grid"});
  w.SelectMakretType->SetActive(false);
  return w;
}

// The template keeps its own on_choose and each row it builds copies it, so the caller's function
// need not stay alive.
void BindGameMenuRows(const GameMenuWidgets& menu, std::function<void(const Label&)> on_choose) {
  menu.Container->SetRowTemplate(
      [on_choose = std::move(on_choose)] { return BuildGameMenuRow(on_choose); });
}

std::vector<platform::ui::Picture> GameMenuIcons() {
  std::vector<platform::ui::Picture> icons;
  // Both ends are included, so a code's icon sits at index code - kFirst: kFirst + 2 is at index
  // 2.
  for (int i = game_code::kFirst; i <= game_code::kLast; ++i) {
    icons.push_back(platform::ui::Picture::Named("game" + std::to_string(i)));
  }
  return icons;
}

}  // namespace client

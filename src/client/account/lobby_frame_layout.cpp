/*
 * Builds the Lobby's fixed widget tree under one root and returns a struct of raw pointers into
 * it. The header, live-bet strip, marquee and panel stack go into a body, while the side panel and
 * the banner are added to the root after it, because the order of children decides what lies on
 * top. The builders share one LobbyFrameWidgets: each fills its own fields, and the side panel
 * also reads the open button that the header stored. Showing and hiding the side panel is the only
 * behaviour bound here.
 */
#include "client/account/lobby_frame_layout.h"

#include <memory>
#include <string>
#include <utility>

#include "client/foundation/side_menu.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Picture;
using platform::ui::Styled;

// One header figure: a caption over the amount, in a box of its own.
Label& AddWalletFigure(Node& parent, const std::string& name, std::string caption) {
  // The bare name goes to the amount, so a lookup by name reaches the label whose text changes;
  // "HomeMainWallet" gives HomeMainWalletBox, HomeMainWalletCaption and HomeMainWallet.
  Panel& box = Styled(parent.Add<Panel>(name + "Box"), "wallet-box");
  AddStyledLabel(box, name + "Caption", "wallet-caption", std::move(caption));
  return AddStyledLabel(box, name, "wallet-amount", "0");
}

void BuildHeader(Node& parent, LobbyFrameWidgets& w) {
  Panel& header = Styled(parent.Add<Panel>("Header"), "header", Arrangement::kRow);
  w.OpenSidePanel = &Styled(header.Add<Button>("OpenSidePanel"), "icon-button");
  w.OpenSidePanel->Add<platform::ui::Image>("OpenSidePanelIcon").SetPicture(Picture::Named("menu"));
  Panel& figures = Styled(header.Add<Panel>("Wallets"), "wallets", Arrangement::kGrid);
  // These hints repeat the arrangement and style class given to Styled, since members left out of
  // the initializer would go in as the struct's defaults. Four figures in two columns make two
  // rows.
  figures.SetLayout(
      LayoutHints{.arrangement = Arrangement::kGrid, .grid_columns = 2, .style_class = "wallets"});
  w.HomeMainWallet = &AddWalletFigure(figures, "HomeMainWallet", "Total wallet");
  w.HomeBetWallet1 = &AddWalletFigure(figures, "HomeBetWallet1", "Deposit");
  w.HomeLiveWallet = &AddWalletFigure(figures, "HomeLiveWallet", "Live bets");
  w.HomeUnclearWallet = &AddWalletFigure(figures, "HomeUnclearWallet", "Unclear");
  w.RotateImage = &Styled(header.Add<Button>("RotateImage"), "icon-button");
  // The picture is a child of the button and has its own pointer: taps belong to RotateImage, the
  // icon's look to Image.
  w.Image = &w.RotateImage->Add<platform::ui::Image>("Image");
  w.Image->SetPicture(Picture::Named(kRefreshPicture));
  w.Image->SetLayout(LayoutHints{.preferred_width = 32, .preferred_height = 32, .style_class = "icon"});
  w.Header = &header;
}

// Depends on the order in which children are added: the grid has four columns, and its eight
// labels are four headings followed by four figures.
void BuildLiveBetPanel(Node& parent, LobbyFrameWidgets& w) {
  Panel& model = Styled(parent.Add<Panel>("Model"), "live-bet", Arrangement::kGrid);
  model.SetLayout(
      LayoutHints{.arrangement = Arrangement::kGrid, .grid_columns = 4, .style_class = "live-bet"});
  // A heading over each figure, so the strip reads as market, staked, won and profit.
  for (const char* heading : {"Market", "Staked", "Won", "Profit"}) {
    AddStyledLabel(model, std::string("LiveBetHeading") + heading, "live-bet-heading", heading);
  }
  // Keep these in the order of the headings: the fifth child falls under the first heading and the
  // eighth under the fourth, so MatketName stands under Market and ProfitText under Profit.
  w.MatketName = &AddStyledLabel(model, "MatketName", "live-bet-market", "");
  w.BetText = &AddStyledLabel(model, "BetText", "live-bet-figure", "");
  w.WinText = &AddStyledLabel(model, "WinText", "live-bet-figure", "");
  w.ProfitText = &AddStyledLabel(model, "ProfitText", "live-bet-figure", "");
  model.SetActive(false);
  w.Model = &model;
}

void BuildSidePanel(Node& parent, LobbyFrameWidgets& w) {
  // The panel covers the whole screen: the menu at the left, and a shade over the rest of
  // the Lobby that closes the menu when tapped.
  Panel& side = Styled(parent.Add<Panel>("SidePanel"), "side-shade", Arrangement::kRow);
  Panel& menu = Styled(side.Add<Panel>("SidePanelMenu"), "side-panel");
  menu.SetLayout(LayoutHints{
      .arrangement = Arrangement::kColumn, .preferred_width = 300, .style_class = "side-panel"});
  // Added after the menu, so the row puts it to the menu's right. It stays a local because its one
  // handler is bound below and no controller needs it.
  Button& shade = Styled(side.Add<Button>("SidePanelShade"), "shade");
  Panel& title = Styled(menu.Add<Panel>("SidePanelTitle"), "title-row", Arrangement::kRow);
  w.profileImage1 = &title.Add<platform::ui::Image>("profileImage1");
  w.profileImage1->SetPicture(Picture::Named("profile"));
  w.profileImage1->SetLayout(
      LayoutHints{.preferred_width = 56, .preferred_height = 56, .style_class = "avatar"});
  Panel& user = Styled(title.Add<Panel>("SidePanelUser"), "heading");
  w.SildUserName = &AddStyledLabel(user, "SildUserName", "side-name", "");
  w.SildUseMobile = &AddStyledLabel(user, "SildUseMobile", "side-detail", "");
  w.CloseSidePanel = &Styled(title.Add<Button>("CloseSidePanel"), "icon-button");
  w.CloseSidePanel->Add<platform::ui::Image>("CloseSidePanelIcon").SetPicture(Picture::Named("close"));
  w.SideMenu = &Styled(menu.Add<Panel>("SideMenu"), "side-menu");
  // The chat is an entry of the menu, at its place among the features' entries.
  auto chat_entry = std::make_unique<Panel>(std::string(side_menu::kChat));
  Styled(*chat_entry, "side-menu-row");
  AddStyledLabel(*chat_entry, "ChatCaption", "field-caption", "Support on WhatsApp");
  Panel& chat = Styled(chat_entry->Add<Panel>("ChatLine"), "field-row", Arrangement::kRow);
  w.adminwhatsapp = &AddStyledLabel(chat, "adminwhatsapp", "side-detail", "");
  w.openWhatsapp = &Styled(chat.Add<Button>("openWhatsapp"), "chat-button");
  AddStyledLabel(*w.openWhatsapp, "openWhatsappCaption", "button-caption", "Chat");
  // Moving the unique_ptr hands over ownership without relocating the Panel, so adminwhatsapp and
  // openWhatsapp, taken while the entry was still detached, keep pointing at the same widgets.
  PlaceInSideMenu(*w.SideMenu, std::move(chat_entry));
  side.SetActive(false);
  w.SidePanel = &side;

  // The handlers copy this pointer instead of capturing `w`, which refers to a local of
  // BuildLobbyFrame and is gone by the time a button is tapped.
  Panel* panel = w.SidePanel;
  w.OpenSidePanel->clicked().Add([panel] { panel->SetActive(true); });
  w.CloseSidePanel->clicked().Add([panel] { panel->SetActive(false); });
  shade.clicked().Add([panel] { panel->SetActive(false); });
}

}  // namespace

LobbyFrameWidgets BuildLobbyFrame(Node& root) {
  root.SetLayout(LayoutHints{.arrangement = Arrangement::kOverlay, .style_class = "lobby-screen"});
  LobbyFrameWidgets w;
  Panel& body = Styled(root.Add<Panel>("LobbyBody"), "lobby-body");
  // Has to run before BuildSidePanel, which dereferences w.OpenSidePanel; until this call that
  // pointer is null.
  BuildHeader(body, w);
  BuildLiveBetPanel(body, w);
  // An overlay, so the unwrapped line never widens the screen: it is clipped and slides.
  w.MarqueeLine = &Styled(body.Add<Panel>("MarqueeLine"), "marquee-line", Arrangement::kOverlay);
  w.Marquee = &AddStyledLabel(*w.MarqueeLine, "Marquee", "marquee", "");
  w.Panels = &Styled(body.Add<Panel>("Panels"), "panel-stack", Arrangement::kOverlay);
  // Goes under the root and not the body, so that it overlays the header and the feature panels as
  // well.
  BuildSidePanel(root, w);
  // Last: the banner sits above every panel, the side panel included.
  w.banner = BuildMessageBanner(root);
  return w;
}

}  // namespace client

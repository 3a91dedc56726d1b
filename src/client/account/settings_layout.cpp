/*
 * Builds the two account cards under a given parent and returns structs of raw pointers to the
 * nodes that others need to reach. The pointers are good only as long as those nodes exist. Both
 * builders start from the same closable card and add their rows to its scrolling body. The close
 * button is the one click handled here; the other buttons are handed out without a handler.
 */
#include "client/account/settings_layout.h"

#include <string>

#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddField;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Button;
using platform::ui::ContentType;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;

// A hidden card with its title and a close button; returns the scrolling body that holds
// the card's content, so a long form fits the window.
Node& AddClosableCard(Node& parent,
                      Panel*& panel,
                      const std::string& name,
                      const std::string& title) {
  // Two results leave this function: the card through the `panel` reference, which fills the
  // caller's struct member, and the body as the return value. Child names are built from `name`,
  // so "SettingsPanel" gives "CloseSettingsPanel" and "SettingsPanelBody"; a new card needs a name
  // of its own.
  panel = &Styled(parent.Add<Panel>(name), "card");
  Panel& title_row = Styled(panel->Add<Panel>(name + "TitleRow"), "title-row", Arrangement::kRow);
  AddStyledLabel(title_row, name + "Title", "panel-title", title);
  Button& close = AddCaptionedButton(title_row, "Close" + name, "Close", "secondary-button");
  // The handler captures this copy of the pointer. `panel` refers to a member of the builder's
  // local struct, so capturing it by reference could dangle once the builder has returned.
  Panel* card = panel;
  close.clicked().Add([card] { card->SetActive(false); });
  panel->SetActive(false);
  // The scroll view is a sibling of the title row, so the title and close button stay in place
  // while the form scrolls.
  auto& scroll = Styled(panel->Add<platform::ui::ScrollView>(name + "Scroll"), "form-scroll");
  return Styled(scroll.Add<Panel>(name + "Body"), "form");
}

platform::ui::TextField& AddPasswordField(Node& parent, std::string name, std::string caption) {
  return AddField(parent, std::move(name), std::move(caption), ContentType::kPassword);
}

}  // namespace

SettingsWidgets BuildSettingsPanel(Node& parent) {
  SettingsWidgets w;
  Node& body = AddClosableCard(parent, w.SettingsPanel, "SettingsPanel", "Profile and password");
  Panel& picture = Styled(body.Add<Panel>("ProfilePictureRow"), "field-row", Arrangement::kRow);
  w.profileImage = &picture.Add<platform::ui::Image>("profileImage");
  // Set at build time so that the place is not empty when no picture has been saved; ProfileUpdate
  // replaces it when it has one to show.
  w.profileImage->SetPicture(platform::ui::Picture::Named(kDefaultProfilePicture));
  w.profileImage->SetLayout(
      LayoutHints{.preferred_width = 96, .preferred_height = 96, .style_class = "avatar"});
  w.OpenGallery = &AddCaptionedButton(picture, "OpenGallery", "Change picture", "secondary-button");

  AddStyledLabel(body, "ChangePasswordTitle", "section-title", "Change password");
  w.OldPasswrod = &AddPasswordField(body, "OldPasswrod", "Current password");
  w.NewPasswrod = &AddPasswordField(body, "NewPasswrod", "New password");
  w.PasswrodChange = &AddCaptionedButton(body, "PasswrodChange", "Change password");
  return w;
}

PayoutWidgets BuildPayoutPanel(Node& parent) {
  PayoutWidgets w;
  Node& body = AddClosableCard(parent, w.PayoutPanel, "PayoutPanel", "Payout details");
  // Created without text and kept in the struct, unlike the section titles, so that its text can
  // be set later.
  w.DetailsHeading = &AddStyledLabel(body, "DetailsHeading", "panel-subtitle");
  AddStyledLabel(body, "BankSectionTitle", "section-title", "Bank account");
  w.BankHolderInput =
      &AddField(body, "BankHolderInput", "Account holder name", ContentType::kStandard);
  w.AccountNumberInput =
      &AddField(body, "AccountNumberInput", "Account number", ContentType::kIntegerNumber);
  // An IFSC code contains letters as well as digits, so it cannot use the integer content type of
  // the account number.
  w.IFSCCodeInput = &AddField(body, "IFSCCodeInput", "IFSC code", ContentType::kStandard);
  w.BankNameInput = &AddField(body, "BankNameInput", "Bank name", ContentType::kStandard);
  w.UpdateBank = &AddCaptionedButton(body, "UpdateBank", "Save bank details");
  AddStyledLabel(body, "UpiSectionTitle", "section-title", "UPI");
  w.UPIHolderNameInput =
      &AddField(body, "UPIHolderNameInput", "UPI holder name", ContentType::kStandard);
  w.UPIIdInput = &AddField(body, "UPIIdInput", "UPI id", ContentType::kStandard);
  w.UpdateUpi = &AddCaptionedButton(body, "UpdateUpi", "Save UPI details");
  return w;
}

}  // namespace client

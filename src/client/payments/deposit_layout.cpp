/*
 * Builds the deposit card from top to bottom and collects pointers to the widgets that other
 * components drive. Depostie reads the two fields and listens to the deposit button, while
 * DownloadQRCode fills the picture and the UPI id and handles the copy button.
 */
#include "client/payments/deposit_layout.h"

#include "client/payments/payment_widgets.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::ContentType;
using platform::ui::LayoutHints;
using platform::ui::Panel;
using platform::ui::Picture;
using platform::ui::Styled;

DepositWidgets BuildDepositPanel(platform::ui::Node& parent) {
  DepositWidgets w;
  Panel& card = AddPaymentCard(parent, "DepositPanel", "Add Funds");
  w.DepositPanel = &card;
  w.MainWalletaddfundsPanel =
      &AddBalanceBox(card, "MainWalletaddfundsPanel", "Deposit wallet", "\u20b90");

  w.targetImage = &card.Add<platform::ui::Image>("targetImage");
  w.targetImage->SetPicture(Picture::Named(kQrPlaceholderPicture));
  // The preferred size is set here, so the card does not depend on the pixel size of the
  // downloaded picture.
  w.targetImage->SetLayout(
      LayoutHints{.preferred_width = 168, .preferred_height = 168, .style_class = "qr-code"});
  Panel& upi = Styled(card.Add<Panel>("UpiRow"), "field-row", Arrangement::kRow);
  w.UPIIDCopy = &AddStyledLabel(upi, "UPIIDCopy", "upi-id");
  w.CopyButon = &AddCaptionedButton(upi, "CopyButon", "Copy", "secondary-button");
  // The caption is looked up by name because a press of the copy button changes its text to
  // "Copied".
  w.CopyButonCaption = w.CopyButon->FindAs<platform::ui::Label>("CopyButonCaption");

  // The content type does not replace checking: Depostie still parses this text itself.
  w.AmountInput = &AddAmountField(card, "AmountInput", "Amount", ContentType::kDecimalNumber);
  w.TranstionInput =
      &AddAmountField(card, "Depostie.TranstionInput", "Transaction id", ContentType::kStandard);
  w.RequestDeposite = &AddCaptionedButton(card, "RequestDeposite", "Deposit");
  return w;
}

}  // namespace client

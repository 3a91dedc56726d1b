/*
 * Puts together the pieces that the payment panels repeat. Each helper adds its nodes under the
 * given parent, names the surrounding ones after the caller's `name`, and returns the one node the
 * caller goes on to use.
 */
#include "client/payments/payment_widgets.h"

#include <utility>

#include "platform/ui/button.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Panel;
using platform::ui::Styled;

Panel& AddPaymentCard(platform::ui::Node& parent, const std::string& name, std::string title) {
  Panel& card = Styled(parent.Add<Panel>(name), "card");
  Panel& title_row = Styled(card.Add<Panel>(name + "TitleRow"), "title-row", Arrangement::kRow);
  AddStyledLabel(title_row, name + "Title", "panel-title", std::move(title));
  platform::ui::Button& close =
      AddCaptionedButton(title_row, "Close" + name, "Close", "secondary-button");
  // The capture refers to the panel itself, not to the local reference, so it stays valid after
  // this function returns. The button sits inside the card and so cannot be pressed without it.
  close.clicked().Add([&card] { card.SetActive(false); });
  card.SetActive(false);
  return card;
}

platform::ui::TextField& AddAmountField(platform::ui::Node& parent,
                                        std::string name,
                                        std::string caption,
                                        platform::ui::ContentType type) {
  // The caption goes first: it is placed ahead of the field, and it needs `name`, which the next
  // statement moves away.
  AddStyledLabel(parent, name + "Caption", "field-caption", std::move(caption));
  auto& field = parent.Add<platform::ui::TextField>(std::move(name));
  field.SetLayout(platform::ui::LayoutHints{.style_class = "field"});
  field.SetContentType(type);
  return field;
}

platform::ui::Label& AddBalanceBox(platform::ui::Node& parent,
                                   const std::string& name,
                                   std::string caption,
                                   std::string amount) {
  Panel& box = Styled(parent.Add<Panel>(name + "Box"), "wallet-box");
  AddStyledLabel(box, name + "Caption", "wallet-caption", std::move(caption));
  // The amount label gets the bare name; "TranUnclearWallet" thus sits in "TranUnclearWalletBox"
  // beside "TranUnclearWalletCaption".
  return AddStyledLabel(box, name, "wallet-amount", std::move(amount));
}

platform::ui::ListContainer& AddScrollingList(platform::ui::Node& parent, std::string name) {
  // The scroll view's name is made before `name` is moved into the list. Callers get the inner
  // list, since rows are added there.
  auto& scroll = Styled(parent.Add<platform::ui::ScrollView>(name + "Scroll"), "list-scroll");
  return Styled(scroll.Add<platform::ui::ListContainer>(std::move(name)), "list");
}

}  // namespace client

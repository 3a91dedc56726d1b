/*
 * Builds the unclear wallet's card and the bet popup, and collects pointers to their parts in
 * UnclearWidgets. The bet lines get their row template here, but a market row needs a handler from
 * the caller. BindUnclearMarketRows therefore sets that template separately, and has to run before
 * market rows are added.
 */
#include "client/payments/unclear_layout.h"

#include <utility>

#include "client/payments/payment_widgets.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/widget_builders.h"

namespace client {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::Label;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Styled;

std::unique_ptr<Node> BuildUnclearMarketRow(
    const std::function<void(const Label&)>& marketHistroy) {
  auto row = std::make_unique<Panel>("UnclearMarketRow");
  Styled(*row, "row-card", Arrangement::kRow);
  AddStyledLabel(*row, "UnclearMarketName", "market-name");
  Label& id = AddStyledLabel(*row, "UnclearMarketId", "hidden-id");
  // Hidden from the user but still part of the row, as the carrier of the market id at position
  // kId.
  id.SetActive(false);
  platform::ui::Button& open = AddCaptionedButton(*row, "marketHistroy", "Bets", "primary-button");
  // The label is captured by reference because it lives in the same row as the button; the handler
  // is copied because the parameter is only borrowed. An empty handler is not bound, since calling
  // an empty std::function throws.
  if (marketHistroy)
    open.clicked().Add([&id, marketHistroy] { marketHistroy(id); });
  return row;
}

std::unique_ptr<Node> BuildUnclearLineRow() {
  auto row = std::make_unique<Panel>("UnclearHistroyPerfab");
  row->SetLayout(
      LayoutHints{.arrangement = Arrangement::kGrid, .grid_columns = 2, .style_class = "row-card"});
  // The order is that of UnclearLineRowText, from kAmount at 0 to kNumber at 3.
  for (const char* name : {"LineAmount", "LineGame", "LineHalf", "LineNumber"})
    AddStyledLabel(*row, name, "history-cell");
  return row;
}

UnclearWidgets BuildUnclearWalletPanels(Node& parent) {
  UnclearWidgets w;
  Panel& card = AddPaymentCard(parent, "UnclearWalletPanel", "Unclear Wallet");
  w.UnclearWalletPanel = &card;
  w.TranUnclearWallet = &AddBalanceBox(card, "TranUnclearWallet", "Unclear wallet", "0");
  w.TranstionInput = &AddAmountField(card, "TransferUnclear.TranstionInput", "Amount",
                                     platform::ui::ContentType::kIntegerNumber);
  w.RequestTransfer = &AddCaptionedButton(card, "RequestTransfer", "Transfer");
  AddStyledLabel(card, "UnclearMarketsTitle", "panel-title", "Markets");
  w.MarketContainer = &AddScrollingList(card, "UnclearHistroy.MarketContainer");

  // A sibling of the card, not its child, so closing one does not hide the other. Its close button
  // gets no action here; UnclearHistroy::Start connects it.
  Panel& popup = Styled(parent.Add<Panel>("PanelOn"), "card");
  w.PanelOn = &popup;
  Panel& title = Styled(popup.Add<Panel>("PanelOnTitleRow"), "title-row", Arrangement::kRow);
  AddStyledLabel(title, "PanelOnTitle", "panel-title", "Unclear Bets");
  w.PopupHide = &AddCaptionedButton(title, "PopupHide", "Close", "secondary-button");
  w.SHowError = &AddStyledLabel(popup, "UnclearHistroy.SHowError", "message");
  w.UnclearHistroyConatiner = &AddScrollingList(popup, "UnclearHistroyConatiner");
  w.UnclearHistroyConatiner->SetRowTemplate(BuildUnclearLineRow);
  popup.SetActive(false);
  return w;
}

void BindUnclearMarketRows(const UnclearWidgets& widgets,
                           std::function<void(const Label&)> marketHistroy) {
  // The template owns the handler and lends it to each row built, whose button then keeps its own
  // copy.
  widgets.MarketContainer->SetRowTemplate(
      [marketHistroy = std::move(marketHistroy)] { return BuildUnclearMarketRow(marketHistroy); });
}

}  // namespace client

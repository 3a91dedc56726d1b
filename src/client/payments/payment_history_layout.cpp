/*
 * Builds the node trees of the deposit and withdrawal lists and returns plain pointers into them,
 * which the parent's tree must outlive. BuildPaymentHistoryList does the work common to both
 * lists; the row builders are handed to the list container as its template. Row texts are found
 * later by position, so the name order in a row builder has to match its position enum.
 */
#include "client/payments/payment_history_layout.h"

#include <utility>

#include "client/payments/payment_widgets.h"
#include "platform/ui/layout_hints.h"
#include "platform/ui/widget_builders.h"

namespace client {

namespace {

using platform::ui::AddCaptionedButton;
using platform::ui::AddStyledLabel;
using platform::ui::Arrangement;
using platform::ui::LayoutHints;
using platform::ui::Node;
using platform::ui::Panel;
using platform::ui::Picture;
using platform::ui::Styled;

// Shared by the rows and the caption grid, so each caption takes the same cell as the text it
// names. With 2 columns, a deposit row's 4 texts fill 2 lines and a withdrawal row's 6 fill 3.
constexpr int kRowColumns = 2;

// A row card with its texts in a grid, in text-element order. It is darker than the
// other row cards, so the request states' pure red and grey still read against it.
std::unique_ptr<Node> BuildRow(std::string name, std::initializer_list<const char*> texts) {
  auto row = std::make_unique<Panel>(std::move(name));
  row->SetLayout(LayoutHints{.arrangement = Arrangement::kGrid,
                             .grid_columns = kRowColumns,
                             .style_class = "history-row"});
  for (const char* text : texts)
    AddStyledLabel(*row, text, "history-cell");
  return row;
}

}  // namespace

// In step with DepositRowText: "RequestState" is the third name, kState is 2. A name inserted here
// without its enum entry would shift the texts after it.
std::unique_ptr<Node> BuildDepositRow() {
  return BuildRow("DespositePerfab",
                  {"RequestType", "RequestAmount", "RequestState", "RequestTime"});
}

// In step with WithdrawalRowText. Tax and paid come before the state, so "RequestState" is at
// index 4 here but at 2 in a deposit row; the enums are not interchangeable.
std::unique_ptr<Node> BuildWithdrawalRow() {
  return BuildRow("WithdrawlsPerfab", {"RequestType", "RequestAmount", "RequestTax", "RequestPaid",
                                       "RequestState", "RequestTime"});
}

PaymentHistoryWidgets BuildPaymentHistoryList(Node& parent, PaymentHistoryList list) {
  PaymentHistoryWidgets w;
  const std::string& owner = list.owner;
  Panel& pages = Styled(parent.Add<Panel>(owner + ".Pages"), "field-row", Arrangement::kRow);
  w.BackPage = &AddCaptionedButton(pages, owner + ".BackPage", "Back", "secondary-button");
  // "1/1" agrees with the values current_Page and Total_page start with.
  w.ShowPage = &AddStyledLabel(pages, owner + ".ShowPage", "page-number", "1/1");
  w.NextPage = &AddCaptionedButton(pages, owner + ".NextPage", "Next", "secondary-button");
  w.GetMarketId = &AddCaptionedButton(pages, owner + ".GetMarketId", "Reload", "secondary-button");

  Panel& notice = Styled(parent.Add<Panel>(owner + ".Notice"), "empty-notice");
  w.SHowErrorImage = &notice.Add<platform::ui::Image>(owner + ".SHowErrorImage");
  w.SHowErrorImage->SetPicture(Picture::Named("empty"));
  w.SHowErrorImage->SetLayout(
      LayoutHints{.preferred_width = 64, .preferred_height = 64, .style_class = "icon"});
  // Only the picture is switched off; the label below stays active and is given no text here.
  w.SHowErrorImage->SetActive(false);
  w.SHowError = &AddStyledLabel(notice, owner + ".SHowError", "message");

  // The captions sit in the grid of the rows below them, outside the list.
  Panel& captions = parent.Add<Panel>(owner + ".Captions");
  captions.SetLayout(LayoutHints{
      .arrangement = Arrangement::kGrid, .grid_columns = kRowColumns, .style_class = "row-card"});
  for (std::string& caption : list.captions)
    AddStyledLabel(captions, owner + ".Caption" + caption, "field-caption", std::move(caption));
  w.container = &AddScrollingList(parent, std::move(list.container));
  w.container->SetRowTemplate(std::move(list.row));
  return w;
}

DepositHistoryWidgets BuildDepositHistoryPanel(Node& parent) {
  DepositHistoryWidgets w;
  w.DepositHistoryPanel = &AddPaymentCard(parent, "DepositHistoryPanel", "Deposit History");
  // The braces fill PaymentHistoryList by position: owner, container name, row builder, captions.
  // Swapping the first two would still compile, as both are strings.
  w.list = BuildPaymentHistoryList(*w.DepositHistoryPanel, {"DepositeHistory",
                                                            "DespositeConatiner",
                                                            BuildDepositRow,
                                                            {"Type", "Amount", "State", "Time"}});
  return w;
}

}  // namespace client

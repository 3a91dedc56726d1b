#include <gtest/gtest.h>

#include "platform/ui/list_container.h"
#include "tests/client/payments/payments_lobby.h"

namespace client {
namespace {

constexpr char kDeposits[] = "depostiehis.php";
constexpr char kWithdrawals[] = "withdrawlhis.php";

class PaymentHistoryTest : public ::testing::Test {
 protected:
  platform::ui::ListContainer& List(std::string_view path) {
    return static_cast<platform::ui::ListContainer&>(f_.NodeAt(path));
  }
  std::vector<std::string> RowTexts(std::string_view list, std::size_t k) {
    std::vector<std::string> texts;
    for (platform::ui::Label* label : List(list).Row(k)->TextElements())
      texts.push_back(label->text());
    return texts;
  }

  PaymentsLobby f_;
};

// Each state shows its label in its colour; the deposit row holds type, amount, state
// and time, the withdrawal row also the tax and the amount paid.
TEST_F(PaymentHistoryTest, RowsShowStateLabelsInTheirColours) {
  constexpr platform::ui::Color kYellow{1, 1, 0, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
  constexpr float kGrey = 128 / 255.0f;
  const struct {
    int passyafall;
    const char* label;
    platform::ui::Color color;
  } states[] = {{0, "Pending", kYellow},
                {1, "Success", kGreen},
                {2, "Unknown", {kGrey, kGrey, kGrey, 1}},
                {3, "Reject", kRed},
                {9, "Unknown", {kGrey, kGrey, kGrey, 1}}};
  std::vector<HistoryRecord> records;
  for (const auto& state : states)
    records.push_back({.passyafall = state.passyafall});
  records[3] = {.passyafall = 3, .amount = 250, .tax = 25, .paid = 225, .type = "Bank"};

  f_.OpenFromMenu("OpenDepositHistory");
  f_.Answer(kDeposits, PaymentsLobby::HistoryPage(records, 1));
  f_.OpenFromMenu("OpenWithdrawalPanel");
  f_.Answer(kWithdrawals, PaymentsLobby::HistoryPage(records, 1));
  ASSERT_EQ(List("DespositeConatiner").RowCount(), 5u);
  ASSERT_EQ(List("WithdrawlsConatiner").RowCount(), 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    const auto* deposit_state = List("DespositeConatiner").Row(k)->TextElements()[2];
    const auto* withdrawal_state = List("WithdrawlsConatiner").Row(k)->TextElements()[4];
    EXPECT_EQ(deposit_state->text(), states[k].label) << k;
    EXPECT_EQ(deposit_state->color(), states[k].color) << k;
    EXPECT_EQ(withdrawal_state->text(), states[k].label) << k;
    EXPECT_EQ(withdrawal_state->color(), states[k].color) << k;
  }
  EXPECT_EQ(RowTexts("DespositeConatiner", 3),
            (std::vector<std::string>{"Bank", "250", "Reject", "2026-05-01 10:00:00"}));
  EXPECT_EQ(
      RowTexts("WithdrawlsConatiner", 3),
      (std::vector<std::string>{"Bank", "250", "25", "225", "Reject", "2026-05-01 10:00:00"}));
}

// The page line starts at 1/1 with nothing loaded; next and back stop at both ends; a reply
// whose page count fell below the page shown moves to the new last page and loads it.
TEST_F(PaymentHistoryTest, PagingStaysWithinTheServersPages) {
  auto page_text = [&] { return f_.LabelAt("DepositeHistory.ShowPage").text(); };
  auto page_sent = [&] { return f_.LastFields(kDeposits).back(); };
  EXPECT_EQ(page_text(), "1/1");
  EXPECT_EQ(f_.SentTo(kDeposits), 0u);
  f_.OpenFromMenu("OpenDepositHistory");
  EXPECT_EQ(f_.LastFields(kDeposits), (std::vector<std::string>{"verToken=token-1", "page=1"}));
  f_.Answer(kDeposits, PaymentsLobby::HistoryPage({{}}, 3));
  EXPECT_EQ(page_text(), "1/3");
  f_.Tap("DepositeHistory.BackPage");
  EXPECT_EQ(f_.SentTo(kDeposits), 1u);
  f_.Tap("DepositeHistory.NextPage");
  EXPECT_EQ(page_sent(), "page=2");
  f_.Tap("DepositeHistory.NextPage");
  f_.Tap("DepositeHistory.NextPage");
  EXPECT_EQ(f_.SentTo(kDeposits), 3u);
  EXPECT_EQ(page_sent(), "page=3");
  f_.Answer(kDeposits, PaymentsLobby::HistoryPage({{}}, 3));
  f_.Answer(kDeposits, PaymentsLobby::HistoryPage({}, 2));  // page 3 is gone
  EXPECT_EQ(page_text(), "2/2");
  EXPECT_EQ(f_.SentTo(kDeposits), 4u);
  EXPECT_EQ(page_sent(), "page=2");
  f_.Answer(kDeposits, PaymentsLobby::HistoryPage({}, 0));  // no pages at all
  EXPECT_EQ(page_text(), "1/1");
  EXPECT_EQ(page_sent(), "page=1");
  f_.Tap("DepositeHistory.NextPage");
  EXPECT_EQ(f_.SentTo(kDeposits), 5u);
}

// An empty page, or one whose first record is not shown, removes the rows and shows
// "Data not Found" with its image; a failed load changes nothing; rows hide the notice.
TEST_F(PaymentHistoryTest, EmptyOrRefusedPageShowsTheNotice) {
  auto notice = [&] { return f_.LabelAt("Withdrawlarecords.SHowError").text(); };
  auto& image = f_.NodeAt("Withdrawlarecords.SHowErrorImage");
  f_.OpenFromMenu("OpenWithdrawalPanel");
  f_.Answer(kWithdrawals, PaymentsLobby::HistoryPage({{}, {}}, 1));
  EXPECT_EQ(List("WithdrawlsConatiner").RowCount(), 2u);
  for (const std::string& body :
       {PaymentsLobby::HistoryPage({}, 1), PaymentsLobby::HistoryPage({{}}, 1, 0),
        std::string(R"({"pagination":{"total_pages":1}})")}) {
    f_.Tap("Withdrawlarecords.GetMarketId");
    EXPECT_EQ(notice(), "");
    f_.Answer(kWithdrawals, body);
    EXPECT_EQ(List("WithdrawlsConatiner").RowCount(), 0u) << body;
    EXPECT_EQ(notice(), "Data not Found") << body;
    EXPECT_TRUE(image.active()) << body;
  }
  f_.Tap("Withdrawlarecords.GetMarketId");
  f_.Answer(kWithdrawals, "oops", 500);
  EXPECT_EQ(notice(), "");
  f_.Tap("Withdrawlarecords.GetMarketId");
  f_.Answer(kWithdrawals, PaymentsLobby::HistoryPage({{}}, 1));
  EXPECT_EQ(List("WithdrawlsConatiner").RowCount(), 1u);
  EXPECT_FALSE(image.active());
}

}  // namespace
}  // namespace client

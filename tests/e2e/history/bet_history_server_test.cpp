#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "client/foundation/endpoints.h"
#include "client/foundation/exchange.h"
#include "platform/ui/list_container.h"
#include "platform/ui/toggle.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/e2e/support/signed_in_lobby.h"

namespace client {
namespace {

using platform::ui::ListContainer;
using platform::ui::Toggle;

// Bets on two markets of their own, so the demo user's older bets never match a filter
// that ticks them: on Night Star's open half 127 and 136, settled by the open result 127
// (127 won, 136 lost), and on Late Star's close half single ank 4, still pending.
class BetHistoryServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(lobby_.started());
    night_ = AddMarket("Night Star", "20:00", "21:00");
    late_ = AddMarket("Late Star", "22:00", "23:00");
    lobby_.OpenLobby();
    Bet(night_, 1, 3, R"({"bets":[{"value":10,"index":"127"},{"value":20,"index":"136"}]})", "30");
    Bet(late_, 2, 1, R"({"bets":[{"value":10,"index":"4"}]})", "10");
    // Declared before the half closes, as an operator may with --force.
    lobby_.Admin({"result", "--market", std::to_string(night_), "--open", "127", "--force"});
    lobby_.Tap("OpenSidePanel");
    lobby_.Tap("OpenMyBirds");
    ASSERT_TRUE(lobby_.Settle());
  }

  int AddMarket(const std::string& name, const char* open, const char* close) {
    const std::string out =
        lobby_.Admin({"add-market", "--name", name, "--open", open, "--close", close});
    return std::stoi(out.substr(out.find("market ") + 7));
  }

  void Bet(int market, int half, int panna, const std::string& lines, const std::string& amount) {
    const std::string code = std::to_string(market) + std::to_string(half);
    const platform::HttpResult placed =
        ExchangeOnce(lobby_.loop(), lobby_.curl(), lobby_.context().api, endpoint::kBetPlace,
                     {"0", lines, code, std::to_string(market), amount, std::to_string(panna),
                      std::to_string(half)});
    ASSERT_NE(placed.body.find("\"status\":1"), std::string::npos) << placed.body;
  }

  // Sets the filter panel's toggles and market ticks, applies, and waits for the reply.
  void Filter(const std::set<int>& toggles, const std::set<int>& markets) {
    auto& screen = lobby_.screen();
    screen.Find("FillterPancel")->SetActive(true);
    for (int t = 1; t <= 5; ++t)
      screen.FindAs<Toggle>("togelopen" + std::to_string(t))->UserToggle(toggles.count(t) > 0);
    auto* rows = screen.FindAs<ListContainer>("ContainerPanel");
    for (std::size_t k = 0; k < rows->RowCount(); ++k) {
      const int id = std::stoi(static_cast<platform::ui::Label*>(rows->Row(k)->Child(2))->text());
      rows->Row(k)->FindAs<Toggle>("FilterMarketToggle")->UserToggle(markets.count(id) > 0);
    }
    lobby_.Tap("GetMarketIdFitter");
    ASSERT_TRUE(lobby_.Settle());
  }

  std::vector<std::string> Numbers() {
    std::vector<std::string> numbers;
    auto* rows = lobby_.screen().FindAs<ListContainer>("MyBirdConatiner");
    for (std::size_t k = 0; k < rows->RowCount(); ++k)
      numbers.push_back(rows->Row(k)->TextElements()[0]->text());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  SignedInLobby lobby_;
  int night_ = 0;
  int late_ = 0;
};

// The unfiltered history starts with the new bets: the won line "+winnings" in green, the
// lost one "-stake" in red, the pending one "-stake" too.
TEST_F(BetHistoryServerTest, WonAndLostRowsWithTheirColours) {
  auto* rows = lobby_.screen().FindAs<ListContainer>("MyBirdConatiner");
  ASSERT_GE(rows->RowCount(), 3u);
  int won = 0, lost = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    const auto texts = rows->Row(k)->TextElements();
    if (texts[0]->text() == "127") {
      ++won;
      EXPECT_TRUE(texts[4]->text().starts_with("+") && texts[4]->text() != "+0")
          << texts[4]->text();
      EXPECT_EQ(texts[4]->color(), (platform::ui::Color{0, 1, 0, 1}));
      EXPECT_EQ(texts[1]->text(), "Night Star  (Open)");
      EXPECT_EQ(texts[3]->text(), "Single Pana");
    } else if (texts[0]->text() == "136") {
      ++lost;
      EXPECT_EQ(texts[4]->text(), "-20");
      EXPECT_EQ(texts[4]->color(), (platform::ui::Color{1, 0, 0, 1}));
    } else {
      EXPECT_EQ(texts[0]->text(), "4");
      EXPECT_EQ(texts[1]->text(), "Late Star  (Close)");
    }
  }
  EXPECT_EQ(won, 1);
  EXPECT_EQ(lost, 1);
}

// Each filter the screen builds is accepted by the server and returns exactly its bets.
TEST_F(BetHistoryServerTest, EachFilterReturnsItsBets) {
  using Numbers_t = std::vector<std::string>;
  const std::set<int> both = {night_, late_};
  struct Case {
    const char* name;
    std::set<int> toggles;
    std::set<int> markets;
    Numbers_t numbers;
  } cases[] = {
      {"both markets", {}, both, {"127", "136", "4"}},
      {"open half", {1}, both, {"127", "136"}},
      {"close half", {2}, both, {"4"}},
      {"both halves", {1, 2}, both, {"127", "136", "4"}},
      {"won", {3}, both, {"127"}},
      {"lost", {4}, both, {"136"}},
      {"pending", {5}, both, {"4"}},
      {"won or lost", {3, 4}, both, {"127", "136"}},
      {"one market", {}, {late_}, {"4"}},
      {"open half and won on one market", {1, 3}, {night_}, {"127"}},
  };
  for (const Case& c : cases) {
    Filter(c.toggles, c.markets);
    EXPECT_EQ(Numbers(), c.numbers) << c.name;
    EXPECT_EQ(lobby_.Text("SHowError"), "") << c.name;
  }
  // Nothing matches: the server accepts the filter and the notice shows.
  Filter({2, 3}, both);
  EXPECT_EQ(Numbers(), Numbers_t{});
  EXPECT_EQ(lobby_.Text("SHowError"), "Data not Found");
}

}  // namespace
}  // namespace client

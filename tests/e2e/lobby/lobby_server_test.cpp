/*
 * Walks one signed-in session through the Lobby screen against the reference server: sign-in,
 * balances, market list, game menu, logout. The test first fetches the balances itself, then loads
 * the screen and compares its labels with that reply. The market and menu rows are compared with
 * the JSON texts kept in state_, where pressing a market's button also leaves the chosen market
 * and half. Logout is checked both in prefs_ and in a store reopened from disk.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "client/foundation/exchange.h"
#include "client/foundation/decimal_text.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/replies.h"
#include "client/foundation/signed_in_record.h"
#include "client/foundation/user_data_manager.h"
#include "client/foundation/market_records.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/prefs.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/frame_loop.h"
#include "platform/runtime/manual_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen_host.h"
#include "screens/lobby_screen.h"
#include "tests/e2e/lobby/lobby_server_fixture.h"
#include "tests/e2e/support/live_exchange.h"
#include "tests/support/server/reference_server.h"
#include "tests/support/temp_dir.h"

namespace client {
namespace {

using LobbyServerTest = LobbyServerFixture;

// Signed in, the Lobby shows the server's balances and markets; the open half of a market
// still open leads to the game menu from "getpanna.php"; logout returns to Login with the
// token and the mobile gone from the stored file.
TEST_F(LobbyServerTest, SignInLobbyMarketEntryAndLogout) {
  const auto login =
      JsonHelper::FromJson<AllResonseData>(Exchange("loginpass.php", {kDemoMobile, kDemoPassword}));
  ASSERT_EQ(login.size(), 1u);
  ASSERT_EQ(login[0].status, 1) << login[0].message;
  // The record has to be written before the Lobby loads, and before the balance request below,
  // which carries no values to name the user.
  WriteSignedInRecord(login[0], SignInKind::kAccount, prefs_, clock_, state_.wallet);
  const auto balances = JsonHelper::FromJson<walletdataApi>(Exchange("livewalletdata.php", {}));
  ASSERT_EQ(balances.size(), 1u);

  ASSERT_TRUE(screens_.Load("Lobby"));
  auto* markets = At<platform::ui::ListContainer>("MarketGet.MarketContainer");
  auto* menu = At<platform::ui::ListContainer>("PannaGetAPi.Container");
  ASSERT_TRUE(markets != nullptr && menu != nullptr);
  // Filled lists alone are not enough: the balance labels may depend on another reply, so no
  // request may be left pending either.
  ASSERT_TRUE(RunUntil([&] {
    return markets->RowCount() > 0 && menu->RowCount() > 0 && !loop_.http().HasPending();
  }));
  EXPECT_EQ(At<platform::ui::Label>("HomeMainWallet")->text(),
            DecimalText(balances[0].wallet + balances[0].WinAmount));
  EXPECT_EQ(At<platform::ui::Label>("HomeBetWallet1")->text(), DecimalText(balances[0].wallet));
  EXPECT_EQ(At<platform::ui::Label>("SildUseMobile")->text(), kDemoMobile);

  const auto cached = JsonHelper::FromJson<Marketdata>(state_.MarketsData);
  ASSERT_EQ(cached.size(), markets->RowCount());
  std::optional<std::size_t> open_row;
  for (std::size_t i = 0; i < cached.size() && !open_row; ++i) {
    // The opening time is placed on the clock's current date. With the clock starting at 10:00, a
    // market opening at 11:00 qualifies, while one at 09:30 or exactly 10:00 does not; a time that
    // yields no value is skipped.
    const auto opens = platform::TimeOnDate(cached[i].opentime, clock_.LocalNow());
    if (opens && opens->utc > clock_.LocalNow().utc)
      open_row = i;
  }
  ASSERT_TRUE(open_row.has_value()) << state_.MarketsData;
  EXPECT_EQ(markets->Row(*open_row)->TextElements()[0]->text(), cached[*open_row].marketname);
  auto* open = markets->Row(*open_row)->FindAs<platform::ui::Button>("OpenMaketOpen");
  ASSERT_EQ(open->Press(), platform::ui::InputResult::kAccepted);
  EXPECT_TRUE(At<platform::ui::Panel>("SelectMakretType")->active());
  EXPECT_EQ(state_.SelectMarketl, cached[*open_row].id);
  EXPECT_EQ(state_.openclose, 1);
  EXPECT_EQ(menu->RowCount(), JsonHelper::FromJson<PananData>(state_.PananaDataSave).size());

  At<platform::ui::Panel>("SidePanel")->SetActive(true);
  ASSERT_EQ(At<platform::ui::Button>("Logout")->Press(), platform::ui::InputResult::kAccepted);
  loop_.Tick(0.016);
  EXPECT_EQ(screens_.current_name(), "Login");
  EXPECT_FALSE(prefs_.HasKey("Token")) << prefs_.GetString("Token");
  platform::Prefs reopened(dir_.FilePath("prefs.json"));
  EXPECT_FALSE(reopened.HasKey("Token"));
  EXPECT_FALSE(reopened.HasKey("mobile"));
  // The name outlives logout, unlike the token and the mobile.
  EXPECT_EQ(reopened.GetString("UserName"), login[0].name);
}

}  // namespace
}  // namespace client

// Every screen state that scripts/screenshots writes, reached the same way against the
// demo server and drawn by the Qt renderer off screen, checked for cut-off text,
// overlapping controls, contrast and touch-target size.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>

#include <QColor>
#include <QFontMetrics>
#include <QImage>

#include "desktop/theme.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "tests/e2e/desktop/child_process.h"
#include "tests/e2e/desktop/demo_world.h"
#include "tests/e2e/desktop/driven_client.h"
#include "tests/e2e/desktop/layout_audit.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr char kPassword[] = "layout-demo";
// Mid-day, so the demo's markets are spread over open, half-open and closed.
constexpr char kNow[] = "2026-03-02T12:00:00+05:30";
// The demo's special range starts at market 10, whose open half lies ahead at mid-day.
constexpr int kSpecialMarket = 10;

// Rules the screens break on purpose. `state` empty means every state.
struct KnownBreak {
  const char* state;
  const char* node;
  const char* rule;
  const char* reason;
};
constexpr KnownBreak kKnownBreaks[] = {
    {"", "Marquee", kClippedText,
     "the operator's message is one line that slides through the window, cut at both edges"},
};

bool Known(const std::string& state, const LayoutFinding& finding) {
  for (const KnownBreak& known : kKnownBreaks) {
    if ((known.state[0] == '\0' || state == known.state) && finding.node == known.node &&
        finding.rule == known.rule) {
      return true;
    }
  }
  return false;
}

class LayoutAuditTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(world_.server(), nullptr) << world_.error();
    client_ = std::make_unique<DrivenClient>(
        world_.server()->api_url(), world_.server()->image_url(), world_.dir() / "data", kNow);
  }

  // Audits what is drawn now as state `name`.
  void Check(const std::string& name) {
    client_->Render();
    LayoutFigures figures;
    for (const LayoutFinding& finding :
         AuditLayout(*client_->driver().app().host().current(), client_->renderer(),
                     client_->viewport(), figures)) {
      if (!Known(name, finding)) {
        ADD_FAILURE() << name << ": " << finding.rule << " " << finding.node << ": "
                      << finding.detail;
      }
    }
    ++states_;
    labels_ += figures.labels;
    targets_ += figures.targets;
  }

  DemoWorld world_{{"--demo-password", kPassword, "--now", kNow}};
  std::unique_ptr<DrivenClient> client_;
  int states_ = 0;
  int labels_ = 0;
  int targets_ = 0;
};

// The whole tour of the screenshots: Login's panels and its message, the Lobby with its
// side panel, charts and one chart, the rules, the inbox and a message, banner, game menu,
// the grid with its add-market picker, preview and a placed bet, Jodi, the digit panels,
// the live-bet strip, the bet history and its filter, the payment panels and the exit
// popup.
TEST_F(LayoutAuditTest, EveryScreenshotStatePassesTheLayoutRules) {
  DrivenClient& c = *client_;
  c.Ok(R"({"cmd":"advance","seconds":0.5})");
  Check("login-loading");
  c.Ok(R"({"cmd":"advance","seconds":3})");
  c.Ok(R"({"cmd":"settle"})");
  Check("login-sign-in");
  c.Ok(R"({"cmd":"tap","path":"LoginWithPassword"})");
  Check("login-message");
  c.Ok(R"({"cmd":"tap","path":"OpenRegisterPanel"})");
  Check("login-register");
  c.Ok(R"({"cmd":"tap","path":"CloseRegisterPanel"})");
  c.Ok(R"({"cmd":"tap","path":"OpenForgetPacel"})");
  Check("login-recovery");
  c.Ok(R"({"cmd":"tap","path":"CloseForgetPacel"})");

  c.SignIn("9876543210", kPassword);
  Check("lobby");
  // At least four markets fit in the window, buttons and all.
  int rows_in_view = 0;
  while (c.PlaceOf("MarketGet.MarketContainer/" + std::to_string(rows_in_view) + "/OpenMaketClose")
             .bottom() < kPhoneHeight) {
    ++rows_in_view;
  }
  EXPECT_GE(rows_in_view, 4);
  // The end of the list, where the markets still open count down.
  c.Ok(R"({"cmd":"scroll","path":"MarketGet.MarketContainerScroll","x":0,"y":0})");
  Check("lobby-list-end");
  c.Ok(R"({"cmd":"scroll","path":"MarketGet.MarketContainerScroll","x":0,"y":1})");
  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  Check("lobby-side-panel");
  c.Ok(R"({"cmd":"tap","path":"OpenChartList"})");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  c.Ok(R"({"cmd":"settle"})");
  Check("lobby-charts");
  c.Ok(R"({"cmd":"tap","path":"ChartContainer/0/CalendarIdd"})");
  c.Ok(R"({"cmd":"settle"})");
  Check("lobby-chart");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  // The side menu's other lists; each entry slides the side panel aside.
  auto open_from_side_menu = [&](const std::string& entry) {
    c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
    c.Ok(R"({"cmd":"tap","path":")" + entry + "\"}");
    c.Ok(R"({"cmd":"settle"})");
  };
  open_from_side_menu("OpenRules");
  c.Ok(R"({"cmd":"advance","seconds":0.5})");
  Check("lobby-rules");
  c.Ok(R"({"cmd":"back"})");
  open_from_side_menu("OpenInbox");
  c.Ok(R"({"cmd":"advance","seconds":0.5})");
  Check("lobby-inbox");
  c.Ok(R"({"cmd":"tap","path":"MailContainer/0"})");
  Check("lobby-inbox-message");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  if (c.Shown("SidePanel"))
    c.Ok(R"({"cmd":"back"})");
  // The account panels: the settings with a picked picture, the payout details, and the
  // Lobby and its side menu in Hindi.
  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  c.Ok(R"({"cmd":"tap","path":"OpenSettings"})");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  Check("lobby-settings");
  QImage photo(320, 240, QImage::Format_RGB32);
  photo.fill(QColor(40, 120, 200));
  const std::string photo_file = (world_.dir() / "photo.png").string();
  ASSERT_TRUE(photo.save(QString::fromStdString(photo_file), "PNG"));
  c.Ok(R"({"cmd":"pick","file":")" + photo_file + "\"}");
  c.Ok(R"({"cmd":"tap","path":"OpenGallery"})");
  Check("lobby-profile-picture");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  c.Ok(R"({"cmd":"tap","path":"OpenPayoutDetails"})");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  Check("lobby-payout-details");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  c.Ok(R"({"cmd":"tap","path":"Hindi"})");
  Check("lobby-side-panel-hindi");
  c.Ok(R"({"cmd":"tap","path":"CloseSidePanel"})");
  Check("lobby-hindi");
  // Rows built after the switch: the wallet refresh reloads the market list a minute on,
  // and the new rows' countdowns start 2 s later.
  c.Ok(R"({"cmd":"advance","seconds":61})");
  c.Ok(R"({"cmd":"settle"})");
  c.Ok(R"({"cmd":"advance","seconds":2.5})");
  Check("lobby-hindi-refreshed");
  c.Ok(R"({"cmd":"tap","path":"OpenSidePanel"})");
  c.Ok(R"({"cmd":"tap","path":"English"})");
  c.Ok(R"({"cmd":"tap","path":"CloseSidePanel"})");

  // The first rows are closed at mid-day: a tap shows the banner; the first open one
  // opens the game menu.
  int row = 0;
  for (; row < 8; ++row) {
    c.Ok(R"({"cmd":"tap","path":"MarketGet.MarketContainer/)" + std::to_string(row) +
         R"(/OpenMaketOpen"})");
    c.Ok(R"({"cmd":"settle"})");
    if (c.Shown("SelectMakretType"))
      break;
    if (row == 0 && c.Shown("ErrorPanel"))
      Check("lobby-banner");
    c.Ok(R"({"cmd":"advance","seconds":1.5})");
  }
  ASSERT_LT(row, 8) << "no open market among the first rows";
  Check("lobby-game-menu");

  // Enters the open market again and chooses the game of menu row `game`.
  const std::string market = "MarketGet.MarketContainer/" + std::to_string(row) + "/OpenMaketOpen";
  auto choose_game = [&](int game, bool menu_open) {
    if (!menu_open)
      c.Ok(R"({"cmd":"tap","path":")" + market + "\"}");
    c.Ok(R"({"cmd":"tap","path":"PannaGetAPi.Container/)" + std::to_string(game) + "\"}");
    c.Ok(R"({"cmd":"settle"})");
  };
  choose_game(2, true);
  Check("betting-grid");
  c.Ok(R"({"cmd":"scroll","path":"scrollRect","x":0,"y":0})");
  Check("betting-grid-end");
  c.Ok(R"({"cmd":"scroll","path":"scrollRect","x":0,"y":1})");
  c.Ok(R"({"cmd":"advance","seconds":0.2})");  // the fields unlock once scrolling stops
  c.Ok(R"({"cmd":"tap","path":"ShowMarket1"})");
  c.Ok(R"({"cmd":"settle"})");
  Check("betting-add-market");
  c.Ok(R"({"cmd":"tap","path":"CancelAddMarket"})");
  c.Ok(R"({"cmd":"set","path":"BetInputcontainer/InputPerfab/Amount","text":"10"})");
  c.Ok(R"({"cmd":"tap","path":"ShowArrayBet"})");
  Check("betting-preview");
  c.Ok(R"({"cmd":"tap","path":"CloseBetArrayPanel"})");
  c.Ok(R"({"cmd":"tap","path":"Submit"})");
  c.Ok(R"({"cmd":"settle"})");
  Check("betting-placed");
  c.Ok(R"({"cmd":"back"})");

  choose_game(1, false);
  Check("betting-jodi");
  c.Ok(R"({"cmd":"back"})");
  choose_game(6, false);
  Check("betting-digit-panel");
  c.Ok(R"({"cmd":"back"})");
  // "SP DP TP MOTOR", the longest game name, on its own line under the market's.
  choose_game(9, false);
  Check("betting-motor");
  c.Ok(R"({"cmd":"back"})");
  choose_game(8, false);
  c.Ok(R"({"cmd":"type","path":"inputField","text":"3"})");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  Check("betting-digit-list");
  c.Ok(R"({"cmd":"set","path":"inputField","text":"35"})");
  c.Ok(R"({"cmd":"set","path":"inputFieldPoint","text":"10"})");
  c.Ok(R"({"cmd":"tap","path":"myButton"})");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  Check("betting-generated");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");

  // The ghara game from the first open market: its picker, its entry with one added
  // market, and its confirmation.
  choose_game(10, false);
  c.Ok(R"({"cmd":"set","path":"Input1","text":"5"})");
  c.Ok(R"({"cmd":"tap","path":"ShowMarket"})");
  Check("ghara-picker");
  c.Ok(R"({"cmd":"tap","path":"ShowMarketBettingPanel.MarketContainer/)" + std::to_string(row + 1) +
       R"(/GetMarketIdGhara"})");
  c.Ok(R"({"cmd":"set","path":"GharaBettingInpuContrainer/0/OpenNumber","text":"3"})");
  c.Ok(R"({"cmd":"set","path":"GharaBetting.AmountInput","text":"10"})");
  Check("ghara-entry");
  c.Ok(R"({"cmd":"tap","path":"StartBetPlace"})");
  Check("ghara-confirmation");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  // The range game and the special game on the first market of the special range.
  const std::string special =
      "MarketGet.MarketContainer/" + std::to_string(kSpecialMarket - 1) + "/OpenMaketOpen";
  c.Ok(R"({"cmd":"tap","path":")" + special + "\"}");
  c.Ok(R"({"cmd":"tap","path":"PannaGetAPi.Container/24"})");
  c.Ok(R"({"cmd":"settle"})");
  for (int k = 0; k < 3; ++k) {
    const std::string rows = "GharaBettingInpuContrainer1/" + std::to_string(k);
    c.Ok(R"({"cmd":"set","path":")" + rows + R"(/OpenNumber","text":")" + std::to_string(k) +
         "\"}");
    c.Ok(R"({"cmd":"set","path":")" + rows + R"(/CloseNumber","text":")" + std::to_string(k + 5) +
         "\"}");
  }
  c.Ok(R"({"cmd":"set","path":"AmountInput1","text":"20"})");
  Check("range-panel");
  c.Ok(R"({"cmd":"tap","path":"StartBetPlace1"})");
  Check("range-confirmation");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"tap","path":")" + special + "\"}");
  c.Ok(R"({"cmd":"tap","path":"PannaGetAPi.Container/2"})");
  c.Ok(R"({"cmd":"settle"})");
  c.Ok(R"({"cmd":"tap","path":"EasyModeButton"})");
  for (const char* bet : {"127", "136"}) {
    c.Ok(R"({"cmd":"set","path":"DigitInput","text":")" + std::string(bet) + "\"}");
    c.Ok(R"({"cmd":"set","path":"PointAmount","text":"10"})");
    c.Ok(R"({"cmd":"tap","path":"AddArrayValue"})");
  }
  Check("special-game");
  c.Ok(R"({"cmd":"tap","path":"ShowMarket5"})");
  c.Ok(R"({"cmd":"tap","path":"MarketContainer5/)" + std::to_string(kSpecialMarket) +
       R"(/GetMarketIdCopy2"})");
  Check("special-picker");
  c.Ok(R"({"cmd":"tap","path":"SubmitAddMarket1"})");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");

  c.Ok(R"({"cmd":"advance","seconds":8})");
  c.Ok(R"({"cmd":"tap","path":"RotateImage"})");
  c.Ok(R"({"cmd":"advance","seconds":3})");
  c.Ok(R"({"cmd":"settle"})");
  ASSERT_TRUE(c.Shown("Model"));
  Check("lobby-live-bet");

  // The payment panels. A market's unclear lines are its bets still pending, so they are
  // looked at while the bet placed above is, before it is settled.
  auto open_payment_panel = [&](const std::string& entry) {
    open_from_side_menu(entry);
    c.Ok(R"({"cmd":"advance","seconds":1})");
    c.Ok(R"({"cmd":"settle"})");
  };
  open_payment_panel("OpenUnclearWallet");
  bool unclear_lines = false;
  for (int market = 0; market < 10 && !unclear_lines; ++market) {
    if (c.Send(R"({"cmd":"tap","path":"UnclearHistroy.MarketContainer/)" + std::to_string(market) +
               R"(/marketHistroy"})")
            .starts_with(R"({"ok":false)"))
      break;
    c.Ok(R"({"cmd":"advance","seconds":0.5})");
    c.Ok(R"({"cmd":"settle"})");
    unclear_lines =
        c.Send(R"({"cmd":"get","path":"UnclearHistroyConatiner/0"})").starts_with(R"({"ok":true)");
  }
  ASSERT_TRUE(unclear_lines) << "no market with unclear lines";
  Check("payments-unclear-lines");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  c.Send(R"({"cmd":"tap","path":"CloseSidePanel"})");

  // The bet placed above settled as won, above the demo's lost lines.
  ASSERT_TRUE(RunTool({MATKA_SERVER_BINARY, "admin", "--db", (world_.dir() / "demo.db").string(),
                       "--now", kNow, "settle-line", "--id", "8", "--won"},
                      {}, std::chrono::seconds(30)));
  open_from_side_menu("OpenMyBirds");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  Check("lobby-bet-history");
  c.Ok(R"({"cmd":"tap","path":"OpenFillter"})");
  c.Ok(R"({"cmd":"toggle","path":"togelopen1","on":true})");
  c.Ok(R"({"cmd":"toggle","path":"ContainerPanel/2/FilterMarketToggle","on":true})");
  Check("lobby-bet-history-filter");
  c.Ok(R"({"cmd":"back"})");
  c.Ok(R"({"cmd":"back"})");
  if (c.Shown("SidePanel"))
    c.Ok(R"({"cmd":"back"})");

  // The deposit with its QR picture, both histories (the demo holds requests in every
  // state), the withdrawal form.
  open_payment_panel("OpenDepositPanel");
  Check("payments-deposit");
  c.Ok(R"({"cmd":"back"})");
  open_payment_panel("OpenDepositHistory");
  Check("payments-deposit-history");
  c.Ok(R"({"cmd":"back"})");
  open_payment_panel("OpenWithdrawalPanel");
  c.Ok(R"({"cmd":"set","path":"WithdrawalAmount","text":"500"})");
  Check("payments-withdrawal");
  // The older requests below: one rejected, one paid with a tax.
  c.Ok(R"({"cmd":"scroll","path":"WithdrawlsConatinerScroll","x":0,"y":0})");
  c.Ok(R"({"cmd":"advance","seconds":0.2})");
  Check("payments-withdrawal-history");
  c.Ok(R"({"cmd":"back"})");
  c.Send(R"({"cmd":"tap","path":"CloseSidePanel"})");
  c.Ok(R"({"cmd":"advance","seconds":1})");
  // The first back key closes the live-bet strip; the next one asks to exit.
  for (int press = 0; press < 3 && !c.Shown("ExitPopup"); ++press)
    c.Ok(R"({"cmd":"back"})");
  ASSERT_TRUE(c.Shown("ExitPopup"));
  Check("lobby-exit-popup");

  std::cout << "layout audit: " << states_ << " states, " << labels_ << " labels, " << targets_
            << " touch targets checked; " << std::size(kKnownBreaks) << " known breaks\n";
  RecordProperty("states", states_);
  RecordProperty("labels", labels_);
  RecordProperty("targets", targets_);
}

// A small screen with one fault of each kind: every rule reports its fault, and the
// sound widgets beside them pass.
TEST(LayoutAuditRulesTest, ReportsEachKindOfFault) {
  using platform::ui::Arrangement;
  using platform::ui::Button;
  using platform::ui::Label;
  using platform::ui::LayoutHints;
  using platform::ui::Panel;
  Panel root("Root");
  root.SetLayout(LayoutHints{.style_class = "lobby-screen"});
  root.Add<Label>("Fits", "Readable");
  root.Add<Label>("Squeezed", "Kalyan Morning Special")
      .SetLayout(LayoutHints{.preferred_width = 40, .preferred_height = 18});
  root.Add<Label>("Faint", "Market Closed").SetColor({0.12f, 0.13f, 0.16f, 1});
  root.Add<Button>("Small").SetLayout(LayoutHints{.preferred_width = 30, .preferred_height = 30});
  // Two buttons in a row, the second pulled over the first.
  Panel& row = root.Add<Panel>("Row");
  row.SetLayout(LayoutHints{.arrangement = Arrangement::kRow});
  row.Add<Button>("Under").SetLayout(LayoutHints{.preferred_width = 120, .preferred_height = 52});
  Button& over = row.Add<Button>("Over");
  over.SetLayout(LayoutHints{.preferred_width = 120, .preferred_height = 52});
  over.SetOffset({-150, 0});
  Label& wrapped = root.Add<Label>("Wrapped", "Pana )");
  // A button taller than the panel that holds it, which does not scroll.
  Panel& strip = root.Add<Panel>("Strip");
  strip.SetLayout(LayoutHints{.preferred_height = 30});
  strip.Add<Button>("CutOff").SetLayout(
      LayoutHints{.preferred_width = 120, .preferred_height = 52});
  // A list whose edge leaves only the top border of a boxed result in view: no text
  // shows, so there is no contrast to judge.
  auto& list = root.Add<platform::ui::ScrollView>("List");
  list.SetLayout(LayoutHints{.preferred_height = 60});
  list.Add<Panel>("Spacer").SetLayout(LayoutHints{.preferred_height = 50});
  list.Add<Label>("Cut", "238-35-249").SetLayout(LayoutHints{.style_class = "market-result"});
  QWidget viewport;
  viewport.resize(kPhoneWidth, kPhoneHeight);
  viewport.show();
  QtRenderer renderer(viewport);
  renderer.Render(&root);
  // Just wide enough for "Pana", so the bracket wraps onto a line of its own.
  const QFontMetrics metrics(renderer.WidgetFor(wrapped)->font());
  wrapped.SetLayout(LayoutHints{.preferred_width = metrics.horizontalAdvance("Pana ") + 2,
                                .preferred_height = 3 * metrics.height()});
  renderer.Render(&root);
  renderer.FlushLayout();

  LayoutFigures figures;
  std::set<std::pair<std::string, std::string>> found;
  for (const LayoutFinding& f : AuditLayout(root, renderer, viewport, figures)) {
    found.insert({f.rule, f.node});
  }
  EXPECT_EQ(found, (std::set<std::pair<std::string, std::string>>{{kClippedText, "Squeezed"},
                                                                  {kClippedText, "Wrapped"},
                                                                  {kContrast, "Faint"},
                                                                  {kTouchTarget, "Small"},
                                                                  {kTouchTarget, "CutOff"},
                                                                  {kOverlap, "Under"}}));
  EXPECT_EQ(figures.labels, 5);
  EXPECT_EQ(figures.targets, 4);
}

// The contrast figure follows WCAG 2.1: black on white is 21:1, a colour on itself 1:1,
// and the theme's grey caption on the card sits above 4.5:1.
TEST(ContrastRatioTest, FollowsTheWcagFormula) {
  EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor("#777777"), QColor("#777777")), 1.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01);
}

}  // namespace
}  // namespace desktop

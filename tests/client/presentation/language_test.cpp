#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "client/foundation/game_catalog.h"
#include "client/foundation/store_keys.h"
#include "client/presentation/simple_translator.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/list_container.h"
#include "platform/ui/text_field.h"
#include "screens/login_screen.h"
#include "screens/screen_texts.h"
#include "tests/client/betting/betting_lobby.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::Label;
using platform::ui::Node;

bool HasLatin(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}
bool HasDevanagari(std::string_view text) {
  return text.find("\xE0\xA4") != std::string_view::npos ||
         text.find("\xE0\xA5") != std::string_view::npos;
}
// Whether `text` holds a Latin or Devanagari letter: texts without one (figures, "₹0",
// "✓", the captcha's sum) are not words to translate.
bool HasLetter(const std::string& text) {
  return HasLatin(text) || HasDevanagari(text);
}

class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f_.screens.Register("Login", [this](platform::ui::Screen& screen) {
      screens::BuildLoginScreen(screen, f_.context);
    });
  }
  SimpleTranslator& Translator() {
    return *f_.screens.current()->FindComponent<SimpleTranslator>();
  }
  // Every label's text by the label.
  std::map<const Label*, std::string> Texts() {
    std::map<const Label*, std::string> texts;
    for (Label* label : f_.screens.current()->FindAllOfKind<Label>())
      texts[label] = label->text();
    return texts;
  }
  // Fixed texts of the open screen that no entry covers.
  std::vector<std::string> Uncovered() {
    std::vector<std::string> missing;
    const auto& entries = Translator().languageChangerList;
    for (Label* label : f_.screens.current()->FindAllOfKind<Label>()) {
      const bool listed = std::any_of(entries.begin(), entries.end(),
                                      [&](const LanguageChanger& e) { return e.textObj == label; });
      // The Devanagari heading is fixed in both languages.
      if (!listed && HasLetter(label->text()) && label->text() != "विवरण")
        missing.push_back(label->name() + ": " + label->text());
    }
    return missing;
  }

  LobbyFixture f_;
};

// Every fixed text of both screens, every panel included, has its Hindi.
TEST_F(LanguageTest, EveryFixedTextOfBothScreensIsListed) {
  f_.screens.Load("Login");
  f_.loop.Tick(0);
  EXPECT_EQ(Uncovered(), std::vector<std::string>{});
  f_.OpenLobby();
  f_.loop.Tick(0);
  EXPECT_EQ(Uncovered(), std::vector<std::string>{});
}

// The side menu's Hindi turns every listed label into Hindi with the marker shown, and
// English gives every label back its text; the user's name, a server text, stays.
TEST_F(LanguageTest, HindiThenEnglishRestoresEveryLabel) {
  f_.prefs.SetString("UserName", "Asha");
  f_.OpenLobby();
  f_.Advance(1.1);
  const auto before = Texts();
  f_.NodeAt("SidePanel").SetActive(true);
  f_.Tap("Hindi");
  EXPECT_TRUE(f_.NodeAt("HindiBtn").active());
  EXPECT_EQ(f_.LabelAt("LogoutCaption").text(), "लॉगआउट");
  EXPECT_EQ(f_.LabelAt("PasswrodChangeCaption").text(), "पासवर्ड बदलें");
  // One English word, two meanings: a close button, and a market's close session.
  EXPECT_EQ(f_.LabelAt("CloseChartListCaption").text(), "बंद करें");
  EXPECT_EQ(f_.LabelAt("Picker1CloseHeading").text(), "क्लोज़");
  EXPECT_EQ(f_.LabelAt("SildUserName").text(), "Asha");
  std::size_t changed = 0;
  for (const auto& [label, text] : Texts())
    changed += text != before.at(label);
  EXPECT_GT(changed, 100u);

  f_.Tap("English");
  EXPECT_FALSE(f_.NodeAt("HindiBtn").active());
  EXPECT_EQ(Texts(), before);
}

// The Lobby with a row in every list that the server's data fills: markets and charts,
// the game menu of an entered market, the bet grid's preview and the market pickers, the
// ghara lines, the special game's bets, the bet history with its filter, the inbox, the
// payment histories, the unclear wallet's markets and lines, and a chart's weeks.
class RowLanguageTest : public BettingLobby {
 protected:
  // Names and figures that come from the server (the ghara lines cut a name to five
  // letters), and the games' own names: they stay as they are in either language.
  std::vector<std::string> ServerTexts() const {
    std::vector<std::string> texts = {
        "Kalyan", "Sridevi", "Time Bazar", "Milan Day", "Rajdhani", "Main Bazar",
        "Kalya",  "Time",    "Milan",      "Main",      "Game",     "Message",
        "Result", "Hello",   "there",      "UPI",       "Asha"};
    for (int code = game_code::kFirst; code <= game_code::kLast; ++code) {
      if (!GameTypeLabel(code).empty())
        texts.emplace_back(GameTypeLabel(code));
    }
    // The longer names first, so "Time Bazar" goes before "Time".
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return texts;
  }

  void FillEveryList() {
    prefs.SetString(keys::kToken, "token-1");
    prefs.SetString("UserName", "Asha");
    prefs.SetInt(keys::kStart, 3);
    Open();
    Advance(2.1);  // the countdowns start
    Enter(1, 1);
    Betting().getumber(game_code::kSinglePana);
    Stake("127", "10");
    Tap("ShowArrayBet");
    Tap("ShowMarket1");
    Betting().getumber(game_code::kDpCommon);
    At<platform::ui::TextField>("Input1").UserSet("123");
    At<platform::ui::TextField>("Input2").UserSet("456");
    for (const char* market : {"3", "5"}) {
      Tap("ShowMarket");
      Tap(std::string("ShowMarketBettingPanel.MarketContainer/") + market + "/GetMarketIdGhara");
    }
    At<platform::ui::TextField>("GharaBettingInpuContrainer/0/OpenNumber").UserSet("789");
    At<platform::ui::TextField>("GharaBettingInpuContrainer/1/CloseNumber").UserSet("100");
    At<platform::ui::TextField>("GharaBetting.AmountInput").UserSet("10");
    Tap("StartBetPlace");
    Enter(3, 1);
    Betting().getumber(game_code::kSinglePana);
    Tap("EasyModeButton");
    At<platform::ui::TextField>("DigitInput").UserSet("127");
    At<platform::ui::TextField>("PointAmount").UserSet("10");
    Tap("AddArrayValue");

    Tap("OpenSidePanel");
    Tap("OpenMyBirds");
    Answer("mybirds.php",
           R"({"MarketdataHistroy":[)"
           R"({"status":1,"marketname":"Kalyan","amount":10,"panna":3,"number":1,)"
           R"("numberstring":"127","opneclose":1,"time":"01-05-2026 10:15","winning":0},)"
           R"({"status":1,"marketname":"Milan Day","amount":10,"panna":2,"number":1,)"
           R"("numberstring":"45","opneclose":2,"time":"01-05-2026 10:15","winning":90}],)"
           R"("pagination":{"current_page":1,"total_pages":1,"total_records":2}})");
    Tap("OpenSidePanel");
    Tap("OpenInbox");
    Answer("getmail.php",
           R"([{"id":4,"title":"Message","message":"Hello <b>there</b>","timee":"01-05-2026"}])");
    for (const char* entry : {"OpenDepositHistory", "OpenWithdrawalPanel"}) {
      Tap("OpenSidePanel");
      Tap(entry);
    }
    const std::string states =
        R"({"Depositehistory":[)"
        R"({"status":1,"Amount":100,"Type":"UPI","passyafall":0,"Time":"01-05-2026","tax":0,"paidamount":0},)"
        R"({"status":1,"Amount":100,"Type":"UPI","passyafall":1,"Time":"01-05-2026","tax":0,"paidamount":0},)"
        R"({"status":1,"Amount":100,"Type":"UPI","passyafall":3,"Time":"01-05-2026","tax":0,"paidamount":0},)"
        R"({"status":1,"Amount":100,"Type":"UPI","passyafall":7,"Time":"01-05-2026","tax":0,"paidamount":0}],)"
        R"("pagination":{"current_page":1,"total_pages":1,"total_records":4}})";
    Answer("depostiehis.php", states);
    Answer("withdrawlhis.php", states);
    Tap("OpenSidePanel");
    Tap("OpenUnclearWallet");
    Tap("UnclearHistroy.MarketContainer/0/marketHistroy");
    Answer(
        "UnclearHistroy.php",
        R"([{"status":1,"message":"","amount":20,"panna":11,"opneclose":2,"numberstring":"05"},)"
        R"({"status":1,"message":"","amount":12,"panna":3,"opneclose":1,"numberstring":"127"}])");
    NodeAt("ChartListPanel").SetActive(true);
    Tap("ChartContainer/0/CalendarIdd");
    Answer("calendar.php",
           R"({"data":[{"time":"01-01-2024-07-01-2024","day0":"123-68-459","day1":"***",)"
           R"("day2":"","day3":"124-7","day4":"","day5":"","day6":""}]})");
    loop.Tick(0);
  }

  // Each label's text, by its place in the screen, in depth-first order.
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (platform::ui::Label* label : Screen().FindAllOfKind<platform::ui::Label>())
      texts.push_back(label->name() + ": " + label->text());
    return texts;
  }
  // Labels that still read English while Hindi is on: a Latin letter outside the server's
  // texts, in a text that is not a table's Hindi (as "UPI" or "SP" are).
  std::vector<std::string> EnglishLeft() {
    std::set<std::string_view> hindi;
    for (const TextTranslation& line : screens::LobbyTexts())
      hindi.insert(line.hindi);
    std::vector<std::string> left;
    for (platform::ui::Label* label : Screen().FindAllOfKind<platform::ui::Label>()) {
      std::string rest = label->text();
      if (hindi.count(rest) > 0)
        continue;
      // The renderer's markup (a chart cell's bold result) is not text.
      for (auto open = rest.find('<'); open != std::string::npos; open = rest.find('<', open)) {
        const auto close = rest.find('>', open);
        if (close == std::string::npos)
          break;
        rest.erase(open, close - open + 1);
      }
      for (const std::string& server : ServerTexts()) {
        for (auto at = rest.find(server); at != std::string::npos; at = rest.find(server))
          rest.erase(at, server.size());
      }
      if (HasLatin(rest))
        left.push_back(label->name() + ": " + label->text());
    }
    return left;
  }
  // Labels that still read Hindi while English is on, but for the switch's own "हिंदी" and
  // the Devanagari heading, which read so in both languages.
  std::vector<std::string> HindiLeft() {
    std::vector<std::string> left;
    for (platform::ui::Label* label : Screen().FindAllOfKind<platform::ui::Label>()) {
      if (HasDevanagari(label->text()) && label->text() != "हिंदी" && label->text() != "विवरण")
        left.push_back(label->name() + ": " + label->text());
    }
    return left;
  }
  SimpleTranslator& Translator() { return *Screen().FindComponent<SimpleTranslator>(); }
};

// Every fixed text of the rows built from the server's data turns Hindi with the rest, and
// English gives each row its texts back; the server's names and titles stay as they are.
TEST_F(RowLanguageTest, RowTextsSwitchBothWays) {
  FillEveryList();
  const auto before = Texts();
  Translator().Hindi();
  EXPECT_EQ(EnglishLeft(), std::vector<std::string>{});
  EXPECT_EQ(TextAt("MarketGet.MarketContainer/0/StarttCaption"), "ओपन बंद होने में");
  EXPECT_EQ(TextAt("MarketGet.MarketContainer/0/OpenMaketCloseCaption"), "क्लोज़");
  EXPECT_EQ(TextAt("MyBirdConatiner/0/BetMarket"), "Kalyan  (ओपन)");
  // A mail's title reads like a fixed word of the Lobby, but it is the server's.
  EXPECT_EQ(TextAt("MailContainer/0/MailTitle"), "Message");
  // "Close" as a market's close session, not a close button.
  for (const char* session : {"OpenMaketCloseCaption", "LineHalf", "Picker5CloseHeading",
                              "Input2Prompt", "togelopen2Caption"})
    EXPECT_EQ(TextAt(session), "क्लोज़") << session;
  Translator().English();
  EXPECT_EQ(Texts(), before);
}

// Rows built while Hindi is on come in Hindi: the market list that the wallet refresh
// reloads after 60 s, with its countdowns started again, and a history page opened
// afterwards. Back in English, none of them keeps a Hindi word.
TEST_F(RowLanguageTest, RowsBuiltAfterTheSwitchFollowIt) {
  FillEveryList();
  const std::uint64_t first_row = At<platform::ui::Node>("MarketGet.MarketContainer/1").id();
  Translator().Hindi();
  Advance(60);
  Answer("livewallet.php",
         R"([{"status":1,"wallet":1000,"WinAmount":0,"UnclearWallet":0,"betamount":0}])");
  Answer("market.php", kMarkets);
  Advance(2.1);
  Tap("OpenSidePanel");
  Tap("OpenDepositHistory");
  Answer("depostiehis.php",
         R"({"Depositehistory":[{"status":1,"Amount":5,"Type":"UPI","passyafall":0,)"
         R"("Time":"01-05-2026","tax":0,"paidamount":0}],)"
         R"("pagination":{"current_page":1,"total_pages":1,"total_records":1}})");
  EXPECT_NE(At<platform::ui::Node>("MarketGet.MarketContainer/1").id(), first_row);
  EXPECT_EQ(EnglishLeft(), std::vector<std::string>{});
  EXPECT_EQ(TextAt("MarketGet.MarketContainer/1/MarketStatus"), "मार्केट बंद है");
  Translator().English();
  EXPECT_EQ(HindiLeft(), std::vector<std::string>{});
  EXPECT_EQ(TextAt("MarketGet.MarketContainer/1/MarketStatus"), "Market Closed");
}

}  // namespace
}  // namespace client

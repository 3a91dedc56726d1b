#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>

#include "client/presentation/simple_translator.h"
#include "screens/login_screen.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {
namespace {

using platform::ui::Label;
using platform::ui::Node;

// Whether `text` holds a Latin or Devanagari letter: texts without one (figures, "₹0",
// "✓", the captcha's sum) are not words to translate.
bool HasLetter(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); }) ||
         text.find("\xE0\xA4") != std::string::npos || text.find("\xE0\xA5") != std::string::npos;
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

}  // namespace
}  // namespace client

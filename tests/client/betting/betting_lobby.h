// The Lobby screen as the app assembles it, with the betting panels on it, over the Lobby
// fixture: the start-up requests answered, a market entered, widgets and controllers found
// by name, and the bet requests read back field by field.
//
//   BettingLobby lobby;
//   lobby.Open();
//   lobby.Enter(3, 1);  lobby.Betting().getumber(3);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/betting/get_number.h"
#include "client/betting/manage_betting_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/screen.h"
#include "screens/lobby_screen.h"
#include "tests/client/support/lobby_fixture.h"

namespace client {

class BettingLobby : public LobbyFixture, public ::testing::Test {
 public:
  // Six markets; the clock starts at 10:00, so market 2's halves have passed, market 5's
  // open half has passed and its close half is open, and the others are open all day.
  static constexpr char kMarkets[] =
      R"([{"id":1,"marketname":"Kalyan","result":"","opentime":"11:00","closetime":"12:00"},)"
      R"({"id":2,"marketname":"Sridevi","result":"","opentime":"09:00","closetime":"09:30"},)"
      R"({"id":3,"marketname":"Time Bazar","result":"","opentime":"13:00","closetime":"14:00"},)"
      R"({"id":4,"marketname":"Milan Day","result":"","opentime":"15:00","closetime":"16:00"},)"
      R"({"id":5,"marketname":"Rajdhani","result":"","opentime":"09:50","closetime":"17:00"},)"
      R"({"id":6,"marketname":"Main Bazar","result":"","opentime":"18:00","closetime":"19:00"}])";

  // Opens the Lobby and answers its start-up requests: a wallet of `deposit`, the markets
  // above and the game types 1 to 26 named "Game <code>".
  void Open(float deposit = 1000) {
    OpenLobby();
    Answer("livewalletdata.php", R"([{"status":1,"wallet":)" + std::to_string(deposit) +
                                     R"(,"WinAmount":0,"UnclearWallet":0,"betamount":0}])");
    Answer("market.php", kMarkets);
    Answer("getpanna.php", GameTypes());
  }

  // Taps the market row's open (half 1) or close (half 2) button, as the user enters it.
  void Enter(int market, int half) {
    const std::string row = "MarketGet.MarketContainer/" + std::to_string(market - 1);
    Tap(row + "/" + (half == 1 ? "OpenMaketOpen" : "OpenMaketClose"));
  }

  std::vector<platform::HttpRequest> RequestsTo(std::string_view endpoint) const {
    std::vector<platform::HttpRequest> requests;
    for (const auto& sent : http.sent()) {
      if (sent.request.url.ends_with(endpoint))
        requests.push_back(sent.request);
    }
    return requests;
  }

  static std::string FieldOf(const platform::HttpRequest& request, std::string_view name) {
    for (const platform::FormField& field : request.fields) {
      if (field.name == name)
        return field.value;
    }
    ADD_FAILURE() << "no field " << name;
    return {};
  }

  ManageBettingPanel& Betting() { return *Screen().FindComponent<ManageBettingPanel>(); }
  GetNumber& Digits() { return *Screen().FindComponent<GetNumber>(); }
  platform::ui::Screen& Screen() { return *screens.current(); }

  template <typename T>
  T& At(std::string_view path) {
    T* node = nullptr;
    if constexpr (std::is_same_v<T, platform::ui::Node>) {
      node = Screen().Find(path);
    } else {
      node = Screen().FindAs<T>(path);
    }
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  bool Shown(std::string_view path) { return At<platform::ui::Node>(path).IsShown(); }
  std::string TextAt(std::string_view path) { return At<platform::ui::Label>(path).text(); }
  std::string Banner() { return Shown("ErrorPanel") ? TextAt("ErrorText") : std::string(); }

  // The grid's amount fields, in cell order.
  std::vector<platform::ui::TextField*> AmountFields() {
    return At<platform::ui::Panel>("BetInputcontainer").TextFields();
  }
  // Types `amount` into the amount field of `number` on the grid.
  void Stake(std::string_view number, std::string_view amount) {
    for (platform::ui::Label* label : At<platform::ui::Panel>("BetInputcontainer").TextElements()) {
      if (label->text() != number || label->parent()->name() != "InputPerfab")
        continue;
      label->parent()->TextFields()[0]->UserSet(amount);
      return;
    }
    ADD_FAILURE() << "no grid number " << number;
  }
};

}  // namespace client

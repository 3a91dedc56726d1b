// The unclear wallet's panel and popup. The panel shows the unclear balance, the amount
// field with the transfer button, and the day's markets, each row with a button that
// opens the popup of the user's unclear lines on that market. Market rows hold the texts
// of UnclearMarketRowText, then the button; line rows those of UnclearLineRowText.
//
//   UnclearWidgets unclear = BuildUnclearWalletPanels(*frame.Panels);
//   BindUnclearMarketRows(unclear, [](const Label& id) { ... });
//
// Threads: UI thread only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/list_container.h"
#include "platform/ui/node.h"
#include "platform/ui/panel.h"
#include "platform/ui/text_field.h"

namespace client {

// Positions of a market row's text elements (Node::TextElements).
struct UnclearMarketRowText {
  enum : std::size_t { kName, kId, kCount };
};
// Positions of an unclear line's text elements.
struct UnclearLineRowText {
  enum : std::size_t { kAmount, kGame, kHalf, kNumber, kCount };
};

struct UnclearWidgets {
  platform::ui::Panel* UnclearWalletPanel = nullptr;
  platform::ui::Label* TranUnclearWallet = nullptr;
  platform::ui::TextField* TranstionInput = nullptr;  // TransferUnclear's amount
  platform::ui::Button* RequestTransfer = nullptr;
  platform::ui::ListContainer* MarketContainer = nullptr;

  // The popup.
  platform::ui::Panel* PanelOn = nullptr;
  platform::ui::Label* SHowError = nullptr;
  platform::ui::ListContainer* UnclearHistroyConatiner = nullptr;
  platform::ui::Button* PopupHide = nullptr;
};

// Builds the panel and, above it, the popup under `parent`, both hidden.
UnclearWidgets BuildUnclearWalletPanels(platform::ui::Node& parent);

// Gives the market list its row template; a row's button passes the row's id text to
// `marketHistroy`.
void BindUnclearMarketRows(const UnclearWidgets& widgets,
                           std::function<void(const platform::ui::Label&)> marketHistroy);

std::unique_ptr<platform::ui::Node> BuildUnclearMarketRow(
    const std::function<void(const platform::ui::Label&)>& marketHistroy);
std::unique_ptr<platform::ui::Node> BuildUnclearLineRow();  // UnclearHistroyPerfab

}  // namespace client

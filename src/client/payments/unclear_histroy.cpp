/*
 * Fills two lists: the markets, and the bet lines of one market in a popup. ListMarkets parses the
 * market text kept in the shared state. GetMarketId opens the popup at once and starts
 * MarketLoadHostroy, which hands the lines to MarketShow or clears the rows and sets the message.
 * Both lists write their row texts by position.
 */
#include "client/payments/unclear_histroy.h"

#include <vector>

#include "client/foundation/decimal_text.h"
#include "client/foundation/exchange.h"
#include "client/foundation/game_catalog.h"
#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "client/foundation/user_data_manager.h"

namespace client {

namespace {

// Keeps the catalog's order, which MarketShow relies on: the label of code k is entry k - 1, so
// reordering the catalog would mislabel the lines.
std::vector<std::string> GameLabels() {
  std::vector<std::string> labels;
  for (const GameType& game : GameCatalog())
    labels.emplace_back(game.label);
  return labels;
}

}  // namespace

UnclearHistroy::UnclearHistroy(platform::ui::Screen& screen,
                               AppContext& context,
                               UnclearWidgets widgets)
    : Component(screen), PannaName(GameLabels()), context_(context), widgets_(widgets) {}

void UnclearHistroy::Start() {
  widgets_.PopupHide->clicked().Add([this] { PopupHide(); });
}

void UnclearHistroy::GetMarketId(int idd) {
  // Removes the message of an earlier load; MarketShow does not touch it, so it would otherwise
  // remain beside the new rows.
  widgets_.SHowError->SetText("");
  widgets_.PanelOn->SetActive(true);
  tasks().Start(MarketLoadHostroy(idd));
}

platform::Task UnclearHistroy::MarketLoadHostroy(int idd) {
  std::vector<std::string> values = {std::to_string(idd)};
  const Exchanged<walletdataApi> answer =
      co_await context_.api.Exchange<walletdataApi>(endpoint::kUnclearHistory, std::move(values));
  if (!answer.handled())
    co_return;
  if (answer.ok() && answer.reply.status == 1) {
    // The same body again, as the bet lines that its objects also are.
    MarketShow(JsonHelper::FromJson<MarketdataHistroy>(answer.body));
    co_return;
  }
  // Reached by a failed exchange or a status other than 1. Only a successful exchange has a
  // message to show; a failed one leaves the text blank.
  widgets_.UnclearHistroyConatiner->RemoveAllRows();
  widgets_.SHowError->SetText(answer.ok() ? answer.reply.message : "");
}

void UnclearHistroy::MarketShow(const std::vector<MarketdataHistroy>& data) {
  widgets_.UnclearHistroyConatiner->RemoveAllRows();
  for (const MarketdataHistroy& line : data) {
    platform::ui::Node* row = widgets_.UnclearHistroyConatiner->AddRow();
    // Without a row there is nothing to fill, so the loop ends. A row with too few labels is
    // merely passed over, which keeps the indexing below in range.
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < UnclearLineRowText::kCount)
      continue;
    texts[UnclearLineRowText::kAmount]->SetText(DecimalText(line.amount));
    // A code without a label shows as the number it is.
    const bool known = line.panna >= 1 && line.panna <= static_cast<int>(PannaName.size());
    // The range test protects the index: code 1 reads entry 0, while code 0 is shown as "0".
    texts[UnclearLineRowText::kGame]->SetText(known ? PannaName[line.panna - 1]
                                                    : std::to_string(line.panna));
    // Every value but 1 reads as "Close".
    texts[UnclearLineRowText::kHalf]->SetText(line.opneclose == 1 ? "Open" : "Close");
    texts[UnclearLineRowText::kNumber]->SetText(line.numberstring);
  }
}

void UnclearHistroy::PopupHide() {
  widgets_.PanelOn->SetActive(false);
}

void UnclearHistroy::ListMarkets() {
  widgets_.MarketContainer->RemoveAllRows();
  // With no cached markets the list stays cleared, and nothing is parsed.
  if (context_.state.MarketsData.empty())
    return;
  for (const Marketdata& market : JsonHelper::FromJson<Marketdata>(context_.state.MarketsData)) {
    platform::ui::Node* row = widgets_.MarketContainer->AddRow();
    if (row == nullptr)
      return;
    const std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() < UnclearMarketRowText::kCount)
      continue;
    texts[UnclearMarketRowText::kName]->SetText(market.marketname);
    // The id is stored as text in the row's hidden label. The row's button passes that label to
    // its handler, which is how a press tells its market.
    texts[UnclearMarketRowText::kId]->SetText(std::to_string(market.id));
  }
}

}  // namespace client

/*
 * Keeps the markets added to a bet in step with the rows shown for them. A picked id is checked
 * against the run state's marketIdd, recorded there, looked up in the cached market list and shown
 * as a new row. A reset empties the ids, the rows and the amount fields together, so the same
 * market can be picked again for the next bet.
 */
#include "client/ghara/betting_manager_ghara.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "client/foundation/json_helper.h"
#include "client/foundation/market_records.h"
#include "client/ghara/ghara_layout.h"
#include "platform/log/log.h"

namespace client {

BettingManagerGhara::BettingManagerGhara(platform::ui::Screen& screen,
                                         AppContext& context,
                                         BettingManagerGharaWidgets widgets,
                                         std::function<void()> ShowInputValue)
    : Component(screen),
      context_(context),
      widgets_(widgets),
      ShowInputValue_(std::move(ShowInputValue)) {}

void BettingManagerGhara::GetMarketIdD(int value) {
  platform::LogInfo(std::to_string(value));
  if (widgets_.BettingPanel != nullptr)
    widgets_.BettingPanel->SetActive(false);
  std::vector<int>& chosen = context_.state.marketIdd;
  // A repeated pick still closes the picker but adds nothing, which keeps the ids in marketIdd
  // unique.
  if (std::find(chosen.begin(), chosen.end(), value) != chosen.end())
    return;
  chosen.push_back(value);
  // Market ids follow the cache's positions, so the market is the one at position `value`.
  const std::vector<Marketdata> markets =
      JsonHelper::FromJson<Marketdata>(context_.state.MarketsData);
  // Ids count from 1 and positions from 0, so id 5 reads markets[4]. An id outside the list gets
  // no row.
  if (value >= 1 && static_cast<std::size_t>(value) <= markets.size())
    MarketShow(markets[static_cast<std::size_t>(value) - 1].marketname, value);
}

void BettingManagerGhara::MarketShow(const std::string& name, int idd) {
  platform::ui::ListContainer* rows = widgets_.GharaBettingInpuContrainer;
  if (rows == nullptr)
    return;
  platform::ui::Node* row = rows->AddRow();
  if (row != nullptr) {
    std::vector<platform::ui::Label*> texts = row->TextElements();
    if (texts.size() > GharaRowText::kId) {
      texts[GharaRowText::kName]->SetText(name);
      // This label is hidden from the player; the bet checks read the market's id back from its
      // text.
      texts[GharaRowText::kId]->SetText(std::to_string(idd));
    }
  }
  platform::LogInfo(std::to_string(rows->RowCount()) + "count");
}

void BettingManagerGhara::ResetGhara() {
  if (ShowInputValue_)
    ShowInputValue_();
  context_.state.marketIdd.clear();
  for (platform::ui::Panel* panel :
       {widgets_.FinalPopup1, widgets_.BettingPanel, widgets_.BettingPanel1}) {
    if (panel != nullptr)
      panel->SetActive(false);
  }
  for (platform::ui::TextField* amount : {widgets_.AmountInput, widgets_.AmountInput1}) {
    if (amount != nullptr)
      amount->SetText({});
  }
  if (widgets_.GharaBettingInpuContrainer != nullptr)
    widgets_.GharaBettingInpuContrainer->RemoveAllRows();
}

}  // namespace client

/*
 * Builds the four payment layouts, attaches controllers to them, and returns what the Lobby needs
 * to reach them: the places of the panels and the side-menu entries with their loads. Controllers
 * that an entry or a row calls later are kept as references; the others are attached and left to
 * work on their own widgets.
 */
#include "screens/payments_on_lobby.h"

#include "client/markets/get_market_id.h"
#include "client/payments/deposit_layout.h"
#include "client/payments/depostie.h"
#include "client/payments/download_qr_code.h"
#include "client/payments/payment_history.h"
#include "client/payments/payment_history_layout.h"
#include "client/payments/transfer_unclear.h"
#include "client/payments/unclear_histroy.h"
#include "client/payments/unclear_layout.h"
#include "client/payments/withdrawal_layout.h"
#include "client/payments/withdrawals_data.h"

namespace screens {

PaymentsOnLobby AttachPayments(platform::ui::Screen& screen,
                               client::AppContext& context,
                               platform::ui::Node& panels) {
  const client::DepositWidgets deposit = client::BuildDepositPanel(panels);
  const client::DepositHistoryWidgets deposits = client::BuildDepositHistoryPanel(panels);
  const client::WithdrawalWidgets withdrawal = client::BuildWithdrawalPanel(panels);
  const client::UnclearWidgets unclear = client::BuildUnclearWalletPanels(panels);

  // Shares the deposit widgets with Depostie below; the Add Funds entry calls this one when it
  // opens the panel.
  auto& qr = screen.Attach<client::DownloadQRCode>(context, deposit);
  screen.Attach<client::Depostie>(context, deposit);
  auto& deposit_history = screen.Attach<client::DepositeHistory>(context, deposits.list);
  screen.Attach<client::WithDrawalsData>(context, withdrawal);
  // The withdrawal panel has two controllers: WithDrawalsData gets all its widgets, this one just
  // the list, which the menu entry loads.
  auto& withdrawal_history = screen.Attach<client::Withdrawlarecords>(context, withdrawal.list);
  screen.Attach<client::TransferUnclear>(context, unclear);
  auto& unclear_history = screen.Attach<client::UnclearHistroy>(context, unclear);
  // A tapped row passes its id label; marketHistroy hands the market on as an int to the inner
  // callback, which asks the history for that market.
  client::BindUnclearMarketRows(unclear, [&unclear_history](const platform::ui::Label& id) {
    client::GetMarketId::marketHistroy(
        id, [&unclear_history](int market) { unclear_history.GetMarketId(market); });
  });

  using namespace client::panel_slot;
  // Five places but four menu entries: the unclear history popup opens from a market row. The
  // captions repeat the English texts in LobbyTexts, so change both together. The callbacks refer
  // to components of this screen and must not be called after it is gone.
  return {
      .slots = {{kDeposit, deposit.DepositPanel},
                {kDepositHistory, deposits.DepositHistoryPanel},
                {kWithdrawal, withdrawal.WithdrawalPanel},
                {kUnclearWallet, unclear.UnclearWalletPanel},
                {kUnclearHistoryPopup, unclear.PanelOn}},
      .menu = {{"OpenDepositPanel", "Add Funds", deposit.DepositPanel, [&qr] { qr.Open(); }},
               {"OpenDepositHistory", "Deposit History", deposits.DepositHistoryPanel,
                [&deposit_history] { deposit_history.GetMarketId(); }},
               {"OpenWithdrawalPanel", "Withdraw", withdrawal.WithdrawalPanel,
                [&withdrawal_history] { withdrawal_history.GetMarketId(); }},
               {"OpenUnclearWallet", "Unclear Wallet", unclear.UnclearWalletPanel,
                [&unclear_history] { unclear_history.ListMarkets(); }}},
  };
}

}  // namespace screens

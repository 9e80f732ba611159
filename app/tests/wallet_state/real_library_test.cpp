// The wallet state over the real client library: the fixture wallet synced
// from the Electrum test peer, its balances, transactions and receive
// address in the state, and a payment with two recipients, coin control and
// fee deduction broadcast to the peer.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/tests/real_wallet.h"
#include "app/common/utils/build_config.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "elements/encoding.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/trading_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace app::providers::wallet_state {
namespace {

using ::app::test_support::until;

namespace w = ::app::providers::wallet;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using brevisto_client::worker::testing::fixture_balances;

constexpr const char* kLibraryDestination =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";

TEST(WalletStateRealLibrary, FixtureWalletBalancesTransactionsReceiveAndTwoRecipientSend) {
  common::utils::FlavorConfig({.isDesktop = true});
  const auto env = brevisto_types::Env::LocalTestnet;
  const auto& network = brevisto_types::env_network(env);
  const std::string policy = network.policy_asset.to_hex();
  const auto wallet_json = chain_fixture_json("wallet.json");

  test_support::RealLibraryPeers peers;
  auto& electrum = peers.electrum;
  test_support::RealWallet real(electrum.port(), "wallet_state_real");
  auto& state = real.ws;
  w::MarketServices market;
  ASSERT_TRUE(real.start(market));
  ASSERT_TRUE(real.login_fixture());
  ASSERT_TRUE(real.fund(peers, 100'000));

  auto want = fixture_balances(wallet_json);
  want[policy] = 100'000;
  ASSERT_TRUE(until([&] {
    for (const auto& [asset, amount] : want) {
      if (state.balances().of(pb::REG, asset) != amount) return false;
    }
    return true;
  })) << state.balances().text();
  EXPECT_EQ(state.policyAssetId().toStdString(), policy);
  EXPECT_EQ(state.assetRows()[0].toMap()["amount"].toString(), "0.00100000");

  // The transaction list as the node reports it.
  state.showHistory();
  const std::size_t expected_txs = wallet_json["transactions"].size() + 1;
  ASSERT_TRUE(until([&] { return state.tx_model().count() >= static_cast<int>(expected_txs); }))
      << state.tx_model().count() << " rows";
  // The rows may come with an update before the history's own answer.
  EXPECT_TRUE(until([&] { return state.loadStateName() == "empty"; })) << state.loadStateName().toStdString();

  // The receive address is the library's current one for the account.
  state.requestReceiveAddress(pb::REG);
  EXPECT_EQ(state.receiveAddress(), "");
  ASSERT_TRUE(until([&] { return !state.receivePending(); }));
  const std::string own = state.receiveAddress().toStdString();
  EXPECT_TRUE(own.starts_with("tlq1")) << own;

  // Coin control: the funding output only.
  state.loadUtxos(pb::REG);
  ASSERT_TRUE(until([&] { return !state.utxos().isEmpty(); }));
  const auto utxos = state.utxos();
  for (int i = 0; i < utxos.size(); ++i) {
    if (utxos[i].toMap()["assetId"].toString().toStdString() == policy) state.toggleInput(i);
  }
  ASSERT_EQ(state.selectedInputCount(), 1);
  state.setSendAsset(QString::fromStdString(policy));
  EXPECT_EQ(state.freeBalance(), "0.00100000");
  state.setSendAddress(kLibraryDestination);
  state.setSendAmount("0.0003");
  ASSERT_TRUE(state.addFormOutput());
  state.setSendAddress(QString::fromStdString(own));
  state.setSendAmount("0.0007");
  ASSERT_TRUE(state.addFormOutput());
  state.setRadioIndex(1);
  EXPECT_TRUE(state.deductEnabled());
  state.setDeductFee(true);
  ASSERT_EQ(state.startReview(true), "");
  ASSERT_TRUE(until([&] { return state.createState() != "creating"; }));
  ASSERT_EQ(state.createState(), "created") << state.createError().toStdString();
  const auto& created = state.create_state().createdTx;
  EXPECT_EQ(created.req().deduct_fee_output(), 1u);
  EXPECT_EQ(created.req().utxos_size(), 1);
  EXPECT_EQ(created.addressees(0).amount(), 30'000);
  EXPECT_EQ(created.addressees(1).amount(), 70'000 - created.network_fee());

  const auto before = electrum.broadcasts().size();
  state.broadcast();
  ASSERT_TRUE(until([&] { return electrum.broadcasts().size() > before; }));
  ASSERT_TRUE(until([&] { return !state.sending(); }));

  // The CSV export of what was loaded.
  const auto csv = real.work / "transactions.csv";
  ASSERT_TRUE(state.exportCsv(state.beginCsvSave(), QString::fromStdString(csv.string())));
  std::ifstream in(csv);
  std::string first_line;
  std::getline(in, first_line);
  EXPECT_TRUE(first_line.starts_with("txid,type,timestamp,network fee,memo"));

  // Deleting the wallet leaves nothing of it in the library's directory of
  // this network; the exported file is the user's and stays.
  const auto data_dir = real.work / std::string(brevisto_types::env_data(env).name);
  ASSERT_FALSE(std::filesystem::is_empty(data_dir / "cache"));
  bool logged_out = false;
  real.wallet->replies().subscribe([&](const pb::From& f) { logged_out = logged_out || f.has_logout(); });
  real.wallet->deleteWalletAndCleanup();
  ASSERT_TRUE(until([&] { return logged_out; }));
  EXPECT_FALSE(std::filesystem::exists(data_dir / "cache"));
  EXPECT_FALSE(std::filesystem::exists(data_dir / "amp"));
  EXPECT_TRUE(std::filesystem::exists(csv));
}

// A switch to another wallet while the first one is still syncing: the
// next wallet shows its own coins only, and its own sync completes.
TEST(WalletStateRealLibrary, TheNextWalletShowsOnlyItsOwnCoins) {
  common::utils::FlavorConfig({.isDesktop = true});
  const auto wallet_json = chain_fixture_json("wallet.json");
  test_support::RealLibraryPeers peers;
  test_support::RealWallet real(peers.electrum.port(), "wallet_state_switch");
  w::MarketServices market;
  ASSERT_TRUE(real.start(market));
  bool logged_out = false;
  real.wallet->replies().subscribe([&](const pb::From& f) { logged_out = logged_out || f.has_logout(); });

  // The fixture wallet's scan is under way when the wallet is switched.
  ASSERT_TRUE(real.login_fixture());
  const std::string first_descriptor = real.login->success().native_segwit_descriptor();
  real.wallet->logout();
  ASSERT_TRUE(until([&] { return logged_out; }));
  real.login.reset();
  real.synced = false;
  real.wallet->login({}, "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
  ASSERT_TRUE(until([&] { return real.login.has_value(); }));
  ASSERT_TRUE(real.login->has_success()) << real.login->error_msg();
  ASSERT_NE(real.login->success().native_segwit_descriptor(), first_descriptor);
  ASSERT_TRUE(until([&] { return real.synced; }));

  for (const auto& [asset, amount] : fixture_balances(wallet_json)) {
    EXPECT_EQ(real.ws.balances().total(asset), 0) << asset << " of the first wallet: " << real.ws.balances().text();
  }
  real.ws.showHistory();
  EXPECT_TRUE(until([&] { return real.ws.loadStateName() == "empty"; })) << real.ws.loadStateName().toStdString();
  EXPECT_EQ(real.ws.tx_model().count(), 0);
}

// A payment that leaves the server's mempool (replaced or evicted) leaves
// the list: one load follows its news, its row goes, and the updates after
// it ask for nothing more.
TEST(WalletStateRealLibrary, AnUnconfirmedPaymentThatVanishesLeavesTheList) {
  common::utils::FlavorConfig({.isDesktop = true});
  test_support::RealLibraryPeers peers;
  test_support::RealWallet real(peers.electrum.port(), "wallet_state_vanish");
  auto& state = real.ws;
  w::MarketServices market;
  ASSERT_TRUE(real.start(market));
  ASSERT_TRUE(real.login_fixture());
  ASSERT_TRUE(until([&] { return real.synced; }));
  int loads = 0;
  real.wallet->replies().subscribe([&](const pb::From& f) { loads += f.has_load_transactions(); });
  auto listed = [&](const std::string& txid) {
    for (int row = 0; row < state.tx_model().count(); ++row)
      if (state.tx_model().txidAt(row).toStdString() == txid) return true;
    return false;
  };
  state.showHistory();

  const auto& policy = brevisto_types::env_network(test_support::RealLibraryPeers::kEnv).policy_asset;
  brevisto_testing::electrum::ChainBuilder payer(real.login->success().native_segwit_descriptor(), policy.bytes, 9);
  const auto paid = payer.receive(0, 0, {{policy.bytes, 25'000, true}});
  const std::string txid = elements::hex_encode_reversed(paid.txid());
  ASSERT_TRUE(peers.electrum.push_transaction(paid.serialize()));
  ASSERT_TRUE(until([&] { return listed(txid) && state.loadStateName() == "empty"; }));
  ASSERT_TRUE(until([&] { return state.balances().total(test_support::RealLibraryPeers::policy()) == 25'000; }));

  const int before = loads;
  peers.electrum.remove_transaction(txid);
  ASSERT_TRUE(until([&] { return !listed(txid); })) << state.tx_model().count() << " rows";
  ASSERT_TRUE(until([&] { return state.balances().total(test_support::RealLibraryPeers::policy()) == 0; }));
  EXPECT_TRUE(until([&] { return state.loadStateName() == "empty"; }));
  EXPECT_EQ(loads - before, 1);
}

// A wallet restored after a deletion has the built-in server choice again:
// in a private deployment that names its Electrum server, that is where the
// wallet's coins are found.
TEST(WalletStateRealLibrary, TheBuiltInServerOfADeploymentFindsTheCoins) {
  common::utils::FlavorConfig({.isDesktop = true});
  struct BuiltInServer : w::SettingsServices {
    int env() const override { return test_support::kAppLocalTestnet; }
  } builtin;
  test_support::RealLibraryPeers peers;
  ::setenv("BREVISTO_LOCAL_ELECTRUM_SERVER", fmt::format("127.0.0.1:{}", peers.electrum.port()).c_str(), 1);
  test_support::RealWallet real(peers.electrum.port(), "wallet_state_builtin_server");
  real.settings_in_use = &builtin;
  ASSERT_EQ(builtin.settings().settingsNetworkType, w::SettingsNetworkType::brevisto);
  w::MarketServices market;
  ASSERT_TRUE(real.start(market));
  ASSERT_TRUE(real.login_fixture());
  const bool synced = until([&] { return real.synced; }, 30000);
  ::unsetenv("BREVISTO_LOCAL_ELECTRUM_SERVER");
  ASSERT_TRUE(synced) << real.ws.electrumError().toStdString();
  for (const auto& [asset, amount] : fixture_balances(chain_fixture_json("wallet.json"))) {
    EXPECT_TRUE(until([&] { return real.ws.balances().total(asset) == amount; }, 10000)) << asset;
  }
}

// The fixture's two mempool transactions (a receipt of two assets and a
// payment) are in the home's panel as the history shows them; while the
// first scan runs the receipt is never shown by one of its two outputs.
TEST(WalletStateRealLibrary, TheUnconfirmedPanelListsWhatTheHistoryLists) {
  common::utils::FlavorConfig({.isDesktop = true});
  test_support::RealLibraryPeers peers;
  test_support::RealWallet real(peers.electrum.port(), "wallet_state_unconfirmed");
  auto& state = real.ws;
  w::MarketServices market;
  ASSERT_TRUE(real.start(market));
  // The fixture's mempool receipt of L-BTC and FXUSD.
  const QString receipt = QStringLiteral("81f05d78e4422fa6a18d0fee15b3dee27f7fae4f558e92374034c006e0069203");
  std::set<std::string> receipt_cells;
  for (TxListModel* m : {&state.tx_model(), &state.unconfirmed_model()}) {
    QObject::connect(m, &QAbstractItemModel::modelReset, [m, &receipt, &receipt_cells] {
      for (int r = 0; r < m->count(); ++r) {
        if (m->txidAt(r) == receipt) receipt_cells.insert(m->data(m->index(r), TxListModel::RecvRole).toString().toStdString());
      }
    });
  }
  ASSERT_TRUE(real.login_fixture());
  ASSERT_TRUE(until([&] { return real.synced; }));
  state.showHistory();
  const auto rows = [](TxListModel& m, bool pending_only) {
    std::map<std::string, std::string> out;
    for (int r = 0; r < m.count(); ++r) {
      if (pending_only && m.data(m.index(r), TxListModel::ConfirmedRole).toBool()) continue;
      out[m.txidAt(r).toStdString()] = m.data(m.index(r), TxListModel::SentRole).toString().toStdString() + "|" +
                                       m.data(m.index(r), TxListModel::RecvRole).toString().toStdString();
    }
    return out;
  };
  // The history's rows once the first scan has found both of the receipt's outputs.
  const auto receipt_whole = [&] {
    const auto history = rows(state.tx_model(), true);
    return std::any_of(history.begin(), history.end(), [](const auto& r) { return r.second == "|Multiple outputs"; });
  };
  ASSERT_TRUE(until([&] {
    return state.loadStateName() == "empty" && rows(state.tx_model(), true).size() == 2 && receipt_whole();
  }));
  EXPECT_TRUE(until([&] { return rows(state.unconfirmed_model(), false) == rows(state.tx_model(), true); }))
      << state.unconfirmed_model().count() << " rows in the panel";
  std::vector<std::string> cells;
  for (const auto& [txid, text] : rows(state.unconfirmed_model(), false)) cells.push_back(text);
  std::sort(cells.begin(), cells.end());
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[1], "|Multiple outputs");
  EXPECT_TRUE(cells[0].starts_with("0.3")) << cells[0];
  EXPECT_EQ(receipt_cells, std::set<std::string>{"Multiple outputs"});
}

}  // namespace
}  // namespace app::providers::wallet_state
#endif

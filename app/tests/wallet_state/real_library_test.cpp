// The wallet state over the real client library: the fixture wallet synced
// from the Electrum test peer, its balances, transactions and receive
// address in the state, and a payment with two recipients, coin control and
// fee deduction broadcast to the peer.
#ifdef BREVISTO_REAL_CLIENT
#include "app/tests/real_library_support.h"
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
#include <fstream>

namespace app::providers::wallet_state {
namespace {

using ::app::test_support::until;
using ::app::test_support::PeerSettings;

namespace w = ::app::providers::wallet;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;
using brevisto_client::worker::testing::fixture_balances;

constexpr const char* kDestination =
    "tlq1qqd2dxwt65zaylaf3lfss7dmcuhz3vkz7m9d74fxvkp9j99gtkwe2h66g4eg4ek6p5jsjtmdauvg8kntrm8xxk6tg0zkywzj39";

TEST(WalletStateRealLibrary, FixtureWalletBalancesTransactionsReceiveAndTwoRecipientSend) {
  common::utils::FlavorConfig({.isDesktop = true});
  const auto env = brevisto_types::Env::LocalTestnet;
  const auto& network = brevisto_types::env_network(env);
  const std::string policy = network.policy_asset.to_hex();
  const auto wallet_json = chain_fixture_json("wallet.json");

  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(policy, std::string(64, '5'));
  brevisto_testing::electrum::Socks5Relay relay;
  relay.route(fmt::format("{}:{}", brevisto_types::env_host(env), brevisto_types::env_data(env).port), peer.port());
  ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1), 0);

  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_REAL_CLIENT};
  WalletState state{queue};
  w::MarketServices market;
  PeerSettings settings(electrum.port());
  app::state::DialogService dialogs;
  dialogs.set_mounted(true);
  UtilsProvider ui{dialogs};
  const auto work = std::filesystem::path(::testing::TempDir()) / "wallet_state_real";
  std::filesystem::remove_all(work);
  w::BrevistoWallet wallet(w::BrevistoWallet::Deps{queue, status, args, lib, state, market, settings, ui,
                                                   QString::fromStdString(work.string())});
  state.attach(&wallet);
  std::optional<pb::From_Login> login;
  wallet.replies().subscribe([&](const pb::From& f) {
    if (f.has_login()) login = f.login();
  });
  auto started = wallet.startClient();
  ASSERT_TRUE(until([&] { return started.resolved(); }));
  ASSERT_FALSE(started.value()->has_value()) << **started.value();
  wallet.login({}, wallet_json["mnemonic"].get<std::string>());
  ASSERT_TRUE(until([&] { return login.has_value(); }));
  ASSERT_TRUE(login->has_success()) << login->error_msg();

  // The fixture holds regtest assets only: fund it with this network's policy asset.
  brevisto_testing::electrum::ChainBuilder funder(login->success().native_segwit_descriptor(),
                                                  network.policy_asset.bytes, 7);
  const auto funding = funder.receive(0, 0, {{network.policy_asset.bytes, 100'000, true}});
  ASSERT_TRUE(electrum.push_transaction(funding.serialize()));
  electrum.mine();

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
  EXPECT_EQ(state.loadStateName(), "empty");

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
  state.setSendAddress(kDestination);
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
  const auto csv = work / "transactions.csv";
  ASSERT_TRUE(state.exportCsv(QString::fromStdString(csv.string())));
  std::ifstream in(csv);
  std::string first_line;
  std::getline(in, first_line);
  EXPECT_TRUE(first_line.starts_with("txid,type,timestamp,network fee,memo"));
  ::unsetenv("SOCKS_SERVER");
}

}  // namespace
}  // namespace app::providers::wallet_state
#endif

#pragma once
// The app's state over the real client library, for the state tests: the
// test peers (the Electrum peer on the fixture chain, the trading server
// answering the login, the SOCKS5 relay that leads the library's server
// connection to it), and the wallet facade with the state it feeds,
// started, logged in with the fixture phrase and funded with the network's
// policy asset.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/tests/real_library_support.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/trading_server.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace app::test_support {

struct RealLibraryPeers {
  static constexpr brevisto_types::Env kEnv = brevisto_types::Env::LocalTestnet;
  RealLibraryPeers()
      : chain(*brevisto_testing::electrum::Chain::load_fixture(brevisto_client::worker::testing::chain_fixture_dir())),
        electrum(brevisto_testing::electrum::Chain(chain)) {
    trading.answer_login_sequence(policy(), std::string(64, '5'));
    relay.route(fmt::format("{}:{}", brevisto_types::env_host(kEnv), brevisto_types::env_data(kEnv).port),
                trading.port());
    ::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1);
  }
  ~RealLibraryPeers() { ::unsetenv("SOCKS_SERVER"); }
  static std::string policy() { return brevisto_types::env_network(kEnv).policy_asset.to_hex(); }

  brevisto_testing::electrum::Chain chain;  // as the Electrum peer started with it
  brevisto_testing::electrum::Server electrum;
  brevisto_testing::ws::TradingServer trading;
  brevisto_testing::electrum::Socks5Relay relay;
};

struct RealWallet {
  RealWallet(int electrum_port, const std::string& work_name)
      : settings(electrum_port), work(std::filesystem::path(::testing::TempDir()) / work_name) {
    dialogs.set_mounted(true);
    ws.set_dialogs(&dialogs);
    std::filesystem::remove_all(work);
  }

  // Makes the facade with `market` as its market services and starts the client.
  ::testing::AssertionResult start(::app::providers::wallet::MarketServices& market) {
    namespace w = ::app::providers::wallet;
    wallet = std::make_unique<w::BrevistoWallet>(
        w::BrevistoWallet::Deps{queue, status, args, lib, ws, market, settings_in_use ? *settings_in_use : settings, ui,
                                QString::fromStdString(work.string())});
    ws.attach(wallet.get());
    wallet->replies().subscribe([this](const ::brevisto::proto::From& f) {
      if (f.has_login()) login = f.login();
      if (f.has_sync_complete()) synced = true;
    });
    auto started = wallet->startClient();
    if (!until([&] { return started.resolved(); })) return ::testing::AssertionFailure() << "the client did not start";
    if (started.value()->has_value()) return ::testing::AssertionFailure() << **started.value();
    return ::testing::AssertionSuccess();
  }

  // Logs in with the fixture wallet's phrase.
  ::testing::AssertionResult login_fixture() {
    wallet->login({}, brevisto_client::worker::testing::chain_fixture_json("wallet.json")["mnemonic"].get<std::string>());
    if (!until([&] { return login.has_value(); })) return ::testing::AssertionFailure() << "no login answer";
    if (!login->has_success()) return ::testing::AssertionFailure() << login->error_msg();
    return ::testing::AssertionSuccess();
  }

  // The fixture holds regtest assets only: pays `amount` of this network's
  // policy asset to the wallet, mined, and waits for the synced balance.
  std::optional<elements::Transaction> fund(RealLibraryPeers& peers, std::int64_t amount) {
    const auto& policy = brevisto_types::env_network(RealLibraryPeers::kEnv).policy_asset;
    brevisto_testing::electrum::ChainBuilder funder(login->success().native_segwit_descriptor(), policy.bytes, 7);
    auto funding = funder.receive(0, 0, {{policy.bytes, static_cast<std::uint64_t>(amount), true}});
    if (!peers.electrum.push_transaction(funding.serialize())) return std::nullopt;
    peers.electrum.mine();
    if (!until([&] { return synced && ws.balances().total(RealLibraryPeers::policy()) == amount; })) {
      ADD_FAILURE() << ws.balances().text();
      return std::nullopt;
    }
    return funding;
  }

  state::AfterEventQueue queue;
  providers::PageStatusNotifier status;
  providers::UiStateArgsProvider args{[] { return std::make_unique<providers::UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_REAL_CLIENT};
  providers::wallet_state::WalletState ws{queue};
  state::DialogService dialogs;
  PeerSettings settings;
  // Settings services of the test's own in their place (set before start).
  ::app::providers::wallet::SettingsServices* settings_in_use = nullptr;
  providers::UtilsProvider ui{dialogs};
  std::filesystem::path work;
  std::unique_ptr<providers::wallet::BrevistoWallet> wallet;
  std::optional<::brevisto::proto::From_Login> login;
  bool synced = false;
};

}  // namespace app::test_support
#endif

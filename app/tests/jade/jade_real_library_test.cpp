// The Jade state over the real client library and the Jade test peer: a
// new Jade wallet registered by the device's TCP id, the locked device
// unlocked through the PIN-server relay to the PIN test peer, its AMP
// account registered with the AMP backend test peer, the device's activity
// followed into the state (the main page shown during the key export), then
// an unlock request and a rescan answered by the library. The library is
// its AMP test build, pointed at the test backend.
#include "app/tests/client_libraries.h"
#if defined(BREVISTO_REAL_CLIENT) && defined(BREVISTO_AMP_TESTING_CLIENT)
#include "app/common/utils/build_config.h"
#include "app/providers/jade/jade_state.h"
#include "app/providers/utils_provider.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "elements/bip39.h"
#include "elements/encoding.h"
#include "kivro_pin_client/crypto.h"
#include "testing/amp/amp_backend.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"
#include "testing/ws/trading_server.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>

namespace app::providers::jade {
namespace {

namespace w = ::app::providers::wallet;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;

constexpr int kAppLocalTestnet = 6;

// The settings services of the test: the Electrum test peer, and the Jade
// requests of the dispatcher handed to the Jade state.
struct JadeSettings : w::SettingsServices {
  JadeSettings(int port, JadeState& jade) : jade_(jade) {
    settings_.settingsNetworkType = w::SettingsNetworkType::personal;
    settings_.networkHost = "127.0.0.1";
    settings_.networkPort = port;
    settings_.networkUseTLS = false;
  }
  int env() const override { return kAppLocalTestnet; }
  void setJadeDevices(const w::JadeDevicesState& s) override {
    jade_.set_devices(s);
    ++ports_replies;
  }
  void setJadeLockState(const w::JadeLockState& s) override { jade_.set_lock_state(s); }
  void setJadeStatus(const pb::From_JadeStatus& m) override {
    jade_.set_status(m);
    statuses.push_back(jade_.status_value().toStdString());
  }
  void setJadeOnboardingRegistration(const w::JadeOnboardingRegistrationState& s) override {
    jade_.set_registration(s);
  }
  void setJadeId(const std::string& id) override { settings_.jadeId = id; }

  JadeState& jade_;
  std::vector<std::string> statuses;
  int ports_replies = 0;
};

bool until(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  return true;
}

TEST(JadeStateRealLibrary, RegistersUnlocksThroughThePinServerAndFollowsTheDevice) {
  common::utils::FlavorConfig({.isDesktop = true});
  const auto env = brevisto_types::Env::LocalTestnet;
  const auto& network = brevisto_types::env_network(env);
  const auto wallet_json = chain_fixture_json("wallet.json");
  brevisto_testing::pin_server::PinServer pin;
  auto options = brevisto_testing::jade::locked_peer_options(wallet_json["mnemonic"].get<std::string>(), pin);
  ASSERT_TRUE(options);
  brevisto_testing::amp::AmpBackend backend(true, brevisto_amp::AmpNetwork::LiquidTestnet);
  ASSERT_TRUE(backend.point_library_here(BREVISTO_AMP_TESTING_CLIENT));
  options->amp_service_root = backend.profile().service_root;
  options->amp_gait_path_key = backend.profile().gait_path_key;
  brevisto_testing::jade::JadePeer device(*options);

  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server electrum(std::move(*chain));
  brevisto_testing::ws::TradingServer peer;
  peer.answer_login_sequence(network.policy_asset.to_hex(), std::string(64, '5'));
  brevisto_testing::electrum::Socks5Relay relay;
  relay.route(fmt::format("{}:{}", brevisto_types::env_host(env), brevisto_types::env_data(env).port), peer.port());
  ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1), 0);

  const auto work = std::filesystem::path(::testing::TempDir()) / "jade_state_real";
  std::filesystem::remove_all(work);
  std::filesystem::create_directories(work);
  // The library's PIN server, for its relay too: the test peer.
  ASSERT_EQ(::setenv("BREVISTO_PIN_SERVER_URL", pin.url().c_str(), 1), 0);
  ASSERT_EQ(::setenv("BREVISTO_PIN_SERVER_PUBLIC_KEY", pin.public_key_hex().c_str(), 1), 0);
  ASSERT_EQ(::setenv("BREVISTO_PIN_SERVER_CA_FILE", pin.ca_file().c_str(), 1), 0);

  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_AMP_TESTING_CLIENT};
  w::WalletServices wallet_services;
  w::MarketServices market;
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  JadeSettings* settings_ptr = nullptr;
  JadeState jade{{clock, [&] { return settings_ptr && !settings_ptr->settings().jadeId.empty(); },
                  [] { return false; }}};
  JadeSettings settings(electrum.port(), jade);
  settings_ptr = &settings;
  app::state::DialogService dialogs;
  dialogs.set_mounted(true);
  UtilsProvider ui{dialogs};
  w::BrevistoWallet wallet(w::BrevistoWallet::Deps{queue, status, args, lib, wallet_services, market, settings, ui,
                                                   QString::fromStdString(work.string())});
  jade.attach(wallet, status);
  std::optional<pb::From_Login> login;
  std::optional<pb::GenericResponse> unlock;
  wallet.replies().subscribe([&](const pb::From& f) {
    if (f.has_login()) login = f.login();
    if (f.has_jade_unlock()) unlock = f.jade_unlock();
  });
  auto started = wallet.startClient();
  ASSERT_TRUE(until([&] { return started.resolved(); }));
  ASSERT_FALSE(started.value()->has_value()) << **started.value();

  // REGISTER: the login with the device's id.
  ASSERT_TRUE(jade.registration_enabled());
  bool registered_page = false;
  QObject::connect(&status, &state::Notifier::changed, [&] {
    if (status.value() == Status::registered) registered_page = true;
  });
  jade.registerDevice(QString::fromStdString(device.jade_id()));
  EXPECT_EQ(jade.registration_name(), "processing");
  EXPECT_FALSE(jade.registration_enabled());
  ASSERT_TRUE(until([&] { return login.has_value(); }));
  ASSERT_TRUE(login->has_success()) << login->error_msg();
  EXPECT_EQ(device.state(), brevisto_jade::JadeState::Ready);
  EXPECT_EQ(pin.calls().size(), 1u);
  ASSERT_TRUE(until([&] { return !jade.working(); }));
  ASSERT_GE(settings.statuses.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(settings.statuses.begin(), settings.statuses.begin() + 4),
            (std::vector<std::string>{"authUser", "idle", "masterBlindingKey", "idle"}));
  EXPECT_TRUE(registered_page);
  EXPECT_EQ(settings.settings().jadeId, device.jade_id());
  // The AMP account registers beside the login, on the library's helper thread.
  EXPECT_TRUE(until([&] { return backend.registered(); }));
  // The registration is over on the desktop once the login succeeded.
  EXPECT_EQ(jade.registration_name(), "idle");

  // The lock state of the Jade wallet: locked until an unlock request is
  // answered by the (already unlocked) device.
  jade.rebuild_lock();
  EXPECT_EQ(jade.lock_state_name(), "locked");
  jade.refreshLockState();
  ASSERT_TRUE(until([&] { return unlock.has_value(); }));
  EXPECT_TRUE(unlock->success()) << unlock->error_msg();
  EXPECT_EQ(jade.lock_state_name(), "unlocked");

  // A rescan is answered with the ports the library sees (none here: the
  // TCP device is not listed).
  jade.watchRescan();
  ASSERT_TRUE(until([&] { return settings.ports_replies > 0; }));
  EXPECT_FALSE(jade.has_devices());
  jade.unwatchRescan();
  for (const char* name : {"SOCKS_SERVER", "BREVISTO_PIN_SERVER_URL", "BREVISTO_PIN_SERVER_PUBLIC_KEY",
                           "BREVISTO_PIN_SERVER_CA_FILE"}) {
    ::unsetenv(name);
  }
}

}  // namespace
}  // namespace app::providers::jade
#endif

// Automatic signing over the real client library and the web apps' relay:
// a local session's sign requests reach the app's connect state valued by
// what their commitments prove. A request whose stated amounts understate
// what it pays is refused by the library and never reaches the check; a
// small honest one is signed without the user; an honest one above the cap
// waits for the user. Each accept, automatic or the user's, names the PSET
// the figures came from, and the library signs only that one.
#include "app/tests/client_libraries.h"
#ifdef BREVISTO_REAL_CLIENT
#include "app/common/utils/build_config.h"
#include "app/providers/connect/connect_state.h"
#include "app/tests/real_wallet.h"
#include "elements/descriptor.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"
#include "testing/ws/connect_relay.h"
#include "testing/ws/web_app_pset.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <map>
#include <memory>

namespace app::providers::connect {
namespace {

using ::app::test_support::until;
namespace w = ::app::providers::wallet;
namespace bt = brevisto_testing;

// The settings services' web-app operations answered by a connect state,
// as the app's settings answer them.
struct ConnectSettings : test_support::PeerSettings {
  using PeerSettings::PeerSettings;
  void addNotification(const pb::From_SignerRequest& r) override { connect->notifications().addNotification(r); }
  void cancelNotification(const std::string& id) override { connect->notifications().cancelNotification(id); }
  void replaceSessions(const pb::From_SessionList& list) override { connect->replaceSessions(list); }
  void addSession(const pb::Session& session) override { connect->addSession(session); }
  void removeSessions(const std::string& id) override { connect->removeSessions(id); }
  void removeAutosign(const std::string& domain) override { connect->autosign().removeAutosign(domain); }
  std::vector<pb::Session> sessions() const override { return connect->sessions().messages(); }
  bool isAutosign(const std::string& domain) const override { return connect->autosignApplies(domain); }
  std::optional<w::AutosignFallthrough> autosignCheck(const std::map<std::string, pb::Asset>& assets,
                                                      const std::string& policy, const std::map<std::string, double>& prices,
                                                      const pb::From_SignerRequest_Sign& sign) const override {
    return connect->autosign().check(assets, policy, prices, sign);
  }
  ConnectState* connect = nullptr;
};

class AutosignRealLibrary : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    ::setenv("BREVISTO_LOCAL_RELAY_URL", relay.url().c_str(), 1);
    relay.set_sessions({{"s1", "dex.example", true}});
    ConnectDeps d;
    d.clock = std::make_shared<brevisto_common::ws::ManualClock>();
    d.send = [this](const pb::To& to) { (void)real.wallet->sendMsg(to); };
    d.after_event = [](std::function<void()> f) { QMetaObject::invokeMethod(qApp, std::move(f), Qt::QueuedConnection); };
    d.autosign_domains = [this] { return domains; };
    d.set_autosign_domain = [this](const std::string& domain, bool on) {
      if (on) domains[domain] = true; else domains.erase(domain);
    };
    connect = std::make_unique<ConnectState>(std::move(d));
    settings.connect = connect.get();
    real.settings_in_use = &settings;
    ASSERT_TRUE(real.start(market));
    ASSERT_TRUE(real.login_fixture());
    ASSERT_TRUE(until([&] { return !relay.logins().empty(); }));
    ASSERT_TRUE(until([&] { return connect->hasLocalSession("dex.example"); }));
    domains["dex.example"] = true;

    // One explicit coin of the policy asset, worth 200 USD.
    const auto descriptor = real.login->success().native_segwit_descriptor();
    bt::electrum::ChainBuilder funder(descriptor, policy_id(), 7);
    funding = funder.receive(0, 0, {{policy_id(), kCoin, false}});
    ASSERT_TRUE(peers.electrum.push_transaction(funding.serialize()));
    peers.electrum.mine();
    ASSERT_TRUE(until([&] { return real.synced && real.ws.balances().total(policy) == static_cast<std::int64_t>(kCoin); }))
        << real.ws.balances().text();
    pb::From_PortfolioPrices prices;
    (*prices.mutable_prices_usd())[policy] = 200'000.0;
    real.ws.setPortfolioPrices(prices);
    wallet_descriptor = *elements::parse_confidential_descriptor(descriptor);
    ASSERT_TRUE(wallet_descriptor);
  }
  void TearDown() override {
    real.wallet.reset();
    ::unsetenv("BREVISTO_LOCAL_RELAY_URL");
  }

  static elements::Hash256 policy_id() {
    return brevisto_types::env_network(test_support::RealLibraryPeers::kEnv).policy_asset.bytes;
  }
  // The coin spent as a web app builds it: `pay` to a stranger, `change`
  // to the wallet's change address, the rest (500 sat) as fee.
  elements::Pset payment(std::uint64_t pay, std::uint64_t change) {
    const auto& params = brevisto_types::env_address_params(test_support::RealLibraryPeers::kEnv);
    const auto back = *wallet_descriptor->address(1, 3, params);
    std::uint32_t vout = 0;
    while (funding.outputs[vout].script_pubkey.empty() || !funding.outputs[vout].value.is_explicit() ||
           *funding.outputs[vout].value.amount() != kCoin)
      ++vout;
    const auto stranger = *elements::public_key_of(elements::Bytes(32, 0x07));
    const auto stranger_key = *elements::public_key_of(elements::Bytes(32, 0x11));
    elements::BlindingPubkey key{};
    std::copy(stranger_key.begin(), stranger_key.end(), key.begin());
    auto pset = bt::ws::web_app_payment(
        {{funding.txid(), vout}, funding.outputs[vout], {policy_id(), {}, {}, kCoin}},
        {elements::p2wpkh_script(elements::hash160(elements::ByteView(stranger.data(), stranger.size()))), key, pay},
        {back.script_pubkey(), *back.blinding_pubkey, change});
    EXPECT_TRUE(pset) << pset.error();
    return pset.value_or(elements::Pset{});
  }
  bool prompted(const std::string& id) {
    for (const auto& n : connect->notifications().list())
      if (n.reqId == id) return true;
    return false;
  }
  nlohmann::json action(std::size_t i) { return nlohmann::json::parse(relay.actions().at(i)); }

  static constexpr std::uint64_t kCoin = 100'000;  // 0.001 at 200,000 USD: 200 USD
  test_support::RealLibraryPeers peers;
  bt::ws::ConnectRelay relay;
  std::map<std::string, bool> domains;
  std::unique_ptr<ConnectState> connect;
  ConnectSettings settings{peers.electrum.port()};
  test_support::RealWallet real{peers.electrum.port(), "autosign_real"};
  w::MarketServices market;
  const std::string policy = test_support::RealLibraryPeers::policy();
  elements::Transaction funding;
  std::optional<elements::ConfidentialDescriptor> wallet_descriptor;
};

TEST_F(AutosignRealLibrary, RequestsAreValuedByWhatTheirCommitmentsProve) {
  // Stated: 20,000 sat out, 79,500 back (41 USD, within the cap); the
  // commitments pay 79,500 out. Refused whole: neither signed nor shown.
  auto lying = payment(79'500, 20'000);
  bt::ws::state_amounts(lying, 20'000, 79'500);
  relay.push_sign_request({"lie", "dex.example", lying.to_base64(), 60000});
  ASSERT_TRUE(until([&] { return relay.actions().size() >= 1; }));
  EXPECT_EQ(action(0), (nlohmann::json{{"CancelSignRequest", {{"request_id", "lie"}}}}));

  // 20,500 sat leave the wallet (41 USD): signed at once, never prompted.
  relay.push_sign_request({"small", "dex.example", payment(20'000, 79'500).to_base64(), 60000});
  ASSERT_TRUE(until([&] { return relay.actions().size() >= 2; }));
  EXPECT_TRUE(action(1).contains("AcceptSignRequest")) << action(1).dump();
  EXPECT_EQ(action(1)["AcceptSignRequest"]["request_id"], "small");

  // 80,000 sat (160 USD): above the cap, the user is asked.
  relay.push_sign_request({"big", "dex.example", payment(79'500, 20'000).to_base64(), 60000});
  ASSERT_TRUE(until([&] { return prompted("big"); }));
  EXPECT_FALSE(prompted("lie"));
  EXPECT_FALSE(prompted("small"));
  EXPECT_EQ(relay.actions().size(), 2u);
  EXPECT_NEAR(connect->autosign().windowSpentUsd(), 41.0, 1e-9);

  // The user's accept of the prompt names the PSET it showed: the library
  // signs that one.
  std::int64_t big = 0;
  for (const auto& n : connect->notifications().list())
    if (n.reqId == "big") big = n.id;
  connect->acceptance().accept(big, "big");
  ASSERT_TRUE(until([&] { return relay.actions().size() >= 3; }));
  EXPECT_TRUE(action(2).contains("AcceptSignRequest")) << action(2).dump();
  EXPECT_EQ(action(2)["AcceptSignRequest"]["request_id"], "big");
}

}  // namespace
}  // namespace app::providers::connect
#endif

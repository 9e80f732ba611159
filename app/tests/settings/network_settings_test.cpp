// The pending server choice, its need-save and need-restart flags, and the proxy.
#include "app/providers/settings/network_settings.h"

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

using K = NetworkSettingsModel::Kind;
using T = SettingsNetworkType;

// Starts each test with a complete personal server in effect and nothing pending. The member order
// matters: `config` refers to `store` and `network` to `config`, so each is built after, and
// destroyed before, what it uses.
class Network : public ::testing::Test {
 protected:
  void SetUp() override {
    config.update([](BrevistoSettings& s) {
      s.settingsNetworkType = T::personal;
      s.networkHost = "electrum.example";
      s.networkPort = 50002;
      s.networkUseTLS = true;
    });
  }
  MemoryStore store;
  Configuration config{store};
  NetworkSettingsNotifier network{config};
};

TEST_F(Network, ChoiceEqualToTheStoredOneIsNothingPending) {
  // All fields match what SetUp stored, so the notifier drops the choice instead of keeping one
  // that would change nothing.
  network.setModel({K::apply, T::personal, 0, "electrum.example", 50002, true});
  EXPECT_EQ(network.model().kind, K::empty);
  EXPECT_FALSE(network.needSave());
}

// A new address of the personal server in effect is pending, not saved:
// the next start puts it in effect.
TEST_F(Network, AChangedFieldOfThePersonalServerInEffectWaitsForTheNextStart) {
  // Each case differs from the stored server in one field only: the host, the port, then the TLS
  // flag. A comparison that left one out would end with an empty model here.
  for (auto m : {NetworkSettingsModel{K::apply, T::personal, 0, "other.example", 50002, true},
                 NetworkSettingsModel{K::apply, T::personal, 0, "electrum.example", 50001, true},
                 NetworkSettingsModel{K::apply, T::personal, 0, "electrum.example", 50002, false}}) {
    network.setModel(m);
    EXPECT_EQ(network.model(), m);
    EXPECT_FALSE(network.needSave()) << m.text();
    EXPECT_FALSE(network.needRestart());
    // The JSON is in the store straight after `setModel`, with no call to `save`, which is why no
    // save is needed.
    EXPECT_EQ(store.values.value("network_settings_model").toString().toStdString(), m.to_json());
  }
}

TEST_F(Network, ApplyCopiesThePendingChoiceAndClearsIt) {
  network.setModel({K::apply, T::personal, 0, "other.example", 60000, false});
  network.applySettings();
  EXPECT_EQ(config.record().networkHost, "other.example");
  EXPECT_EQ(config.record().networkPort, 60000);
  EXPECT_FALSE(config.record().networkUseTLS);
  EXPECT_EQ(network.model().kind, K::empty);
  EXPECT_FALSE(network.needSave());
  // The second call finds an empty model and must leave the write counter where it was.
  const int writes = store.writes;
  network.applySettings();
  EXPECT_EQ(store.writes, writes) << "nothing pending writes nothing";
}

TEST_F(Network, EnvironmentChangeNeedsARestartAndSurvivesOne) {
  // Both the server type and the environment differ from those in effect, and a server of this
  // type carries no host, port or TLS flag.
  network.setModel({K::apply, T::brevisto, 5, std::nullopt, std::nullopt, std::nullopt});
  EXPECT_TRUE(network.needRestart());
  network.save();
  // A second configuration over the same store plays the next start: it knows only what `save`
  // wrote.
  Configuration reread(store);
  NetworkSettingsNotifier after(reread);
  EXPECT_EQ(after.model().kind, K::apply);
  after.applySettings();
  EXPECT_EQ(reread.record().env, 5);
  EXPECT_EQ(reread.record().settingsNetworkType, T::brevisto);
}

TEST(NetworkModel, JsonRoundTripAndBadUnion) {
  const NetworkSettingsModel m{K::apply, T::brevistoChina, 4, "h", 1, false};
  // The comparison also fails when parsing gave an error, as an expected holding an error never
  // equals a value.
  EXPECT_EQ(NetworkSettingsModel::from_json(m.to_json()), m);
  const auto bad = NetworkSettingsModel::from_json(R"({"runtimeType": "later"})");
  ASSERT_FALSE(bad);
  EXPECT_TRUE(bad.error().starts_with("Invalid union type \"later\"!"));
}

std::string sent_text(const brevisto::proto::To_ProxySettings& m) {
  return m.has_proxy() ? m.proxy().host() + ":" + std::to_string(m.proxy().port()) : "";
}

// Off: no proxy. On: the usable address, or, without one, an address no
// connection can be made through, never no proxy (which goes direct).
TEST(Proxy, OnNeverMeansDirect) {
  struct Case {
    bool use;
    std::optional<std::string> host;
    std::optional<int> port;
    const char* sent;
  };
  // Port 65535 is the last one accepted and 0 is refused. A missing or empty host, a missing port
  // and a host with a space all lead to the blocking address, and the off state ignores the stored
  // address altogether.
  for (const auto& c : {Case{true, "127.0.0.1", 9050, "127.0.0.1:9050"}, Case{true, "127.0.0.1", 65535, "127.0.0.1:65535"},
                        Case{true, "127.0.0.1", 0, "0.0.0.0:0"}, Case{true, "", 9050, "0.0.0.0:0"},
                        Case{true, std::nullopt, 9050, "0.0.0.0:0"}, Case{true, "127.0.0.1", std::nullopt, "0.0.0.0:0"},
                        Case{true, "bad host", 9050, "0.0.0.0:0"}, Case{false, "127.0.0.1", 9050, ""},
                        Case{false, "", 9050, ""}}) {
    BrevistoSettings s;
    s.useProxy = c.use;
    s.proxySettings = ProxySettings{c.host, c.port};
    EXPECT_EQ(sent_text(proxy_message(s)), c.sent) << c.host.value_or("-") << ":" << c.port.value_or(-1);
  }
  BrevistoSettings none;
  none.useProxy = true;
  EXPECT_EQ(sent_text(proxy_message(none)), "0.0.0.0:0") << "on with no stored address";
}

// Leaving the direct state goes through the no-traffic address first.
TEST(Proxy, ChangeOutOfDirectBlocksFirst) {
  // `off` and `on` share one address and differ only in the switch; `blocked` is on without an
  // address, so its message is already the blocking one.
  BrevistoSettings off, on, other, blocked;
  off.proxySettings = on.proxySettings = ProxySettings{"proxy.example", 9050};
  on.useProxy = other.useProxy = blocked.useProxy = true;
  other.proxySettings = ProxySettings{"127.0.0.1", 9150};
  auto texts = [](const BrevistoSettings& a, const BrevistoSettings& b) {
    std::vector<std::string> out;
    for (const auto& m : proxy_change(proxy_message(a), proxy_message(b))) out.push_back(sent_text(m));
    return out;
  };
  using Strings = std::vector<std::string>;
  // Only the way from direct to a usable proxy takes two messages. Between proxies, to direct, or
  // into or out of the blocked state one is enough, and an unchanged setting sends none.
  EXPECT_EQ(texts(off, on), (Strings{"0.0.0.0:0", "proxy.example:9050"}));
  EXPECT_EQ(texts(on, other), (Strings{"127.0.0.1:9150"}));
  EXPECT_EQ(texts(on, off), (Strings{""}));
  EXPECT_EQ(texts(off, blocked), (Strings{"0.0.0.0:0"}));
  EXPECT_EQ(texts(blocked, on), (Strings{"proxy.example:9050"}));
  EXPECT_TRUE(texts(on, on).empty());
}

TEST(SelectEnv, EighthTapOpensTheDialog) {
  SelectEnvTap taps;
  for (int i = 1; i <= 7; ++i) EXPECT_FALSE(taps.tap());
  EXPECT_TRUE(taps.tap());
  // The tap that opens the dialog also resets the counter, so the next round needs eight taps
  // again.
  EXPECT_EQ(taps.count(), 0);
  EXPECT_FALSE(taps.tap());
  EXPECT_EQ(taps.count(), 1);
}

}  // namespace
}  // namespace app::providers::settings

// The desktop settings state that keeps the user's traffic and phrase
// private, over the stand-in library: the proxy form's steps, the personal
// server's APPLY, and the copies of the phrase after the facade lets go.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/settings/app_settings.h"
#include "app/tests/fake_library.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

class DesktopPrivacy : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    fake.reset();
    context.wallet().startClient();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    start_cases = fake.cases();
    context.dialogs().set_mounted(true);
    fake.reset();
  }
  void TearDown() override {
    context.dialogs().close_all();
    settings().config().deleteConfig();
  }
  AppSettings& settings() { return context.settings(); }
  const BrevistoSettings& record() { return settings().config().record(); }
  // The proxy requests sent so far: "" for one without a proxy, else "host:port".
  std::vector<std::string> proxies() {
    std::vector<std::string> out;
    for (const auto& to : fake.of(pb::To::kProxySettings)) {
      const auto& p = to.proxy_settings();
      out.push_back(p.has_proxy() ? p.proxy().host() + ":" + std::to_string(p.proxy().port()) : "");
    }
    return out;
  }

  test_support::FakeLibrary fake;
  std::vector<pb::To::MsgCase> start_cases;
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
};

TEST_F(DesktopPrivacy, ProxyStepsAreWholeAndAnOnProxyNeverFallsBackToDirect) {
  using Strings = std::vector<std::string>;
  // Off: every address is stored as applied; the library is told nothing new.
  settings().editProxy("127.0.0.1", "");
  settings().editProxy("proxy.example", "9050");
  EXPECT_EQ(record().proxySettings, (ProxySettings{"proxy.example", 9050}));
  settings().editProxy("", "9050");
  EXPECT_TRUE(proxies().empty()) << "with the proxy off each request would carry no proxy, as before";
  EXPECT_TRUE(settings().proxy_problem_text().isEmpty());

  // Switching on without a usable address is refused and said, not stored.
  settings().setUseProxy(true);
  EXPECT_FALSE(record().useProxy);
  EXPECT_EQ(settings().proxy_problem_text(), "Please enter the proxy host");
  EXPECT_TRUE(proxies().empty());
  settings().editProxy("proxy.example", "9050");
  EXPECT_TRUE(settings().proxy_problem_text().isEmpty());
  settings().setUseProxy(true);
  EXPECT_TRUE(record().useProxy);
  // Out of direct connections through an address nothing connects through:
  // a name the library cannot resolve then leaves nothing going direct.
  EXPECT_EQ(proxies(), (Strings{"0.0.0.0:0", "proxy.example:9050"}));

  // On: an address the proxy cannot use is neither stored nor sent.
  for (const auto& [host, port] : std::vector<std::pair<QString, QString>>{
           {"", "9050"}, {"proxy.example", ""}, {"", ""}, {"bad host", "9050"}, {"user@proxy", "9050"}}) {
    settings().editProxy(host, port);
    EXPECT_EQ(record().proxySettings, (ProxySettings{"proxy.example", 9050})) << host.toStdString();
    EXPECT_FALSE(settings().proxy_problem_text().isEmpty()) << host.toStdString();
    EXPECT_TRUE(record().useProxy);
  }
  EXPECT_EQ(proxies().size(), 2u);
  // Each whole change is sent once; the same address again sends nothing.
  settings().editProxy("127.0.0.2", "65535");
  EXPECT_TRUE(settings().proxy_problem_text().isEmpty());
  settings().editProxy("127.0.0.2", "65535");
  settings().setUseProxy(false);
  EXPECT_EQ(proxies(), (Strings{"0.0.0.0:0", "proxy.example:9050", "127.0.0.2:65535", ""}));
  settings().setUseProxy(true);
  EXPECT_EQ(proxies().size(), 6u) << "on again: through the no-traffic address into the whole one";
  // A refusal is said until the next step, or until the form shows again.
  settings().editProxy("", "");
  EXPECT_FALSE(settings().proxy_problem_text().isEmpty());
  settings().proxyFormShown();
  EXPECT_TRUE(settings().proxy_problem_text().isEmpty());
  EXPECT_EQ(proxies().size(), 6u);
}

// A record switched on with an address the proxy cannot use (written by an
// earlier version, or by hand): the request that carries the proxy names
// one nothing connects through.
TEST_F(DesktopPrivacy, SwitchedOnWithoutAUsableAddressNothingConnects) {
  settings().config().update([](BrevistoSettings& s) {
    s.useProxy = true;
    s.proxySettings = ProxySettings{"", 9050};
  });
  EXPECT_EQ(settings().proxy_problem_text(), "Please enter the proxy host");
  context.wallet().login({}, kPhrase);
  EXPECT_EQ(proxies(), std::vector<std::string>{"0.0.0.0:0"});
}

// The proxy is the client's first request: with no wallet (the first launch)
// or a locked one, no login follows soon to carry it.
TEST_F(DesktopPrivacy, TheProxyIsTheFirstRequest) {
  ASSERT_FALSE(start_cases.empty());
  EXPECT_EQ(start_cases.front(), pb::To::kProxySettings);
}

// At the first launch, before any wallet exists, a personal server chosen
// with APPLY is in effect at once (nothing runs that would wait for a
// restart): the library is told of it and the first wallet's login carries
// it. Once a wallet has logged in, a new choice waits for SAVE.
TEST_F(DesktopPrivacy, APersonalServerChosenBeforeAnyWalletIsTheOneTheFirstWalletSyncsWith) {
  context.page_status().set(Status::noWallet);
  const auto custom_host = [](const pb::To& to) {
    return to.network_settings().has_custom() ? to.network_settings().custom().host() : std::string();
  };
  ASSERT_TRUE(settings().applyPersonalServer("electrum.example", "50002", true));
  EXPECT_FALSE(settings().network_need_save());
  EXPECT_EQ(record().settingsNetworkType, SettingsNetworkType::personal);
  EXPECT_EQ(record().networkHost, "electrum.example");
  auto sent = fake.of(pb::To::kNetworkSettings);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(custom_host(sent[0]), "electrum.example");
  EXPECT_EQ(sent[0].network_settings().custom().port(), 50002);
  EXPECT_TRUE(sent[0].network_settings().custom().use_tls());

  fake.reset();
  context.wallet().login({}, kPhrase);
  sent = fake.of(pb::To::kNetworkSettings);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(custom_host(sent[0]), "electrum.example") << "the first wallet syncs through the chosen server";

  // A wallet runs now: another server is the pending choice until SAVE.
  fake.reset();
  settings().selectServer("blockstream", 0);
  EXPECT_TRUE(settings().network_need_save());
  EXPECT_TRUE(fake.of(pb::To::kNetworkSettings).empty()) << "nothing before SAVE";
  EXPECT_EQ(record().settingsNetworkType, SettingsNetworkType::personal);
  settings().applyNetwork();
  EXPECT_FALSE(settings().network_need_save());
  sent = fake.of(pb::To::kNetworkSettings);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].network_settings().has_blockstream());
}

// The phrase table and the last unlock's phrase go when the facade's phrase
// goes (a library logout) and when the wallet is deleted; words the user is
// typing into the import page stay theirs.
TEST_F(DesktopPrivacy, EveryCopyOfThePhraseGoesWithTheFacadesOwn) {
  auto shows_phrase = [&] {
    const auto words = settings().words();
    return !words.isEmpty() && words[0].toMap()["word"].toString() == "abandon";
  };
  for (const bool deleted : {false, true}) {
    // Unlocked with the PIN: the facade and the unlock both hold the phrase.
    settings().config().update([](BrevistoSettings& s) {
      s.usePinProtection = true;
      s.pinDataState = PinDataState{PinDataState::Kind::data, "salt", "data", "id", "hmac", ""};
    });
    settings().pin_unlock().init();
    for (int i = 0; i < 6; ++i) settings().pin_unlock().on_key(PinKey::one);
    settings().pin_unlock().on_key(PinKey::enter);
    pb::From reply;
    reply.mutable_decrypt_pin()->set_mnemonic(kPhrase);
    reply.mutable_decrypt_pin()->set_request_id(settings().pin_unlock().request_id());
    ASSERT_TRUE(context.wallet().recvMsg(reply));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(settings().lastPinDecrypted().mnemonic, kPhrase);
    context.page_status().set(Status::settingsBackup);
    context.wallet().notifyListeners();
    ASSERT_TRUE(shows_phrase());
    if (deleted) {
      context.wallet().deleteWalletAndCleanup();
    } else {
      pb::From logout;
      logout.mutable_logout();
      ASSERT_TRUE(context.wallet().recvMsg(logout));
    }
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(context.wallet().mnemonic().value().empty());
    EXPECT_FALSE(shows_phrase()) << (deleted ? "deleted" : "logged out");
    for (const auto& w : settings().words()) EXPECT_TRUE(w.toMap()["word"].toString().isEmpty());
    EXPECT_TRUE(settings().lastPinDecrypted().mnemonic.empty());
  }

  context.page_status().set(Status::importWallet);
  settings().setWord(0, "abandon");
  context.wallet().notifyListeners();
  EXPECT_EQ(settings().words()[0].toMap()["word"].toString(), "abandon") << "typed, not a copy";
}

// A decrypt that no unlock form waits for (a form closed or given up on
// before its slow PIN server answered, then the wallet deleted and another
// started) puts its phrase nowhere: not in the facade, the last unlock, a
// login or the next wallet's PIN data. Only the open form's own reply does.
TEST_F(DesktopPrivacy, ALateDecryptPutsNoPhraseAnywhere) {
  settings().config().update([](BrevistoSettings& s) {
    s.usePinProtection = true;
    s.pinDataState = PinDataState{PinDataState::Kind::data, "salt", "data", "id", "hmac", ""};
  });
  auto& unlock = settings().pin_unlock();
  const auto send_pin = [&] {
    unlock.init();
    for (int i = 0; i < 6; ++i) unlock.on_key(PinKey::one);
    unlock.on_key(PinKey::enter);
    return unlock.request_id();
  };
  const auto decrypted = [&](std::uint64_t id) {
    pb::From reply;
    reply.mutable_decrypt_pin()->set_mnemonic(kPhrase);
    reply.mutable_decrypt_pin()->set_request_id(id);
    ASSERT_TRUE(context.wallet().recvMsg(reply));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };
  const std::uint64_t closed = send_pin();
  ASSERT_NE(closed, 0u);
  unlock.init();  // the form closed before its reply
  context.wallet().deleteWalletAndCleanup();
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  context.wallet().mnemonic().set("");
  fake.reset();
  decrypted(closed);
  EXPECT_TRUE(context.wallet().mnemonic().value().empty());
  EXPECT_TRUE(settings().lastPinDecrypted().mnemonic.empty());
  EXPECT_TRUE(fake.of(pb::To::kLogin).empty());
  EXPECT_TRUE(fake.of(pb::To::kEncryptPin).empty());
  decrypted(12345);  // never asked for
  EXPECT_TRUE(context.wallet().mnemonic().value().empty());

  settings().config().update([](BrevistoSettings& s) {
    s.usePinProtection = true;
    s.pinDataState = PinDataState{PinDataState::Kind::data, "salt", "data", "id", "hmac", ""};
  });
  decrypted(send_pin());
  EXPECT_EQ(context.wallet().mnemonic().value(), kPhrase) << "the open form's own reply";
  EXPECT_EQ(settings().lastPinDecrypted().mnemonic, kPhrase);
}

}  // namespace
}  // namespace app::providers::settings

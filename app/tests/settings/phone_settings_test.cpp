// The state of the phone-style settings pages over the stand-in library:
// the proxy tab's edits, the personal server form, SAVE, the one-action
// guard of the Settings page and the descriptors' one question per visit.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/settings/phone_settings.h"
#include "app/tests/fake_library.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

class PhoneSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = false});
    fake.reset();
    context.wallet().startClient();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    context.dialogs().set_mounted(true);
    context.settings().config().update([](BrevistoSettings& s) {
      s.env = 5;
      s.settingsNetworkType = SettingsNetworkType::personal;
      s.networkHost = "electrum.example";
      s.networkPort = 50001;
      s.networkUseTLS = true;
    });
    fake.reset();
  }
  void TearDown() override {
    context.dialogs().close_all();
    context.settings().config().deleteConfig();
    common::utils::FlavorConfig({.isDesktop = true});
  }
  PhoneSettings& phone() { return *qobject_cast<PhoneSettings*>(context.settings().phone()); }
  const BrevistoSettings& record() { return context.settings().config().record(); }
  void expect_only_dialog(const char* kind) {
    ASSERT_EQ(context.dialogs().open().size(), 1);
    EXPECT_EQ(context.dialogs().open()[0].toMap()["kind"], kind);
  }
  void protect_with_pin() {
    context.settings().config().update([](BrevistoSettings& s) {
      s.usePinProtection = true;
      s.pinDataState = PinDataState{PinDataState::Kind::data, "salt", "data", "id", "hmac"};
    });
  }
  // The proxy requests sent so far: "" for one without a proxy, else "host:port".
  std::vector<std::string> proxies() {
    std::vector<std::string> out;
    for (const auto& to : fake.of(pb::To::kProxySettings)) {
      const auto& p = to.proxy_settings();
      out.push_back(p.has_proxy() ? p.proxy().host() + ":" + std::to_string(p.proxy().port()) : "");
    }
    return out;
  }
  void answer_dialog(const QVariant& result) {
    ASSERT_FALSE(context.dialogs().open().isEmpty());
    context.dialogs().close(context.dialogs().open().back().toMap()["id"].toInt(), result);
  }

  test_support::FakeLibrary fake;
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
};

TEST_F(PhoneSettingsTest, ProxyEditsAreStoredAsTypedButAnOnProxyNeverFallsBackToDirect) {
  using Strings = std::vector<std::string>;
  // Off: every address is stored as typed; the library is told nothing new.
  phone().editProxy("1", "");
  phone().editProxy("127.0.0.1", "");
  phone().editProxy("127.0.0.1", "9050");
  EXPECT_EQ(record().proxySettings, (ProxySettings{"127.0.0.1", 9050}));
  EXPECT_TRUE(proxies().empty()) << "with the proxy off each request would carry no proxy, as before";
  phone().editProxy("", "");
  EXPECT_FALSE(record().proxySettings) << "both fields cleared: no stored address";

  // Switching on without a whole address is refused and said.
  phone().setUseProxy(true);
  EXPECT_FALSE(record().useProxy);
  EXPECT_FALSE(phone().proxy_problem_text().isEmpty());
  phone().editProxy("127.0.0.1", "65535");
  EXPECT_TRUE(phone().proxy_problem_text().isEmpty());
  phone().setUseProxy(true);
  EXPECT_TRUE(record().useProxy);
  // Out of direct connections through an address nothing connects through,
  // so one the library refuses leaves nothing going direct.
  EXPECT_EQ(proxies(), (Strings{"0.0.0.0:0", "127.0.0.1:65535"}));

  // On: an address the proxy cannot use is neither stored nor sent.
  for (const auto& [host, port] : std::vector<std::pair<QString, QString>>{
           {"", "65535"}, {"127.0.0.1", ""}, {"", ""}, {"bad host", "9050"}}) {
    phone().editProxy(host, port);
    EXPECT_EQ(record().proxySettings, (ProxySettings{"127.0.0.1", 65535})) << host.toStdString();
    EXPECT_FALSE(phone().proxy_problem_text().isEmpty()) << host.toStdString();
  }
  EXPECT_EQ(proxies().size(), 2u);
  // Each whole change is sent once; the same address again sends nothing.
  phone().editProxy("127.0.0.2", "65535");
  phone().editProxy("127.0.0.2", "65535");
  phone().setUseProxy(false);
  EXPECT_EQ(proxies(), (Strings{"0.0.0.0:0", "127.0.0.1:65535", "127.0.0.2:65535", ""}));
  EXPECT_EQ(record().proxySettings, (ProxySettings{"127.0.0.2", 65535}));
}

// Before any wallet exists nothing waits for a restart: the personal server
// chosen is in effect at once and the library told, so the first wallet
// syncs through it. One that needs another environment still waits.
TEST_F(PhoneSettingsTest, PersonalServerChosenBeforeAnyWalletIsInEffectAtOnce) {
  context.page_status().set(Status::noWallet);  // the first launch's network dialog
  context.settings().config().update([](BrevistoSettings& s) { s.env = 0; });
  fake.reset();
  ASSERT_TRUE(phone().applyPersonal("other.example", "50002", false));
  EXPECT_FALSE(phone().need_save());
  EXPECT_EQ(record().settingsNetworkType, SettingsNetworkType::personal);
  EXPECT_EQ(record().networkHost, "other.example");
  EXPECT_EQ(record().networkPort, 50002);
  const auto sent = fake.of(pb::To::kNetworkSettings);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].network_settings().custom().host(), "other.example");
  context.settings().config().update([](BrevistoSettings& s) { s.env = 5; });
  fake.reset();
  ASSERT_TRUE(phone().applyPersonal("electrum.example", "50001", true));
  EXPECT_TRUE(phone().need_restart());
  EXPECT_EQ(record().env, 5);
  EXPECT_TRUE(fake.of(pb::To::kNetworkSettings).empty());
}

TEST_F(PhoneSettingsTest, PersonalServerIsALiquidServerWhoseNewAddressWaitsForTheNextStart) {
  context.page_status().set(Status::settingsNetwork);
  EXPECT_EQ(phone().edited_port(), "50001");
  context.settings().config().update([](BrevistoSettings& s) { s.networkPort = 0; });
  EXPECT_EQ(phone().edited_port(), "0") << "a stored 0 reads as it is";
  context.settings().config().update([](BrevistoSettings& s) { s.networkPort = 50001; });
  for (const QString& port : {"", "0", "70000", "12a", "123456"}) {
    EXPECT_FALSE(phone().personalProblem("h", port).isEmpty()) << port.toStdString();
    EXPECT_FALSE(phone().applyPersonal("h", port, false)) << port.toStdString();
  }
  EXPECT_FALSE(phone().applyPersonal("  ", "50002", false));
  EXPECT_FALSE(phone().need_save()) << "nothing refused reached the pending choice";

  // On Testnet a personal server is a Liquid server: SAVE waits for a restart.
  ASSERT_TRUE(phone().applyPersonal("electrum.example", "50001", true));
  EXPECT_TRUE(phone().need_save());
  EXPECT_TRUE(phone().need_restart());
  EXPECT_EQ(phone().server_env(), 0);

  // On Liquid, the same server again: nothing pending.
  context.settings().config().update([](BrevistoSettings& s) { s.env = 0; });
  ASSERT_TRUE(phone().applyPersonal("electrum.example", "50001", true));
  EXPECT_FALSE(phone().need_save());

  // Another port, TLS or host of the personal server in effect: no SAVE; the
  // choice stays pending for the next start, and nothing is sent now.
  fake.reset();
  for (const auto& [host, port, tls] : std::vector<std::tuple<QString, QString, bool>>{
           {"electrum.example", "50002", true}, {"electrum.example", "50001", false}, {"other.example", "50001", true}}) {
    ASSERT_TRUE(phone().applyPersonal(host, port, tls));
    EXPECT_FALSE(phone().need_save()) << host.toStdString() << port.toStdString() << tls;
    EXPECT_FALSE(phone().need_restart());
    ASSERT_TRUE(record().networkSettingsModel);
    EXPECT_EQ(record().networkSettingsModel->host, host.toStdString());
  }
  EXPECT_EQ(record().networkHost, "electrum.example") << "in effect only at the next start";
  EXPECT_TRUE(fake.of(pb::To::kNetworkSettings).empty());
}

TEST_F(PhoneSettingsTest, AnotherEnvironmentWaitsForTheRestartNotice) {
  phone().selectServer("brevisto", 0);
  EXPECT_TRUE(phone().need_save());
  EXPECT_TRUE(phone().need_restart());
  fake.reset();
  phone().saveServer();
  EXPECT_TRUE(phone().busy());
  ASSERT_EQ(context.dialogs().open().size(), 1);
  EXPECT_EQ(context.dialogs().open()[0].toMap()["kind"], "settingsError");
  phone().saveServer();
  EXPECT_EQ(context.dialogs().open().size(), 1) << "a second SAVE while the notice is open";
  answer_dialog(true);
  EXPECT_FALSE(phone().busy());
  EXPECT_EQ(record().env, 5) << "applied only at the next start";
  ASSERT_TRUE(record().networkSettingsModel);
  EXPECT_EQ(record().networkSettingsModel->env, 0);
  EXPECT_TRUE(fake.of(pb::To::kNetworkSettings).empty());
  phone().selectServer("personal", 5);
  EXPECT_TRUE(phone().need_save()) << "the personal server is chosen through its form only";
  // Its form on Testnet names a Liquid server, which waits for a restart too.
  ASSERT_TRUE(phone().applyPersonal("electrum.example", "50001", true));
  EXPECT_TRUE(phone().need_restart());
}

TEST_F(PhoneSettingsTest, SettingsRowsTakeNoSecondTapWhileTheirCheckRuns) {
  context.wallet().mnemonic().set(
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
  context.page_status().set(Status::settingsPage);
  protect_with_pin();
  phone().viewBackup();
  EXPECT_TRUE(phone().busy());
  ASSERT_EQ(context.dialogs().open().size(), 1);
  phone().viewBackup();
  phone().viewDescriptors();
  phone().deleteWallet();
  phone().togglePin();
  EXPECT_EQ(context.dialogs().open().size(), 1) << "one PIN question at a time";
  answer_dialog(false);
  EXPECT_FALSE(phone().busy());
  EXPECT_EQ(context.page_status().value(), Status::settingsPage) << "a refused PIN opens nothing";

  // The delete question: NO keeps everything; the next tap asks again.
  phone().deleteWallet();
  ASSERT_NO_FATAL_FAILURE(expect_only_dialog("phoneDeleteWallet"));
  answer_dialog(false);
  EXPECT_FALSE(phone().busy());
  EXPECT_TRUE(record().usePinProtection);
  // YES, then a refused PIN: the wallet stays.
  phone().deleteWallet();
  answer_dialog(true);
  ASSERT_NO_FATAL_FAILURE(expect_only_dialog("pinUnlock"));
  answer_dialog(false);
  EXPECT_EQ(context.page_status().value(), Status::settingsPage);
  EXPECT_TRUE(record().usePinProtection);
  EXPECT_FALSE(phone().busy());
}

struct ReportedSensor : BiometricAuthenticator {
  bool available() const override { return true; }
};

TEST_F(PhoneSettingsTest, BiometricRowOnlyWithAReportedSensor) {
  context.page_status().set(Status::settingsPage);
  protect_with_pin();
  // This machine reports none: the row is hidden and its action does nothing.
  EXPECT_FALSE(context.settings().biometric_available());
  phone().toggleBiometric();
  EXPECT_TRUE(context.dialogs().open().isEmpty());
  EXPECT_FALSE(phone().busy());

  context.settings().set_biometric(std::make_unique<ReportedSensor>());
  EXPECT_TRUE(context.settings().biometric_available());
  // Switching on asks for the PIN first; a refused PIN leaves both settings.
  phone().toggleBiometric();
  ASSERT_NO_FATAL_FAILURE(expect_only_dialog("pinUnlock"));
  answer_dialog(false);
  EXPECT_FALSE(phone().busy());
  EXPECT_TRUE(record().usePinProtection);
  EXPECT_FALSE(record().useBiometricProtection);

  // A Jade wallet never offers it.
  context.settings().config().update([](BrevistoSettings& s) { s.jadeId = "jade-1"; });
  EXPECT_FALSE(context.settings().biometric_available());
  context.settings().set_biometric(std::make_unique<NoBiometricSensor>());
}

TEST_F(PhoneSettingsTest, PhraseOpensOnlyWhenTheStoredPhraseIsTheHeldOne) {
  // No PIN and no phrase stored (or none readable): the held phrase alone opens nothing.
  context.wallet().mnemonic().set(
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
  context.page_status().set(Status::settingsPage);
  phone().viewBackup();
  for (int i = 0; i < 50 && phone().busy(); ++i) {
    context.settings().settle_secret_store();
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(phone().busy());
  EXPECT_EQ(context.page_status().value(), Status::settingsPage);
  EXPECT_TRUE(phone().phrase_words().isEmpty());
  // The words are given to the recovery-phrase page only.
  context.page_status().set(Status::settingsBackup);
  EXPECT_EQ(phone().phrase_words().size(), 12);
  EXPECT_TRUE(phone().phrase_intro().startsWith("Your 12 word recovery phrase"));
}

TEST_F(PhoneSettingsTest, DescriptorsAskOncePerVisit) {
  pb::From_Login_LoginInfo info;
  info.set_native_segwit_descriptor("ct(slip77(00),elwpkh(xpub/<0;1>/*))");
  info.set_nested_segwit_descriptor("ct(slip77(00),elsh(wpkh(xpub/<0;1>/*)))");
  context.settings().setDescriptors(info);
  context.page_status().set(Status::settingsDescriptors);
  auto* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  std::vector<QString> shared;
  QObject::connect(&phone(), &PhoneSettings::shareTextRequested,
                   [&](const QString&, const QString& text) { shared.push_back(text); });

  phone().copyDescriptor("native");
  answer_dialog(false);
  EXPECT_EQ(clipboard->text(), "before");
  phone().shareDescriptor("nested");
  answer_dialog(QVariant());
  EXPECT_TRUE(shared.empty()) << "dismissed: nothing shared";
  phone().copyDescriptor("native");
  answer_dialog(true);
  EXPECT_EQ(clipboard->text(), "ct(slip77(00),elwpkh(xpub/<0;1>/*))");
  phone().shareDescriptor("nested");
  EXPECT_TRUE(context.dialogs().open().isEmpty()) << "granted once for the visit";
  EXPECT_EQ(shared, std::vector<QString>{"ct(slip77(00),elsh(wpkh(xpub/<0;1>/*)))"});

  // A new visit asks again.
  context.page_status().set(Status::settingsPage);
  context.page_status().set(Status::settingsDescriptors);
  phone().copyDescriptor("nested");
  EXPECT_EQ(context.dialogs().open().size(), 1);
  // Left before the answer: nothing copied.
  context.page_status().set(Status::settingsPage);
  answer_dialog(true);
  EXPECT_EQ(clipboard->text(), "ct(slip77(00),elwpkh(xpub/<0;1>/*))");
}

}  // namespace
}  // namespace app::providers::settings

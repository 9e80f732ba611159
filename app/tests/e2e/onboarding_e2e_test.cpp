// The desktop interface end to end: the program's own start (`start_app`)
// over the real client library, against the test peers on loopback (the
// trading server behind the environment's fixed host, Electrum serving the
// regtest chain, the PIN server, the release file), driven by mouse clicks
// and key presses at the real window, with a screenshot of every page in
// build/screens/e2e-*.png. A restart is a new engine and window over the
// same preferences and work folder, as the next start of the program is.
//
// The cases run in order in one process and build on each other: a new
// wallet with a PIN, backup and check; a restart and the PIN unlock; proxy
// and personal server changes taking effect at once; deletion; imports of a
// 12- and a 24-word phrase protected by the desktop secret store.
#include "app/tests/real_library_support.h"
#include "app/app_context.h"
#include "app/providers/settings/phrase_protection.h"
#include "app/start_app.h"
#include "app/tests/settings/keyring_session.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/http/server.h"
#include "testing/pin_server/pin_server.h"
#include "testing/ws/trading_server.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace app {
namespace {

using ::app::test_support::until;

namespace peers = brevisto_testing;
using brevisto_client::worker::testing::chain_fixture_dir;
using brevisto_client::worker::testing::chain_fixture_json;

constexpr int kLocalTestnet = 6;
const QString kPin = QStringLiteral("135790");
const QString k24 = QStringLiteral(
    "legal winner thank year wave sausage worth useful legal winner thank year wave sausage worth useful legal "
    "winner thank year wave sausage worth title");

QQuickItem* find_visible(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  for (QQuickItem* child : item->childItems()) {
    if (auto* found = find_visible(child, name)) return found;
  }
  return nullptr;
}

// Every peer of the run, up before the first start and kept across restarts.
struct Peers {
  static std::optional<peers::electrum::Chain> chain() {
    return peers::electrum::Chain::load_fixture(chain_fixture_dir());
  }
  Peers() : electrum(*chain()), personal(*chain()) {
    const auto env = brevisto_types::Env::LocalTestnet;
    trading.answer_login_sequence(brevisto_types::env_network(env).policy_asset.to_hex(), std::string(64, '5'));
    server = fmt::format("{}:{}", brevisto_types::env_host(env), brevisto_types::env_data(env).port);
    relay.route(server, trading.port());
    user_proxy.route(server, trading.port());
    releases.route("GET", "/app_releases.json", [](const auto&) {
      return peers::http::Response::json(R"({"desktop": {"version": "0.0.1", "build": 1}})");
    });
  }
  std::string server;  // the environment's trading-server host and port
  peers::electrum::Server electrum;
  peers::electrum::Server personal;  // the personal server the user switches to
  peers::ws::TradingServer trading;
  peers::electrum::Socks5Relay relay;       // the environment's server host leads to the trading peer
  peers::electrum::Socks5Relay user_proxy;  // the proxy the user enters in the settings
  peers::pin_server::PinServer pin;
  peers::http::Server releases;
};

// One start of the program: its engine, window and state container.
class Program {
 public:
  explicit Program(const std::string& release_host) {
    StartOptions options;
    options.start_wait = std::chrono::milliseconds(0);
    options.library_path = QStringLiteral(BREVISTO_REAL_CLIENT);
    options.register_url_scheme = false;
    options.release_host = release_host;
    auto started = start_app(engine_, {QStringLiteral("brevisto")}, options);
    if (!started) return;
    context_ = *started;
    window_ = qobject_cast<QQuickWindow*>(engine_.rootObjects().value(0));
    if (!window_) return;
    until([this] { return window_->isExposed(); }, 30000);
    window_->requestActivate();
    until([this] { return window_->isActive(); }, 10000);
  }
  bool ok() const { return context_ && window_; }
  AppContext& context() { return *context_; }
  QQuickWindow* window() { return window_; }
  QString status() { return context_->page_status().status_string(); }

  QQuickItem* item(const QString& name, int ms = 30000) {
    QQuickItem* found = nullptr;
    until([&] { return (found = find_visible(window_->contentItem(), name)) != nullptr; }, ms);
    return found;
  }
  bool shows(const QString& name) { return find_visible(window_->contentItem(), name) != nullptr; }
  // A left click at the centre of the named item, once it is shown and enabled.
  ::testing::AssertionResult click(const QString& name) {
    QQuickItem* i = item(name);
    if (!i) {
      shot(QStringLiteral("missing-") + name);
      return ::testing::AssertionFailure() << name.toStdString() << " is not shown; status " << status().toStdString();
    }
    if (!until([&] { return i->isEnabled(); }, 10000)) {
      return ::testing::AssertionFailure() << name.toStdString() << " stays disabled";
    }
    const QPointF p = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, Qt::NoModifier, p.toPoint());
    return ::testing::AssertionSuccess();
  }
  void type(const QString& text) {
    for (QChar c : text) QTest::keyClick(window_, c.toLatin1());
  }
  void key(Qt::Key k) { QTest::keyClick(window_, k); }
  ::testing::AssertionResult shot(const QString& name) {
    QCoreApplication::processEvents();
    const QString file = QStringLiteral(BREVISTO_SCREENS_DIR "/e2e-%1.png").arg(name);
    if (window_->grabWindow().save(file)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no screenshot " << file.toStdString();
  }
  bool wait_status(const QString& s, int ms = 60000) {
    return until([&] { return status() == s; }, ms);
  }

 private:
  QQmlApplicationEngine engine_;
  AppContext* context_ = nullptr;
  QQuickWindow* window_ = nullptr;
};

class DesktopEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new QTemporaryDir;
    ASSERT_TRUE(root_->isValid());
    // The desktop's secret store on a private session bus; the folders of
    // the user (data, runtime, home) lie in the test's folder.
    auto keyring = providers::settings::testing::KeyringSession::start(root_->path());
    ASSERT_TRUE(keyring) << keyring.error();
    keyring_ = keyring->release();
    qputenv("XDG_CONFIG_HOME", (root_->path() + "/config").toUtf8());
    peers_ = new Peers;
    ASSERT_EQ(::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", peers_->relay.port()).c_str(), 1), 0);
    ::setenv("BREVISTO_PIN_SERVER_URL", peers_->pin.url().c_str(), 1);
    ::setenv("BREVISTO_PIN_SERVER_PUBLIC_KEY", peers_->pin.public_key_hex().c_str(), 1);
    ::setenv("BREVISTO_PIN_SERVER_CA_FILE", peers_->pin.ca_file().c_str(), 1);
    // The test network's environment and its Electrum peer as the
    // deployment of this run; everything else the user does on the screens.
    QDir().mkpath(root_->path() + "/config/Brevisto");
    QFile seed(root_->path() + "/config/Brevisto/settings.json");
    ASSERT_TRUE(seed.open(QIODevice::WriteOnly));
    seed.write(QJsonDocument(QJsonObject{{"env", kLocalTestnet},
                                         {"settingsNetworkTypeFieldNew", "personal"},
                                         {"settingsHostFieldNew", "127.0.0.1"},
                                         {"settingsPortFieldNew", peers_->electrum.port()},
                                         {"settingsUseTLSFieldNew", false}})
                   .toJson());
    seed.close();
    QDir().mkpath(QStringLiteral(BREVISTO_SCREENS_DIR));
  }
  static void TearDownTestSuite() {
    program_.reset();
    delete peers_;
    delete keyring_;
    delete root_;
  }

  static Program& start() {
    program_.reset();
    program_ = std::make_unique<Program>(peers_->releases.base_url());
    return *program_;
  }
  static Program& running() { return *program_; }
  static QJsonObject stored() {
    QFile f(root_->path() + "/config/Brevisto/settings.json");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
  }

  // The main page over a logged-in wallet.
  static ::testing::AssertionResult loaded(Program& p) {
    if (!p.wait_status(QStringLiteral("registered"))) {
      return ::testing::AssertionFailure() << "status " << p.status().toStdString();
    }
    if (!p.item(QStringLiteral("dHome"))) return ::testing::AssertionFailure() << "no home tab";
    return ::testing::AssertionSuccess();
  }

  // The words as the backup view shows them ("12.  about" each).
  static QStringList shown_words(Program& p) {
    QStringList words;
    for (int i = 0;; ++i) {
      QQuickItem* cell = p.item(QStringLiteral("backupWord%1").arg(i), i == 0 ? 30000 : 0);
      if (!cell || cell->childItems().isEmpty()) break;
      words << cell->childItems().front()->property("text").toString().section(QStringLiteral(".  "), 1);
    }
    return words;
  }

  static ::testing::AssertionResult type_pin_twice(Program& p) {
    QQuickItem* setup = p.item(QStringLiteral("screen:DPinSetup"));
    if (!setup || !until([&] { return setup->hasActiveFocus(); }, 10000)) {
      return ::testing::AssertionFailure() << "the PIN set-up does not take the keys";
    }
    p.type(kPin);
    p.key(Qt::Key_Return);
    p.type(kPin);
    if (!p.shot(QStringLiteral("pin-setup"))) return ::testing::AssertionFailure() << "no screenshot";
    p.key(Qt::Key_Return);
    return ::testing::AssertionSuccess();
  }

  static ::testing::AssertionResult unlock(Program& p, const QString& shot) {
    QQuickItem* form = p.item(QStringLiteral("pinUnlockDialog"));
    if (!form || !until([&] { return form->hasActiveFocus(); }, 10000)) {
      return ::testing::AssertionFailure() << "no PIN unlock form with the keys";
    }
    p.shot(shot);
    p.type(kPin);
    p.key(Qt::Key_Return);
    return ::testing::AssertionSuccess();
  }

  // A link that was closed (a new proxy, a logout) may have cut a server
  // request short: the user reads its message and closes it.
  static ::testing::AssertionResult dismiss_messages(Program& p) {
    const QString button = QStringLiteral("errorDialogButton");
    until([&] { return p.shows(button); }, 3000);
    while (p.shows(button)) {
      if (auto r = p.click(button); !r) return r;
      until([&] { return !p.shows(button); }, 5000);
      until([&] { return p.shows(button); }, 1000);
    }
    return ::testing::AssertionSuccess();
  }

  // Replaces what a field holds by typing, as the user does.
  static ::testing::AssertionResult retype(Program& p, const QString& field, const QString& text) {
    QQuickItem* f = p.item(field);
    if (auto r = p.click(field); !r) return r;
    p.key(Qt::Key_End);
    for (int i = f->property("text").toString().size(); i > 0; --i) p.key(Qt::Key_Backspace);
    p.type(text);
    if (f->property("text").toString() != text) {
      return ::testing::AssertionFailure() << field.toStdString() << " holds " << f->property("text").toString().toStdString();
    }
    return ::testing::AssertionSuccess();
  }

  // The personal Electrum server on loopback, saved in the network view.
  static ::testing::AssertionResult set_personal_server(Program& p, int port) {
    if (auto r = p.click(QStringLiteral("typePersonal")); !r) return r;
    if (auto r = retype(p, QStringLiteral("hostField"), QStringLiteral("127.0.0.1")); !r) return r;
    if (auto r = retype(p, QStringLiteral("portField"), QString::number(port)); !r) return r;
    if (auto r = p.click(QStringLiteral("saveServer")); !r) return r;
    if (!until([&] { return stored().value("settingsPortFieldNew").toInt() == port; }, 10000)) {
      return ::testing::AssertionFailure() << "the server is not stored";
    }
    return ::testing::AssertionSuccess();
  }

  static ::testing::AssertionResult import(Program& p, const QString& phrase, const QString& name) {
    if (!p.wait_status(QStringLiteral("noWallet"))) return ::testing::AssertionFailure() << p.status().toStdString();
    if (auto r = dismiss_messages(p); !r) return r;
    // The deletion reset the server choice: the user sets it again before the import.
    if (auto r = p.click(QStringLiteral("networkButton")); !r) return r;
    if (auto r = set_personal_server(p, peers_->electrum.port()); !r) return r;
    p.shot(name + "-network");
    if (auto r = p.click(QStringLiteral("networkClose")); !r) return r;
    if (auto r = p.click(QStringLiteral("importWalletButton")); !r) return r;
    if (p.item(QStringLiteral("screen:DLicense"), 5000)) {
      if (auto r = p.click(QStringLiteral("agreeButton")); !r) return r;
    }
    if (!p.item(QStringLiteral("screen:DWalletImport"))) return ::testing::AssertionFailure() << "no import page";
    if (phrase.count(' ') == 23) {
      if (auto r = p.click(QStringLiteral("words24")); !r) return r;
    }
    p.shot(name + "-page");
    QGuiApplication::clipboard()->setText(phrase);
    if (auto r = p.click(QStringLiteral("pasteButton")); !r) return r;
    if (!p.item(QStringLiteral("screen:NewWalletPinWelcome"))) return ::testing::AssertionFailure() << "no PIN welcome";
    p.shot(name + "-pin-welcome");
    // No PIN: the phrase goes to the desktop's secret store.
    return p.click(QStringLiteral("pinNotNowButton"));
  }

  static inline QTemporaryDir* root_ = nullptr;
  static inline providers::settings::testing::KeyringSession* keyring_ = nullptr;
  static inline Peers* peers_ = nullptr;
  static inline std::unique_ptr<Program> program_;
  static inline QStringList phrase_;
};

TEST_F(DesktopEndToEnd, T1_FirstLaunchTermsNewWalletPinBackupAndCheck) {
  Program& p = start();
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(p.wait_status(QStringLiteral("noWallet"))) << p.status().toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("screen:DFirstLaunch")));
  ASSERT_TRUE(p.shot(QStringLiteral("first-launch")));
  ASSERT_TRUE(p.click(QStringLiteral("createWalletButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DLicense")));
  ASSERT_TRUE(p.shot(QStringLiteral("terms")));
  ASSERT_TRUE(p.click(QStringLiteral("agreeButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:NewWalletPinWelcome")));
  ASSERT_TRUE(p.shot(QStringLiteral("pin-welcome")));
  ASSERT_TRUE(p.click(QStringLiteral("pinYesButton")));
  ASSERT_TRUE(type_pin_twice(p));

  // The PIN server protects the new phrase; only its data is stored.
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupPrompt"))) << p.status().toStdString();
  EXPECT_EQ(peers_->pin.calls().size(), 1u);
  ASSERT_TRUE(p.shot(QStringLiteral("backup-prompt")));
  const QJsonObject after_pin = stored();
  EXPECT_TRUE(after_pin.value("pinProtectionField").toBool());
  EXPECT_FALSE(after_pin.value("pinEncryptedData").toString().isEmpty());
  EXPECT_TRUE(after_pin.value("mnemonic_encrypted").toString().isEmpty());

  ASSERT_TRUE(p.click(QStringLiteral("backupNowButton")));
  phrase_ = shown_words(p);
  ASSERT_EQ(phrase_.size(), 12) << phrase_.join(' ').size();
  ASSERT_TRUE(p.shot(QStringLiteral("backup-view")));
  QFile file(root_->path() + "/config/Brevisto/settings.json");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.contains(phrase_.join(' ').toUtf8())) << "the phrase is not in the preferences";
  ASSERT_TRUE(p.click(QStringLiteral("backupNextButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheck")));

  // Each row asks for the word at its position; the user picks it from what the view showed.
  for (int row = 0;; ++row) {
    QQuickItem* first = p.item(QStringLiteral("choice%1_0").arg(row), row == 0 ? 30000 : 0);
    if (!first) break;
    int position = -1;
    for (QQuickItem* sibling : first->parentItem()->childItems()) {
      const QString label = sibling->property("text").toString();
      if (label.startsWith(QStringLiteral("Word "))) position = label.mid(5).toInt() - 1;
    }
    ASSERT_GE(position, 0);
    bool picked = false;
    for (int i = 0; QQuickItem* choice = p.item(QStringLiteral("choice%1_%2").arg(row).arg(i), 0); ++i) {
      if (choice->property("text").toString() == phrase_[position]) {
        ASSERT_TRUE(p.click(choice->objectName()));
        picked = true;
        break;
      }
    }
    ASSERT_TRUE(picked) << "row " << row;
  }
  ASSERT_TRUE(p.shot(QStringLiteral("backup-check")));
  ASSERT_TRUE(p.click(QStringLiteral("backupCheckButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheckSucceed")));
  ASSERT_TRUE(p.shot(QStringLiteral("backup-check-passed")));
  ASSERT_TRUE(p.click(QStringLiteral("backupResultButton")));

  ASSERT_TRUE(loaded(p));
  EXPECT_TRUE(stored().value("backup_confirmed").toBool());
  ASSERT_TRUE(until([] { return !peers_->releases.requests().empty(); }))
      << "the home tab checks for a release at the release peer";
  ASSERT_TRUE(p.shot(QStringLiteral("wallet-loaded")));
}

TEST_F(DesktopEndToEnd, T2_RestartUnlocksWithThePin) {
  const auto calls = peers_->pin.calls().size();
  Program& p = start();
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(unlock(p, QStringLiteral("pin-unlock")));
  ASSERT_TRUE(loaded(p));
  EXPECT_EQ(peers_->pin.calls().size(), calls + 1);
  ASSERT_TRUE(p.shot(QStringLiteral("unlocked")));
}

TEST_F(DesktopEndToEnd, T3_ProxyAndPersonalServerTakeEffectWithoutARestart) {
  Program& p = running();
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettings")));
  ASSERT_TRUE(p.shot(QStringLiteral("settings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsNetwork")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettingsNetworkAccess")));

  // The proxy: the link to the trading server opens again through it.
  ASSERT_TRUE(p.click(QStringLiteral("proxyTab")));
  ASSERT_TRUE(p.click(QStringLiteral("proxySwitch")));
  ASSERT_TRUE(p.click(QStringLiteral("saveProxy")));
  ASSERT_TRUE(until([&] { return p.item(QStringLiteral("networkMessage"), 0); }));
  EXPECT_FALSE(p.context().settings().use_proxy()) << "a proxy without a host is refused";
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy-refused")));
  ASSERT_TRUE(p.click(QStringLiteral("proxyHost")));
  p.type(QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(p.click(QStringLiteral("proxyPort")));
  p.type(QString::number(peers_->user_proxy.port()));
  ASSERT_TRUE(p.click(QStringLiteral("saveProxy")));
  ASSERT_TRUE(until([&] { return p.context().settings().use_proxy(); }));
  ASSERT_TRUE(until([] {
    const auto r = peers_->user_proxy.requests();
    return std::find(r.begin(), r.end(), peers_->server) != r.end();
  })) << "the trading server is reached through the new proxy";
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy")));
  // The link that the new proxy replaced may have cut a request short.
  ASSERT_TRUE(dismiss_messages(p));

  // The personal server: the wallet's Electrum link moves to the new one.
  ASSERT_EQ(peers_->personal.connection_count(), 0u);
  ASSERT_TRUE(p.click(QStringLiteral("serverTab")));
  ASSERT_TRUE(set_personal_server(p, peers_->personal.port()));
  ASSERT_TRUE(until([] { return peers_->personal.connection_count() > 0; }))
      << "the new personal server is used without a restart";
  EXPECT_EQ(stored().value("settingsPortFieldNew").toInt(), peers_->personal.port());
  ASSERT_TRUE(p.shot(QStringLiteral("network-server")));
  ASSERT_TRUE(p.click(QStringLiteral("networkClose")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettings")));
}

TEST_F(DesktopEndToEnd, T4_DeleteNeedsThePinThenImportTwelveWords) {
  Program& p = running();
  ASSERT_TRUE(p.click(QStringLiteral("settingsDelete")));
  ASSERT_TRUE(p.item(QStringLiteral("confirmDialog")));
  ASSERT_TRUE(p.shot(QStringLiteral("delete-confirm")));
  ASSERT_TRUE(p.click(QStringLiteral("confirmYes")));
  ASSERT_TRUE(unlock(p, QStringLiteral("delete-pin")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("noWallet"))) << p.status().toStdString();
  const QJsonObject after = stored();
  EXPECT_FALSE(after.value("pinProtectionField").toBool());
  EXPECT_TRUE(after.value("pinEncryptedData").toString().isEmpty());
  EXPECT_EQ(after.value("env").toInt(), kLocalTestnet) << "the environment stays";

  const auto fixture = chain_fixture_json("wallet.json");
  ASSERT_TRUE(import(p, QString::fromStdString(fixture["mnemonic"].get<std::string>()), QStringLiteral("import12")));
  ASSERT_TRUE(loaded(p));
  const QString stored_phrase = stored().value("mnemonic_encrypted").toString();
  EXPECT_TRUE(providers::settings::EncryptionRepository::is_protected_form(
      QByteArray::fromBase64(stored_phrase.toLatin1()).toStdString()))
      << "only the secret store's reference is kept";
  ASSERT_TRUE(p.shot(QStringLiteral("import12-loaded")));

  // The next start reads the phrase back from the secret store.
  Program& again = start();
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(loaded(again));
}

TEST_F(DesktopEndToEnd, T5_DeleteWithoutPinThenImportTwentyFourWords) {
  Program& p = running();
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsDelete")));
  ASSERT_TRUE(p.click(QStringLiteral("confirmYes")));
  ASSERT_TRUE(import(p, k24, QStringLiteral("import24")));
  ASSERT_TRUE(loaded(p));
  ASSERT_TRUE(p.shot(QStringLiteral("import24-loaded")));
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QGuiApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("BreVisto"));
  application.setOrganizationName(QStringLiteral("BreVisto"));
  return RUN_ALL_TESTS();
}

#pragma once
// What the end-to-end programs share: the test peers on loopback (the
// trading server behind the environment's fixed host through a SOCKS5
// relay, Electrum serving the regtest chain, the PIN server, the release
// file), one start of the program (`start_app` with its flags, a new engine
// and window each time, as the next start of the program is), and a suite
// whose folders, desktop secret store (gnome-keyring on a private D-Bus)
// and seeded settings every case of a program shares.
#include "app/tests/real_library_support.h"
#include "app/tests/route_items.h"
#include "app/app_context.h"
#include "app/start_app.h"
#include "app/tests/settings/keyring_session.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/http/server.h"
#include "testing/pin_server/pin_server.h"
#include "testing/ws/connect_relay.h"
#include "testing/ws/trading_server.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace app::e2e {

using ::app::test_support::until;
namespace peers = brevisto_testing;

inline constexpr int kLocalTestnet = 6;

using ::app::test_support::find_visible;
using ::app::test_support::routes_settled;

// Every peer of the run, up before the first start and kept across restarts.
struct Peers {
  static std::optional<peers::electrum::Chain> chain() {
    return peers::electrum::Chain::load_fixture(brevisto_client::worker::testing::chain_fixture_dir());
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
  // The web apps' relay: the library's link goes here and not to the local
  // test network's built-in port, where another run's relay may listen.
  peers::ws::ConnectRelay web_apps;
};

// One start of the program: its engine, window and state container.
// `flags`: the program's command-line flags ("-m" for the phone-style interface).
class Program {
 public:
  explicit Program(const std::string& release_host, const QStringList& flags = {}) {
    StartOptions options;
    options.start_wait = std::chrono::milliseconds(0);
    options.library_path = QStringLiteral(BREVISTO_REAL_CLIENT);
    options.register_url_scheme = false;
    options.release_host = release_host;
    auto started = start_app(engine_, QStringList{QStringLiteral("brevisto")} + flags, options);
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
    if (!window_) return nullptr;
    until([&] { return (found = find_visible(window_->contentItem(), name)) != nullptr; }, ms);
    return found;
  }
  bool shows(const QString& name) { return window_ && find_visible(window_->contentItem(), name) != nullptr; }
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
  // As a brisk typist: each key 10 ms after the one before, the events of
  // the program handled in between.
  void type_briskly(const QString& text) {
    for (QChar c : text) QTest::keyClick(window_, c.toLatin1(), Qt::NoModifier, 10);
  }
  void key(Qt::Key k) { QTest::keyClick(window_, k); }
  ::testing::AssertionResult shot(const QString& name) {
    QCoreApplication::processEvents();
    // A route still coming in (its short scale and fade) is drawn once it
    // stands, and one on its way out once it is gone.
    until([this] { return routes_settled(window_->contentItem()); }, 1000);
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

// The cases of one program, in order, over one set of folders and peers.
class EndToEndSuite : public ::testing::Test {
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
    ::setenv("BREVISTO_LOCAL_RELAY_URL", peers_->web_apps.url().c_str(), 1);
    ASSERT_TRUE(seed_settings());
    QDir().mkpath(QStringLiteral(BREVISTO_SCREENS_DIR));
  }
  static void TearDownTestSuite() {
    program_.reset();
    delete peers_;
    delete keyring_;
    delete root_;
  }

  // The test network's environment and its Electrum peer as the deployment
  // of the run, in a settings file of its own; everything else the user
  // does on the screens.
  static bool seed_settings() {
    QDir().mkpath(root_->path() + "/config/Brevisto");
    QFile seed(root_->path() + "/config/Brevisto/settings.json");
    if (!seed.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    seed.write(QJsonDocument(QJsonObject{{"env", kLocalTestnet},
                                         {"settingsNetworkTypeFieldNew", "personal"},
                                         {"settingsHostFieldNew", "127.0.0.1"},
                                         {"settingsPortFieldNew", peers_->electrum.port()},
                                         {"settingsUseTLSFieldNew", false}})
                   .toJson());
    return true;
  }
  // A new install: no program, no settings but the seed, an empty work folder.
  static bool fresh_install() {
    program_.reset();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    return seed_settings();
  }

  static Program& start(const QStringList& flags = {}) {
    program_.reset();
    program_ = std::make_unique<Program>(peers_->releases.base_url(), flags);
    return *program_;
  }
  // The program the steps before left running: a step that goes on from
  // them fails at once when run on its own.
  static ::testing::AssertionResult running() {
    if (program_ && program_->ok()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "this step goes on from the program the steps before it left running: run the suite whole";
  }
  static QJsonObject stored() {
    QFile f(root_->path() + "/config/Brevisto/settings.json");
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
  }

  static inline QTemporaryDir* root_ = nullptr;
  static inline providers::settings::testing::KeyringSession* keyring_ = nullptr;
  static inline Peers* peers_ = nullptr;
  static inline std::unique_ptr<Program> program_;
};

// The main of an end-to-end test program: the application the program
// starts in (a QApplication, as the host's), under the app's names.
inline int run_all(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication application(argc, argv);
  application.setApplicationName(QStringLiteral("BreVisto"));
  application.setOrganizationName(QStringLiteral("BreVisto"));
  return RUN_ALL_TESTS();
}

}  // namespace app::e2e

// Runs the Qt Quick Test cases of the screens: `App` is the real state
// container over the stand-in client library, `driver` lets a case play the
// library's part, and `screensDir` is where the cases write screenshots.
// BREVISTO_TEST_FLAVOUR=phone runs the phone-style interface.
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/components/text_field_formatter.h"
#include "app/components/url_opener.h"
#include "app/providers/shell/scene_graph.h"
#include "app/providers/wallet_state/images.h"
#include "app/start_app.h"
#include "app/tests/private_folders.h"
#include "app/tests/route_items.h"
#include "testing/http/server.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLibrary>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQml>
#include <QtQuickTest>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <functional>

#include <google/protobuf/text_format.h>

#ifdef BREVISTO_REAL_PEERS
#include "app/tests/market/market_fixture.h"
#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/env.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/ws/connect_relay.h"
#include "testing/ws/market_peer.h"
#include "testing/ws/trading_server.h"
#include "brevisto_api/codec.h"
#include "brevisto_api/responses.h"
#include "elements/transaction.h"
#include "app/tests/settings/keyring_session.h"
#include "app/tests/connect/notification_bus.h"
#include "app/providers/connect/os_notifications.h"
#include "elements/bip39.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/pset.h"
#include "elements/script.h"
#include "kivro_pin_client/crypto.h"
#include "testing/amp/amp_backend.h"
#include "testing/net/test_cert.h"
#include "testing/viza/viza_peer.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"

#include <fmt/format.h>
#include <QSslCertificate>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#endif

namespace {

#ifdef BREVISTO_REAL_PEERS
// The test peers of the end-to-end cases: the Electrum peer serving the
// fixture chain, the trading server answering the login, and the SOCKS5
// relay that leads the library's server connection to it.
struct RealPeers {
  static constexpr brevisto_types::Env kEnv = brevisto_types::Env::LocalTestnet;
  static constexpr int kAppEnv = 6;
  RealPeers()
      : electrum(std::move(*brevisto_testing::electrum::Chain::load_fixture(
            brevisto_client::worker::testing::chain_fixture_dir()))),
        prevouts(*brevisto_testing::electrum::Chain::load_fixture(brevisto_client::worker::testing::chain_fixture_dir())) {
    trading.answer_login_sequence(policy(), std::string(64, '5'));
    // A later start of the client (the cases log in after the app's own
    // start) verifies the device key the first one registered.
    trading.answer_ok("VerifyDevice", R"({"VerifyDevice":{"device_state":"Registered"}})");
    trading.answer_ok("ConversionRates", R"({"ConversionRates":{"usd_conversion_rates":{"USD":1,"EUR":0.92,"CHF":0.88}}})");
    // The markets screens' cases add the trading server's market side.
    if (qEnvironmentVariableIsSet("BREVISTO_TEST_MARKET_PEER")) {
      trading.answer_ok("RegisterAddresses", R"({"RegisterAddresses":null})");
      market = std::make_unique<brevisto_testing::ws::MarketPeer>(trading, kEnv,
                                                                  brevisto_types::env_network(kEnv).policy_asset.bytes);
      auto config = app::test_support::market_fixture_config(kEnv);
      // The STOKR notice's cases: a STOKR security with country
      // restrictions, listed by the server and traded on an AMP market.
      if (qEnvironmentVariableIsSet("BREVISTO_TEST_STOKR_SECURITY")) {
        trading.answer_ok("Assets", fmt::format(
            R"({{"Assets":{{"assets":[{{"asset_id":"{}","name":"Stokr Token","ticker":"STKN","precision":0,)"
            R"("domain":"stokr.example","domain_agent":"stokr.example","domain_agent_link":"https://stokr.example/stkn",)"
            R"("market_type":"Amp","amp_asset_restrictions":{{"allowed_countries":["DEU","USA"]}}}}]}}}})",
            stokr_security()));
        const auto token = *brevisto_types::AssetId::from_hex(stokr_security());
        config.markets.markets.push_back(brevisto_api::mkt::MarketInfo{
            {token, brevisto_types::env_network(kEnv).policy_asset}, brevisto_api::AssetType::Quote,
            brevisto_api::MarketType::Amp});
      }
      // Market requests the server refuses: "name:message", comma-separated.
      for (const QString& entry : qEnvironmentVariable("BREVISTO_TEST_MARKET_ERRORS").split(',', Qt::SkipEmptyParts)) {
        const auto colon = entry.indexOf(':');
        if (colon > 0) config.errors[entry.left(colon).toStdString()] = entry.mid(colon + 1).toStdString();
      }
      market->configure(std::move(config));
      market->set_prevouts(prevouts.lookup());
    }
    if (qEnvironmentVariableIsSet("BREVISTO_TEST_VIZA_PEER")) serve_viza();
    relay.route(fmt::format("{}:{}", brevisto_types::env_host(kEnv), brevisto_types::env_data(kEnv).port),
                trading.port());
    // The proxy a user names in the settings: it leads to the same peers.
    user_proxy.route(fmt::format("{}:{}", brevisto_types::env_host(kEnv), brevisto_types::env_data(kEnv).port),
                     trading.port());
    ::setenv("SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port()).c_str(), 1);
    ::setenv("BREVISTO_LOCAL_RELAY_URL", connect.url().c_str(), 1);
  }
  static std::string policy() { return brevisto_types::env_network(kEnv).policy_asset.to_hex(); }
  static std::string stokr_security() { return std::string(32, 'a') + std::string(32, '1'); }
  static std::string viza_security() { return std::string(32, 'b') + std::string(32, '2'); }
  // The AMP-ID registration's cases: the VIZa service on loopback (wss with
  // the test certificate), a security of each issuer service listed by the
  // trading server, and the server's registration check, which finds an
  // AMP ID registered for the VIZa security once the VIZa account holds it
  // (never for the STOKR one).
  void serve_viza() {
    viza = std::make_unique<brevisto_testing::viza::VizaPeer>(true);
    trading.answer_ok("Assets", fmt::format(
        R"({{"Assets":{{"assets":[)"
        R"({{"asset_id":"{}","name":"Tavo Share","ticker":"TAVO","precision":0,"domain":"viza.example",)"
        R"("domain_agent":"viza.example","market_type":"Amp"}},)"
        R"({{"asset_id":"{}","name":"Stokr Token","ticker":"STKN","precision":0,"domain":"stokr.example",)"
        R"("domain_agent":"stokr.example","market_type":"Amp"}}]}}}})",
        viza_security(), stokr_security()));
    trading.handle_with("GaidStatus", [this](const std::string& id, const std::string& body) {
      const auto request = nlohmann::json::parse(body, nullptr, false);
      const std::string gaid = request.is_object() ? request.value("gaid", "") : "";
      const std::string asset = request.is_object() ? request.value("asset_id", "") : "";
      const auto held = viza->account_gaids();
      const bool registered = asset == viza_security() && std::find(held.begin(), held.end(), gaid) != held.end();
      nlohmann::json reply{{"gaid", gaid}, {"asset_id", asset}, {"error", nullptr}};
      if (!registered) reply["error"] = "AMP ID is not registered";
      return std::vector<std::string>{brevisto_testing::ws::TradingServer::response_frame(
          id, nlohmann::json{{"Ok", {{"GaidStatus", reply}}}}.dump())};
    });
  }
  brevisto_testing::electrum::Server electrum;
  brevisto_testing::ws::TradingServer trading;
  brevisto_testing::electrum::Socks5Relay relay;
  // The web apps' relay, on a port of its own (another run on the machine
  // may hold the local test network's built-in one).
  brevisto_testing::ws::ConnectRelay connect;
  // A second Electrum server of the same chain (another personal server)
  // and a second SOCKS5 relay (a proxy the user sets).
  brevisto_testing::electrum::Server other_electrum{
      std::move(*brevisto_testing::electrum::Chain::load_fixture(brevisto_client::worker::testing::chain_fixture_dir()))};
  brevisto_testing::electrum::Socks5Relay user_proxy;
  app::test_support::FixturePrevouts prevouts;
  std::unique_ptr<brevisto_testing::ws::MarketPeer> market;
  std::unique_ptr<brevisto_testing::viza::VizaPeer> viza;
};

// A P2WPKH script of a key nobody in the fixture wallet holds.
elements::Bytes outside_script(std::uint8_t fill) {
  elements::SecretKey sk{};
  sk.fill(fill);
  const auto pk = *elements::public_key_of(elements::ByteView(sk.data(), sk.size()));
  return elements::p2wpkh_script(elements::hash160(pk));
}

// With BREVISTO_TEST_JADE_PEER set: a locked Jade on TCP holding the fixture
// wallet's seed, unlocked through the library's PIN-server relay to the PIN
// test peer, which the library is told of before its start. Its login
// registers the wallet's AMP account with the AMP backend test peer, so the
// library is the AMP test build, pointed at that backend.
struct JadePeers {
  static constexpr const char* kLibrary = BREVISTO_AMP_TESTING_CLIENT;
  JadePeers() {
    auto options = *brevisto_testing::jade::locked_peer_options(
        brevisto_client::worker::testing::chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), pin);
    options.amp_service_root = amp.profile().service_root;
    options.amp_gait_path_key = amp.profile().gait_path_key;
    device = std::make_unique<brevisto_testing::jade::JadePeer>(std::move(options));
    if (!amp.point_library_here(kLibrary)) qFatal("the AMP test build of the library is missing its backend export");
    ::setenv("BREVISTO_PIN_SERVER_URL", pin.url().c_str(), 1);
    ::setenv("BREVISTO_PIN_SERVER_PUBLIC_KEY", pin.public_key_hex().c_str(), 1);
    ::setenv("BREVISTO_PIN_SERVER_CA_FILE", pin.ca_file().c_str(), 1);
  }
  brevisto_testing::pin_server::PinServer pin;
  brevisto_testing::amp::AmpBackend amp{true, brevisto_amp::AmpNetwork::LiquidTestnet};
  std::unique_ptr<brevisto_testing::jade::JadePeer> device;
};
#endif

#ifdef BREVISTO_REAL_PEERS
void print_library_log(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "no library log at %s\n", qPrintable(path));
    return;
  }
  const QList<QByteArray> lines = file.readAll().split('\n');
  constexpr qsizetype kShown = 40;
  QList<QByteArray> problems;
  for (const auto& l : lines) {
    if (l.contains("] WARN ") || l.contains("] ERROR ")) problems << l;
  }
  std::fprintf(stderr, "--- library warnings and errors (last %lld of %lld)\n",
               static_cast<long long>(std::min(kShown, problems.size())), static_cast<long long>(problems.size()));
  for (qsizetype i = std::max<qsizetype>(0, problems.size() - kShown); i < problems.size(); ++i) {
    std::fprintf(stderr, "%s\n", problems[i].constData());
  }
  std::fprintf(stderr, "--- library log, last lines\n");
  for (qsizetype i = std::max<qsizetype>(0, lines.size() - kShown); i < lines.size(); ++i) {
    std::fprintf(stderr, "%s\n", lines[i].constData());
  }
}
#endif

using ::app::test_support::find_visible;
using ::app::test_support::routes_settled;

// Warnings that fail the case printing them, whatever the case checks: a
// component created before it was ready made nothing where the screen
// expected an item. The test library puts its own handler in place once the
// first case starts and passes nothing on, so this one is put back on top of
// whatever handler is current each time the event loop waits or wakes, and
// hands every message on to it.
class FatalWarnings {
 public:
  static void watch() {
    const auto rewrap = [] {
      const QtMessageHandler current = qInstallMessageHandler(&FatalWarnings::handle);
      if (current != &FatalWarnings::handle) next_ = current;
    };
    rewrap();
    auto* dispatcher = QAbstractEventDispatcher::instance();
    QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, rewrap);
    QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, rewrap);
  }
  static int count() { return count_; }

 private:
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (next_) {
      next_(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    if (type != QtWarningMsg || !message.contains(QLatin1String("QQmlComponent: Component is not ready"))) return;
    ++count_;
    QTest::qFail(qPrintable(QStringLiteral("a component was created before it was ready: ") + message), context.file,
                 context.line);
  }
  static inline QtMessageHandler next_ = nullptr;
  static inline int count_ = 0;
};

class Driver : public QObject {
  Q_OBJECT
  // The links handed to the browser so far (the system's browser is not started).
  Q_PROPERTY(QStringList openedLinks READ opened_links NOTIFY openedLinksChanged)
  Q_PROPERTY(QVariant dialogResult READ dialog_result NOTIFY dialogResultChanged)
  // Connections the trap port has taken (`openTrap`).
  Q_PROPERTY(int trapHits READ trap_hits NOTIFY trapHitsChanged)
 public:
  explicit Driver(app::AppContext& app) : app_(app) {
    app::components::UrlOpener::set_launcher([this](const QUrl& url) {
      opened_.push_back(url.toString());
      emit openedLinksChanged();
      return true;
    });
  }
  QStringList opened_links() const { return opened_; }

  // The library's answer to a login: an error with this text (none when empty).
  Q_INVOKABLE void loginError(const QString& message) {
    brevisto::proto::From from;
    if (message.isEmpty()) {
      from.mutable_login();
    } else {
      from.mutable_login()->set_error_msg(message.toStdString());
    }
    (void)app_.wallet().recvMsg(from);
  }
  // Saves what a window shows as a PNG; false when it cannot.
  Q_INVOKABLE bool grabWindow(QObject* window, const QString& file) {
    auto* w = qobject_cast<QQuickWindow*>(window);
    if (!w) return false;
    // A route still coming in is drawn once it stands, and one on its way
    // out once it is gone.
    QTest::qWaitFor([w] { return routes_settled(w->contentItem()); }, 1000);
    return w->grabWindow().save(file);
  }
  // A key press and release at a window, as the user's keyboard gives it.
  Q_INVOKABLE void keyClick(QObject* window, int key) {
    if (auto* w = qobject_cast<QWindow*>(window)) QTest::keyClick(w, static_cast<Qt::Key>(key));
  }
  // A key with modifiers (Qt.ControlModifier, ...) at a window.
  Q_INVOKABLE void keyChord(QObject* window, int key, int modifiers) {
    if (auto* w = qobject_cast<QWindow*>(window)) {
      QTest::keyClick(w, static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));
    }
  }
  // Types a text at a window, key by key.
  Q_INVOKABLE void typeText(QObject* window, const QString& text) {
    if (auto* w = qobject_cast<QWindow*>(window)) {
      for (QChar c : text) QTest::keyClick(w, c.toLatin1());
    }
  }
  // A left click at a point of the window, or at the centre of an item of it.
  Q_INVOKABLE void clickAt(QObject* window, qreal x, qreal y) {
    if (auto* w = qobject_cast<QWindow*>(window)) {
      QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(x), qRound(y)));
    }
  }
  // Text dragged in from another program and dropped at (x, y): the
  // window's drag events as the platform sends them. `url`: the text comes
  // as a link (as a browser drags one), with itself as its plain text.
  Q_INVOKABLE bool dropText(QObject* window, qreal x, qreal y, const QString& text, bool url) {
    auto* w = qobject_cast<QWindow*>(window);
    if (!w) return false;
    QMimeData data;
    data.setText(text);
    if (url) data.setUrls({QUrl(text)});
    const QPoint at(qRound(x), qRound(y));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    if (!move.isAccepted()) {
      QDragLeaveEvent leave;
      QCoreApplication::sendEvent(w, &leave);
      return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &drop);
    return drop.isAccepted();
  }
  // A drag with the left button held, in `steps` moves, as a finger swipes.
  Q_INVOKABLE void dragAt(QObject* window, qreal x1, qreal y1, qreal x2, qreal y2, int steps) {
    auto* w = qobject_cast<QWindow*>(window);
    if (!w || steps < 1) return;
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(x1), qRound(y1)));
    for (int i = 1; i <= steps; ++i) {
      const qreal f = static_cast<qreal>(i) / steps;
      QTest::mouseMove(w, QPoint(qRound(x1 + (x2 - x1) * f), qRound(y1 + (y2 - y1) * f)));
    }
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(qRound(x2), qRound(y2)));
  }
  // An item of a page that is still sliding in (a stack transition, a popup
  // opening on a busy machine) can stand outside the window for a few
  // frames: the click waits for it to come in, and lands where it is then.
  Q_INVOKABLE void clickItem(QObject* window, QObject* item) {
    QPointer<QQuickItem> i = qobject_cast<QQuickItem*>(item);
    auto* w = qobject_cast<QWindow*>(window);
    if (!i || !w) return;
    const auto centre = [&i] { return i->mapToScene(QPointF(i->width() / 2, i->height() / 2)); };
    QTest::qWaitFor([&] { return !i || QRectF(0, 0, w->width(), w->height()).contains(centre()); }, 5000);
    if (!i) return;
    const QPointF p = centre();
    clickAt(window, p.x(), p.y());
  }
  // The item of a window with this object name, pages and open popups alike; null when none.
  Q_INVOKABLE QObject* findItem(QObject* window, const QString& name) {
    auto* w = qobject_cast<QQuickWindow*>(window);
    if (!w) return nullptr;
    return find_visible(w->contentItem(), name);
  }
  // The popups a window's overlay shows, in the order they are drawn: by
  // z, then in the order they came. The system's file dialog among them
  // is the one holding its folder list.
  static QList<QQuickItem*> overlay_popups(QObject* window) {
    auto* w = qobject_cast<QQuickWindow*>(window);
    if (!w || !w->contentItem()) return {};
    // The window's root item holds the overlay beside the pages.
    for (auto* root : w->contentItem()->childItems()) {
      if (!root->inherits("QQuickOverlay")) continue;
      QList<QQuickItem*> shown;
      for (auto* popup : root->childItems()) {
        if (popup->isVisible() && popup->inherits("QQuickPopupItem")) shown << popup;
      }
      std::stable_sort(shown.begin(), shown.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
      return shown;
    }
    return {};
  }
  static bool is_file_dialog(QQuickItem* item) {
    if (item->objectName() == QLatin1String("fileDialogListView")) return true;
    const auto children = item->childItems();
    return std::any_of(children.begin(), children.end(), is_file_dialog);
  }
  Q_INVOKABLE int fileDialogsShown(QObject* window) const {
    const auto popups = overlay_popups(window);
    return static_cast<int>(std::count_if(popups.begin(), popups.end(), is_file_dialog));
  }
  // Where the popup holding an item is drawn among the window's popups: 0
  // under all others, -1 when no shown popup holds it.
  Q_INVOKABLE int popupLayer(QObject* window, QObject* item) const {
    const auto popups = overlay_popups(window);
    for (auto* i = qobject_cast<QQuickItem*>(item); i; i = i->parentItem()) {
      if (const auto at = popups.indexOf(i); at >= 0) return static_cast<int>(at);
    }
    return -1;
  }
  // The named items of a window (pages and popups) that an item lies over:
  // those whose rectangles meet its own.
  Q_INVOKABLE QStringList coveredBy(QObject* window, QObject* cover, const QStringList& names) const {
    auto* w = qobject_cast<QQuickWindow*>(window);
    auto* c = qobject_cast<QQuickItem*>(cover);
    if (!w || !c) return names;
    const QRectF over = c->mapRectToScene(QRectF(0, 0, c->width(), c->height()));
    QStringList met;
    for (const auto& name : names) {
      auto* i = find_visible(w->contentItem(), name);
      if (i && i->mapRectToScene(QRectF(0, 0, i->width(), i->height())).intersects(over)) met << name;
    }
    return met;
  }
  // Whether a file dialog is drawn over every other popup of the window.
  Q_INVOKABLE bool fileDialogOnTop(QObject* window) const {
    const auto popups = overlay_popups(window);
    return !popups.isEmpty() && is_file_dialog(popups.last());
  }
  // A reply of the library, in the protocol's text form ("encrypt_pin { ... }").
  // A PIN, history or create reply written without its request_id answers
  // the latest request of its case, as the library's echo would.
  Q_INVOKABLE bool reply(const QString& text) {
    brevisto::proto::From from;
    if (!google::protobuf::TextFormat::ParseFromString(text.toStdString(), &from)) return false;
    echo_latest_request(from);
    return app_.wallet().recvMsg(from).has_value();
  }
  // The request_id of the latest request of one case (0 when none was sent).
  Q_INVOKABLE QString latestRequestId(const QString& name) {
    return QString::number(latest_request_id(name.toStdString()));
  }
  std::uint64_t latest_request_id(const std::string& name) {
    QLibrary lib(QStringLiteral(BREVISTO_FAKE_CLIENT));
    auto count = reinterpret_cast<int (*)()>(lib.resolve("fake_request_count"));
    auto get = reinterpret_cast<std::uint64_t (*)(int, std::uint8_t*, std::uint64_t)>(lib.resolve("fake_request"));
    if (!count || !get) return 0;
    for (int i = count() - 1; i >= 0; --i) {
      std::vector<std::uint8_t> buf(1 << 16);
      brevisto::proto::To to;
      to.ParsePartialFromArray(buf.data(), static_cast<int>(get(i, buf.data(), buf.size())));
      if (name == "encrypt_pin" && to.has_encrypt_pin()) return to.encrypt_pin().request_id();
      if (name == "decrypt_pin" && to.has_decrypt_pin()) return to.decrypt_pin().request_id();
      if (name == "load_history" && to.has_load_history()) return to.load_history().request_id();
      if (name == "create_tx" && to.has_create_tx()) return to.create_tx().request_id();
    }
    return 0;
  }
  void echo_latest_request(brevisto::proto::From& from) {
    if (from.has_encrypt_pin() && !from.encrypt_pin().has_request_id()) {
      from.mutable_encrypt_pin()->set_request_id(latest_request_id("encrypt_pin"));
    } else if (from.has_decrypt_pin() && !from.decrypt_pin().has_request_id()) {
      from.mutable_decrypt_pin()->set_request_id(latest_request_id("decrypt_pin"));
    } else if (from.has_load_history() && !from.load_history().has_request_id()) {
      from.mutable_load_history()->set_request_id(latest_request_id("load_history"));
    } else if (from.has_create_tx_result() && !from.create_tx_result().has_request_id() &&
               !from.create_tx_result().has_created_tx()) {
      from.mutable_create_tx_result()->set_request_id(latest_request_id("create_tx"));
    }
  }
  // The cases of the requests the app sent so far, by their field names.
  Q_INVOKABLE QStringList requests() {
    QLibrary lib(QStringLiteral(BREVISTO_FAKE_CLIENT));
    auto count = reinterpret_cast<int (*)()>(lib.resolve("fake_request_count"));
    auto get = reinterpret_cast<std::uint64_t (*)(int, std::uint8_t*, std::uint64_t)>(lib.resolve("fake_request"));
    QStringList out;
    if (!count || !get) return out;
    for (int i = 0; i < count(); ++i) {
      std::vector<std::uint8_t> buf(1 << 16);
      brevisto::proto::To to;
      to.ParsePartialFromArray(buf.data(), static_cast<int>(get(i, buf.data(), buf.size())));
      const auto* field = to.GetDescriptor()->FindFieldByNumber(to.msg_case());
      out.push_back(field ? QString::fromStdString(field->name()) : QString());
    }
    return out;
  }
  Q_INVOKABLE void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
  Q_INVOKABLE QString clipboard() const { return QGuiApplication::clipboard()->text(); }
  // A release file served on loopback, checked by the app from now on.
  Q_INVOKABLE void serveRelease(const QString& json) {
    release_body_ = json.toStdString();
    if (!release_peer_) {
      release_peer_ = std::make_unique<brevisto_testing::http::Server>();
      release_peer_->route("GET", "/app_releases.json", [this](const auto&) {
        return brevisto_testing::http::Response::json(release_body_);
      });
    }
    app_.settings().set_release_host(release_peer_->base_url());
  }
  Q_INVOKABLE bool makePath(const QString& path) { return QDir().mkpath(path); }
  // Runs the work deferred after the current event.
  Q_INVOKABLE void drain() { app_.after_event().drain(); }
  // A loopback port that must see no connection: a picture named in shown
  // text would be fetched from it. Answers the port.
  Q_INVOKABLE int openTrap() {
    if (!trap_.isListening()) {
      trap_.listen(QHostAddress::LocalHost, 0);
      connect(&trap_, &QTcpServer::newConnection, this, [this] {
        // Kept open and never answered: a closed one would be tried again.
        while (trap_.nextPendingConnection()) ++trap_hits_;
        emit trapHitsChanged();
      });
    }
    return trap_.serverPort();
  }
  int trap_hits() const { return trap_hits_; }
  // The shown text items whose text holds `needle`: how many, and those that
  // would read it as markup ("<class> <objectName> format <n>").
  Q_INVOKABLE QVariantMap markupTexts(QObject* window, const QString& needle) {
    QVariantMap out;
    QStringList rich;
    int seen = 0;
    auto* w = qobject_cast<QQuickWindow*>(window);
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      if (!item->isVisible()) return;
      const QVariant format = item->property("textFormat");
      if (format.isValid() && item->property("text").toString().contains(needle)) {
        ++seen;
        if (format.toInt() != 0) {
          rich << QStringLiteral("%1 %2 format %3")
                      .arg(QString::fromLatin1(item->metaObject()->className()), item->objectName())
                      .arg(format.toInt());
        }
      }
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    if (w) walk(w->contentItem());
    out[QStringLiteral("seen")] = seen;
    out[QStringLiteral("rich")] = rich;
    return out;
  }
  // Starts the client over the stand-in library.
  Q_INVOKABLE void startClient() { app_.wallet().startClient(); }
  // Opens a dialog of a registered kind as the state would; its answer
  // becomes `dialogResult`.
  Q_INVOKABLE void showDialog(const QString& kind, const QVariantMap& args) {
    app_.dialogs().show(kind, args).then([this](const QVariant& v) {
      dialog_result_ = v;
      emit dialogResultChanged();
    });
  }
  QVariant dialog_result() const { return dialog_result_; }
  // A reply of the library, written in the protocol's text form, posted as
  // the library posts it (the dispatcher and every other reader see it).
  Q_INVOKABLE bool post(const QString& text) {
    brevisto::proto::From from;
    google::protobuf::TextFormat::Parser parser;
    parser.AllowPartialMessage(true);
    if (!parser.ParseFromString(text.toStdString(), &from)) return false;
    echo_latest_request(from);
    app_.wallet().replies().add(from);
    app_.after_event().drain();
    return true;
  }
  // A link from the platform, as a later start of the program hands it on.
  Q_INVOKABLE void openLink(const QString& link) {
    app_.incoming_links().add(link);
    app_.after_event().drain();
  }
  // A link handled in the app as the platform's are (the phone-style
  // interface takes none from the platform); the text of its outcome.
  Q_INVOKABLE QString handleLink(const QString& link) {
    auto r = app_.connect_state().links().handleAppUrlStr(link);
    app_.connect_state().setLinkResult(r);
    app_.after_event().drain();
    return QString::fromStdString(r.text());
  }
  // The requests of one case sent to the library so far, in text form.
  Q_INVOKABLE QStringList requestsOf(const QString& name) {
    QLibrary lib(QStringLiteral(BREVISTO_FAKE_CLIENT));
    auto count = reinterpret_cast<int (*)()>(lib.resolve("fake_request_count"));
    auto get = reinterpret_cast<std::uint64_t (*)(int, std::uint8_t*, std::uint64_t)>(lib.resolve("fake_request"));
    QStringList out;
    if (!count || !get) return out;
    const auto* field = brevisto::proto::To::descriptor()->FindFieldByName(name.toStdString());
    for (int i = 0; i < count(); ++i) {
      std::vector<std::uint8_t> buf(1 << 16);
      brevisto::proto::To to;
      to.ParsePartialFromArray(buf.data(), static_cast<int>(get(i, buf.data(), buf.size())));
      if (field && to.GetReflection()->HasField(to, field)) out << QString::fromStdString(to.ShortDebugString());
    }
    return out;
  }
  // The request id the last request of one case carries (of those whose
  // text form holds `containing`, when given), for a scripted reply to
  // name: its own `request_id`, or the request's where its case has none.
  // "0" when no such request was sent.
  Q_INVOKABLE QString lastRequestId(const QString& name, const QString& containing = QString()) {
    QLibrary lib(QStringLiteral(BREVISTO_FAKE_CLIENT));
    auto count = reinterpret_cast<int (*)()>(lib.resolve("fake_request_count"));
    auto get = reinterpret_cast<std::uint64_t (*)(int, std::uint8_t*, std::uint64_t)>(lib.resolve("fake_request"));
    const auto* field = brevisto::proto::To::descriptor()->FindFieldByName(name.toStdString());
    if (!count || !get || !field) return QStringLiteral("0");
    std::uint64_t id = 0;
    for (int i = 0; i < count(); ++i) {
      std::vector<std::uint8_t> buf(1 << 16);
      brevisto::proto::To to;
      to.ParsePartialFromArray(buf.data(), static_cast<int>(get(i, buf.data(), buf.size())));
      const auto* reflection = to.GetReflection();
      if (!reflection->HasField(to, field)) continue;
      if (!containing.isEmpty() && !QString::fromStdString(to.ShortDebugString()).contains(containing)) continue;
      id = to.request_id();
      if (field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
        const auto& sub = reflection->GetMessage(to, field);
        if (const auto* own = sub.GetDescriptor()->FindFieldByName("request_id")) {
          id = sub.GetReflection()->GetUInt64(sub, own);
        }
      }
    }
    return QString::number(id);
  }
  Q_INVOKABLE QString readFile(const QString& path) {
    QFile f(QUrl(path).isLocalFile() ? QUrl(path).toLocalFile() : path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
  }
  Q_INVOKABLE QString tempPath(const QString& name) { return QDir::temp().filePath(name); }
  Q_INVOKABLE bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
  }
  // Files handed to the platform's share action are recorded, not opened.
  Q_INVOKABLE void captureShares() {
    app_.wallet_state().set_share_file([this](const QString& path, const QString& mime) {
      shared_ << path + " " + mime;
    });
  }
  Q_INVOKABLE QStringList sharedFiles() const { return shared_; }
  // Where the save dialogs open, in place of the user's documents.
  Q_INVOKABLE void setDocumentsFolder(const QString& path) { app_.wallet_state().set_documents_folder(path); }
  // Makes the stored wallet a Jade wallet of `id` ("" ends it).
  Q_INVOKABLE void setJadeId(const QString& id) { app_.settings().config().setJadeId(id.toStdString()); }
  // PIN protection over stand-in PIN data (the test answers `decrypt_pin`),
  // or none.
  Q_INVOKABLE void setPinProtection(bool on) {
    auto& config = app_.settings().config();
    if (!on) return config.deactivatePinProtection({});
    app::providers::wallet::PinDataState data;
    data.kind = app::providers::wallet::PinDataState::Kind::data;
    data.salt = "c2FsdA==";
    data.encryptedData = "ZGF0YQ==";
    data.pinIdentifier = "aWQ=";
    config.activatePinProtection(data);
  }
  // Stores the environment the next start runs in; a root made after it
  // shows that environment's name (6: "Local Testnet").
  Q_INVOKABLE void setEnv(int env) { app_.settings().config().setEnv(env); }

#ifdef BREVISTO_REAL_PEERS
  void set_peers(RealPeers* peers) { peers_ = peers; }
  void set_jade(JadePeers* jade) { jade_ = jade; }
  // Starts the real library and logs in with the fixture wallet's phrase.
  Q_INVOKABLE void loginFixture() {
    watchLogin();
    const auto mnemonic = brevisto_client::worker::testing::chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
    app_.wallet().startClient().then([this, mnemonic](const auto&) { app_.wallet().login({}, mnemonic); });
  }
  // Follows the library's login (a phrase's or a device's): its descriptor
  // (`loggedIn`, the funding), receive addresses and AMP ID.
  Q_INVOKABLE void watchLogin() {
    if (login_watch_) return;
    login_watch_ = true;
    app_.wallet().replies().subscribe([this](const brevisto::proto::From& f) {
      if (f.has_login() && f.login().has_success()) descriptor_ = f.login().success().native_segwit_descriptor();
      if (f.has_recv_address()) lastAddress_ = QString::fromStdString(f.recv_address().addr().addr());
      if (f.has_register_amp()) libraryAmpId_ = QString::fromStdString(f.register_amp().amp_id());
    });
  }
  Q_INVOKABLE bool loggedIn() const { return !descriptor_.empty(); }
  // The AMP ID the library reported after its AMP login; empty before.
  Q_INVOKABLE QString libraryAmpId() const { return libraryAmpId_; }
  // The VIZa test service: the user approves or refuses the login in the
  // Auth eID app, and signs or declines the held add request there.
  Q_INVOKABLE void vizaApproveLogin(const QString& token) { peers_->viza->approve_login(token.toStdString()); }
  Q_INVOKABLE void vizaRefuseLogin(const QString& text) { peers_->viza->refuse_login(text.toStdString()); }
  Q_INVOKABLE void vizaHoldAddGaid() {
    peers_->viza->set_add_gaid_answer(brevisto_testing::viza::AddGaidAnswer::Held);
  }
  Q_INVOKABLE bool vizaAddGaidHeld() const { return peers_->viza->add_gaid_held(); }
  Q_INVOKABLE bool vizaAnswerAddGaid(bool accept) {
    using brevisto_testing::viza::AddGaidAnswer;
    return peers_->viza->answer_held_add_gaid(accept ? AddGaidAnswer::Accept : AddGaidAnswer::ErrorWithId);
  }
  // The last VIZa failure text the app's registration state holds.
  Q_INVOKABLE QString vizaFailure() { return QString::fromStdString(app_.amp().state().viza_register_failed().value()); }
  Q_INVOKABLE QString vizaLastRequestId() const { return QString::fromStdString(peers_->viza->last_request_id()); }
  Q_INVOKABLE QStringList vizaAccountGaids() const {
    QStringList out;
    for (const auto& g : peers_->viza->account_gaids()) out << QString::fromStdString(g);
    return out;
  }
  // The bodies of the requests the VIZa service received, in order.
  Q_INVOKABLE QStringList vizaRequests() const {
    QStringList out;
    for (const auto& r : peers_->viza->requests()) out << QString::fromStdString(r.body);
    return out;
  }
  // The service's side of the link is cut, without a Close frame.
  Q_INVOKABLE void vizaDrop() { peers_->viza->server().drop(); }
  Q_INVOKABLE int vizaHandshakes() const { return static_cast<int>(peers_->viza->server().handshakes()); }
  Q_INVOKABLE int vizaOpenConnections() const { return static_cast<int>(peers_->viza->server().open_connections()); }
  Q_INVOKABLE QString vizaSecurity() const { return QString::fromStdString(RealPeers::viza_security()); }
  // Pays 0.001 of this network's policy asset to the wallet and mines it.
  Q_INVOKABLE bool fundFixture() { return fundFixtureWith(100'000); }
  // Pays this many units of the policy asset to the wallet and mines them.
  Q_INVOKABLE bool fundFixtureWith(qint64 units) {
    if (descriptor_.empty() || units <= 0) return false;
    const auto& network = brevisto_types::env_network(RealPeers::kEnv);
    brevisto_testing::electrum::ChainBuilder funder(descriptor_, network.policy_asset.bytes, 7);
    const auto funding = funder.receive(0, 0, {{network.policy_asset.bytes, static_cast<std::uint64_t>(units), true}});
    if (!peers_->electrum.push_transaction(funding.serialize())) return false;
    peers_->prevouts.add(funding);
    peers_->electrum.mine();
    return true;
  }
  // The market side: the two-step halves it was handed, the swap its dealer
  // completed, which it then hands to the Electrum peer and mines.
  Q_INVOKABLE int offlineOrderCount() const {
    return peers_->market ? static_cast<int>(peers_->market->offline_orders().size()) : 0;
  }
  Q_INVOKABLE bool swapCompleted() const { return peers_->market && peers_->market->swap_tx().has_value(); }
  Q_INVOKABLE bool mineSwap() {
    if (!swapCompleted()) return false;
    if (!peers_->electrum.push_transaction(peers_->market->swap_tx()->serialize())) return false;
    peers_->electrum.mine();
    return true;
  }
  Q_INVOKABLE QStringList marketRequests() const {
    QStringList out;
    if (peers_->market) {
      for (const auto& n : peers_->market->market_requests()) out << QString::fromStdString(n);
    }
    return out;
  }
  // The trading server's peg orders: a peg-in is handed `pegInAddress` to
  // deposit bitcoin to, a peg-out the Liquid address `pegOutDeposit`.
  // Fee changes of a peg-out order are accepted.
  Q_INVOKABLE void answerPegs(const QString& pegInAddress, const QString& pegOutDeposit) {
    peers_->trading.answer_pegs({pegInAddress.toStdString(), pegOutDeposit.toStdString()});
  }
  // The bodies of the peg orders the trading server received, compact JSON each.
  Q_INVOKABLE QStringList pegRequests() const { return tradingRequests(QStringLiteral("Peg")); }
  // The bodies of the trading server's requests of one name, compact JSON each.
  Q_INVOKABLE QStringList tradingRequests(const QString& name) const {
    QStringList out;
    for (const auto& r : peers_->trading.requests()) {
      if (r.name == name.toStdString()) out << QString::fromStdString(r.body_json);
    }
    return out;
  }
  // The id of the transaction the Electrum peer received last; empty when none.
  Q_INVOKABLE QString lastBroadcastTxid() const {
    const auto sent = peers_->electrum.broadcasts();
    if (sent.empty()) return {};
    const auto tx = elements::Transaction::parse(sent.back());
    return tx ? QString::fromStdString(elements::hex_encode_reversed(tx->txid())) : QString();
  }
  // The trading server reports its peg order `order` (1 for the first one
  // answered): a peg-out to `bitcoinAddress` whose deposit `depositTxid` of
  // `amount` units was seen, to pay out `payout` units at `feeRate` sat/vB.
  Q_INVOKABLE bool pushPegOutStatus(int order, const QString& depositTxid, qint64 amount, qint64 payout,
                                    const QString& bitcoinAddress, double feeRate) {
    const auto order_id = brevisto_api::Hash32::from_hex(fmt::format("{:064x}", order));
    const auto txid = brevisto_api::Hash32::from_hex(depositTxid.toStdString());
    if (!order_id || !txid) return false;
    brevisto_api::PegStatus status;
    status.order_id = *order_id;
    status.peg_in = false;
    status.addr_recv = bitcoinAddress.toStdString();
    status.fee_rate = brevisto_types::FeeRateSats{feeRate};
    brevisto_api::TxStatus tx;
    tx.tx_hash = *txid;
    tx.amount = amount;
    tx.payout = payout;
    tx.created_at = QDateTime::currentMSecsSinceEpoch();
    status.list.push_back(tx);
    peers_->trading.push_notification(brevisto_api::to_json(brevisto_api::Notification{status}));
    return true;
  }
  Q_INVOKABLE QString policyAsset() const { return QString::fromStdString(RealPeers::policy()); }
  Q_INVOKABLE int broadcastCount() const { return static_cast<int>(peers_->electrum.broadcasts().size()); }
  // The Electrum peer refuses broadcasts below this fee rate (0: takes every fee).
  Q_INVOKABLE void setMinRelayFeeRate(double satPerVbyte) { peers_->electrum.set_min_relay_fee_rate(satPerVbyte); }
  // The receive address the library sent last.
  Q_INVOKABLE QString lastReceiveAddress() const { return lastAddress_; }
  // Whether the wallet state holds the node's balance of every fixture asset.
  Q_INVOKABLE bool fixtureBalancesShown() {
    auto want = brevisto_client::worker::testing::fixture_balances(
        brevisto_client::worker::testing::chain_fixture_json("wallet.json"));
    for (const auto& [asset, amount] : want) {
      if (app_.wallet_state().balances().of(brevisto::proto::REG, asset) != amount) return false;
    }
    return true;
  }
  // The web apps' side: the relay has the wallet's login, a connect request
  // from a site, and the answers the wallet gave so far (compact JSON each).
  Q_INVOKABLE bool connectLinked() const { return !peers_->connect.logins().empty(); }
  Q_INVOKABLE void pushConnectRequest(const QString& id, const QString& domain, int ttlMs) {
    peers_->connect.push_login_request(id.toStdString(), domain.toStdString(), static_cast<std::uint64_t>(ttlMs));
  }
  Q_INVOKABLE QStringList connectActions() const {
    QStringList out;
    for (const auto& a : peers_->connect.actions()) out << QString::fromStdString(a);
    return out;
  }
  // A web app's sign request: the fixture wallet's first confirmed native
  // segwit L-BTC output, spent to two addresses of nobody in the wallet,
  // with a network fee of 1,000; `pay` minimal units to the first.
  Q_INVOKABLE bool pushSignRequest(const QString& id, const QString& domain, int ttlMs, qint64 pay) {
    const auto wallet = brevisto_client::worker::testing::chain_fixture_json("wallet.json");
    const std::string policy = wallet["policy_asset"].get<std::string>();
    for (const auto& u : wallet["listunspent"]) {
      if (u["asset"] != policy || u["confirmations"].get<int>() < 1 ||
          u["desc"].get<std::string>().rfind("wpkh(", 0) != 0) {
        continue;
      }
      const auto txid = elements::hex_decode_reversed(u["txid"].get<std::string>());
      const auto asset = brevisto_types::AssetId::from_hex(policy);
      if (!txid || txid->size() != 32 || !asset) return false;
      const auto value = static_cast<std::uint64_t>(std::llround(u["amount"].get<double>() * 1e8));
      constexpr std::uint64_t kFee = 1'000;
      if (pay <= 0 || static_cast<std::uint64_t>(pay) + kFee >= value) return false;
      elements::OutPoint prevout;
      std::copy(txid->begin(), txid->end(), prevout.txid.begin());
      prevout.index = u["vout"].get<std::uint32_t>();
      elements::Pset pset;
      pset.add_input(prevout);
      pset.add_output(outside_script(7), static_cast<std::uint64_t>(pay), asset->bytes);
      pset.add_output(outside_script(9), value - static_cast<std::uint64_t>(pay) - kFee, asset->bytes);
      // The fee is paid in the network's own policy asset (the fixture
      // chain's coins are another asset under this network).
      const auto fee_asset = brevisto_types::AssetId::from_hex(RealPeers::policy());
      if (!fee_asset) return false;
      pset.add_output(elements::Bytes{}, kFee, fee_asset->bytes);
      peers_->connect.push_sign_request(
          {id.toStdString(), domain.toStdString(), pset.to_base64(), static_cast<std::uint64_t>(ttlMs)});
      return true;
    }
    return false;
  }
  // The fixture wallet's recovery phrase, word by word.
  Q_INVOKABLE QStringList fixtureWords() const {
    const auto m = brevisto_client::worker::testing::chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
    return QString::fromStdString(m).split(QLatin1Char(' '));
  }
  // Stores the held phrase in the secret store, as the onboarding does without a PIN.
  Q_INVOKABLE void storePhrase() {
    const auto m = brevisto_client::worker::testing::chain_fixture_json("wallet.json")["mnemonic"].get<std::string>();
    app_.wallet().mnemonic().set(m);
    app_.wallet().walletBiometricSkip();
  }
  Q_INVOKABLE bool phraseStored() const { return !app_.settings().config().record().mnemonicEncrypted.empty(); }
  Q_INVOKABLE int otherElectrumPort() const { return peers_->other_electrum.port(); }
  Q_INVOKABLE int otherElectrumConnections() const { return static_cast<int>(peers_->other_electrum.connection_count()); }
  Q_INVOKABLE int userProxyPort() const { return peers_->user_proxy.port(); }
  Q_INVOKABLE int userProxyRequests() const { return static_cast<int>(peers_->user_proxy.requests().size()); }
  // The Jade test peer: its id, whether it was unlocked, the PIN server's calls.
  Q_INVOKABLE QString jadePeerId() const {
    return jade_ ? QString::fromStdString(jade_->device->jade_id()) : QString();
  }
  Q_INVOKABLE bool jadePeerUnlocked() const {
    return jade_ && jade_->device->state() == brevisto_jade::JadeState::Ready;
  }
  // The device keeps its prompt for `method` until released (the user acting on it).
  Q_INVOKABLE void jadeHold(const QString& method) {
    if (jade_) jade_->device->hold(method.toStdString());
  }
  Q_INVOKABLE void jadeRelease() {
    if (jade_) jade_->device->release();
  }
  Q_INVOKABLE bool jadeWaiting() const { return jade_ && jade_->device->waiting(); }
  // The app's view of the device as its idle timer leaves it: locked, so the
  // next action asks the device to unlock first.
  Q_INVOKABLE void lockJade() { app_.settings().jade().rebuild_lock(); }
  // The methods the device was asked, in order.
  Q_INVOKABLE QStringList jadeMethods() const {
    QStringList out;
    if (jade_) {
      for (const auto& m : jade_->device->methods()) out << QString::fromStdString(m);
    }
    return out;
  }
  Q_INVOKABLE int jadePinServerCalls() const { return jade_ ? static_cast<int>(jade_->pin.calls().size()) : 0; }
  // Whether the AMP test backend registered the Jade wallet's AMP account.
  Q_INVOKABLE bool jadeAmpRegistered() const { return jade_ && jade_->amp.registered(); }
  // The library finds no TCP device by itself: the peer is listed as the
  // library lists a found device (the phone-style list keeps only ids that
  // name a Jade, so there it is put into the shown list directly).
  // The library's own answers to later rescans do not name it, so the peer
  // is listed again after each of them.
  Q_INVOKABLE void offerJadePeer(const QString& portName) {
    jade_port_ = portName.toStdString();
    if (!jade_watch_) {
      jade_watch_ = true;
      app_.wallet().replies().subscribe([this](const brevisto::proto::From& f) {
        if (!f.has_jade_ports() || jade_port_.empty()) return;
        QMetaObject::invokeMethod(this, [this] { list_jade_peer(); }, Qt::QueuedConnection);
      });
    }
    list_jade_peer();
  }
  void list_jade_peer() {
    brevisto::proto::From from;
    auto* p = from.mutable_jade_ports()->add_ports();
    p->set_jade_id(jadePeerId().toStdString());
    p->set_port(jade_port_);
    if (app_.is_desktop()) {
      (void)app_.wallet().recvMsg(from);
    } else {
      app_.settings().jade().set_ports({*p});
    }
  }
  // A payment of `units` of the policy asset to the wallet, built but not
  // yet given to the Electrum peer; its id.
  Q_INVOKABLE QString prepareFunding(qint64 units) {
    if (descriptor_.empty() || units <= 0) return {};
    const auto& network = brevisto_types::env_network(RealPeers::kEnv);
    brevisto_testing::electrum::ChainBuilder funder(descriptor_, network.policy_asset.bytes, 11);
    prepared_ = funder.receive(0, 0, {{network.policy_asset.bytes, static_cast<std::uint64_t>(units), true}});
    return QString::fromStdString(elements::hex_encode_reversed(prepared_->txid()));
  }
  // The prepared payment reaches the Electrum peer and is mined.
  Q_INVOKABLE bool pushPreparedFunding() {
    if (!prepared_ || !peers_->electrum.push_transaction(prepared_->serialize())) return false;
    peers_->prevouts.add(*prepared_);
    peers_->electrum.mine();
    prepared_.reset();
    return true;
  }
  // The desktop notification service (BREVISTO_TEST_NOTIFICATIONS): the app
  // posts a notification with this payload, and the user clicks the last one.
  void set_notifications(app::test_support::NotificationService* service) { notifications_ = service; }
  Q_INVOKABLE void postNotification(const QString& title, const QString& payload) {
    app_.desktop_notifications().showNotification(title, QString(), payload);
  }
  Q_INVOKABLE int notificationCount() const {
    return notifications_ ? static_cast<int>(notifications_->stand_in().calls.size()) : 0;
  }
  // The clicked payloads waiting for their transaction.
  Q_INVOKABLE int delayedPayloadCount() const {
    return static_cast<int>(app_.connect_state().notificationHelper().delayedPayloads().size());
  }
  Q_INVOKABLE bool clickLastNotification() {
    return notifications_ && notifications_->click(notifications_->stand_in().next);
  }
  // The payload text of a transaction's notification.
  Q_INVOKABLE QString transactionPayload(const QString& txid) const {
    const app::providers::connect::FCMPayload p{app::providers::connect::FCMPayloadType::recv, txid.toStdString(),
                                                std::nullopt};
    return QString::fromStdString(p.toJsonString());
  }
  Q_INVOKABLE int fixtureTransactionCount() const {
    return static_cast<int>(brevisto_client::worker::testing::chain_fixture_json("wallet.json")["transactions"].size());
  }
#endif

 signals:
  void openedLinksChanged();
  void dialogResultChanged();
  void trapHitsChanged();

 private:
  app::AppContext& app_;
  QTcpServer trap_;
  int trap_hits_ = 0;
  QStringList opened_;
  QVariant dialog_result_;
  QStringList shared_;
  std::string release_body_;
  std::unique_ptr<brevisto_testing::http::Server> release_peer_;
#ifdef BREVISTO_REAL_PEERS
  RealPeers* peers_ = nullptr;
  JadePeers* jade_ = nullptr;
  std::string jade_port_;
  bool jade_watch_ = false;
  bool login_watch_ = false;
  std::string descriptor_;
  QString lastAddress_;
  std::optional<elements::Transaction> prepared_;
  app::test_support::NotificationService* notifications_ = nullptr;
  QString libraryAmpId_;
#endif
};

class Setup : public QObject {
  Q_OBJECT
 public slots:
  void applicationAvailable() {
    FatalWarnings::watch();
    // The same backend as the program's, chosen before the first window.
    app::providers::shell::choose_scene_graph_backend();
    app::use_controls_style();
    // Settings files of the tests go to a folder of the program's own, never the user's.
    app::test_support::use_private_test_folders();
#ifdef BREVISTO_REAL_PEERS
    // BREVISTO_TEST_KEYRING: a private secret store for the cases that keep
    // the phrase in it (folders and bus of the process point into it).
    if (qEnvironmentVariableIsSet("BREVISTO_TEST_KEYRING")) {
      static QTemporaryDir keyring_root;
      auto keyring = app::providers::settings::testing::KeyringSession::start(keyring_root.path());
      if (!keyring) qFatal("no test secret store: %s", keyring.error().c_str());
      keyring_ = std::move(*keyring);
    } else if (qEnvironmentVariableIsSet("BREVISTO_TEST_NOTIFICATIONS")) {
      // A private session bus whose notification service is the stand-in.
      auto bus = app::test_support::PrivateSessionBus::start();
      if (!bus) qFatal("no test session bus: %s", bus.error().c_str());
      session_bus_ = std::move(*bus);
      qputenv("DBUS_SESSION_BUS_ADDRESS", session_bus_->address().toUtf8());
      notifications_ = std::make_unique<app::test_support::NotificationService>(session_bus_->address());
      if (!notifications_->registered()) qFatal("the stand-in notification service is not on the test bus");
    } else
#endif
    // No desktop secret store: the screens' cases see the app without one,
    // whatever session the test command runs in.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/brevisto-test-bus");
    QFile::remove(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Brevisto/settings.json");
#ifdef BREVISTO_REAL_PEERS
    // The library's work folder of the test starts empty: the wallet syncs afresh.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
#endif
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    const bool phone = qEnvironmentVariable("BREVISTO_TEST_FLAVOUR") == QLatin1String("phone");
    app::common::utils::FlavorConfig({.isDesktop = !phone});
#ifdef BREVISTO_REAL_PEERS
    auto* peers = new RealPeers;
    auto* jade = qEnvironmentVariableIsSet("BREVISTO_TEST_JADE_PEER") ? new JadePeers : nullptr;
    auto* context = new app::AppContext(jade ? QString::fromUtf8(JadePeers::kLibrary) : QStringLiteral(BREVISTO_REAL_CLIENT),
                                        engine);
    // The local test network, its Electrum server the test peer.
    context->settings().config().update([&](auto& s) {
      s.env = RealPeers::kAppEnv;
      s.settingsNetworkType = app::providers::wallet::SettingsNetworkType::personal;
      s.networkHost = "127.0.0.1";
      s.networkPort = peers->electrum.port();
      s.networkUseTLS = false;
    });
#else
    auto* context = new app::AppContext(QStringLiteral(BREVISTO_FAKE_CLIENT), engine);
#endif
#ifdef BREVISTO_REAL_PEERS
    // The VIZa client talks to the VIZa test service, whose certificate it
    // checks against the test CA.
    if (peers->viza) {
      const QUrl url(QString::fromStdString(peers->viza->url()));
      context->amp().use_viza_service(
          {url, url},
          QSslCertificate::fromData(QByteArray::fromStdString(brevisto_testing::test_cert().cert_pem), QSsl::Pem));
    }
#endif
    // BREVISTO_TEST_LANGUAGE=ar runs the cases with the screens in that language.
    const QString language = qEnvironmentVariable("BREVISTO_TEST_LANGUAGE");
    if (!language.isEmpty() && !context->setLanguage(language)) {
      qFatal("the language %s has no translation table", qPrintable(language));
    }
    app::providers::wallet_state::install_image_providers(*engine, context->wallet_state());
    qmlRegisterSingletonInstance("Brevisto", 1, 0, "App", context);
    app::components::register_qml_types();
    context->mount_root();
    auto* driver = new Driver(*context);
    driver->setParent(engine);
#ifdef BREVISTO_REAL_PEERS
    driver->set_peers(peers);
    driver->set_jade(jade);
    driver->set_notifications(notifications_.get());
#endif
    const QString screens = QStringLiteral(BREVISTO_SCREENS_DIR);
    QDir().mkpath(screens);
    engine->rootContext()->setContextProperty(QStringLiteral("driver"), driver);
    engine->rootContext()->setContextProperty(QStringLiteral("screensDir"), screens);
    // Screenshots of a scaled run carry the scale in their names.
    QString flavour = phone ? QStringLiteral("phone") : QStringLiteral("desktop");
    if (const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR"); !scale.isEmpty() && scale != "1") {
      flavour += QStringLiteral("@") + scale;
    }
    // ... and those of a run in another language carry its code.
    if (!language.isEmpty()) flavour += QStringLiteral("-") + language;
    engine->rootContext()->setContextProperty(QStringLiteral("flavour"), flavour);
    engine->rootContext()->setContextProperty(QStringLiteral("desktopFlavour"), !phone);
  }

#ifdef BREVISTO_REAL_PEERS
 private:
  std::unique_ptr<app::providers::settings::testing::KeyringSession> keyring_;
  std::unique_ptr<app::test_support::PrivateSessionBus> session_bus_;
  std::unique_ptr<app::test_support::NotificationService> notifications_;
#endif
};

}  // namespace

// A QApplication, as the program has: the candle charts draw through it.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QTEST_SET_MAIN_SOURCE_PATH
  Setup setup;
  int failed = quick_test_main_with_setup(argc, argv, "app_qml", nullptr, &setup);
  // Also when the warning came between cases, where no case could fail.
  if (FatalWarnings::count() > 0) {
    std::fprintf(stderr, "FAIL: %d component(s) created before they were ready\n", FatalWarnings::count());
    if (failed == 0) failed = 1;
  }
#ifdef BREVISTO_REAL_PEERS
  // A failed case over the real library shows what the library logged: its
  // warnings and errors, then its last lines.
  if (failed != 0) print_library_log(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/brevisto.log");
#endif
  return failed;
}

#include "qml_test_main.moc"

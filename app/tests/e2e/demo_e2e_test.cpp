// The demo end to end: the demo's own peers (brevisto_demo_peers, as
// scripts/run.sh --demo starts them) in a process of their own, and the
// program started over the real client library with the environment and the
// settings they hand out: the funded wallet of the regtest chain fixture in
// the Local Testnet environment. Real clicks and keys make an instant swap
// and a send, open a peg-in and send a peg-out, take an order of the book
// and place one of the wallet's own, and the balances, the book and the
// chart that follow are checked. Every address the demo configures is on
// loopback, and the demo's relay reaches nothing else.
#include "app/tests/e2e/e2e_fixture.h"
#include "app/providers/market/market_state.h"
#include "app/providers/market/models.h"
#include "elements/address.h"
#include "testing/paths/test_paths.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QProcess>
#include <QUrl>

#include <functional>
#include <map>
#include <set>

namespace app {
namespace {

using namespace ::app::e2e;
using brevisto_client::worker::testing::chain_fixture_json;

// The peers' KEY=VALUE lines up to "ready".
using DemoEnvironment = std::map<std::string, std::string>;

bool loopback_host(const QString& host) {
  return host == QStringLiteral("127.0.0.1") || host == QStringLiteral("localhost") || host == QStringLiteral("::1");
}

// "host:port", or a URL.
bool loopback_endpoint(const std::string& value) {
  const QString v = QString::fromStdString(value);
  if (v.contains(QStringLiteral("://"))) return loopback_host(QUrl(v.section(' ', 0, 0)).host());
  if (v.startsWith('[')) return loopback_host(v.section(']', 0, 0).mid(1));
  return loopback_host(v.section(':', 0, 0));
}

// A Local Testnet confidential address of no one's wallet here: a witness
// program of its own and the generator point as its blinding key.
std::string outside_address() {
  elements::Address a;
  a.kind = elements::AddressKind::Segwit;
  a.witness_version = 0;
  a.payload = elements::Bytes(20, 0x5a);
  a.blinding_pubkey = elements::BlindingPubkey{};
  const auto g = *elements::hex_decode("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
  std::copy(g.begin(), g.end(), a.blinding_pubkey->begin());
  a.params = brevisto_types::env_address_params(brevisto_types::Env::LocalTestnet);
  return a.to_string();
}

// Whether the home page's row of `ticker` shows a decoded picture as its icon.
bool icon_shown(QQuickItem* root, const QString& ticker) {
  for (int i = 0;; ++i) {
    QQuickItem* r = find_visible(root, QStringLiteral("assetRow%1").arg(i));
    if (!r) return false;
    if (r->property("modelData").toMap().value("ticker").toString() != ticker) continue;
    std::function<bool(QQuickItem*)> picture = [&](QQuickItem* item) {
      if (item->inherits("QQuickImage") && item->property("source").toString().startsWith("image://asseticon/")) {
        return item->property("status").toInt() == 1 && item->implicitWidth() > 0;
      }
      for (QQuickItem* c : item->childItems()) {
        if (picture(c)) return true;
      }
      return false;
    };
    return picture(r);
  }
}

class DemoEndToEnd : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = new QTemporaryDir;
    ASSERT_TRUE(root_->isValid());
    auto keyring = providers::settings::testing::KeyringSession::start(root_->path());
    ASSERT_TRUE(keyring) << keyring.error();
    keyring_ = keyring->release();
    qputenv("XDG_CONFIG_HOME", (root_->path() + "/config").toUtf8());
    ASSERT_TRUE(QDir().mkpath(root_->path() + "/config/Brevisto"));
    QDir().mkpath(QStringLiteral(BREVISTO_SCREENS_DIR));

    peers_ = new QProcess;
    peers_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The demo starts now, as the program's clock has it; the peers date
    // their chart from the start they are given.
    start_ = QDateTime::currentSecsSinceEpoch();
    peers_->start(QStringLiteral(BREVISTO_DEMO_PEERS),
                  {QStringLiteral("--chain"), QString::fromUtf8(BREVISTO_TEST_DATA_DIR) + QStringLiteral("/chain"),
                   QStringLiteral("--settings"), root_->path() + QStringLiteral("/config/Brevisto/settings.json"),
                   QStringLiteral("--start"), QString::number(start_)});
    ASSERT_TRUE(peers_->waitForStarted(30000));
    env_ = new DemoEnvironment;
    for (bool ready = false; !ready;) {
      if (!peers_->canReadLine()) ASSERT_TRUE(peers_->waitForReadyRead(60000)) << "the demo's peers print nothing";
      while (peers_->canReadLine()) {
        const QString line = QString::fromUtf8(peers_->readLine()).trimmed();
        if (line == QStringLiteral("ready")) {
          ready = true;
        } else if (line.contains('=')) {
          (*env_)[line.section('=', 0, 0).toStdString()] = line.section('=', 1).toStdString();
        }
      }
    }
    for (const auto& [key, value] : *env_) {
      if (!key.starts_with("BREVISTO_DEMO_")) ::setenv(key.c_str(), value.c_str(), 1);
    }
    // The demo names no web apps' relay: the program's link would go to the
    // local test network's built-in port, where another run's relay may
    // listen and send its requests. It goes to a relay of this run instead.
    web_apps_ = new peers::ws::ConnectRelay;
    ::setenv("BREVISTO_LOCAL_RELAY_URL", web_apps_->url().c_str(), 1);
  }
  static void TearDownTestSuite() {
    program_.reset();
    if (peers_) {
      peers_->closeWriteChannel();
      peers_->waitForFinished(30000);
    }
    delete peers_;
    delete web_apps_;
    delete env_;
    delete keyring_;
    delete root_;
  }

  static Program& program() {
    if (!program_) program_ = std::make_unique<Program>(env_->at("BREVISTO_RELEASE_HOST"));
    return *program_;
  }
  static providers::wallet_state::WalletState& wallet() { return program().context().wallet_state(); }

  // The home page's row of an asset, by ticker; empty when none shows.
  static QVariantMap row(const QString& ticker) {
    for (const QVariant& v : wallet().homeAssets()) {
      const QVariantMap m = v.toMap();
      if (m.value("ticker").toString() == ticker) return m;
    }
    return {};
  }
  static QString amount(const QString& ticker) { return row(ticker).value("amount").toString(); }
  // The icon bytes (base64) the wallet holds for the row of `ticker`.
  static QByteArray asset_icon(const QString& ticker) {
    const auto* asset = wallet().assets().find(row(ticker).value("assetId").toString().toStdString());
    return asset ? QByteArray::fromStdString(asset->icon()) : QByteArray();
  }
  // The amount as a number of minimal units at precision 8.
  static std::int64_t units(const QString& text) {
    QString t = text;
    t.remove(',');
    const qsizetype dot = t.indexOf('.');
    QString whole = dot < 0 ? t : t.left(dot);
    QString frac = dot < 0 ? QString() : t.mid(dot + 1);
    frac = frac.leftJustified(8, '0').left(8);
    return whole.toLongLong() * 100'000'000 + frac.toLongLong();
  }

  ::testing::AssertionResult shots(const QString& name) {
    Program& p = program();
    if (auto r = p.shot(QStringLiteral("demo-") + name); !r) return r;
    const QSize before = p.window()->size();
    // The window's size changes first; the scene takes the new size when
    // the window's content has it, and only then is there a frame to save.
    const auto laid_out = [&](QSize size) {
      return p.window()->size() == size && p.window()->contentItem()->size() == QSizeF(size);
    };
    p.window()->resize(1072, 620);
    if (!until([&] { return laid_out(QSize(1072, 620)); }, 5000))
      return ::testing::AssertionFailure() << "the window did not take 1072x620";
    auto r = p.shot(QStringLiteral("demo-") + name + QStringLiteral("-min"));
    p.window()->resize(before);
    until([&] { return laid_out(before); }, 5000);
    return r;
  }

  static inline QTemporaryDir* root_ = nullptr;
  static inline providers::settings::testing::KeyringSession* keyring_ = nullptr;
  static inline QProcess* peers_ = nullptr;
  static inline DemoEnvironment* env_ = nullptr;
  static inline peers::ws::ConnectRelay* web_apps_ = nullptr;
  static inline std::unique_ptr<Program> program_;
  static inline qint64 start_ = 0;  // the demo's start, in seconds since the epoch
};

TEST_F(DemoEndToEnd, T1_FundedHomeInLocalTestnetOverLoopbackOnly) {
  // Every server the demo names is on this machine.
  for (const char* key : {"SOCKS_SERVER", "BREVISTO_LOCAL_SERVER_HOST", "BREVISTO_LOCAL_REGISTRY_URL",
                          "BREVISTO_LOCAL_PAYJOIN_URL", "BREVISTO_LOCAL_ELECTRUM_SERVER", "BREVISTO_PIN_SERVER_URL",
                          "BREVISTO_RELEASE_HOST",
                          "BREVISTO_DEMO_ELECTRUM", "BREVISTO_DEMO_TRADING_SERVER"}) {
    ASSERT_TRUE(env_->contains(key)) << key;
    EXPECT_TRUE(loopback_endpoint(env_->at(key))) << key << "=" << env_->at(key);
  }
  QFile seed(root_->path() + "/config/Brevisto/settings.json");
  ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
  const QJsonObject settings = QJsonDocument::fromJson(seed.readAll()).object();
  EXPECT_EQ(settings.value("env").toInt(), kLocalTestnet);
  EXPECT_TRUE(loopback_host(settings.value("settingsHostFieldNew").toString()));

  Program& p = program();
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(p.wait_status(QStringLiteral("registered"))) << p.status().toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("dHome")));
  const auto fixture = chain_fixture_json("wallet.json");
  const std::string policy = fixture["policy_asset"].get<std::string>();
  ASSERT_TRUE(until([&] { return wallet().syncComplete() && amount("L-BTC") == QStringLiteral("13.69859930"); }, 60000))
      << "L-BTC " << amount("L-BTC").toStdString();
  // The chain's policy asset is the wallet's L-BTC; the fixture's assets
  // carry their registry names; no row is nameless or of another chain.
  EXPECT_EQ(row("L-BTC").value("assetId").toString().toStdString(), policy);
  EXPECT_EQ(wallet().policyAssetId().toStdString(), policy);
  ASSERT_TRUE(until([&] { return !row("FXUSD").isEmpty() && !row("FXGLD").isEmpty(); }, 30000));
  EXPECT_EQ(row("FXUSD").value("name").toString(), QStringLiteral("Fixture Dollar"));
  EXPECT_EQ(row("FXGLD").value("name").toString(), QStringLiteral("Fixture Gold"));
  EXPECT_EQ(units(amount("FXUSD")), 128'750'000'000);
  // Their registry icons show, though they arrive after the rows.
  for (const QString& ticker : {QStringLiteral("FXUSD"), QStringLiteral("FXGLD")}) {
    EXPECT_TRUE(until([&] { return icon_shown(p.window()->contentItem(), ticker); }, 30000)) << ticker.toStdString();
  }
  // The rows are the chain's own assets, none of the public test network's.
  std::set<std::string> chain_assets = {policy};
  const auto blocks = chain_fixture_json("blocks.json");
  for (const auto& [ticker, a] : blocks["issued_assets"].items()) {
    chain_assets.insert(a["asset"].get<std::string>());
  }
  for (const QVariant& v : wallet().homeAssets()) {
    const QVariantMap m = v.toMap();
    EXPECT_FALSE(m.value("ticker").toString().isEmpty()) << m.value("assetId").toString().toStdString();
    EXPECT_NE(m.value("ticker").toString(), QStringLiteral("L-TEST"));
    EXPECT_TRUE(chain_assets.contains(m.value("assetId").toString().toStdString()))
        << m.value("ticker").toString().toStdString() << " " << m.value("assetId").toString().toStdString()
        << " is not on the demo's chain";
  }
  // Every row shows a picture of its own: the chain's L-BTC the build's L-BTC
  // icon, no row the blank default one.
  QFile blank_png(QStringLiteral(BREVISTO_DEFAULT_ASSET_ICON));
  ASSERT_TRUE(blank_png.open(QIODevice::ReadOnly));
  const QByteArray blank = blank_png.readAll().toBase64();
  for (const QVariant& v : wallet().homeAssets()) {
    const QString ticker = v.toMap().value("ticker").toString();
    EXPECT_TRUE(until([&] { return asset_icon(ticker) != blank; }, 30000)) << ticker.toStdString() << " has the blank icon";
    EXPECT_TRUE(until([&] { return icon_shown(p.window()->contentItem(), ticker); }, 30000)) << ticker.toStdString();
  }
  // "Total Value": 13.6985993 L-BTC at 25 000, 1 287.5 FXUSD at 1 and 200 FXGLD at 85 dollars.
  ASSERT_TRUE(until([&] { return wallet().totalValueAmount() == QStringLiteral("360752.48"); }, 30000))
      << wallet().totalValue().toStdString();
  EXPECT_EQ(wallet().totalLbtc(), QStringLiteral("14.43009930 L-BTC"));
  ASSERT_TRUE(shots(QStringLiteral("home")));
}

TEST_F(DemoEndToEnd, T2_InstantSwapPaysWhatItQuotes) {
  Program& p = program();
  const std::int64_t lbtc_before = units(amount("L-BTC"));
  const std::int64_t usd_before = units(amount("FXUSD"));
  ASSERT_TRUE(p.click(QStringLiteral("tabButton2")));
  QQuickItem* view = p.item(QStringLiteral("instantSwapView"));
  ASSERT_TRUE(view);
  auto* swap = view->property("swap").value<QObject*>();
  ASSERT_TRUE(swap);
  ASSERT_TRUE(until([&] { return !swap->property("topAsset").toMap().isEmpty(); }, 30000));
  if (swap->property("topAsset").toMap().value("ticker").toString() != QStringLiteral("L-BTC")) {
    ASSERT_TRUE(p.click(QStringLiteral("swapToggle")));
    ASSERT_TRUE(until([&] { return swap->property("topAsset").toMap().value("ticker").toString() == "L-BTC"; }, 10000));
  }
  ASSERT_TRUE(until([&] { return swap->property("bottomAsset").toMap().value("ticker").toString() == "FXUSD"; }, 10000))
      << swap->property("bottomAsset").toMap().value("ticker").toString().toStdString();
  // Before an amount: the index price alone, at the dealer's price, and no
  // field filled in.
  ASSERT_TRUE(until([&] { return !swap->property("indexPrice").toString().isEmpty(); }, 30000));
  const QString index = swap->property("indexPrice").toString();
  const qsizetype at = index.indexOf(QStringLiteral("= "));
  const double index_price = at < 0 ? 0 : index.mid(at + 2).section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(' ')).toDouble();
  EXPECT_NEAR(index_price, 25'000, 0.05) << index.toStdString();
  EXPECT_EQ(swap->property("bottomAmount").toString(), QString());
  EXPECT_EQ(swap->property("topError").toString(), QString());
  ASSERT_TRUE(p.click(QStringLiteral("swapDeliverField")));
  p.type(QStringLiteral("0.01"));
  // The dealer's quote for 0.01 L-BTC at the book's 25 000, less its 0.025 FXUSD of fees.
  ASSERT_TRUE(until([&] { return swap->property("swapEnabled").toBool(); }, 30000))
      << swap->property("swapText").toString().toStdString() << " / " << swap->property("topError").toString().toStdString();
  const QString quoted = swap->property("bottomAmount").toString();
  EXPECT_EQ(units(quoted), 24'997'500'000) << quoted.toStdString();
  // Both sides show their asset's picture, not the help icon.
  std::vector<QQuickItem*> icons;
  std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
    if (item->objectName() == QStringLiteral("assetIcon") && item->isVisible()) icons.push_back(item);
    for (QQuickItem* c : item->childItems()) collect(c);
  };
  collect(view);
  ASSERT_EQ(icons.size(), 2u);
  for (QQuickItem* icon : icons) {
    EXPECT_TRUE(until([&] { return icon->property("shown").toString() == QStringLiteral("ready"); }, 10000))
        << icon->property("shown").toString().toStdString();
  }
  ASSERT_TRUE(shots(QStringLiteral("instant-swap")));
  ASSERT_TRUE(p.click(QStringLiteral("swapButton")));

  // The swap reaches the chain: the wallet delivered 0.01 L-BTC (the dealer
  // pays the network fee) and received what the quote said.
  ASSERT_TRUE(until([&] { return units(amount("FXUSD")) != usd_before; }, 60000)) << "the swap does not arrive";
  ASSERT_TRUE(until([&] { return units(amount("L-BTC")) == lbtc_before - 1'000'000; }, 30000))
      << amount("L-BTC").toStdString();
  EXPECT_EQ(units(amount("FXUSD")), usd_before + units(quoted)) << amount("FXUSD").toStdString();
  // The swap's transaction is shown; Escape closes it.
  ASSERT_TRUE(p.item(QStringLiteral("dTxDialog")));
  p.shot(QStringLiteral("demo-instant-swap-done"));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dTxDialog")); }, 10000));
}

TEST_F(DemoEndToEnd, T3_SendToAnOutsideAddress) {
  Program& p = program();
  ASSERT_TRUE(p.click(QStringLiteral("tabButton0")));
  ASSERT_TRUE(p.item(QStringLiteral("dHome")));
  const std::int64_t before = units(amount("L-BTC"));
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSend")));
  ASSERT_TRUE(p.item(QStringLiteral("dSendDialog")));
  ASSERT_TRUE(p.click(QStringLiteral("addressField")));
  p.type(QString::fromStdString(outside_address()));
  ASSERT_TRUE(p.click(QStringLiteral("amountField")));
  p.type(QStringLiteral("0.5"));

  ASSERT_TRUE(p.click(QStringLiteral("reviewButton")));
  QQuickItem* fee = p.item(QStringLiteral("reviewFee"));
  ASSERT_TRUE(fee);
  ASSERT_TRUE(until([&] { return !fee->property("text").toString().isEmpty(); }, 30000));
  const std::int64_t fee_units = units(fee->property("text").toString().section(' ', 0, 0));
  EXPECT_GT(fee_units, 0) << fee->property("text").toString().toStdString();
  ASSERT_TRUE(shots(QStringLiteral("send-review")));
  ASSERT_TRUE(p.click(QStringLiteral("broadcastButton")));
  ASSERT_TRUE(until([&] { return units(amount("L-BTC")) == before - 50'000'000 - fee_units; }, 60000))
      << amount("L-BTC").toStdString() << " after " << before << " less 0.5 and a fee of " << fee_units;
  // The send's transaction opens once the broadcast is answered, which may
  // come after the new balance (it closes the popups open by then): the next
  // step starts only when it has been shown and closed.
  ASSERT_TRUE(p.item(QStringLiteral("dTxDialog")));
  p.shot(QStringLiteral("demo-send-done"));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dTxDialog")); }, 10000));
}

// The demo's payjoin server takes FXUSD for a send's network fee: the form
// offers it beside L-BTC, and the server's L-BTC of the chain pays the fee.
TEST_F(DemoEndToEnd, T3b_PayjoinPaysTheNetworkFeeInFxusd) {
  Program& p = program();
  // The last send's transaction is shown; Escape closes it.
  for (const QString& open : {QStringLiteral("dTxDialog"), QStringLiteral("dSendDialog")}) {
    if (!p.shows(open)) continue;
    p.key(Qt::Key_Escape);
    ASSERT_TRUE(until([&] { return !p.shows(open); }, 10000)) << open.toStdString();
  }
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSend")));
  ASSERT_TRUE(p.item(QStringLiteral("dSendDialog")));
  ASSERT_TRUE(p.click(QStringLiteral("addressField")));
  p.type(QString::fromStdString(outside_address()));
  // The asset: FXUSD from the picker.
  ASSERT_TRUE(p.click(QStringLiteral("assetButton")));
  auto row_of = [](const QVariantList& rows, const QString& ticker) {
    for (int i = 0; i < rows.size(); ++i) {
      if (rows[i].toMap().value("ticker").toString() == ticker) return i;
    }
    return -1;
  };
  ASSERT_TRUE(until([&] { return row_of(wallet().paymentPickerRows(), "FXUSD") >= 0; }, 10000));
  ASSERT_TRUE(p.click(QStringLiteral("pickerRow%1").arg(row_of(wallet().paymentPickerRows(), "FXUSD"))));
  ASSERT_TRUE(p.click(QStringLiteral("amountField")));
  p.type(QStringLiteral("10"));
  ASSERT_TRUE(until([&] { return row_of(wallet().feeAssets(), "FXUSD") >= 0 && row_of(wallet().feeAssets(), "L-BTC") >= 0; },
                    30000))
      << wallet().feeAssets().size() << " fee assets";
  ASSERT_TRUE(p.click(QStringLiteral("feeAssetBox")));
  ASSERT_TRUE(p.click(QStringLiteral("feeAssetChoice%1").arg(row_of(wallet().feeAssets(), "FXUSD"))));
  ASSERT_TRUE(until([&] { return wallet().feeTicker() == QStringLiteral("FXUSD"); }, 10000))
      << wallet().feeTicker().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("reviewButton")));
  ASSERT_TRUE(until([&] { return wallet().review().value("hasServerFee").toBool(); }, 30000))
      << "no payjoin review: " << wallet().createError().toStdString();
  EXPECT_TRUE(wallet().review().value("serverFee").toString().contains(QStringLiteral("FXUSD")))
      << wallet().review().value("serverFee").toString().toStdString();
  ASSERT_TRUE(shots(QStringLiteral("send-review-payjoin")));
  ASSERT_TRUE(p.click(QStringLiteral("reviewBack")));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dSendDialog")); }, 10000));
}

// The demo names no VIZa service, and the VIZa client does not go through
// the demo's relay (it follows the app's own proxy setting): its login
// dialog, opened as the AMP ID page's register button opens it, dials
// nothing and waits as for a service that cannot be reached.
TEST_F(DemoEndToEnd, T3c_TheVizaLoginDialsNothing) {
  Program& p = program();
  ASSERT_TRUE(p.ok());
  // The AMP ID page, as a first load with the AMP onboarding opens it (the
  // demo's wallet has no AMP ID to open it from on the home page).
  p.context().page_status().set(providers::Status::ampRegister);
  ASSERT_TRUE(p.item(QStringLiteral("vizaBox")));
  // What the register button does once the VIZa row lets it (the demo's
  // assets hold no VIZa security, so the row never does).
  p.context().amp().state().viza_login().set(
      providers::amp::VizaLoginState::of(providers::amp::VizaLoginState::Kind::loginDialog));
  ASSERT_TRUE(p.wait_status(QStringLiteral("vizaRegister"))) << p.status().toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("vizaSpinner")));
  auto& viza = p.context().amp().viza();
  EXPECT_TRUE(viza.endpoint().isEmpty()) << viza.endpoint().toString().toStdString();
  EXPECT_FALSE(viza.connecting());
  EXPECT_FALSE(viza.connected());
  ASSERT_TRUE(shots(QStringLiteral("viza-login")));
  EXPECT_TRUE(p.shows(QStringLiteral("vizaSpinner")));
  ASSERT_TRUE(p.click(QStringLiteral("dialogClose")));
  ASSERT_TRUE(until([&] { return p.status() != QStringLiteral("vizaRegister"); }, 10000));
  EXPECT_FALSE(viza.connecting());
}


// Back on the wallet's pages (the last case may have left the AMP ID page
// open), with whatever dialogs it left open closed.
void close_dialogs(Program& p) {
  if (p.status() != QStringLiteral("registered")) p.context().page_status().set(providers::Status::registered);
  p.wait_status(QStringLiteral("registered"), 10000);
  for (const QString& open : {QStringLiteral("dTxDialog"), QStringLiteral("dSendDialog")}) {
    if (!p.shows(open)) continue;
    p.key(Qt::Key_Escape);
    until([&] { return !p.shows(open); }, 10000);
  }
}

// The demo's trading server opens peg orders: a peg-in shows its bitcoin
// deposit address, and a peg-out sends its deposit to the server's Liquid
// address and shows the deposit.
TEST_F(DemoEndToEnd, T3d_PegInAndPegOutAreOpenedByTheServer) {
  Program& p = program();
  close_dialogs(p);
  auto& peg = p.context().swap().peg();
  ASSERT_TRUE(p.click(QStringLiteral("tabButton4")));
  ASSERT_TRUE(p.item(QStringLiteral("dPegInOut")));
  ASSERT_TRUE(p.click(QStringLiteral("pegInButton")));
  ASSERT_TRUE(until([&] { return peg.swapTypeName() == QStringLiteral("pegIn"); }, 10000));
  ASSERT_TRUE(p.click(QStringLiteral("generateAddress")));
  QQuickItem* address = p.item(QStringLiteral("pegInAddress"));
  ASSERT_TRUE(address);
  ASSERT_TRUE(until([&] { return address->property("text").toString().startsWith(QStringLiteral("tb1")); }, 30000))
      << "no deposit address: " << peg.networkError().toStdString();
  EXPECT_TRUE(peg.networkError().isEmpty()) << peg.networkError().toStdString();
  ASSERT_TRUE(shots(QStringLiteral("peg-in-address")));

  const std::int64_t before = units(amount("L-BTC"));
  ASSERT_TRUE(p.click(QStringLiteral("pegOutButton")));
  ASSERT_TRUE(until([&] { return peg.swapTypeName() == QStringLiteral("pegOut"); }, 10000));
  ASSERT_TRUE(until([&] { return !peg.feeRateText().isEmpty(); }, 30000)) << "no fee rates";
  ASSERT_TRUE(p.click(QStringLiteral("pegOutDeliverField")));
  p.type(QStringLiteral("0.005"));
  ASSERT_TRUE(until([&] { return !peg.recvAmount().isEmpty(); }, 30000)) << peg.sendError().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("addressField")));
  p.type(QStringLiteral("tb1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3q0sl5k7"));
  ASSERT_TRUE(until([&] { return peg.swapEnabled(); }, 30000)) << peg.addressError().toStdString();
  // The form scrolls as a whole: down to its button, as a user would.
  if (QQuickItem* form = p.item(QStringLiteral("pegOutScroll"))) {
    form->setProperty("contentY", std::max(0.0, form->property("contentHeight").toDouble() - form->height()));
  }
  ASSERT_TRUE(shots(QStringLiteral("peg-out-filled")));
  ASSERT_TRUE(p.click(QStringLiteral("pegConfirm")));
  // The deposit reaches the chain, the server reports it, and the peg's
  // details open.
  ASSERT_TRUE(until([&] { return units(amount("L-BTC")) < before - 490'000; }, 60000))
      << "the deposit does not arrive: " << peg.networkError().toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("dPegDialog"), 60000)) << peg.networkError().toStdString();
  ASSERT_TRUE(shots(QStringLiteral("peg-out-sent")));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dPegDialog")); }, 10000));
  // The transactions list shows the peg-out as one, not its deposit as a
  // plain payment.
  ASSERT_TRUE(p.click(QStringLiteral("tabButton3")));
  ASSERT_TRUE(p.item(QStringLiteral("dTxHistory")));
  QQuickItem* newest = p.item(QStringLiteral("txHistoryRow0"), 30000);
  ASSERT_TRUE(newest);
  ASSERT_TRUE(until([&] { return newest->property("isPeg").toBool(); }, 30000))
      << newest->property("typeName").toString().toStdString();
  EXPECT_EQ(newest->property("typeName").toString(), QStringLiteral("Peg-Out"));
  ASSERT_TRUE(shots(QStringLiteral("transactions-peg-out")));
  ASSERT_TRUE(p.click(QStringLiteral("txHistoryRow0")));
  ASSERT_TRUE(p.item(QStringLiteral("dPegDialog"), 10000));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dPegDialog")); }, 10000));
}

// The book holds the dealer's orders: the best bid, clicked, is quoted at
// its price for its amount, and accepting settles it as a swap on the chain.
// The chart's candles end on the demo's first day.
TEST_F(DemoEndToEnd, T3e_ABookOrderTakenSettlesAndTheChartEndsToday) {
  Program& p = program();
  close_dialogs(p);
  auto& market = p.context().market();
  auto* book = qobject_cast<providers::market::OrderBookModel*>(market.property("book").value<QObject*>());
  ASSERT_TRUE(book);
  ASSERT_TRUE(p.click(QStringLiteral("tabButton1")));
  ASSERT_TRUE(p.item(QStringLiteral("dMarkets")));
  ASSERT_TRUE(until([&] { return market.hasMarket() && book->count() > 0; }, 60000)) << "no book";

  ASSERT_TRUE(p.click(QStringLiteral("chartButton")));
  auto* candles = qobject_cast<providers::market::CandleModel*>(market.property("candles").value<QObject*>());
  ASSERT_TRUE(candles);
  ASSERT_TRUE(until([&] { return candles->count() > 0; }, 30000)) << "no candles";
  const qint64 today_ms = (start_ - start_ % 86'400) * 1000;
  EXPECT_EQ(static_cast<qint64>(candles->last_time()), today_ms)
      << QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(candles->last_time()), Qt::UTC).toString().toStdString();
  ASSERT_TRUE(shots(QStringLiteral("chart")));
  ASSERT_TRUE(p.click(QStringLiteral("chartBackButton")));
  ASSERT_TRUE(p.item(QStringLiteral("orderBook")));

  // The best bid: 0.05 L-BTC at 25 000, sold for 1 250 FXUSD less the dealer's 0.025.
  const std::int64_t lbtc_before = units(amount("L-BTC"));
  const std::int64_t usd_before = units(amount("FXUSD"));
  ASSERT_TRUE(p.click(QStringLiteral("bid0")));
  ASSERT_TRUE(p.item(QStringLiteral("dPreviewOrderDialog"), 30000))
      << market.startOrderFailure().value("text").toString().toStdString();
  ASSERT_TRUE(shots(QStringLiteral("book-order-preview")));
  ASSERT_TRUE(p.click(QStringLiteral("previewAccept")));
  ASSERT_TRUE(until([&] { return units(amount("FXUSD")) == usd_before + 124'997'500'000; }, 60000))
      << amount("FXUSD").toStdString() << " / " << market.acceptError().toStdString();
  EXPECT_EQ(units(amount("L-BTC")), lbtc_before - 5'000'000) << amount("L-BTC").toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("dTxDialog"), 60000));
  p.shot(QStringLiteral("demo-book-order-done"));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dTxDialog")); }, 10000));
}

// A market order is quoted by the dealer at the book's price and settles as
// a swap on the chain.
TEST_F(DemoEndToEnd, T3f_AMarketOrderSettlesAtTheBooksPrice) {
  Program& p = program();
  close_dialogs(p);
  auto& market = p.context().market();
  ASSERT_TRUE(p.click(QStringLiteral("tabButton1")));
  ASSERT_TRUE(p.item(QStringLiteral("orderBook")));
  if (market.limitMode()) ASSERT_TRUE(p.click(QStringLiteral("modeSwitch")));
  ASSERT_TRUE(until([&] { return !market.limitMode(); }, 10000));
  if (!market.sell()) ASSERT_TRUE(p.click(QStringLiteral("sideSwitch")));
  ASSERT_TRUE(until([&] { return market.sell(); }, 10000));
  const std::int64_t lbtc_before = units(amount("L-BTC"));
  const std::int64_t usd_before = units(amount("FXUSD"));
  ASSERT_TRUE(p.click(QStringLiteral("marketAmountField")));
  p.type(QStringLiteral("0.001"));
  ASSERT_TRUE(until([&] { return market.quoteKind() == QStringLiteral("success"); }, 30000))
      << market.quoteKind().toStdString();
  EXPECT_EQ(market.quoteView().value("price").toString().toDouble(), 25000)
      << market.quoteView().value("price").toString().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("marketOrderButton")));
  ASSERT_TRUE(p.item(QStringLiteral("dPreviewOrderDialog")));
  ASSERT_TRUE(p.click(QStringLiteral("previewAccept")));
  // 0.001 L-BTC for 25 FXUSD less the dealer's 0.025.
  ASSERT_TRUE(until([&] { return units(amount("FXUSD")) == usd_before + 2'497'500'000; }, 60000))
      << amount("FXUSD").toStdString() << " / " << market.acceptError().toStdString();
  EXPECT_EQ(units(amount("L-BTC")), lbtc_before - 100'000) << amount("L-BTC").toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("dTxDialog"), 60000));
  p.shot(QStringLiteral("demo-market-order-done"));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dTxDialog")); }, 10000));
}

// A limit order the wallet places shows in the book beside the dealer's,
// marked as its own.
TEST_F(DemoEndToEnd, T3g_TheWalletsOwnOrderShowsInTheBook) {
  Program& p = program();
  close_dialogs(p);
  auto& market = p.context().market();
  auto* book = qobject_cast<providers::market::OrderBookModel*>(market.property("book").value<QObject*>());
  ASSERT_TRUE(book);
  ASSERT_TRUE(p.click(QStringLiteral("tabButton1")));
  ASSERT_TRUE(p.item(QStringLiteral("orderBook")));
  const auto own_ask = [&]() -> std::optional<providers::market::BookSide> {
    for (const auto& row : book->rows())
      if (row.ask.present && row.ask.own) return row.ask;
    return std::nullopt;
  };
  ASSERT_FALSE(own_ask());
  if (!market.limitMode()) ASSERT_TRUE(p.click(QStringLiteral("modeSwitch")));
  ASSERT_TRUE(until([&] { return market.limitMode(); }, 10000));
  if (!market.sell()) ASSERT_TRUE(p.click(QStringLiteral("sideSwitch")));
  ASSERT_TRUE(until([&] { return market.sell(); }, 10000));
  ASSERT_TRUE(p.click(QStringLiteral("limitAmountField")));
  p.type(QStringLiteral("0.01"));
  ASSERT_TRUE(p.click(QStringLiteral("limitPriceField")));
  p.type(QStringLiteral("26000"));
  ASSERT_TRUE(until([&] { return market.limitButtonEnabled(); }, 10000))
      << market.limitAmountError().toStdString() << " / " << market.limitPriceError().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("limitOrderButton")));
  ASSERT_TRUE(p.item(QStringLiteral("dLimitReviewOrderDialog")));
  ASSERT_TRUE(p.click(QStringLiteral("reviewSubmit")));
  ASSERT_TRUE(until([&] { return market.submitResult().value("kind").toString() == QStringLiteral("success"); }, 60000))
      << market.submitResult().value("text").toString().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("submitResultClose")));
  ASSERT_TRUE(until([&] { return own_ask().has_value(); }, 30000)) << "the own order is not in the book";
  EXPECT_EQ(QString::fromStdString(own_ask()->amount).toDouble(), 0.01) << own_ask()->amount;
  EXPECT_EQ(QString::fromStdString(own_ask()->price).remove(QRegularExpression(QStringLiteral("[^0-9.]"))).toDouble(), 26000)
      << own_ask()->price;
  ASSERT_TRUE(shots(QStringLiteral("book-own-order")));
}

// The screens of the lists, the peg-out form and the addresses, mirrored
// in Arabic: the peg-out listed as one, its details, the addresses with
// each output's asset in its column, the peg-out form.
TEST_F(DemoEndToEnd, T3h_TheListsAndPegsInArabic) {
  Program& p = program();
  close_dialogs(p);
  ASSERT_TRUE(p.context().setLanguage(QStringLiteral("ar")));
  ASSERT_TRUE(p.click(QStringLiteral("tabButton3")));
  QQuickItem* peg_row = nullptr;
  ASSERT_TRUE(until([&] {
    for (int i = 0; i < 12 && !peg_row; ++i) {
      QQuickItem* r = p.item(QStringLiteral("txHistoryRow%1").arg(i), 0);
      if (r && r->property("isPeg").toBool()) peg_row = r;
    }
    return peg_row != nullptr;
  }, 30000)) << "no peg row";
  ASSERT_TRUE(shots(QStringLiteral("ar-transactions")));
  ASSERT_TRUE(p.click(peg_row->objectName()));
  ASSERT_TRUE(p.item(QStringLiteral("dPegDialog"), 10000));
  ASSERT_TRUE(shots(QStringLiteral("ar-peg-details")));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("dPegDialog")); }, 10000));

  ASSERT_TRUE(p.click(QStringLiteral("tabButton5")));
  QQuickItem* icon = nullptr;
  ASSERT_TRUE(until([&] {
    icon = p.item(QStringLiteral("addressAssetIcon"), 0);
    return icon && icon->isVisible();
  }, 30000)) << "no address with one output";
  ASSERT_TRUE(shots(QStringLiteral("ar-addresses")));
  QQuickItem* head = p.item(QStringLiteral("addressesHead4"));
  ASSERT_TRUE(head);
  qreal at = 0, from = 0;
  // Once the rows are laid out again at this size.
  EXPECT_TRUE(until([&] {
    at = icon->mapToScene(QPointF(0, 0)).x();
    from = head->mapToScene(QPointF(0, 0)).x();
    return at >= from - 1 && at + icon->width() <= from + head->width() + 1;
  }, 5000)) << "the icon at " << at << ", the Asset column from " << from << " to " << from + head->width();

  ASSERT_TRUE(p.click(QStringLiteral("tabButton4")));
  ASSERT_TRUE(p.click(QStringLiteral("pegOutButton")));
  ASSERT_TRUE(until([&] { return p.context().swap().peg().swapTypeName() == QStringLiteral("pegOut"); }, 10000));
  ASSERT_TRUE(p.item(QStringLiteral("pegOutWarning"), 30000));
  ASSERT_TRUE(shots(QStringLiteral("ar-peg-out")));
  ASSERT_TRUE(p.context().setLanguage(QStringLiteral("en")));
}

TEST_F(DemoEndToEnd, T4_PeersStopWithTheirInputAndNothingLeftTheMachine) {
  program_.reset();
  peers_->closeWriteChannel();
  ASSERT_TRUE(peers_->waitForFinished(30000));
  EXPECT_EQ(peers_->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(peers_->exitCode(), 0);
  const QStringList lines = QString::fromUtf8(peers_->readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_TRUE(lines.contains(QStringLiteral("stopped")));
  // The program asked for nothing off the machine, not even the built-in
  // AMP backend: the demo names none.
  for (const QString& line : lines) {
    EXPECT_FALSE(line.startsWith(QStringLiteral("refused="))) << line.toStdString();
    if (line.startsWith(QStringLiteral("connect="))) {
      EXPECT_TRUE(loopback_endpoint(line.mid(8).toStdString())) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) { return app::e2e::run_all(argc, argv); }

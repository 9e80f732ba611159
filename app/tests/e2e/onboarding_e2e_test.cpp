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
#include "app/tests/e2e/e2e_fixture.h"
#include "app/providers/settings/phrase_protection.h"

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <functional>

namespace app {
namespace {

using namespace ::app::e2e;
using brevisto_client::worker::testing::chain_fixture_json;

const QString kPin = QStringLiteral("135790");
const QString k24 = QStringLiteral(
    "legal winner thank year wave sausage worth useful legal winner thank year wave sausage worth useful legal "
    "winner thank year wave sausage worth title");

class DesktopEndToEnd : public EndToEndSuite {
 protected:
  // The main page over a logged-in wallet.
  static ::testing::AssertionResult loaded(Program& p) {
    if (!p.wait_status(QStringLiteral("registered"))) {
      return ::testing::AssertionFailure() << "status " << p.status().toStdString();
    }
    if (!p.item(QStringLiteral("dHome"))) return ::testing::AssertionFailure() << "no home tab";
    return ::testing::AssertionSuccess();
  }

  // The words as the backup view's table shows them.
  static QStringList shown_words(Program& p) {
    QStringList words;
    for (int i = 0;; ++i) {
      QQuickItem* word = p.item(QStringLiteral("mnemonicWord%1").arg(i), i == 0 ? 30000 : 0);
      if (!word) break;
      words << word->property("text").toString();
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

  // The personal Electrum server on loopback: the form makes it the pending
  // choice, SAVE of the network view puts it in effect. From the first launch
  // the form leads back to the first-launch page, so the user opens the view again.
  static ::testing::AssertionResult set_personal_server(Program& p, int port, bool first_launch) {
    if (auto r = p.click(QStringLiteral("server_personal")); !r) return r;
    if (auto r = retype(p, QStringLiteral("customHost"), QStringLiteral("127.0.0.1")); !r) return r;
    if (auto r = retype(p, QStringLiteral("customPort"), QString::number(port)); !r) return r;
    if (auto r = p.click(QStringLiteral("customApply")); !r) return r;
    if (first_launch) {
      if (auto r = p.click(QStringLiteral("networkButton")); !r) return r;
    }
    if (!p.item(first_launch ? QStringLiteral("screen:DNetworkAccessOnboarding")
                             : QStringLiteral("screen:DSettingsNetworkAccess"))) {
      return ::testing::AssertionFailure() << "the network view does not come back";
    }
    if (auto r = p.click(QStringLiteral("networkSave")); !r) return r;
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
    if (auto r = set_personal_server(p, peers_->electrum.port(), true); !r) return r;
    if (!p.item(QStringLiteral("screen:DFirstLaunch"))) return ::testing::AssertionFailure() << "SAVE stays";
    p.shot(name + "-network");
    if (auto r = p.click(QStringLiteral("importWalletButton")); !r) return r;
    if (p.item(QStringLiteral("screen:DLicense"), 5000)) {
      if (auto r = p.click(QStringLiteral("agreeButton")); !r) return r;
    }
    if (!p.item(QStringLiteral("screen:DWalletImport"))) return ::testing::AssertionFailure() << "no import page";
    if (phrase.count(' ') == 23) {
      if (auto r = p.click(QStringLiteral("wordCountSwitch")); !r) return r;
    }
    p.shot(name + "-page");
    QGuiApplication::clipboard()->setText(phrase);
    if (auto r = p.click(QStringLiteral("pasteButton")); !r) return r;
    if (!p.item(QStringLiteral("screen:NewWalletPinWelcome"))) return ::testing::AssertionFailure() << "no PIN welcome";
    p.shot(name + "-pin-welcome");
    // No PIN: the phrase goes to the desktop's secret store.
    return p.click(QStringLiteral("pinNotNowButton"));
  }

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
      if (label.startsWith(QStringLiteral("Word #"))) position = label.mid(6).toInt() - 1;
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

  // The proxy: switched on without a host nothing goes through it; with
  // host and port typed, switching it on opens the link to the trading
  // server again through it, without a SAVE.
  ASSERT_TRUE(p.click(QStringLiteral("trueSide")));
  ASSERT_TRUE(p.click(QStringLiteral("proxySwitch")));
  ASSERT_TRUE(until([&] { return p.context().settings().use_proxy(); }));
  ASSERT_TRUE(p.item(QStringLiteral("proxyProblem")));
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy-empty")));
  ASSERT_TRUE(p.click(QStringLiteral("proxySwitch")));
  ASSERT_TRUE(until([&] { return !p.context().settings().use_proxy(); }));
  ASSERT_TRUE(retype(p, QStringLiteral("proxyHost"), QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(retype(p, QStringLiteral("proxyPort"), QString::number(peers_->user_proxy.port())));
  ASSERT_TRUE(p.click(QStringLiteral("proxySwitch")));
  ASSERT_TRUE(until([] {
    const auto r = peers_->user_proxy.requests();
    return std::find(r.begin(), r.end(), peers_->server) != r.end();
  })) << "the trading server is reached through the new proxy";
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy")));
  // The link that the new proxy replaced may have cut a request short.
  ASSERT_TRUE(dismiss_messages(p));

  // The personal server: the wallet's Electrum link moves to the new one.
  ASSERT_EQ(peers_->personal.connection_count(), 0u);
  ASSERT_TRUE(p.click(QStringLiteral("falseSide")));
  ASSERT_TRUE(set_personal_server(p, peers_->personal.port(), false));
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
  ASSERT_TRUE(p.item(QStringLiteral("deleteWalletDialog")));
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

int main(int argc, char** argv) { return app::e2e::run_all(argc, argv); }

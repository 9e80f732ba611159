// The desktop interface end to end: the program's own start (`start_app`)
// over the real client library, against the test peers on loopback (the
// trading server behind the environment's fixed host, Electrum serving the
// regtest chain, the PIN server, the release file), driven by mouse clicks
// and key presses at the real window, with a screenshot of every page in
// build/screens/e2e-*.png. A restart is a new engine and window over the
// same preferences and work folder, as the next start of the program is.
//
// The cases run in order in one process and build on each other: a new
// wallet with a PIN, the ways back from the PIN pages, the skip warning, a
// failed check seen again and retried; a restart and the PIN unlock; proxy
// and personal server changes taking effect at once; PIN protection off and
// on again and the local api switch; deletion; the language chosen on the
// first-launch page and in the settings, kept for the next start; imports
// of a 12- and a 24-word phrase protected by the desktop secret store; a new
// wallet whose backup is skipped.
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

  // The check page's rows as "Word #n: candidates", top to bottom.
  static QStringList check_rows(Program& p) {
    QStringList rows;
    for (int row = 0;; ++row) {
      QQuickItem* first = p.item(QStringLiteral("choice%1_0").arg(row), row == 0 ? 30000 : 0);
      if (!first) break;
      QString line;
      for (QQuickItem* sibling : first->parentItem()->childItems()) {
        const QString label = sibling->property("text").toString();
        if (label.startsWith(QStringLiteral("Word #"))) line.prepend(label + QStringLiteral(":"));
        else if (sibling->objectName().startsWith(QStringLiteral("choice"))) line += QStringLiteral(" ") + label;
      }
      rows << line;
    }
    return rows;
  }

  // Picks in each row the word the backup view showed at its position, or,
  // with `wrong_last`, another word in the last row.
  static ::testing::AssertionResult pick_words(Program& p, bool wrong_last) {
    const int count = check_rows(p).size();
    for (int row = 0; row < count; ++row) {
      QQuickItem* first = p.item(QStringLiteral("choice%1_0").arg(row), 0);
      int position = -1;
      for (QQuickItem* sibling : first->parentItem()->childItems()) {
        const QString label = sibling->property("text").toString();
        if (label.startsWith(QStringLiteral("Word #"))) position = label.mid(6).toInt() - 1;
      }
      if (position < 0 || position >= phrase_.size()) return ::testing::AssertionFailure() << "row " << row;
      const bool wrong = wrong_last && row == count - 1;
      bool picked = false;
      for (int i = 0; QQuickItem* choice = p.item(QStringLiteral("choice%1_%2").arg(row).arg(i), 0); ++i) {
        if ((choice->property("text").toString() == phrase_[position]) != wrong) {
          if (auto r = p.click(choice->objectName()); !r) return r;
          if (!until([&] { return choice->property("checked").toBool(); }, 5000)) {
            return ::testing::AssertionFailure() << "row " << row << " not picked";
          }
          picked = true;
          break;
        }
      }
      if (!picked) return ::testing::AssertionFailure() << "row " << row << " offers no fitting word";
    }
    return ::testing::AssertionSuccess();
  }

  // Opens the first-launch language selector, moves one row with `key` and
  // takes that row, as the keyboard does.
  static ::testing::AssertionResult choose_first_launch_language(Program& p, Qt::Key key, const QString& code) {
    QQuickItem* selector = p.item(QStringLiteral("languageSelector"));
    if (!selector) return ::testing::AssertionFailure() << "no language selector";
    if (auto r = p.click(QStringLiteral("languageSelector")); !r) return r;
    auto* popup = selector->property("popup").value<QObject*>();
    if (!popup || !until([&] { return popup->property("opened").toBool(); }, 5000)) {
      return ::testing::AssertionFailure() << "the list does not open";
    }
    p.key(key);
    p.key(Qt::Key_Return);
    if (!until([&] { return p.context().language() == code; }, 5000)) {
      return ::testing::AssertionFailure() << "language " << p.context().language().toStdString();
    }
    if (!until([&] { return stored().value("locale").toString() == code; }, 10000)) {
      return ::testing::AssertionFailure() << "stored " << stored().value("locale").toString().toStdString();
    }
    if (selector->property("currentText").toString().isEmpty()) return ::testing::AssertionFailure() << "no name shown";
    return ::testing::AssertionSuccess();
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

  // The personal Electrum server on loopback: APPLY of the form makes it the
  // pending choice. From the first launch the form leads back to the
  // first-launch page, and the network view opened again saves it; from the
  // settings the network view comes back. A new address of the personal
  // server in effect stays pending for the next start (`saved` false).
  static ::testing::AssertionResult set_personal_server(Program& p, int port, bool first_launch, bool saved = true) {
    if (auto r = p.click(QStringLiteral("server_personal")); !r) return r;
    if (auto r = retype(p, QStringLiteral("customHost"), QStringLiteral("127.0.0.1")); !r) return r;
    if (auto r = retype(p, QStringLiteral("customPort"), QString::number(port)); !r) return r;
    if (auto r = p.click(QStringLiteral("customApply")); !r) return r;
    if (first_launch) {
      if (!p.item(QStringLiteral("screen:DFirstLaunch"))) return ::testing::AssertionFailure() << "no first-launch page";
      if (auto r = p.click(QStringLiteral("networkButton")); !r) return r;
    }
    if (!p.item(QStringLiteral("screen:") + (first_launch ? "DNetworkAccessOnboarding" : "DSettingsNetworkAccess"))) {
      return ::testing::AssertionFailure() << "the network view does not come back";
    }
    QQuickItem* button = p.item(QStringLiteral("networkSave"));
    const QString label = button ? button->property("text").toString() : QString();
    if (label != (saved ? QStringLiteral("SAVE") : QStringLiteral("BACK"))) {
      return ::testing::AssertionFailure() << "the network view offers " << label.toStdString();
    }
    if (!saved) return ::testing::AssertionSuccess();
    if (auto r = p.click(QStringLiteral("networkSave")); !r) return r;
    if (!until([&] { return stored().value("settingsPortFieldNew").toInt() == port; }, 10000)) {
      return ::testing::AssertionFailure() << "the server is not stored";
    }
    return ::testing::AssertionSuccess();
  }

  enum class Entry { pasted, typed };
  static ::testing::AssertionResult import(Program& p, const QString& phrase, const QString& name,
                                           Entry how = Entry::pasted) {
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
    if (how == Entry::typed) {
      // Typed into the word field as written down, a space between words.
      QQuickItem* field = p.item(QStringLiteral("mnemonicInput"));
      if (!field || !until([&] { return field->hasActiveFocus(); }, 5000)) {
        return ::testing::AssertionFailure() << "the word field has not the keys";
      }
      p.type_briskly(phrase);
    } else {
      QGuiApplication::clipboard()->setText(phrase);
      if (auto r = p.click(QStringLiteral("pasteButton")); !r) return r;
    }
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

  // Escape on the PIN welcome goes back to the first-launch page; the new
  // wallet starts over from there.
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(p.wait_status(QStringLiteral("noWallet"))) << p.status().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("createWalletButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:NewWalletPinWelcome"))) << "the terms were accepted once";
  ASSERT_TRUE(p.click(QStringLiteral("pinYesButton")));
  QQuickItem* setup = p.item(QStringLiteral("screen:DPinSetup"));
  ASSERT_TRUE(setup && until([&] { return setup->hasActiveFocus(); }, 10000));
  // Escape on the set-up page goes back to the welcome page, and the wallet
  // being created gets a new phrase.
  const std::string first_phrase = p.context().wallet().mnemonic().value();
  ASSERT_FALSE(first_phrase.empty());
  p.type(QStringLiteral("12"));
  p.key(Qt::Key_Escape);
  ASSERT_TRUE(p.wait_status(QStringLiteral("newWalletPinWelcome"))) << p.status().toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("screen:NewWalletPinWelcome")));
  const std::string second_phrase = p.context().wallet().mnemonic().value();
  EXPECT_EQ(QString::fromStdString(second_phrase).split(' ').size(), 12);
  EXPECT_NE(second_phrase, first_phrase);
  ASSERT_TRUE(p.click(QStringLiteral("pinYesButton")));
  ASSERT_TRUE(until([&] { return p.context().settings().pin_setup().first_length() == 0; }, 5000))
      << "the set-up starts empty again";
  ASSERT_TRUE(type_pin_twice(p));

  // The PIN server protects the new phrase; only its data is stored.
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupPrompt"))) << p.status().toStdString();
  EXPECT_EQ(peers_->pin.calls().size(), 1u);
  ASSERT_TRUE(p.shot(QStringLiteral("backup-prompt")));
  const QJsonObject after_pin = stored();
  EXPECT_TRUE(after_pin.value("pinProtectionField").toBool());
  EXPECT_FALSE(after_pin.value("pinEncryptedData").toString().isEmpty());
  EXPECT_TRUE(after_pin.value("mnemonic_encrypted").toString().isEmpty());

  // NOT NOW warns first; BACKUP MY WALLET shows the words after all.
  ASSERT_TRUE(p.click(QStringLiteral("skipBackupButton")));
  ASSERT_TRUE(p.item(QStringLiteral("backupSkipWarning")));
  ASSERT_TRUE(p.shot(QStringLiteral("backup-skip-warning")));
  ASSERT_TRUE(p.click(QStringLiteral("backupMyWalletButton")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("newWalletBackupView"))) << p.status().toStdString();
  phrase_ = shown_words(p);
  ASSERT_EQ(phrase_.size(), 12) << phrase_.join(' ').size();
  EXPECT_EQ(phrase_.join(' ').toStdString(), p.context().wallet().mnemonic().value());
  ASSERT_TRUE(p.shot(QStringLiteral("backup-view")));
  QFile file(root_->path() + "/config/Brevisto/settings.json");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  EXPECT_FALSE(bytes.contains(phrase_.join(' ').toUtf8())) << "the phrase is not in the preferences";
  ASSERT_TRUE(p.click(QStringLiteral("backupNextButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheck")));

  // A check with the last row picked wrong fails; the words can be seen again.
  QStringList asked = check_rows(p);
  ASSERT_EQ(asked.size(), 4);
  ASSERT_TRUE(pick_words(p, /*wrong_last=*/true));
  ASSERT_TRUE(p.click(QStringLiteral("backupCheckButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheckFailed")));
  ASSERT_TRUE(p.shot(QStringLiteral("backup-check-failed")));
  ASSERT_TRUE(p.click(QStringLiteral("backupAgainButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackup")));
  EXPECT_EQ(shown_words(p), phrase_) << "the same 12 words again";
  ASSERT_TRUE(p.click(QStringLiteral("backupNextButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheck")));
  asked = check_rows(p);
  ASSERT_TRUE(pick_words(p, true));
  ASSERT_TRUE(p.click(QStringLiteral("backupCheckButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheckFailed")));
  // RETRY asks again with new positions and candidates and no pick made.
  ASSERT_TRUE(p.click(QStringLiteral("backupResultButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupCheck")));
  ASSERT_TRUE(until([&] { return check_rows(p) != asked; }, 10000)) << "a new check is drawn";
  QQuickItem* confirm = p.item(QStringLiteral("backupCheckButton"));
  ASSERT_TRUE(confirm);
  EXPECT_FALSE(confirm->isEnabled()) << "no pick is carried over";

  ASSERT_TRUE(pick_words(p, false));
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
  // Started with the local endpoint allowed, as the settings' switch needs.
  Program& p = start({QStringLiteral("--localEndpoint")});
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(unlock(p, QStringLiteral("pin-unlock")));
  ASSERT_TRUE(loaded(p));
  EXPECT_EQ(peers_->pin.calls().size(), calls + 1);
  ASSERT_TRUE(p.shot(QStringLiteral("unlocked")));
}

TEST_F(DesktopEndToEnd, T3_TheProxyTakesEffectAtOnceAndANewPersonalServerAtTheNextStart) {
  ASSERT_TRUE(running());
  Program& p = *program_;
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettings")));
  ASSERT_TRUE(p.shot(QStringLiteral("settings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsNetwork")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettingsNetworkAccess")));

  // The proxy: the switch does not go on without a usable address; with
  // host and port applied, switching it on opens the link to the trading
  // server again through it, without a SAVE.
  ASSERT_TRUE(p.click(QStringLiteral("trueSide")));
  ASSERT_TRUE(p.click(QStringLiteral("proxySwitch")));
  ASSERT_TRUE(p.item(QStringLiteral("proxyProblem")));
  EXPECT_FALSE(p.context().settings().use_proxy());
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy-empty")));
  ASSERT_TRUE(retype(p, QStringLiteral("proxyHost"), QStringLiteral("127.0.0.1")));
  ASSERT_TRUE(retype(p, QStringLiteral("proxyPort"), QString::number(peers_->user_proxy.port())));
  ASSERT_TRUE(p.click(QStringLiteral("proxySwitch")));
  ASSERT_TRUE(until([] {
    const auto r = peers_->user_proxy.requests();
    return std::find(r.begin(), r.end(), peers_->server) != r.end();
  })) << "the trading server is reached through the new proxy";
  ASSERT_TRUE(p.context().settings().use_proxy());
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy")));
  // The link that the new proxy replaced may have cut a request short.
  ASSERT_TRUE(dismiss_messages(p));

  // While it is on, nothing leaves except through it: clearing the host is
  // refused as it is applied, and the new personal server's link, with the
  // trading server's, goes through the proxy; nothing arrives the way the
  // switched-off app went (the environment's route).
  const auto routed = peers_->relay.requests().size();
  ASSERT_TRUE(retype(p, QStringLiteral("proxyHost"), QString()));
  p.key(Qt::Key_Return);
  ASSERT_TRUE(p.item(QStringLiteral("proxyProblem")));
  EXPECT_EQ(p.context().settings().proxy_host(), QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(p.shot(QStringLiteral("network-proxy-refused")));
  ASSERT_EQ(peers_->personal.connection_count(), 0u);
  ASSERT_TRUE(p.click(QStringLiteral("falseSide")));
  // A new address of the personal server in effect waits for the next
  // start, which puts it in effect through the proxy that is still on.
  ASSERT_TRUE(set_personal_server(p, peers_->personal.port(), false, false));
  ASSERT_TRUE(p.shot(QStringLiteral("network-server-pending")));
  EXPECT_NE(stored().value("settingsPortFieldNew").toInt(), peers_->personal.port());
  ASSERT_TRUE(p.click(QStringLiteral("networkClose")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettings")));
  EXPECT_EQ(peers_->personal.connection_count(), 0u);
  Program& again = start({QStringLiteral("--localEndpoint")});
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(unlock(again, QStringLiteral("pin-unlock-personal")));
  ASSERT_TRUE(loaded(again));
  ASSERT_TRUE(until([] { return peers_->personal.connection_count() > 0; }))
      << "the new personal server is used after the restart";
  const std::string personal = "127.0.0.1:" + std::to_string(peers_->personal.port());
  const auto through = [&] {
    const auto r = peers_->user_proxy.requests();
    return static_cast<std::size_t>(std::count(r.begin(), r.end(), personal));
  };
  // The proxy notes a link before the server has accepted it: the two
  // counts agree once the links under way have arrived, and a link that
  // passed the proxy by would keep the server's count above.
  EXPECT_TRUE(until([&] { return peers_->personal.connection_count() == through(); }, 10000))
      << "every personal server link came through the proxy: " << peers_->personal.connection_count()
      << " accepted, " << through() << " through the proxy";
  // The environment's own proxy (SOCKS_SERVER) holds in the new library
  // until the app's setting arrives, the app's first request: neither the
  // wallet's server nor the trading server is reached through it.
  const auto& relayed = peers_->relay.requests();
  for (std::size_t i = routed; i < relayed.size(); ++i) {
    EXPECT_NE(relayed[i], personal) << "the personal server went the switched-off way";
    EXPECT_NE(relayed[i], peers_->server) << "the trading server went the switched-off way";
  }
  EXPECT_EQ(stored().value("settingsPortFieldNew").toInt(), peers_->personal.port());
  ASSERT_TRUE(again.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(again.item(QStringLiteral("screen:DSettings")));
}

TEST_F(DesktopEndToEnd, T3b_PinOffAndOnAgainAndTheLocalApiSwitch) {
  ASSERT_TRUE(running());
  Program& p = *program_;
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettings")));
  // The PIN row with PIN protection on: the PIN, then the result dialog.
  ASSERT_TRUE(p.click(QStringLiteral("settingsPin")));
  QQuickItem* title = p.item(QStringLiteral("unlockTitle"));
  ASSERT_TRUE(title);
  EXPECT_EQ(title->property("text").toString(), QStringLiteral("Disable PIN protection"));
  // Back keeps PIN protection and the settings.
  ASSERT_TRUE(p.click(QStringLiteral("unlockBack")));
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("pinUnlockDialog")); }, 10000));
  EXPECT_FALSE(p.shows(QStringLiteral("pinDisableSuccess")));
  EXPECT_TRUE(stored().value("pinProtectionField").toBool());
  ASSERT_TRUE(p.click(QStringLiteral("settingsPin")));
  const auto calls = peers_->pin.calls().size();
  ASSERT_TRUE(unlock(p, QStringLiteral("pin-disable")));
  QQuickItem* message = p.item(QStringLiteral("pinResultMessage"));
  ASSERT_TRUE(message) << p.status().toStdString();
  EXPECT_EQ(message->property("text").toString(), QStringLiteral("PIN successfully disabled"));
  EXPECT_EQ(peers_->pin.calls().size(), calls + 1);
  ASSERT_TRUE(until([] { return !stored().value("pinProtectionField").toBool(); }, 10000));
  EXPECT_TRUE(stored().value("pinEncryptedData").toString().isEmpty());
  EXPECT_FALSE(stored().value("mnemonic_encrypted").toString().isEmpty()) << "the phrase went to the secret store";
  ASSERT_TRUE(p.shot(QStringLiteral("pin-disabled")));
  ASSERT_TRUE(p.click(QStringLiteral("pinSuccessContinue")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("settingsPage"))) << p.status().toStdString();
  ASSERT_TRUE(p.item(QStringLiteral("screen:DSettings")));

  // With PIN protection off the row sets a new PIN.
  ASSERT_TRUE(p.click(QStringLiteral("settingsPin")));
  ASSERT_TRUE(type_pin_twice(p));
  message = p.item(QStringLiteral("pinResultMessage"));
  ASSERT_TRUE(message) << p.status().toStdString();
  EXPECT_EQ(message->property("text").toString(), QStringLiteral("PIN successfully enabled"));
  EXPECT_TRUE(stored().value("pinProtectionField").toBool());
  EXPECT_FALSE(stored().value("pinEncryptedData").toString().isEmpty());
  ASSERT_TRUE(p.shot(QStringLiteral("pin-enabled")));
  ASSERT_TRUE(p.click(QStringLiteral("pinSuccessContinue")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("settingsPage"))) << p.status().toStdString();

  // "Use local api server": the row flips the stored switch, both ways.
  QQuickItem* toggle = p.item(QStringLiteral("settingsEndpointSwitch"));
  ASSERT_TRUE(toggle) << "the row shows with the start flag";
  const bool before = stored().value("enable_endpoint").toBool(true);
  EXPECT_EQ(toggle->property("on").toBool(), before);
  for (bool expected : {!before, before}) {
    ASSERT_TRUE(p.click(QStringLiteral("settingsEndpoint")));
    ASSERT_TRUE(until([&] { return stored().value("enable_endpoint").toBool(!expected) == expected; }, 10000));
    EXPECT_EQ(toggle->property("on").toBool(), expected);
    if (expected != before) ASSERT_TRUE(p.shot(QStringLiteral("settings-endpoint-flipped")));
  }
}

TEST_F(DesktopEndToEnd, T4_DeleteNeedsThePinThenImportTwelveWords) {
  ASSERT_TRUE(running());
  Program& p = *program_;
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

  // The first-launch selector switches the language at once and keeps it.
  ASSERT_TRUE(p.item(QStringLiteral("screen:DFirstLaunch")));
  ASSERT_TRUE(dismiss_messages(p));
  ASSERT_TRUE(choose_first_launch_language(p, Qt::Key_Down, QStringLiteral("es")));
  ASSERT_TRUE(p.shot(QStringLiteral("first-launch-es")));
  ASSERT_TRUE(choose_first_launch_language(p, Qt::Key_Up, QStringLiteral("en")));

  const auto fixture = chain_fixture_json("wallet.json");
  ASSERT_TRUE(import(p, QString::fromStdString(fixture["mnemonic"].get<std::string>()), QStringLiteral("import12"),
                     Entry::typed));
  ASSERT_TRUE(loaded(p));
  const QString stored_phrase = stored().value("mnemonic_encrypted").toString();
  EXPECT_TRUE(providers::settings::EncryptionRepository::is_protected_form(
      QByteArray::fromBase64(stored_phrase.toLatin1()).toStdString()))
      << "only the secret store's reference is kept";
  ASSERT_TRUE(p.shot(QStringLiteral("import12-loaded")));

  // The settings' chooser: the language is kept for the next start.
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsLanguage")));
  ASSERT_TRUE(p.item(QStringLiteral("languagesDialog")));
  ASSERT_TRUE(p.shot(QStringLiteral("settings-languages")));
  ASSERT_TRUE(p.click(QStringLiteral("language_es")));
  ASSERT_TRUE(until([&] { return p.context().language() == QStringLiteral("es"); }, 5000));
  ASSERT_TRUE(until([] { return stored().value("locale").toString() == QStringLiteral("es"); }, 10000));
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("languagesDialog")); }, 5000));

  // The next start reads the phrase back from the secret store, in the language chosen.
  Program& again = start();
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(again.context().language(), QStringLiteral("es"));
  ASSERT_TRUE(loaded(again));
  ASSERT_TRUE(again.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(again.click(QStringLiteral("settingsLanguage")));
  QQuickItem* spanish = again.item(QStringLiteral("language_es"));
  ASSERT_TRUE(spanish);
  EXPECT_EQ(spanish->property("kind").toString(), QStringLiteral("filled")) << "the chooser marks the language in use";
  ASSERT_TRUE(again.click(QStringLiteral("language_en")));
  ASSERT_TRUE(until([&] { return again.context().language() == QStringLiteral("en"); }, 5000));
  ASSERT_TRUE(until([] { return stored().value("locale").toString() == QStringLiteral("en"); }, 10000));
  ASSERT_TRUE(again.click(QStringLiteral("settingsClose")));
}

TEST_F(DesktopEndToEnd, T5_DeleteWithoutPinThenImportTwentyFourWords) {
  ASSERT_TRUE(running());
  Program& p = *program_;
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsDelete")));
  ASSERT_TRUE(p.click(QStringLiteral("confirmYes")));
  ASSERT_TRUE(import(p, k24, QStringLiteral("import24")));
  ASSERT_TRUE(loaded(p));
  ASSERT_TRUE(p.shot(QStringLiteral("import24-loaded")));

  // The settings' phrase view counts the 24 words.
  ASSERT_TRUE(p.click(QStringLiteral("toolbarSettings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsBackup")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("settingsBackup"))) << p.status().toStdString();
  QQuickItem* intro = p.item(QStringLiteral("phraseIntro"));
  ASSERT_TRUE(intro);
  EXPECT_TRUE(intro->property("text").toString().startsWith(QStringLiteral("Your 24 word recovery phrase")))
      << intro->property("text").toString().toStdString();
  const QStringList words = shown_words(p);
  EXPECT_EQ(words.join(' '), k24);
  ASSERT_TRUE(p.shot(QStringLiteral("import24-phrase")));
  ASSERT_TRUE(p.click(QStringLiteral("dialogBack")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("settingsPage")));
}

TEST_F(DesktopEndToEnd, T6_NewWalletWithoutPinSkipsTheBackup) {
  ASSERT_TRUE(running());
  Program& p = *program_;
  ASSERT_TRUE(p.click(QStringLiteral("settingsDelete")));
  ASSERT_TRUE(p.click(QStringLiteral("confirmYes")));
  ASSERT_TRUE(p.wait_status(QStringLiteral("noWallet"))) << p.status().toStdString();
  ASSERT_TRUE(dismiss_messages(p));
  ASSERT_TRUE(p.click(QStringLiteral("networkButton")));
  ASSERT_TRUE(set_personal_server(p, peers_->electrum.port(), true));
  ASSERT_TRUE(p.click(QStringLiteral("createWalletButton")));
  if (p.item(QStringLiteral("screen:DLicense"), 5000)) ASSERT_TRUE(p.click(QStringLiteral("agreeButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:NewWalletPinWelcome")));
  // No PIN: the new phrase goes to the secret store, then the backup prompt.
  ASSERT_TRUE(p.click(QStringLiteral("pinNotNowButton")));
  ASSERT_TRUE(p.item(QStringLiteral("screen:DNewWalletBackupPrompt"))) << p.status().toStdString();
  ASSERT_TRUE(p.click(QStringLiteral("skipBackupButton")));
  ASSERT_TRUE(p.item(QStringLiteral("backupSkipWarning")));
  // SKIP FOR NOW: both buttons off at once, the spinner, then the wallet.
  QQuickItem* skip = p.item(QStringLiteral("skipForNowButton"));
  QQuickItem* backup = p.item(QStringLiteral("backupMyWalletButton"));
  ASSERT_TRUE(skip && backup);
  ASSERT_TRUE(p.click(QStringLiteral("skipForNowButton")));
  EXPECT_FALSE(skip->isEnabled());
  EXPECT_FALSE(backup->isEnabled());
  p.shot(QStringLiteral("backup-skipped"));
  ASSERT_TRUE(loaded(p));
  EXPECT_FALSE(stored().value("backup_confirmed").toBool());
  EXPECT_FALSE(stored().value("mnemonic_encrypted").toString().isEmpty());
  ASSERT_TRUE(p.shot(QStringLiteral("skipped-loaded")));
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) { return app::e2e::run_all(argc, argv); }

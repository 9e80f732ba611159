// The phone-style interface end to end (the program started with "-m"):
// the same peers, folders and secret store as the desktop's run, driven by
// taps and key presses at the real 400 by 800 window, with a screenshot of
// every page in build/screens/e2e-phone-*.png.
//
// The cases run in order and build on each other: first launch, terms, a
// new wallet with a PIN on the keypad, its backup and check, the wallet; a
// restart and the PIN unlock; then, each on a new install, imports of a 12-
// and a 24-word phrase kept in the desktop secret store.
#include "app/tests/e2e/e2e_fixture.h"
#include "app/providers/settings/phrase_protection.h"

#include <QGuiApplication>

#include <algorithm>

namespace app {
namespace {

using namespace ::app::e2e;
using brevisto_client::worker::testing::chain_fixture_json;

const QString kPin = QStringLiteral("135790");
const QString k24 = QStringLiteral(
    "legal winner thank year wave sausage worth useful legal winner thank year wave sausage worth useful legal "
    "winner thank year wave sausage worth title");
const QStringList kPhone{QStringLiteral("-m")};

class PhoneEndToEnd : public EndToEndSuite {
 protected:
  static ::testing::AssertionResult on(Program& p, const QString& screen, const QString& shot) {
    if (!p.item(QStringLiteral("screen:") + screen)) {
      p.shot(QStringLiteral("phone-missing-") + screen);
      return ::testing::AssertionFailure() << "no " << screen.toStdString() << "; status " << p.status().toStdString();
    }
    return p.shot(QStringLiteral("phone-") + shot);
  }
  // The main page over a logged-in wallet.
  static ::testing::AssertionResult loaded(Program& p) {
    if (!p.wait_status(QStringLiteral("registered"))) {
      return ::testing::AssertionFailure() << "status " << p.status().toStdString();
    }
    return ::testing::AssertionSuccess();
  }
  // Digits on the on-screen keypad, then its accept key.
  static ::testing::AssertionResult keypad(Program& p, const QString& digits) {
    for (QChar c : digits) {
      const int position = c == QLatin1Char('0') ? 10 : c.digitValue() - 1;
      if (auto r = p.click(QStringLiteral("pinKey%1").arg(position)); !r) return r;
    }
    return ::testing::AssertionSuccess();
  }
  static ::testing::AssertionResult accept(Program& p) { return p.click(QStringLiteral("pinKey11")); }

  static ::testing::AssertionResult import(Program& p, const QString& phrase, const QString& name) {
    if (!p.wait_status(QStringLiteral("noWallet"))) return ::testing::AssertionFailure() << p.status().toStdString();
    if (auto r = p.click(QStringLiteral("importWalletButton")); !r) return r;
    if (auto r = on(p, QStringLiteral("LicenseTerms"), name + "-terms"); !r) return r;
    if (auto r = p.click(QStringLiteral("agreeButton")); !r) return r;
    if (auto r = on(p, QStringLiteral("WalletImport"), name + "-page"); !r) return r;
    const QStringList words = phrase.split(QLatin1Char(' '));
    if (words.size() == 24) {
      if (auto r = p.click(QStringLiteral("words24")); !r) return r;
    }
    for (int i = 0; i < words.size(); ++i) {
      QQuickItem* field = p.item(QStringLiteral("wordField%1").arg(i));
      if (!field || !until([&] { return field->hasActiveFocus(); }, 10000)) {
        p.shot(QStringLiteral("phone-") + name + "-word-focus");
        return ::testing::AssertionFailure() << "word " << i << " has no focus";
      }
      p.type(words[i]);
      // A word that begins a longer one waits for the done key.
      if (p.context().settings().word_focus() == i && i + 1 < words.size()) p.key(Qt::Key_Return);
      if (i == 5) p.shot(QStringLiteral("phone-") + name + "-typing");
    }
    if (!p.wait_status(QStringLiteral("importWalletSuccess"), 30000)) {
      p.shot(QStringLiteral("phone-") + name + "-not-imported");
      return ::testing::AssertionFailure() << "status " << p.status().toStdString();
    }
    if (auto r = on(p, QStringLiteral("ImportWalletSuccess"), name + "-success"); !r) return r;
    if (auto r = p.click(QStringLiteral("resultButton")); !r) return r;
    if (auto r = on(p, QStringLiteral("PinWelcome"), name + "-pin-welcome"); !r) return r;
    // No PIN: the phrase goes to the desktop's secret store.
    return p.click(QStringLiteral("pinNotNowButton"));
  }

  static inline QStringList phrase_;
};

TEST_F(PhoneEndToEnd, T1_FirstLaunchTermsNewWalletPinBackupAndCheck) {
  Program& p = start(kPhone);
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(p.wait_status(QStringLiteral("noWallet"))) << p.status().toStdString();
  ASSERT_EQ(p.window()->width(), 400);
  ASSERT_TRUE(on(p, QStringLiteral("FirstLaunchPage"), QStringLiteral("first-launch")));
  ASSERT_TRUE(p.click(QStringLiteral("createWalletButton")));
  ASSERT_TRUE(on(p, QStringLiteral("LicenseTerms"), QStringLiteral("terms")));
  ASSERT_TRUE(p.click(QStringLiteral("agreeButton")));
  ASSERT_TRUE(on(p, QStringLiteral("NewWalletPinWelcome"), QStringLiteral("new-wallet-pin-welcome")));
  ASSERT_TRUE(p.click(QStringLiteral("pinYesButton")));

  ASSERT_TRUE(on(p, QStringLiteral("PinSetup"), QStringLiteral("pin-setup")));
  ASSERT_TRUE(keypad(p, kPin));
  ASSERT_TRUE(accept(p));
  ASSERT_TRUE(until([&] { return p.context().settings().pin_setup().second_focused(); }, 5000));
  ASSERT_TRUE(keypad(p, kPin));
  ASSERT_TRUE(p.shot(QStringLiteral("phone-pin-setup-confirm")));
  ASSERT_TRUE(accept(p));

  // The PIN server protects the new phrase; only its data is stored.
  ASSERT_TRUE(on(p, QStringLiteral("PinSuccess"), QStringLiteral("pin-success"))) << p.status().toStdString();
  EXPECT_EQ(peers_->pin.calls().size(), 1u);
  EXPECT_TRUE(stored().value("pinProtectionField").toBool());
  EXPECT_TRUE(stored().value("mnemonic_encrypted").toString().isEmpty());
  ASSERT_TRUE(p.click(QStringLiteral("resultButton")));

  ASSERT_TRUE(on(p, QStringLiteral("WalletBackupNewPrompt"), QStringLiteral("backup-prompt")));
  ASSERT_TRUE(p.click(QStringLiteral("backupYesButton")));
  ASSERT_TRUE(on(p, QStringLiteral("WalletBackup"), QStringLiteral("backup-phrase")));
  for (int i = 0; i < 12; ++i) {
    QQuickItem* word = p.item(QStringLiteral("wordCellText%1").arg(i));
    ASSERT_TRUE(word) << i;
    phrase_ << word->property("text").toString();
  }
  EXPECT_EQ(phrase_.join(' ').toStdString(), p.context().wallet().mnemonic().value());
  ASSERT_TRUE(p.click(QStringLiteral("confirmWordsButton")));

  // Each row asks for the word at its position; the user picks it from what the page showed.
  ASSERT_TRUE(on(p, QStringLiteral("WalletBackupCheck"), QStringLiteral("backup-check")));
  for (int row = 0; row < 4; ++row) {
    QQuickItem* label = p.item(QStringLiteral("checkLabel%1").arg(row));
    ASSERT_TRUE(label) << row;
    const int position = label->property("text").toString().section(QLatin1Char('#'), 1).toInt() - 1;
    ASSERT_GE(position, 0);
    bool picked = false;
    for (int i = 0; i < 3 && !picked; ++i) {
      QQuickItem* choice = p.item(QStringLiteral("choice%1_%2").arg(row).arg(i));
      ASSERT_TRUE(choice);
      if (choice->property("text").toString() == phrase_[position]) {
        ASSERT_TRUE(p.click(choice->objectName()));
        picked = true;
      }
    }
    ASSERT_TRUE(picked) << "row " << row;
  }
  ASSERT_TRUE(p.shot(QStringLiteral("phone-backup-check-answered")));
  ASSERT_TRUE(p.click(QStringLiteral("backupCheckButton")));
  ASSERT_TRUE(on(p, QStringLiteral("WalletBackupCheckSucceed"), QStringLiteral("backup-check-passed")));
  ASSERT_TRUE(p.click(QStringLiteral("resultButton")));

  ASSERT_TRUE(loaded(p));
  EXPECT_TRUE(stored().value("backup_confirmed").toBool());
  ASSERT_TRUE(p.shot(QStringLiteral("phone-wallet-loaded")));
}

TEST_F(PhoneEndToEnd, T2_RestartUnlocksWithThePin) {
  const auto calls = peers_->pin.calls().size();
  Program& p = start(kPhone);
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(p.item(QStringLiteral("pinUnlockDialog")));
  ASSERT_TRUE(p.shot(QStringLiteral("phone-pin-unlock")));
  ASSERT_TRUE(keypad(p, kPin));
  ASSERT_TRUE(accept(p));
  ASSERT_TRUE(loaded(p));
  EXPECT_EQ(peers_->pin.calls().size(), calls + 1);
  EXPECT_EQ(stored().value("wrong_pin_attempts").toInt(), 0);
  ASSERT_TRUE(p.shot(QStringLiteral("phone-unlocked")));
}

TEST_F(PhoneEndToEnd, T3_NewInstallImportsTwelveWordsIntoTheSecretStore) {
  ASSERT_TRUE(fresh_install());
  Program& p = start(kPhone);
  ASSERT_TRUE(p.ok());
  const auto fixture = chain_fixture_json("wallet.json");
  ASSERT_TRUE(import(p, QString::fromStdString(fixture["mnemonic"].get<std::string>()), QStringLiteral("import12")));
  ASSERT_TRUE(loaded(p));
  const QString stored_phrase = stored().value("mnemonic_encrypted").toString();
  EXPECT_TRUE(providers::settings::EncryptionRepository::is_protected_form(
      QByteArray::fromBase64(stored_phrase.toLatin1()).toStdString()))
      << "only the secret store's reference is kept";
  ASSERT_TRUE(p.shot(QStringLiteral("phone-import12-loaded")));

  // The next start reads the phrase back from the secret store.
  Program& again = start(kPhone);
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(loaded(again));
}

TEST_F(PhoneEndToEnd, T4_NewInstallImportsTwentyFourWords) {
  ASSERT_TRUE(fresh_install());
  Program& p = start(kPhone);
  ASSERT_TRUE(p.ok());
  ASSERT_TRUE(import(p, k24, QStringLiteral("import24")));
  ASSERT_TRUE(loaded(p));
  ASSERT_TRUE(p.shot(QStringLiteral("phone-import24-loaded")));
}

// A server of another network waits for the next start, as the notice
// says, and that start runs in the new environment.
TEST_F(PhoneEndToEnd, T5_AnotherNetworkTakesEffectAtTheNextStart) {
  ASSERT_TRUE(running());
  Program& p = *program_;
  ASSERT_TRUE(p.click(QStringLiteral("homeSettings")));
  ASSERT_TRUE(on(p, QStringLiteral("Settings"), QStringLiteral("settings")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsNetwork")));
  ASSERT_TRUE(on(p, QStringLiteral("SettingsNetwork"), QStringLiteral("network")));
  QQuickItem* mainnet = p.item(QStringLiteral("server_brevisto_0"));
  ASSERT_TRUE(mainnet);
  ASSERT_TRUE(p.click(QStringLiteral("showTestnet")));
  QQuickItem* fold = p.item(QStringLiteral("testnetServers"));
  ASSERT_TRUE(fold);
  ASSERT_TRUE(until([&] { return fold->height() >= 2 * mainnet->height(); })) << "the testnet rows unfold";
  ASSERT_TRUE(p.click(QStringLiteral("server_brevisto_5")));
  ASSERT_TRUE(p.click(QStringLiteral("networkSave")));
  ASSERT_TRUE(p.item(QStringLiteral("settingsErrorDialog")));
  ASSERT_TRUE(p.shot(QStringLiteral("phone-network-restart-notice")));
  ASSERT_TRUE(p.click(QStringLiteral("settingsErrorButton")));
  ASSERT_TRUE(until([&] { return !p.shows(QStringLiteral("settingsErrorDialog")); }));
  // Until the restart the app runs on as it was.
  EXPECT_EQ(p.context().settings().env(), kLocalTestnet);

  const auto env = brevisto_types::Env::Testnet;
  const std::string testnet = fmt::format("{}:{}", brevisto_types::env_host(env), brevisto_types::env_data(env).port);
  Program& again = start(kPhone);
  ASSERT_TRUE(again.ok());
  ASSERT_TRUE(until([&] { return again.context().settings().env() == 5; }));
  EXPECT_EQ(stored().value("env").toInt(), 5);
  ASSERT_TRUE(until([&] {
    const auto r = peers_->relay.requests();
    return std::find(r.begin(), r.end(), testnet) != r.end();
  })) << "the library reaches the new environment's server";
  ASSERT_TRUE(again.shot(QStringLiteral("phone-network-after-restart")));
}

}  // namespace
}  // namespace app

int main(int argc, char** argv) { return app::e2e::run_all(argc, argv); }

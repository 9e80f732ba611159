// The stored phrase in the desktop secret store: a real gnome-keyring-daemon
// on a private D-Bus session, unlocked with a test password.
#include "app/providers/settings/app_settings.h"
#include "app/tests/settings/memory_secrets.h"
#include "app/tests/settings/keyring_session.h"
#include "brevisto_client/tests/eventually.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

using brevisto_client::testing::eventually;

// Both phrases repeat "abandon", the word the Keyring test searches the stored bytes for. They end
// in different words because the last word of a BIP39 phrase carries its checksum.
const std::string k12 = "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
const std::string k24 =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon art";

// One keyring session serves the whole suite, while the store and repository objects are built
// anew for each test.
class Keyring : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new QTemporaryDir;
    auto started = testing::KeyringSession::start(dir_->path());
    // A failed ASSERT returns from this function at once, so session_ stays null. The teardown
    // still works, since deleting a null pointer does nothing.
    ASSERT_TRUE(started) << started.error();
    // Ownership passes to the raw static pointer here, and TearDownTestSuite deletes it.
    session_ = started->release();
  }
  static void TearDownTestSuite() {
    // The session goes before the directory it was started on, because deleting the QTemporaryDir
    // removes that directory from disk.
    delete session_;
    session_ = nullptr;
    delete dir_;
    dir_ = nullptr;
  }

  static inline QTemporaryDir* dir_ = nullptr;
  static inline testing::KeyringSession* session_ = nullptr;
  // Must stay declared before repo, which is constructed from it; members are initialised in
  // declaration order.
  LibsecretStore secrets;
  EncryptionRepository repo{secrets};
};

TEST_F(Keyring, ProtectedPhraseReadsBackAndIsNotInTheStoredBytes) {
  for (const auto& phrase : {k12, k24}) {
    auto stored = repo.protect(phrase);
    ASSERT_TRUE(stored) << stored.error();
    EXPECT_EQ(stored->find("abandon"), std::string::npos);
    const auto read = repo.read(*stored);
    EXPECT_EQ(read.phrase, phrase);
    EXPECT_FALSE(read.clear);
    // The same stored bytes are read again after this call and give an empty phrase, so they don't
    // hold enough to recover it by themselves.
    repo.forget(*stored);
    EXPECT_TRUE(repo.read(*stored).phrase.empty()) << "forgotten items are gone";
  }
}

TEST_F(Keyring, ClearPhraseOfAnEarlierVersionIsReadAndRewrittenProtected) {
  MemoryStore store;
  // Planted before AppSettings is constructed, in base64 as the settings keep it. The record hands
  // back the decoded bytes, hence the comparison with k12 itself.
  store.values["mnemonic_encrypted"] = QString::fromLatin1(QByteArray::fromStdString(k12).toBase64());
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  const auto stored = settings.config().record().mnemonicEncrypted;
  ASSERT_EQ(stored, k12);
  std::string phrase;
  settings.decryptBiometric(stored).then([&](const std::string& p) { phrase = p; });
  EXPECT_TRUE(phrase.empty()) << "the secret store answers off the UI thread";
  // Delivers the pending answer: the callback fills phrase during this call, not when then() is
  // attached.
  settings.settle_secret_store();
  EXPECT_EQ(phrase, k12);
  // Reading had a side effect: the record now holds the protected form, and the stored base64
  // decodes to those same bytes.
  const auto now = settings.config().record().mnemonicEncrypted;
  EXPECT_TRUE(EncryptionRepository::is_protected_form(now));
  EXPECT_EQ(QByteArray::fromBase64(store.values.value("mnemonic_encrypted").toString().toLatin1()).toStdString(), now);
  EXPECT_EQ(repo.read(now).phrase, k12);

  // Turning PIN protection on removes the secret-store copy.
  const auto removed = settings.config().activatePinProtection({PinDataState::Kind::data, "s", "e", "i", "h", ""});
  // Activating the PIN clears the record's copy and returns the old bytes. They are needed here to
  // find the secret-store item to remove.
  settings.encryption().forget(removed);
  EXPECT_TRUE(repo.read(now).phrase.empty());
  EXPECT_TRUE(settings.config().record().mnemonicEncrypted.empty());
}

// Storing and looking up fail with an error, while removal reports success.
struct UnreachableStore : SecretStore {
  std::expected<void, std::string> store(const std::string&, const std::string&) override {
    return std::unexpected(std::string("no Secret Service"));
  }
  std::expected<std::optional<std::string>, std::string> lookup(const std::string&) override {
    return std::unexpected(std::string("no Secret Service"));
  }
  std::expected<void, std::string> remove(const std::string&) override { return {}; }
};

TEST(NoSecretStore, NothingIsStoredAndTheAppSaysSo) {
  MemoryStore store;
  UnreachableStore secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  // Optional, so that a callback that never ran (no value) differs from one that delivered empty
  // bytes.
  std::optional<std::string> bytes;
  settings.encryptBiometric(k12).then([&](const std::string& b) { bytes = b; });
  settings.settle_secret_store();
  ASSERT_TRUE(bytes);
  EXPECT_TRUE(bytes->empty());
  EXPECT_TRUE(settings.secret_store_problem().contains("PIN"));
  EXPECT_FALSE(store.values.contains("mnemonic_encrypted"));
}

}  // namespace
}  // namespace app::providers::settings

namespace app::providers::settings {
namespace {

using testing::MemorySecrets;

TEST(AppSettings, APinWalletKeepsNoSecondCopyOfThePhrase) {
  MemoryStore store;
  MemorySecrets secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  std::string bytes;
  settings.encryptBiometric(k12).then([&](const std::string& b) { bytes = b; });
  settings.settle_secret_store();
  settings.setMnemonicEncrypted(bytes);
  // One protected phrase means one item, which gives the later empty checks their meaning.
  ASSERT_EQ(secrets.items.size(), 1u);
  const auto old = settings.config().activatePinProtection({PinDataState::Kind::data, "s", "e", "i", "", ""});
  settings.encryption().forget(old);
  EXPECT_TRUE(secrets.items.empty());
  settings.encryptBiometric(k12).then([&](const std::string& b) { bytes = b; });
  settings.settle_secret_store();
  settings.setMnemonicEncrypted(bytes);  // a later register step stores nothing beside the PIN data
  // Lets any secret-store work still pending finish, so the checks below see the final state.
  settings.settle_secret_store();
  EXPECT_TRUE(secrets.items.empty());
  EXPECT_TRUE(settings.config().record().mnemonicEncrypted.empty());
  settings.deleteConfig();
  EXPECT_FALSE(settings.config().record().usePinProtection);
}

TEST(AppSettings, TheChosenEnvironmentIsStoredAndEndsTheAppEvenWhenUnchanged) {
  MemoryStore store;
  MemorySecrets secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  std::vector<int> exits;
  // Records the exit code in place of ending the process, so the test can carry on after
  // switchEnv.
  settings.set_exit([&](int code) { exits.push_back(code); });
  // "CLOSE" (the current environment) and "SWITCH AND EXIT" alike: stored,
  // the pending server change dropped, and the app ends with 0.
  for (const int env : {0, 5}) {
    // Plants a pending server change in each round; without it the final check for an empty model
    // would prove nothing.
    settings.network().setModel({NetworkSettingsModel::Kind::apply, SettingsNetworkType::blockstream, 0, {}, {}, {}});
    settings.switchEnv(env);
    // exits grows across the rounds: one entry after env 0, two after env 5, so each switch ends
    // the app exactly once.
    EXPECT_EQ(exits.size(), env == 0 ? 1u : 2u) << env;
    EXPECT_EQ(exits.back(), 0) << env;
    EXPECT_EQ(settings.config().record().env, env);
    EXPECT_EQ(store.values.value("env").toInt(), env);
    EXPECT_EQ(settings.network().model().kind, NetworkSettingsModel::Kind::empty) << env;
  }
}

}  // namespace
}  // namespace app::providers::settings

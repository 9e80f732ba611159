// The settings record over the preferences store: keys, defaults, the file's
// safety, damaged files and refused writes.
#include "app/providers/settings/configuration.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

namespace fs = std::filesystem;
using CapturedLog = brevisto_client::testing::CaptureLogger;
using base::log::Level;

// An empty map stands for a first start. Every key is absent, so each expectation below pins the
// default that the reader supplies for it.
TEST(SettingsRecord, EmptyStoreGivesTheDefaults) {
  const auto s = read_record({}, false);
  EXPECT_TRUE(s.mnemonicEncrypted.empty());
  EXPECT_TRUE(s.enableEndpoint);
  EXPECT_FALSE(s.licenseAccepted);
  EXPECT_FALSE(s.usePinProtection);
  EXPECT_EQ(s.env, 0);
  EXPECT_EQ(s.settingsNetworkType, SettingsNetworkType::brevisto);
  // Even with nothing stored the reader fills in a network model of the empty kind, whereas a
  // BrevistoSettings built directly holds null here. The ASSERT stops the test before the
  // dereference below.
  ASSERT_TRUE(s.networkSettingsModel);
  EXPECT_EQ(s.networkSettingsModel->text(),
            "NetworkSettingsModel.empty(settingsNetworkType: SettingsNetworkType.brevisto, env: 0, host: null, port: "
            "null, useTls: null)");
  EXPECT_FALSE(s.proxySettings);
  EXPECT_FALSE(s.defaultCurrency);
  ASSERT_TRUE(s.stokrSettingsModel);
  EXPECT_TRUE(s.stokrSettingsModel->firstRun);
  EXPECT_EQ(s.pinDataState.kind, PinDataState::Kind::empty);
  // The second argument only picks the fallback network type: false gives brevisto and true gives
  // brevistoChina. An unknown stored name takes the same fallback as an absent one.
  EXPECT_EQ(read_record({}, true).settingsNetworkType, SettingsNetworkType::brevistoChina);
  EXPECT_EQ(read_record({{"settingsNetworkTypeFieldNew", "nonsense"}}, false).settingsNetworkType,
            SettingsNetworkType::brevisto);
}

TEST(SettingsRecord, KeysReadByTheirRules) {
  // The PIN group has salt, data and identifier but no hmac, the proxy has a host but no port, and
  // one autosign entry is not a boolean. Each is a partly filled value with its own rule.
  QVariantMap m{{"pinSalt", "s"}, {"pinEncryptedData", "e"}, {"pinIdentifierField", "i"},
                {"proxyHost", "127.0.0.1"}, {"autosign_domains", R"({"a.example": true, "b.example": 3})"},
                {"env", "not a number"}, {"license_accepted", true}};
  auto s = read_record(m, false);
  // Salt, encrypted data and identifier are enough for stored PIN data. A missing hmac reads as an
  // empty string and does not void the group.
  EXPECT_EQ(s.pinDataState.kind, PinDataState::Kind::data);
  EXPECT_EQ(s.pinDataState.hmac, "");
  EXPECT_FALSE(s.proxySettings) << "a host without a port is no proxy";
  // Entries are judged one by one: b.example holds 3 instead of a boolean and is dropped, while
  // a.example stays.
  EXPECT_EQ(s.autosignDomains, (std::map<std::string, bool>{{"a.example", true}}));
  EXPECT_EQ(s.env, 0) << "a mistyped key reads as absent";
  EXPECT_TRUE(s.licenseAccepted);

  // An empty salt counts the same as a missing one, so the whole PIN group falls back to empty
  // although the data and identifier are still in the map. A JSON array in place of the domain
  // object gives no domains, and an unknown runtimeType gives the empty network model.
  m["pinSalt"] = "";
  m["autosign_domains"] = "[1, 2]";
  m["network_settings_model"] = R"({"runtimeType": "other"})";
  s = read_record(m, false);
  EXPECT_EQ(s.pinDataState.kind, PinDataState::Kind::empty);
  EXPECT_TRUE(s.autosignDomains.empty());
  EXPECT_EQ(s.networkSettingsModel->kind, NetworkSettingsModel::Kind::empty);
}

// Numbers out of their range in a damaged file read as absent: never
// wrapped into another port or an environment the library stops on.
TEST(SettingsRecord, NumbersOutOfRangeReadAsAbsent) {
  // One value is fed to both the environment and the port keys, but the two have different ranges,
  // so each row states both results. The value 7 is a good port and an unknown environment, hence
  // 0 and 7.
  struct Case {
    QVariant value;
    int env, port;  // what the record holds
  };
  const Case cases[] = {
      {QVariant(5), 5, 5},                      // in range: kept
      {QVariant(4294967301.0), 0, 0},           // 2^32 + 5 would wrap to 5
      {QVariant(qlonglong(4294967301)), 0, 0},  // the same as an integer
      {QVariant(1e300), 0, 0},
      {QVariant(-1.0), 0, 0},
      {QVariant(65541.0), 0, 0},  // a port above 65535 (65541 wraps to 5 in 16 bits)
      {QVariant(7), 0, 7},        // an environment the library does not know
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value.toString().toStdString());
    const QVariantMap m{{"env", c.value},  {"settingsPortFieldNew", c.value}, {"proxyHost", "127.0.0.1"},
                        {"proxyPort", c.value}, {"wrong_pin_attempts", c.value}};
    const auto s = read_record(m, false);
    EXPECT_EQ(s.env, c.env);
    EXPECT_EQ(s.networkPort, c.port);
    // The host is valid in every row, so whether a proxy exists depends on the port alone. A
    // rejected port removes the whole proxy instead of leaving a host with port 0.
    EXPECT_EQ(s.proxySettings.has_value(), c.port != 0);
    if (s.proxySettings) EXPECT_EQ(s.proxySettings->port, c.port);
  }
  for (const char* model : {R"({"runtimeType": "apply", "env": 4294967301})", R"({"runtimeType": "apply", "env": 7})",
                            R"({"runtimeType": "apply", "port": 65541})", R"({"runtimeType": "apply", "port": 1e300})"}) {
    // Inside the JSON model a number out of range refuses the whole model. That is stricter than
    // the record's own keys, where only the bad key falls back to its default.
    EXPECT_FALSE(NetworkSettingsModel::from_json(model)) << model;
  }
  // A fraction within range is cut, not refused: 50001.7 becomes 50001.
  const auto kept = NetworkSettingsModel::from_json(R"({"runtimeType": "apply", "env": 5, "port": 50001.7})");
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->env, 5);
  EXPECT_EQ(kept->port, 50001);
}

TEST(SettingsRecord, WriteFollowsTheKeyTable) {
  BrevistoSettings s;
  // The length is given because these are raw bytes, not text: two control bytes plus the nine
  // letters of "protected" make 11. A count that disagrees with the literal would cut it or read
  // past it.
  s.mnemonicEncrypted = std::string("\x01\x02protected", 11);
  s.pinDataState = {PinDataState::Kind::data, "salt", "", "id", "h", ""};  // not whole
  s.proxySettings = ProxySettings{"proxy.example", std::nullopt};
  // The base map plays the store's present contents. The old PIN and proxy values are there so
  // that the test can tell a removed key from one that was merely not written.
  const QVariantMap base{{"defaultCurrency", "EUR"}, {"pinSalt", "old"}, {"proxyHost", "old"}, {"proxyPort", 9050}};
  const auto m = write_record(s, base);
  EXPECT_EQ(m.value("mnemonic_encrypted").toString(), QByteArray::fromStdString(s.mnemonicEncrypted).toBase64());
  // An incomplete group is deleted, not merged with what was stored. The PIN data lacks its
  // encrypted part, so the old salt goes. The proxy lacks a port, so both the old host and the old
  // 9050 go, and no mix of old and new values can be read back later.
  EXPECT_FALSE(m.contains("pinSalt"));
  EXPECT_FALSE(m.contains("proxyHost"));
  EXPECT_FALSE(m.contains("proxyPort"));
  EXPECT_EQ(m.value("defaultCurrency").toString(), "EUR") << "an unset currency leaves the stored one";
  EXPECT_EQ(m.value("license_accepted").toBool(), false);
  // Reading the written map back must give the same 11 bytes, which shows that Base64 is undone on
  // the way in and the control bytes survive.
  EXPECT_EQ(read_record(m, false).mnemonicEncrypted, s.mnemonicEncrypted);
}

TEST(SettingsRecord, TextFormMasksTheSecrets) {
  BrevistoSettings s;
  s.mnemonicEncrypted = "abandon abandon";
  s.pinDataState = {PinDataState::Kind::data, "the-salt", "the-data", "the-id", "the-hmac", ""};
  s.phoneKey = "the-phone-key";
  s.autosignDomains = {{"a.example", true}, {"b.example", true}};
  const auto text = s.text();
  // The search covers the whole text, so a secret that leaks through any field is caught, not just
  // one in its own place.
  for (const char* secret : {"abandon", "the-salt", "the-data", "the-id", "the-hmac", "the-phone-key"}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
  // The opening and the ending are compared literally, which fixes the order of the fields. A
  // filled secret prints as <set>, while an empty jadeId prints as nothing.
  EXPECT_TRUE(text.starts_with("BrevistoSettings.empty(mnemonicEncrypted: <set>, jadeId: , licenseAccepted: false, "
                               "enableEndpoint: true, useBiometricProtection: false, env: 0, phoneKey: <set>, "))
      << text;
  EXPECT_TRUE(text.ends_with(", stokrSettingsModel: StokrSettingsModel(firstRun: true), desktopWindowGeometry: null, "
                             "autosignDomains: {a.example: true, b.example: true})"))
      << text;
  for (const char* field : {"pinDataState: PinDataState.data()", "settingsNetworkType: SettingsNetworkType.brevisto",
                            "knownNewReleaseBuild: 0", "networkSettingsModel: null", "proxySettings: null"}) {
    EXPECT_NE(text.find(field), std::string::npos) << field;
  }
}

// Each test gets its own temporary folder, deleted with the fixture. The conf/Brevisto part of the
// path does not exist at first, so the store has to create it before it can write.
class StoreFile : public ::testing::Test {
 protected:
  QString path() const { return dir.path() + "/conf/Brevisto/settings.json"; }
  QTemporaryDir dir;
};

TEST_F(StoreFile, RoundTripIsOwnerOnlyAndWholeFile) {
  {
    // A file that does not exist yet is a normal first start and not a load error.
    QSettingsStore store(path());
    EXPECT_TRUE(store.load_error().isEmpty());
    Configuration config(store);
    config.setLicenseAccepted();
    config.setEnv(5);
    config.setProxySettings(ProxySettings{"127.0.0.1", 9050});
    EXPECT_TRUE(config.write_error().isEmpty());
  }
  // The mask with perms::all keeps the nine access bits and leaves out special ones. The file must
  // come out as 0600 and its folder as 0700, whatever the umask of the test run.
  const auto file = fs::status(path().toStdString()).permissions();
  EXPECT_EQ(file & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  const auto folder = fs::status(QFileInfo(path()).absolutePath().toStdString()).permissions();
  EXPECT_EQ(folder & fs::perms::all, fs::perms::owner_all);
  QDir d(QFileInfo(path()).absolutePath());
  EXPECT_EQ(d.entryList(QDir::Files).size(), 1) << "no temporary file is left beside it";

  // A second store on the same path has only the file to read from, so these values prove that the
  // earlier setters reached the disk.
  QSettingsStore again(path());
  Configuration config(again);
  EXPECT_TRUE(config.record().licenseAccepted);
  EXPECT_EQ(config.record().env, 5);
  EXPECT_EQ(config.record().proxySettings, (ProxySettings{"127.0.0.1", 9050}));
}

// The start-up check asks the store the settings live in: a usable JSON
// store is usable, one whose file cannot be opened is not.
TEST_F(StoreFile, UsableIsTheStoreItself) {
  {
    QSettingsStore store(path());
    EXPECT_TRUE(store.usable());
  }
  // A folder where the file should be: neither read nor written.
  fs::remove(path().toStdString());
  // This makes the settings path itself a directory. Opening it for writing then fails for every
  // user, whereas permission bits would not stop a test run as root.
  fs::create_directories(path().toStdString());
  QSettingsStore blocked(path());
  EXPECT_FALSE(blocked.usable());
}

TEST_F(StoreFile, DamagedFileIsKeptAsideWithAClearMessage) {
  fs::create_directories(QFileInfo(path()).absolutePath().toStdString());
  {
    QFile f(path());
    // The inner scope closes the file, which flushes the bytes before the store reads them.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("{\"env\": 5, \"jade_id\": ");  // cut off
  }
  QSettingsStore store(path());
  EXPECT_TRUE(store.load_error().contains("is damaged")) << store.load_error().toStdString();
  {
    // The file is read before a language is chosen: the notice is looked up
    // when it is shown, in the language of that moment.
    struct Marked : QTranslator {
      // The marker puts %1 and %2 into the translated text, so the check below also shows that the
      // paths are filled in after the lookup. For other contexts the null string tells Qt that
      // there is no translation here.
      QString translate(const char* context, const char* text, const char*, int) const override {
        return QLatin1String(context) == QLatin1String("SettingsStore") ? QStringLiteral("<%1|%2> ") + text : QString();
      }
      // QTranslator reports itself empty while no translation file is loaded, and
      // installTranslator returns false for an empty one. This translator answers from code, so it
      // has to say otherwise.
      bool isEmpty() const override { return false; }
    } marked;
    QCoreApplication::installTranslator(&marked);
    // The store was loaded before the translator was installed, so the marker can only appear if
    // load_error() builds its text on each call.
    const QString shown = store.load_error();
    QCoreApplication::removeTranslator(&marked);
    // %1 is the settings path and %2 is the path of the kept copy. Only the start is compared,
    // since what follows ".damaged-" is not fixed here.
    EXPECT_TRUE(shown.startsWith("<" + path() + "|" + path() + ".damaged-")) << shown.toStdString();
  }
  QDir d(QFileInfo(path()).absolutePath());
  const auto kept = d.entryList({"settings.json.damaged-*"}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  QFile old(d.filePath(kept[0]));
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  // The copy must hold the exact bytes, cut-off end included, so that nothing of the user's data
  // is lost.
  EXPECT_EQ(old.readAll(), QByteArray("{\"env\": 5, \"jade_id\": "));
  Configuration config(store);
  // The damaged text did contain an env of 5, yet the record shows 0: nothing is salvaged from a
  // file that does not parse. Writing works again at once, because the bad file no longer stands
  // in the way.
  EXPECT_EQ(config.record().env, 0);
  config.setEnv(4);
  EXPECT_TRUE(config.write_error().isEmpty());
}

TEST(Configuration, RefusedWriteKeepsTheRecordAndTellsAndTheNextWriteIsWhole) {
  MemoryStore store;
  Configuration config(store);
  store.refuse = true;
  config.setEnv(5);
  // The refusal does not roll back the record in memory. The running program goes on with 5 while
  // the store still lacks it.
  EXPECT_EQ(config.record().env, 5);
  EXPECT_FALSE(config.write_error().isEmpty());
  EXPECT_TRUE(store.values.isEmpty()) << "nothing half-written";
  store.refuse = false;
  config.setJadeId("jade");
  EXPECT_TRUE(config.write_error().isEmpty());
  // Only the jade id was set in this round, yet env arrives too. A write compares the whole record
  // with the store, so a value refused earlier is caught up by the next successful setter.
  EXPECT_EQ(store.values.value("env").toInt(), 5);
  EXPECT_EQ(store.values.value("jade_id").toString(), "jade");
}

// A refusal names the first key the write would change, re-reads the store
// and is the round's error; a failed re-read adds its own line.
TEST(Configuration, RefusalNamesTheKeyAndReReadsTheStore) {
  CapturedLog log;
  MemoryStore store;
  Configuration config(store);
  store.refuse = true;
  config.setEnv(5);
  EXPECT_EQ(store.reloads, 1);
  // The error names jade_id although env was set. The store is still empty, so every key of the
  // record is a change, and jade_id comes before env in the order of writing.
  EXPECT_EQ(config.write_error().toStdString(), "The settings store refused the write of jade_id");
  // The text is counted twice because it is logged on its own and again inside the line about the
  // failed round.
  EXPECT_EQ(log.count_containing("The settings store refused the write of jade_id"), 2u) << log.dump();
  EXPECT_TRUE(log.has_at(Level::Error, "The settings round failed: The settings store refused the write of jade_id"));

  store.refuse = false;
  // This successful write brings the store level with the record. After it, setEnv(4) changes a
  // single key, so the next refusal names env.
  config.setJadeId("jade");
  store.refuse = true;
  store.refuse_reload = true;
  log.take();
  config.setEnv(4);
  // A failed re-read is only logged. The write error still reports the refused key, which is the
  // cause.
  EXPECT_EQ(config.write_error().toStdString(), "The settings store refused the write of env");
  EXPECT_TRUE(log.has_at(Level::Error, "The settings store could not be re-read after env: ")) << log.dump();
  EXPECT_TRUE(log.has_at(Level::Error, "The settings round failed: The settings store refused the write of env"));
}

TEST(Configuration, UnreadablePhraseIsKeptUntilReplaced) {
  MemoryStore store;
  store.values = {{"mnemonic_encrypted", "***not base64***"}, {"env", 4}};
  Configuration config(store);
  EXPECT_EQ(config.record().env, 4) << "the rest of the record is read";
  EXPECT_TRUE(config.record().mnemonicEncrypted.empty());
  config.setLicenseAccepted();
  // The record shows no phrase, but an unrelated write must not turn that into a deletion: the
  // text that could not be decoded stays as it was. Only an explicit new phrase replaces it.
  EXPECT_EQ(store.values.value("mnemonic_encrypted").toString(), "***not base64***");
  config.setMnemonicEncrypted("new");
  EXPECT_EQ(store.values.value("mnemonic_encrypted").toString(), QByteArray("new").toBase64());
}

TEST(Configuration, PinProtectionRemovesTheOtherCopyAndDeleteKeepsEnv) {
  MemoryStore store;
  Configuration config(store);
  config.setMnemonicEncrypted("ref");
  config.setEnv(5);
  // The salt is empty, so the call is refused. The empty return value means that protection was
  // not switched on, and the record keeps its phrase.
  EXPECT_EQ(config.activatePinProtection({PinDataState::Kind::data, "", "e", "i", "h", ""}), "")
      << "incomplete data changes nothing";
  EXPECT_FALSE(config.record().usePinProtection);
  // The hmac may be empty, as it may when the record is read. On success the call returns the
  // previous encrypted phrase, "ref", and clears it from both record and store, so the PIN data
  // becomes the only copy.
  EXPECT_EQ(config.activatePinProtection({PinDataState::Kind::data, "s", "e", "i", "", ""}), "ref");
  EXPECT_TRUE(config.record().usePinProtection);
  EXPECT_TRUE(config.record().mnemonicEncrypted.empty());
  EXPECT_FALSE(store.values.contains("mnemonic_encrypted"));
  EXPECT_EQ(store.values.value("pinSalt").toString(), "s");

  config.setDefaultCurrency("EUR");
  config.deleteConfig();
  // Deletion resets the wallet's part of the record but keeps the environment. The stored currency
  // survives as well.
  EXPECT_EQ(config.record().env, 5);
  EXPECT_FALSE(config.record().usePinProtection);
  EXPECT_FALSE(store.values.contains("pinSalt"));
  EXPECT_EQ(store.values.value("defaultCurrency").toString(), "EUR");
  EXPECT_FALSE(store.values.value("license_accepted").toBool());
}

TEST(Configuration, TheChosenLanguageIsKeptAcrossStartsAndADeletion) {
  MemoryStore store;
  {
    Configuration config(store);
    EXPECT_FALSE(config.record().language.has_value());
    config.setLanguage("es");
    EXPECT_EQ(store.values.value("locale").toString(), "es");
    config.deleteConfig();
  }
  // A second Configuration over the same store stands for a restart: it has only the stored values
  // to start from, so the language must have outlived deleteConfig() there.
  Configuration next(store);
  EXPECT_EQ(next.record().language, "es") << "the next start reads it back";
}

}  // namespace
}  // namespace app::providers::settings

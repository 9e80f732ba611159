// The state behind the small settings dialogs: log export, the currency
// choice, the gate of the watch-only descriptors and the phrase's copy.
#include "app/tests/client_libraries.h"
#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/settings/app_settings.h"
#include "app/providers/utils_provider.h"
#include "app/tests/wallet_fixture.h"
#include "brevisto_client/tests/capture_logger.h"
#include "brevisto_common/ws/clock.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace app::providers::settings {
namespace {

// A secret store that cannot be used: storing and looking up fail with an error, while removing
// succeeds. AppSettings needs some store to be built, and the tests that use this one have to pass
// without keeping a secret.
struct NoSecrets : SecretStore {
  std::expected<void, std::string> store(const std::string&, const std::string&) override {
    return std::unexpected(std::string("none"));
  }
  std::expected<std::optional<std::string>, std::string> lookup(const std::string&) override {
    return std::unexpected(std::string("none"));
  }
  std::expected<void, std::string> remove(const std::string&) override { return {}; }
};

// A file that cannot be opened reads as an empty string, the same as an empty file. Where the
// difference matters the test asks QFile::exists instead.
QString read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The name given to exportLog is one of two fixed words, from which the file in the log folder
// follows: brevisto reads brevisto.log. Anything else, such as a name with a path in it, is
// refused, so the export cannot be led to another file.
TEST(SettingsDialogs, ExportLogCopiesOnlyAnExistingLogOfTheTwoNames) {
  MemoryStore store;
  NoSecrets secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  QTemporaryDir logs, out;
  settings.set_log_dir(logs.path());
  {
    // The inner block closes the file before the export. Until then the line may still sit in
    // QFile's buffer and the copy would come out empty.
    QFile f(logs.filePath("brevisto.log"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("line\n");
  }
  const QUrl target = QUrl::fromLocalFile(out.filePath("brevisto.txt"));
  EXPECT_TRUE(settings.exportLog("brevisto", target));
  EXPECT_EQ(read(target.toLocalFile()), "line\n");
  // The page says where the copy went.
  EXPECT_FALSE(settings.log_export_failed());
  EXPECT_TRUE(settings.log_export_notice().contains(QDir::toNativeSeparators(target.toLocalFile())))
      << settings.log_export_notice().toStdString();
  EXPECT_TRUE(settings.exportLog("brevisto", target)) << "a file the save dialog agreed to replace";

  const QUrl prev = QUrl::fromLocalFile(out.filePath("brevisto_prev.txt"));
  brevisto_client::testing::CaptureLogger log;
  // A log that does not exist yet is an ordinary case: the call returns false, but there is no
  // error line and no notice. The missing folder at the end also returns false and does set the
  // failure, so the return value alone does not say whether to tell the user.
  EXPECT_FALSE(settings.exportLog("brevisto_prev", prev)) << "no previous log: nothing copied";
  EXPECT_FALSE(log.has_at(base::log::Level::Error, "share log failed")) << log.dump();
  EXPECT_FALSE(settings.log_export_failed()) << "nothing is said: no other folder or name would help";
  EXPECT_TRUE(settings.log_export_notice().isEmpty()) << settings.log_export_notice().toStdString();
  EXPECT_FALSE(QFile::exists(prev.toLocalFile()));
  EXPECT_FALSE(settings.exportLog("../brevisto", prev)) << "only the library's two logs";

  // A copy that fails leaves the file it was to replace as it was.
  const QUrl kept = QUrl::fromLocalFile(out.filePath("kept.txt"));
  {
    QFile f(kept.toLocalFile());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("the user's own\n");
  }
  // A folder with the log's name passes a check for existence but cannot be read as a file, so the
  // copy fails after it has started rather than before.
  ASSERT_TRUE(QDir(logs.path()).mkdir("brevisto_prev.log"));  // there, but nothing to read
  EXPECT_FALSE(settings.exportLog("brevisto_prev", kept));
  EXPECT_EQ(read(kept.toLocalFile()), "the user's own\n");
  // Hidden files are listed too, so a temporary file left under a dotted name would show up here.
  EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"brevisto.txt", "kept.txt"}))
      << "nothing half-written is left beside it";
  EXPECT_FALSE(settings.exportLog("brevisto", QUrl("https://example.com/x.txt")));
  // A folder that does not exist: said, not swallowed.
  settings.clearLogExportNotice();
  EXPECT_EQ(settings.log_export_notice(), QString());
  EXPECT_FALSE(settings.exportLog("brevisto", QUrl::fromLocalFile(out.filePath("missing/brevisto.txt"))));
  EXPECT_TRUE(settings.log_export_failed());
}

// The save dialogs open in a folder that exists: the documents folder, or
// the home folder while there is none.
TEST(SettingsDialogs, SaveDialogsStartInAFolderThatExists) {
  QTemporaryDir home;
  const QString documents = home.filePath("Documents");
  using providers::wallet_state::existing_folder_or_home;
  EXPECT_EQ(existing_folder_or_home(documents, home.path()), home.path());
  EXPECT_EQ(existing_folder_or_home(QString(), home.path()), home.path());
  ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
  EXPECT_EQ(existing_folder_or_home(documents, home.path()), documents);
  QFile plain(home.filePath("file"));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  EXPECT_EQ(existing_folder_or_home(plain.fileName(), home.path()), home.path()) << "a file is no folder";
}

// The personal server form: a whole form is a pending Liquid server (a
// local environment keeps its own), which SAVE puts in effect when it is a
// new kind of server and a restart when it is another environment; a new
// address of the personal server in effect waits for the next start; a form
// with an empty field or a port out of range changes nothing.
TEST(SettingsDialogs, PersonalServerFormIsThePendingChoice) {
  struct Case {
    int env;
    bool personal_in_effect;
    const char* host;
    const char* port;
    bool taken;
    int pendingEnv;
    bool save;
    bool restart;
  };
  // The columns follow the struct: what is in effect, what is typed, then the outcome. Environment
  // 5 moves to 0 and so needs a restart, while 6 keeps its own. The last two rows sit just outside
  // the port range of 1 to 65535.
  for (const Case c : {Case{0, false, "electrum.example", "50002", true, 0, true, false},
                       Case{0, true, "electrum.example", "50002", true, 0, false, false},
                       Case{5, false, "electrum.example", "50002", true, 0, true, true},
                       Case{6, false, "127.0.0.1", "50001", true, 6, true, false},
                       Case{0, false, "", "50002", false, 0, false, false},
                       Case{0, false, "electrum.example", "", false, 0, false, false},
                       Case{0, false, "electrum.example", "0", false, 0, false, false},
                       Case{0, false, "electrum.example", "65536", false, 0, false, false}}) {
    MemoryStore store;
    NoSecrets secrets;
    AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
    settings.config().update([&](BrevistoSettings& s) {
      s.env = c.env;
      if (c.personal_in_effect) s.settingsNetworkType = SettingsNetworkType::personal;
    });
    // A copy, unlike the reference r below, which follows the live record. Making this one a
    // reference too would compare the record with itself, and the checks before SAVE could not
    // fail.
    const auto before = settings.config().record();
    const std::string what = std::to_string(c.env) + (c.personal_in_effect ? " personal " : " ") + c.host + ":" + c.port;
    EXPECT_EQ(settings.applyPersonalServer(c.host, c.port, true), c.taken) << what;
    EXPECT_EQ(settings.network_need_save(), c.save) << what;
    EXPECT_EQ(settings.network_need_restart(), c.restart) << what;
    const auto& r = settings.config().record();
    EXPECT_EQ(r.settingsNetworkType, before.settingsNetworkType) << what << ": nothing in effect before SAVE";
    EXPECT_EQ(r.networkHost, before.networkHost) << what;
    // A refused form leaves no pending choice, so there are no edited values to compare.
    if (!c.taken) continue;
    EXPECT_EQ(settings.edited_network_type(), "personal") << what;
    EXPECT_EQ(settings.edited_env(), c.pendingEnv) << what;
    EXPECT_EQ(settings.edited_host(), QString::fromLatin1(c.host)) << what;
    EXPECT_EQ(settings.edited_port(), QString::fromLatin1(c.port)) << what;
    EXPECT_TRUE(settings.edited_tls()) << what;
    // Holds for the first and fourth rows alone. In the second the personal server is already in
    // effect, so nothing asks for SAVE, and the third needs a restart first.
    if (c.save && !c.restart) {
      settings.applyNetwork();
      EXPECT_EQ(r.settingsNetworkType, SettingsNetworkType::personal) << what;
      EXPECT_EQ(r.networkHost, c.host) << what;
      EXPECT_EQ(std::to_string(r.networkPort), c.port) << what;
      EXPECT_EQ(r.env, c.pendingEnv) << what;
    }
  }
}


// The choices come from the conversion rates, so the list is empty until those arrive. A name is
// checked against that list: EUR is in it and gets stored, XYZ is not and leaves EUR in place.
TEST(SettingsDialogs, CurrencyChoiceIsStoredAndUnknownNamesAreIgnored) {
  MemoryStore store;
  NoSecrets secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  EXPECT_TRUE(settings.currencies().isEmpty());
  ::brevisto::proto::From_ConversionRates rates;
  (*rates.mutable_usd_conversion_rates())["USD"] = 1;
  (*rates.mutable_usd_conversion_rates())["EUR"] = 0.92;
  settings.setConversionRates(rates);
  EXPECT_EQ(settings.currencies().size(), 2);
  EXPECT_EQ(settings.default_currency(), "USD") << "without a stored choice";
  settings.setDefaultCurrency("EUR");
  EXPECT_EQ(settings.default_currency(), "EUR");
  EXPECT_EQ(settings.config().record().defaultCurrency, "EUR");
  settings.setDefaultCurrency("XYZ");
  EXPECT_EQ(settings.default_currency(), "EUR");
}

TEST(SettingsDialogs, JadeWalletShowsItsDescriptorsOnlyWhileTheDeviceIsUnlocked) {
  common::utils::FlavorConfig({.isDesktop = true});
  wallet::FakeLibrary fake;
  fake.reset();
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  context.wallet().startClient();
  // Several rounds, because handling one event can queue another that a single round might not
  // reach.
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  auto& settings = context.settings();
  settings.config().setJadeId("jade-1");
  pb::From_Login_LoginInfo info;
  info.set_native_segwit_descriptor("ct(slip77(00),elwpkh(xpub/<0;1>/*))");
  info.set_nested_segwit_descriptor("ct(slip77(00),elsh(wpkh(xpub/<0;1>/*)))");
  settings.setDescriptors(info);
  context.page_status().set(Status::settingsPage);
  // Counts the unlock requests since the fake was reset, not since the last call. The expected
  // values therefore run 1, 2 and 2: the last one staying at 2 shows that an unlocked device is
  // not asked again.
  const auto unlocks = [&] {
    // The unlock request leaves after the caller's step.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    const auto cases = fake.cases();
    return std::count(cases.begin(), cases.end(), pb::To::kJadeUnlock);
  };

  // Not known to be unlocked: the device is asked and nothing opens.
  settings.viewDescriptors();
  EXPECT_EQ(context.page_status().value(), Status::settingsPage);
  EXPECT_EQ(unlocks(), 1);
  // An error is not an unlocked device. The next view has to ask again rather than open the page
  // or give up after one failed try.
  settings.setJadeLockState({wallet::JadeLockState::Kind::error, "timeout"});
  settings.viewDescriptors();
  EXPECT_EQ(context.page_status().value(), Status::settingsPage);
  EXPECT_EQ(unlocks(), 2);

  settings.setJadeLockState({wallet::JadeLockState::Kind::unlocked, {}});
  settings.viewDescriptors();
  EXPECT_EQ(context.page_status().value(), Status::settingsDescriptors);
  EXPECT_EQ(unlocks(), 2);
  // Removes the Jade id set above from the configuration that AppContext works with, so it does
  // not stay behind for a later test.
  settings.config().deleteConfig();
}

// Copying needs three things at once: the window's focus, a yes in the dialog, and the backup page
// still showing when that yes arrives. The clearing a minute later looks at the clipboard first,
// so it removes the phrase and not something the user copied since.
TEST(SettingsDialogs, CopiedPhraseAsksFirstAndIsClearedAfterAMinuteUnlessReplaced) {
  common::utils::FlavorConfig({.isDesktop = true});
  const std::string phrase =
      "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  wallet::WalletServices wallet_services;
  wallet::MarketServices market;
  MemoryStore store;
  NoSecrets secrets;
  auto clock = std::make_shared<brevisto_common::ws::ManualClock>();
  AppSettings settings({store, secrets, clock});
  state::DialogService dialogs;
  dialogs.set_mounted(true);
  UtilsProvider ui{dialogs};
  // Declared after the services it is given, so it is destroyed before them when the test ends.
  wallet::BrevistoWallet wallet(
      wallet::BrevistoWallet::Deps{queue, status, args, lib, wallet_services, market, settings, ui, QString()});
  settings.attach(wallet, dialogs, ui, status);
  wallet.mnemonic().set(phrase);
  status.set(Status::settingsBackup);
  auto* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  // Closes the one open dialog with the given answer. The count check also proves that a copy
  // opens a single question and that the previous one has gone. Its ASSERT leaves this lambda
  // alone; the test itself goes on.
  const auto answer = [&](bool yes) {
    ASSERT_EQ(dialogs.open().size(), 1);
    dialogs.close(dialogs.open()[0].toMap()["id"].toInt(), yes);
  };
  const auto pass = [&](std::chrono::seconds d) {
    clock->advance(d);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  };

  settings.copyPhrase(false);
  EXPECT_TRUE(dialogs.open().isEmpty()) << "nothing without the window's focus";
  settings.copyPhrase(true);
  answer(false);
  EXPECT_EQ(clipboard->text(), "before");

  EXPECT_FALSE(settings.phrase_copied()) << "no notice for a copy declined";
  settings.copyPhrase(true);
  answer(true);
  EXPECT_EQ(clipboard->text().toStdString(), phrase);
  EXPECT_TRUE(settings.phrase_copied()) << "a copy says so";
  // The steps add up to the limits: 2 s still shows the notice, 3 s ends it, 3 + 56 = 59 s still
  // has the phrase on the clipboard, and 60 s clears it.
  pass(std::chrono::seconds(2));
  EXPECT_TRUE(settings.phrase_copied());
  pass(std::chrono::seconds(1));
  EXPECT_FALSE(settings.phrase_copied()) << "the notice lasts 3 s";
  pass(std::chrono::seconds(56));
  EXPECT_EQ(clipboard->text().toStdString(), phrase);
  pass(std::chrono::seconds(1));
  EXPECT_TRUE(clipboard->text().isEmpty());

  // Something copied meanwhile stays; a view left before the answer copies nothing.
  settings.copyPhrase(true);
  answer(true);
  clipboard->setText("an address");
  // The full wait passes with other text on the clipboard. Clearing without a comparison would
  // wipe that text.
  pass(AppSettings::kClipboardClear);
  EXPECT_EQ(clipboard->text(), "an address");
  settings.copyPhrase(true);
  // The page changes while the question is open. The yes that follows comes from a view already
  // left, so the page has to be checked when the answer arrives and not just when the copy is
  // asked for.
  status.set(Status::settingsPage);
  answer(true);
  EXPECT_EQ(clipboard->text(), "an address");
}

}  // namespace
}  // namespace app::providers::settings

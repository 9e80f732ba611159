// The state behind the phone-style onboarding: word entry that waits for a
// word that could go on, the backup check of a phrase with repeated words,
// the China server of the "zh" language, the hidden environment choice, the
// biometric answer against a second tap, the PIN gate, and the terms text.
#include "app/tests/client_libraries.h"
#include "app/common/utils/build_config.h"
#include "app/providers/settings/app_settings.h"
#include "app/tests/settings/memory_secrets.h"
#include "app/providers/settings/terms.h"
#include "app/providers/utils_provider.h"
#include "app/tests/wallet_fixture.h"
#include "brevisto_common/ws/clock.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace app::providers::settings {
namespace {

using testing::MemorySecrets;

// Only availability is answered here; the phrase itself goes to the `MemorySecrets` of the
// fixture.
struct Sensor : BiometricAuthenticator {
  bool available() const override { return true; }
};

// A valid twelve-word phrase with just two different words, which is the hard case for the backup
// check.
const std::string kOnboardingPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// Wires the real settings and wallet objects to a fake client library and to stores in memory.
// `wallet` comes last because it takes references to nearly all the other members: it is built
// after them and destroyed before them.
class PhoneOnboarding : public ::testing::Test {
 protected:
  // The members are already built when this runs, so the phone flavor applies to calls, not to
  // their constructors. `attach` comes before `startClient`, so that the settings know the wallet
  // by the time the client runs.
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = false});
    fake.reset();
    dialogs.set_mounted(true);
    settings.attach(wallet, dialogs, ui, status);
    wallet.startClient();
    pump();
  }
  // The flavor is shared by the whole process; left on phone, it would change the tests that run
  // after this one.
  void TearDown() override { common::utils::FlavorConfig({.isDesktop = true}); }
  // Carries out the work left pending by an action. The secret store is settled first, so that
  // whatever it posts is delivered by the event rounds after it, and the after-event queue is
  // drained last. Tests call this before they read a result that does not come at once.
  void pump() {
    settings.settle_secret_store();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    queue.drain();
  }

  test_support::FakeLibrary fake;
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  wallet::WalletServices wallet_services;
  wallet::MarketServices market;
  MemoryStore store;
  MemorySecrets secrets;
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  AppSettings settings{{store, secrets, clock}};
  state::DialogService dialogs;
  UtilsProvider ui{dialogs};
  wallet::BrevistoWallet wallet{
      wallet::BrevistoWallet::Deps{queue, status, args, lib, wallet_services, market, settings, ui, QString()}};
};

TEST_F(PhoneOnboarding, TypedWordMovesOnOnlyWhenNoLongerWordBeginsWithIt) {
  settings.setWordCount(12);
  struct Case {
    const char* text;
    bool moves;
  };
  // "act" is a word and the start of "action", "active", ...: it waits.
  for (const Case& c : {Case{"ac", false}, Case{"act", false}, Case{"acti", false}, Case{"action", true}}) {
    // Set anew for each case, since a word that moves on leaves the focus on cell 3.
    settings.focusWord(2);
    EXPECT_EQ(settings.typeWord(2, QString::fromLatin1(c.text)), c.moves) << c.text;
    EXPECT_EQ(settings.word_focus(), c.moves ? 3 : 2) << c.text;
  }
  // "act" is taken by the done key; a part completes to its first suggestion.
  settings.focusWord(4);
  settings.typeWord(4, "act");
  // The done key takes an exact word as it is, although longer ones begin with it. "zo" is no word
  // and becomes "zone", which stands before "zoo" in the list; "qqq" begins no word, so the cell
  // is refused and the focus stays.
  EXPECT_TRUE(settings.doneWord(4, "act"));
  EXPECT_EQ(settings.entry().word(4).word, "act");
  EXPECT_EQ(settings.word_focus(), 5);
  EXPECT_TRUE(settings.doneWord(5, "zo"));
  EXPECT_EQ(settings.entry().word(5).word, "zone");
  EXPECT_FALSE(settings.doneWord(6, "qqq"));
  EXPECT_EQ(settings.word_focus(), 6);
  // Ten words from "abandon" to "abuse" begin with "ab", so the list is not cut short. An empty
  // cell gives no suggestions rather than the whole word list.
  EXPECT_EQ(settings.wordSuggestions("ab").size(), 10) << "every word that begins with it";
  EXPECT_TRUE(settings.wordSuggestions("").isEmpty());
}

TEST_F(PhoneOnboarding, RetryAfterAFailedImportStartsWithEmptyCells) {
  settings.setWordCount(24);
  // "zoo" is complete and nothing longer begins with it, so the focus has left cell 0 before the
  // retry and must be brought back.
  settings.typeWord(0, "zoo");
  settings.retryImport();
  EXPECT_EQ(status.value(), Status::importWallet);
  EXPECT_EQ(settings.word_count(), 24) << "the count chosen last";
  EXPECT_TRUE(settings.entry().word(0).word.empty());
  EXPECT_EQ(settings.word_focus(), 0);
}

TEST_F(PhoneOnboarding, BackupCheckOfRepeatedWordsOffersThreeDifferentWordsOneRight) {
  wallet.mnemonic().set(kOnboardingPhrase);
  const auto words = wallet.getMnemonicWords();
  // The seed makes each draw repeatable, so a failure can be run again from the number in its
  // message. Forty of them cover different positions and choices.
  for (unsigned seed = 0; seed < 40; ++seed) {
    wallet.backupNewWalletCheck(seed);
    ASSERT_EQ(wallet.backupCheckChoices().size(), 4u) << seed;
    for (const auto& [pos, choices] : wallet.backupCheckChoices()) {
      ASSERT_EQ(choices.size(), 3u) << seed;
      EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 3u) << "seed " << seed;
      // "abandon" stands at eleven positions, so drawing wrong answers by position could offer the
      // right word twice.
      EXPECT_EQ(std::count(choices.begin(), choices.end(), words[pos]), 1) << "seed " << seed;
      // The phrase has two different words: the third choice is from the word list.
      const auto from_list = std::count_if(choices.begin(), choices.end(), [&](const std::string& c) {
        return std::find(words.begin(), words.end(), c) == words.end();
      });
      // Three different choices with exactly one from outside the phrase leave room for both of
      // its words: for a position holding "abandon" these are "abandon", "about" and one other
      // word from the list.
      EXPECT_EQ(from_list, 1) << "seed " << seed;
    }
  }
}

TEST_F(PhoneOnboarding, ChineseLanguageChoosesTheChinaServerOnlyWhileNoServerWasChosen) {
  // An environment other than the default shows whether the pending choice keeps the one in
  // effect.
  settings.config().setEnv(5);
  settings.firstLaunchLanguageChosen("en");
  EXPECT_FALSE(settings.china_server_pending());
  settings.firstLaunchLanguageChosen("zh");
  ASSERT_TRUE(settings.china_server_pending());
  // A copy, taken only after the assertion above has shown that a choice is stored.
  const auto pending = *settings.config().record().networkSettingsModel;
  EXPECT_EQ(pending.env, 5) << "the environment stays";
  EXPECT_EQ(settings.config().record().settingsNetworkType, SettingsNetworkType::brevisto) << "until the next start";

  // A choice the user saved is not replaced.
  NetworkSettingsModel own{NetworkSettingsModel::Kind::apply, SettingsNetworkType::blockstream, 5, {}, {}, {}};
  // Two separate things hold the China server back, and they are tried in turn: first a pending
  // choice, then, once that is applied and the pending slot is empty, a server in effect that is
  // not the default one.
  settings.network().setModel(own);
  settings.firstLaunchLanguageChosen("zh");
  EXPECT_EQ(settings.config().record().networkSettingsModel, own);
  settings.network().applySettings();
  settings.firstLaunchLanguageChosen("zh");
  EXPECT_FALSE(settings.china_server_pending()) << "a server other than the default stays";
  EXPECT_EQ(settings.config().record().settingsNetworkType, SettingsNetworkType::blockstream);
}

// The phone's first launch in Chinese stores the China server of environment
// 0 each time it is put on screen, over a choice saved in between.
TEST_F(PhoneOnboarding, EveryChineseFirstLaunchStoresTheChinaServerOfTheFirstEnvironment) {
  // With 5 in effect, the 0 expected below cannot come from the current environment. This call
  // differs in that from `firstLaunchLanguageChosen`, which keeps the environment and gives way to
  // an earlier choice.
  settings.config().setEnv(5);
  settings.firstLaunchLanguageShown("en");
  EXPECT_FALSE(settings.china_server_pending());
  settings.firstLaunchLanguageShown("zh");
  ASSERT_TRUE(settings.china_server_pending());
  EXPECT_EQ(settings.config().record().networkSettingsModel->env, 0);
  EXPECT_EQ(settings.config().record().settingsNetworkType, SettingsNetworkType::brevisto) << "until the next start";
  NetworkSettingsModel own{NetworkSettingsModel::Kind::apply, SettingsNetworkType::blockstream, 5, {}, {}, {}};
  settings.network().setModel(own);
  settings.network().save();
  // The saved choice has taken the place of the China server, so the next check shows a new write
  // and not the old one left over.
  EXPECT_FALSE(settings.china_server_pending());
  settings.firstLaunchLanguageShown("zh");
  ASSERT_TRUE(settings.china_server_pending());
  EXPECT_EQ(settings.config().record().networkSettingsModel->env, 0);
}

// I AGREE goes on with a new wallet only when that was the choice; with no
// choice known it opens the import page.
TEST_F(PhoneOnboarding, AgreeingWithoutAChoiceOpensTheImport) {
  status.set(Status::noWallet);
  // Neither `createWallet` nor `importWallet` has been called, so the settings hold no choice when
  // the terms are accepted.
  settings.firstLaunchShown();
  status.set(Status::reviewLicense);
  settings.acceptTerms();
  pump();
  EXPECT_TRUE(settings.config().record().licenseAccepted);
  EXPECT_EQ(status.value(), Status::importWallet);
}

TEST_F(PhoneOnboarding, EighthTapOpensTheEnvironmentChoiceAndItsButtonAlwaysStoresAndExits) {
  int exits = 0;
  // Replaces the real exit, which would end the test run. Only exits with code 0 are counted, so
  // one with an error code would leave the counts below too low.
  settings.set_exit([&](int code) { exits += code == 0; });
  status.set(Status::noWallet);
  for (int i = 0; i < 7; ++i) settings.firstLaunchTapped();
  EXPECT_EQ(status.value(), Status::noWallet);
  settings.firstLaunchTapped();
  EXPECT_EQ(status.value(), Status::selectEnv);
  // The choice starts on the environment in effect, so the button with nothing changed means
  // "close".
  EXPECT_EQ(settings.selected_env(), 0);
  // "CLOSE": the same environment is stored, a pending network change is
  // dropped and the app ends all the same.
  settings.network().setModel(
      NetworkSettingsModel{NetworkSettingsModel::Kind::apply, SettingsNetworkType::blockstream, 0, {}, {}, {}});
  settings.applySelectedEnv();
  EXPECT_EQ(settings.config().record().env, 0);
  EXPECT_EQ(settings.network().model().kind, NetworkSettingsModel::Kind::empty);
  EXPECT_EQ(exits, 1);
  // The counter went back to zero with the eighth tap, so the second visit takes the full eight
  // again.
  for (int i = 0; i < 8; ++i) settings.firstLaunchTapped();
  settings.setSelectedEnv(5);
  settings.applySelectedEnv();
  EXPECT_EQ(settings.config().record().env, 5);
  EXPECT_EQ(exits, 2);
  // The list is a fixed pair in display order; only the names are checked here.
  const auto choices = settings.env_choices();
  ASSERT_EQ(choices.size(), 2);
  EXPECT_EQ(choices[0].toMap()["name"].toString(), "Liquid");
  EXPECT_EQ(choices[1].toMap()["name"].toString(), "Testnet");
}

TEST_F(PhoneOnboarding, BiometricAnswerIsStoredOnceWhateverTheTaps) {
  // The fallback is the opposite of the value wanted, here and in the next checks, so an answer
  // that is not there yet fails instead of passing.
  EXPECT_FALSE(settings.canAuthenticateWithBiometrics().value().value_or(true)) << "no sensor on this machine";
  settings.set_biometric(std::make_unique<Sensor>());
  ASSERT_TRUE(settings.canAuthenticateWithBiometrics().value().value_or(false));
  // A sensor never asks for the stored settings to be wiped.
  EXPECT_FALSE(settings.appResetRequired().value().value_or(true));
  wallet.mnemonic().set(kOnboardingPhrase);
  status.set(Status::newWalletBiometricPrompt);
  // The first answer is still on its way until `pump` runs. The two taps after it, one of them the
  // opposite answer, fall into that time and must change nothing: protection ends up on, with one
  // item stored.
  settings.biometricAnswer(true);
  EXPECT_TRUE(settings.biometric_busy());
  settings.biometricAnswer(true);
  settings.biometricAnswer(false);
  pump();
  EXPECT_FALSE(settings.biometric_busy());
  EXPECT_EQ(secrets.items.size(), 1u) << "one stored phrase";
  EXPECT_TRUE(settings.config().record().useBiometricProtection);
  EXPECT_EQ(status.value(), Status::newWalletBackupPrompt);

  // Nothing in memory: the page stays and can be answered again.
  wallet.mnemonic().clear();
  status.set(Status::importWalletBiometricPrompt);
  settings.biometricAnswer(false);
  pump();
  EXPECT_EQ(status.value(), Status::importWalletBiometricPrompt);
  EXPECT_FALSE(settings.biometric_busy());
}

TEST_F(PhoneOnboarding, PinGateOpensOnlyOnTheFormsOwnSuccess) {
  auto answer = settings.pinBlockadeUnlocked(wallet::PinDialogArgs{});
  // Exactly one dialog is open, so taking the first entry for its id below is sound.
  ASSERT_EQ(dialogs.open().size(), 1);
  // The dialog closed with "true" by something other than the form.
  dialogs.close(dialogs.open()[0].toMap()["id"].toInt(), true);
  ASSERT_TRUE(answer.value().has_value());
  // The answer rests on the form having unlocked, not on the result the dialog was closed with.
  EXPECT_FALSE(*answer.value());

  settings.config().activatePinProtection({PinDataState::Kind::data, "salt", "data", "id", "hmac", ""});
  answer = settings.pinBlockadeUnlocked(wallet::PinDialogArgs{});
  // Keys 0 to 5 type the PIN and key 11 hands it over: after it the form waits for a reply.
  for (int p : {0, 1, 2, 3, 4, 5, 11}) settings.pin_unlock().key(p);
  wallet::PinDecryptedData ok;
  ok.success = true;
  // The reply carries the id of the request the form has out, which ties it to this entry.
  ok.request_id = settings.pin_unlock().request_id();
  settings.pin_unlock().on_decrypted(ok);
  ASSERT_TRUE(answer.value().has_value());
  EXPECT_TRUE(*answer.value());
  // A right PIN closes the prompt as well, with no call to `close` from outside.
  EXPECT_TRUE(dialogs.open().isEmpty());

  // The client starts afresh with a PIN out: no reply will come, and the
  // prompt takes keys again and unlocks with the right PIN.
  settings.pinBlockadeUnlocked(wallet::PinDialogArgs{});
  for (int p : {0, 1, 2, 3, 4, 5, 11}) settings.pin_unlock().key(p);
  ASSERT_TRUE(settings.pin_unlock().waiting());
  // Starts the client again while the form waits. `pump` lets the form hear of it; a form still
  // waiting afterwards would have no reply to expect and could not be used.
  wallet.startClient();
  pump();
  EXPECT_FALSE(settings.pin_unlock().waiting());
  for (int p : {0, 1, 2, 3, 4, 5, 11}) settings.pin_unlock().key(p);
  ASSERT_TRUE(settings.pin_unlock().waiting());
  std::vector<bool> finished;
  QObject::connect(&settings.pin_unlock(), &PinUnlock::finished, [&](bool success) { finished.push_back(success); });
  // Read again for the second entry, as the id used before belongs to a request already answered.
  ok.request_id = settings.pin_unlock().request_id();
  settings.pin_unlock().on_decrypted(ok);
  // Exactly one signal, and a success: neither the restart nor the abandoned entry reports
  // anything to this listener.
  EXPECT_EQ(finished, std::vector<bool>{true});
}

TEST_F(PhoneOnboarding, PinSuccessContinuesWhereTheSetupStarted) {
  wallet.mnemonic().set(kOnboardingPhrase);
  settings.pinWelcomeYesPhone(true);
  EXPECT_EQ(status.value(), Status::pinSetup);
  // The PIN is typed twice, each time ended by key 11, once to choose it and once to confirm it.
  // Only after the second round is a request out.
  for (int round = 0; round < 2; ++round) {
    for (int p : {0, 1, 2, 3, 4, 5}) settings.pin_setup().key(p);
    settings.pin_setup().key(11);
  }
  ASSERT_TRUE(settings.pin_setup().outstanding());
  PinDataState whole{PinDataState::Kind::data, "salt", "data", "id", "hmac", ""};
  // Ties the reply to the attempt in progress; the test of a late reply below shows what happens
  // to one whose attempt has ended.
  whole.request_id = settings.pin_setup().attempt_id();
  settings.pin_setup().on_pin_data(whole);
  EXPECT_EQ(status.value(), Status::pinSuccess);
  settings.pinSuccessContinue();
  EXPECT_EQ(status.value(), Status::newWalletBackupPrompt);
  // The first call has used up the place to continue, so a second tap on the button moves nothing.
  settings.pinSuccessContinue();
  EXPECT_EQ(status.value(), Status::newWalletBackupPrompt) << "once only";
}

// The ways back from the first launch's PIN pages: back from the set-up a
// new wallet gets a phrase made afresh, an imported one keeps the phrase
// typed for it; leaving the welcome page ends the first launch, and the
// first-launch state's watchers (the route table) hear of it.
TEST_F(PhoneOnboarding, PinPagesLeadBackAndTellTheFirstLaunchWatchers) {
  int told = 0;
  settings.watchFirstLaunchState([&] { ++told; });
  // A valid phrase of twelve words, unlike the ones above in having many different words.
  const std::string typed = "legal winner thank year wave sausage worth useful legal winner thank yellow";
  struct Case {
    bool import;
    bool kept;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.import ? "imported" : "new");
    if (c.import) {
      settings.importWallet();
    } else {
      settings.createWallet();
    }
    // Put in for both cases after the flow has begun, so that a phrase made afresh can be told
    // from one that was kept.
    wallet.mnemonic().set(typed);
    settings.pinWelcomeYes();
    ASSERT_EQ(status.value(), Status::pinSetup);
    // One digit is typed so that the zero length checked further down shows a form that was
    // cleared and not one never used.
    settings.pin_setup().key(0);
    settings.pinSetupBack();
    pump();
    EXPECT_EQ(status.value(), Status::newWalletPinWelcome);
    EXPECT_EQ(wallet.mnemonic().value() == typed, c.kept) << wallet.mnemonic().value();
    const auto words = wallet.getMnemonicWords();
    ASSERT_EQ(words.size(), 12u);
    // The backup shows the new wallet's phrase: the one made now.
    for (std::size_t i = 0; i < words.size() && !c.kept; ++i) {
      EXPECT_EQ(settings.entry().word(static_cast<int>(i)).word, words[i]) << "the words shown are the phrase held";
    }
    EXPECT_EQ(settings.pin_setup().first_length(), 0);
    EXPECT_NE(settings.firstLaunchState(), wallet::FirstLaunchStateType::empty) << "still the first launch";
    // Counted from here because the steps above may have told the watchers too; leaving the page
    // must tell them exactly once.
    const int before = told;
    settings.pinWelcomeLeave();
    EXPECT_EQ(status.value(), Status::noWallet);
    // Leaving ends the first launch, which is also what lets the next case begin with a choice of
    // its own.
    EXPECT_EQ(settings.firstLaunchState(), wallet::FirstLaunchStateType::empty);
    EXPECT_EQ(told, before + 1);
  }
}

TEST_F(PhoneOnboarding, APinReplyAfterThePageWasLeftStoresNothing) {
  // Any page change off the set-up but its success leaves the form, not only
  // its back action: here the desktop barrier or another flow's page.
  wallet.mnemonic().set(kOnboardingPhrase);
  // Started from the settings this time, so a stored PIN would show directly as `usePinProtection`
  // in the record.
  settings.startPinFromSettings();
  ASSERT_EQ(status.value(), Status::pinSetup);
  for (int round = 0; round < 2; ++round) {
    for (int p : {0, 1, 2, 3, 4, 5}) settings.pin_setup().key(p);
    settings.pin_setup().key(11);
  }
  ASSERT_TRUE(settings.pin_setup().outstanding());
  PinDataState whole{PinDataState::Kind::data, "salt", "data", "id", "hmac", ""};
  // The id is taken while the attempt is still alive, so the late reply is complete and names a
  // real request. Only the left page can be the reason to refuse it.
  whole.request_id = settings.pin_setup().attempt_id();
  // The page is changed directly, without `pinSetupBack`, so the form has to follow the status
  // itself to notice.
  status.set(Status::settingsPage);
  EXPECT_EQ(settings.pin_setup().caller(), PinSetupCaller::empty);
  EXPECT_EQ(settings.pin_setup().first_length(), 0) << "the typed PIN goes with the page";
  EXPECT_FALSE(settings.pin_setup().outstanding()) << "leaving the page ends its attempt";
  settings.pin_setup().on_pin_data(whole);
  EXPECT_FALSE(settings.config().record().usePinProtection) << "the late reply stores nothing";
  EXPECT_EQ(status.value(), Status::settingsPage);
}

// The sample holds the shapes to be told apart. Deeply indented lines and numbered headings are
// titles, while text indented by two or four spaces is a paragraph. Lines of one title keep their
// newline; those of a paragraph are joined by a space, as in "is a free, copyleft license."
TEST(Terms, LicenceTextBecomesTitlesAndParagraphs) {
  const auto entries = terms_entries(
      "                    GNU GENERAL PUBLIC LICENSE\n                       Version 3, 29 June 2007\n\n"
      "                            Preamble\n\n  The GNU General Public License is a free,\ncopyleft license.\n\n"
      "  0. Definitions.\n\n  \"This License\" refers to version 3.\n\n"
      "            How to Apply These Terms to Your New Programs\n\n"
      "    <program>  Copyright (C) <year>  <name of author>\n\n"
      "Also add information on how to contact you.\n");
  const std::vector<TermsEntry> want = {
      {"GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007", {}},
      {"Preamble", {}},
      {{}, "The GNU General Public License is a free, copyleft license."},
      {"0. Definitions.", {}},
      {{}, "\"This License\" refers to version 3."},
      {"How to Apply These Terms to Your New Programs", {}},
      {{}, "<program>  Copyright (C) <year>  <name of author>"},
      {{}, "Also add information on how to contact you."},
  };
  EXPECT_EQ(entries, want);
}

TEST(Terms, TheShippedLicenceIsWholeFromTitleToItsLastSection) {
  QFile f(QStringLiteral(":/assets/terms/gpl-3.0.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const auto entries = terms_entries(f.readAll().toStdString());
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.front().title, "GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007");
  std::vector<std::string> titles;
  // An entry is a title or a paragraph, with the other field empty, so this picks out the headings
  // alone.
  for (const auto& e : entries) {
    if (!e.title.empty()) titles.push_back(e.title);
  }
  for (const char* want : {"Preamble", "TERMS AND CONDITIONS", "0. Definitions.", "15. Disclaimer of Warranty.",
                           "17. Interpretation of Sections 15 and 16."}) {
    EXPECT_NE(std::find(titles.begin(), titles.end(), want), titles.end()) << want;
  }
  // The terms end with their last section; the advice on applying them is not part of them.
  EXPECT_EQ(entries.back().title, "END OF TERMS AND CONDITIONS");
  // The short sample in the test above, which has no end line before this heading, does keep it as
  // a title.
  EXPECT_EQ(std::find(titles.begin(), titles.end(), "How to Apply These Terms to Your New Programs"), titles.end());
  // The disclaimers are paragraphs, not titles.
  const auto disclaimer = std::find_if(entries.begin(), entries.end(), [](const TermsEntry& e) {
    return e.text.starts_with("THERE IS NO WARRANTY FOR THE PROGRAM");
  });
  // Needed before the iterator is read below.
  ASSERT_NE(disclaimer, entries.end());
  EXPECT_TRUE(disclaimer->text.ends_with("ALL NECESSARY SERVICING, REPAIR OR CORRECTION.")) << disclaimer->text;
}

TEST(Terms, MarkupBoldsDefinedTermsAndDisclaimersAndUnderlinesAddresses) {
  const std::vector<TermsEntry> entries = {
      {"GNU GENERAL PUBLIC LICENSE\nVersion 3, 29 June 2007", {}},
      {{}, "Copyright (C) 2007 Free Software Foundation, Inc. <https://fsf.org/> & others"},
      {"0. Definitions.", {}},
      {{}, "\"This License\" refers to version 3; a <placeholder> stays text."},
      {"2. Basic Permissions.", {}},
      {{}, "You may \"keep intact all notices\"."},
      {{}, "THERE IS NO WARRANTY, \"AS IS\"."},
  };
  const std::vector<std::string> want = {
      "GNU GENERAL PUBLIC LICENSE<br>Version 3, 29 June 2007",
      "Copyright (C) 2007 Free Software Foundation, Inc. &lt;<u>https://fsf.org/</u>&gt; &amp; others",
      "0. Definitions.",
      "\"<b>This License</b>\" refers to version 3; a &lt;placeholder&gt; stays text.",
      "2. Basic Permissions.",
      "You may \"keep intact all notices\".",
      "<b>THERE IS NO WARRANTY, \"AS IS\".</b>",
  };
  EXPECT_EQ(terms_markup(entries), want);
}

}  // namespace
}  // namespace app::providers::settings

#include "app/app_context.h"
#include "app/providers/amp/amp_screens.h"

namespace app::providers::settings {
namespace {

// Walks through the registration pages by setting the shared AMP state by hand, in place of
// replies from a server. The screens react when the after-event queue is drained, so each change
// is followed by a drain before the page status is read.
TEST(PhoneAmpRegistration, VizaStatesMoveThePopupsAndAFailureGoesBackWithItsText) {
  // This test has no fixture: the flavor is set here, before the context is built, and put back in
  // its last line. The body uses only checks that let it go on, so a failed one still reaches that
  // line.
  common::utils::FlavorConfig({.isDesktop = false});
  test_support::FakeLibrary fake;
  fake.reset();
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  auto& status = context.page_status();
  status.set(Status::ampRegister);
  amp::AmpRegisterScreen page;
  page.attach(context);
  auto& st = context.amp().state();
  EXPECT_EQ(page.stokr_status(), "loading") << "not logged in: nothing is asked, the check waits";
  page.stokrRegister();
  EXPECT_EQ(status.value(), Status::ampRegister) << "no STOKR registration without an answer";

  // With the check answered as "unregistered", the button now has something to act on and opens
  // the next page.
  st.viza_gaid().set(amp::VizaGaidState{{amp::GaidState::Kind::unregistered}});
  page.vizaRegister();
  context.after_event().drain();
  EXPECT_EQ(status.value(), Status::vizaRegister);

  // A second screen on the same context: its role is set before it is attached, and both screens
  // see the same state.
  amp::AmpRegisterScreen submit;
  submit.set_role("vizaSubmit");
  submit.attach(context);
  status.set(Status::vizaSubmitAmp);
  st.viza_login().set(amp::VizaLoginState::of(amp::VizaLoginState::Kind::gaidWaiting));
  context.after_event().drain();
  EXPECT_TRUE(submit.waiting());
  // The error arrives while the submit page is shown, yet its text is read from the first screen,
  // as the user is sent back there.
  st.viza_login().set(amp::VizaLoginState::of(amp::VizaLoginState::Kind::gaidError));
  context.after_event().drain();
  EXPECT_EQ(status.value(), Status::ampRegister);
  EXPECT_EQ(page.failure(), "Adding AMP ID failed. Try again.");
  // Reporting the text as shown empties it in the shared state, so the same failure does not come
  // up twice.
  page.failureShown();
  EXPECT_TRUE(st.viza_register_failed().value().empty());

  // With the flag set, "not now" leads to the registered page and clears the flag, which makes the
  // second call go to the settings page instead.
  context.settings().config().update([](auto& s) { s.showAmpOnboarding = true; });
  page.notNow();
  EXPECT_EQ(status.value(), Status::registered);
  EXPECT_FALSE(context.settings().config().record().showAmpOnboarding);
  page.notNow();
  EXPECT_EQ(status.value(), Status::settingsPage);
  // Removes the settings changed above, so that the flag and the rest of the record do not outlive
  // the test.
  context.settings().config().deleteConfig();
  common::utils::FlavorConfig({.isDesktop = true});
}

}  // namespace
}  // namespace app::providers::settings

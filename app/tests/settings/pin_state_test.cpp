// PIN set-up and unlock: keys, the one outstanding request, the overdue
// mark, the wrong-PIN count kept in the store, and the deletion rules.
#include "app/providers/settings/pin_state.h"

#include "base/log.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <stdexcept>

namespace app::providers::settings {
namespace {

namespace pb = ::brevisto::proto;
using Clock = brevisto_common::ws::ManualClock;

// A complete reply whose fields are filled by position. The set-up test replaces the fourth and
// fifth values with empty strings and gets a refusal, so those two have to be present for a PIN to
// be stored. The last field carries the error text when the kind is error. No request id is set
// here: a reply has to go through latest() or to() before a form will recognise it.
const PinDataState kWhole{PinDataState::Kind::data, "salt", "data", "id", "hmac", ""};

using Log = brevisto_client::testing::CaptureLogger;
constexpr auto kError = base::log::Level::Error;

// Stands in for everything a PIN form reaches outside itself. The callbacks record what they were
// asked and return answers the test chose, so a test reads the vectors and counters instead of
// mocking calls. The callbacks hold a pointer to the fixture, so a form may not outlive it; the
// tests keep their forms as locals for that reason.
class Pin : public ::testing::Test {
 protected:
  // Builds a new set of callbacks per call, all writing to the same fixture members. Two forms
  // made in one test, as in the restart tests, therefore share the counters, the configuration and
  // the clock.
  PinDeps deps() {
    PinDeps d{config,
                   [this](const std::string& pin, state::RequestId id) {
                     // The throw comes before the two push_backs, so a failed send leaves no trace
                     // in encrypts. The send-path test relies on this when it expects exactly one
                     // entry after the retry.
                     if (send_throws) throw std::runtime_error("the request could not be built");
                     encrypts.push_back(pin);
                     encrypt_ids.push_back(id);
                     // False means there is no phrase to encrypt. The PIN is still recorded, but
                     // no reply will follow, and the form has to end the attempt from this return
                     // value alone.
                     return has_phrase;
                   },
                   [this](const std::string& pin, state::RequestId id) {
                     decrypts.push_back(pin);
                     decrypt_ids.push_back(id);
                     return true;
                   },
                   [this](Status s) { pages.push_back(s); },
                   [this]() {
                     ++warnings;
                     // Returns the member as it stands when the question is asked. The copy shares
                     // its state with the member, so resolving confirm later in the test answers
                     // the form that is waiting.
                     return confirm;
                   },
                   [this]() {
                     ++deletions;
                     // Goes into the same list as the notice below, so that one comparison proves
                     // both that the two happened and that the deletion came first.
                     events.push_back("deleted");
                     return state::done();
                   },
                   clock};
    d.say_erased = [this](const QString& text) {
      events.push_back("said: " + text.toStdString());
      return state::done();
    };
    d.authenticate = [this] {
      ++gate_asks;
      return gate;
    };
    return d;
  }
  void type(PinSetup& p, const std::string& digits) {
    // Keys 1 to 9 sit at positions 0 to 8, so '7' gives '7' - '1' = 6. Zero needs its own branch:
    // '0' - '1' is -1, which pin_key_at turns into backspace, and a typed 0 would delete a digit.
    for (char c : digits) p.on_key(c == '0' ? PinKey::zero : pin_key_at(c - '1'));
  }
  void type(PinUnlock& p, const std::string& digits) {
    for (char c : digits) p.on_key(c == '0' ? PinKey::zero : pin_key_at(c - '1'));
  }
  // One PIN typed into the open form and the library's reply to it.
  Async<Done> attempt(PinUnlock& p, const wallet::PinDecryptedData& reply, const std::string& digits = "000000") {
    // Takes a form from empty to answered in one step. The waiting check matters: if enter sent
    // nothing, latest() would stamp the id of an earlier request and the reply would be ignored
    // for the wrong reason. Tests that need something to happen between the send and the reply do
    // these steps by hand.
    type(p, digits);
    p.on_key(PinKey::enter);
    EXPECT_TRUE(p.waiting());
    return p.on_decrypted(latest(reply));
  }
  // A reply to the latest request sent (the library echoes its id).
  PinDataState latest(PinDataState reply) const {
    // With nothing sent the id is 0, which the forms treat as belonging to no request.
    reply.request_id = encrypt_ids.empty() ? 0 : encrypt_ids.back();
    return reply;
  }
  wallet::PinDecryptedData latest(wallet::PinDecryptedData reply) const {
    reply.request_id = decrypt_ids.empty() ? 0 : decrypt_ids.back();
    return reply;
  }
  // Stamps a chosen id, for replies to a request that is no longer the latest one. The reply is
  // taken by value, so the shared kWhole is left as it is and one template serves both reply
  // types.
  template <class Reply>
  static Reply to(Reply reply, state::RequestId id) {
    reply.request_id = id;
    return reply;
  }
  static wallet::PinDecryptedData unlocked() {
    wallet::PinDecryptedData d;
    d.success = true;
    d.mnemonic = "abandon ability able";
    return d;
  }
  // An error reply, by default the one code that counts towards the three attempts. Passing
  // NETWORK_ERROR or INVALID_DATA gives a reply that fails the unlock but leaves the count alone.
  static wallet::PinDecryptedData wrong(pb::From_DecryptPin_ErrorCode code = pb::From_DecryptPin_ErrorCode_WRONG_PIN) {
    wallet::PinDecryptedData d;
    pb::From_DecryptPin_Error e;
    e.set_error_code(code);
    e.set_error_msg("bad");
    d.error = e;
    return d;
  }

  // Has to stay above config, which is constructed from it: members are built in declaration
  // order. Tests make a second Configuration on this same store to see what a restart would read
  // back.
  MemoryStore store;
  Configuration config{store};
  // Time stands still until a test advances it. After an advance the tests also call
  // processEvents, so that work the clock has put on the event loop is done before they look at
  // the form.
  std::shared_ptr<Clock> clock = std::make_shared<Clock>();
  std::vector<std::string> encrypts, decrypts;
  // The ids run parallel to the PINs above, but some tests clear the PINs alone. Use back() for
  // the latest id and do not index one list by a position in the other.
  std::vector<state::RequestId> encrypt_ids, decrypt_ids;
  std::vector<Status> pages;
  bool has_phrase = true;
  bool send_throws = false;
  // A default-made Async has no answer yet, so the question stays open until resolve. Once
  // resolved it stays so; a test that wants a new open question assigns a new Async.
  Async<bool> confirm;
  // The authentication gate's answer, unanswered until a test answers it.
  Async<bool> gate;
  int gate_asks = 0;
  int warnings = 0, deletions = 0;
  std::vector<std::string> events;
};

// Follows one set-up from short PIN to stored PIN. The first field gets 5 + 4 = 9 digits and keeps
// 12345678. The confirmation is also typed with a ninth digit, a 0: if that were taken, the two
// would differ and nothing would be sent.
TEST_F(Pin, SetupNeedsSixDigitsTakesEightAndSendsOnce) {
  PinSetup setup(deps());
  setup.start(PinSetupCaller::newWalletPinWelcome);
  type(setup, "12345");
  EXPECT_EQ(setup.hint(), "");
  setup.on_key(PinKey::enter);
  EXPECT_FALSE(setup.second_focused());
  EXPECT_EQ(setup.hint(), "") << "Enter on a short PIN does nothing, and says nothing";
  EXPECT_EQ(setup.error(), "") << "the confirmation is not marked wrong";
  // A tap is the other way to move between the two fields, so it has to refuse a five-digit PIN
  // just as enter does.
  setup.tap();
  EXPECT_FALSE(setup.second_focused());
  type(setup, "6789");
  EXPECT_EQ(setup.first_length(), 8) << "a ninth digit is ignored";
  setup.on_key(PinKey::enter);
  ASSERT_TRUE(setup.second_focused());
  type(setup, "123456780");
  EXPECT_EQ(setup.second_length(), 8);
  setup.on_key(PinKey::enter);
  // The second enter finds the attempt outstanding and is dropped, which is why encrypts holds one
  // PIN and not two.
  setup.on_key(PinKey::enter);
  EXPECT_EQ(encrypts, std::vector<std::string>{"12345678"});
  EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.outstanding(overdue: false)");
  EXPECT_FALSE(setup.first_enabled());

  setup.on_pin_data(latest(kWhole));
  EXPECT_TRUE(config.record().usePinProtection);
  EXPECT_EQ(pages.back(), Status::pinSuccess);
  EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.none()");
  // Same id as before, but that attempt has ended, so the form has nothing to match it with and
  // does not show the success page again.
  setup.on_pin_data(latest(kWhole));  // a second reply changes nothing
  EXPECT_EQ(std::count(pages.begin(), pages.end(), Status::pinSuccess), 1);
}

TEST_F(Pin, SetupErrors) {
  PinSetup setup(deps());
  setup.start(PinSetupCaller::settings);
  type(setup, "111111");
  setup.on_key(PinKey::enter);
  type(setup, "111112");
  setup.on_key(PinKey::enter);
  EXPECT_EQ(setup.error(), "PIN code doesn't match");
  EXPECT_TRUE(encrypts.empty());

  // Removes the wrong last digit and adds the right one: 111112 becomes 11111, then 111111. The
  // mismatch left the typed digits in place, so one correction is enough.
  setup.on_key(PinKey::backspace);
  type(setup, "1");
  setup.on_key(PinKey::enter);
  ASSERT_EQ(encrypts.size(), 1u);
  // The kind says data, yet the fourth and fifth values are empty. Such a partial reply has to
  // count as a failure: storing it would turn PIN protection on with incomplete data.
  setup.on_pin_data(latest(PinDataState{PinDataState::Kind::data, "salt", "data", "", "", ""}));
  EXPECT_EQ(setup.error(), "Error setup new PIN code");
  EXPECT_FALSE(config.record().usePinProtection);
  EXPECT_EQ(setup.second_length(), 6) << "the typed PINs stay";
  // The library's own reason is kept with the message.
  setup.on_key(PinKey::enter);
  ASSERT_EQ(encrypts.size(), 2u);
  setup.on_pin_data(latest(PinDataState{PinDataState::Kind::error, "", "", "", "", "connecting to the PIN server failed: connection refused"}));
  EXPECT_EQ(setup.error(), "Error setup new PIN code: connecting to the PIN server failed: connection refused");
  EXPECT_FALSE(setup.outstanding());

  has_phrase = false;
  // Both PINs are still in the form, so enter sends again without retyping. The callback now
  // returns false, and the attempt has to end at once, since waiting for a reply would lock the
  // form for good.
  setup.on_key(PinKey::enter);
  EXPECT_EQ(setup.error(), "Error setup new PIN code - mnemonic error");
  EXPECT_FALSE(setup.outstanding());

  // Backspace below six digits clears the second PIN.
  setup.tap();
  ASSERT_FALSE(setup.second_focused());
  // The first PIN drops from six digits to five, too short to be confirmed, so the confirmation
  // typed against it is thrown away and its length goes from 6 to 0.
  setup.on_key(PinKey::backspace);
  EXPECT_EQ(setup.second_length(), 0);
}

TEST_F(Pin, OverdueAttemptStaysLockedAndItsLateReplyCompletes) {
  PinSetup setup(deps());
  setup.start(PinSetupCaller::newWalletPinWelcome);
  type(setup, "123456");
  setup.on_key(PinKey::enter);
  type(setup, "123456");
  setup.on_key(PinKey::enter);
  // Stops one second short of the 20 s mark to pin the boundary: at 19 s there is no notice, at 20
  // s there is.
  clock->advance(std::chrono::seconds(19));
  QCoreApplication::processEvents();
  EXPECT_FALSE(setup.overdue());
  EXPECT_TRUE(setup.hint().isEmpty());
  clock->advance(std::chrono::seconds(1));
  QCoreApplication::processEvents();
  ASSERT_TRUE(setup.overdue());
  EXPECT_EQ(setup.hint(), "This is taking longer than usual. Close and reopen the app before trying again.");
  EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.outstanding(overdue: true)");

  // Overdue or not, the form stays locked and nothing else goes out.
  EXPECT_FALSE(setup.first_enabled());
  EXPECT_FALSE(setup.second_enabled());
  // Tries each kind of input on the overdue form: delete, digit, change of field, enter. Being
  // overdue changes the hint and nothing else. If the lock were lifted here, a second PIN could go
  // out while the first may still be answered and stored.
  setup.on_key(PinKey::backspace);
  type(setup, "7");
  setup.tap();
  setup.on_key(PinKey::enter);
  EXPECT_EQ(encrypts, std::vector<std::string>{"123456"});
  EXPECT_EQ(setup.second_length(), 6);
  EXPECT_TRUE(setup.second_focused());

  clock->advance(std::chrono::seconds(5));  // 25 s after the send
  QCoreApplication::processEvents();
  setup.on_pin_data(latest(kWhole));
  EXPECT_TRUE(config.record().usePinProtection);
  EXPECT_EQ(pages.back(), Status::pinSuccess);
  EXPECT_TRUE(setup.hint().isEmpty());
}

TEST_F(Pin, ReplyAfterTheSetupWasLeftStoresNothing) {
  // Puts something in the store that the late reply must leave alone; with an empty field the
  // check further down would prove nothing.
  config.setMnemonicEncrypted("kept phrase");
  PinSetup setup(deps());
  setup.start(PinSetupCaller::settings);
  type(setup, "123456");
  setup.on_key(PinKey::enter);
  type(setup, "123456");
  setup.on_key(PinKey::enter);
  clock->advance(std::chrono::seconds(20));
  QCoreApplication::processEvents();
  setup.leave();
  // Has to be read before the second PIN is sent. From then on encrypt_ids.back() is the new
  // request, and latest() could no longer make the late reply.
  const auto left_request = encrypt_ids.back();

  // Back on the form: the attempt of the form left is over, a new PIN goes.
  setup.start(PinSetupCaller::settings);
  EXPECT_FALSE(setup.outstanding());
  EXPECT_TRUE(setup.hint().isEmpty()) << "no overdue notice of the attempt that ended";
  type(setup, "654321");
  setup.on_key(PinKey::enter);
  type(setup, "654321");
  setup.on_key(PinKey::enter);
  EXPECT_EQ(encrypts, (std::vector<std::string>{"123456", "654321"}));
  ASSERT_NE(encrypt_ids.back(), left_request);

  // The form is outstanding again, so the state alone cannot tell the two replies apart; the id
  // does. Without that comparison the PIN typed before leaving, 123456, would be stored while the
  // user believes it is 654321.
  setup.on_pin_data(to(kWhole, left_request));  // the late reply to the PIN typed before leaving
  EXPECT_FALSE(config.record().usePinProtection);
  EXPECT_EQ(config.record().mnemonicEncrypted, "kept phrase");
  EXPECT_TRUE(setup.outstanding()) << "the new attempt still waits for its own reply";

  setup.on_pin_data(latest(kWhole));
  EXPECT_TRUE(config.record().usePinProtection);
  EXPECT_EQ(pages.back(), Status::pinSuccess);
}

// With biometric protection on, the attempt starts when the gate is asked, not when the request
// goes out. That keeps the form locked in between. A refusal or a form left meanwhile has to
// release the attempt, as no reply will come to do it.
TEST_F(Pin, WithBiometricsTheGateAnswersBeforeTheRequestGoesOut) {
  struct Case {
    const char* name;
    bool answer;
    bool leave_first;
    std::vector<std::string> sent;
    const char* error;
    const char* logged;
  };
  const Case cases[] = {
      {"refused", false, false, {}, "Biometric authentication failed", "Biometric authentication failed on sending pin"},
      {"accepted", true, false, {"123456"}, "", nullptr},
      {"form left while waiting", true, true, {}, "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    encrypts.clear();
    // The gate of the previous case is already resolved, and reusing it would answer this one at
    // once, before the checks on the waiting form.
    gate = Async<bool>();
    gate_asks = 0;
    config.setUseBiometricProtection(true);
    Log log;
    PinSetup setup(deps());
    setup.start(PinSetupCaller::settings);
    type(setup, "123456");
    setup.on_key(PinKey::enter);
    type(setup, "123456");
    setup.on_key(PinKey::enter);
    ASSERT_EQ(gate_asks, 1);
    EXPECT_TRUE(encrypts.empty()) << "nothing goes out before the gate answers";
    EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.outstanding(overdue: false)");
    // While the gate waits the form is locked: no key changes a PIN, enter asks nothing more.
    setup.on_key(PinKey::backspace);
    setup.on_key(PinKey::enter);
    EXPECT_EQ(setup.second_length(), 6);
    EXPECT_EQ(gate_asks, 1);

    // Leaving comes before the answer, and the answer is yes. The form has to notice that the
    // attempt has ended, or a PIN from an abandoned form would still go out.
    if (c.leave_first) setup.leave();
    gate.resolve(c.answer);
    EXPECT_EQ(encrypts, c.sent);
    EXPECT_EQ(setup.error().toStdString(), c.error);
    if (c.logged) {
      // The whole list is compared, so a refusal has to leave exactly one error line. Leaving the
      // form is no error and logs none.
      EXPECT_EQ(log.messages(kError), std::vector<std::string>{c.logged});
    } else {
      EXPECT_TRUE(log.messages(kError).empty());
    }
    if (c.sent.empty()) {
      EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.none()") << "the attempt is released";
      EXPECT_TRUE(setup.first_enabled());
      continue;
    }
    EXPECT_TRUE(setup.outstanding()) << "the request is out: its reply completes the attempt";
    setup.on_pin_data(latest(kWhole));
    EXPECT_TRUE(config.record().usePinProtection);
    EXPECT_EQ(pages.back(), Status::pinSuccess);
  }
}

TEST_F(Pin, GateAnsweringAfterTheFormIsGoneChangesNothing) {
  config.setUseBiometricProtection(true);
  {
    PinSetup setup(deps());
    setup.start(PinSetupCaller::settings);
    type(setup, "123456");
    setup.on_key(PinKey::enter);
    type(setup, "123456");
    setup.on_key(PinKey::enter);
    ASSERT_EQ(gate_asks, 1);
  }
  // The form was destroyed at the end of the block above while its question was open. The answer
  // must find that out before it touches the form; encrypts staying empty shows that no send came
  // of it.
  gate.resolve(true);
  EXPECT_TRUE(encrypts.empty());

  // Without biometric protection the gate is not asked at all.
  config.setUseBiometricProtection(false);
  PinSetup setup(deps());
  setup.start(PinSetupCaller::settings);
  type(setup, "123456");
  setup.on_key(PinKey::enter);
  type(setup, "123456");
  setup.on_key(PinKey::enter);
  EXPECT_EQ(gate_asks, 1);
  EXPECT_EQ(encrypts, std::vector<std::string>{"123456"});
}

// Runs the same failure on both routes to the send: directly from the enter key, and from the
// gate's answer. In both the exception has to be caught, the attempt released and the error shown,
// or the form would stay locked with no request out.
TEST_F(Pin, AThrowOnTheSendPathReleasesTheAttemptAndSaysSo) {
  for (const bool biometric : {false, true}) {
    SCOPED_TRACE(biometric ? "after the gate" : "straight");
    config.setUseBiometricProtection(biometric);
    // Already answered yes, so the biometric route goes through within the enter key and needs no
    // resolve.
    gate = Async<bool>::ready(true);
    send_throws = true;
    Log log;
    PinSetup setup(deps());
    setup.start(PinSetupCaller::settings);
    type(setup, "123456");
    setup.on_key(PinKey::enter);
    type(setup, "123456");
    setup.on_key(PinKey::enter);
    EXPECT_EQ(setup.error(), "Error setup new PIN code");
    EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.none()");
    EXPECT_EQ(log.messages(kError),
              std::vector<std::string>{"PIN setup threw on the send path: the request could not be built"});
    for (const auto& line : log.messages(kError)) EXPECT_EQ(line.find("123456"), std::string::npos) << "no digit is logged";

    // The form is free again: the next enter sends.
    send_throws = false;
    setup.on_key(PinKey::enter);
    EXPECT_EQ(encrypts.size(), 1u);
    encrypts.clear();
  }
}

// Unlike the set-up form, a short PIN here gives an error and empties the field. The next digit
// removes the error, so 1 followed by 23456 makes a full 123456. No PIN was ever activated in this
// test, so there is nothing to decrypt and enter must not leave the form waiting.
TEST_F(Pin, UnlockShortPinAndMissingPinData) {
  PinUnlock unlock(deps());
  type(unlock, "12345");
  unlock.on_key(PinKey::enter);
  EXPECT_EQ(unlock.error(), "PIN code is too short");
  EXPECT_EQ(unlock.length(), 0);
  type(unlock, "1");
  EXPECT_TRUE(unlock.error().isEmpty());
  type(unlock, "23456");
  unlock.on_key(PinKey::enter);
  EXPECT_TRUE(decrypts.empty()) << "no PIN data: nothing to send";
  EXPECT_FALSE(unlock.waiting());
  EXPECT_FALSE(unlock.error().isEmpty());
}

// Traces the stored count: a wrong PIN makes 1, a network error keeps 1, the restart reads 1, then
// 2, then 3, which deletes. With the backup confirmed the deletion needs no question, hence no
// warnings. A count kept in the form alone would start from 0 after each restart and give endless
// tries.
TEST_F(Pin, WrongPinCountSurvivesARestartAndTheThirdDeletesABackedUpWallet) {
  config.activatePinProtection(kWhole);
  config.setBackupConfirmed(true);
  {
    PinUnlock unlock(deps());
    type(unlock, "000000");
    unlock.on_key(PinKey::enter);
    EXPECT_TRUE(unlock.waiting());
    type(unlock, "1");
    EXPECT_EQ(unlock.length(), 6) << "keys while waiting change nothing";
    unlock.on_decrypted(latest(wrong()));
    EXPECT_EQ(unlock.error(), "Wrong PIN code. Two attempts left.");
    attempt(unlock, wrong(pb::From_DecryptPin_ErrorCode_NETWORK_ERROR));
    EXPECT_EQ(unlock.error(), "Connection failed");
    EXPECT_EQ(unlock.attempts(), 1);
  }
  // Reads the store anew, so the count of 1 has to have been written out and not just held in
  // config.
  Configuration restarted(store);
  EXPECT_EQ(restarted.record().wrongPinAttempts, 1);
  PinUnlock unlock(deps());
  unlock.init();
  EXPECT_EQ(unlock.error(), "Wrong PIN code. Two attempts left.") << "the next start says what is left";
  EXPECT_EQ(unlock.attempts(), 1);
  attempt(unlock, wrong());
  EXPECT_EQ(unlock.error(),
            "Wrong PIN code. Last attempt left.\nIf the last attempt fails, the wallet will be deleted and can only be "
            "recovered using the recovery phrase.");
  EXPECT_TRUE(events.empty());
  attempt(unlock, wrong());
  EXPECT_EQ(unlock.result(), PinUnlock::Result::failed);
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(warnings, 0);
  // The user is told why the wallet is gone, once it is gone.
  EXPECT_EQ(events, (std::vector<std::string>{
                        "deleted", "said: Wrong PIN code. The wallet was deleted after three wrong attempts and can "
                                   "only be recovered using the recovery phrase."}));
}

// A wallet whose backup was never confirmed is not deleted at the third
// wrong PIN without asking; the question comes once, and a kept wallet has
// had its last attempt: errors that are not a wrong PIN change nothing, and
// the next wrong PIN deletes it, across a restart too.
TEST_F(Pin, ThirdWrongPinAsksOnceAndTheLimitHoldsAfterKeepWallet) {
  config.activatePinProtection(kWhole);
  {
    PinUnlock unlock(deps());
    // The third wrong reply brings the count to 3 and opens the question, since setBackupConfirmed
    // was not called. Nothing is deleted until confirm is resolved.
    for (int i = 0; i < 3; ++i) attempt(unlock, wrong());
    EXPECT_EQ(warnings, 1);
    confirm.resolve(false);
    EXPECT_EQ(deletions, 0);
    EXPECT_TRUE(events.empty()) << "a kept wallet is not said to be deleted";
    EXPECT_EQ(unlock.result(), PinUnlock::Result::wrong);
    EXPECT_TRUE(config.record().usePinProtection);
    for (auto code : {pb::From_DecryptPin_ErrorCode_NETWORK_ERROR, pb::From_DecryptPin_ErrorCode_INVALID_DATA}) {
      attempt(unlock, wrong(code));
      EXPECT_EQ(warnings, 1) << "only a wrong PIN brings the limit closer";
      EXPECT_EQ(unlock.attempts(), 3);
      EXPECT_EQ(unlock.result(), PinUnlock::Result::wrong);
    }
  }
  Configuration restarted(store);
  PinUnlock unlock(deps());
  unlock.init();
  EXPECT_TRUE(unlock.error().startsWith("Wrong PIN code. Last attempt left.")) << unlock.error().toStdString();
  // An open question again. If the form asked here, it would wait for an answer that does not come
  // and deletions would stay 0, so the deletion below also shows that no question stood in the
  // way.
  confirm = Async<bool>();
  attempt(unlock, wrong());
  EXPECT_EQ(warnings, 1) << "the question is not asked again";
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(unlock.result(), PinUnlock::Result::failed);
}

// Each reply answers the form whose PIN it carries. A form closed while its
// PIN was out leaves the next form taking keys; a PIN entered there waits
// until that reply is in (one request out at a time), and the reply unlocks
// nothing, whatever it says, and a wrong PIN in it still counts.
TEST_F(Pin, AReplyAnswersOnlyTheFormThatSentItsPin) {
  config.activatePinProtection(kWhole);
  config.setBackupConfirmed(true);
  PinUnlock unlock(deps());
  std::vector<bool> closed;
  QObject::connect(&unlock, &PinUnlock::finished, [&](bool ok) { closed.push_back(ok); });
  unlock.init();
  type(unlock, "111111");
  unlock.on_key(PinKey::enter);
  const auto first = decrypt_ids.back();
  // init stands for both closing the prompt and opening the next. It ends the wait but must keep
  // the old request's id known, since a wrong PIN in its reply is still to be counted.
  unlock.init();  // closed with Back; the next prompt opens
  EXPECT_FALSE(unlock.waiting()) << "the new form takes keys";
  type(unlock, "222222");
  unlock.on_key(PinKey::enter);
  EXPECT_TRUE(unlock.waiting());
  // Two requests are now out, one per form. Their ids are what keeps the first reply from
  // answering the second form.
  EXPECT_EQ(decrypts.size(), 2u) << "the new PIN goes at once";
  const auto second = decrypt_ids.back();
  unlock.on_decrypted(to(unlocked(), first));
  EXPECT_EQ(unlock.result(), PinUnlock::Result::empty) << "the late success opens nothing";
  EXPECT_TRUE(closed.empty());
  EXPECT_FALSE(unlock.last().success);
  EXPECT_TRUE(unlock.waiting()) << "the open form still waits for its own reply";

  // The new form's own PIN, closed before its wrong reply: counted, nothing else.
  unlock.init();
  // The form that sent this PIN is gone, yet the count rises to 1 and the open form shows the
  // attempts left. The result stays empty, because the open form has had no answer of its own.
  unlock.on_decrypted(to(wrong(), second));
  EXPECT_EQ(unlock.attempts(), 1);
  EXPECT_EQ(unlock.result(), PinUnlock::Result::empty);
  EXPECT_EQ(unlock.error(), "Wrong PIN code. Two attempts left.");
  // A reply nobody asked for changes nothing, and one answered before neither.
  unlock.on_decrypted(to(unlocked(), second));
  unlock.on_decrypted(to(wrong(), 0));
  EXPECT_EQ(unlock.result(), PinUnlock::Result::empty);
  EXPECT_EQ(unlock.attempts(), 1);

  attempt(unlock, unlocked(), "333333");
  EXPECT_EQ(unlock.result(), PinUnlock::Result::success);
  EXPECT_EQ(closed, std::vector<bool>{true});
  EXPECT_EQ(unlock.attempts(), 0);
  EXPECT_EQ(decrypts, (std::vector<std::string>{"111111", "222222", "333333"}));

  // Closing forms before their replies never escapes the limit.
  for (int i = 0; i < 3; ++i) {
    type(unlock, "444444");
    unlock.on_key(PinKey::enter);
    unlock.init();
    unlock.on_decrypted(latest(wrong()));
  }
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(closed, (std::vector<bool>{true, false}));
}

// A slow PIN server: a reply that comes after the form gave up on it (200 s)
// unlocks nothing, but a wrong PIN in it still counts, as a closed form's
// does, so waiting out the limit never escapes the three attempts.
TEST_F(Pin, AWrongPinAnsweredAfterTheLimitStillCounts) {
  config.activatePinProtection(kWhole);
  config.setBackupConfirmed(true);
  PinUnlock unlock(deps());
  std::vector<bool> closed;
  QObject::connect(&unlock, &PinUnlock::finished, [&](bool ok) { closed.push_back(ok); });
  unlock.init();
  // Sends a PIN, lets the full 200 s pass and returns the id of the request given up on, so the
  // caller can still deliver its reply. In the nested calls below it runs before the reply is
  // handed over, which makes that reply late.
  const auto give_up = [&](const char* pin) {
    type(unlock, pin);
    unlock.on_key(PinKey::enter);
    EXPECT_TRUE(unlock.waiting());
    clock->advance(std::chrono::seconds(200));
    QCoreApplication::processEvents();
    EXPECT_FALSE(unlock.waiting());
    return decrypt_ids.back();
  };
  unlock.on_decrypted(to(unlocked(), give_up("111111")));
  EXPECT_EQ(unlock.result(), PinUnlock::Result::empty) << "a late success unlocks nothing";
  EXPECT_TRUE(closed.empty());
  EXPECT_EQ(unlock.attempts(), 0);
  unlock.on_decrypted(to(wrong(), give_up("222222")));
  EXPECT_EQ(unlock.attempts(), 1);
  EXPECT_EQ(unlock.error(), "Wrong PIN code. Two attempts left.");
  // Two more late wrong replies take the count from 1 to 3. The form closes with false although
  // none of the replies came in time.
  for (const char* pin : {"333333", "444444"}) unlock.on_decrypted(to(wrong(), give_up(pin)));
  EXPECT_EQ(deletions, 1);
  EXPECT_EQ(closed, std::vector<bool>{false});
}

// Every way a PIN request's wait can end, for the set-up and the unlock:
// the form is idle again, the next PIN goes and its reply is taken, and the
// late reply of the request that ended changes nothing. The set-up has no
// deadline (only its overdue notice); the unlock gives up after 200 s.
TEST_F(Pin, EveryEndOfAPinRequestLeavesTheNextOneWorking) {
  enum class End { reply, error_reply, restart, view_gone, deadline };
  struct Case {
    const char* name;
    End end;
  };
  const Case setup_cases[] = {{"reply", End::reply}, {"error reply", End::error_reply}, {"restart", End::restart},
                              {"view gone", End::view_gone}};
  for (const auto& c : setup_cases) {
    SCOPED_TRACE(std::string("set-up, ") + c.name);
    encrypts.clear();
    encrypt_ids.clear();
    PinSetup setup(deps());
    setup.start(PinSetupCaller::settings);
    const auto enter_pin = [&](const std::string& pin) {
      type(setup, pin);
      setup.on_key(PinKey::enter);
      type(setup, pin);
      setup.on_key(PinKey::enter);
    };
    enter_pin("123456");
    ASSERT_TRUE(setup.outstanding());
    const auto first = encrypt_ids.back();
    switch (c.end) {
      case End::reply: setup.on_pin_data(to(kWhole, first)); break;
      case End::error_reply: setup.on_pin_data(to(PinDataState{PinDataState::Kind::error, "", "", "", "", "down"}, first)); break;
      case End::restart: setup.client_restarted(); break;
      case End::view_gone: setup.leave(); break;
      // Not in the set-up's table; the label is there so that the switch names every value of the
      // enum.
      case End::deadline: break;
    }
    EXPECT_FALSE(setup.outstanding());
    EXPECT_EQ(setup.attempt_text(), "PinSetupAttemptState.none()");
    // The plain reply case has just stored a PIN. Protection has to be off again, or the later
    // check that the late reply stores nothing could not tell the two apart.
    config.update([](BrevistoSettings& r) {
      r.usePinProtection = false;
      r.pinDataState = {};
    });
    setup.start(PinSetupCaller::settings);
    enter_pin("654321");
    ASSERT_EQ(encrypts.size(), 2u) << "the next PIN goes";
    const auto next = encrypt_ids.back();
    ASSERT_NE(next, first);
    setup.on_pin_data(to(kWhole, first));  // late
    EXPECT_FALSE(config.record().usePinProtection) << "the late reply stores nothing";
    EXPECT_TRUE(setup.outstanding()) << "and answers nothing";
    setup.on_pin_data(to(kWhole, next));
    EXPECT_TRUE(config.record().usePinProtection);
    EXPECT_FALSE(setup.outstanding());
  }

  config.activatePinProtection(kWhole);
  config.setBackupConfirmed(true);
  const Case unlock_cases[] = {{"reply", End::reply}, {"error reply", End::error_reply}, {"restart", End::restart},
                               {"view gone", End::view_gone}, {"deadline", End::deadline}};
  for (const auto& c : unlock_cases) {
    SCOPED_TRACE(std::string("unlock, ") + c.name);
    decrypts.clear();
    decrypt_ids.clear();
    // Starts each case at 0 so that counted below depends on that case alone: 1 after the wrong
    // PIN reply, 0 after the other ends, none of which says the PIN was wrong.
    config.setWrongPinAttempts(0);
    PinUnlock unlock(deps());
    std::vector<bool> closed;
    QObject::connect(&unlock, &PinUnlock::finished, [&](bool ok) { closed.push_back(ok); });
    unlock.init();
    type(unlock, "111111");
    unlock.on_key(PinKey::enter);
    ASSERT_TRUE(unlock.waiting());
    const auto first = decrypt_ids.back();
    switch (c.end) {
      case End::reply: unlock.on_decrypted(to(wrong(), first)); break;
      case End::error_reply: unlock.on_decrypted(to(wrong(pb::From_DecryptPin_ErrorCode_NETWORK_ERROR), first)); break;
      case End::restart: unlock.client_restarted(); break;
      case End::view_gone: unlock.init(); break;
      case End::deadline:
        // 199 s still waits, and one more second reaches the limit. Giving up shows the connection
        // message and leaves the count alone, since nobody has said the PIN was wrong.
        clock->advance(std::chrono::seconds(199));
        QCoreApplication::processEvents();
        EXPECT_TRUE(unlock.waiting()) << "a slow reply is still waited for";
        clock->advance(std::chrono::seconds(1));
        QCoreApplication::processEvents();
        EXPECT_EQ(unlock.error(), "Connection failed");
        break;
    }
    EXPECT_FALSE(unlock.waiting());
    const int counted = unlock.attempts();
    type(unlock, "222222");
    unlock.on_key(PinKey::enter);
    ASSERT_EQ(decrypts.size(), 2u) << "the next PIN goes";
    const auto next = decrypt_ids.back();
    ASSERT_NE(next, first);
    // The late reply, a success, opens nothing; the waiting form keeps waiting.
    unlock.on_decrypted(to(unlocked(), first));
    EXPECT_TRUE(closed.empty());
    EXPECT_TRUE(unlock.waiting());
    EXPECT_EQ(unlock.attempts(), counted);
    unlock.on_decrypted(to(unlocked(), next));
    EXPECT_EQ(closed, std::vector<bool>{true});
    EXPECT_EQ(unlock.result(), PinUnlock::Result::success);
  }
}

TEST(PinKeys, PositionsAndTextChanges) {
  EXPECT_EQ(pin_key_at(10), PinKey::zero);
  EXPECT_EQ(pin_key_at(12), PinKey::backspace);
  EXPECT_EQ(pin_key_at(-1), PinKey::backspace);
  // The keys are not the difference between the two texts: the old one is deleted whole and the
  // new one typed again. From 123 to 1234 that is three backspaces and four digits. Equal texts
  // give no keys, so an unchanged field does not retype itself.
  EXPECT_EQ(keys_for_text_change("123", "1234"),
            (std::vector<PinKey>{PinKey::backspace, PinKey::backspace, PinKey::backspace, PinKey::one, PinKey::two,
                                 PinKey::three, PinKey::four}));
  EXPECT_TRUE(keys_for_text_change("12", "12").empty());
}

}  // namespace
}  // namespace app::providers::settings

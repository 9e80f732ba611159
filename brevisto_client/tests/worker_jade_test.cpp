// A Jade wallet through the worker: login by the device's id with the unlock
// through the PIN-server relay, sync from the Electrum test peer on the
// device's watch-only keys, and a payment signed on the device.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_types/config.h"
#include "elements/bip39.h"
#include "elements/ecdsa.h"
#include "elements/encoding.h"
#include "elements/sighash.h"
#include "elements/transaction.h"
#include "kivro_pin_client/crypto.h"
#include "testing/electrum/electrum_server.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
using brevisto_jade::CborArray;
using brevisto_jade::CborValue;
using nlohmann::json;

// The fixture joins a worker to three local peers: an Electrum server with the fixture chain, a
// simulated Jade that starts locked, and the PIN server that its unlock needs. Tests post app
// messages through the harness, wait for the worker's posts, and then read what the peers
// recorded, such as device requests, PIN calls and broadcasts. Posts and records pile up over a
// test, so checks take the last entry or compare counts. Members are destroyed in reverse order,
// so the harness, declared last, goes before the peers its worker talks to.
class WorkerJade : public ::testing::Test {
 protected:
  void SetUp() override {
    auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
    ASSERT_TRUE(chain);
    electrum = std::make_unique<brevisto_testing::electrum::Server>(std::move(*chain));

    // The device gets the mnemonic of wallet.json, the wallet whose coins are on the fixture
    // chain. This is why login() can expect the fixture's balances from keys the device hands out.
    const auto options = brevisto_testing::jade::locked_peer_options(wallet["mnemonic"].get<std::string>(), pin);
    ASSERT_TRUE(options);
    jade = std::make_unique<brevisto_testing::jade::JadePeer>(*options);

    // The PIN server settings, the clock and the connect result are set before start(), while the
    // Electrum port is given to the worker once it runs.
    w.pin_server = brevisto_common::PinServerSettings{pin.url(), pin.public_key_hex(), pin.ca_file()};
    w.real_clock = true;
    w.connect_succeeds(false);
    w.start(brevisto_types::Env::LocalRegtest);
    w.use_electrum(electrum->port());
  }

  // Logs in by device id and returns once the wallet has synced. It is void because gtest's ASSERT
  // macros return from the function they stand in. It demands a successful login, so the tests of
  // failing logins send the message themselves.
  void login() {
    To login;
    login.mutable_login()->set_jade_id(jade->jade_id());
    w.send_ui(login);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); }));
    const auto reply = w.posts_of(From::kLogin).back().login();
    ASSERT_TRUE(reply.has_success()) << reply.error_msg() << logs.dump();
    // A login reply comes before the scan's results are known, so the wait goes on until the
    // latest balance update equals the whole fixture. An update with only part of the coins does
    // not end it.
    ASSERT_TRUE(eventually([&] {
      const auto updates = w.posts_of(From::kBalanceUpdate);
      return !updates.empty() && balances_of(updates.back()) == fixture_balances(wallet);
    })) << logs.dump();
  }

  // Keeps the order of the posts, repeats included, so a test can compare the exact sequence the
  // app was shown.
  std::vector<From::JadeStatus::Status> statuses() const {
    std::vector<From::JadeStatus::Status> out;
    for (const auto& m : w.posts_of(From::kJadeStatus)) out.push_back(m.jade_status().status());
    return out;
  }

  CaptureLogger logs;
  json wallet = chain_fixture_json("wallet.json");
  std::unique_ptr<brevisto_testing::electrum::Server> electrum;
  brevisto_testing::pin_server::PinServer pin;
  std::unique_ptr<brevisto_testing::jade::JadePeer> jade;
  WorkerHarness w;
};

TEST_F(WorkerJade, LogsInThroughThePinRelaySyncsAndSignsAPayment) {
  login();
  EXPECT_EQ(jade->state(), brevisto_jade::JadeState::Ready);
  // One call to the PIN server is the whole unlock; a second would mean that the worker had
  // unlocked the device twice.
  EXPECT_EQ(pin.calls().size(), 1u);
  // Two device steps are announced, the unlock and the master blinding key, and each is closed by
  // IDLE before the next begins.
  EXPECT_EQ(statuses(), (std::vector<From::JadeStatus::Status>{From::JadeStatus::AUTH_USER, From::JadeStatus::IDLE,
                                                               From::JadeStatus::MASTER_BLINDING_KEY,
                                                               From::JadeStatus::IDLE}));
  // Local regtest has no AMP backend here: the login made the registration
  // record itself, with the device's user key at the record's path.
  ASSERT_TRUE(eventually([&] { return w.store->stored().reg_info.has_value(); })) << logs.dump();
  const auto reg = *w.store->stored().reg_info;
  EXPECT_EQ(reg.amp_service_xpub.text, brevisto_types::config::kLocalRegtestAmpServiceXpub);
  ASSERT_TRUE(reg.watch_only);
  const auto user_key = jade->master().derive_path(reg.amp_user_path);
  ASSERT_TRUE(user_key);
  // The chain code is compared as well as the public key, since child keys derive from both: an
  // equal public key alone would not prove that later addresses match the device's.
  EXPECT_EQ(reg.watch_only->amp_user_xpub.key().public_key(), user_key->public_key());
  EXPECT_EQ(reg.watch_only->amp_user_xpub.key().chain_code(), user_key->chain_code());
  // The path is 3'/1'/1: the first two steps carry the hardened bit, the last does not.
  EXPECT_EQ(reg.amp_user_path, (std::vector<std::uint32_t>{3 | elements::kHardened, 1 | elements::kHardened, 1}));

  To recv;
  recv.set_get_recv_address(brevisto::proto::REG);
  w.send_ui(recv);
  w.settle();
  const std::string own = w.posts_of(From::kRecvAddress).back().recv_address().addr().addr();
  To create;
  auto* a = create.mutable_create_tx()->add_addressees();
  // Paying the wallet's own address makes both the payment and the change wallet outputs, which
  // the checks of the change list at the end depend on.
  a->set_address(own);
  a->set_amount(250'000);
  a->set_asset_id(std::string(brevisto_types::config::kRegtestPolicyAsset));
  w.send_ui(create);
  w.settle();
  const auto created = w.posts_of(From::kCreateTxResult).back().create_tx_result();
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  To send;
  send.mutable_send_tx()->set_id(created.created_tx().id());
  w.send_ui(send);
  ASSERT_TRUE(eventually([&] { return electrum->broadcasts().size() == 1; })) << logs.dump();

  // Every input's signature verifies against the device's key and the
  // sighash of the broadcast transaction.
  const auto tx = elements::Transaction::parse(electrum->broadcasts()[0]);
  ASSERT_TRUE(tx);
  // The parameters are gathered in the order the device received them, so entry i is taken to
  // describe input i of the transaction. The size check comes first, because the loop indexes both
  // lists with the same i.
  std::vector<CborValue> inputs;
  for (const auto& r : jade->requests())
    if (*r.find("method")->get<std::string>() == "tx_input") inputs.push_back(*r.find("params"));
  ASSERT_EQ(inputs.size(), tx->inputs.size());
  for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
    const auto& params = inputs[i];
    std::vector<std::uint32_t> path;
    for (const auto& p : *params.find("path")->get<CborArray>())
      path.push_back(static_cast<std::uint32_t>(*p.get<CborValue::Integer>()));
    const auto key = jade->master().derive_path(path);
    ASSERT_TRUE(key);
    // A segwit key-hash input has two witness items, the signature and then the public key. The
    // key must be the one at the path the device was given for this input.
    const auto& witness = tx->inputs[i].witness.script_witness;
    ASSERT_EQ(witness.size(), 2u);
    EXPECT_EQ(witness[1], elements::Bytes(key->public_key().begin(), key->public_key().end()));
    // The digest is rebuilt from the broadcast transaction plus the script and value commitment
    // sent to the device. A segwit v0 digest covers the spent value, so a wrong commitment would
    // make the signature check below fail.
    const auto value = elements::ConfidentialValue::from_bytes(*params.find("value_commitment")->get<elements::Bytes>());
    const auto digest = elements::segwit_v0_sighash(*tx, i, *params.find("script")->get<elements::Bytes>(), *value,
                                                    elements::kSighashAll);
    ASSERT_TRUE(digest);
    EXPECT_EQ(witness[0].back(), elements::kSighashAll);
    // The last byte of the witness signature is the sighash type and no part of the DER signature,
    // so it is cut off before verifying. A 71-byte item, for example, leaves 70 bytes to check.
    EXPECT_TRUE(elements::verify_ecdsa(witness[1], *digest,
                                       elements::ByteView(witness[0]).first(witness[0].size() - 1)));
  }
  EXPECT_EQ(statuses().back(), From::JadeStatus::IDLE);
  EXPECT_NE(std::find(statuses().begin(), statuses().end(), From::JadeStatus::SIGN_TX), statuses().end());

  // The payment to the wallet's own receive address and the change are both
  // listed for the device (which checked them against its keys), each with
  // its chain; every blinded output has a trusted commitment, the fee none.
  const auto requests = jade->requests();
  // Points into the local list of requests, which must therefore outlive it. If several requests
  // match, the last one is kept.
  const CborValue* sign = nullptr;
  for (const auto& r : requests)
    if (*r.find("method")->get<std::string>() == "sign_liquid_tx") sign = r.find("params");
  ASSERT_NE(sign, nullptr);
  const auto& change = *sign->find("change")->get<CborArray>();
  const auto& commitments = *sign->find("trusted_commitments")->get<CborArray>();
  ASSERT_EQ(change.size(), tx->outputs.size());
  std::vector<bool> flags;
  for (std::size_t i = 0; i < tx->outputs.size(); ++i) {
    // In Elements the fee output is the one with an empty script. It is not blinded, so its entry
    // must be null, and each other output must have one.
    EXPECT_EQ(commitments[i].is_null(), tx->outputs[i].script_pubkey.empty()) << i;
    if (change[i].is_null()) continue;
    flags.push_back(*change[i].find("is_change")->get<bool>());
    const auto& path = *change[i].find("path")->get<CborArray>();
    // Index 3 of the path is the chain, after purpose, coin and account: 1 for the change output,
    // 0 for the receive address.
    EXPECT_TRUE(*path[3].get<CborValue::Integer>() == (flags.back() ? 1 : 0));
  }
  // The order of the outputs is not fixed. Sorting puts false before true, so the comparison asks
  // for exactly one receive and one change output wherever they stand.
  std::sort(flags.begin(), flags.end());
  EXPECT_EQ(flags, (std::vector<bool>{false, true}));
}

// One login serves all the cases, each with a freshly built payment. Signatures of the wrong form
// and well-formed ones that do not verify end in different errors, and neither kind may reach the
// Electrum server. The faultless case runs last, so it also shows that the wallet can still pay
// after the refusals.
TEST_F(WorkerJade, APaymentIsBroadcastOnlyWhenEveryDeviceSignatureVerifies) {
  login();
  using brevisto_testing::jade::Fault;
  const struct Case {
    Fault fault;
    std::string error;  // empty: broadcast
  } cases[] = {
      {Fault::CompactSig, "Jade returned a malformed signature"},
      {Fault::HighSSig, "Jade signature failed the anti-exfil check"},
      {Fault::OtherKeySig, "Jade signature failed the anti-exfil check"},
      {Fault::OtherDigestSig, "Jade signature failed the anti-exfil check"},
      {Fault::JunkSig, "Jade returned a malformed signature"},
      {Fault::None, ""},
  };
  To recv;
  recv.set_get_recv_address(brevisto::proto::REG);
  w.send_ui(recv);
  w.settle();
  const std::string own = w.posts_of(From::kRecvAddress).back().recv_address().addr().addr();
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    // Broadcasts and replies accumulate over the loop, so each case measures from its own start:
    // with one send result already posted, a refusal must bring the count to two.
    const std::size_t before = electrum->broadcasts().size();
    const std::size_t results = w.posts_of(From::kSendResult).size();
    To create;
    auto* a = create.mutable_create_tx()->add_addressees();
    a->set_address(own);
    a->set_amount(150'000);
    a->set_asset_id(std::string(brevisto_types::config::kRegtestPolicyAsset));
    w.send_ui(create);
    w.settle();
    const auto created = w.posts_of(From::kCreateTxResult).back().create_tx_result();
    ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
    // The fault is set after the payment is created and just before it is sent, so it meets the
    // signing. The last case sets none and passes only if the previous fault is no longer in
    // force.
    if (c.fault != Fault::None) jade->set_fault(c.fault, "get_signature", 1);
    To send;
    send.mutable_send_tx()->set_id(created.created_tx().id());
    w.send_ui(send);
    w.settle();
    if (c.error.empty()) {
      ASSERT_TRUE(eventually([&] { return electrum->broadcasts().size() == before + 1; })) << logs.dump();
      continue;
    }
    // An unchanged count says something only once the worker has finished with the request, hence
    // the settle before it.
    EXPECT_EQ(electrum->broadcasts().size(), before);
    const auto replies = w.posts_of(From::kSendResult);
    ASSERT_EQ(replies.size(), results + 1) << logs.dump();
    EXPECT_EQ(replies.back().send_result().error_msg(), c.error);
  }
}

// The address check compares the request with the latest receive address the wallet gave out. The
// three replies follow its stages: no address given out yet, a different address, and the same
// address, which alone goes on to the device.
TEST_F(WorkerJade, UnlockRescanAndAddressCheck) {
  login();
  To unlock;
  unlock.mutable_jade_unlock();
  w.send_ui(unlock);
  To rescan;
  rescan.mutable_jade_rescan();
  w.send_ui(rescan);
  To verify;
  verify.mutable_jade_verify_address()->set_addr("el1qq");
  w.send_ui(verify);
  w.settle();
  ASSERT_EQ(w.posts_of(From::kJadeUnlock).size(), 1u);
  EXPECT_TRUE(w.posts_of(From::kJadeUnlock)[0].jade_unlock().success());
  ASSERT_EQ(w.posts_of(From::kJadePorts).size(), 1u);
  ASSERT_EQ(w.posts_of(From::kJadeVerifyAddress).size(), 1u);
  // No receive address has been asked for since the login, so the check ends before the text
  // "el1qq" is compared with anything.
  EXPECT_EQ(w.posts_of(From::kJadeVerifyAddress)[0].jade_verify_address().error_msg(), "no last_recv_address");

  To recv;
  recv.set_get_recv_address(brevisto::proto::REG);
  w.send_ui(recv);
  w.settle();
  const std::string own = w.posts_of(From::kRecvAddress).back().recv_address().addr().addr();
  w.send_ui(verify);  // another address: the device is not asked
  To same;
  same.mutable_jade_verify_address()->set_addr(own);
  w.send_ui(same);
  w.settle();
  const auto checks = w.posts_of(From::kJadeVerifyAddress);
  ASSERT_EQ(checks.size(), 3u);
  EXPECT_EQ(checks[1].jade_verify_address().error_msg(),
            fmt::format("Condition failed: `latest_address.address.to_string() == msg.addr` (\"{}\" vs \"el1qq\")", own));
  // The device shows the address it derives itself: the same.
  EXPECT_TRUE(checks[2].jade_verify_address().success()) << checks[2].jade_verify_address().error_msg();
  // The last request on record must be the address query of the matching check. The list is kept
  // in a local because the reference below points into it.
  const auto reqs = jade->requests();
  const auto& shown = reqs.back();
  EXPECT_EQ(*shown.find("method")->get<std::string>(), "get_receive_address");
  EXPECT_EQ(*shown.find("params")->find("variant")->get<std::string>(), "wpkh(k)");
  EXPECT_EQ(shown.find("params")->find("subaccount"), nullptr);
}

// The login leaves the device unlocked, and the test then puts it in each state by hand. Ready
// alone counts as unlocked; the other three are answered with an error.
TEST_F(WorkerJade, UnlockRefusesADeviceWithoutASavedSeed) {
  login();
  struct Case {
    brevisto_jade::JadeState state;
    std::string error;  // empty: unlocked
  } cases[] = {
      {brevisto_jade::JadeState::Ready, ""},
      {brevisto_jade::JadeState::Temp, "unexpected jade state: TEMP"},
      {brevisto_jade::JadeState::Unsaved, "unexpected jade state: UNSAVED"},
      {brevisto_jade::JadeState::Uninit, "please initialize Jade first"},
  };
  for (const auto& c : cases) {
    jade->set_state(c.state);
    // Empties the log for each case. The Ready case logs "jade already unlocked", and the later
    // cases, which expect no such line, would otherwise find it.
    logs.take();
    To unlock;
    unlock.mutable_jade_unlock();
    w.send_ui(unlock);
    w.settle();
    const auto reply = w.posts_of(From::kJadeUnlock).back().jade_unlock();
    EXPECT_EQ(reply.success(), c.error.empty()) << c.error;
    EXPECT_EQ(reply.error_msg(), c.error);
    const std::string_view target = "DEBUG brevisto_client::worker::jade ";
    EXPECT_TRUE(logs.has(fmt::format("{}jade state: {}", target, brevisto_jade::state_text(c.state)))) << logs.dump();
    EXPECT_EQ(logs.has(fmt::format("{}jade already unlocked", target)), c.error.empty()) << logs.dump();
  }
  // None of them is asked for the PIN.
  const auto methods = jade->methods();
  // The method list covers the whole session, so a count of one means that the four unlock
  // requests added none.
  EXPECT_EQ(std::count(methods.begin(), methods.end(), "auth_user"), 1);  // the login's
}

// The unlock itself is left to work and only the blinding key reply is cut short. The login must
// then end with an error, and no wallet may be reported as loaded.
TEST_F(WorkerJade, AShortMasterBlindingKeyFailsTheLogin) {
  jade->set_fault(brevisto_testing::jade::Fault::ShortBytes, "get_master_blinding_key");
  To login;
  login.mutable_login()->set_jade_id(jade->jade_id());
  w.send_ui(login);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); }));
  EXPECT_EQ(w.posts_of(From::kLogin).back().login().error_msg(), "invalid master blinding key");
  EXPECT_TRUE(w.posts_of(From::kWalletLoaded).empty());
}

TEST_F(WorkerJade, WrongPinFailsTheLogin) {
  // The old peer is destroyed before its successor is built, so the two never exist side by side.
  // The login below reads the id from the new one.
  jade.reset();
  brevisto_testing::jade::JadePeerOptions o;
  o.state = brevisto_jade::JadeState::Locked;
  o.pin_server_url = pin.url();
  o.pin_server_pubkey_hex = pin.public_key_hex();
  o.expected_server_key = kivro_pin_client::Bytes32{};  // no PIN gives this key
  jade = std::make_unique<brevisto_testing::jade::JadePeer>(o);
  To login;
  login.mutable_login()->set_jade_id(jade->jade_id());
  w.send_ui(login);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kLogin).empty(); }));
  EXPECT_EQ(w.posts_of(From::kLogin).back().login().error_msg(), "unlock failed");
}

}  // namespace
}  // namespace brevisto_client::worker

// Web-app connections in the worker against the connect relay test peer,
// with a wallet synced from the regtest fixture chain: the relay login with
// the wallet's connect key, connect requests answered with the user's
// decision, sign requests shown with their effect on the wallet and signed
// once accepted, refusals, removals and sessions.

#include <functional>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/wallet_connect.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_types/config.h"
#include "elements/address.h"
#include "elements/ecdsa.h"
#include "brevisto_common/pset_blind.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/pset.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "elements/sighash.h"
#include "testing/electrum/electrum_server.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"
#include "testing/ws/connect_relay.h"
#include "testing/ws/web_app_pset.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
using json = nlohmann::json;

elements::Hash256 policy_asset() {
  return brevisto_types::AssetId::from_hex(brevisto_types::config::kRegtestPolicyAsset)->bytes;
}

// A script and address of nobody in this wallet.
elements::Bytes outside_script() {
  elements::SecretKey sk{};
  sk.fill(7);
  const auto pk = *elements::public_key_of(elements::ByteView(sk.data(), sk.size()));
  return elements::p2wpkh_script(elements::hash160(pk));
}
std::string outside_address() {
  return elements::address_from_script(outside_script(),
                                       brevisto_types::env_address_params(brevisto_types::Env::LocalRegtest))
      ->to_string();
}

To signer_response(const std::string& id, bool accept) {
  To msg;
  msg.mutable_signer_response()->set_req_id(id);
  msg.mutable_signer_response()->set_accept(accept);
  return msg;
}

class ConnectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
    ASSERT_TRUE(loaded);
    electrum = std::make_unique<brevisto_testing::electrum::Server>(*loaded);
  }

  // Logs in, waits for the wallet's outputs and the relay login.
  void login(std::optional<To> choice = std::nullopt) {
    w.real_clock = true;
    w.relay_url = relay.url();
    w.start(brevisto_types::Env::LocalRegtest);
    w.use_electrum(electrum->port());
    To login;
    login.mutable_login()->set_mnemonic(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>());
    if (choice) login = *choice;
    w.send_ui(login);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
    ASSERT_TRUE(eventually([&] {
      bool loaded = false;
      w.on_worker([&](WorkerData& data) {
        loaded = data.wallet_data && data.wallet_data->state &&
                 !data.wallet_data->state->utxos[brevisto::proto::REG].empty();
      });
      return loaded;
    })) << logs.dump();
    ASSERT_TRUE(relay.wait_logins(1)) << logs.dump();
    // The relay's login reply has been taken in (its session list posted).
    ASSERT_TRUE(eventually([&] { return w.posts_of(From::kSessionList).size() >= 2; })) << logs.dump();
    descriptor = w.posts_of(From::kLogin).back().login().success().native_segwit_descriptor();
  }

  std::vector<From> signer_requests() { return w.posts_of(From::kSignerRequest); }
  // The user's accept of the sign request shown under `id`: it names the
  // PSET it saw by the pset_hash the prompt came with.
  To accept_shown(const std::string& id) {
    To msg = signer_response(id, true);
    for (const auto& r : signer_requests()) {
      if (r.signer_request().req_id() == id && r.signer_request().has_sign())
        msg.mutable_signer_response()->set_pset_hash(r.signer_request().sign().pset_hash());
    }
    return msg;
  }
  bool cancelled(const std::string& id) {
    for (const auto& p : w.posts_of(From::kSignerCancel)) {
      if (p.signer_cancel().req_id() == id) return true;
    }
    return false;
  }
  // The posts of this feature (the wallet's own updates go on meanwhile).
  std::size_t connect_posts() {
    std::size_t n = 0;
    for (auto kind : {From::kSignerRequest, From::kSignerCancel, From::kSignerReturn, From::kShowMessage,
                      From::kSessionList, From::kSessionAdded, From::kSessionRemoved}) {
      n += w.posts_of(kind).size();
    }
    return n;
  }
  json action(std::size_t i) { return json::parse(relay.actions().at(i)); }

  WalletUtxo first_utxo() {
    WalletUtxo out;
    // An L-BTC output, so the fee output pays what the input brings.
    w.on_worker([&](WorkerData& data) {
      const auto& list = data.wallet_data->state->utxos[brevisto::proto::REG];
      out = list.front();
      for (const auto& u : list) {
        if (u.asset == policy_asset() && u.public_key) {
          out = u;
          break;
        }
      }
    });
    return out;
  }

  // Spends the wallet's first output: `pay` to an outside address, the
  // rest as fee (explicit outputs; nothing needs to balance to be signed).
  elements::Pset spend_pset(const WalletUtxo& utxo, std::uint64_t pay) {
    elements::Pset pset;
    pset.add_input({utxo.txid, utxo.vout});
    pset.add_output(outside_script(), pay, policy_asset());
    pset.add_output(elements::Bytes{}, utxo.value - pay, policy_asset());
    return pset;
  }

  // Spends `utxo` as a web application does: `pay` to the outside address
  // blinded to its receiver, `change` to the wallet's change address blinded
  // to the wallet's key, the rest as fee.
  elements::Pset blinded_spend(const WalletUtxo& utxo, std::uint64_t pay, std::uint64_t change) {
    KitAddress back;
    w.on_worker([&](WorkerData& data) { back = *data.wallet_data->state->kit->address(0, true, 2); });
    const auto address =
        elements::parse_address(back.address, brevisto_types::env_address_params(brevisto_types::Env::LocalRegtest));
    EXPECT_TRUE(address && address->blinding_pubkey);
    const auto receiver = *elements::public_key_of(elements::Bytes(32, 0x11));
    elements::BlindingPubkey payee_key{};
    std::copy(receiver.begin(), receiver.end(), payee_key.begin());
    elements::TxOut spent;
    spent.asset = utxo.asset_commitment;
    spent.value = utxo.value_commitment;
    spent.script_pubkey = utxo.script_pubkey;
    auto pset = brevisto_testing::ws::web_app_payment(
        {{utxo.txid, utxo.vout}, spent, {utxo.asset, utxo.asset_bf, utxo.value_bf, utxo.value}},
        {outside_script(), payee_key, pay}, {address->script_pubkey(), *address->blinding_pubkey, change});
    EXPECT_TRUE(pset) << pset.error();
    return pset.value_or(elements::Pset{});
  }
  bool shown_text(const std::string& prefix) {
    for (const auto& m : w.posts_of(From::kShowMessage))
      if (m.show_message().text().starts_with(prefix)) return true;
    return false;
  }

  CaptureLogger logs;
  std::unique_ptr<brevisto_testing::electrum::Server> electrum;
  brevisto_testing::ws::ConnectRelay relay;
  WorkerHarness w;
  std::string descriptor;
};

TEST_F(ConnectFixture, ConnectRequestSharesTheDescriptorOnlyAfterTheUserAccepts) {
  login();
  EXPECT_EQ(relay.refused_logins(), 0u);
  relay.push_login_request("r1", "Dex.Example", 60000);
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();
  const auto request = signer_requests().back().signer_request();
  EXPECT_EQ(request.req_id(), "r1");
  EXPECT_EQ(request.origin(), "dex.example");
  EXPECT_EQ(request.ttl_milliseconds(), 60000u);
  EXPECT_TRUE(request.has_connect());
  EXPECT_TRUE(relay.actions().empty());  // nothing leaves before the decision

  w.send_ui(signer_response("r1", true));
  ASSERT_TRUE(relay.wait_actions(1)) << logs.dump();
  const json accepted = action(0);
  ASSERT_TRUE(accepted.contains("AcceptLoginRequest")) << accepted.dump();
  // Exactly the request id and the watch-only descriptor, nothing more.
  EXPECT_EQ(accepted["AcceptLoginRequest"], (json{{"request_id", "r1"}, {"descriptor", descriptor}}));
  EXPECT_EQ(descriptor.rfind("ct(slip77(", 0), 0u) << descriptor;

  // The relay's removal takes the request off; the session appears.
  ASSERT_TRUE(eventually([&] { return cancelled("r1") && !w.posts_of(From::kSessionAdded).empty(); }))
      << logs.dump();
  const auto session = w.posts_of(From::kSessionAdded).back().session_added().session();
  EXPECT_EQ(session.domain(), "dex.example");

  To stop;
  stop.mutable_stop_session()->set_session_id(session.session_id());
  w.send_ui(stop);
  ASSERT_TRUE(relay.wait_actions(2));
  EXPECT_EQ(action(1), (json{{"StopSession", {{"session_id", session.session_id()}}}}));
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSessionRemoved).empty(); }));
  EXPECT_EQ(w.posts_of(From::kSessionRemoved).back().session_removed().session_id(), session.session_id());
}

TEST_F(ConnectFixture, RejectedAndWithdrawnRequestsAreAnsweredAsSuch) {
  login();
  relay.push_login_request("r2", "dex.example", 60000);
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; }));
  w.send_ui(signer_response("r2", false));
  ASSERT_TRUE(relay.wait_actions(1));
  EXPECT_EQ(action(0), (json{{"CancelLoginRequest", {{"request_id", "r2"}}}}));
  ASSERT_TRUE(eventually([&] { return cancelled("r2"); }));

  // A request the web application withdrew (or whose time ran out at the
  // relay) leaves the app's list; a late answer to it changes nothing.
  relay.push_login_request("r3", "dex.example", 60000);
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 2; }));
  relay.push_login_removed("r3");
  ASSERT_TRUE(eventually([&] { return cancelled("r3"); }));
  const auto posts_before = connect_posts();
  w.send_ui(signer_response("r3", true));
  w.send_ui(signer_response("unknown", true));
  w.settle();
  EXPECT_EQ(connect_posts(), posts_before);
  EXPECT_EQ(relay.actions().size(), 1u);
}

TEST_F(ConnectFixture, SignRequestShowsEveryRecipientAndIsSignedWhenAccepted) {
  login();
  const WalletUtxo utxo = first_utxo();
  const std::uint64_t pay = utxo.value / 2;
  const auto pset = spend_pset(utxo, pay);
  relay.push_sign_request({"q1", "dex.example", pset.to_base64(), 30000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();
  const auto request = signer_requests().back().signer_request();
  ASSERT_TRUE(request.has_sign());
  EXPECT_EQ(request.origin(), "dex.example");
  EXPECT_EQ(request.ttl_milliseconds(), 30000u);
  ASSERT_EQ(request.sign().recipients_size(), 1);
  EXPECT_EQ(request.sign().recipients(0).address(), outside_address());
  EXPECT_EQ(request.sign().recipients(0).amount(), static_cast<std::int64_t>(pay));
  EXPECT_EQ(request.sign().recipients(0).asset_id(), brevisto_types::config::kRegtestPolicyAsset);
  ASSERT_EQ(request.sign().balances_size(), 1);
  EXPECT_EQ(request.sign().balances(0).amount(), -static_cast<std::int64_t>(utxo.value));
  EXPECT_EQ(request.sign().network_fee(), utxo.value - pay);

  w.send_ui(accept_shown("q1"));
  ASSERT_TRUE(relay.wait_actions(1)) << logs.dump();
  const json accepted = action(0);
  ASSERT_TRUE(accepted.contains("AcceptSignRequest")) << accepted.dump();
  EXPECT_EQ(accepted["AcceptSignRequest"]["request_id"], "q1");
  auto signed_pset = elements::Pset::from_base64(accepted["AcceptSignRequest"]["pset"].get<std::string>());
  ASSERT_TRUE(signed_pset);

  // The partial signature is the wallet key's over the input's sighash.
  ASSERT_TRUE(utxo.public_key);
  const auto& pub = *utxo.public_key;
  const auto* sig = signed_pset->input(0).get(
      elements::pset_key(elements::pset_type::kInPartialSig, elements::ByteView(pub.data(), pub.size())));
  ASSERT_NE(sig, nullptr);
  ASSERT_EQ(sig->back(), elements::kSighashAll);
  const auto tx = pset.unsigned_transaction();
  ASSERT_TRUE(tx);
  elements::SegwitV0Sighasher sighasher(*tx);
  const auto hash = sighasher.sighash(0, utxo.script_code, utxo.value_commitment, elements::kSighashAll);
  ASSERT_TRUE(hash);
  const elements::Bytes der(sig->begin(), sig->end() - 1);
  EXPECT_TRUE(elements::verify_ecdsa(elements::ByteView(pub.data(), pub.size()), *hash, der));
  ASSERT_TRUE(eventually([&] { return cancelled("q1"); }));
}

// A request whose stated amounts are not what its commitments hold: the
// relay says 1,000 sat go out and the rest comes back as change, while the
// commitments pay the rest away. Each lie (and a proof missing or made for
// another amount) is refused whole: the web app is told at once, the user
// sees why, and no prompt reaches the app. The honest request is shown with
// the proven figures and signed; the signing step itself refuses a lie too.
TEST_F(ConnectFixture, SignRequestsShowAndSignOnlyWhatTheCommitmentsProve) {
  namespace t = elements::pset_type;
  login();
  const WalletUtxo utxo = first_utxo();
  const std::uint64_t fee = 500, small = 1000;
  ASSERT_GT(utxo.value, 10 * small);
  const std::uint64_t big = utxo.value - small - fee;
  const elements::Pset honest = blinded_spend(utxo, big, small);
  const auto el = [](std::uint64_t subtype) { return elements::pset_elements_key(subtype); };
  const std::vector<std::pair<std::string, std::function<void(elements::Pset&)>>> lies = {
      {"amounts reversed", [&](elements::Pset& p) { brevisto_testing::ws::state_amounts(p, small, big); }},
      {"payment without its amount and value proof",
       [&](elements::Pset& p) {
         p.output(0).erase(elements::pset_key(t::kOutAmount));
         p.output(0).erase(el(t::kElOutBlindValueProof));
       }},
      {"payment's value proof made for the change",
       [&](elements::Pset& p) {
         brevisto_testing::ws::state_amounts(p, small, small);
         p.output(0).set(el(t::kElOutBlindValueProof), *p.output(1).get(el(t::kElOutBlindValueProof)));
       }},
      {"change that does not open with the wallet's key",
       [&](elements::Pset& p) { p.output(1).set(el(t::kElOutEcdhPubkey), *p.output(0).get(el(t::kElOutEcdhPubkey))); }},
  };
  for (std::size_t n = 0; n < lies.size(); ++n) {
    SCOPED_TRACE(lies[n].first);
    elements::Pset lying = honest;
    lies[n].second(lying);
    const std::string id = "lie" + std::to_string(n);
    relay.push_sign_request({id, "dex.example", lying.to_base64(), 60000});
    ASSERT_TRUE(relay.wait_actions(n + 1)) << logs.dump();
    EXPECT_EQ(action(n), (json{{"CancelSignRequest", {{"request_id", id}}}}));
    EXPECT_TRUE(shown_text("invalid sign request from dex.example: invalid pset: output ")) << logs.dump();
    // Nor does the signing step sign it.
    w.on_worker([&](WorkerData& data) { EXPECT_FALSE(sign_connect_pset(data, lying)); });
  }
  EXPECT_TRUE(signer_requests().empty());
  EXPECT_GE(logs.count_containing("show message: invalid sign request from dex.example: invalid pset: output "),
            lies.size());

  relay.push_sign_request({"honest", "dex.example", honest.to_base64(), 60000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();
  const auto sign = signer_requests().back().signer_request().sign();
  ASSERT_EQ(sign.recipients_size(), 1);
  EXPECT_EQ(sign.recipients(0).amount(), static_cast<std::int64_t>(big));
  ASSERT_EQ(sign.balances_size(), 1);
  EXPECT_EQ(sign.balances(0).amount(), -static_cast<std::int64_t>(big + fee));
  EXPECT_EQ(sign.network_fee(), fee);
  w.send_ui(accept_shown("honest"));
  ASSERT_TRUE(relay.wait_actions(lies.size() + 1)) << logs.dump();
  EXPECT_TRUE(action(lies.size()).contains("AcceptSignRequest")) << action(lies.size()).dump();
}

// A relay that lies: the same request id again with another PSET, while
// the first is shown and after it left. The user's accept signs the PSET
// that was shown; the other is never shown nor signed.
TEST_F(ConnectFixture, ASignRequestOnceShownCannotChange) {
  login();
  const WalletUtxo utxo = first_utxo();
  const auto shown_pset = spend_pset(utxo, 1000);
  const auto other_pset = spend_pset(utxo, utxo.value - 500);
  auto requests_of = [&](const std::string& id) {
    std::size_t n = 0;
    for (const auto& r : signer_requests()) n += r.signer_request().req_id() == id ? 1 : 0;
    return n;
  };
  // A request pushed after the lie: once it is shown, the lie was read.
  auto read_up_to = [&](const std::string& marker) {
    relay.push_login_request(marker, "dex.example", 60000);
    ASSERT_TRUE(eventually([&] { return requests_of(marker) == 1; })) << logs.dump();
  };
  relay.push_sign_request({"q1", "dex.example", shown_pset.to_base64(), 60000});
  ASSERT_TRUE(eventually([&] { return requests_of("q1") == 1; })) << logs.dump();
  relay.push_sign_request({"q1", "dex.example", other_pset.to_base64(), 60000});
  read_up_to("m1");
  EXPECT_EQ(requests_of("q1"), 1u);

  w.send_ui(accept_shown("q1"));
  ASSERT_TRUE(relay.wait_actions(1)) << logs.dump();
  const json accepted = action(0);
  ASSERT_TRUE(accepted.contains("AcceptSignRequest")) << accepted.dump();
  auto signed_pset = elements::Pset::from_base64(accepted["AcceptSignRequest"]["pset"].get<std::string>());
  ASSERT_TRUE(signed_pset);
  const auto signed_tx = signed_pset->unsigned_transaction();
  ASSERT_TRUE(signed_tx);
  EXPECT_EQ(elements::hex_encode_reversed(signed_tx->txid()),
            elements::hex_encode_reversed(shown_pset.unsigned_transaction()->txid()));

  // Gone (the relay removed it on the answer), then back under its old id.
  ASSERT_TRUE(eventually([&] { return cancelled("q1"); })) << logs.dump();
  relay.push_sign_request({"q1", "dex.example", other_pset.to_base64(), 60000});
  read_up_to("m2");
  EXPECT_EQ(requests_of("q1"), 1u);
  w.send_ui(accept_shown("q1"));
  read_up_to("m3");
  EXPECT_EQ(relay.actions().size(), 1u);
}

// The accept names the PSET the user saw by its hash. One naming none,
// another PSET, or a hash cut short or run on signs nothing and the web
// app is refused; the accept naming the shown PSET is signed.
TEST_F(ConnectFixture, AnAcceptSignsOnlyThePsetItNames) {
  login();
  const WalletUtxo utxo = first_utxo();
  const std::string pset = spend_pset(utxo, 1000).to_base64();
  const auto shown_hash = elements::sha256(elements::as_bytes(pset));
  const auto other_hash = elements::sha256(elements::as_bytes(spend_pset(utxo, utxo.value - 500).to_base64()));
  const auto bytes = [](const elements::Hash256& h, std::size_t n) {
    return std::string(reinterpret_cast<const char*>(h.data()), n);
  };
  const std::vector<std::pair<std::string, std::optional<std::string>>> wrong = {
      {"no hash", std::nullopt},
      {"another PSET's hash", bytes(other_hash, 32)},
      {"the shown hash cut short", bytes(shown_hash, 31)},
      {"the shown hash run on", bytes(shown_hash, 32) + "x"},
  };
  for (std::size_t n = 0; n < wrong.size(); ++n) {
    SCOPED_TRACE(wrong[n].first);
    const std::string id = "w" + std::to_string(n);
    relay.push_sign_request({id, "dex.example", pset, 60000});
    ASSERT_TRUE(eventually([&] { return signer_requests().size() == n + 1; })) << logs.dump();
    EXPECT_EQ(signer_requests().back().signer_request().sign().pset_hash(), bytes(shown_hash, 32));
    To accept = signer_response(id, true);
    if (wrong[n].second) accept.mutable_signer_response()->set_pset_hash(*wrong[n].second);
    w.send_ui(accept);
    ASSERT_TRUE(relay.wait_actions(n + 1)) << logs.dump();
    EXPECT_EQ(action(n), (json{{"CancelSignRequest", {{"request_id", id}}}}));
  }
  EXPECT_EQ(logs.count_containing("does not name the PSET that was shown"), wrong.size()) << logs.dump();

  relay.push_sign_request({"right", "dex.example", pset, 60000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == wrong.size() + 1; })) << logs.dump();
  w.send_ui(accept_shown("right"));
  ASSERT_TRUE(relay.wait_actions(wrong.size() + 1)) << logs.dump();
  EXPECT_EQ(action(wrong.size())["AcceptSignRequest"]["request_id"], "right") << action(wrong.size()).dump();
}

// A relay that floods the wallet with requests of one web application: the
// app is shown as many as the bound, the rest are refused to the relay.
TEST_F(ConnectFixture, AFloodOfRequestsIsShownOnlyUpToTheBound) {
  login();
  const std::size_t bound = brevisto_common::kMaxOpenRequestsPerDomain;
  const std::size_t extra = 5;
  for (std::size_t i = 0; i < bound + extra; ++i) relay.push_login_request("f" + std::to_string(i), "dex.example", 60000);
  const WalletUtxo utxo = first_utxo();
  relay.push_sign_request({"fs", "dex.example", spend_pset(utxo, 1000).to_base64(), 60000});
  ASSERT_TRUE(relay.wait_actions(extra + 1)) << logs.dump();
  w.settle();
  EXPECT_EQ(signer_requests().size(), bound);
  std::vector<std::string> refused;
  for (std::size_t i = 0; i < relay.actions().size(); ++i) {
    const json a = action(i);
    const std::string kind = a.begin().key();
    EXPECT_TRUE(kind == "CancelLoginRequest" || kind == "CancelSignRequest") << a.dump();
    refused.push_back(a.begin().value()["request_id"]);
  }
  std::vector<std::string> expected;
  for (std::size_t i = bound; i < bound + extra; ++i) expected.push_back("f" + std::to_string(i));
  expected.push_back("fs");
  EXPECT_EQ(refused, expected);
  EXPECT_EQ(logs.count_containing("turned away so far"), 1u) << logs.dump();  // a flood is logged in a few lines
  // Another web application is still heard.
  relay.push_login_request("other", "app.example", 60000);
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == bound + 1; })) << logs.dump();
}

// A relay that takes the user's answers without ever confirming them or
// removing what they answer: the wallet holds only the newest of them and
// re-sends those alone after the relay's next login.
TEST_F(ConnectFixture, AnswersTheRelayNeverConfirmsAreKeptOnlyUpToTheBound) {
  login();
  relay.set_confirm_actions(false);
  const std::size_t bound = brevisto_common::kMaxPendingActions, extra = 20;
  const auto id = [](std::size_t i) { return "a" + std::to_string(i); };
  for (std::size_t i = 0; i < bound + extra; ++i)
    relay.push_login_request(id(i), "d" + std::to_string(i % 3) + ".example", 60000);
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == bound + extra; })) << logs.dump();
  for (std::size_t i = 0; i < bound + extra; ++i) w.send_ui(signer_response(id(i), false));
  ASSERT_TRUE(relay.wait_actions(bound + extra)) << logs.dump();
  w.on_worker([&](WorkerData& data) {
    EXPECT_EQ(data.wallet_data->wallet_connect->state.pending_actions.size(), bound);
  });
  EXPECT_EQ(logs.count_containing("dropped unconfirmed"), 1u) << logs.dump();

  relay.server().drop();
  ASSERT_TRUE(relay.wait_logins(2)) << logs.dump();
  ASSERT_TRUE(relay.wait_actions(2 * bound + extra)) << logs.dump();
  w.settle();
  ASSERT_EQ(relay.actions().size(), 2 * bound + extra);
  for (std::size_t i = 0; i < bound; ++i)
    EXPECT_EQ(action(bound + extra + i), (json{{"CancelLoginRequest", {{"request_id", id(extra + i)}}}})) << i;
}

// A request spending no coin the wallet knows (one it has not synced yet,
// or another wallet's) is never answered as signed: accepting it says so
// and leaves it open for the user's next answer.
TEST_F(ConnectFixture, AcceptingARequestWithNothingToSignLeavesItOpen) {
  login();
  WalletUtxo foreign = first_utxo();
  foreign.txid.fill(0x5a);
  relay.push_sign_request({"q9", "dex.example", spend_pset(foreign, 1000).to_base64(), 60000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();

  w.send_ui(accept_shown("q9"));
  ASSERT_TRUE(eventually([&] {
    for (const auto& m : w.posts_of(From::kShowMessage)) {
      if (m.show_message().text() == "PSET sign failed: no input of this wallet to sign") return true;
    }
    return false;
  })) << logs.dump();
  EXPECT_TRUE(relay.actions().empty());
  EXPECT_FALSE(cancelled("q9"));

  // Still pending: the refusal that follows is answered.
  w.send_ui(signer_response("q9", false));
  ASSERT_TRUE(relay.wait_actions(1)) << logs.dump();
  EXPECT_FALSE(action(0).contains("AcceptSignRequest")) << action(0).dump();
}

// The same wallet on a Jade. A web application names the wallet's inputs
// and change by their key origin (the wallet's fingerprint and the key's
// path); the device signs from those paths, shows every other output from
// the PSET's own commitments, and its anti-exfil signature is checked by the
// host before the partial signature goes back.
class JadeConnectFixture : public ConnectFixture {
 protected:
  void SetUp() override {
    ConnectFixture::SetUp();
    const auto options = brevisto_testing::jade::locked_peer_options(
        chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), pin);
    ASSERT_TRUE(options);
    jade = std::make_unique<brevisto_testing::jade::JadePeer>(*options);
    w.pin_server = brevisto_common::PinServerSettings{pin.url(), pin.public_key_hex(), pin.ca_file()};
    To choice;
    choice.mutable_login()->set_jade_id(jade->jade_id());
    login(choice);
    w.on_worker([&](WorkerData& data) {
      for (const auto& u : data.wallet_data->state->utxos[brevisto::proto::REG])
        if (u.asset == policy_asset() && u.public_key && u.value_commitment.is_commitment()) utxo = u;
    });
    ASSERT_TRUE(utxo.public_key);
  }

  // A BIP32 derivation record's value: the device's fingerprint, the path.
  elements::Bytes origin(const std::vector<std::uint32_t>& path) const {
    const auto fp = jade->master().fingerprint();
    elements::Bytes v(fp.begin(), fp.end());
    for (std::uint32_t step : path)
      for (int b = 0; b < 4; ++b) v.push_back(static_cast<std::uint8_t>(step >> (8 * b)));
    return v;
  }
  std::vector<std::uint32_t> utxo_path() const {
    const std::uint32_t purpose = utxo.kind == WalletScriptKind::P2wpkh ? 84 : 49;
    return {purpose | elements::kHardened, 1 | elements::kHardened, elements::kHardened, utxo.is_internal ? 1u : 0u,
            utxo.index};
  }
  elements::Bytes spent_output(elements::ByteView script, bool blinded = true) const {
    elements::Bytes spent;
    if (blinded) {
      utxo.asset_commitment.serialize(spent);
      utxo.value_commitment.serialize(spent);
    } else {
      spent.push_back(0x01);
      spent.insert(spent.end(), utxo.asset.begin(), utxo.asset.end());
      spent.push_back(0x01);
      for (int b = 7; b >= 0; --b) spent.push_back(static_cast<std::uint8_t>(utxo.value >> (8 * b)));
    }
    elements::TxOut{}.nonce.serialize(spent);
    elements::write_var_bytes(spent, script);
    return spent;
  }
  // The wallet's change key at an index of the native (0) or nested (1) account.
  KitAddress change_address(std::size_t account, std::uint32_t index) {
    KitAddress a;
    w.on_worker([&](WorkerData& data) { a = *data.wallet_data->state->kit->address(account, true, index); });
    return a;
  }

  // Spends the wallet's coin as a web application sends it: `pay` to the
  // outside address, each of `change` to the wallet, the rest as fee, every
  // output but the fee blinded (the payment to a receiver, the change to the
  // wallet) with its blind proofs, the input with its spent output and key
  // origin.
  elements::Pset blinded_spend(std::uint64_t pay, const std::vector<KitAddress>& change = {},
                               bool unblinded_outputs = false) {
    namespace t = elements::pset_type;
    elements::Pset pset;
    pset.add_input({utxo.txid, utxo.vout});
    pset.add_output(outside_script(), pay, policy_asset());
    std::uint64_t left = utxo.value - pay;
    const std::uint64_t each = utxo.value / 8;
    for (const auto& a : change) {
      const elements::ByteView pk(a.public_key.data(), a.public_key.size());
      const bool nested = a.kind == WalletScriptKind::P2shP2wpkh;
      auto& out = pset.add_output(nested ? elements::p2sh_p2wpkh_script(pk) : elements::p2wpkh_script(elements::hash160(pk)),
                                  each, policy_asset());
      out.set(elements::pset_key(t::kOutBip32Derivation, pk), origin(a.path));
      if (nested) out.set(elements::pset_key(t::kOutRedeemScript), elements::p2wpkh_script(elements::hash160(pk)));
      left -= each;
    }
    pset.add_output(elements::Bytes{}, left, policy_asset());
    const auto& pub = *utxo.public_key;
    pset.input(0).set(elements::pset_key(t::kInWitnessUtxo), spent_output(utxo.script_pubkey));
    pset.input(0).set(elements::pset_key(t::kInBip32Derivation, elements::ByteView(pub.data(), pub.size())),
                      origin(utxo_path()));
    if (unblinded_outputs) return pset;
    const elements::Bytes receiver_secret(32, 0x11);
    const auto receiver = *elements::public_key_of(receiver_secret);
    pset.output(0).set(elements::pset_elements_key(t::kElOutBlindingPubkey), elements::Bytes(receiver.begin(), receiver.end()));
    // The change to the wallet's own blinding keys, which open it.
    for (std::size_t i = 0; i < change.size(); ++i) {
      const auto a = elements::parse_address(change[i].address,
                                             brevisto_types::env_address_params(brevisto_types::Env::LocalRegtest));
      EXPECT_TRUE(a && a->blinding_pubkey);
      pset.output(i + 1).set(elements::pset_elements_key(t::kElOutBlindingPubkey),
                             elements::Bytes(a->blinding_pubkey->begin(), a->blinding_pubkey->end()));
    }
    const brevisto_common::pset_blind::UtxoSecrets input{utxo.asset, utxo.asset_bf, utxo.value_bf, utxo.value};
    EXPECT_TRUE(brevisto_common::pset_blind::blind_pset(pset, std::span(&input, 1), {}));
    return pset;
  }

  bool shown(const std::string& text) {
    for (const auto& m : w.posts_of(From::kShowMessage))
      if (m.show_message().text() == text) return true;
    return false;
  }
  std::size_t device_signings() {
    const auto asked = jade->methods();
    return static_cast<std::size_t>(std::count(asked.begin(), asked.end(), "sign_liquid_tx"));
  }

  brevisto_testing::pin_server::PinServer pin;
  std::unique_ptr<brevisto_testing::jade::JadePeer> jade;
  WalletUtxo utxo;
};

TEST_F(JadeConnectFixture, SignRequestIsSignedOnTheDeviceWithItsChangeKnownByKeyOrigin) {
  const std::vector<KitAddress> change = {change_address(0, 3), change_address(1, 5)};
  ASSERT_EQ(change[1].kind, WalletScriptKind::P2shP2wpkh);
  const auto pset = blinded_spend(utxo.value / 2, change);
  relay.push_sign_request({"j1", "dex.example", pset.to_base64(), 30000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();
  w.send_ui(accept_shown("j1"));
  ASSERT_TRUE(relay.wait_actions(1)) << logs.dump();
  const json accepted = action(0);
  ASSERT_TRUE(accepted.contains("AcceptSignRequest")) << accepted.dump();
  auto signed_pset = elements::Pset::from_base64(accepted["AcceptSignRequest"]["pset"].get<std::string>());
  ASSERT_TRUE(signed_pset);
  const auto& pub = *utxo.public_key;
  const auto* sig = signed_pset->input(0).get(
      elements::pset_key(elements::pset_type::kInPartialSig, elements::ByteView(pub.data(), pub.size())));
  ASSERT_NE(sig, nullptr);
  const auto tx = pset.unsigned_transaction();
  ASSERT_TRUE(tx);
  elements::SegwitV0Sighasher sighasher(*tx);
  const auto hash = sighasher.sighash(0, utxo.script_code, utxo.value_commitment, elements::kSighashAll);
  ASSERT_TRUE(hash);
  EXPECT_TRUE(elements::verify_ecdsa(elements::ByteView(pub.data(), pub.size()), *hash,
                                     elements::Bytes(sig->begin(), sig->end() - 1)));
  bool sign_tx = false;
  for (const auto& m : w.posts_of(From::kJadeStatus)) sign_tx = sign_tx || m.jade_status().status() == From::JadeStatus::SIGN_TX;
  EXPECT_TRUE(sign_tx);

  // The device was told every output but the fee from the PSET's blind
  // proofs, and the two wallet outputs as change by their origin's path and
  // script kind (the peer derives each and refuses a script it does not pay).
  ASSERT_EQ(device_signings(), 1u);
  for (const auto& r : jade->requests()) {
    const auto* params = r.find("params");
    if (*r.find("method")->get<std::string>() == "tx_input") {
      const auto* path = params->find("path");
      ASSERT_NE(path, nullptr);
      ASSERT_EQ(path->get<brevisto_jade::CborArray>()->size(), 5u);
      EXPECT_EQ(*(*path->get<brevisto_jade::CborArray>())[4].get<brevisto_jade::CborValue::Integer>(), utxo.index);
    }
    if (*r.find("method")->get<std::string>() != "sign_liquid_tx") continue;
    const auto& commitments = *params->find("trusted_commitments")->get<brevisto_jade::CborArray>();
    ASSERT_EQ(commitments.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
      ASSERT_FALSE(commitments[i].is_null()) << i;
      EXPECT_NE(commitments[i].find("value_blind_proof"), nullptr);
      EXPECT_EQ(commitments[i].find("abf"), nullptr);
    }
    EXPECT_TRUE(commitments[3].is_null());
    const auto& marks = *params->find("change")->get<brevisto_jade::CborArray>();
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_TRUE(marks[0].is_null());
    EXPECT_TRUE(marks[3].is_null());
    ASSERT_FALSE(marks[1].is_null());
    ASSERT_FALSE(marks[2].is_null());
    EXPECT_EQ(*marks[1].find("variant")->get<std::string>(), "wpkh(k)");
    EXPECT_EQ(*marks[2].find("variant")->get<std::string>(), "sh(wpkh(k))");
  }
}

// Each PSET the device cannot be told about truthfully is refused before
// the device is asked, with the reason shown; the request stays open.
TEST_F(JadeConnectFixture, SignRequestsTheDeviceCannotSignAreRefusedBeforeItIsAsked) {
  namespace t = elements::pset_type;
  const elements::Bytes p2pkh = elements::p2pkh_script(elements::Bytes(20, 0x42));
  const elements::Bytes wsh = elements::p2wsh_script(elements::Bytes(32, 0x43));
  const auto& pub = *utxo.public_key;
  const elements::ByteView pk(pub.data(), pub.size());
  // A P2SH script the wallet does not pay (an output of its own script that
  // its key cannot open is refused before it is shown).
  const auto stranger = *elements::public_key_of(elements::Bytes(32, 0x07));
  const elements::Bytes p2sh = elements::p2sh_p2wpkh_script(elements::ByteView(stranger.data(), stranger.size()));
  // A second input of the wallet's key that the wallet has not synced.
  auto add_own_input = [&](elements::Pset& p, const elements::Bytes& spent) {
    auto& in = p.add_input({elements::Hash256{0x5a}, 7});
    if (!spent.empty()) in.set(elements::pset_key(t::kInWitnessUtxo), spent);
    in.set(elements::pset_key(t::kInBip32Derivation, pk), origin(utxo_path()));
  };
  auto own_output = [&](elements::Pset& p, const elements::Bytes& script) {
    p.output(0).set(elements::pset_key(t::kOutScript), script);
    p.output(0).set(elements::pset_key(t::kOutBip32Derivation, pk), origin(utxo_path()));
  };
  auto drop_from_payment = [](std::uint64_t field) {
    return [field](elements::Pset& p) { p.output(0).erase(elements::pset_elements_key(field)); };
  };
  struct Case {
    std::string name;
    std::function<void(elements::Pset&)> tamper;
    std::string error;
  };
  const std::vector<Case> cases = {
      {"payment without commitments", [](elements::Pset&) {}, "no asset_comm in output 0"},
      {"payment without its blinding key", drop_from_payment(t::kElOutBlindingPubkey), "no blinding_key in output 0"},
      {"own input without its spent output",
       [&](elements::Pset& p) { p.input(0).erase(elements::pset_key(t::kInWitnessUtxo)); },
       "missing witness_utxo for input 0"},
      {"another's input without its spent output",
       [&](elements::Pset& p) { p.add_input({elements::Hash256{0x5b}, 1}); }, "missing witness_utxo for input 1"},
      {"own input spending an explicit output",
       [&](elements::Pset& p) { add_own_input(p, spent_output(utxo.script_pubkey, false)); },
       "the input 1 must be blinded"},
      {"own input spending a P2PKH output", [&](elements::Pset& p) { add_own_input(p, spent_output(p2pkh)); },
       "unsupported spending script pubkey: " + elements::hex_encode(p2pkh)},
      {"own input spending P2WSH without its script", [&](elements::Pset& p) { add_own_input(p, spent_output(wsh)); },
       "previous script pubkey is wsh but witness script is missing in input 1"},
      {"own output of an unknown kind", [&](elements::Pset& p) { own_output(p, p2pkh); },
       "unsupported output script_pubkey: " + elements::hex_encode(p2pkh)},
      {"own P2SH output without its redeem script",
       [&](elements::Pset& p) { own_output(p, p2sh); }, "no output redeem_script"},
      {"own P2SH output that is not P2WPKH",
       [&](elements::Pset& p) {
         own_output(p, p2sh);
         p.output(0).set(elements::pset_key(t::kOutRedeemScript), p2pkh);
       },
       "unsupported output redeem_script: " + elements::hex_encode(p2pkh)},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const auto& c = cases[n];
    SCOPED_TRACE(c.name);
    auto pset = blinded_spend(utxo.value / 2, {}, n == 0);
    c.tamper(pset);
    const std::string id = "bad" + std::to_string(n);
    relay.push_sign_request({id, "dex.example", pset.to_base64(), 60000});
    ASSERT_TRUE(eventually([&] { return signer_requests().size() == n + 1; })) << logs.dump();
    w.send_ui(accept_shown(id));
    ASSERT_TRUE(eventually([&] { return shown("PSET sign failed: " + c.error); })) << logs.dump();
    EXPECT_FALSE(cancelled(id));
  }
  EXPECT_TRUE(relay.actions().empty());
  EXPECT_EQ(device_signings(), 0u);
}

TEST_F(ConnectFixture, RequestsThatCannotBeShownAreRefusedAtOnce) {
  login();
  const WalletUtxo utxo = first_utxo();
  const std::string good_pset = spend_pset(utxo, 1000).to_base64();
  struct Case {
    std::string id;
    std::string domain;
    std::string pset;  // empty: a connect request
    std::string message;  // the message shown, if any
  };
  const std::vector<Case> cases = {
      {"bad-pset", "dex.example", "not a pset!", "invalid sign request from dex.example: invalid base64"},
      {"bad-origin-path", "dex.example/login", good_pset, ""},
      {"bad-origin-user", "user@dex.example", good_pset, ""},
      {"bad-origin-bidi", "dex\u202e.example", good_pset, ""},
      {"bad-origin-blank", "dex.example evil.example", "", ""},
  };
  std::size_t expected_actions = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    if (c.pset.empty()) {
      relay.push_login_request(c.id, c.domain, 60000);
    } else {
      relay.push_sign_request({c.id, c.domain, c.pset, 60000});
    }
    ++expected_actions;
    ASSERT_TRUE(relay.wait_actions(expected_actions)) << logs.dump();
    const json refused = action(expected_actions - 1);
    const std::string kind = c.pset.empty() ? "CancelLoginRequest" : "CancelSignRequest";
    EXPECT_EQ(refused, (json{{kind, {{"request_id", c.id}}}}));
    if (!c.message.empty()) {
      bool shown = false;
      for (const auto& m : w.posts_of(From::kShowMessage)) shown = shown || m.show_message().text() == c.message;
      EXPECT_TRUE(shown) << logs.dump();
    }
  }
  EXPECT_TRUE(signer_requests().empty());

  // A link that is no connect link is shown with its reason; the request
  // the app sent is logged without the link.
  To link;
  link.mutable_app_link()->set_url("corvalink://nowhere/?request_id=secret-id-123");
  w.send_ui(link);
  ASSERT_TRUE(eventually([&] {
    for (const auto& m : w.posts_of(From::kShowMessage)) {
      if (m.show_message().text().ends_with(": corvalink://nowhere/?request_id=secret-id-123")) return true;
    }
    return false;
  })) << logs.dump();
  for (const auto& line : logs.lines()) {
    if (line.find("from ui") != std::string::npos) EXPECT_EQ(line.find("secret-id-123"), std::string::npos) << line;
  }
  EXPECT_EQ(relay.actions().size(), expected_actions);

  // Connect links reach the state machine under their kind's name.
  for (const char* url : {"corvalink://login/?request_id=l1", "corvalink://sign/?request_id=s1&mobile=true"}) {
    To open;
    open.mutable_app_link()->set_url(url);
    w.send_ui(open);
  }
  w.settle();
  EXPECT_EQ(logs.count_containing("input: AppLink(type: Login, mobile: false)"), 1u) << logs.dump();
  EXPECT_EQ(logs.count_containing("input: AppLink(type: Sign, mobile: true)"), 1u) << logs.dump();
}

TEST(WalletConnectWorker, LinksWithoutAWalletAndOriginsOfRelayRecords) {
  WorkerHarness w;
  w.start();
  To link;
  link.mutable_app_link()->set_url("corvalink://login/?request_id=abc");
  w.send_ui(link);
  w.send_ui(signer_response("abc", true));
  w.settle();
  const auto messages = w.posts_of(From::kShowMessage);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].show_message().text(), "Create or import a new wallet");
  EXPECT_TRUE(w.posts_of(From::kSignerRequest).empty());

  const std::vector<std::pair<std::string, std::optional<std::string>>> origins = {
      {"dex.example", "dex.example"},
      {"DEX.Example", "dex.example"},
      {"127.0.0.1:3000", "127.0.0.1:3000"},
      {"https://dex.example", "dex.example"},
      {"https://dex.example:8443/", "dex.example:8443"},
      {"[::1]:8080", "[::1]:8080"},
      {"", std::nullopt},
      {"dex.example/path", std::nullopt},
      {"dex.example?x=1", std::nullopt},
      {"a@dex.example", std::nullopt},
      {"javascript://dex.example", std::nullopt},
      {"d%65x.example", std::nullopt},
      {"dex.example\n", std::nullopt},
      {"d\xc3\xa9x.example", std::nullopt},
  };
  for (const auto& [domain, expected] : origins) {
    EXPECT_EQ(checked_origin(domain), expected) << domain;
  }
}

// A request that names the wallet's coin under another of the wallet's keys:
// the device signs with the key it is told, and every check on the way
// finds that signature good for that key, but it cannot spend the coin. The
// last check before the PSET goes back to the web app stops it.
TEST_F(JadeConnectFixture, ASignatureThatCannotSpendItsCoinNeverReachesTheWebApp) {
  namespace t = elements::pset_type;
  w.on_worker([&](WorkerData& data) {
    for (const auto& u : data.wallet_data->state->utxos[brevisto::proto::REG])
      if (u.kind == WalletScriptKind::P2wpkh && u.asset == policy_asset() && u.value_commitment.is_commitment()) utxo = u;
  });
  ASSERT_EQ(utxo.kind, WalletScriptKind::P2wpkh);
  KitAddress next;
  w.on_worker([&](WorkerData& data) { next = *data.wallet_data->state->kit->address(0, utxo.is_internal, utxo.index + 1); });
  auto pset = blinded_spend(utxo.value / 2);
  const auto& pub = *utxo.public_key;
  pset.input(0).erase(elements::pset_key(t::kInBip32Derivation, elements::ByteView(pub.data(), pub.size())));
  auto path = utxo_path();
  path.back() = utxo.index + 1;
  pset.input(0).set(
      elements::pset_key(t::kInBip32Derivation, elements::ByteView(next.public_key.data(), next.public_key.size())),
      origin(path));
  relay.push_sign_request({"k1", "dex.example", pset.to_base64(), 60000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();
  w.send_ui(accept_shown("k1"));
  ASSERT_TRUE(eventually([&] { return shown("PSET sign failed: signature check failed: input 0: unexpected witness"); }))
      << logs.dump();
  EXPECT_EQ(device_signings(), 1u);
  EXPECT_TRUE(relay.actions().empty());
  EXPECT_FALSE(cancelled("k1"));
}

}  // namespace
}  // namespace brevisto_client::worker

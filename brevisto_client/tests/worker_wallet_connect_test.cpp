// Web-app connections in the worker against the connect relay test peer,
// with a wallet synced from the regtest fixture chain: the relay login with
// the wallet's connect key, connect requests answered with the user's
// decision, sign requests shown with their effect on the wallet and signed
// once accepted, refusals, removals and sessions.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/wallet_connect.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_types/config.h"
#include "elements/address.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/pset.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "testing/electrum/electrum_server.h"
#include "testing/jade/locked_peer.h"
#include "testing/pin_server/pin_server.h"
#include "testing/ws/connect_relay.h"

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

  w.send_ui(signer_response("q1", true));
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

// A request spending no coin the wallet knows (one it has not synced yet,
// or another wallet's) is never answered as signed: accepting it says so
// and leaves it open for the user's next answer.
TEST_F(ConnectFixture, AcceptingARequestWithNothingToSignLeavesItOpen) {
  login();
  WalletUtxo foreign = first_utxo();
  foreign.txid.fill(0x5a);
  relay.push_sign_request({"q9", "dex.example", spend_pset(foreign, 1000).to_base64(), 60000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();

  w.send_ui(signer_response("q9", true));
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

// The same wallet on a Jade: the device signs the request's input (its
// anti-exfil signature checked by the host) and the partial signature goes
// back to the web application.
TEST_F(ConnectFixture, SignRequestOfAJadeWalletIsSignedOnTheDevice) {
  brevisto_testing::pin_server::PinServer pin;
  const auto options =
      brevisto_testing::jade::locked_peer_options(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), pin);
  ASSERT_TRUE(options);
  brevisto_testing::jade::JadePeer jade(*options);
  w.pin_server = brevisto_common::PinServerSettings{pin.url(), pin.public_key_hex(), pin.ca_file()};
  To choice;
  choice.mutable_login()->set_jade_id(jade.jade_id());
  login(choice);
  WalletUtxo utxo;
  w.on_worker([&](WorkerData& data) {
    for (const auto& u : data.wallet_data->state->utxos[brevisto::proto::REG])
      if (u.asset == policy_asset() && u.public_key && u.value_commitment.is_commitment()) utxo = u;
  });
  ASSERT_TRUE(utxo.public_key);
  const auto pset = spend_pset(utxo, utxo.value / 2);
  relay.push_sign_request({"j1", "dex.example", pset.to_base64(), 30000});
  ASSERT_TRUE(eventually([&] { return signer_requests().size() == 1; })) << logs.dump();
  w.send_ui(signer_response("j1", true));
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

}  // namespace
}  // namespace brevisto_client::worker

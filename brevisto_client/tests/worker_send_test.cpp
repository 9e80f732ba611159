// Payments through the worker: createTx and sendTx of the app against the
// fixture wallet served by the Electrum test peer.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_types/config.h"
#include "elements/encoding.h"
#include "elements/pset.h"
#include "elements/transaction.h"
#include "brevisto_client/worker/payjoin_config.h"
#include "brevisto_client/worker/send.h"
#include "testing/electrum/electrum_server.h"
#include "testing/payjoin/payjoin_server.h"

namespace brevisto_client::worker {
namespace {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
using nlohmann::json;

// Takes payments through their two steps: a create request returns a summary with an id, and a
// send request naming that id broadcasts the transaction the worker kept. The worker runs with its
// trading link failing and with an Electrum peer serving the fixture chain, whose balances must be
// synced before anything can be spent. Tests compare the reply to the app with the bytes the peer
// was given and with the settings store. Faults are set on the test servers between steps, to see
// what a failure leaves behind. The last test adds a payjoin server that brings its own coin for
// the fee.
class WorkerSend : public ::testing::Test {
 protected:
  void SetUp() override {
    auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
    ASSERT_TRUE(chain);
    electrum = std::make_unique<brevisto_testing::electrum::Server>(std::move(*chain));
    w.real_clock = true;
    // Payments need only the wallet and Electrum, so the link to the trading server is made to
    // fail.
    w.connect_succeeds(false);
    w.start(brevisto_types::Env::LocalRegtest);
    w.use_electrum(electrum->port());
    // The coins are there to spend once the node's balances are.
    w.login_phrase(wallet["mnemonic"].get<std::string>());
    ASSERT_TRUE(w.synced_to(fixture_balances(wallet))) << logs.dump();
  }

  // A receive address of the wallet itself: the payment comes back to it.
  std::string own_address() {
    To recv;
    recv.set_get_recv_address(brevisto::proto::REG);
    w.send_ui(recv);
    w.settle();
    return w.posts_of(From::kRecvAddress).back().recv_address().addr().addr();
  }

  // Counts the replies before and after, so a request that gets no answer, or two, fails here and
  // a stale reply is not taken for the new one.
  From::CreateTxResult create(const To& request) {
    const auto before = w.posts_of(From::kCreateTxResult).size();
    w.send_ui(request);
    w.settle();
    const auto replies = w.posts_of(From::kCreateTxResult);
    EXPECT_EQ(replies.size(), before + 1);
    return replies.back().create_tx_result();
  }

  // Builds a request with a single recipient, at index 0. Tests add coins, a fee asset or a fee
  // deduction to the returned message.
  To payment(const std::string& address, std::int64_t amount,
             std::string asset = std::string(brevisto_types::config::kRegtestPolicyAsset)) {
    To to;
    auto* a = to.mutable_create_tx()->add_addressees();
    a->set_address(address);
    a->set_amount(amount);
    a->set_asset_id(asset);
    return to;
  }

  CaptureLogger logs;
  json wallet = chain_fixture_json("wallet.json");
  std::unique_ptr<brevisto_testing::electrum::Server> electrum;
  // Declared after the Electrum server, so it is destroyed first, while the server still exists.
  WorkerHarness w;
};

TEST_F(WorkerSend, CreateTxRefusesBadRequestsWithTheirTexts) {
  const std::string own = own_address();
  const auto& coin = wallet["listunspent"][0];
  const std::string coin_txid = coin["txid"].get<std::string>();
  const std::uint32_t coin_vout = coin["vout"].get<std::uint32_t>();

  // Naming one coin twice must not let its value count twice.
  To twice = payment(own, 1000);
  for (int i = 0; i < 2; ++i) {
    auto* u = twice.mutable_create_tx()->add_utxos();
    u->set_txid(coin_txid);
    u->set_vout(coin_vout);
  }
  To unknown = payment(own, 1000);
  auto* missing = unknown.mutable_create_tx()->add_utxos();
  // Well-formed but not in the wallet, so the lookup fails and not the parsing.
  missing->set_txid(std::string(64, 'a'));
  missing->set_vout(0);
  To deduct_past_end = payment(own, 1000);
  // One recipient leaves 0 as the only valid index.
  deduct_past_end.mutable_create_tx()->set_deduct_fee_output(3);
  To no_recipients;
  // Calling the mutable accessor is enough to select this kind of request, with an empty recipient
  // list.
  no_recipients.mutable_create_tx();
  // The digits are grouped as 21'000'000 coins of 100'000'000 units each; the amount still fits a
  // signed 64-bit integer.
  To too_much = payment(own, 21'000'000'00000000);

  const struct {
    const char* name;
    To request;
    std::string error;
  } cases[] = {
      {"same outpoint twice", twice, "Condition failed: `selected_outpoints.len() == selected.len()`"},
      {"unknown outpoint", unknown, "Not all UTXOs found, please try again"},
      {"fee from a missing output", deduct_past_end,
       "invalid args: can't deduct network fee from the output, no such index"},
      {"no recipients", no_recipients, "Condition failed: `!recipients.is_empty()`"},
      {"more than the wallet holds", too_much, "insufficient funds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto reply = create(c.request);
    EXPECT_FALSE(reply.has_created_tx());
    EXPECT_EQ(reply.error_msg(), c.error);
  }
  // An address of another network names the address in its error.
  const auto foreign = create(payment(
      "lq1qq08xhpgpaj8zm2598y3x72g83zlf2tayyd67lncxnzaccfyu3epa9wkung00l5kdk7qnx83j2m6cuutzw6w270xy438w3wany", 1000));
  // The lq prefix belongs to confidential addresses of the main Liquid network, while the worker
  // runs on regtest. Only the start of the text is compared.
  EXPECT_TRUE(foreign.error_msg().starts_with("invalid address lq1qq08")) << foreign.error_msg();

  To unknown_id;
  unknown_id.mutable_send_tx()->set_id(std::string(64, 'b'));
  w.send_ui(unknown_id);
  w.settle();
  ASSERT_EQ(w.posts_of(From::kSendResult).size(), 1u);
  EXPECT_EQ(w.posts_of(From::kSendResult)[0].send_result().error_msg(), "can't find created tx");
  // Covers the whole test: no refused request put anything on the network.
  EXPECT_TRUE(electrum->broadcasts().empty());
}

// A broadcast the server refuses keeps the created transaction: the same
// id sends once the server takes it, and the result comes with the sync
// that finds it, its output secrets stored in the settings.
TEST_F(WorkerSend, FailedBroadcastKeepsTheTransactionForARetry) {
  const auto created = create(payment(own_address(), 250'000));
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  const std::string id = created.created_tx().id();
  // The reply carries the transaction itself, as an unsigned PSET of that id.
  const auto pset = elements::Pset::from_base64(created.created_tx().pset());
  ASSERT_TRUE(pset);
  const auto unsigned_tx = pset->unsigned_transaction();
  ASSERT_TRUE(unsigned_tx);
  // Signatures of segwit inputs lie in the witness, which the txid leaves out, so the unsigned
  // transaction already has the id of the one broadcast later.
  EXPECT_EQ(elements::hex_encode_reversed(unsigned_tx->txid()), id);
  EXPECT_EQ(unsigned_tx->inputs.size(), static_cast<std::size_t>(created.created_tx().input_count()));

  brevisto_testing::electrum::Fault refuse;
  // Turns the peer's reply into a JSON-RPC error by swapping result for error. The rest, including
  // the id that matches it to the request, stays as it was.
  refuse.edit = [](const std::string& reply) {
    auto j = json::parse(reply);
    j.erase("result");
    j["error"] = {{"code", 1}, {"message", "min relay fee not met"}};
    return j.dump();
  };
  electrum->set_fault("blockchain.transaction.broadcast", refuse);
  To send;
  send.mutable_send_tx()->set_id(id);
  send.mutable_send_tx()->set_request_id(61);
  w.send_ui(send);
  w.settle();
  auto results = w.posts_of(From::kSendResult);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].send_result().has_error_msg());
  EXPECT_EQ(results[0].send_result().request_id(), 61u) << "the result names the broadcast it answers";
  // Searched for and not compared whole, since the worker may put its own words around the
  // server's.
  EXPECT_NE(results[0].send_result().error_msg().find("min relay fee not met"), std::string::npos)
      << results[0].send_result().error_msg();
  // Secrets are stored only for a transaction that went out.
  EXPECT_TRUE(w.store->stored().tx_secrets.empty());

  electrum->clear_faults();
  // Same transaction id with a new request id: the retry must be answered as 62, not as the first
  // attempt.
  send.mutable_send_tx()->set_request_id(62);
  w.send_ui(send);
  // Polls, because success is reported only when a sync finds the transaction, which can be after
  // the worker has settled.
  ASSERT_TRUE(eventually([&] { return w.posts_of(From::kSendResult).size() == 2; })) << logs.dump();
  const auto sent = w.posts_of(From::kSendResult)[1].send_result();
  ASSERT_TRUE(sent.has_tx_item()) << sent.error_msg();
  EXPECT_EQ(sent.tx_item().id(), id);
  EXPECT_EQ(sent.request_id(), 62u) << "the result of the sync names the broadcast it answers";

  // The last broadcast is the accepted one, whether or not the peer also recorded the refused
  // attempt.
  const auto raw = electrum->broadcasts().back();
  const auto tx = elements::Transaction::parse(raw);
  ASSERT_TRUE(tx);
  EXPECT_EQ(elements::hex_encode_reversed(tx->txid()), id);
  const auto secrets = w.store->stored().tx_secrets;
  ASSERT_EQ(secrets.size(), 1u);
  // The secrets are filed under the txid, so they can be found again for this transaction.
  EXPECT_EQ(secrets.begin()->first.to_hex(), id);
  EXPECT_FALSE(secrets.begin()->second.empty());

  // Sent once: the id is gone afterwards.
  w.send_ui(send);
  w.settle();
  EXPECT_EQ(w.posts_of(From::kSendResult).back().send_result().error_msg(), "can't find created tx");
  // The recovery phrase gives full control of the wallet, so it must not show up in any log line.
  EXPECT_EQ(logs.count_containing(wallet["mnemonic"].get<std::string>()), 0u);
}

// A node that does not discount confidential outputs wants 0.1 sat per vbyte
// of the full size: the fee meets it, and the reply's rate is on that size.
TEST_F(WorkerSend, FeeMeetsTheRelayMinimumOfTheFullSize) {
  // Set before the transaction is created, as the fee is fixed at that step and not on sending.
  electrum->set_min_relay_fee_rate(0.1);
  const auto created = create(payment(own_address(), 250'000));
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  const auto& tx = created.created_tx();
  EXPECT_GE(static_cast<std::uint64_t>(tx.network_fee()), min_relay_fee(static_cast<std::uint64_t>(tx.vsize())));
  EXPECT_DOUBLE_EQ(tx.fee_per_byte(), static_cast<double>(tx.network_fee()) / static_cast<double>(tx.vsize()));
  EXPECT_GE(tx.fee_per_byte(), 0.1);
  // The lower bound proves the minimum is met, the upper one that little is overpaid. At a vsize
  // of 2500, fees from 250 to 274 pass.
  EXPECT_LT(tx.fee_per_byte(), 0.11);
  // If the two sizes were equal, the test could not tell which of them the fee was based on.
  EXPECT_GT(tx.vsize(), tx.discount_vsize());

  To send;
  send.mutable_send_tx()->set_id(tx.id());
  w.send_ui(send);
  ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSendResult).empty(); })) << logs.dump();
  const auto sent = w.posts_of(From::kSendResult)[0].send_result();
  EXPECT_TRUE(sent.has_tx_item()) << sent.error_msg();
  EXPECT_EQ(electrum->broadcasts().size(), 1u);
}

// The fee taken out of the named recipient: it receives the amount less the
// fee, and the whole amount leaves the wallet's L-BTC.
TEST_F(WorkerSend, DeductsTheFeeFromTheNamedRecipient) {
  To request = payment(own_address(), 400'000);
  request.mutable_create_tx()->set_deduct_fee_output(0);
  const auto created = create(request);
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  const auto& tx = created.created_tx();
  EXPECT_GT(tx.network_fee(), 0);
  // With a fee of 250 the recipient would get 399'750.
  EXPECT_EQ(tx.addressees(0).amount(), 400'000 - tx.network_fee());
  // Taking the fee from the recipient must not push it below the relay minimum.
  EXPECT_GE(static_cast<std::uint64_t>(tx.network_fee()), min_relay_fee(static_cast<std::uint64_t>(tx.vsize())));
}

// The asset both sent and used for the fee below, so the fixture wallet must hold more than the
// 5'000'000 paid.
const std::string kPayjoinFxusd = "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3";

// Sets the payjoin address for one scope. The destructor restores it even when a failed ASSERT
// leaves the test early, so later tests do not inherit it.
struct PayjoinUrl {
  // EXPECT and not ASSERT, because ASSERT returns from the function and gtest does not allow that
  // in a constructor.
  explicit PayjoinUrl(const std::string& url) { EXPECT_TRUE(set_payjoin_url_setting(url)); }
  ~PayjoinUrl() { reset_payjoin_url_setting(); }
};

// The network fee paid in FXUSD: the payjoin server's coin pays it, the
// wallet signs only its own inputs, and the node takes the transaction.
TEST_F(WorkerSend, PaysTheNetworkFeeInAnotherAssetThroughPayjoin) {
  electrum->set_min_relay_fee_rate(0.1);
  brevisto_testing::payjoin::Server payjoin({.policy_asset = *elements::hex_decode_reversed(
                                                 brevisto_types::config::kRegtestPolicyAsset)
                                                 .transform([](auto b) {
                                                   // Copies the decoded bytes into the fixed-size hash
                                                   // the server takes. The copy has no bounds check, so
                                                   // the asset id must decode to no more than the hash
                                                   // holds: 64 hex digits for 32 bytes.
                                                   elements::Hash256 h{};
                                                   std::copy(b.begin(), b.end(), h.begin());
                                                   return h;
                                                 })});
  // Declared after the server, so the setting is restored before the server goes away.
  PayjoinUrl url(payjoin.base_url());
  const std::string own = own_address();

  // The request itself is valid and is used again for the successful payment; in the loop only the
  // server's behaviour changes.
  To hostile = payment(own, 5'000'000, kPayjoinFxusd);
  hostile.mutable_create_tx()->set_fee_asset_id(kPayjoinFxusd);
  const struct {
    brevisto_testing::payjoin::Fault fault;
    std::string error;
  } faults[] = {
      {brevisto_testing::payjoin::Fault::ServerError, "unexpected server error: no liquidity"},
      {brevisto_testing::payjoin::Fault::WrongCommitment, "payjoin server UTXO commitments do not match"},
      {brevisto_testing::payjoin::Fault::FinalizeClientInput, "the payjoin server finalized an input that is not its own"},
  };
  for (const auto& f : faults) {
    SCOPED_TRACE(f.error);
    payjoin.set_fault(f.fault);
    const auto reply = create(hostile);
    // A server that fails or breaks the agreed exchange must leave the app with no transaction to
    // send.
    EXPECT_FALSE(reply.has_created_tx());
    EXPECT_EQ(reply.error_msg(), f.error);
  }
  // Without the reset the last fault would also spoil the payments below.
  payjoin.set_fault(brevisto_testing::payjoin::Fault::None);

  To deduct_other = payment(own, 5'000'000, kPayjoinFxusd);
  deduct_other.mutable_create_tx()->set_fee_asset_id(std::string(brevisto_types::config::kRegtestPolicyAsset));
  // Output 0 pays FXUSD while the fee is due in the policy asset, so it cannot be taken from that
  // output.
  deduct_other.mutable_create_tx()->set_deduct_fee_output(0);
  EXPECT_EQ(create(deduct_other).error_msg(), "can't deduct fee from the specified output");

  const auto created = create(hostile);
  ASSERT_TRUE(created.has_created_tx()) << created.error_msg();
  const auto& summary = created.created_tx();
  EXPECT_GT(summary.server_fee(), 0);
  EXPECT_GE(static_cast<std::uint64_t>(summary.network_fee()), min_relay_fee(static_cast<std::uint64_t>(summary.vsize())));
  // Nothing was deducted, so the recipient gets the full amount and the fees come on top.
  EXPECT_EQ(summary.addressees(0).amount(), 5'000'000);

  To send;
  send.mutable_send_tx()->set_id(summary.id());
  w.send_ui(send);
  // Waiting for either outcome ends the poll at once on a failed send, and the next check prints
  // its error. That text is evaluated only on failure, so an empty result list does no harm on
  // success.
  ASSERT_TRUE(eventually([&] { return !electrum->broadcasts().empty() || !w.posts_of(From::kSendResult).empty(); }))
      << logs.dump();
  ASSERT_EQ(electrum->broadcasts().size(), 1u) << w.posts_of(From::kSendResult)[0].send_result().error_msg();
  const auto tx = elements::Transaction::parse(electrum->broadcasts()[0]);
  ASSERT_TRUE(tx);
  EXPECT_EQ(elements::hex_encode_reversed(tx->txid()), summary.id());
  bool server_input = false;
  for (const auto& in : tx->inputs) {
    // Two witness items are the signature and public key of a key-hash input, so the wallet's
    // inputs and the server's are all signed.
    EXPECT_EQ(in.witness.script_witness.size(), 2u);
    server_input = server_input || in.prevout.txid == payjoin.coin_txid();
  }
  EXPECT_TRUE(server_input);
  // The other two faults and the refused deduction end before the server signs anything.
  EXPECT_EQ(payjoin.signed_count(), 2u);  // the refused finalization and this one
}

}  // namespace
}  // namespace brevisto_client::worker

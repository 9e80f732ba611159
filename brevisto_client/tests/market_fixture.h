#pragma once
// A wallet synced from the regtest fixture chain and logged in against the
// trading-server test peer with its market sub-API (the dealer completes
// accepted swaps), and the check that a swap transaction is complete.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_client/tests/worker_test_harness.h"
#include "brevisto_client/worker/market_worker.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "brevisto_client/worker/ws_link.h"
#include "brevisto_types/config.h"
#include "elements/ecdsa.h"
#include "elements/pset.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "testing/electrum/electrum_server.h"
#include "testing/ws/market_peer.h"
#include "testing/ws/trading_server.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace brevisto_client::worker::market_fixture {

using namespace testing;
using brevisto::proto::From;
using brevisto::proto::To;
namespace mkt = brevisto_api::mkt;

constexpr std::string_view kFxusd = "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3";

inline brevisto_api::Asset asset(std::string_view id, std::string name) {
  brevisto_api::Asset a;
  a.asset_id = *brevisto_types::AssetId::from_hex(id);
  a.name = name;
  a.ticker = name;
  return a;
}

inline brevisto_api::AssetPair pair() {
  return {*brevisto_types::AssetId::from_hex(brevisto_types::config::kRegtestPolicyAsset),
          *brevisto_types::AssetId::from_hex(kFxusd)};
}

inline brevisto::proto::AssetPair proto_pair() { return asset_pair_to_proto(pair()); }

// A wallet synced from the fixture chain, logged in against the market peer.
class MarketFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto loaded = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
    ASSERT_TRUE(loaded);
    chain = *loaded;
    electrum = std::make_unique<brevisto_testing::electrum::Server>(*loaded);
    peer.answer_login_sequence(std::string(brevisto_types::config::kRegtestPolicyAsset), std::string(64, '5'));
    brevisto_api::AssetsResponse assets{{asset(brevisto_types::config::kRegtestPolicyAsset, "L-BTC"),
                                         asset(kFxusd, "FXUSD")}};
    peer.answer_ok("Assets", "{\"Assets\":" + brevisto_api::to_json(assets) + "}");
    peer.answer_ok("RegisterAddresses", R"({"RegisterAddresses":null})");
    market.set_prevouts([this](const elements::OutPoint& o) { return prevout(o); });

    brevisto_testing::ws::MarketPeer::Config config;
    config.markets.markets = {mkt::MarketInfo{pair(), brevisto_api::AssetType::Quote,
                                              brevisto_api::MarketType::Stablecoin}};
    mkt::PublicOrder resting;
    resting.order_id = brevisto_api::OrdId{42};
    resting.asset_pair = pair();
    resting.trade_dir = brevisto_api::TradeDir::Buy;
    resting.amount = 50'000;
    resting.price = *brevisto_api::NormalFloat::make(25'000.0);
    resting.online = true;
    config.book = {resting};
    config.chart = {brevisto_api::ChartPoint{"2026-12-15T00:00:00Z", 1, 2, 3, 0.5, 10}};
    mkt::HistoryOrder past;
    past.id = brevisto_api::HistId{9};
    past.order_id = brevisto_api::OrdId{8};
    past.asset_pair = pair();
    // Amounts in minimal units at precision 8, the fixture's for both assets:
    // 0.00001 L-BTC at 25 000 is 0.25 FXUSD.
    past.base_amount = 1000;
    past.quote_amount = 25'000'000;
    past.price = *brevisto_api::NormalFloat::make(25'000.0);
    config.history = {{past}, 1};
    config.min_order_amounts = mkt::MinOrderAmounts{1000, 100'000, 100'000};
    brevisto_api::QuoteSuccess quote;
    quote.quote_id = brevisto_api::QuoteId{5};
    // 0.001 L-BTC for 25 FXUSD: the book's price of 25 000, less 0.025 FXUSD of fees.
    quote.base_amount = 100'000;
    quote.quote_amount = 2'500'000'000;
    quote.server_fee = 2'000'000;
    quote.fixed_fee = 500'000;
    quote.ttl = brevisto_types::DurationMs{60'000};
    config.quote = quote;
    configure(config);
  }

  void configure(brevisto_testing::ws::MarketPeer::Config config) {
    this->config = config;
    market.configure(std::move(config));
  }

  std::optional<elements::TxOut> prevout(const elements::OutPoint& o) const {
    if (auto extra = extra_prevouts.find({o.txid, o.index}); extra != extra_prevouts.end()) return extra->second;
    const auto it = chain.txs.find(elements::hex_encode_reversed(o.txid));
    if (it == chain.txs.end()) return std::nullopt;
    auto tx = elements::Transaction::parse(it->second);
    if (!tx || o.index >= tx->outputs.size()) return std::nullopt;
    return tx->outputs[o.index];
  }

  // Starts the worker against the peers; it connects to the server at once.
  void start_worker() {
    started = true;
    w.real_clock = true;
    w.link_factory = to_peer(peer.port());
    w.start(brevisto_types::Env::LocalRegtest);
    w.use_electrum(electrum->port());
  }

  // Logs in and waits for the market login, the first acknowledgement and
  // the wallet's UTXOs.
  void login() {
    To login;
    login.mutable_login()->set_mnemonic(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>());
    login_with(login, true);
  }

  // `acked`: wait for the first acknowledgement too (a wallet with
  // software keys sends them).
  void login_with(const To& login, bool acked) {
    if (!started) start_worker();
    w.send_ui(login);
    ASSERT_TRUE(eventually([&] { return !w.posts_of(From::kSyncComplete).empty(); })) << logs.dump();
    // The wallet's UTXOs are loaded (quotes offer them).
    ASSERT_TRUE(eventually([&] {
      bool loaded = false;
      w.on_worker([&](WorkerData& data) {
        loaded = data.wallet_data && data.wallet_data->state && !data.wallet_data->state->utxos[brevisto::proto::REG].empty();
      });
      return loaded;
    })) << logs.dump();
    if (!acked) return;
    ASSERT_TRUE(eventually([&] {
      bool acked = false;
      w.on_worker([&](WorkerData& data) {
        acked = data.market && data.market->keys && data.market->keys->ack_succeed;
      });
      return acked;
    })) << logs.dump();
  }

  template <typename F>
  From wait_post(From::MsgCase kind, std::size_t count, F&& send) {
    send();
    EXPECT_TRUE(eventually([&] { return w.posts_of(kind).size() >= count; })) << logs.dump();
    const auto posts = w.posts_of(kind);
    return posts.empty() ? From{} : posts.back();
  }

  From start_quotes() {
    To quotes;
    auto* q = quotes.mutable_start_quotes();
    *q->mutable_asset_pair() = proto_pair();
    q->set_asset_type(brevisto::proto::BASE);
    q->set_amount(100'000);
    q->set_trade_dir(brevisto::proto::SELL);
    q->set_instant_swap(true);
    return wait_post(From::kQuote, w.posts_of(From::kQuote).size() + 1, [&] { w.send_ui(quotes); });
  }

  // The accept of `quote` as the app sends it: its id and the terms shown.
  static To accept_of(const From::Quote& quote) {
    To accept;
    auto* a = accept.mutable_accept_quote();
    a->set_quote_id(quote.success().quote_id());
    auto* t = a->mutable_terms();
    *t->mutable_asset_pair() = quote.asset_pair();
    t->set_asset_type(quote.asset_type());
    t->set_trade_dir(quote.trade_dir());
    t->set_base_amount(quote.success().base_amount());
    t->set_quote_amount(quote.success().quote_amount());
    t->set_server_fee(quote.success().server_fee());
    t->set_fixed_fee(quote.success().fixed_fee());
    t->set_send_amount(quote.success().send_amount());
    t->set_recv_amount(quote.success().recv_amount());
    return accept;
  }

  // The last quote `id` the app was sent with a success, if any.
  std::optional<From::Quote> shown_quote(std::uint64_t id) {
    std::optional<From::Quote> out;
    for (const auto& f : w.posts_of(From::kQuote)) {
      if (f.quote().has_success() && f.quote().success().quote_id() == id) out = f.quote();
    }
    return out;
  }

  From send_accept(const To& accept) {
    return wait_post(From::kAcceptQuote, w.posts_of(From::kAcceptQuote).size() + 1, [&] { w.send_ui(accept); });
  }

  // Accepts quote 5 with the terms of the last quote 5 the app was shown.
  From accept_quote() {
    const auto shown = shown_quote(5);
    EXPECT_TRUE(shown) << "no quote 5 was shown";
    if (!shown) return From{};
    return send_accept(accept_of(*shown));
  }

  CaptureLogger logs;
  brevisto_testing::electrum::Chain chain;
  std::unique_ptr<brevisto_testing::electrum::Server> electrum;
  brevisto_testing::ws::TradingServer peer;
  brevisto_testing::ws::MarketPeer market{peer, brevisto_types::Env::LocalRegtest,
                                          pair().base.bytes};
  brevisto_testing::ws::MarketPeer::Config config;
  bool started = false;
  // Outputs the wallet spends that are not on the fixture chain (the AMP
  // account's, from the AMP backend peer).
  std::map<std::pair<elements::Hash256, std::uint32_t>, elements::TxOut> extra_prevouts;
  WorkerHarness w;
};

inline zkp::Generator generator_of(const elements::TxOut& out) {
  if (out.asset.is_explicit()) return *zkp::generator_generate(*out.asset.id());
  return *zkp::Generator::parse(out.asset.bytes());
}
inline zkp::Commitment commitment_of(const elements::TxOut& out) {
  if (out.value.is_explicit()) return *zkp::pedersen_commit(*out.value.amount(), zkp::Bytes32{}, generator_of(out));
  return *zkp::Commitment::parse(out.value.bytes());
}

// The 2-of-2 input `i` spending `spent`: OP_0, the backend's and the user's
// signatures with `sighash`, and the witness script the output pays to.
inline void expect_amp_input_signed(const elements::Transaction& tx, std::size_t i, const elements::TxOut& spent,
                                    std::uint32_t sighash) {
  const auto& w = tx.inputs[i].witness.script_witness;
  ASSERT_EQ(w.size(), 4u) << "input " << i;
  const auto& script = w[3];
  ASSERT_EQ(script.size(), 71u);
  const auto redeem = elements::p2wsh_script(elements::sha256(script));
  EXPECT_EQ(elements::p2sh_script(elements::hash160(redeem)), spent.script_pubkey) << "input " << i;
  EXPECT_EQ(tx.inputs[i].script_sig, elements::ScriptBuilder().push(redeem).take());
  EXPECT_TRUE(w[0].empty());
  auto hash = elements::segwit_v0_sighash(tx, i, script, spent.value, sighash);
  ASSERT_TRUE(hash);
  auto valid = [&](elements::ByteView key, const elements::Bytes& sig) {
    return !sig.empty() && sig.back() == sighash &&
           elements::verify_ecdsa(key, *hash, elements::ByteView(sig).first(sig.size() - 1));
  };
  EXPECT_TRUE(valid(elements::ByteView(script).subspan(2, 33), w[1])) << "backend signature, input " << i;
  EXPECT_TRUE(valid(elements::ByteView(script).subspan(36, 33), w[2])) << "user signature, input " << i;
}

// Every input is signed with SIGHASH_ALL by the key of the output it spends
// (native or nested segwit, or both keys of an AMP 2-of-2), the commitments
// balance and every proof verifies.
inline void expect_complete(const elements::Transaction& tx,
                     const std::function<std::optional<elements::TxOut>(const elements::OutPoint&)>& prevout) {
  std::vector<zkp::Commitment> ins, outs;
  std::vector<zkp::Generator> in_gens;
  std::vector<elements::TxOut> spent;
  for (const auto& in : tx.inputs) {
    const auto prev = prevout(in.prevout);
    ASSERT_TRUE(prev);
    spent.push_back(*prev);
    ins.push_back(commitment_of(*prev));
    in_gens.push_back(generator_of(*prev));
  }
  for (const auto& out : tx.outputs) {
    outs.push_back(commitment_of(out));
    if (out.value.is_commitment()) {
      EXPECT_TRUE(zkp::rangeproof_verify(out.witness.range_proof, outs.back(), out.script_pubkey, generator_of(out)));
      auto proof = zkp::SurjectionProof::parse(out.witness.surjection_proof);
      ASSERT_TRUE(proof);
      EXPECT_TRUE(zkp::surjectionproof_verify(*proof, in_gens, generator_of(out)));
    }
  }
  EXPECT_TRUE(zkp::pedersen_verify_tally(ins, outs));
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& witness = tx.inputs[i].witness.script_witness;
    if (witness.size() == 4) {
      expect_amp_input_signed(tx, i, spent[i], elements::kSighashAll);
      continue;
    }
    ASSERT_EQ(witness.size(), 2u) << "input " << i;
    const auto code = elements::p2pkh_script(elements::hash160(witness[1]));
    auto hash = elements::segwit_v0_sighash(tx, i, code, spent[i].value, elements::kSighashAll);
    ASSERT_TRUE(hash);
    EXPECT_TRUE(elements::verify_ecdsa(witness[1], *hash, elements::ByteView(witness[0]).first(witness[0].size() - 1)))
        << "input " << i;
    // The key is the spent output's: native or nested segwit.
    const auto program = elements::p2wpkh_script(elements::hash160(witness[1]));
    if (tx.inputs[i].script_sig.empty()) {
      EXPECT_EQ(spent[i].script_pubkey, program);
    } else {
      EXPECT_EQ(spent[i].script_pubkey, elements::p2sh_p2wpkh_script(witness[1]));
    }
  }
}

// The half transaction the server rebuilds from a two-step order: it spends
// the order's input (output `vout` of `funding`) and pays the order's
// output; its one input is signed SINGLE | ANYONECANPAY. `key` is the
// signing key from the witness.
inline void expect_half_signed(const mkt::AddOfflineRequest& offline, const elements::Transaction& funding,
                               std::uint32_t vout, elements::Bytes& key,
                               const brevisto_types::AssetId& recv_asset = pair().quote) {
  ASSERT_LT(vout, funding.outputs.size());
  const auto& paid = funding.outputs[vout];
  elements::Transaction half;
  half.version = 2;
  elements::TxIn half_in;
  half_in.prevout = {funding.txid(), vout};
  half_in.sequence = 0xffffffff;
  half.inputs.push_back(half_in);
  const auto out_gen = zkp::generator_generate_blinded(recv_asset.bytes, offline.output_asset_bf.bytes);
  ASSERT_TRUE(out_gen);
  elements::TxOut half_out;
  half_out.asset = *elements::ConfidentialAsset::from_bytes(out_gen->bytes());
  half_out.value = *elements::ConfidentialValue::from_bytes(
      zkp::pedersen_commit(offline.output_amount, offline.output_value_bf.bytes, *out_gen)->bytes());
  half_out.nonce = *elements::ConfidentialNonce::from_bytes(*elements::public_key_of(offline.output_ephemeral_sk.bytes));
  half_out.script_pubkey = offline.output_address.address().script_pubkey();
  half.outputs.push_back(half_out);
  if (offline.input_witness.size() == 4) {
    // An AMP input: both keys of its 2-of-2 sign the half.
    half.inputs[0].script_sig =
        elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(offline.input_witness[3]))).take();
    half.inputs[0].witness.script_witness = offline.input_witness;
    expect_amp_input_signed(half, 0, paid, 0x83);
    key.assign(offline.input_witness[3].begin() + 36, offline.input_witness[3].begin() + 69);
    return;
  }
  ASSERT_EQ(offline.input_witness.size(), 2u);
  const auto& sig = offline.input_witness[0];
  key = offline.input_witness[1];
  ASSERT_EQ(sig.back(), 0x83);
  const auto hash = elements::segwit_v0_sighash(half, 0, elements::p2pkh_script(elements::hash160(key)), paid.value, 0x83);
  ASSERT_TRUE(hash);
  EXPECT_TRUE(elements::verify_ecdsa(key, *hash, elements::ByteView(sig).first(sig.size() - 1)));
}

}  // namespace brevisto_client::worker::market_fixture

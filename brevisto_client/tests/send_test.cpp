/*
 * Runs the wallet's send path from request to broadcast. create_tx picks coins, blinds the outputs
 * and returns a transaction with its reply; the caller keeps it in a table under the reply's id;
 * send_tx looks it up, signs it, hands it to the AMP signer if it has AMP inputs, checks the
 * signatures, broadcasts it through the session and removes the entry on success. The first test
 * does this against a local Electrum server with real syncing, while the signing tests use a
 * session that merely counts broadcasts. The last two tests cover small pure calculations, the
 * receive index and the peg fee.
 */
#include "brevisto_client/worker/send.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <set>
#include <nlohmann/json.hpp>

#include "brevisto_client/tests/chain_fixture.h"
#include "brevisto_types/config.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "testing/electrum/electrum_server.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace brevisto_client::worker {
namespace {

using json = nlohmann::json;
using namespace std::chrono_literals;

using testing::chain_fixture_dir;
using testing::chain_fixture_json;

// The asset network fees are paid in by default, kept as text because requests carry asset ids as
// hex.
const std::string kPolicy(brevisto_types::config::kRegtestPolicyAsset);
// A second asset that cannot carry the network fee. Sending it together with the policy asset
// needs coins and change in both.
const std::string kSendFxusd = "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3";

// Each tuple is address, amount and asset id. Nothing is checked here and the amount is signed, so
// that the error tests can pass zero, negative amounts and malformed ids.
brevisto::proto::CreateTx request(std::vector<std::tuple<std::string, std::int64_t, std::string>> to) {
  brevisto::proto::CreateTx r;
  for (const auto& [address, amount, asset] : to) {
    auto* a = r.add_addressees();
    a->set_address(address);
    a->set_amount(amount);
    a->set_asset_id(asset);
  }
  return r;
}

// Collects the session's events so that a test can wait for them. The members are shared pointers
// because the callback keeps its own references: an event that arrives after this object is gone
// still finds a live mutex and list.
struct Synced {
  std::shared_ptr<std::mutex> mutex = std::make_shared<std::mutex>();
  std::shared_ptr<std::condition_variable> cv = std::make_shared<std::condition_variable>();
  std::shared_ptr<std::vector<KitEventKind>> events = std::make_shared<std::vector<KitEventKind>>();

  KitNotify notify() const {
    return [m = mutex, cv = cv, ev = events](KitEvent e) {
      std::lock_guard lock(*m);
      ev->push_back(e.kind);
      cv->notify_all();
    };
  }
  // Waits until n events of this kind have arrived since the start, not n new ones. To wait for a
  // new event, take count() before the action and wait for that number plus one; one that came in
  // between is then not missed. Returns false after 60 seconds.
  bool wait(KitEventKind kind, std::size_t n) const {
    std::unique_lock lock(*mutex);
    return cv->wait_for(lock, 60s, [&] { return std::count(events->begin(), events->end(), kind) >= static_cast<long>(n); });
  }
  std::size_t count(KitEventKind kind) const {
    std::lock_guard lock(*mutex);
    return std::count(events->begin(), events->end(), kind);
  }
};

// Brings open and blinded values into one form so that they can be added up together. An open
// amount becomes a commitment with a zero blinding factor on the asset's plain generator; for that
// branch the asset must be open too, since its id is dereferenced.
zkp::Commitment value_commitment(const elements::ConfidentialValue& v, const elements::ConfidentialAsset& a) {
  if (v.is_explicit()) {
    elements::Hash256 id = *a.id();
    return *zkp::pedersen_commit(*v.amount(), {}, *zkp::generator_generate(id));
  }
  return *zkp::Commitment::parse(v.bytes());
}

// The plain generator for an open asset, the blinded one as stored otherwise. Range and surjection
// proofs are checked against the same generator.
zkp::Generator asset_generator(const elements::ConfidentialAsset& a) {
  if (a.is_explicit()) return *zkp::generator_generate(*a.id());
  return *zkp::Generator::parse(a.bytes());
}

TEST(SendTx, BuildsSignsAndBroadcastsToThePeerAndSeesItAfterTheNextSync) {
  const json wallet = chain_fixture_json("wallet.json");
  const json flow = chain_fixture_json("pset_flow.json")["flows"][0];
  auto chain = brevisto_testing::electrum::Chain::load_fixture(chain_fixture_dir());
  ASSERT_TRUE(chain);
  brevisto_testing::electrum::Server server(std::move(*chain));
  // The process id keeps test processes running at the same time out of each other's cache. The
  // directory is cleared first, so the session starts without stored state.
  const auto dir = std::filesystem::temp_directory_path() / ("wsess_send_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);

  Synced synced;
  KitStartParams params;
  params.cache_dir = dir;
  params.env = brevisto_types::Env::LocalRegtest;
  params.server = {ElectrumServerChoice::Custom, "127.0.0.1", server.port(), false};
  params.keys = RecoveryPhrase{wallet["mnemonic"].get<std::string>()};
  // The callback is handed over at the start, so events of the very first sync are recorded as
  // well.
  auto started = KitSession::start(params, synced.notify());
  ASSERT_TRUE(started);
  auto session = *started;
  // The coins are loaded after the first full sync; before it the list could be empty or
  // incomplete.
  ASSERT_TRUE(synced.wait(KitEventKind::AllSynced, 1));
  auto utxos = session->load_utxos();
  ASSERT_TRUE(utxos);

  // 1.5 L-BTC and 150 FXUSD to the funder's confidential addresses.
  const auto fx = chain_fixture_json("pset_flow.json")["flows"][1];
  auto req = request({{flow["recipient_confidential_address"], flow["amount_sat"], kPolicy},
                      {fx["recipient_confidential_address"], fx["amount_sat"], kSendFxusd}});
  // The change address is asked for through a callback, which turns the session's error code into
  // text. It captures the session by reference, so the context must not outlive it.
  SendContext context{brevisto_types::Env::LocalRegtest, *utxos, [&]() -> std::expected<KitAddress, std::string> {
                        auto a = session->change_address();
                        if (!a) return std::unexpected(std::string(text(a.error())));
                        return *a;
                      }};
  auto created = create_tx(context, req);
  ASSERT_TRUE(created) << created.error();
  const auto& reply = created->reply;
  // Ids are shown with their bytes reversed, as is usual for Bitcoin-style transactions, so the
  // raw hash has to be turned round before comparing.
  EXPECT_EQ(reply.id(), elements::hex_encode_reversed(created->tx.txid()));
  EXPECT_EQ(reply.input_count(), static_cast<int>(created->tx.inputs.size()));
  EXPECT_EQ(reply.output_count(), 5);  // two recipients, two changes, the fee
  EXPECT_GT(reply.network_fee(), 0);
  EXPECT_EQ(reply.addressees_size(), 2);
  EXPECT_EQ(reply.addressees(0).amount(), flow["amount_sat"].get<std::int64_t>());
  EXPECT_GT(reply.vsize(), reply.discount_vsize());
  // The rate is the fee over the plain size, not over the discounted one.
  EXPECT_DOUBLE_EQ(reply.fee_per_byte(), static_cast<double>(reply.network_fee()) / reply.vsize());

  CreatedTxTable table;
  // Stores a copy, so created can still be used below after send_tx has removed the table entry.
  table.emplace(reply.id(), *created);
  auto master = master_key_from_phrase(wallet["mnemonic"].get<std::string>(), false);
  ASSERT_TRUE(master);
  // Signs once outside send_tx to get a transaction that can be inspected in detail; send_tx signs
  // the stored one again later.
  auto signed_tx = sign_created_tx(*created, *master, false);
  ASSERT_TRUE(signed_tx) << signed_tx.error();
  const auto& tx = *signed_tx;

  // Commitments balance, proofs verify and every signature is valid.
  std::vector<zkp::Commitment> ins, outs;
  // Collected in input order, because a surjection proof verifies only against the same generators
  // in the order it was made with.
  std::vector<zkp::Generator> in_gens;
  for (const auto& u : created->inputs) {
    ins.push_back(value_commitment(u.value_commitment, u.asset_commitment));
    in_gens.push_back(asset_generator(u.asset_commitment));
  }
  for (const auto& o : tx.outputs) {
    outs.push_back(value_commitment(o.value, o.asset));
    // The fee output is open and has no proofs, but its commitment was already added above, since
    // the balance would not come out without it.
    if (o.value.is_commitment()) {
      const auto gen = asset_generator(o.asset);
      // The proof is bound to the output script, so moving it to an output with another script
      // would fail. outs.back() is the commitment pushed just above for this same output.
      EXPECT_TRUE(zkp::rangeproof_verify(o.witness.range_proof, outs.back(), o.script_pubkey, gen));
      auto proof = zkp::SurjectionProof::parse(o.witness.surjection_proof);
      ASSERT_TRUE(proof);
      EXPECT_TRUE(zkp::surjectionproof_verify(*proof, in_gens, gen));
    }
  }
  // Holds only if inputs equal outputs plus fee in each asset and the blinding factors cancel out.
  EXPECT_TRUE(zkp::pedersen_verify_tally(ins, outs));
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    // Relies on the recorded inputs being in the transaction's order: the script code and value
    // commitment of another coin would give a different hash.
    const auto& u = created->inputs[i];
    const auto& w = tx.inputs[i].witness.script_witness;
    ASSERT_EQ(w.size(), 2u);
    auto hash = elements::segwit_v0_sighash(tx, i, u.script_code, u.value_commitment, elements::kSighashAll);
    ASSERT_TRUE(hash);
    // The witness is the signature and then the public key. The signature's last byte is the
    // sighash type, which is not part of the DER data and is cut off.
    EXPECT_TRUE(elements::verify_ecdsa(w[1], *hash, elements::ByteView(w[0]).first(w[0].size() - 1)));
    // A native input has no script-sig, whereas a nested one must carry its redeem script there.
    EXPECT_EQ(tx.inputs[i].script_sig.empty(), u.kind == WalletScriptKind::P2wpkh);
  }
  // Witnesses are not part of the id but script-sigs are, so for a nested input the script-sig has
  // to be in place before signing.
  EXPECT_EQ(tx.txid(), created->tx.txid());  // signing keeps the id the app was given

  // Taken before the send, so that the wait below needs one event more than were there already.
  const std::size_t txs_seen = synced.count(KitEventKind::NewTxs);
  auto sent = send_tx(table, reply.id(), *master, false, *session);
  ASSERT_TRUE(sent) << sent.error();
  EXPECT_EQ(elements::hex_encode_reversed(sent->txid), reply.id());
  EXPECT_TRUE(table.empty());
  // One record for each output, the fee included, so the list can be indexed like the outputs.
  EXPECT_EQ(sent->output_secrets.size(), tx.outputs.size());
  ASSERT_EQ(server.broadcasts().size(), 1u);
  // The broadcast bytes equal those signed separately above, which works because signing the same
  // transaction twice gives the same signatures.
  EXPECT_EQ(server.broadcasts()[0], tx.serialize(true));

  // Starts the next sync now, so that the test does not depend on the polling interval.
  session->wake();
  ASSERT_TRUE(synced.wait(KitEventKind::NewTxs, txs_seen + 1));
  auto seen = session->get_transactions(sent->txid);
  ASSERT_TRUE(seen) << seen.error();
  std::uint64_t spent = 0;
  // Adds up inputs of the first coin's asset alone, since amounts of different assets must not be
  // mixed.
  for (const auto& t : *seen)
    for (const auto& in : t.inputs) spent += in.asset == created->inputs[0].asset ? in.value : 0;
  EXPECT_GT(spent, 0u);
  // Height 0 stands for a transaction not yet in a block.
  EXPECT_EQ(seen->front().height, 0u);
  // The entry went away with the successful send, so the same id cannot be sent twice.
  EXPECT_EQ(send_tx(table, reply.id(), *master, false, *session).error(), "can't find created tx");
  std::filesystem::remove_all(dir);
}

TEST(CreateTx, RequestErrors) {
  WalletUtxo lbtc;
  // Just one byte is set, so the id is not symmetric and a request naming the coin must use the
  // reversed text form made below.
  lbtc.txid[0] = 1;
  lbtc.asset = *brevisto_types::AssetId::from_hex(kPolicy).transform([](auto a) { return a.bytes; });
  lbtc.value = 100000;
  lbtc.asset_commitment = elements::ConfidentialAsset::from_id(lbtc.asset);
  lbtc.value_commitment = elements::ConfidentialValue::from_amount(lbtc.value);
  const std::vector<WalletUtxo> utxos = {lbtc};
  // The change callback always fails. A request that passes the checks before it and leaves change
  // therefore ends with "no change", as in the last case: 1000 out of 100000.
  const SendContext context{brevisto_types::Env::LocalRegtest, utxos,
                            []() -> std::expected<KitAddress, std::string> { return std::unexpected(std::string("no change")); }};
  const std::string to = chain_fixture_json("pset_flow.json")["flows"][0]["recipient_confidential_address"];
  const std::string txid = elements::hex_encode_reversed(lbtc.txid);

  // Picks coins by hand, with output index 0 for each. The ids are passed on as given, so a case
  // can name the same coin twice or one the wallet lacks.
  auto with_utxos = [&](brevisto::proto::CreateTx r, std::vector<std::string> txids) {
    for (const auto& t : txids) {
      auto* o = r.add_utxos();
      o->set_txid(t);
      o->set_vout(0);
    }
    return r;
  };
  // The index counts the addressees from 0, so with one addressee index 3 does not exist and index
  // 0 is the first.
  auto deduct = [](brevisto::proto::CreateTx r, std::uint32_t i) {
    r.set_deduct_fee_output(i);
    return r;
  };
  struct Case {
    brevisto::proto::CreateTx req;
    std::string error;
  };
  // A zero amount gives two different messages: the ordinary path reports invalid arguments, while
  // a fee asset other than the policy asset takes the payjoin path with its own condition. The
  // wallet holds no FXUSD, so asking for 1000 of it ends in insufficient funds.
  const Case cases[] = {
      {request({}), "Condition failed: `!recipients.is_empty()`"},
      {with_utxos(request({{to, 1000, kPolicy}}), {txid, txid}),
       "Condition failed: `selected_outpoints.len() == selected.len()`"},
      {with_utxos(request({{to, 1000, kPolicy}}), {std::string(64, 'e')}), "Not all UTXOs found, please try again"},
      {deduct(request({{to, 1000, kPolicy}}), 3), "invalid args: can't deduct network fee from the output, no such index"},
      {deduct(request({{to, 1000, kSendFxusd}}), 0),
       "invalid args: can't deduct network fee from the output, different asset"},
      {request({{to, 1000, kSendFxusd}}), "insufficient funds"},
      {request({{to, 0, kPolicy}}), "invalid args: recipient amount is 0"},
      {[&] {
         auto r = request({{to, 0, kPolicy}});
         r.set_fee_asset_id(kSendFxusd);  // the payjoin's own check, before the server is asked
         return r;
       }(),
       "Condition failed: `recipients.iter().all(|r| r.amount > 0)`"},
      {request({{to, -5, kPolicy}}), "invalid amount: -5"},
      {request({{to, 1000, "xyz"}}), "invalid asset id: xyz"},
      {request({{to, 1000, kPolicy}}), "no change"},
  };
  for (const auto& c : cases) {
    auto got = create_tx(context, c.req);
    ASSERT_FALSE(got) << c.error;
    EXPECT_EQ(got.error(), c.error);
  }
  // Every output a send pays is blinded.
  const std::string plain =
      elements::parse_address(to, elements::kElementsRegtestParams)->to_unconfidential().to_string();
  // Sends the whole coin, 100000 of 100000, and takes the fee out of that output. With nothing
  // left over the failing change callback cannot hide the error about the address.
  auto unblinded = create_tx(context, deduct(request({{plain, 100000, kPolicy}}), 0));  // no change
  ASSERT_FALSE(unblinded);
  EXPECT_EQ(unblinded.error(), "only blinded addresses allowed");
  // An address of another network.
  auto liquid = create_tx(context, request({{"ex1qw508d6qejxtdg4y5r3zarvary0c5xw7kw9rtlp", 1000, kPolicy}}));
  ASSERT_FALSE(liquid);
  // Compares the beginning alone, as the parser's reason follows it.
  EXPECT_TRUE(liquid.error().starts_with("invalid address")) << liquid.error();
}

// A send shows neither which output is the change nor the wallet's coin
// order: over many builds of one request the change output moves between
// places and the inputs come in more than one order; the fee output stays
// last, and the recorded inputs and secrets follow the transaction's order.
TEST(CreateTx, ChangeAndInputsAreNotInFixedPlaces) {
  const auto flows = chain_fixture_json("pset_flow.json")["flows"];
  const std::string to = flows[0]["recipient_confidential_address"];
  // The second flow's address plays the change address, so the change output can be told apart by
  // its script.
  const std::string change_text = flows[1]["recipient_confidential_address"];
  const elements::Bytes change_script =
      elements::parse_address(change_text, elements::kElementsRegtestParams)->script_pubkey();
  std::vector<WalletUtxo> utxos;
  // Three equal coins of 100000: a payment of 250000 needs all three, since two give 200000. The
  // ids are filled with 1, 2 and 3, so their first byte names the coin.
  for (std::uint8_t n = 1; n <= 3; ++n) {
    WalletUtxo u;
    u.txid.fill(n);
    u.asset = brevisto_types::AssetId::from_hex(kPolicy)->bytes;
    u.value = 100'000;
    u.asset_commitment = elements::ConfidentialAsset::from_id(u.asset);
    u.value_commitment = elements::ConfidentialValue::from_amount(u.value);
    utxos.push_back(u);
  }
  const SendContext context{brevisto_types::Env::LocalRegtest, utxos, [&]() -> std::expected<KitAddress, std::string> {
                              KitAddress a;
                              a.address = change_text;
                              return a;
                            }};
  std::set<std::size_t> change_places;
  std::set<std::vector<std::uint8_t>> input_orders;
  // If both places are equally likely, 64 builds leave one of them unused about once in 2^63 runs,
  // so a failure here means the order is fixed and not bad luck.
  for (int build = 0; build < 64; ++build) {
    auto created = create_tx(context, request({{to, 250'000, kPolicy}}));
    ASSERT_TRUE(created) << created.error();
    const auto& tx = created->tx;
    ASSERT_EQ(tx.outputs.size(), 3u);
    EXPECT_TRUE(tx.outputs.back().script_pubkey.empty());  // the fee
    // Stops before the last output, the fee, which is open and has no place in the shuffle.
    for (std::size_t i = 0; i + 1 < tx.outputs.size(); ++i) {
      EXPECT_TRUE(tx.outputs[i].value.is_commitment());
      // Checks that the secrets moved together with the outputs: the change holds 300000 - 250000
      // less the fee, the other output exactly 250000. A shuffle of the outputs alone would fail
      // here in some builds.
      EXPECT_EQ(created->output_secrets[i].value, tx.outputs[i].script_pubkey == change_script
                                                      ? 300'000 - 250'000 - created->reply.network_fee()
                                                      : 250'000);
      if (tx.outputs[i].script_pubkey == change_script) change_places.insert(i);
    }
    ASSERT_EQ(tx.inputs.size(), 3u);
    std::vector<std::uint8_t> order;
    for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
      // The signer looks up script and value by position, so the recorded coins must be shuffled
      // in step with the inputs.
      EXPECT_EQ(created->inputs[i].txid, tx.inputs[i].prevout.txid);
      order.push_back(tx.inputs[i].prevout.txid[0]);
    }
    input_orders.insert(order);
  }
  EXPECT_EQ(change_places, (std::set<std::size_t>{0, 1}));
  // Six orders are possible; the test asks for more than one and not for all, to stay independent
  // of chance.
  EXPECT_GT(input_orders.size(), 1u);
}

// A session without a server. It accepts whatever is broadcast and counts it, so a test can show
// that a refused send never got this far. The id it returns is all zeros and not that of the
// transaction.
struct CountingSession final : WalletSession {
  std::size_t broadcasts = 0;
  std::expected<std::vector<WalletTx>, std::string> get_transactions(std::optional<elements::Hash256>) override {
    return std::vector<WalletTx>{};
  }
  std::expected<elements::Hash256, std::string> broadcast_tx(std::string_view) override {
    ++broadcasts;
    return elements::Hash256{};
  }
  std::expected<std::vector<WalletUtxo>, std::string> load_utxos() override { return std::vector<WalletUtxo>{}; }
};

// An AMP output of 5 with the given script and a single-signature output of
// 7 under `key`, as the wallet lists them.
std::pair<WalletUtxo, WalletUtxo> amp_and_single_utxos(elements::Bytes amp_script, const elements::PublicKey& key) {
  WalletUtxo amp, single;
  amp.txid.fill(1);
  amp.kind = WalletScriptKind::P2shP2wsh;
  amp.script_code = std::move(amp_script);
  amp.value_commitment = elements::ConfidentialValue::from_amount(5);
  single.txid.fill(3);
  single.kind = WalletScriptKind::P2wpkh;
  // The key passed in must be the one derived at index 3. Both callers use a path ending in 0, 3;
  // another key would not match what the wallet derives for this coin.
  single.index = 3;
  single.public_key = key;
  // For a native single-key input the signature hash is defined over the classic pay-to-key-hash
  // script, not over the short witness program.
  single.script_code = elements::p2pkh_script(elements::hash160(*single.public_key));
  single.value_commitment = elements::ConfidentialValue::from_amount(7);
  return {std::move(amp), std::move(single)};
}

// AMP inputs are left to the AMP signer: it gets the transaction with the
// single-signature inputs already signed, every input in order (a payjoin
// server's as a blank record) and the outputs' nonces; its failure stops the
// send before the broadcast and keeps the created transaction.
TEST(SignCreatedTx, AmpInputsGoToTheAmpSigner) {
  auto master = master_key_from_phrase(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), false);
  ASSERT_TRUE(master);
  // The path 84'/1'/0'/0/3: three hardened steps, then branch 0 and index 3. The third entry is
  // account 0 with just the hardened flag set.
  const std::uint32_t path[] = {84 | elements::kHardened, 1 | elements::kHardened, elements::kHardened, 0, 3};
  auto key = master->derive_path(path);
  ASSERT_TRUE(key);
  // The AMP script is merely carried along in this test: the signer below fails before any AMP
  // signature would be checked.
  auto [amp, single] = amp_and_single_utxos({0x52, 0x52, 0xae}, key->public_key());
  CreatedTransaction created;
  elements::TxIn in;
  in.prevout = {amp.txid, 0};
  created.tx.inputs.push_back(in);
  // The same variable is reused with another txid for the server's input, which is listed as
  // foreign too. The inputs are then AMP, foreign, single.
  in.prevout.txid.fill(2);
  created.tx.inputs.push_back(in);
  created.foreign_inputs.push_back(in.prevout);
  in.prevout = {single.txid, 0};
  created.tx.inputs.push_back(in);
  created.tx.outputs.resize(2);
  // Holds the wallet's own coins in transaction order and skips the foreign one, so position 1
  // here belongs to transaction input 2.
  created.inputs = {amp, single};
  created.blinding_nonces = {std::string(64, 'a'), ""};
  created.reply.set_id("t");

  // Without a signer the AMP input is an error up front, not a half-signed transaction.
  EXPECT_EQ(sign_created_tx(created, *master, false).error(), "AMP inputs need the AMP session");

  std::vector<WalletScriptKind> kinds;
  std::vector<std::string> nonces;
  std::size_t signed_witness = 0;
  AmpInputSigner signer = [&](elements::Transaction tx, std::span<const WalletUtxo> inputs,
                              std::vector<std::string> n) -> std::expected<elements::Transaction, std::string> {
    kinds.clear();
    for (const auto& u : inputs) kinds.push_back(u.kind);
    nonces = std::move(n);
    // Input 2 is the single-signature coin. Two witness items, signature and key, show that it was
    // signed before the AMP signer was called.
    signed_witness = tx.inputs[2].witness.script_witness.size();
    return std::unexpected(std::string("the AMP wallet is disconnected"));
  };
  CreatedTxTable table{{"t", created}};
  CountingSession session;
  EXPECT_EQ(send_tx(table, "t", *master, false, session, signer).error(), "the AMP wallet is disconnected");
  EXPECT_EQ(session.broadcasts, 0u);
  EXPECT_TRUE(table.contains("t"));
  // The middle entry is the blank record for the foreign input, whose kind is the default. It
  // keeps positions equal to the transaction's inputs.
  EXPECT_EQ(kinds, (std::vector{WalletScriptKind::P2shP2wsh, WalletScriptKind::P2wpkh, WalletScriptKind::P2wpkh}));
  EXPECT_EQ(nonces, created.blinding_nonces);
  EXPECT_EQ(signed_witness, 2u);

  // Without AMP inputs the signer is not asked.
  created.tx.inputs.erase(created.tx.inputs.begin());
  created.inputs.erase(created.inputs.begin());
  // Emptied so that a call to the signer would show, as it fills the list again.
  kinds.clear();
  ASSERT_TRUE(sign_created_tx(created, *master, false, signer));
  EXPECT_TRUE(kinds.empty());
}

// Whatever the signers hand back, the transaction is broadcast only when
// every input the wallet signed, and the AMP service's co-signature it
// relies on, verifies under SIGHASH_ALL in the form the wallet builds.
TEST(SendTx, NothingIsBroadcastUnlessEverySignatureVerifies) {
  auto master = master_key_from_phrase(chain_fixture_json("wallet.json")["mnemonic"].get<std::string>(), false);
  ASSERT_TRUE(master);
  const std::uint32_t path[] = {84 | elements::kHardened, 1 | elements::kHardened, elements::kHardened, 0, 3};
  auto key = master->derive_path(path);
  ASSERT_TRUE(key);
  elements::SecretKey user_sk{}, service_sk{}, other_sk{};
  user_sk.fill(0x21);
  service_sk.fill(0x22);
  other_sk.fill(0x23);
  const auto user_pub = *elements::public_key_of(user_sk);
  const auto service_pub = *elements::public_key_of(service_sk);
  const elements::Bytes service_bytes(service_pub.begin(), service_pub.end());
  // The service's key comes first in the script and the user's second. Multisig checking expects
  // signatures in key order, which fixes their places in the witness below.
  auto [amp, single] = amp_and_single_utxos(
      elements::multisig_script(2, {service_bytes, elements::Bytes(user_pub.begin(), user_pub.end())}), key->public_key());
  CreatedTransaction created;
  elements::TxIn in;
  in.prevout = {amp.txid, 0};
  created.tx.inputs.push_back(in);
  in.prevout = {single.txid, 0};
  created.tx.inputs.push_back(in);
  created.tx.outputs.resize(1);
  created.tx.outputs[0].value = elements::ConfidentialValue::from_amount(11);
  created.inputs = {amp, single};
  created.blinding_nonces = {""};
  created.reply.set_id("t");

  // Signs input 0 and appends the sighash type as the last byte. Witnesses and script-sigs do not
  // enter this hash, so calling it from a case that is changing them still gives a signature over
  // the right transaction.
  auto sig_of = [&](const elements::Transaction& tx, const elements::SecretKey& sk, std::uint32_t type) {
    auto sig = *elements::sign_ecdsa(sk, *elements::segwit_v0_sighash(tx, 0, amp.script_code, amp.value_commitment, type));
    sig.push_back(static_cast<std::uint8_t>(type));
    return sig;
  };
  using Tamper = std::function<void(elements::Transaction&)>;
  // Bytes 10 and 12 lie inside the first number of a DER signature, so the encoding stays valid
  // and just the verification fails. A signature under SIGHASH_NONE is correct for its own hash
  // but leaves the outputs open, so its type is refused. In the left-out case the final 01 is a
  // proper SIGHASH_ALL byte, and the single 30 before it is not DER.
  const struct {
    const char* name;
    Tamper tamper;
    std::string error;  // empty: broadcast
  } cases[] = {
      {"user signature bit", [](auto& tx) { tx.inputs[0].witness.script_witness[2][10] ^= 1; },
       "input 0: signature does not verify"},
      {"co-signature by another key",
       [&](auto& tx) { tx.inputs[0].witness.script_witness[1] = sig_of(tx, other_sk, elements::kSighashAll); },
       "input 0: co-signature: signature does not verify"},
      {"co-signature under SIGHASH_NONE",
       [&](auto& tx) { tx.inputs[0].witness.script_witness[1] = sig_of(tx, service_sk, elements::kSighashNone); },
       "input 0: co-signature: unexpected sighash type 2"},
      {"co-signature left out", [](auto& tx) { tx.inputs[0].witness.script_witness[1] = {0x30, 0x01}; },
       "input 0: co-signature: signature is not DER"},
      {"script-sig replaced", [](auto& tx) { tx.inputs[0].script_sig = {0x01, 0x51}; }, "input 0: unexpected script-sig"},
      {"single-signature witness bit", [](auto& tx) { tx.inputs[1].witness.script_witness[0][12] ^= 1; },
       "input 1: signature does not verify"},
      {"single-signature key replaced",
       [&](auto& tx) { tx.inputs[1].witness.script_witness[1] = service_bytes; }, "input 1: unexpected witness"},
      {"honest", [](auto&) {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    AmpInputSigner signer = [&](elements::Transaction tx, std::span<const WalletUtxo>,
                                std::vector<std::string>) -> std::expected<elements::Transaction, std::string> {
      // The form of a nested script input: the script-sig pushes the witness program, which holds
      // the SHA-256 of the script.
      tx.inputs[0].script_sig = elements::ScriptBuilder().push(elements::p2wsh_script(elements::sha256(amp.script_code))).take();
      // The empty first item is the extra element multisig checking takes off the stack. After it
      // come the co-signature at 1, the user's signature at 2 and the script at 3, the positions
      // the cases change.
      tx.inputs[0].witness.script_witness = {{}, sig_of(tx, service_sk, elements::kSighashAll),
                                             sig_of(tx, user_sk, elements::kSighashAll), amp.script_code};
      // Runs last, so each case starts from a correctly signed transaction and its one change is
      // the sole reason for a refusal.
      c.tamper(tx);
      return tx;
    };
    // Table and session are new for each case, so the count and the remaining entry belong to this
    // case alone.
    CreatedTxTable table{{"t", created}};
    CountingSession session;
    auto sent = send_tx(table, "t", *master, false, session, signer);
    if (c.error.empty()) {
      EXPECT_TRUE(sent) << sent.error();
      EXPECT_EQ(session.broadcasts, 1u);
      continue;
    }
    ASSERT_FALSE(sent);
    EXPECT_EQ(sent.error(), "signature check failed: " + c.error);
    EXPECT_EQ(session.broadcasts, 0u);
    // A refused transaction stays in the table and can be sent again under the same id.
    EXPECT_TRUE(table.contains("t"));
  }
}

TEST(RecvAddress, IndexStaysWithinTwentyOfTheFirstUnused) {
  struct Case {
    std::uint32_t first_unused, stored, want;
  };
  // The stored index is held between first_unused and first_unused + 19. With 5 that is 5 to 24: 0
  // is raised to 5, 24 stays, 25 and 1000 come down to 24.
  const Case cases[] = {{5, 0, 5}, {5, 5, 5}, {5, 6, 6}, {5, 24, 24}, {5, 25, 24}, {5, 1000, 24}, {0, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(*recv_address_index(c.first_unused, c.stored), c.want) << c.stored;
  // Here first_unused is 2^32 - 20, and adding 20 gives 2^32, one more than 32 bits hold. The
  // result is empty instead of wrapping round to a low index.
  EXPECT_FALSE(recv_address_index(UINT32_MAX - 19, 0));
}

TEST(PegFee, RoundsHalfAwayFromZeroAndClamps) {
  // 201 * 2.5 is 502.5 and rounds up to 503; rounding to even would give 502.
  EXPECT_EQ(peg_bitcoin_network_fee(201, 2.5), 503u);
  EXPECT_EQ(peg_bitcoin_network_fee(200, 2.5), 500u);
  EXPECT_EQ(peg_bitcoin_network_fee(200, -1), 0u);
  // The product is far above 64 bits. Converting such a double to an integer is undefined in C++,
  // so the limit has to be applied before the conversion.
  EXPECT_EQ(peg_bitcoin_network_fee(UINT64_MAX, 1e10), UINT64_MAX);
}

}  // namespace
}  // namespace brevisto_client::worker

/*
 * Builds PSETs, blinds them with random keys and factors, and checks the result from the outside.
 * coin() and Receiver make inputs and outputs; construct_pset or blind_pset returns one blinding
 * entry per output, and verify() recomputes balance and proofs from the PSET and opens the outputs
 * with the receivers' keys. The tests lean on one layout: the fee is the last output, explicit,
 * with an empty blinding entry. The fixture test goes on to sign, finalize and extract, which must
 * follow blinding.
 */
#include "brevisto_common/pset.h"
#include "brevisto_common/pset_blind.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "brevisto_common/random_id.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/pset_sign.h"
#include "elements/bip32.h"
#include "elements/script.h"
#include "elements/serialize.h"
#include "testing/paths/test_paths.h"
#include "zkp/ecdh.h"
#include "zkp/generator.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"
#include "zkp/unblind.h"

#include "brevisto_common/tests/asset_ids.h"

namespace brevisto_common::pset {
namespace {

namespace t = elements::pset_type;
using elements::Bytes;

using test::id;
using test::kLbtc;
using test::kUsdt;

// Draws again until the bytes are a valid secret key, that is, not zero and below the order of the
// curve. Blinding factors are drawn here as well, since they too must lie below that order.
Hash256 random_key() {
  Hash256 k{};
  do {
    k = random_bytes_32();
  } while (!elements::is_valid_secret_key(k));
  return k;
}

// A receiver: its blinding key pair and a P2WPKH confidential address.
struct Receiver {
  Hash256 blinding_key = random_key();
  elements::Address address;
  Receiver() {
    address.kind = elements::AddressKind::Segwit;
    // The private key behind the script is dropped, so outputs to this address can be opened with
    // blinding_key but not spent. Opening is what verify() needs.
    const auto hash = elements::hash160(*elements::public_key_of(random_key()));
    address.payload.assign(hash.begin(), hash.end());
    address.params = elements::kElementsRegtestParams;
    address.blinding_pubkey = *elements::public_key_of(blinding_key);
  }
  PsetOutput pay(std::uint64_t amount, const Hash256& asset) const { return {address, amount, asset}; }
};

// A spendable output: confidential (random factors) or explicit.
PsetInput coin(const Hash256& asset, std::uint64_t value, bool confidential, std::uint8_t txid) {
  PsetInput in;
  in.outpoint = {id(txid), 1};
  in.txout.script_pubkey = elements::p2wpkh_script(elements::hash160(*elements::public_key_of(random_key())));
  // Both blinding factors start at zero and stay so for an explicit coin, which matches the zero
  // factor that commitment_of() uses for it.
  in.secrets = {asset, {}, {}, value};
  if (confidential) {
    in.secrets.asset_bf = random_key();
    in.secrets.value_bf = random_key();
    // The value is committed under the blinded generator, not the plain one of the asset. The same
    // generator has to be behind both fields, or the proofs could not tie the coin's value to its
    // asset.
    const auto gen = zkp::generator_generate_blinded(asset, in.secrets.asset_bf);
    const auto commit = zkp::pedersen_commit(value, in.secrets.value_bf, *gen);
    in.txout.asset = *elements::ConfidentialAsset::from_bytes(gen->bytes());
    in.txout.value = *elements::ConfidentialValue::from_bytes(commit->bytes());
  } else {
    in.txout.asset = elements::ConfidentialAsset::from_id(asset);
    in.txout.value = elements::ConfidentialValue::from_amount(value);
  }
  return in;
}

zkp::Generator generator_of(const elements::TxOut& out) {
  if (out.asset.is_explicit()) return *zkp::generator_generate(*out.asset.id());
  return *zkp::Generator::parse(out.asset.bytes());
}
zkp::Commitment commitment_of(const elements::TxOut& out) {
  // A zero blinding factor turns a public amount into a commitment that can be recomputed from
  // public data, which lets explicit inputs and the fee enter the tally.
  if (out.value.is_explicit()) return *zkp::pedersen_commit(*out.value.amount(), Hash256{}, generator_of(out));
  return *zkp::Commitment::parse(out.value.bytes());
}
// Throws for a missing field, since ASSERT can't be used in a function with a result; gtest turns
// the exception into a failure. The reference points into the map, so the field must not be erased
// while it is in use.
const Bytes& field(const elements::PsetMap& m, std::uint64_t subtype) {
  const Bytes* v = m.get(elements::pset_elements_key(subtype));
  if (!v) throw std::runtime_error("missing field");
  return *v;
}

// Checks a blinded PSET as a verifier with only the public data would, plus
// each receiver opening its output: balance of commitments, range and
// surjection proofs, the explicit-value and explicit-asset proofs.
void verify(const elements::Pset& pset, const OutputBlindings& blindings,
            const std::map<Bytes, Hash256>& receivers, std::uint64_t fee, const Hash256& policy = kLbtc) {
  const auto reparsed = elements::Pset::parse(pset.serialize());
  ASSERT_TRUE(reparsed) << elements::text(reparsed.error());
  const auto tx = pset.unsigned_transaction();
  ASSERT_TRUE(tx);
  ASSERT_EQ(blindings.size(), tx->outputs.size());

  std::vector<zkp::Generator> input_gens;
  std::vector<zkp::Commitment> positive, negative;
  for (std::size_t i = 0; i < pset.input_count(); ++i) {
    const auto utxo = pset.input_utxo(i);
    ASSERT_TRUE(utxo);
    // Kept in input order, because a surjection proof refers to its input tags by position.
    input_gens.push_back(generator_of(*utxo));
    positive.push_back(commitment_of(*utxo));
    const auto& m = pset.input(i);
    if (utxo->value.is_explicit()) {
      EXPECT_EQ(m.get(elements::pset_elements_key(t::kElInValueProof)), nullptr);
      continue;
    }
    const Bytes& value = field(m, t::kElInExplicitValue);
    ASSERT_EQ(value.size(), 8u);
    std::uint64_t v = 0;
    // The field is little-endian, so the loop starts at the highest byte. 50'000 is 0xC350, stored
    // as 50 C3 and six zero bytes: v stays 0 until byte 1 makes it 0xC3, and byte 0 makes it
    // 0xC350.
    for (int b = 7; b >= 0; --b) v = v << 8 | value[b];
    const auto range = zkp::rangeproof_verify(field(m, t::kElInValueProof), commitment_of(*utxo), {}, generator_of(*utxo));
    ASSERT_TRUE(range);
    // With the lowest and highest possible value equal, the range proof states the exact amount.
    EXPECT_EQ(range->min_value, v);
    EXPECT_EQ(range->max_value, v);
    const Bytes& asset = field(m, t::kElInExplicitAsset);
    // Checked before the copy, which could otherwise write past the 32 bytes of tag.
    ASSERT_EQ(asset.size(), 32u);
    zkp::Bytes32 tag{};
    std::copy(asset.begin(), asset.end(), tag.begin());
    const auto plain = zkp::generator_generate(tag);
    const auto proof = zkp::SurjectionProof::parse(field(m, t::kElInAssetProof));
    ASSERT_TRUE(proof);
    // A surjection proof shows that an asset is one of a set without saying which. With a set of
    // one, it shows that the input holds exactly the asset named in the explicit field.
    EXPECT_TRUE(zkp::surjectionproof_verify(*proof, std::span(&*plain, 1), generator_of(*utxo)));
  }

  for (std::size_t o = 0; o < tx->outputs.size(); ++o) {
    const auto& out = tx->outputs[o];
    negative.push_back(commitment_of(out));
    // The fee stays explicit, has no blinding entry and is paid in the policy asset. Its
    // commitment is already in negative at this point, since the tally needs it too.
    if (o + 1 == tx->outputs.size()) {
      EXPECT_TRUE(out.is_fee());
      EXPECT_EQ(out.value.amount(), fee);
      EXPECT_EQ(out.asset.id(), policy);
      EXPECT_FALSE(blindings[o]);
      continue;
    }
    ASSERT_TRUE(blindings[o]) << o;
    const auto& b = *blindings[o];
    // The receiver opens its output with its blinding key.
    if (const auto receiver = receivers.find(out.script_pubkey); receiver != receivers.end()) {
      // Opening works from the receiver's key and the output's public fields, so equality with the
      // returned blinding entry shows that sender and receiver agree on amount, asset and both
      // factors.
      const auto opened = zkp::unblind_output(receiver->second, out.nonce.bytes(), out.script_pubkey,
                                              out.asset.bytes(), out.value.bytes(), out.witness.range_proof);
      ASSERT_TRUE(opened) << zkp::text(opened.error());
      EXPECT_EQ(opened->value, b.value);
      EXPECT_EQ(opened->asset, b.asset_id);
      EXPECT_EQ(opened->abf, b.asset_bf);
      EXPECT_EQ(opened->vbf, b.value_bf);
      EXPECT_EQ(opened->proof_min_value, 1u);
      EXPECT_EQ(zkp::confidential_nonce(receiver->second, out.nonce.bytes()), b.shared_secret);
    } else {
      ADD_FAILURE() << "output " << o << " pays no known receiver";
    }
    const auto ephemeral = *elements::public_key_of(b.ephemeral_key);
    EXPECT_EQ(out.nonce.bytes(), Bytes(ephemeral.begin(), ephemeral.end()));
    EXPECT_EQ(pset.output_amount(o), b.value);  // the explicit amount stays for signers
    // This proof is bound to the output's script, so it would fail if moved to an output with
    // another script. The exact-value proof further down is checked without a script.
    EXPECT_TRUE(zkp::rangeproof_verify(out.witness.range_proof, commitment_of(out), out.script_pubkey, generator_of(out)));
    const auto surjection = zkp::SurjectionProof::parse(out.witness.surjection_proof);
    ASSERT_TRUE(surjection);
    EXPECT_TRUE(zkp::surjectionproof_verify(*surjection, input_gens, generator_of(out)));

    const auto& m = pset.output(o);
    const auto exact = zkp::rangeproof_verify(field(m, t::kElOutBlindValueProof), commitment_of(out), {}, generator_of(out));
    ASSERT_TRUE(exact);
    EXPECT_EQ(exact->min_value, b.value);
    EXPECT_EQ(exact->max_value, b.value);
    const auto plain = zkp::generator_generate(b.asset_id);
    const auto asset_proof = zkp::SurjectionProof::parse(field(m, t::kElOutBlindAssetProof));
    ASSERT_TRUE(asset_proof);
    EXPECT_TRUE(zkp::surjectionproof_verify(*asset_proof, std::span(&*plain, 1), generator_of(out)));
  }
  // The two sums are equal only if the amounts cancel for each asset and the blinding factors
  // cancel as well, so this one check covers both the amounts and the choice of factors.
  EXPECT_TRUE(zkp::pedersen_verify_tally(positive, negative));
}

TEST(PsetBlind, ConstructsABalancedConfidentialSend) {
  const Receiver alice, bob, change;
  ConstructPsetArgs args;
  args.inputs = {coin(kLbtc, 50'000, true, 1), coin(kUsdt, 900, true, 2), coin(kLbtc, 7'000, false, 3)};
  // The amounts balance per asset: 50'000 + 7'000 = 30'000 + 26'960 + 40 in L-BTC, and 900 = 900
  // in USDt. The third input is explicit, so one balance mixes both kinds.
  args.outputs = {alice.pay(30'000, kLbtc), bob.pay(900, kUsdt), change.pay(26'960, kLbtc)};
  args.policy_asset = kLbtc;
  args.network_fee = 40;
  const auto built = construct_pset(args);
  ASSERT_TRUE(built) << built.error().text();
  EXPECT_EQ(built->pset.input_count(), 3u);
  EXPECT_EQ(built->pset.output_count(), 4u);
  // Receivers are keyed by script and not by position, since construct_pset shuffles unpaired
  // outputs.
  verify(built->pset, built->blindings,
         {{alice.address.script_pubkey(), alice.blinding_key}, {bob.address.script_pubkey(), bob.blinding_key},
          {change.address.script_pubkey(), change.blinding_key}},
         40);

  const auto nonces = pset_blind::blinding_nonces_to_hex(built->blindings);
  ASSERT_EQ(nonces.size(), 4u);
  for (std::size_t o = 0; o < 3; ++o) EXPECT_EQ(nonces[o], elements::hex_encode(built->blindings[o]->shared_secret));
  EXPECT_EQ(nonces[3], std::nullopt);

  // The copy for a payjoin server loses the inputs' explicit data and proofs.
  elements::Pset stripped = built->pset;
  // Works in place, hence the copy. The dropped fields belong to the PSET and not to the
  // transaction, so the unsigned transaction must come out equal.
  pset_blind::pset_remove_explicit_proofs(stripped);
  for (std::size_t i = 0; i < stripped.input_count(); ++i)
    for (const auto subtype : {t::kElInExplicitValue, t::kElInExplicitAsset, t::kElInValueProof, t::kElInAssetProof})
      EXPECT_EQ(stripped.input(i).get(elements::pset_elements_key(subtype)), nullptr);
  EXPECT_TRUE(elements::Pset::parse(stripped.serialize()));
  EXPECT_EQ(stripped.unsigned_transaction(), built->pset.unsigned_transaction());
}

TEST(PsetBlind, OneBlindedOutputBalancesExplicitInputsAlone) {
  const Receiver alice;
  ConstructPsetArgs args;
  // Neither input brings a blinding factor to cancel against, and the fee has none. The one
  // blinded output must therefore cancel by itself: amount * asset_bf + value_bf has to be 0
  // modulo the curve order.
  args.inputs = {coin(kLbtc, 1'000, false, 1), coin(kLbtc, 500, false, 2)};
  args.outputs = {alice.pay(1'470, kLbtc)};
  args.policy_asset = kLbtc;
  args.network_fee = 30;
  const auto built = construct_pset(args);
  ASSERT_TRUE(built) << built.error().text();
  verify(built->pset, built->blindings, {{alice.address.script_pubkey(), alice.blinding_key}}, 30);
}

TEST(PsetBlind, PairedItemsComeFirstWithTheirFactors) {
  const Receiver maker, taker, change;
  // The maker puts in 5'000 L-BTC, receives 800 USDt and brings its own factors and ephemeral key.
  // These must be kept as given, so the factors of the other outputs have to make the sum cancel.
  // In L-BTC, 5'000 + 100 + 200 = 4'000 + 1'280 + 20.
  PairedItem paired{maker.pay(800, kUsdt), coin(kLbtc, 5'000, true, 9), {random_key(), random_key(), random_key()}};
  ConstructPsetArgs args;
  args.paired = {paired};
  args.inputs = {coin(kUsdt, 800, true, 1), coin(kLbtc, 100, false, 2), coin(kLbtc, 200, false, 3)};
  args.outputs = {taker.pay(4'000, kLbtc), change.pay(1'280, kLbtc)};
  args.policy_asset = kLbtc;
  args.network_fee = 20;

  std::set<std::vector<std::uint32_t>> input_orders;
  std::set<std::vector<std::uint64_t>> output_orders;
  // Stops once two different orders have been seen on both sides. Two free outputs have 2 orders;
  // if these are equally likely, 40 rounds with the same one have a chance of 1 in 2^39, so a
  // false failure is not a concern.
  for (int round = 0; round < 40 && (input_orders.size() < 2 || output_orders.size() < 2); ++round) {
    const auto built = construct_pset(args);
    ASSERT_TRUE(built) << built.error().text();
    const auto& p = built->pset;
    EXPECT_EQ(p.input_prevout(0), paired.input.outpoint);
    EXPECT_EQ(p.output_script(0), maker.address.script_pubkey());
    const auto& b = *built->blindings[0];
    EXPECT_EQ(b.asset_bf, paired.blinding.asset_bf);
    EXPECT_EQ(b.value_bf, paired.blinding.value_bf);
    EXPECT_EQ(b.ephemeral_key, paired.blinding.ephemeral_key);
    if (round == 0)
      verify(p, built->blindings,
             {{maker.address.script_pubkey(), maker.blinding_key}, {taker.address.script_pubkey(), taker.blinding_key},
              {change.address.script_pubkey(), change.blinding_key}},
             20);
    std::vector<std::uint32_t> ins;
    // Index 0 is the paired item, so the order is read from 1 on. Inputs are told apart by the
    // first txid byte and outputs by their amounts, 4'000 and 1'280.
    for (std::size_t i = 1; i < p.input_count(); ++i) ins.push_back(p.input_prevout(i).txid[0]);
    input_orders.insert(ins);
    output_orders.insert({*p.output_amount(1), *p.output_amount(2)});
  }
  EXPECT_GE(input_orders.size(), 2u);  // the other inputs and outputs are shuffled
  EXPECT_GE(output_orders.size(), 2u);
}

// The node's own unblinded PSETs of the fixture chain, spending real
// confidential coins of the wallet: blinded here, signed with the wallet's
// keys and extracted, they make complete transactions whose commitments
// balance and whose outputs the receivers open.
Hash256 hash_of(const std::string& hex, bool reversed) {
  // The fixtures write asset ids with their bytes reversed, but blinding factors and keys in plain
  // order, so the caller must say which it passes.
  const auto b = reversed ? elements::hex_decode_reversed(hex) : elements::hex_decode(hex);
  if (!b || b->size() != 32) throw std::runtime_error("bad hash " + hex);
  Hash256 h{};
  std::copy(b->begin(), b->end(), h.begin());
  return h;
}

TEST(PsetBlind, BlindsAndCompletesTheNodesPsets) {
  const auto load = [](const char* name) {
    std::ifstream in(std::string(BREVISTO_TEST_DATA_DIR) + "/chain/" + name);
    if (!in) throw std::runtime_error("fixture chain missing");
    return nlohmann::json::parse(in);
  };
  const auto flows = load("pset_flow.json");
  const auto wallet = load("wallet.json");
  const Hash256 policy = hash_of(flows.at("policy_asset"), true);
  const auto master = elements::ExtendedKey::from_string(wallet.at("bip32_root").at("tprv").get<std::string>());
  ASSERT_TRUE(master);
  std::map<Bytes, Hash256> receivers;  // the wallet's own addresses (its change)
  // Addresses without a blinding key, or with null in its place, are left out; an output paying
  // one is then treated below like one to a foreign recipient.
  for (const auto& a : wallet.at("addresses"))
    if (a.contains("blinding_privkey") && a.at("blinding_privkey").is_string())
      receivers[*elements::hex_decode(a.at("scriptPubKey").get<std::string>())] =
          hash_of(a.at("blinding_privkey").get<std::string>(), false);

  for (const auto& flow : flows.at("flows")) {
    SCOPED_TRACE(flow.at("name").get<std::string>());
    auto pset = elements::Pset::from_base64(flow.at("steps")[0].at("psbt").get<std::string>());
    ASSERT_TRUE(pset);
    std::vector<UtxoSecrets> secrets;
    for (std::size_t i = 0; i < pset->input_count(); ++i) {
      const auto prevout = pset->input_prevout(i);
      // The wallet file lists txids in reversed hex, so the outpoint's txid is put in that form
      // before comparing.
      const auto txid = elements::hex_encode_reversed(prevout.txid);
      const auto coin = std::find_if(wallet.at("outputs").begin(), wallet.at("outputs").end(), [&](const auto& o) {
        return o.at("txid") == txid && o.at("vout") == prevout.index;
      });
      ASSERT_NE(coin, wallet.at("outputs").end());
      secrets.push_back({hash_of(coin->at("asset"), true), hash_of(coin->at("assetblinder_raw"), false),
                         hash_of(coin->at("amountblinder_raw"), false), coin->at("amount_sat").get<std::uint64_t>()});
    }
    const auto fee = pset->output_amount(pset->output_count() - 1);
    ASSERT_TRUE(fee);

    // The recipient is the funder's address: give the test its key by
    // paying it to a receiver of our own instead.
    const Receiver funder;
    for (std::size_t o = 0; o + 1 < pset->output_count(); ++o) {
      if (receivers.contains(pset->output_script(o))) continue;
      const auto& key = *funder.address.blinding_pubkey;
      // Script and blinding key have to change together: verify() looks the receiver up by the new
      // script and then opens the output with funder's key.
      pset->output(o).set(elements::pset_key(t::kOutScript), funder.address.script_pubkey());
      pset->output(o).set(elements::pset_elements_key(t::kElOutBlindingPubkey), Bytes(key.begin(), key.end()));
    }
    auto known = receivers;
    known[funder.address.script_pubkey()] = funder.blinding_key;

    // Has to come before signing, because the signatures cover the outputs' commitments and
    // blinding later would make them invalid.
    const auto blinded = pset_blind::blind_pset(*pset, secrets, {});
    ASSERT_TRUE(blinded) << blinded.error().text();
    verify(*pset, *blinded, known, *fee, policy);

    const auto signed_inputs = elements::sign_pset(*pset, *master);
    ASSERT_TRUE(signed_inputs) << signed_inputs.error().text();
    EXPECT_EQ(signed_inputs->size(), pset->input_count());
    ASSERT_TRUE(pset->finalize());
    const auto tx = pset->extract();
    ASSERT_TRUE(tx);
    for (const auto& in : tx->inputs) EXPECT_FALSE(in.witness.script_witness.empty());
    const auto round_trip = elements::Transaction::parse(tx->serialize(true));
    ASSERT_TRUE(round_trip);
    EXPECT_EQ(*round_trip, *tx);
  }
}

TEST(PsetBlind, ConstructionErrors) {
  const Receiver alice;
  ConstructPsetArgs base;
  base.inputs = {coin(kLbtc, 1'000, true, 1)};
  base.policy_asset = kLbtc;
  base.network_fee = 30;

  // Each case departs from base in one main point. 970 plus the fee of 30 balances the coin of
  // 1'000, so this one fails for its address alone.
  auto unblinded = base;
  unblinded.outputs = {alice.pay(970, kLbtc)};
  unblinded.outputs[0].address.blinding_pubkey.reset();
  auto zero = base;
  zero.outputs = {alice.pay(0, kLbtc)};
  auto only_fee = base;
  auto too_many = base;
  too_many.outputs = {alice.pay(970, kLbtc)};
  too_many.inputs.clear();
  // The cast wraps at 256, so the last coin takes the same txid argument as the first. Neither
  // this nor the sum of 257, too small for the outputs, may surface: the input count is what must
  // be reported.
  for (int i = 0; i < 257; ++i) too_many.inputs.push_back(coin(kLbtc, 1, false, static_cast<std::uint8_t>(i)));
  const std::pair<ConstructPsetArgs, std::string> cases[] = {
      {unblinded, "only blinded addresses allowed"},
      {zero, "Condition failed: `amount > 0`"},
      {only_fee, "no blinding output found"},
      {too_many, "too many tx inputs: 257, must be no more than 256"},
  };
  for (const auto& [args, text] : cases) {
    const auto r = construct_pset(args);
    ASSERT_FALSE(r) << text;
    EXPECT_EQ(r.error().text(), text);
  }
}

TEST(PsetBlind, BlindingRefusesInconsistentPsets) {
  const Receiver alice;
  const auto confidential = coin(kLbtc, 1'000, true, 1);
  const pset_blind::UtxoSecrets secrets[] = {confidential.secrets};
  // Builds a PSET spending `utxo` (or no witness UTXO) to alice and a fee.
  const auto make = [&](std::optional<elements::TxOut> utxo) {
    elements::Pset p;
    auto& in = p.add_input(confidential.outpoint);
    if (utxo) {
      // A witness UTXO is the output without its witness: asset, value, nonce, then the script
      // with its length in front. This is the serialization order of an output, so the steps can't
      // be swapped.
      Bytes v;
      utxo->asset.serialize(v);
      utxo->value.serialize(v);
      utxo->nonce.serialize(v);
      elements::write_var_bytes(v, utxo->script_pubkey);
      in.set(elements::pset_key(t::kInWitnessUtxo), v);
    }
    auto& out = p.add_output(alice.address.script_pubkey(), 970, kLbtc);
    const auto& key = *alice.address.blinding_pubkey;
    out.set(elements::pset_elements_key(t::kElOutBlindingPubkey), Bytes(key.begin(), key.end()));
    // An empty script marks the fee output in Elements. It gets no blinding key and so stays
    // explicit.
    p.add_output({}, 30, kLbtc);
    return p;
  };
  // Here and in explicit_value, one half of the coin is explicit and the other confidential. The
  // secrets passed are the same, so it is the form of the UTXO that must be refused.
  auto explicit_asset = confidential.txout;
  explicit_asset.asset = elements::ConfidentialAsset::from_id(kLbtc);
  auto explicit_value = confidential.txout;
  explicit_value.value = elements::ConfidentialValue::from_amount(1'000);
  auto no_amount = make(confidential.txout);
  // Output 1 is the fee, so an amount is required even where nothing is to be blinded.
  no_amount.output(1).erase(elements::pset_key(t::kOutAmount));
  auto no_asset = make(confidential.txout);
  no_asset.output(0).erase(elements::pset_elements_key(t::kElOutAsset));

  std::pair<elements::Pset, std::string> cases[] = {
      {make(std::nullopt), "invalid input: no witness_utxo"},
      {make(explicit_asset), "invalid input: no asset_gen"},
      {make(explicit_value), "invalid input: invalid commitment"},
      {no_amount, "output 1 value must be set"},
      {no_asset, "output 0 asset must be set"},
  };
  for (auto& [p, text] : cases) {
    const auto r = pset_blind::blind_pset(p, secrets, {});
    ASSERT_FALSE(r) << text;
    EXPECT_EQ(r.error().text(), text);
  }
  // The same PSET without a change is accepted, so the refusals above come from the single
  // difference made in each.
  auto good = make(confidential.txout);
  EXPECT_TRUE(pset_blind::blind_pset(good, secrets, {}));
}

TEST(PsetBlind, CopyFinalScripts) {
  elements::Pset p;
  for (std::uint8_t i = 0; i < 3; ++i) p.add_input({id(i), i});
  // An old value that has to be replaced: input 0 of tx has an empty script_sig, and the field
  // must end up present and empty, neither removed nor kept.
  p.input(0).set(elements::pset_key(t::kInFinalScriptSig), Bytes{0x99});
  elements::Transaction tx;
  // Two inputs against the PSET's three, so the last one has no counterpart and must be left
  // alone.
  tx.inputs.resize(2);
  tx.inputs[0].witness.script_witness = {Bytes{1, 2}, Bytes{3}};
  tx.inputs[1].script_sig = Bytes{0x16, 0x00};
  tx.inputs[1].witness.script_witness = {Bytes{4}};
  pset_blind::pset_copy_final_scripts(tx, p);
  EXPECT_EQ(*p.input(0).get(elements::pset_key(t::kInFinalScriptSig)), Bytes{});
  EXPECT_EQ(*p.input(1).get(elements::pset_key(t::kInFinalScriptSig)), (Bytes{0x16, 0x00}));
  EXPECT_EQ(p.input(2).get(elements::pset_key(t::kInFinalScriptSig)), nullptr);
  EXPECT_EQ(p.input(2).get(elements::pset_key(t::kInFinalScriptWitness)), nullptr);
  // Rebuilding the transaction from the PSET brings the copied witnesses back, which checks the
  // stored field without decoding it here.
  const auto signed_tx = p.unsigned_transaction();
  ASSERT_TRUE(signed_tx);
  EXPECT_EQ(signed_tx->inputs[0].witness.script_witness, tx.inputs[0].witness.script_witness);
  EXPECT_EQ(signed_tx->inputs[1].witness.script_witness, tx.inputs[1].witness.script_witness);
}

TEST(PsetBlind, P2wpkhScripts) {
  const auto key = *elements::public_key_of(random_key());
  const auto hash = elements::hash160(key);
  // Witness version 0 and a push of 20 bytes (0x14), the length of the key hash, so the script has
  // 22 bytes in total.
  Bytes expected{0x00, 0x14};
  expected.insert(expected.end(), hash.begin(), hash.end());
  EXPECT_EQ(p2wpkh_script(key), expected);
  EXPECT_EQ(p2wpkh_address_script(key), expected);
}

}  // namespace
}  // namespace brevisto_common::pset

#include "elements/pset.h"

#include <gtest/gtest.h>

#include "elements/script.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;

nlohmann::json psbt_vectors() {
  return elements::testing::load_vectors("copied/libwally-core/psbt.json");
}

TEST(Pset, ValidReferenceCasesParseAndRoundTrip) {
  const auto v = psbt_vectors();
  int seen = 0;
  for (const auto& c : v["valid"]) {
    if (!c.value("is_pset", false)) continue;
    ++seen;
    const std::string text = c["psbt"];
    const auto p = Pset::from_base64(text);
    ASSERT_TRUE(p) << c["comment"] << ": " << elements::text(p.error());
    // Records are kept as read, so even the older encodings come back unchanged.
    EXPECT_EQ(p->to_base64(), text) << c["comment"];
    EXPECT_EQ(Pset::parse(p->serialize()), p);
  }
  EXPECT_GT(seen, 0);
}

TEST(Pset, InvalidReferenceCasesAreRefused) {
  int seen = 0;
  const auto vectors = psbt_vectors();
  for (const auto& c : vectors["invalid"]) {
    if (!c.value("is_pset", false)) continue;
    const auto p = Pset::from_base64(c["psbt"].get<std::string>());
    EXPECT_FALSE(p) << c["comment"];
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

TEST(Pset, ExtractorMatchesReference) {
  int seen = 0;
  const auto vectors = psbt_vectors();
  for (const auto& c : vectors["extractor"]) {
    if (!c.value("is_pset", false)) continue;
    const auto p = Pset::from_base64(c["psbt"].get<std::string>());
    ASSERT_TRUE(p) << c["comment"];
    const auto tx = p->extract();
    ASSERT_TRUE(tx) << c["comment"] << ": " << elements::text(tx.error());
    EXPECT_EQ(hex_encode(tx->serialize()), c["result"]) << c["comment"];
    ++seen;
  }
  EXPECT_GT(seen, 0);
}

TEST(Pset, FinalizerMatchesReferenceForMultisigAndCsvScripts) {
  int seen = 0;
  const auto vectors = psbt_vectors();
  for (const auto& c : vectors["finalizer"]) {
    if (!c.value("is_pset", false)) continue;
    ++seen;
    auto p = Pset::from_base64(c["psbt"].get<std::string>());
    const auto want = Pset::from_base64(c["result"].get<std::string>());
    ASSERT_TRUE(p && want) << c["comment"];
    ASSERT_TRUE(p->finalize()) << c["comment"];
    for (std::size_t i = 0; i < p->input_count(); ++i) {
      for (const std::uint64_t type : {pset_type::kInFinalScriptSig, pset_type::kInFinalScriptWitness}) {
        const Bytes* got = p->input(i).get(pset_key(type));
        const Bytes* expected = want->input(i).get(pset_key(type));
        ASSERT_EQ(got != nullptr, expected != nullptr) << c["comment"];
        if (got) {
          EXPECT_EQ(hex_encode(*got), hex_encode(*expected)) << c["comment"];
        }
      }
    }
    EXPECT_TRUE(p->extract()) << c["comment"];
  }
  EXPECT_GT(seen, 0);
}

TEST(Pset, CsvPathWaitsForTheSequence) {
  // The expired 2-of-2 case with its sequence lowered below the delay.
  int seen = 0;
  const auto vectors = psbt_vectors();
  for (const auto& c : vectors["finalizer"]) {
    if (!c.value("is_pset", false) || c["comment"].get<std::string>().find("expired") == std::string::npos) continue;
    auto p = Pset::from_base64(c["psbt"].get<std::string>());
    ASSERT_TRUE(p);
    Bytes seq;
    write_u32le(seq, 0x13);
    p->input(0).set(pset_key(pset_type::kInSequence), seq);
    EXPECT_EQ(p->finalize().error(), PsetError::CannotFinalize);
    ++seen;
  }
  EXPECT_EQ(seen, 1);
}

// A small PSET built from scratch: one P2WPKH input, a payment and a fee.
struct Built {
  Pset pset;
  Bytes pubkey = hex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
  Hash256 asset{};
  Built() {
    asset.fill(0x6d);
    OutPoint prev;
    prev.txid.fill(0x42);
    prev.index = 1;
    PsetMap& in = pset.add_input(prev, 0xfffffffd);
    TxOut utxo;
    utxo.asset = ConfidentialAsset::from_id(asset);
    utxo.value = ConfidentialValue::from_amount(10000);
    utxo.script_pubkey = p2wpkh_script(hash160(pubkey));
    Bytes ser;
    utxo.asset.serialize(ser);
    utxo.value.serialize(ser);
    utxo.nonce.serialize(ser);
    write_var_bytes(ser, utxo.script_pubkey);
    in.set(pset_key(pset_type::kInWitnessUtxo), ser);
    pset.add_output(hex("0014751e76e8199196d454941c45d1b3a323f1433bd6"), 9000, asset);
    pset.add_output({}, 1000, asset);
  }
};

TEST(Pset, BuildCombineFinalizeExtract) {
  Built b;
  const auto parsed = Pset::from_base64(b.pset.to_base64());
  ASSERT_TRUE(parsed) << elements::text(parsed.error());
  EXPECT_EQ(parsed->input_count(), 1u);
  EXPECT_EQ(parsed->output_count(), 2u);
  EXPECT_EQ(parsed->output_amount(0), 9000u);
  EXPECT_EQ(parsed->output_asset(1), b.asset);
  EXPECT_EQ(parsed->input_utxo(0)->value.amount(), 10000u);

  // Not final yet.
  EXPECT_EQ(b.pset.extract().error(), PsetError::NotFinalized);

  // A signer's copy carries the partial signature; combining brings it over.
  Pset signer = b.pset;
  Bytes key{0x02};
  key.insert(key.end(), b.pubkey.begin(), b.pubkey.end());
  const Bytes sig = hex("3044022000000000000000000000000000000000000000000000000000000000000000010220000000000000000000000000000000000000000000000000000000000000000101");
  signer.input(0).set(key, sig);
  ASSERT_TRUE(b.pset.combine(signer));
  EXPECT_EQ(*b.pset.input(0).get(key), sig);

  Pset other;
  EXPECT_EQ(b.pset.combine(other).error(), PsetError::Mismatch);

  ASSERT_TRUE(b.pset.finalize());
  EXPECT_FALSE(b.pset.input(0).get(key));  // partial signatures are dropped
  const auto tx = b.pset.extract();
  ASSERT_TRUE(tx);
  ASSERT_EQ(tx->inputs.size(), 1u);
  EXPECT_EQ(tx->inputs[0].sequence, 0xfffffffdu);
  EXPECT_EQ(tx->inputs[0].witness.script_witness, (std::vector<Bytes>{sig, b.pubkey}));
  EXPECT_TRUE(tx->outputs[1].is_fee());
  EXPECT_EQ(tx->outputs[0].value.amount(), 9000u);
  EXPECT_EQ(*Transaction::parse(tx->serialize()), *tx);
}

TEST(Pset, LocktimeRules) {
  Built b;
  auto set_lock = [&](std::size_t i, std::uint64_t type, std::uint32_t v) {
    Bytes value;
    write_u32le(value, v);
    b.pset.input(i).set(pset_key(type), value);
  };
  Bytes fallback;
  write_u32le(fallback, 77);
  b.pset.global().set(pset_key(pset_type::kGlobalFallbackLocktime), fallback);
  EXPECT_EQ(b.pset.locktime(), 77u);
  OutPoint second;
  second.index = 9;
  b.pset.add_input(second);
  set_lock(0, pset_type::kInRequiredHeightLocktime, 1000);
  set_lock(0, pset_type::kInRequiredTimeLocktime, 600000000);
  set_lock(1, pset_type::kInRequiredTimeLocktime, 700000000);
  EXPECT_EQ(b.pset.locktime(), 700000000u);  // only time is shared by both
  set_lock(1, pset_type::kInRequiredHeightLocktime, 2000);
  EXPECT_EQ(b.pset.locktime(), 2000u);  // height wins when both are shared
}

TEST(Pset, StructuralRefusals) {
  Built b;
  const Bytes good = b.pset.serialize();
  auto expect = [](const Bytes& bytes, PsetError e, const char* what) {
    const auto p = Pset::parse(bytes);
    ASSERT_FALSE(p) << what;
    EXPECT_EQ(p.error(), e) << what << ": " << text(p.error());
  };
  expect(Bytes(good.begin(), good.begin() + 4), PsetError::InvalidMagic, "short magic");
  Bytes psbt = good;
  psbt[0] = 'x';
  expect(psbt, PsetError::InvalidMagic, "psbt magic");
  expect(Bytes(good.begin(), good.end() - 1), PsetError::Truncated, "missing last separator");
  Bytes extra = good;
  extra.push_back(0);
  expect(extra, PsetError::CountMismatch, "one map too many");
  EXPECT_EQ(Pset::from_base64("not base64!").error(), PsetError::InvalidBase64);

  Pset missing = b.pset;
  missing.output(0).erase(pset_key(pset_type::kOutScript));
  expect(missing.serialize(), PsetError::MissingField, "output without script");
  Pset bad_size = b.pset;
  bad_size.input(0).set(pset_key(pset_type::kInPreviousTxid), Bytes(31, 1));
  expect(bad_size.serialize(), PsetError::InvalidField, "short previous txid");
  Pset bad_utxo = b.pset;
  bad_utxo.input(0).set(pset_key(pset_type::kInWitnessUtxo), hex("05"));
  expect(bad_utxo.serialize(), PsetError::InvalidField, "witness utxo of unknown form");

  // Unknown records, standard or proprietary, survive.
  Pset unknown = b.pset;
  unknown.output(1).set(hex("fc03616263" "01"), hex("beef"));
  unknown.global().set(hex("f0"), hex("01"));
  unknown.input(0).set(pset_elements_key(0x7f, hex("0102")), hex("03"));
  const auto back = Pset::parse(unknown.serialize());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back->output(1).get(hex("fc0361626301")), hex("beef"));
  EXPECT_EQ(*back->input(0).get(pset_elements_key(0x7f, hex("0102"))), hex("03"));
  EXPECT_EQ(back->serialize(), unknown.serialize());
}

TEST(PsetFuzz, MutatedPsetsNeverCrash) {
  std::vector<Bytes> seeds;
  const auto v = psbt_vectors();
  for (const char* section : {"valid", "invalid", "extractor", "finalizer", "signer"}) {
    for (const auto& c : v[section]) {
      if (!c.value("is_pset", false)) continue;
      if (auto b = base64_decode(c["psbt"].get<std::string>())) seeds.push_back(*b);
    }
  }
  ASSERT_FALSE(seeds.empty());
  elements::testing::Mutator m(21);
  for (int i = 0; i < 3000; ++i) {
    const Bytes b = m.mutate(seeds[m.next() % seeds.size()]);
    if (auto p = Pset::parse(b)) {
      EXPECT_EQ(p->serialize(), b);
      (void)p->extract();
      Pset copy = *p;
      (void)copy.finalize();
      (void)copy.combine(*p);
    }
  }
}

}  // namespace

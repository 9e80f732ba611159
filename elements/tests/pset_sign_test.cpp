#include "elements/pset_sign.h"

#include <gtest/gtest.h>

#include "elements/ecdsa.h"
#include "elements/script.h"
#include "elements/sighash.h"
#include "elements/tests/vectors.h"

namespace {

using namespace elements;
using elements::testing::hex;

constexpr std::uint32_t H = kHardened;

ExtendedKey master_of(std::uint8_t seed_byte) {
  return *ExtendedKey::from_seed(Bytes(32, seed_byte), false);
}

Bytes derivation_value(const ExtendedKey& master, const std::vector<std::uint32_t>& path) {
  const Fingerprint fp = master.fingerprint();
  Bytes v(fp.begin(), fp.end());
  for (std::uint32_t p : path) write_u32le(v, p);
  return v;
}

PublicKey key_at(const ExtendedKey& master, const std::vector<std::uint32_t>& path) {
  return master.derive_path(path)->public_key();
}

void set_utxo(PsetMap& in, ByteView spk, std::uint64_t amount) {
  TxOut utxo;
  utxo.asset = ConfidentialAsset::from_id(Hash256{});
  utxo.value = ConfidentialValue::from_amount(amount);
  utxo.script_pubkey = Bytes(spk.begin(), spk.end());
  Bytes ser;
  utxo.asset.serialize(ser);
  utxo.value.serialize(ser);
  utxo.nonce.serialize(ser);
  write_var_bytes(ser, utxo.script_pubkey);
  in.set(pset_key(pset_type::kInWitnessUtxo), ser);
}

void add_derivation(PsetMap& in, const ExtendedKey& master, const std::vector<std::uint32_t>& path) {
  in.set(pset_key(pset_type::kInBip32Derivation, key_at(master, path)), derivation_value(master, path));
}

Bytes partial_sig(const PsetMap& in, const PublicKey& pk) {
  const Bytes* sig = in.get(pset_key(pset_type::kInPartialSig, pk));
  return sig ? *sig : Bytes{};
}

// Inputs: 0 P2WPKH (ours), 1 P2SH-P2WPKH (ours), 2 P2WSH 2-of-2 of our key and
// the co-signer's, 3 P2WPKH of another wallet.
struct Fixture {
  ExtendedKey ours = master_of(1), cosigner = master_of(2), stranger = master_of(3);
  std::vector<std::uint32_t> p0{84 | H, 1 | H, 0 | H, 0, 0}, p1{49 | H, 1 | H, 0 | H, 1, 7},
      p2{3 | H, 1 | H, 1, 4};
  Bytes wscript;
  Pset pset;

  Fixture() {
    for (std::uint8_t i = 0; i < 4; ++i) {
      OutPoint prev;
      prev.txid.fill(static_cast<std::uint8_t>(0x10 + i));
      prev.index = i;
      pset.add_input(prev, 0xfffffffe);
    }
    pset.add_output(hex("0014751e76e8199196d454941c45d1b3a323f1433bd6"), 35000, Hash256{});
    pset.add_output({}, 5000, Hash256{});

    PsetMap& in0 = pset.input(0);
    set_utxo(in0, p2wpkh_script(hash160(key_at(ours, p0))), 10000);
    add_derivation(in0, ours, p0);

    PsetMap& in1 = pset.input(1);
    const Bytes redeem = p2wpkh_script(hash160(key_at(ours, p1)));
    set_utxo(in1, p2sh_script(hash160(redeem)), 10000);
    in1.set(pset_key(pset_type::kInRedeemScript), redeem);
    add_derivation(in1, ours, p1);

    PsetMap& in2 = pset.input(2);
    const PublicKey a = key_at(cosigner, p2), b = key_at(ours, p2);
    wscript = multisig_script(2, {Bytes(a.begin(), a.end()), Bytes(b.begin(), b.end())});
    set_utxo(in2, p2wsh_script(sha256(wscript)), 10000);
    in2.set(pset_key(pset_type::kInWitnessScript), wscript);
    add_derivation(in2, ours, p2);
    add_derivation(in2, cosigner, p2);

    PsetMap& in3 = pset.input(3);
    set_utxo(in3, p2wpkh_script(hash160(key_at(stranger, p0))), 10000);
    add_derivation(in3, stranger, p0);
  }

  bool sig_valid(const Pset& p, std::size_t i, const PublicKey& pk, ByteView code,
                 std::uint32_t type) const {
    const Bytes sig = partial_sig(p.input(i), pk);
    if (sig.empty() || sig.back() != static_cast<std::uint8_t>(type)) return false;
    const auto tx = p.unsigned_transaction();
    const auto hash = segwit_v0_sighash(*tx, i, code, ConfidentialValue::from_amount(10000), type);
    return verify_ecdsa(pk, *hash, ByteView(sig).first(sig.size() - 1));
  }
};

TEST(PsetSign, SignsOwnInputsOfEachKindAndFinalizes) {
  Fixture f;
  auto signed_inputs = sign_pset(f.pset, f.ours);
  ASSERT_TRUE(signed_inputs) << signed_inputs.error().text();
  EXPECT_EQ(*signed_inputs, (std::vector<std::size_t>{0, 1, 2}));

  const PublicKey k0 = key_at(f.ours, f.p0), k1 = key_at(f.ours, f.p1), k2 = key_at(f.ours, f.p2);
  EXPECT_TRUE(f.sig_valid(f.pset, 0, k0, p2pkh_script(hash160(k0)), kSighashAll));
  EXPECT_TRUE(f.sig_valid(f.pset, 1, k1, p2pkh_script(hash160(k1)), kSighashAll));
  EXPECT_TRUE(f.sig_valid(f.pset, 2, k2, f.wscript, kSighashAll));
  EXPECT_TRUE(f.pset.input(3).with_type(pset_type::kInPartialSig).empty());
  EXPECT_TRUE(partial_sig(f.pset.input(2), key_at(f.cosigner, f.p2)).empty());

  // The co-signer adds the second multisig signature, the stranger theirs;
  // then every input completes.
  Pset theirs = f.pset;
  ASSERT_TRUE(sign_pset(theirs, f.cosigner));
  ASSERT_TRUE(sign_pset(theirs, f.stranger));
  ASSERT_TRUE(f.pset.combine(theirs));
  ASSERT_TRUE(f.pset.finalize());
  const auto tx = f.pset.extract();
  ASSERT_TRUE(tx);
  EXPECT_EQ(tx->inputs[0].witness.script_witness.size(), 2u);
  EXPECT_EQ(tx->inputs[1].script_sig, ScriptBuilder().push(p2wpkh_script(hash160(k1))).take());
  EXPECT_EQ(tx->inputs[2].witness.script_witness.size(), 4u);  // empty, two signatures, script
}

TEST(PsetSign, DeclaredSighashTypes) {
  struct Case {
    std::uint32_t declared;
    std::vector<std::uint32_t> allowed;
    bool ok;
  } cases[] = {
      {kSighashAll, {kSighashAll}, true},
      {kSighashSingle | kSighashAnyoneCanPay, {kSighashAll}, false},
      {kSighashSingle | kSighashAnyoneCanPay, {kSighashAll, 0x83}, true},
      {kSighashNone, {kSighashAll, 0x83}, false},
  };
  for (const auto& c : cases) {
    Fixture f;
    Bytes type;
    write_u32le(type, c.declared);
    f.pset.input(1).set(pset_key(pset_type::kInSighashType), type);
    const Pset before = f.pset;
    auto r = sign_pset(f.pset, f.ours, {.allowed_sighash = c.allowed});
    ASSERT_EQ(r.has_value(), c.ok) << c.declared;
    const PublicKey k1 = key_at(f.ours, f.p1);
    if (c.ok) {
      EXPECT_TRUE(f.sig_valid(f.pset, 1, k1, p2pkh_script(hash160(k1)), c.declared));
    } else {
      EXPECT_EQ(r.error().text(),
                "input 1 declares unsupported sighash type " + std::to_string(c.declared));
      EXPECT_EQ(f.pset, before);  // nothing signed on failure
    }
  }
}

TEST(PsetSign, IgnoresRecordsThatDoNotLeadToTheKey) {
  Fixture f;
  // Our fingerprint with a path that gives another key, and a witness script
  // that does not contain the derived key: neither input is signed.
  PsetMap& in0 = f.pset.input(0);
  in0.erase(pset_key(pset_type::kInBip32Derivation, key_at(f.ours, f.p0)));
  in0.set(pset_key(pset_type::kInBip32Derivation, key_at(f.ours, f.p0)),
          derivation_value(f.ours, f.p1));
  const PublicKey c = key_at(f.cosigner, f.p2);
  const Bytes lone = multisig_script(1, {Bytes(c.begin(), c.end())});
  f.pset.input(2).set(pset_key(pset_type::kInWitnessScript), lone);
  set_utxo(f.pset.input(2), p2wsh_script(sha256(lone)), 10000);

  auto r = sign_pset(f.pset, f.ours);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, (std::vector<std::size_t>{1}));

  // An own input without its spent output is an error.
  f.pset.input(1).erase(pset_key(pset_type::kInWitnessUtxo));
  EXPECT_EQ(sign_pset(f.pset, f.ours).error().text(), "missing witness_utxo for input 1");
}

TEST(PsetSignFuzz, MutatedPsetsNeverCrash) {
  Fixture f;
  const Bytes bytes = f.pset.serialize();
  std::uint32_t rng = 12345;
  auto next = [&] { return rng = rng * 1103515245u + 12345u; };
  int parsed = 0;
  for (int round = 0; round < 400; ++round) {
    Bytes m = bytes;
    for (int k = 0; k < 1 + round % 4; ++k) m[next() % m.size()] ^= static_cast<std::uint8_t>(1 + next() % 255);
    auto p = Pset::parse(m);
    if (!p) continue;
    ++parsed;
    auto r = sign_pset(*p, f.ours, {.allowed_sighash = {kSighashAll, 0x83}});
    if (!r) EXPECT_FALSE(r.error().text().empty());
  }
  EXPECT_GT(parsed, 0);
}

}  // namespace

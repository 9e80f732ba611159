/*
 * Signs the segwit v0 inputs of a PSET with keys derived from one master key. For each input, the
 * derivation records select the keys, the spent output and scripts decide what each key signs, and
 * each signature is stored as a partial signature record. The work happens on a copy that replaces
 * the caller's PSET only at the end, so an error on a later input leaves the caller's PSET
 * unchanged.
 */
#include "elements/pset_sign.h"

#include <algorithm>

#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/sighash.h"

namespace elements {
namespace {

// Bytes 01 00 00 80 give 0x80000001, which as a path step is hardened index 1.
std::uint32_t read_le32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
         std::uint32_t(p[3]) << 24;
}

// The script code of a segwit v0 input spending `spk` with `pubkey`, or
// nullopt when the input is of a kind we do not sign.
std::optional<Bytes> script_code_for(const PsetMap& in, ByteView spk, const PublicKey& pubkey) {
  const Bytes* redeem = in.get(pset_key(pset_type::kInRedeemScript));
  const Bytes* wscript = in.get(pset_key(pset_type::kInWitnessScript));
  const Bytes p2wpkh = p2wpkh_script(hash160(pubkey));
  // The redeem script counts only if its hash matches the spent output; otherwise the output
  // script itself is taken as the program.
  const bool wrapped = redeem && std::ranges::equal(spk, p2sh_script(hash160(*redeem)));
  ByteView program = spk;
  if (wrapped) program = *redeem;
  // BIP-143 signs a P2WPKH input over the P2PKH script of the same key hash, not over the witness
  // program.
  if (std::ranges::equal(program, p2wpkh)) return p2pkh_script(hash160(pubkey));
  if (wscript && std::ranges::equal(program, p2wsh_script(sha256(*wscript)))) {
    const auto ops = parse_script(*wscript);
    if (!ops) return std::nullopt;
    // The key must appear whole as a data push; a script that holds only its hash does not match.
    const bool has_key = std::ranges::any_of(
        *ops, [&](const ScriptOp& op) { return std::ranges::equal(op.data, pubkey); });
    if (has_key) return *wscript;
  }
  return std::nullopt;
}

struct OwnKey {
  PublicKey pubkey;
  SecretKey secret;
};

// The keys of `master` that the input's derivation records name.
std::vector<OwnKey> own_keys(const PsetMap& in, const ExtendedKey& master) {
  std::vector<OwnKey> keys;
  const Fingerprint fp = master.fingerprint();
  for (const PsetRecord* r : in.with_type(pset_type::kInBip32Derivation)) {
    const ByteView keydata = ByteView(r->key).subspan(1);
    const Bytes& v = r->value;
    // The value is a 4-byte fingerprint followed by 4-byte path steps, so 24 bytes mean five
    // steps.
    if (keydata.size() != 33 || v.size() < 4 || v.size() % 4 != 0) continue;
    if (!std::equal(fp.begin(), fp.end(), v.begin())) continue;
    std::vector<std::uint32_t> path;
    for (std::size_t i = 4; i < v.size(); i += 4) path.push_back(read_le32(v.data() + i));
    auto child = master.derive_path(path);
    // Fingerprints are short enough to collide, so the derived key must also equal the one the
    // record names.
    if (!child || !std::ranges::equal(child->public_key(), keydata)) continue;
    auto secret = child->secret_key();
    if (!secret) continue;
    keys.push_back({child->public_key(), *secret});
    secure_wipe(*secret);
  }
  return keys;
}

}  // namespace

std::string PsetSignError::text() const {
  switch (kind) {
    case Kind::Pset: return std::string(elements::text(pset));
    case Kind::UnsupportedSighash:
      return "input " + std::to_string(input) + " declares unsupported sighash type " +
             std::to_string(sighash_type);
    case Kind::MissingUtxo: return "missing witness_utxo for input " + std::to_string(input);
  }
  return "unknown error";
}

std::expected<std::vector<std::size_t>, PsetSignError> sign_pset(Pset& pset, const ExtendedKey& master,
                                                                 const PsetSignOptions& options) {
  const auto tx = pset.unsigned_transaction();
  if (!tx) return std::unexpected(PsetSignError{.kind = PsetSignError::Kind::Pset, .pset = tx.error()});
  Pset signed_pset = pset;
  SegwitV0Sighasher hasher(*tx);
  std::vector<std::size_t> signed_inputs;
  for (std::size_t i = 0; i < signed_pset.input_count(); ++i) {
    PsetMap& in = signed_pset.input(i);
    std::vector<OwnKey> keys = own_keys(in, master);
    // Skipping here, before the checks below, keeps inputs of other signers from failing the call
    // over their sighash type or absent UTXO.
    if (keys.empty()) continue;
    // Declared after `keys`, so it is destroyed first and wipes the secrets on every way out of
    // the iteration, error returns included.
    struct Wipe {
      std::vector<OwnKey>& k;
      ~Wipe() {
        for (auto& key : k) secure_wipe(key.secret);
      }
    } wipe{keys};

    std::uint32_t type = kSighashAll;
    if (const Bytes* t = in.get(pset_key(pset_type::kInSighashType)); t && t->size() == 4)
      type = read_le32(t->data());
    // The type is appended to the signature as one byte, so 0x101 would be cut to 0x01 even if the
    // options allowed it.
    if (std::ranges::find(options.allowed_sighash, type) == options.allowed_sighash.end() || type > 0xff)
      return std::unexpected(PsetSignError{
          .kind = PsetSignError::Kind::UnsupportedSighash, .input = i, .sighash_type = type});
    const auto utxo = signed_pset.input_utxo(i);
    if (!utxo)
      return std::unexpected(PsetSignError{.kind = PsetSignError::Kind::MissingUtxo, .input = i});

    bool any = false;
    for (const OwnKey& key : keys) {
      const auto code = script_code_for(in, utxo->script_pubkey, key.pubkey);
      if (!code) continue;
      const auto hash = hasher.sighash(i, *code, utxo->value, type);
      // The index is an input of the transaction the hasher was made from.
      if (!hash) continue;
      auto sig = sign_ecdsa(key.secret, *hash);
      if (!sig) continue;
      sig->push_back(static_cast<std::uint8_t>(type));
      // Signing again with the same key replaces its earlier signature instead of adding a second
      // record.
      in.set(pset_key(pset_type::kInPartialSig, key.pubkey), std::move(*sig));
      any = true;
    }
    // An input is listed once however many keys signed it, and left out without an error if none
    // could.
    if (any) signed_inputs.push_back(i);
  }
  pset = std::move(signed_pset);
  return signed_inputs;
}

}  // namespace elements

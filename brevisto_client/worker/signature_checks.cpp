/*
 * Verifies wallet signatures on a transaction that is about to be sent. Callers build a list of
 * SignedInputCheck, from a created transaction or from a signed PSET, and check_before_sending
 * runs it through check_signed_inputs, which stops at the first failure. Each input is matched to
 * its coin, its digest is rebuilt from the wallet's own record of that coin, and script-sig,
 * witness and signature are compared with what that coin's script kind demands. The checks hold
 * plain pointers to coins, so the coins must outlive the list.
 */
#include "brevisto_client/worker/signature_checks.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <secp256k1.h>

#include "base/log.h"
#include "base/secp_context.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_client/worker/wallet_glue.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/serialize.h"

namespace brevisto_client::worker {

namespace {

constexpr std::string_view kSignatureChecksTarget = "brevisto_client::worker";

// The digest commits to the script code and value commitment stored with the coin, so a signature
// made over another amount or script fails here. The caller must have checked the index and that
// `check.utxo` is not null.
std::expected<void, std::string> check_spending_input(elements::SegwitV0Sighasher& sighasher,
                                                      const elements::TxIn& in, const SignedInputCheck& check) {
  using Fail = std::unexpected<std::string>;
  const WalletUtxo& u = *check.utxo;
  const auto& witness = in.witness.script_witness;
  auto digest = sighasher.sighash(check.index, u.script_code, u.value_commitment, check.sighash_type);
  if (!digest) return Fail(std::string(elements::text(digest.error())));
  switch (u.kind) {
    case WalletScriptKind::P2wpkh:
    case WalletScriptKind::P2shP2wpkh: {
      if (!u.public_key) return Fail("no public key for the coin");
      const elements::Bytes pubkey(u.public_key->begin(), u.public_key->end());
      // Where input_redeem_script gives nothing, the script-sig must be empty.
      if (in.script_sig != input_redeem_script(u).value_or(elements::Bytes{})) return Fail("unexpected script-sig");
      // A P2WPKH witness is exactly the signature followed by the public key; the key must be the
      // coin's own, byte for byte.
      if (witness.size() != 2 || witness[1] != pubkey) return Fail("unexpected witness");
      return check_input_signature(witness[0], check.sighash_type, pubkey, *digest);
    }
    case WalletScriptKind::P2shP2wsh: {
      auto keys = amp_script_keys(u.script_code);
      if (!keys) return Fail("unexpected witness script");
      if (in.script_sig != input_redeem_script(u).value_or(elements::Bytes{})) return Fail("unexpected script-sig");
      // The four items are an empty one (OP_CHECKMULTISIG pops one item more than it uses), the
      // service's signature, the user's signature and the script. Signatures must stand in the
      // order of their keys in the script, hence service at 1 and user at 2.
      if (witness.size() != 4 || !witness[0].empty() || witness[3] != u.script_code)
        return Fail("unexpected witness");
      if (auto ok = check_input_signature(witness[2], check.sighash_type, keys->user, *digest); !ok)
        return Fail(ok.error());
      if (auto ok = check_input_signature(witness[1], check.sighash_type, keys->service, *digest); !ok)
        return Fail("co-signature: " + ok.error());
      return {};
    }
  }
  return Fail("unknown script kind");
}

// A PSET handed over unfinalised (to a web app) carries the signature of a
// single-signature input as a partial one: the witness and script-sig it
// stands for are those of the finished input, so the one check applies.
// The signature under the coin's own key is taken when there is one, else
// the first; the nested coin's script-sig comes from the PSET's redeem script.
void place_partial_signature(const elements::PsetMap& input, const WalletUtxo& utxo, elements::TxIn& in) {
  // Two-signature coins are left as they are: one partial signature cannot make up their witness.
  if (utxo.kind == WalletScriptKind::P2shP2wsh) return;
  const elements::PsetRecord* chosen = nullptr;
  for (const elements::PsetRecord* r : input.with_type(elements::pset_type::kInPartialSig)) {
    // A partial signature's record key is one type byte followed by the public key, so the first
    // byte is dropped before comparing.
    const elements::ByteView key = elements::ByteView(r->key).subspan(1);
    const bool own = utxo.public_key && std::equal(key.begin(), key.end(), utxo.public_key->begin(), utxo.public_key->end());
    // The first record is a fallback that the coin's own key replaces: with records for keys A and
    // B and a coin of key B, A is chosen first, then B, and the loop ends.
    if (!chosen || own) chosen = r;
    if (own) break;
  }
  if (!chosen) return;
  in.witness.script_witness = {chosen->value, elements::Bytes(chosen->key.begin() + 1, chosen->key.end())};
  // The script-sig of a nested coin is a single push of its redeem script.
  if (const auto* redeem = input.get(elements::pset_key(elements::pset_type::kInRedeemScript)))
    in.script_sig = elements::ScriptBuilder().push(*redeem).take();
}

}  // namespace

std::expected<void, std::string> check_input_signature(elements::ByteView signature, std::uint32_t sighash_type,
                                                       elements::ByteView pubkey, const elements::Hash256& digest) {
  using Fail = std::unexpected<std::string>;
  // The largest DER signature is 72 bytes (a 2-byte header and two integers of up to 2 + 33
  // bytes), plus one hash-type byte: 73. The lower bound leaves at least one DER byte and lets
  // back() be called below.
  if (signature.size() < 2 || signature.size() > 73) return Fail("malformed signature");
  // The witness has one byte for the hash type, so wider values are refused before the cast;
  // otherwise 0x101 would be cut to 0x01 and match.
  if (sighash_type > 0xff || signature.back() != static_cast<std::uint8_t>(sighash_type))
    return Fail(fmt::format("unexpected sighash type {}", signature.back()));
  const elements::ByteView der = signature.first(signature.size() - 1);
  const secp256k1_context* ctx = base::secp_context();
  secp256k1_ecdsa_signature sig;
  if (secp256k1_ecdsa_signature_parse_der(ctx, &sig, der.data(), der.size()) != 1)
    return Fail("signature is not DER");
  // Encoding the parsed signature again gives its one canonical form; any difference in length or
  // bytes means the input was encoded another way. 72 bytes hold the longest result.
  std::array<std::uint8_t, 72> again{};
  std::size_t len = again.size();
  secp256k1_ecdsa_signature_serialize_der(ctx, again.data(), &len, &sig);
  if (len != der.size() || !std::equal(der.begin(), der.end(), again.begin())) return Fail("signature is not strict DER");
  // With a null output, normalize just reports: 1 means S was in the upper half of the range.
  if (secp256k1_ecdsa_signature_normalize(ctx, nullptr, &sig) == 1) return Fail("signature has a high S value");
  if (!elements::verify_ecdsa(pubkey, digest, der)) return Fail("signature does not verify");
  return {};
}

std::optional<AmpScriptKeys> amp_script_keys(elements::ByteView s) {
  // The layout is 1 + 1 + 33 + 1 + 33 + 1 + 1 = 71 bytes: 0x52, a 0x21 push of the service key at
  // 2 to 34, a 0x21 push of the user key at 36 to 68, then 0x52 and 0xae. The size is tested
  // first, so the fixed offsets are in range.
  if (s.size() != 71 || s[0] != 0x52 || s[1] != 0x21 || s[35] != 0x21 || s[69] != 0x52 || s[70] != 0xae)
    return std::nullopt;
  return AmpScriptKeys{elements::Bytes(s.begin() + 2, s.begin() + 35), elements::Bytes(s.begin() + 36, s.begin() + 69)};
}

std::expected<void, std::string> check_signed_inputs(const elements::Transaction& tx,
                                                     std::span<const SignedInputCheck> inputs) {
  elements::SegwitV0Sighasher sighasher(tx);
  for (const auto& check : inputs) {
    if (check.index >= tx.inputs.size())
      return std::unexpected(fmt::format("input {}: not an input of the transaction", check.index));
    if (!check.utxo) return std::unexpected(fmt::format("input {}: not a coin of this wallet", check.index));
    // The digest is built from the listed coin, so that coin must be the one this input spends.
    const auto& prevout = tx.inputs[check.index].prevout;
    if (prevout.txid != check.utxo->txid || prevout.index != check.utxo->vout)
      return std::unexpected(fmt::format("input {}: spends another coin", check.index));
    if (auto ok = check_spending_input(sighasher, tx.inputs[check.index], check); !ok)
      return std::unexpected(fmt::format("input {}: {}", check.index, ok.error()));
  }
  return {};
}

// Indexes are positions in the transaction, not in `created.inputs`, whose order may differ.
// `created` must stay alive and unchanged while the result is used.
std::vector<SignedInputCheck> created_tx_checks(const CreatedTransaction& created) {
  std::vector<SignedInputCheck> out;
  for (std::size_t i = 0; i < created.tx.inputs.size(); ++i) {
    const auto& prevout = created.tx.inputs[i].prevout;
    if (std::find(created.foreign_inputs.begin(), created.foreign_inputs.end(), prevout) != created.foreign_inputs.end())
      continue;
    auto own = std::find_if(created.inputs.begin(), created.inputs.end(), [&](const WalletUtxo& u) {
      return u.txid == prevout.txid && u.vout == prevout.index;
    });
    // An input that is neither is refused by the check as not the wallet's.
    out.push_back({i, own == created.inputs.end() ? nullptr : &*own, elements::kSighashAll});
  }
  return out;
}

std::expected<void, std::string> check_before_sending(std::string_view path, const elements::Transaction& tx,
                                                      std::span<const SignedInputCheck> inputs) {
  auto ok = check_signed_inputs(tx, inputs);
  if (ok) return {};
  const std::string error = fmt::format("signature check failed: {}", ok.error());
  base::log::error(kSignatureChecksTarget, "{}: nothing sent: {}", path, error);
  return std::unexpected(error);
}

// The signatures are copied from the PSET into its unsigned transaction, so the same checks serve
// both forms.
std::expected<void, std::string> check_pset_before_sending(std::string_view path, WorkerData& data,
                                                           const elements::Pset& pset,
                                                           const std::set<brevisto_api::OutPoint>& signed_outpoints,
                                                           std::uint32_t sighash_type) {
  const WalletState* state = loaded_wallet_state(data);
  if (!state) return std::unexpected(std::string("no wallet_data"));
  auto tx = pset.unsigned_transaction();
  if (!tx) return std::unexpected(std::string(elements::text(tx.error())));
  std::vector<SignedInputCheck> checks;
  for (std::size_t i = 0; i < tx->inputs.size(); ++i) {
    const auto& prevout = tx->inputs[i].prevout;
    if (!signed_outpoints.contains(brevisto_api::OutPoint{brevisto_api::Txid{prevout.txid}, prevout.index})) continue;
    const WalletUtxo* utxo = find_wallet_utxo(*state, prevout);
    if (!utxo) continue;
    const auto& input = pset.input(i);
    if (const auto* sig = input.get(elements::pset_key(elements::pset_type::kInFinalScriptSig)))
      tx->inputs[i].script_sig = *sig;
    // A final witness takes precedence over partial signatures. It must decode with no bytes left
    // over; otherwise it is not copied in, and the input is still added to the checks.
    if (const auto* witness = input.get(elements::pset_key(elements::pset_type::kInFinalScriptWitness))) {
      elements::Reader reader(*witness);
      auto stack = reader.var_stack();
      if (stack && reader.empty()) tx->inputs[i].witness.script_witness = std::move(*stack);
    } else {
      place_partial_signature(input, *utxo, tx->inputs[i]);
    }
    checks.push_back({i, utxo, sighash_type});
  }
  return check_before_sending(path, *tx, checks);
}

}  // namespace brevisto_client::worker

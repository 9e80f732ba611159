/*
 * Runs the host's half of the anti-exfil exchange with a Jade, for whole transactions and for
 * single messages. An entry point draws entropy and sends its commitment, keeps the commitment the
 * device answers with, and only then passes the entropy on with get_signature. Before a signature
 * is returned, check brings it to compact form and tests it against the entropy and the device's
 * commitment. The first error ends the call, so the caller gets a full result or none.
 */
#include "brevisto_jade/signing.h"

#include <algorithm>
#include <array>

#include <openssl/rand.h>
#include <secp256k1.h>

#include <fmt/format.h>

#include "base/panic.h"
#include "base/secp_context.h"
#include "elements/ecdsa.h"
#include "zkp/anti_exfil.h"

namespace brevisto_jade {

namespace {

// The signature's 64-byte compact form from DER (the sighash byte removed
// when `with_sighash`).
std::optional<zkp::Bytes64> compact_of(ByteView der) {
  // A number out of range still parses here and is left to fail in verification, so a value means
  // well-formed DER and not yet a valid signature.
  secp256k1_ecdsa_signature sig;
  if (!secp256k1_ecdsa_signature_parse_der(base::secp_context(), &sig, der.data(), der.size())) return std::nullopt;
  zkp::Bytes64 out{};
  secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), out.data(), &sig);
  return out;
}

// The compact form of a strict-DER signature (the encoding the parser would
// write back, no excess bytes), or none.
std::optional<zkp::Bytes64> strict_compact_of(ByteView der) {
  secp256k1_ecdsa_signature sig;
  if (!secp256k1_ecdsa_signature_parse_der(base::secp_context(), &sig, der.data(), der.size())) return std::nullopt;
  // The longest encoding needs 2 header bytes plus two integers of 2 + 33 bytes: 2 + 2 * 35 = 72.
  std::array<std::uint8_t, 72> again{};
  std::size_t len = again.size();
  secp256k1_ecdsa_signature_serialize_der(base::secp_context(), again.data(), &len, &sig);
  // Lengths are compared first so that std::equal stays inside the 72 bytes.
  if (len != der.size() || !std::equal(der.begin(), der.end(), again.begin())) return std::nullopt;
  zkp::Bytes64 out{};
  secp256k1_ecdsa_signature_serialize_compact(base::secp_context(), out.data(), &sig);
  return out;
}

JadeResult<void> check(const Bytes& signature, bool with_sighash, const Bytes32& msg32, ByteView pubkey,
                       const Bytes32& entropy, ByteView signer_commitment) {
  ByteView der(signature);
  if (with_sighash) {
    if (der.empty()) return jade_error("Jade returned an empty signature");
    // The sighash byte is no part of DER. The test for empty keeps size() - 1 from wrapping round
    // to a huge count.
    der = der.first(der.size() - 1);
  } else if (der.size() == 65) {
    der = der.subspan(1);  // the recoverable form: header byte, then r and s
  }
  std::optional<zkp::Bytes64> compact;
  if (with_sighash) {
    // A transaction signature goes into a witness as it is: strict DER only.
    compact = strict_compact_of(der);
  } else if (der.size() == 64) {
    // Already r and s of 32 bytes each, also for the 65-byte form whose header was cut above, so
    // there is nothing to parse.
    compact.emplace();
    std::copy(der.begin(), der.end(), compact->begin());
  } else {
    compact = compact_of(der);
  }
  if (!compact) return jade_error("Jade returned a malformed signature");
  zkp::Bytes32 m{};
  std::copy(msg32.begin(), msg32.end(), m.begin());
  zkp::Bytes32 e{};
  std::copy(entropy.begin(), entropy.end(), e.begin());
  if (!zkp::anti_exfil_host_verify(*compact, m, pubkey, e, signer_commitment))
    return jade_error("Jade signature failed the anti-exfil check");
  if (with_sighash && !elements::verify_ecdsa(pubkey, msg32, der))
    return jade_error("Jade signature does not verify");
  return {};
}

Bytes32 commitment_of(const Bytes32& entropy) {
  zkp::Bytes32 e{};
  std::copy(entropy.begin(), entropy.end(), e.begin());
  const auto c = zkp::anti_exfil_host_commit(e);
  Bytes32 out{};
  std::copy(c.begin(), c.end(), out.begin());
  return out;
}

}  // namespace

Bytes32 random_entropy() {
  Bytes32 out{};
  // Without this stop a failed generator could let a buffer that is still all zeros pass as
  // entropy.
  if (RAND_bytes(out.data(), static_cast<int>(out.size())) != 1) base::panic("system random generator failed");
  return out;
}

JadeResult<std::vector<std::optional<Bytes>>> jade_sign_liquid_tx_anti_exfil(JadeMng& jade, const ReqSignLiquidTx& tx,
                                                                            std::vector<AntiExfilInput> inputs,
                                                                            const EntropySource& entropy) {
  if (!tx.use_ae_signatures) return jade_error("anti-exfil signatures are required");
  if (inputs.size() != tx.num_inputs) return jade_error("input count does not match the transaction");
  auto accepted = jade.sign_liquid_tx(tx);
  if (!accepted) return std::unexpected(accepted.error());
  if (!*accepted) return jade_error("sign_tx failed");

  // Indexed like inputs; none marks an input that is not signed, and get_signature then carries no
  // entropy for it.
  std::vector<std::optional<Bytes32>> entropies(inputs.size());
  std::vector<Bytes> commitments(inputs.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    auto& in = inputs[i];
    if (in.record) {
      entropies[i] = entropy();
      in.record->ae_host_commitment = commitment_of(*entropies[i]);
    }
    // Sent for foreign inputs too, with no record, so that both passes speak of the same input at
    // the same index.
    auto signer_commitment = jade.tx_input(in.record);
    if (!signer_commitment) return std::unexpected(signer_commitment.error());
    // A bad commitment stops the run here, while no entropy has left the host.
    if (in.record && signer_commitment->size() != 33) return jade_error("Jade returned a malformed signer commitment");
    commitments[i] = std::move(*signer_commitment);
  }
  std::vector<std::optional<Bytes>> out(inputs.size());
  // With a signed, a foreign and a signed input the device is asked three times, and the result is
  // signature, none, signature.
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    auto sig = jade.get_signature(ReqGetSignature{entropies[i]});
    if (!sig) return std::unexpected(sig.error());
    if (!inputs[i].record) continue;
    if (!*sig || (*sig)->empty()) return jade_error("unexpected get_signature response");
    if (auto ok = check(**sig, true, inputs[i].sighash, inputs[i].pubkey, *entropies[i], commitments[i]); !ok)
      return std::unexpected(ok.error());
    out[i] = std::move(**sig);
  }
  return out;
}

JadeResult<Bytes> jade_sign_message_anti_exfil(JadeMng& jade, ReqSignMessage request, const Bytes32& msg32,
                                               ByteView pubkey, const EntropySource& entropy) {
  // One draw serves the commitment, the reveal and the check; a second call to entropy() could
  // give other bytes, and the check would then fail.
  const Bytes32 e = entropy();
  request.ae_host_commitment = commitment_of(e);
  auto signer_commitment = jade.sign_message(request);
  if (!signer_commitment) return std::unexpected(signer_commitment.error());
  if (signer_commitment->size() != 33) return jade_error("Jade returned a malformed signer commitment");
  auto sig = jade.get_signature(ReqGetSignature{e});
  if (!sig) return std::unexpected(sig.error());
  if (!*sig || (*sig)->empty()) return jade_error("empty signature response");
  // The compact form, or the recoverable one with its header byte.
  if ((*sig)->size() != 64 && (*sig)->size() != 65)
    return jade_error(fmt::format("unexpected signature size: {}", (*sig)->size()));
  if (auto ok = check(**sig, false, msg32, pubkey, e, *signer_commitment); !ok) return std::unexpected(ok.error());
  // The bytes go back as the device sent them: a 65-byte answer keeps its header byte, which check
  // skipped only in its own view.
  return std::move(**sig);
}

}  // namespace brevisto_jade

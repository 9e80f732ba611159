#include "zkp/unblind.h"

#include <algorithm>
#include <cstring>

#include "zkp/detail/hash.h"
#include "zkp/ecdh.h"
#include "zkp/rangeproof.h"

namespace zkp {

std::expected<UnblindedOutput, Error> unblind_output_with_nonce(const Bytes32& nonce,
                                                                ByteSpan script_pubkey,
                                                                ByteSpan asset_commitment,
                                                                ByteSpan value_commitment,
                                                                ByteSpan rangeproof) {
  auto gen = Generator::parse(asset_commitment);
  if (!gen) return std::unexpected(gen.error());
  auto commit = Commitment::parse(value_commitment);
  if (!commit) return std::unexpected(commit.error());
  auto rw = rangeproof_rewind(rangeproof, *commit, nonce, script_pubkey, *gen);
  if (!rw) return std::unexpected(rw.error());
  if (rw->message.size() < 64) {
    detail::secure_wipe(rw->blind.data(), 32);
    return std::unexpected(Error::rewind_failed);
  }
  UnblindedOutput out;
  std::memcpy(out.asset.data(), rw->message.data(), 32);
  std::memcpy(out.abf.data(), rw->message.data() + 32, 32);
  detail::secure_wipe(rw->message.data(), rw->message.size());
  out.vbf = rw->blind;
  detail::secure_wipe(rw->blind.data(), 32);
  out.value = rw->value;
  out.proof_min_value = rw->min_value;
  out.proof_max_value = rw->max_value;
  auto fail = [&out](Error e) -> std::expected<UnblindedOutput, Error> {
    detail::secure_wipe(out.abf.data(), 32);
    detail::secure_wipe(out.vbf.data(), 32);
    return std::unexpected(e);
  };
  auto check_gen = generator_generate_blinded(out.asset, out.abf);
  if (!check_gen) return fail(Error::mismatch);
  if (!(*check_gen == *gen)) return fail(Error::mismatch);
  auto check_commit = pedersen_commit(out.value, out.vbf, *check_gen);
  if (!check_commit || !(*check_commit == *commit)) return fail(Error::mismatch);
  return out;
}

std::expected<UnblindedOutput, Error> unblind_output(const Bytes32& blinding_private_key,
                                                     ByteSpan nonce_commitment,
                                                     ByteSpan script_pubkey,
                                                     ByteSpan asset_commitment,
                                                     ByteSpan value_commitment,
                                                     ByteSpan rangeproof) {
  auto nonce = confidential_nonce(blinding_private_key, nonce_commitment);
  if (!nonce) return std::unexpected(nonce.error());
  auto out = unblind_output_with_nonce(*nonce, script_pubkey, asset_commitment, value_commitment,
                                       rangeproof);
  detail::secure_wipe(nonce->data(), 32);
  return out;
}

bool verify_exact_value_proof(ByteSpan proof, const Commitment& commitment, const Generator& gen,
                              std::uint64_t value) {
  auto range = rangeproof_verify(proof, commitment, {}, gen);
  return range && range->min_value == value && range->max_value == value;
}

bool verify_exact_asset_proof(ByteSpan proof, const Generator& gen, const Bytes32& asset) {
  auto parsed = SurjectionProof::parse(proof);
  if (!parsed || parsed->n_inputs != 1) return false;
  auto plain = generator_generate(asset);
  if (!plain) return false;
  const Generator domain[] = {*plain};
  return surjectionproof_verify(*parsed, domain, gen);
}

std::expected<BlindedOutput, Error> blind_output(const Bytes32& asset, std::uint64_t value,
                                                 const Bytes32& abf, const Bytes32& vbf,
                                                 ByteSpan blinding_public_key,
                                                 const Bytes32& ephemeral_private_key,
                                                 ByteSpan script_pubkey,
                                                 const BlindingParams& params) {
  auto nonce = confidential_nonce(ephemeral_private_key, blinding_public_key);
  if (!nonce) return std::unexpected(nonce.error());
  auto wipe_nonce = [&] { detail::secure_wipe(nonce->data(), 32); };
  // E = e*G.
  bool overflow = false;
  detail::Scalar e = detail::scalar_from_b32(ephemeral_private_key.data(), &overflow);
  detail::Gej ej = detail::ecmult_gen(e);
  detail::scalar_clear(e);
  if (overflow || ej.infinity) {
    wipe_nonce();
    return std::unexpected(Error::invalid_scalar);
  }
  auto gen = generator_generate_blinded(asset, abf);
  if (!gen) {
    wipe_nonce();
    return std::unexpected(gen.error());
  }
  auto commit = pedersen_commit(value, vbf, *gen);
  if (!commit) {
    wipe_nonce();
    return std::unexpected(commit.error());
  }
  std::uint8_t message[64];
  std::memcpy(message, asset.data(), 32);
  std::memcpy(message + 32, abf.data(), 32);
  auto proof = rangeproof_sign(params.min_value, *commit, vbf, *nonce, params.exp, params.min_bits,
                               value, message, script_pubkey, *gen);
  detail::secure_wipe(message, sizeof message);
  wipe_nonce();
  if (!proof) return std::unexpected(proof.error());
  BlindedOutput out{*gen, *commit, {}, std::move(*proof)};
  detail::ge_serialize_compressed(out.nonce_commitment.data(), detail::ge_from_gej(ej));
  return out;
}

std::expected<SurjectionProof, Error> make_surjection_proof(const Bytes32& output_asset,
                                                            const Bytes32& output_abf,
                                                            const Generator& output_generator,
                                                            std::span<const SurjectionInput> inputs,
                                                            const Bytes32& seed) {
  std::vector<Bytes32> tags;
  std::vector<Generator> gens;
  tags.reserve(inputs.size());
  gens.reserve(inputs.size());
  for (const auto& in : inputs) {
    tags.push_back(in.asset);
    gens.push_back(in.generator);
  }
  auto init = surjectionproof_initialize(tags, std::min<std::size_t>(3, inputs.size()), output_asset,
                                         100, seed);
  if (!init) return std::unexpected(init.error());
  SurjectionProof proof = std::move(init->proof);
  auto ok = surjectionproof_generate(proof, gens, output_generator, init->input_index,
                                     inputs[init->input_index].abf, output_abf);
  if (!ok) return std::unexpected(ok.error());
  return proof;
}

}  // namespace zkp

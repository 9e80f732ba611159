#pragma once
// Whole confidential outputs: opening one with the receiver's blinding key,
// and blinding one for a receiver.

#include <cstdint>
#include <expected>
#include <vector>

#include "zkp/generator.h"
#include "zkp/surjection.h"

namespace zkp {

struct UnblindedOutput {
  std::uint64_t value = 0;
  Bytes32 asset{};  // asset id, internal byte order
  Bytes32 abf{};
  Bytes32 vbf{};
  std::uint64_t proof_min_value = 0;
  std::uint64_t proof_max_value = 0;
};

// Opens an output with the range-proof nonce already derived (see
// confidential_nonce). The proof must embed asset || abf as its first 64
// message bytes, and both commitments must recompute exactly.
std::expected<UnblindedOutput, Error> unblind_output_with_nonce(const Bytes32& nonce,
                                                                ByteSpan script_pubkey,
                                                                ByteSpan asset_commitment,
                                                                ByteSpan value_commitment,
                                                                ByteSpan rangeproof);

// Opens an output with the receiver's blinding private key and the output's
// nonce commitment (the sender's ephemeral public key).
std::expected<UnblindedOutput, Error> unblind_output(const Bytes32& blinding_private_key,
                                                     ByteSpan nonce_commitment,
                                                     ByteSpan script_pubkey,
                                                     ByteSpan asset_commitment,
                                                     ByteSpan value_commitment,
                                                     ByteSpan rangeproof);

// The blind proofs a signer checks for an output it cannot open. True when
// `proof` is a range proof that `commitment`, over the asset generator
// `gen`, holds exactly `value` (its proven range is that one value, and no
// extra data is bound into it).
bool verify_exact_value_proof(ByteSpan proof, const Commitment& commitment, const Generator& gen,
                              std::uint64_t value);
// True when `proof` is a surjection proof whose one input is the unblinded
// generator of `asset` and whose output is `gen`: `gen` is a blinding of
// that asset.
bool verify_exact_asset_proof(ByteSpan proof, const Generator& gen, const Bytes32& asset);

struct BlindingParams {
  std::uint64_t min_value = 1;  // 0 for unspendable (OP_RETURN) outputs
  int exp = 0;
  int min_bits = 52;
};

struct BlindedOutput {
  Generator asset_commitment;
  Commitment value_commitment;
  Bytes33 nonce_commitment{};  // ephemeral public key
  std::vector<std::uint8_t> rangeproof;
};

// Blinds an output for the owner of `blinding_public_key`, using the sender's
// one-time `ephemeral_private_key`.
std::expected<BlindedOutput, Error> blind_output(const Bytes32& asset, std::uint64_t value,
                                                 const Bytes32& abf, const Bytes32& vbf,
                                                 ByteSpan blinding_public_key,
                                                 const Bytes32& ephemeral_private_key,
                                                 ByteSpan script_pubkey,
                                                 const BlindingParams& params = {});

struct SurjectionInput {
  Bytes32 asset;  // asset id (tag) of the input
  Bytes32 abf;
  Generator generator;  // the input's asset commitment
};

// A surjection proof for an output over the transaction's inputs, choosing
// min(3, n) of them with up to 100 tries, as wallets do.
std::expected<SurjectionProof, Error> make_surjection_proof(const Bytes32& output_asset,
                                                            const Bytes32& output_abf,
                                                            const Generator& output_generator,
                                                            std::span<const SurjectionInput> inputs,
                                                            const Bytes32& seed);

}  // namespace zkp

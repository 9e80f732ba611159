#pragma once
// Borromean range proofs over Pedersen commitments: sign, verify, rewind
// (recover value, blinding factor and embedded message with the nonce) and
// header info. Byte-compatible with the consensus proof format.

#include <cstdint>
#include <expected>
#include <vector>

#include "zkp/generator.h"

namespace zkp {

struct RangeProofInfo {
  int exp = 0;           // -1 for an exact-value proof
  int mantissa = 0;      // proven bits (0 for an exact-value proof)
  std::uint64_t min_value = 0;
  std::uint64_t max_value = 0;
};

struct RangeProofRange {
  std::uint64_t min_value = 0;
  std::uint64_t max_value = 0;
};

struct RangeProofRewind {
  std::uint64_t value = 0;
  Bytes32 blind{};
  // The whole message space of the proof; the signer's message is its prefix
  // and the rest is zero.
  std::vector<std::uint8_t> message;
  std::uint64_t min_value = 0;
  std::uint64_t max_value = 0;
};

// Proves that `commit` = blind*G + value*gen holds a value in
// [min_value, max_value]. exp in [-1, 18] (-1: exact value, which carries no
// message), min_bits in [0, 64]. The proof's bytes are fully determined by
// the inputs and `nonce`. `extra_commit` is bound into the proof (Liquid
// uses the output script).
std::expected<std::vector<std::uint8_t>, Error> rangeproof_sign(
    std::uint64_t min_value, const Commitment& commit, const Bytes32& blind, const Bytes32& nonce,
    int exp, int min_bits, std::uint64_t value, ByteSpan message, ByteSpan extra_commit,
    const Generator& gen);

std::expected<RangeProofRange, Error> rangeproof_verify(ByteSpan proof, const Commitment& commit,
                                                        ByteSpan extra_commit,
                                                        const Generator& gen);

std::expected<RangeProofRewind, Error> rangeproof_rewind(ByteSpan proof, const Commitment& commit,
                                                         const Bytes32& nonce,
                                                         ByteSpan extra_commit,
                                                         const Generator& gen);

std::expected<RangeProofInfo, Error> rangeproof_info(ByteSpan proof);

// Upper bound of a proof's size for values up to max_value with min_bits.
std::size_t rangeproof_max_size(std::uint64_t max_value, int min_bits);

}  // namespace zkp

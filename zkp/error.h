#pragma once
// Error values of the confidential-transaction primitives.

#include <array>
#include <cstdint>
#include <string_view>

namespace zkp {

using Bytes32 = std::array<std::uint8_t, 32>;
using Bytes33 = std::array<std::uint8_t, 33>;

enum class Error {
  invalid_scalar,      // a blinding factor, nonce or key is >= the group order (or zero where not allowed)
  invalid_point,       // bytes that do not encode a curve point of the expected kind
  invalid_length,      // input of the wrong size
  hash_out_of_range,   // generator hashing produced a value >= p
  infinity,            // the result is the point at infinity
  invalid_argument,    // parameters outside the supported range
  message_too_long,    // the embedded message does not fit the proof
  proof_malformed,     // the proof bytes do not parse
  proof_invalid,       // the proof does not verify
  rewind_failed,       // the nonce does not open the proof
  not_found,           // no input carries the output's asset
  mismatch,            // recomputed commitments differ from the given ones
  signature_invalid,   // a signature that does not verify under the key
};

std::string_view text(Error e);

}  // namespace zkp

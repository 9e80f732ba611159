#pragma once
// ECDH between a private key and a public key, and the nonce of a
// confidential output (the key that opens its range proof).

#include <expected>

#include "zkp/generator.h"

namespace zkp {

struct EcdhResult {
  Bytes33 shared_point;  // priv * pub, compressed (02/03)
  Bytes32 secret;        // SHA256(shared_point)
};

// Runs in constant time in the private key. `pub` is a 33-byte compressed
// or 65-byte uncompressed public key; the key must be in [1, n).
std::expected<EcdhResult, Error> ecdh(const Bytes32& private_key, ByteSpan pub);

// SHA256(SHA256(compressed priv*pub)): the range-proof nonce shared by the
// sender (ephemeral key, receiver's blinding public key) and the receiver
// (blinding private key, the output's nonce commitment).
std::expected<Bytes32, Error> confidential_nonce(const Bytes32& private_key, ByteSpan pub);

}  // namespace zkp

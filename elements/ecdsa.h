#pragma once
// ECDSA over secp256k1 with deterministic nonces (RFC 6979) and low-R
// signatures, serialised in strict DER.

#include <expected>
#include <string_view>

#include "elements/encoding.h"
#include "elements/hash.h"

namespace elements {

enum class SignError {
  InvalidSecretKey,  // not 32 bytes in [1, n-1]
  SigningFailed,     // the library refused (should not happen for a valid key)
};
std::string_view text(SignError e);

enum class RValue : bool {
  Low,  // ground until R fits in 32 DER bytes
  Any,  // the first RFC 6979 signature, whatever its R
};

// Signs `hash` with RFC 6979 nonces; with RValue::Low, when the R value would
// need 33 DER bytes, re-signs with the extra entropy 1, 2, ... (a
// little-endian counter in 32 bytes) until R fits in 32 (the signature is
// then at most 70 bytes). Always low-S. Returns the DER signature, without a
// sighash byte.
std::expected<Bytes, SignError> sign_ecdsa(ByteView secret, const Hash256& hash, RValue r_value = RValue::Low);

// Verifies a strict-DER signature against a compressed or uncompressed public
// key. High-S signatures are refused, as standard policy has it.
bool verify_ecdsa(ByteView pubkey, const Hash256& hash, ByteView der);

}  // namespace elements

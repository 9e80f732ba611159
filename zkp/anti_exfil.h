#pragma once
// The ECDSA anti-exfil exchange of hardware signers (sign-to-contract).
//
// The host draws 32 random bytes of entropy and sends only their commitment
// first. The signer answers with its original nonce point R0 (the signer
// commitment), which it chose before seeing the entropy. The host then hands
// over the entropy, and the signer must sign with the nonce tweaked by it:
//   R = R0 + SHA256t("s2c/ecdsa/point", ser33(R0) || entropy)·G
// The host checks that the signature's r is x(R) mod n and that the signature
// verifies, so the signer cannot have chosen its nonce to leak its key.
//
// Hashes are BIP-340-style tagged hashes; the host commitment is
//   SHA256t("s2c/ecdsa/data", entropy).

#include <expected>

#include "zkp/error.h"
#include "zkp/generator.h"

namespace zkp {

using Bytes64 = std::array<std::uint8_t, 64>;

// The commitment the host sends before revealing `host_entropy`.
Bytes32 anti_exfil_host_commit(const Bytes32& host_entropy);

// Checks a signer's answer. `signature` is the 64-byte compact (r ‖ s) form;
// `signer_commitment` the signer's 33-byte compressed nonce point R0;
// `pubkey` a compressed or uncompressed public key. Fails with
// invalid_length or invalid_point for malformed inputs, mismatch when r is
// not the nonce committed to with this entropy, and signature_invalid when
// the signature does not verify (high-S signatures are refused).
std::expected<void, Error> anti_exfil_host_verify(ByteSpan signature, const Bytes32& msg32,
                                                  ByteSpan pubkey, const Bytes32& host_entropy,
                                                  ByteSpan signer_commitment);

// The signer's side, for simulated signers: the original nonce point R0 for
// this message and key, derived (RFC 6979) with the host commitment as extra
// data. Fails with invalid_scalar for a key outside [1, n).
std::expected<Bytes33, Error> anti_exfil_signer_commit(const Bytes32& msg32, const Bytes32& secret_key,
                                                       const Bytes32& host_commitment);

// The signer's signature with the nonce of `anti_exfil_signer_commit`
// tweaked by the host entropy, compact (r ‖ s), low-S.
std::expected<Bytes64, Error> anti_exfil_sign(const Bytes32& msg32, const Bytes32& secret_key,
                                              const Bytes32& host_entropy);

}  // namespace zkp

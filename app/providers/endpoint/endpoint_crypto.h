#pragma once
// The local endpoint's cryptography (OpenSSL): the server's RSA key pair,
// made fresh for every start; the clients' public keys, read from DER (an
// X.509 SubjectPublicKeyInfo or a bare PKCS #1 RSAPublicKey) with their
// modulus size bounded; and RSAES-OAEP with SHA-256 and MGF1-SHA-256 over
// chunks of k - 66 bytes (k the modulus length in bytes).

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

typedef struct evp_pkey_st EVP_PKEY;

namespace app::providers::endpoint {

using Bytes = std::vector<std::uint8_t>;

// Moduli outside this range are refused: a tiny one protects nothing, a
// huge one costs the app seconds of work per block.
inline constexpr int kMinModulusBits = 1024;
inline constexpr int kMaxModulusBits = 4096;

class RsaKey {
 public:
  // A new 2048-bit key pair with the public exponent 65537.
  static std::expected<RsaKey, std::string> generate(int bits = 2048);
  // A client's public key from DER: SubjectPublicKeyInfo or PKCS #1.
  static std::expected<RsaKey, std::string> from_public_der(const Bytes& der);

  int modulus_bytes() const;
  // The public key as DER SubjectPublicKeyInfo.
  Bytes public_der() const;
  // SHA-256 of the public DER, lower-case hex: what the user approves.
  std::string fingerprint() const;

  std::expected<Bytes, std::string> encrypt(const Bytes& plaintext) const;
  // Needs the private key.
  std::expected<Bytes, std::string> decrypt(const Bytes& ciphertext) const;

 private:
  std::shared_ptr<EVP_PKEY> key_;
  bool has_private_ = false;
};

std::string base64_encode(const Bytes& bytes);
std::expected<Bytes, std::string> base64_decode(const std::string& text);

}  // namespace app::providers::endpoint

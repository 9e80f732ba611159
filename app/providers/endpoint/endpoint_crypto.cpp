/*
 * Creates, reads and uses RSA keys through OpenSSL, and converts bytes to base64 and back. A key
 * from generate can encrypt and decrypt, while one from from_public_der can only encrypt. encrypt
 * cuts the plaintext into chunks and writes one modulus-sized block for each; decrypt walks the
 * same blocks and joins the chunks again. Both take their padding from set_oaep, so the two
 * directions stay in step. Copies of an RsaKey share one EVP_PKEY, which is freed with the last of
 * them.
 */
#include "app/providers/endpoint/endpoint_crypto.h"

#include <openssl/core_names.h>
#include <openssl/decoder.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <QByteArray>

#include <fmt/format.h>

namespace app::providers::endpoint {

namespace {

// Takes over the caller's reference, so the raw pointer must not be freed elsewhere afterwards.
std::shared_ptr<EVP_PKEY> own(EVP_PKEY* k) { return std::shared_ptr<EVP_PKEY>(k, EVP_PKEY_free); }

struct CtxFree {
  void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

// Call this only after the encrypt or decrypt init, since the padding belongs to an initialised
// operation. Both digests are named because OpenSSL's default for OAEP is SHA-1. These calls
// report failure as zero or a negative number, hence the tests for > 0.
bool set_oaep(EVP_PKEY_CTX* ctx) {
  return EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_OAEP_PADDING) > 0 &&
         EVP_PKEY_CTX_set_rsa_oaep_md(ctx, EVP_sha256()) > 0 && EVP_PKEY_CTX_set_rsa_mgf1_md(ctx, EVP_sha256()) > 0;
}

EVP_PKEY* decode(const Bytes& der, const char* structure) {
  EVP_PKEY* pkey = nullptr;
  OSSL_DECODER_CTX* dctx =
      OSSL_DECODER_CTX_new_for_pkey(&pkey, "DER", structure, "RSA", EVP_PKEY_PUBLIC_KEY, nullptr, nullptr);
  if (!dctx) return nullptr;
  const unsigned char* data = der.data();
  std::size_t len = der.size();
  // The decoder moves `data` forward and lowers `len` by what it read, so len == 0 refuses input
  // with extra bytes after the key.
  const bool ok = OSSL_DECODER_from_data(dctx, &data, &len) == 1 && len == 0;
  OSSL_DECODER_CTX_free(dctx);
  if (!ok) {
    // A key may already exist here if only the trailing bytes were at fault. EVP_PKEY_free accepts
    // null, so both cases are covered.
    EVP_PKEY_free(pkey);
    return nullptr;
  }
  return pkey;
}

}  // namespace

std::expected<RsaKey, std::string> RsaKey::generate(int bits) {
  Ctx ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  if (!ctx || EVP_PKEY_keygen_init(ctx.get()) <= 0 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), bits) <= 0) {
    return std::unexpected(std::string("key generation failed"));
  }
  EVP_PKEY* pkey = nullptr;
  if (EVP_PKEY_generate(ctx.get(), &pkey) <= 0) return std::unexpected(std::string("key generation failed"));
  RsaKey k;
  k.key_ = own(pkey);
  k.has_private_ = true;
  return k;
}

std::expected<RsaKey, std::string> RsaKey::from_public_der(const Bytes& der) {
  EVP_PKEY* pkey = decode(der, "SubjectPublicKeyInfo");
  // The two DER forms are tried in turn: first the X.509 wrapper, then the bare PKCS #1 key.
  if (!pkey) pkey = decode(der, "type-specific");
  if (!pkey) return std::unexpected(std::string("not an RSA public key"));
  RsaKey k;
  // Ownership is taken before the size check, so a refused key is freed on return. The size limit
  // also keeps the chunk length in encrypt positive: 1024 bits give 128 - 66 = 62 bytes.
  k.key_ = own(pkey);
  const int bits = EVP_PKEY_get_bits(pkey);
  if (bits < kMinModulusBits || bits > kMaxModulusBits) {
    return std::unexpected(fmt::format("RSA modulus of {} bits refused", bits));
  }
  return k;
}

int RsaKey::modulus_bytes() const { return EVP_PKEY_get_size(key_.get()); }

Bytes RsaKey::public_der() const {
  unsigned char* out = nullptr;
  // With `out` null, i2d_PUBKEY allocates the buffer itself, so it must be released with
  // OPENSSL_free once copied.
  const int len = i2d_PUBKEY(key_.get(), &out);
  if (len <= 0) return {};
  Bytes der(out, out + len);
  OPENSSL_free(out);
  return der;
}

std::string RsaKey::fingerprint() const {
  // The hash covers the re-encoded key and not the bytes the client sent, so one key gives the
  // same 64 hex digits whichever DER form it came in.
  const Bytes der = public_der();
  unsigned char md[32];
  unsigned int len = 0;
  EVP_Digest(der.data(), der.size(), md, &len, EVP_sha256(), nullptr);
  std::string hex;
  for (unsigned int i = 0; i < len; ++i) hex += fmt::format("{:02x}", md[i]);
  return hex;
}

std::expected<Bytes, std::string> RsaKey::encrypt(const Bytes& plaintext) const {
  const int k = modulus_bytes();
  // OAEP with SHA-256 uses 2 * 32 + 2 = 66 bytes of each block. For a 2048-bit key k is 256 and a
  // chunk 190, so 191 bytes of plaintext become two blocks, 512 bytes in all. An empty plaintext
  // gives an empty result.
  const std::size_t chunk = static_cast<std::size_t>(k - 66);
  Bytes out;
  for (std::size_t at = 0; at < plaintext.size(); at += chunk) {
    const std::size_t n = std::min(chunk, plaintext.size() - at);
    Ctx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) <= 0 || !set_oaep(ctx.get())) {
      return std::unexpected(std::string("encryption failed"));
    }
    // On the call `len` is the room available, and afterwards the number of bytes written, so
    // `out` is first grown and then cut to the real length.
    std::size_t len = static_cast<std::size_t>(k);
    const std::size_t before = out.size();
    out.resize(before + len);
    if (EVP_PKEY_encrypt(ctx.get(), out.data() + before, &len, plaintext.data() + at, n) <= 0) {
      return std::unexpected(std::string("encryption failed"));
    }
    out.resize(before + len);
  }
  return out;
}

std::expected<Bytes, std::string> RsaKey::decrypt(const Bytes& ciphertext) const {
  if (!has_private_) return std::unexpected(std::string("no private key"));
  const std::size_t k = static_cast<std::size_t>(modulus_bytes());
  // Each block is exactly k bytes, so any remainder means cut or foreign data. An empty ciphertext
  // passes and gives an empty plaintext.
  if (ciphertext.size() % k != 0) return std::unexpected(std::string("ciphertext is not whole blocks"));
  Bytes out;
  for (std::size_t at = 0; at < ciphertext.size(); at += k) {
    Ctx ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) <= 0 || !set_oaep(ctx.get())) {
      return std::unexpected(std::string("decryption failed"));
    }
    std::size_t len = k;
    const std::size_t before = out.size();
    // OpenSSL may ask for a full k bytes of room although the recovered chunk is shorter, so the
    // spare bytes are cut off after the call.
    out.resize(before + k);
    if (EVP_PKEY_decrypt(ctx.get(), out.data() + before, &len, ciphertext.data() + at, k) <= 0) {
      return std::unexpected(std::string("decryption failed"));
    }
    out.resize(before + len);
  }
  return out;
}

std::string base64_encode(const Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()))
      .toBase64()
      .toStdString();
}

std::expected<Bytes, std::string> base64_decode(const std::string& text) {
  // By default Qt skips characters that are not base64. This option makes it fail on them, so
  // damaged text is reported and not decoded to other bytes.
  auto r = QByteArray::fromBase64Encoding(QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
  if (!r) return std::unexpected(std::string("not base64"));
  return Bytes(r.decoded.begin(), r.decoded.end());
}

}  // namespace app::providers::endpoint

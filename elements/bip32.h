#pragma once
// BIP32 hierarchical deterministic keys: master keys from seeds, private and
// public child derivation, 78-byte serialisation and its base58check text,
// derivation paths, fingerprints, and the SLIP-132 public key forms.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "elements/encoding.h"
#include "elements/keys.h"

namespace elements {

inline constexpr std::uint32_t kHardened = 0x80000000u;

inline constexpr std::uint32_t kXprvVersion = 0x0488ade4;
inline constexpr std::uint32_t kXpubVersion = 0x0488b21e;
inline constexpr std::uint32_t kTprvVersion = 0x04358394;
inline constexpr std::uint32_t kTpubVersion = 0x043587cf;

enum class Bip32Error {
  InvalidSeed,         // seed not 16..64 bytes, or it yields an invalid key
  InvalidEncoding,     // not base58check text
  InvalidLength,       // serialisation not 78 bytes
  UnknownVersion,      // version bytes of no known kind
  InvalidKeyData,      // key bytes that are not a valid secret or point
  InvalidDepthZero,    // depth 0 with a parent fingerprint or child number
  HardenedFromPublic,  // hardened child asked of a public key
  InvalidChild,        // the child key is invalid (probability below 2^-127)
  DepthOverflow,       // deeper than 255
  InvalidPath,         // a path text that does not parse
};
std::string_view text(Bip32Error e);

using Fingerprint = std::array<std::uint8_t, 4>;
using ChainCode = std::array<std::uint8_t, 32>;

// An extended key, private or public. A private key's secret and chain code
// are wiped when the object goes away.
class ExtendedKey {
 public:
  // BIP32 master key: HMAC-SHA512("Bitcoin seed", seed). `mainnet` picks the
  // xprv/xpub or tprv/tpub versions.
  static std::expected<ExtendedKey, Bip32Error> from_seed(ByteView seed, bool mainnet = true);
  // Parses xprv/xpub/tprv/tpub text.
  static std::expected<ExtendedKey, Bip32Error> from_string(std::string_view text);
  // Parses the 78-byte serialisation with one of the four standard versions.
  static std::expected<ExtendedKey, Bip32Error> from_bytes(ByteView bytes);

  ExtendedKey(const ExtendedKey&) = default;
  ExtendedKey& operator=(const ExtendedKey&) = default;
  ~ExtendedKey();

  bool is_private() const { return has_secret_; }
  bool is_mainnet() const { return mainnet_; }
  std::uint8_t depth() const { return depth_; }
  std::uint32_t child_number() const { return child_number_; }
  const Fingerprint& parent_fingerprint() const { return parent_fingerprint_; }
  const ChainCode& chain_code() const { return chain_code_; }
  const PublicKey& public_key() const { return public_key_; }
  // The secret; nullopt for a public key. The caller wipes its copy.
  std::optional<SecretKey> secret_key() const;
  // First 4 bytes of HASH160 of the public key.
  Fingerprint fingerprint() const;

  // Child `index` (hardened when index >= kHardened). A public key refuses
  // hardened indexes with HardenedFromPublic.
  std::expected<ExtendedKey, Bip32Error> derive(std::uint32_t index) const;
  std::expected<ExtendedKey, Bip32Error> derive_path(std::span<const std::uint32_t> path) const;
  // The public key of the same node.
  ExtendedKey neuter() const;

  // 78 bytes: version, depth, parent fingerprint, child number, chain code, key.
  Bytes serialize() const;
  // Same with the given version bytes (SLIP-132 forms).
  Bytes serialize(std::uint32_t version) const;
  std::string to_string() const;

  friend bool operator==(const ExtendedKey& a, const ExtendedKey& b);

 private:
  ExtendedKey() = default;
  static std::expected<ExtendedKey, Bip32Error> parse(ByteView bytes, std::uint32_t version);

  bool has_secret_ = false;
  bool mainnet_ = true;
  std::uint8_t depth_ = 0;
  std::uint32_t child_number_ = 0;
  Fingerprint parent_fingerprint_{};
  ChainCode chain_code_{};
  SecretKey secret_{};
  PublicKey public_key_{};
};

// Parses "m/84'/1776'/0'", "84h/1776h/0h/0/1", "m" or "" into indexes.
// Hardened steps end in ' or h (either case). Refuses empty steps, numbers
// with a sign or leading '+', values >= 2^31, and text after the digits.
std::expected<std::vector<std::uint32_t>, Bip32Error> parse_path(std::string_view text);
// Writes "m/84'/1776'/0'" (or "m" for an empty path).
std::string format_path(std::span<const std::uint32_t> path);

// SLIP-132 extended public key forms.
enum class Slip132Script { P2pkh, P2shP2wpkh, P2wpkh };
struct Slip132Form {
  std::string_view prefix;  // "xpub", "ypub", ...
  std::uint32_t version;
  bool mainnet;
  Slip132Script script;
};
inline constexpr Slip132Form kSlip132Forms[] = {
    {"xpub", 0x0488b21e, true, Slip132Script::P2pkh},
    {"ypub", 0x049d7cb2, true, Slip132Script::P2shP2wpkh},
    {"zpub", 0x04b24746, true, Slip132Script::P2wpkh},
    {"tpub", 0x043587cf, false, Slip132Script::P2pkh},
    {"upub", 0x044a5262, false, Slip132Script::P2shP2wpkh},
    {"vpub", 0x045f1cf6, false, Slip132Script::P2wpkh},
};

enum class Slip132Error { Base58, InvalidVersion, Bip32 };
std::string_view text(Slip132Error e);

struct Slip132Key {
  Slip132Form form;
  ExtendedKey key;  // with the plain xpub/tpub version
};
// Decodes a SLIP-132 public key text: base58check, one of the six version
// prefixes above (InvalidVersion otherwise, also for fewer than 4 bytes),
// then the key under the plain xpub or tpub version (Bip32 on failure).
std::expected<Slip132Key, Slip132Error> decode_slip132_pubkey(std::string_view text);
// Writes a public key under the version of `script` for its network.
std::string encode_slip132_pubkey(const ExtendedKey& key, Slip132Script script);

}  // namespace elements

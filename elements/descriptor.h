#pragma once
// Output descriptors (BIP-380 checksums, BIP-389 multipath steps) for the
// single-key forms a wallet uses, in their Bitcoin spelling (pkh, wpkh,
// sh(wpkh), tr) and their Elements spelling (elpkh, elwpkh, elsh(wpkh),
// eltr), and confidential descriptors ct(<blinding key>, <descriptor>) with a
// SLIP-77 master blinding key ("slip77(<64 hex>)") or an ELIP-150 view key
// (a compressed public key or a private key in hex).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "elements/address.h"
#include "elements/bip32.h"
#include "elements/hash.h"
#include "elements/keys.h"
#include "elements/slip77.h"

namespace elements {

enum class DescriptorError {
  InvalidCharacter,   // a character outside the descriptor character set
  InvalidChecksum,    // a checksum that does not match or is malformed
  Syntax,             // text that is not a descriptor of the supported grammar
  InvalidKey,         // a key expression that does not decode
  HardenedFromPublic, // a hardened step after a public extended key
  UnsupportedShape,   // a script form outside the supported set
  InvalidBlindingKey, // the blinding key of a confidential descriptor
  InvalidIndex,       // a derivation index >= 2^31, or a branch beyond the multipath
};
std::string_view text(DescriptorError e);

// The 8-character BIP-380 checksum of `text` (without any "#..." part);
// nullopt when the text has a character outside the descriptor set.
std::optional<std::string> descriptor_checksum(std::string_view text);

struct KeyOrigin {
  Fingerprint fingerprint{};
  std::vector<std::uint32_t> path;
  friend bool operator==(const KeyOrigin&, const KeyOrigin&) = default;
};

// One key expression: an optional origin, then a hex public key or an
// extended key followed by derivation steps, one of which may be a multipath
// step "<a;b;...>", and an optional final wildcard.
struct DescriptorKey {
  enum class Wildcard { None, Unhardened, Hardened };

  std::optional<KeyOrigin> origin;
  std::optional<PublicKey> pubkey;    // a plain key
  std::optional<ExtendedKey> xkey;    // or an extended key
  std::vector<std::vector<std::uint32_t>> steps;  // each step: one index, or the multipath choices
  Wildcard wildcard = Wildcard::None;
  std::string text;  // the expression as written

  // Number of branches: the size of the multipath step, else 1.
  std::size_t branches() const;
  bool is_ranged() const { return wildcard != Wildcard::None; }
  // The public key at (branch, index). `index` is ignored for keys without a
  // wildcard. Refuses an index >= 2^31 or a branch out of range.
  std::expected<PublicKey, DescriptorError> derive(std::size_t branch, std::uint32_t index) const;
};

enum class DescriptorShape { Pkh, Wpkh, ShWpkh, Tr };

struct Descriptor {
  bool elements = false;  // the "el" spelling
  DescriptorShape shape = DescriptorShape::Wpkh;
  DescriptorKey key;

  // The text without checksum, e.g. "elwpkh([d34db33f/84h/1776h/0h]xpub.../<0;1>/*)".
  std::string to_string() const;
  // The text with "#" and its checksum.
  std::string to_string_with_checksum() const;
  // The output script at (branch, index).
  std::expected<Bytes, DescriptorError> script_pubkey(std::size_t branch, std::uint32_t index) const;
};

// Parses a descriptor. A "#checksum" suffix, when present, must match.
std::expected<Descriptor, DescriptorError> parse_descriptor(std::string_view text);

struct Slip77Key {
  MasterBlindingKey key{};
};
// ELIP-150 view key: a public key (blinding public keys only) or a secret.
struct ViewKey {
  std::optional<PublicKey> pubkey;
  std::optional<SecretKey> secret;
};
using BlindingKeySpec = std::variant<Slip77Key, ViewKey>;

struct ConfidentialDescriptor {
  BlindingKeySpec blinding;
  std::string blinding_text;  // as written inside ct(...)
  Descriptor descriptor;

  std::string to_string() const;
  std::string to_string_with_checksum() const;
  // The blinding public key of `script_pubkey`: SLIP-77 or the ELIP-150 tweak.
  std::expected<PublicKey, DescriptorError> blinding_public_key(ByteView script_pubkey) const;
  // The blinding private key; only for SLIP-77 and secret view keys.
  std::expected<SecretKey, DescriptorError> blinding_private_key(ByteView script_pubkey) const;
  // The confidential address at (branch, index).
  std::expected<Address, DescriptorError> address(std::size_t branch, std::uint32_t index,
                                                  const AddressParams& params) const;
};

// Parses "ct(<blinding key>,<descriptor>)" with an optional checksum over the
// whole text; the inner descriptor takes no checksum of its own.
std::expected<ConfidentialDescriptor, DescriptorError> parse_confidential_descriptor(
    std::string_view text);

// ELIP-150 tweak: TaggedHash("CT-Blinding-Key/1.0", pubkey || compact(len) || script).
Hash256 elip150_tweak(const PublicKey& view_pubkey, ByteView script_pubkey);

}  // namespace elements

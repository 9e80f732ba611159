#include "elements/bip32.h"

#include <algorithm>
#include <cstring>

#include "elements/base58.h"
#include "elements/hash.h"
#include "base/secp_context.h"

namespace elements {
namespace {

void put_be32(Bytes& out, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t get_be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         std::uint32_t{p[3]};
}

}  // namespace

std::string_view text(Bip32Error e) {
  switch (e) {
    case Bip32Error::InvalidSeed: return "invalid BIP32 seed";
    case Bip32Error::InvalidEncoding: return "invalid extended key encoding";
    case Bip32Error::InvalidLength: return "invalid extended key length";
    case Bip32Error::UnknownVersion: return "unknown extended key version";
    case Bip32Error::InvalidKeyData: return "invalid extended key data";
    case Bip32Error::InvalidDepthZero: return "master key with a parent fingerprint or child number";
    case Bip32Error::HardenedFromPublic: return "cannot derive a hardened child from a public key";
    case Bip32Error::InvalidChild: return "derived child key is invalid";
    case Bip32Error::DepthOverflow: return "extended key depth overflow";
    case Bip32Error::InvalidPath: return "invalid derivation path";
  }
  return "unknown BIP32 error";
}

std::string_view text(Slip132Error e) {
  switch (e) {
    case Slip132Error::Base58: return "invalid base58check text";
    case Slip132Error::InvalidVersion: return "invalid SLIP-132 version";
    case Slip132Error::Bip32: return "invalid extended public key";
  }
  return "unknown SLIP-132 error";
}

ExtendedKey::~ExtendedKey() {
  secure_wipe(secret_);
  if (has_secret_) secure_wipe(chain_code_);
}

std::optional<SecretKey> ExtendedKey::secret_key() const {
  if (!has_secret_) return std::nullopt;
  return secret_;
}

Fingerprint ExtendedKey::fingerprint() const {
  const Hash160 h = hash160(public_key_);
  Fingerprint f{};
  std::copy_n(h.begin(), 4, f.begin());
  return f;
}

bool operator==(const ExtendedKey& a, const ExtendedKey& b) {
  return a.has_secret_ == b.has_secret_ && a.mainnet_ == b.mainnet_ && a.depth_ == b.depth_ &&
         a.child_number_ == b.child_number_ && a.parent_fingerprint_ == b.parent_fingerprint_ &&
         a.chain_code_ == b.chain_code_ && a.secret_ == b.secret_ && a.public_key_ == b.public_key_;
}

std::expected<ExtendedKey, Bip32Error> ExtendedKey::from_seed(ByteView seed, bool mainnet) {
  if (seed.size() < 16 || seed.size() > 64) return std::unexpected(Bip32Error::InvalidSeed);
  Hash512 i = hmac_sha512(as_bytes("Bitcoin seed"), seed);
  ExtendedKey k;
  k.has_secret_ = true;
  k.mainnet_ = mainnet;
  std::copy_n(i.begin(), 32, k.secret_.begin());
  std::copy_n(i.begin() + 32, 32, k.chain_code_.begin());
  secure_wipe(i);
  auto pub = public_key_of(k.secret_);
  if (!pub) return std::unexpected(Bip32Error::InvalidSeed);
  k.public_key_ = *pub;
  return k;
}

std::expected<ExtendedKey, Bip32Error> ExtendedKey::from_string(std::string_view text) {
  auto bytes = base58check_decode(text, 200);
  if (!bytes) return std::unexpected(Bip32Error::InvalidEncoding);
  auto k = from_bytes(*bytes);
  secure_wipe(*bytes);
  return k;
}

std::expected<ExtendedKey, Bip32Error> ExtendedKey::from_bytes(ByteView bytes) {
  if (bytes.size() != 78) return std::unexpected(Bip32Error::InvalidLength);
  return parse(bytes, get_be32(bytes.data()));
}

std::expected<ExtendedKey, Bip32Error> ExtendedKey::parse(ByteView b, std::uint32_t version) {
  ExtendedKey k;
  switch (version) {
    case kXprvVersion: k.has_secret_ = true; k.mainnet_ = true; break;
    case kXpubVersion: k.has_secret_ = false; k.mainnet_ = true; break;
    case kTprvVersion: k.has_secret_ = true; k.mainnet_ = false; break;
    case kTpubVersion: k.has_secret_ = false; k.mainnet_ = false; break;
    default: return std::unexpected(Bip32Error::UnknownVersion);
  }
  k.depth_ = b[4];
  std::copy_n(b.begin() + 5, 4, k.parent_fingerprint_.begin());
  k.child_number_ = get_be32(b.data() + 9);
  std::copy_n(b.begin() + 13, 32, k.chain_code_.begin());
  if (k.depth_ == 0 && (k.child_number_ != 0 || k.parent_fingerprint_ != Fingerprint{})) {
    return std::unexpected(Bip32Error::InvalidDepthZero);
  }
  const ByteView key = b.subspan(45, 33);
  if (k.has_secret_) {
    if (key[0] != 0) return std::unexpected(Bip32Error::InvalidKeyData);
    std::copy_n(key.begin() + 1, 32, k.secret_.begin());
    auto pub = public_key_of(k.secret_);
    if (!pub) return std::unexpected(Bip32Error::InvalidKeyData);
    k.public_key_ = *pub;
  } else {
    if (!is_valid_public_key(key)) return std::unexpected(Bip32Error::InvalidKeyData);
    std::copy(key.begin(), key.end(), k.public_key_.begin());
  }
  return k;
}

std::expected<ExtendedKey, Bip32Error> ExtendedKey::derive(std::uint32_t index) const {
  if (depth_ == 255) return std::unexpected(Bip32Error::DepthOverflow);
  const bool hardened = index >= kHardened;
  if (hardened && !has_secret_) return std::unexpected(Bip32Error::HardenedFromPublic);
  Bytes data;
  data.reserve(37);
  if (hardened) {
    data.push_back(0);
    data.insert(data.end(), secret_.begin(), secret_.end());
  } else {
    data.insert(data.end(), public_key_.begin(), public_key_.end());
  }
  put_be32(data, index);
  Hash512 i = hmac_sha512(chain_code_, data);
  secure_wipe(data);

  ExtendedKey child;
  child.has_secret_ = has_secret_;
  child.mainnet_ = mainnet_;
  child.depth_ = static_cast<std::uint8_t>(depth_ + 1);
  child.child_number_ = index;
  child.parent_fingerprint_ = fingerprint();
  std::copy_n(i.begin() + 32, 32, child.chain_code_.begin());
  bool ok = false;
  if (has_secret_) {
    child.secret_ = secret_;
    ok = secp256k1_ec_seckey_tweak_add(base::secp_context(), child.secret_.data(), i.data()) == 1;
    if (ok) {
      auto pub = public_key_of(child.secret_);
      ok = pub.has_value();
      if (ok) child.public_key_ = *pub;
    }
  } else {
    secp256k1_pubkey pk;
    ok = secp256k1_ec_pubkey_parse(base::secp_context(), &pk, public_key_.data(), public_key_.size()) == 1 &&
         secp256k1_ec_pubkey_tweak_add(base::secp_context(), &pk, i.data()) == 1;
    if (ok) {
      std::size_t len = child.public_key_.size();
      secp256k1_ec_pubkey_serialize(base::secp_context(), child.public_key_.data(), &len, &pk,
                                    SECP256K1_EC_COMPRESSED);
    }
  }
  secure_wipe(i);
  if (!ok) return std::unexpected(Bip32Error::InvalidChild);
  return child;
}

std::expected<ExtendedKey, Bip32Error> ExtendedKey::derive_path(
    std::span<const std::uint32_t> path) const {
  ExtendedKey k = *this;
  for (const std::uint32_t index : path) {
    auto next = k.derive(index);
    if (!next) return std::unexpected(next.error());
    k = std::move(*next);
  }
  return k;
}

ExtendedKey ExtendedKey::neuter() const {
  ExtendedKey k = *this;
  if (k.has_secret_) {
    secure_wipe(k.secret_);
    k.has_secret_ = false;
  }
  return k;
}

Bytes ExtendedKey::serialize() const {
  const std::uint32_t version = has_secret_ ? (mainnet_ ? kXprvVersion : kTprvVersion)
                                            : (mainnet_ ? kXpubVersion : kTpubVersion);
  return serialize(version);
}

Bytes ExtendedKey::serialize(std::uint32_t version) const {
  Bytes out;
  out.reserve(78);
  put_be32(out, version);
  out.push_back(depth_);
  out.insert(out.end(), parent_fingerprint_.begin(), parent_fingerprint_.end());
  put_be32(out, child_number_);
  out.insert(out.end(), chain_code_.begin(), chain_code_.end());
  if (has_secret_) {
    out.push_back(0);
    out.insert(out.end(), secret_.begin(), secret_.end());
  } else {
    out.insert(out.end(), public_key_.begin(), public_key_.end());
  }
  return out;
}

std::string ExtendedKey::to_string() const {
  Bytes bytes = serialize();
  std::string text = base58check_encode(bytes);
  secure_wipe(bytes);
  return text;
}

std::expected<std::vector<std::uint32_t>, Bip32Error> parse_path(std::string_view text) {
  std::vector<std::uint32_t> path;
  if (text == "m" || text == "M" || text.empty()) return path;
  if (text.starts_with("m/") || text.starts_with("M/")) text.remove_prefix(2);
  while (true) {
    const std::size_t slash = text.find('/');
    std::string_view step = text.substr(0, slash);
    bool hardened = false;
    if (!step.empty() && (step.back() == '\'' || step.back() == 'h' || step.back() == 'H')) {
      hardened = true;
      step.remove_suffix(1);
    }
    if (step.empty() || step.size() > 10) return std::unexpected(Bip32Error::InvalidPath);
    std::uint64_t v = 0;
    for (const char c : step) {
      if (c < '0' || c > '9') return std::unexpected(Bip32Error::InvalidPath);
      v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (v >= kHardened) return std::unexpected(Bip32Error::InvalidPath);
    path.push_back(static_cast<std::uint32_t>(v) | (hardened ? kHardened : 0));
    if (slash == std::string_view::npos) break;
    text.remove_prefix(slash + 1);
  }
  return path;
}

std::string format_path(std::span<const std::uint32_t> path) {
  std::string out = "m";
  for (const std::uint32_t index : path) {
    out += '/';
    out += std::to_string(index & ~kHardened);
    if (index & kHardened) out += '\'';
  }
  return out;
}

std::expected<Slip132Key, Slip132Error> decode_slip132_pubkey(std::string_view text) {
  auto bytes = base58check_decode(text, 200);
  if (!bytes) return std::unexpected(Slip132Error::Base58);
  if (bytes->size() < 4) return std::unexpected(Slip132Error::InvalidVersion);
  const std::uint32_t version = get_be32(bytes->data());
  const auto form = std::find_if(std::begin(kSlip132Forms), std::end(kSlip132Forms),
                                 [&](const Slip132Form& f) { return f.version == version; });
  if (form == std::end(kSlip132Forms)) return std::unexpected(Slip132Error::InvalidVersion);
  const std::uint32_t plain = form->mainnet ? kXpubVersion : kTpubVersion;
  for (int i = 0; i < 4; ++i) (*bytes)[i] = static_cast<std::uint8_t>(plain >> (24 - 8 * i));
  auto key = ExtendedKey::from_bytes(*bytes);
  if (!key) return std::unexpected(Slip132Error::Bip32);
  return Slip132Key{*form, std::move(*key)};
}

std::string encode_slip132_pubkey(const ExtendedKey& key, Slip132Script script) {
  std::uint32_t version = key.is_mainnet() ? kXpubVersion : kTpubVersion;
  for (const auto& f : kSlip132Forms) {
    if (f.mainnet == key.is_mainnet() && f.script == script) version = f.version;
  }
  return base58check_encode(key.neuter().serialize(version));
}

}  // namespace elements

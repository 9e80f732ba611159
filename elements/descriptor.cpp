#include "elements/descriptor.h"

#include <secp256k1_extrakeys.h>

#include <algorithm>

#include "elements/hash.h"
#include "elements/script.h"
#include "base/secp_context.h"
#include "elements/serialize.h"

namespace elements {
namespace {

constexpr std::string_view kInputCharset =
    "0123456789()[],'/*abcdefgh@:$%{}"
    "IJKLMNOPQRSTUVWXYZ&+-.;<=>?!^_|~"
    "ijklmnopqrstuvwxyzABCDEFGH`#\"\\ ";
constexpr std::string_view kChecksumCharset = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

std::uint64_t poly_mod(std::uint64_t c, int val) {
  const std::uint8_t c0 = static_cast<std::uint8_t>(c >> 35);
  c = ((c & 0x7ffffffffULL) << 5) ^ static_cast<std::uint64_t>(val);
  if (c0 & 1) c ^= 0xf5dee51989ULL;
  if (c0 & 2) c ^= 0xa9fdca3312ULL;
  if (c0 & 4) c ^= 0x1bab10e32dULL;
  if (c0 & 8) c ^= 0x3706b1677aULL;
  if (c0 & 16) c ^= 0x644d626ffdULL;
  return c;
}

bool is_hex(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  });
}

// Splits a body from its optional "#checksum" and checks the checksum.
std::expected<std::string_view, DescriptorError> strip_checksum(std::string_view text) {
  const std::size_t hash = text.find('#');
  const std::string_view body = text.substr(0, hash);
  const auto sum = descriptor_checksum(body);
  if (!sum) return std::unexpected(DescriptorError::InvalidCharacter);
  if (hash != std::string_view::npos && text.substr(hash + 1) != *sum) {
    return std::unexpected(DescriptorError::InvalidChecksum);
  }
  return body;
}

std::optional<std::uint32_t> parse_step(std::string_view s, bool& hardened) {
  hardened = false;
  if (!s.empty() && (s.back() == '\'' || s.back() == 'h' || s.back() == 'H')) {
    hardened = true;
    s.remove_suffix(1);
  }
  if (s.empty() || s.size() > 10) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v >= kHardened) return std::nullopt;
  return static_cast<std::uint32_t>(v) | (hardened ? kHardened : 0);
}

std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t pos = s.find(sep);
    parts.push_back(s.substr(0, pos));
    if (pos == std::string_view::npos) break;
    s.remove_prefix(pos + 1);
  }
  return parts;
}

std::expected<DescriptorKey, DescriptorError> parse_key(std::string_view text, bool xonly_allowed) {
  DescriptorKey key;
  key.text = std::string(text);
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return std::unexpected(DescriptorError::Syntax);
    const auto parts = split(text.substr(1, close - 1), '/');
    if (parts[0].size() != 8 || !is_hex(parts[0])) return std::unexpected(DescriptorError::InvalidKey);
    KeyOrigin origin;
    const auto fp = *hex_decode(parts[0]);
    std::copy(fp.begin(), fp.end(), origin.fingerprint.begin());
    for (std::size_t i = 1; i < parts.size(); ++i) {
      bool hardened = false;
      const auto step = parse_step(parts[i], hardened);
      if (!step) return std::unexpected(DescriptorError::InvalidKey);
      origin.path.push_back(*step);
    }
    key.origin = std::move(origin);
    text.remove_prefix(close + 1);
  }
  if (text.empty()) return std::unexpected(DescriptorError::InvalidKey);
  if (is_hex(text) && (text.size() == 66 || (xonly_allowed && text.size() == 64))) {
    Bytes raw = *hex_decode(text);
    if (raw.size() == 32) raw.insert(raw.begin(), 0x02);
    if (!is_valid_public_key(raw)) return std::unexpected(DescriptorError::InvalidKey);
    PublicKey pk{};
    std::copy(raw.begin(), raw.end(), pk.begin());
    key.pubkey = pk;
    return key;
  }
  const auto parts = split(text, '/');
  auto xkey = ExtendedKey::from_string(parts[0]);
  if (!xkey) return std::unexpected(DescriptorError::InvalidKey);
  bool multipath_seen = false;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string_view p = parts[i];
    const bool last = i + 1 == parts.size();
    if (last && (p == "*" || p == "*'" || p == "*h" || p == "*H")) {
      key.wildcard = p == "*" ? DescriptorKey::Wildcard::Unhardened : DescriptorKey::Wildcard::Hardened;
      break;
    }
    std::vector<std::uint32_t> choices;
    if (p.starts_with('<') && p.ends_with('>')) {
      if (multipath_seen) return std::unexpected(DescriptorError::Syntax);
      multipath_seen = true;
      const auto alts = split(p.substr(1, p.size() - 2), ';');
      if (alts.size() < 2) return std::unexpected(DescriptorError::Syntax);
      for (const auto a : alts) {
        bool hardened = false;
        const auto step = parse_step(a, hardened);
        if (!step) return std::unexpected(DescriptorError::InvalidKey);
        if (std::find(choices.begin(), choices.end(), *step) != choices.end()) {
          return std::unexpected(DescriptorError::Syntax);
        }
        choices.push_back(*step);
      }
    } else {
      bool hardened = false;
      const auto step = parse_step(p, hardened);
      if (!step) return std::unexpected(DescriptorError::InvalidKey);
      choices.push_back(*step);
    }
    if (!xkey->is_private()) {
      for (const auto c : choices) {
        if (c & kHardened) return std::unexpected(DescriptorError::HardenedFromPublic);
      }
    }
    key.steps.push_back(std::move(choices));
  }
  if (key.wildcard == DescriptorKey::Wildcard::Hardened && !xkey->is_private()) {
    return std::unexpected(DescriptorError::HardenedFromPublic);
  }
  key.xkey = std::move(*xkey);
  return key;
}

struct ShapeForm {
  std::string_view open;
  std::string_view close;
  DescriptorShape shape;
  bool elements;
};
constexpr ShapeForm kForms[] = {
    {"elsh(wpkh(", "))", DescriptorShape::ShWpkh, true}, {"sh(wpkh(", "))", DescriptorShape::ShWpkh, false},
    {"elwpkh(", ")", DescriptorShape::Wpkh, true},       {"wpkh(", ")", DescriptorShape::Wpkh, false},
    {"elpkh(", ")", DescriptorShape::Pkh, true},         {"pkh(", ")", DescriptorShape::Pkh, false},
    {"eltr(", ")", DescriptorShape::Tr, true},           {"tr(", ")", DescriptorShape::Tr, false},
};

std::expected<Descriptor, DescriptorError> parse_body(std::string_view body) {
  for (const auto& f : kForms) {
    if (!body.starts_with(f.open)) continue;
    if (!body.ends_with(f.close) || body.size() < f.open.size() + f.close.size()) {
      return std::unexpected(DescriptorError::Syntax);
    }
    const std::string_view inner = body.substr(f.open.size(), body.size() - f.open.size() - f.close.size());
    if (inner.find_first_of("(),") != std::string_view::npos) {
      // A script tree or a second argument: not a single-key form.
      return std::unexpected(f.shape == DescriptorShape::Tr ? DescriptorError::UnsupportedShape
                                                            : DescriptorError::Syntax);
    }
    auto key = parse_key(inner, f.shape == DescriptorShape::Tr);
    if (!key) return std::unexpected(key.error());
    Descriptor d;
    d.elements = f.elements;
    d.shape = f.shape;
    d.key = std::move(*key);
    return d;
  }
  return std::unexpected(DescriptorError::UnsupportedShape);
}

std::string checksummed(const std::string& body) {
  const auto sum = descriptor_checksum(body);
  return sum ? body + "#" + *sum : body;
}

}  // namespace

std::string_view text(DescriptorError e) {
  switch (e) {
    case DescriptorError::InvalidCharacter: return "invalid character in descriptor";
    case DescriptorError::InvalidChecksum: return "invalid descriptor checksum";
    case DescriptorError::Syntax: return "invalid descriptor syntax";
    case DescriptorError::InvalidKey: return "invalid key in descriptor";
    case DescriptorError::HardenedFromPublic: return "hardened derivation from a public key";
    case DescriptorError::UnsupportedShape: return "unsupported descriptor";
    case DescriptorError::InvalidBlindingKey: return "invalid descriptor blinding key";
    case DescriptorError::InvalidIndex: return "invalid derivation index";
  }
  return "unknown descriptor error";
}

std::optional<std::string> descriptor_checksum(std::string_view text) {
  std::uint64_t c = 1;
  int cls = 0;
  int cls_count = 0;
  for (const char ch : text) {
    const std::size_t pos = kInputCharset.find(ch);
    if (pos == std::string_view::npos) return std::nullopt;
    c = poly_mod(c, static_cast<int>(pos & 31));
    cls = cls * 3 + static_cast<int>(pos >> 5);
    if (++cls_count == 3) {
      c = poly_mod(c, cls);
      cls = 0;
      cls_count = 0;
    }
  }
  if (cls_count > 0) c = poly_mod(c, cls);
  for (int j = 0; j < 8; ++j) c = poly_mod(c, 0);
  c ^= 1;
  std::string out(8, ' ');
  for (int j = 0; j < 8; ++j) out[j] = kChecksumCharset[(c >> (5 * (7 - j))) & 31];
  return out;
}

std::size_t DescriptorKey::branches() const {
  for (const auto& s : steps) {
    if (s.size() > 1) return s.size();
  }
  return 1;
}

std::expected<PublicKey, DescriptorError> DescriptorKey::derive(std::size_t branch,
                                                                std::uint32_t index) const {
  if (branch >= branches()) return std::unexpected(DescriptorError::InvalidIndex);
  if (pubkey) return *pubkey;
  if (is_ranged() && index >= kHardened) return std::unexpected(DescriptorError::InvalidIndex);
  ExtendedKey k = *xkey;
  auto step_to = [&](std::uint32_t i) -> bool {
    auto next = k.derive(i);
    if (!next) return false;
    k = std::move(*next);
    return true;
  };
  for (const auto& s : steps) {
    if (!step_to(s.size() > 1 ? s[branch] : s[0])) return std::unexpected(DescriptorError::InvalidKey);
  }
  if (wildcard != Wildcard::None) {
    if (!step_to(index | (wildcard == Wildcard::Hardened ? kHardened : 0))) {
      return std::unexpected(DescriptorError::InvalidKey);
    }
  }
  return k.public_key();
}

std::string Descriptor::to_string() const {
  for (const auto& f : kForms) {
    if (f.shape == shape && f.elements == elements) {
      return std::string(f.open) + key.text + std::string(f.close);
    }
  }
  return {};
}

std::string Descriptor::to_string_with_checksum() const { return checksummed(to_string()); }

std::expected<Bytes, DescriptorError> Descriptor::script_pubkey(std::size_t branch,
                                                                std::uint32_t index) const {
  auto pub = key.derive(branch, index);
  if (!pub) return std::unexpected(pub.error());
  switch (shape) {
    case DescriptorShape::Pkh: return p2pkh_script(hash160(*pub));
    case DescriptorShape::Wpkh: return p2wpkh_script(hash160(*pub));
    case DescriptorShape::ShWpkh: return p2sh_p2wpkh_script(*pub);
    case DescriptorShape::Tr: {
      // Key-path-only output: Q = P + H_TapTweak(P)·G, P with even y.
      const secp256k1_context* ctx = base::secp_context();
      secp256k1_pubkey full;
      secp256k1_xonly_pubkey internal;
      if (secp256k1_ec_pubkey_parse(ctx, &full, pub->data(), pub->size()) != 1 ||
          secp256k1_xonly_pubkey_from_pubkey(ctx, &internal, nullptr, &full) != 1) {
        return std::unexpected(DescriptorError::InvalidKey);
      }
      XOnlyPublicKey x{};
      secp256k1_xonly_pubkey_serialize(ctx, x.data(), &internal);
      const Hash256 tweak = tagged_hash("TapTweak", x);
      secp256k1_pubkey tweaked;
      secp256k1_xonly_pubkey out;
      if (secp256k1_xonly_pubkey_tweak_add(ctx, &tweaked, &internal, tweak.data()) != 1 ||
          secp256k1_xonly_pubkey_from_pubkey(ctx, &out, nullptr, &tweaked) != 1) {
        return std::unexpected(DescriptorError::InvalidKey);
      }
      secp256k1_xonly_pubkey_serialize(ctx, x.data(), &out);
      return p2tr_script(x);
    }
  }
  return std::unexpected(DescriptorError::UnsupportedShape);
}

std::expected<Descriptor, DescriptorError> parse_descriptor(std::string_view text) {
  auto body = strip_checksum(text);
  if (!body) return std::unexpected(body.error());
  return parse_body(*body);
}

Hash256 elip150_tweak(const PublicKey& view_pubkey, ByteView script_pubkey) {
  Bytes msg(view_pubkey.begin(), view_pubkey.end());
  write_var_bytes(msg, script_pubkey);
  return tagged_hash("CT-Blinding-Key/1.0", msg);
}

std::expected<ConfidentialDescriptor, DescriptorError> parse_confidential_descriptor(
    std::string_view text) {
  auto body = strip_checksum(text);
  if (!body) return std::unexpected(body.error());
  std::string_view b = *body;
  if (!b.starts_with("ct(") || !b.ends_with(")")) return std::unexpected(DescriptorError::Syntax);
  b = b.substr(3, b.size() - 4);
  int depth = 0;
  std::size_t comma = std::string_view::npos;
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i] == '(') ++depth;
    if (b[i] == ')') --depth;
    if (b[i] == ',' && depth == 0) {
      comma = i;
      break;
    }
  }
  if (comma == std::string_view::npos) return std::unexpected(DescriptorError::Syntax);
  const std::string_view blind = b.substr(0, comma);
  ConfidentialDescriptor cd;
  cd.blinding_text = std::string(blind);
  if (blind.starts_with("slip77(") && blind.ends_with(")")) {
    const std::string_view hex = blind.substr(7, blind.size() - 8);
    if (hex.size() != 64 || !is_hex(hex)) return std::unexpected(DescriptorError::InvalidBlindingKey);
    Slip77Key k;
    const auto raw = *hex_decode(hex);
    std::copy(raw.begin(), raw.end(), k.key.begin());
    cd.blinding = k;
  } else if (is_hex(blind) && blind.size() == 66) {
    const auto raw = *hex_decode(blind);
    if (!is_valid_public_key(raw)) return std::unexpected(DescriptorError::InvalidBlindingKey);
    ViewKey v;
    v.pubkey.emplace();
    std::copy(raw.begin(), raw.end(), v.pubkey->begin());
    cd.blinding = v;
  } else if (is_hex(blind) && blind.size() == 64) {
    auto raw = *hex_decode(blind);
    auto pub = public_key_of(raw);
    if (!pub) return std::unexpected(DescriptorError::InvalidBlindingKey);
    ViewKey v;
    v.secret.emplace();
    std::copy(raw.begin(), raw.end(), v.secret->begin());
    v.pubkey = *pub;
    secure_wipe(raw);
    cd.blinding = v;
  } else {
    return std::unexpected(DescriptorError::InvalidBlindingKey);
  }
  auto inner = parse_body(b.substr(comma + 1));
  if (!inner) return std::unexpected(inner.error());
  if (!inner->elements) return std::unexpected(DescriptorError::UnsupportedShape);
  cd.descriptor = std::move(*inner);
  return cd;
}

std::string ConfidentialDescriptor::to_string() const {
  return "ct(" + blinding_text + "," + descriptor.to_string() + ")";
}

std::string ConfidentialDescriptor::to_string_with_checksum() const { return checksummed(to_string()); }

std::expected<SecretKey, DescriptorError> ConfidentialDescriptor::blinding_private_key(
    ByteView script_pubkey) const {
  if (const auto* s = std::get_if<Slip77Key>(&blinding)) {
    return slip77_blinding_private_key(s->key, script_pubkey);
  }
  const auto& v = std::get<ViewKey>(blinding);
  if (!v.secret) return std::unexpected(DescriptorError::InvalidBlindingKey);
  SecretKey out = *v.secret;
  const Hash256 tweak = elip150_tweak(*v.pubkey, script_pubkey);
  if (secp256k1_ec_seckey_tweak_add(base::secp_context(), out.data(), tweak.data()) != 1) {
    secure_wipe(out);
    return std::unexpected(DescriptorError::InvalidBlindingKey);
  }
  return out;
}

std::expected<PublicKey, DescriptorError> ConfidentialDescriptor::blinding_public_key(
    ByteView script_pubkey) const {
  if (const auto* s = std::get_if<Slip77Key>(&blinding)) {
    const auto pub = slip77_blinding_public_key(s->key, script_pubkey);
    if (!pub) return std::unexpected(DescriptorError::InvalidBlindingKey);
    return *pub;
  }
  const auto& v = std::get<ViewKey>(blinding);
  const Hash256 tweak = elip150_tweak(*v.pubkey, script_pubkey);
  const secp256k1_context* ctx = base::secp_context();
  secp256k1_pubkey pk;
  if (secp256k1_ec_pubkey_parse(ctx, &pk, v.pubkey->data(), v.pubkey->size()) != 1 ||
      secp256k1_ec_pubkey_tweak_add(ctx, &pk, tweak.data()) != 1) {
    return std::unexpected(DescriptorError::InvalidBlindingKey);
  }
  PublicKey out{};
  std::size_t len = out.size();
  secp256k1_ec_pubkey_serialize(ctx, out.data(), &len, &pk, SECP256K1_EC_COMPRESSED);
  return out;
}

std::expected<Address, DescriptorError> ConfidentialDescriptor::address(
    std::size_t branch, std::uint32_t index, const AddressParams& params) const {
  auto spk = descriptor.script_pubkey(branch, index);
  if (!spk) return std::unexpected(spk.error());
  auto key = blinding_public_key(*spk);
  if (!key) return std::unexpected(key.error());
  auto addr = address_from_script(*spk, params, *key);
  if (!addr) return std::unexpected(DescriptorError::UnsupportedShape);
  return *addr;
}

}  // namespace elements

/*
 * Reads a single-key account descriptor into its extended key, account, script type and key
 * fingerprint, and packs account numbers. A confidential descriptor is first stripped of its
 * blinding part and rewritten as a plain one, so both chains share the same checks on shape, key
 * and origin path.
 */
#include "kivro_common/descriptor.h"

#include <string>

#include "elements/descriptor.h"

namespace kivro_common {
namespace {

CommonError unsupported() { return CommonError::plain(CommonError::Kind::UnsupportedDescriptor); }

}  // namespace

std::optional<std::uint32_t> account_number(std::uint32_t account, ScriptType type) {
  // The largest account, 2^28 - 1, gives 16 * 268435455 = 4294967280, which leaves room for a type
  // of up to 15.
  if (account >= (1u << 28)) return std::nullopt;
  return 16 * account + static_cast<std::uint32_t>(type);
}

std::uint32_t coin_type(bool mainnet, bool liquid) { return mainnet ? (liquid ? 1776 : 0) : 1; }

std::expected<DescriptorAccount, CommonError> parse_account_descriptor(std::string_view text, std::uint32_t coin,
                                                                       bool liquid) {
  std::string plain(text);
  std::optional<MasterBlindingKey> blinding;
  if (liquid) {
    auto ct = elements::parse_confidential_descriptor(text);
    if (!ct) return std::unexpected(unsupported());
    const auto* slip77 = std::get_if<elements::Slip77Key>(&ct->blinding);
    // Only a SLIP-77 master blinding key is taken; any other kind of blinding is refused.
    if (slip77 == nullptr) return std::unexpected(unsupported());
    blinding = slip77->key;
    const std::string inner = ct->descriptor.to_string_with_checksum();
    // The 2 is the "el" prefix, the 9 is "#" with its eight checksum characters. "elwpkh(...)#"
    // plus checksum becomes "wpkh(...)", and the checksum is computed anew because the old one
    // also covered the prefix.
    if (!inner.starts_with("el") || inner.size() < 2 + 9) return std::unexpected(unsupported());
    const std::string body = inner.substr(2, inner.size() - 2 - 9);
    auto checksum = elements::descriptor_checksum(body);
    if (!checksum) return std::unexpected(unsupported());
    plain = body + "#" + *checksum;
  }
  auto d = elements::parse_descriptor(plain);
  if (!d || d->elements) return std::unexpected(unsupported());
  std::uint32_t purpose = 0;
  ScriptType type = ScriptType::P2wpkh;
  switch (d->shape) {
    case elements::DescriptorShape::ShWpkh: purpose = 49; type = ScriptType::P2shP2wpkh; break;
    case elements::DescriptorShape::Pkh: purpose = 44; type = ScriptType::P2pkh; break;
    case elements::DescriptorShape::Wpkh: purpose = 84; type = ScriptType::P2wpkh; break;
    case elements::DescriptorShape::Tr: purpose = 86; type = ScriptType::P2tr; break;
  }
  const auto& key = d->key;
  if (!key.xkey || !key.origin) return std::unexpected(unsupported());
  const auto& path = key.origin->path;
  const auto H = elements::kHardened;
  // The origin must be purpose, coin and account, all hardened, with the purpose that belongs to
  // the shape: wpkh with coin 0 needs 84'/0'/n'.
  if (path.size() != 3 || path[0] != purpose + H || path[1] != coin + H || path[2] < H) {
    return std::unexpected(unsupported());
  }
  const std::uint32_t account = path[2] - H;
  const std::uint32_t child = key.xkey->child_number();
  // The key's own child number must agree with the path: for account 2 it is hardened 2, and 0 is
  // accepted as well.
  if (child != account + H && child != 0) return std::unexpected(unsupported());
  return DescriptorAccount{*key.xkey, account, key.origin->fingerprint, type, blinding};
}

}  // namespace kivro_common

#include "kivro_common/network.h"

#include <algorithm>
#include <cctype>

#include <boost/url/parse.hpp>
#include <fmt/format.h>

#include "base/panic.h"
#include "elements/hash.h"

namespace kivro_common {
namespace {

using K = CommonError::Kind;
constexpr std::string_view kXpubHashSalt = "brevisto_xpub_hash_id_1";
static_assert(kXpubHashSalt.size() == 23);

std::string hash_id(const elements::ExtendedKey& key, bool as_mainnet, std::string_view salt) {
  elements::Bytes raw = key.neuter().serialize(as_mainnet ? elements::kXpubVersion : elements::kTpubVersion);
  raw[4] = 0;                                   // depth
  std::fill(raw.begin() + 5, raw.begin() + 13, 0);  // parent fingerprint, child number
  std::array<std::uint8_t, 32> out{};
  if (!elements::pbkdf2_hmac_sha512(raw, elements::as_bytes(salt), 2048, std::span<std::uint8_t>(out))) {
    base::panic("pbkdf2 must not fail");
  }
  return elements::hex_encode(out);
}

}  // namespace

NetworkId NetworkParameters::network_id() const {
  if (mainnet && development) {
    base::panic(fmt::format("inconsistent network parameters: lq={}, main={}, dev={}", liquid, mainnet, development));
  }
  NetworkId id;
  id.chain = liquid ? NetworkId::Chain::Liquid : NetworkId::Chain::Bitcoin;
  id.net = mainnet ? NetworkId::Net::Main : development ? NetworkId::Net::Regtest : NetworkId::Net::Test;
  return id;
}

std::string NetworkParameters::xpub_hash_id(const elements::ExtendedKey& master_xpub) const {
  BREVISTO_ASSERT(master_xpub.is_mainnet() == mainnet);
  return hash_id(master_xpub, false, kXpubHashSalt);
}

std::string NetworkParameters::network_xpub_hash_id(const elements::ExtendedKey& master_xpub) const {
  return hash_id(master_xpub, master_xpub.is_mainnet(), network_name);
}

std::expected<std::string, CommonError> NetworkParameters::effective_server_url() const {
  const std::string& url = use_tor && !server_onion_url.empty() ? server_onion_url : server_url;
  auto parsed = boost::urls::parse_absolute_uri(url);
  if (!parsed || !parsed->has_authority() || parsed->encoded_host().empty()) {
    return std::unexpected(CommonError::invalid_url(url));
  }
  return std::string(parsed->buffer());
}

std::expected<brevisto_types::AssetId, CommonError> NetworkParameters::policy_asset_id() const {
  if (!policy_asset) return std::unexpected(CommonError::generic("no policy asset"));
  auto id = brevisto_types::AssetId::from_hex(*policy_asset);
  if (!id) return std::unexpected(CommonError::wrap(K::BtcHexToArrayError, "invalid hex string"));
  return *id;
}

std::expected<std::string, CommonError> NetworkParameters::registry_url() const {
  if (use_tor && asset_registry_onion_url && !asset_registry_onion_url->empty()) return *asset_registry_onion_url;
  if (asset_registry_url) return *asset_registry_url;
  return std::unexpected(CommonError::generic("asset_registry_url not available"));
}

std::expected<elements::PublicKey, CommonError> NetworkParameters::parse_server_public_key() const {
  auto bytes = elements::hex_decode(server_public_key);
  if (!bytes || (bytes->size() != 33 && bytes->size() != 65)) {
    return std::unexpected(CommonError::wrap(K::ParsePublicKey, "malformed public key"));
  }
  auto key = elements::compress_public_key(*bytes);
  if (!key) return std::unexpected(CommonError::wrap(K::ParsePublicKey, "malformed public key"));
  return *key;
}

std::uint8_t transaction_type_of(const BalanceSigns& signs, bool flag_a, bool flag_b) {
  if (!signs.empty && flag_b) return 3;
  if (signs.empty && (flag_a || flag_b)) return flag_a ? 4 : 3;
  if (!signs.any_positive) return 2;
  return signs.any_negative ? 5 : 1;
}

std::uint8_t transaction_type(const std::map<brevisto_types::AssetId, std::int64_t>& balances, bool flag_a, bool flag_b) {
  return transaction_type_of(balance_signs(balances), flag_a, flag_b);
}

bool signals_rbf(const std::vector<std::uint32_t>& sequences) {
  return std::any_of(sequences.begin(), sequences.end(), [](std::uint32_t s) { return s < 0xfffffffeu; });
}

}  // namespace kivro_common

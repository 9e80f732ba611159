#include "brevisto_common/kivro_registry_cache.h"

#include <initializer_list>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "base/log.h"
#include "brevisto_types/json.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/issuance.h"

namespace brevisto_common {

namespace {

constexpr std::string_view kKivroRegistryCacheTarget = "brevisto_common::kivro_registry_cache";

using brevisto_types::JsonReadError;
using brevisto_types::throw_invalid_type;
using nlohmann::json;

// The values of a record's fields in declaration order (nullptr: absent or
// null), from its object or array form.
std::vector<const json*> record_fields(const json& j, std::string_view type,
                                       std::span<const std::string_view> names) {
  std::vector<const json*> values(names.size(), nullptr);
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::size_t i = 0;
      for (auto name : names) {
        if (it.key() == name) {
          values[i] = it->is_null() ? nullptr : &*it;
          break;
        }
        ++i;
      }
    }
  } else if (j.is_array()) {
    if (j.size() != names.size())
      throw JsonReadError(fmt::format("invalid length {}, expected struct {} with {} elements",
                                      j.size(), type, names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) values[i] = j[i].is_null() ? nullptr : &j[i];
  } else {
    throw_invalid_type(j, fmt::format("struct {}", type));
  }
  return values;
}

const json& required(const json* value, std::string_view name) {
  if (!value) throw JsonReadError(fmt::format("missing field `{}`", name));
  return *value;
}

// Checks the required fields in declaration order before any is read, so the
// first missing one is the error.
void check_required(const std::vector<const json*>& values,
                    std::span<const std::string_view> names,
                    std::initializer_list<bool> is_required) {
  auto name = names.begin();
  auto req = is_required.begin();
  for (std::size_t i = 0; i < values.size(); ++i, ++name, ++req)
    if (*req && !values[i]) throw JsonReadError(fmt::format("missing field `{}`", *name));
}

std::string string_of(const json& j) {
  if (!j.is_string()) throw_invalid_type(j, "a string");
  return j.get<std::string>();
}

std::optional<std::string> optional_string(const json* j) {
  if (!j) return std::nullopt;
  return string_of(*j);
}

std::int64_t integer_of(const json& j) {
  if (j.is_number_integer() && !(j.is_number_unsigned() && j.get<std::uint64_t>() > INT64_MAX))
    return j.get<std::int64_t>();
  throw_invalid_type(j, "i64");
}

bool is_hex64(const std::string& s) {
  return s.size() == 64 && elements::hex_decode(s).has_value();
}

KivroAssetEntity entity_of(const json& j) {
  static constexpr std::string_view names[] = {"domain"};
  auto v = record_fields(j, "KivroAssetEntity", names);
  return KivroAssetEntity{string_of(required(v[0], "domain"))};
}

KivroIssuancePrevout prevout_of(const json& j) {
  static constexpr std::string_view names[] = {"txid", "vout"};
  auto v = record_fields(j, "IssuancePrevout", names);
  check_required(v, names, {true, true});
  KivroIssuancePrevout out;
  out.txid = string_of(*v[0]);
  if (!is_hex64(out.txid))
    throw JsonReadError(fmt::format("invalid value: string \"{}\", expected a txid", out.txid));
  const json& vout = *v[1];
  if (!vout.is_number_unsigned() || vout.get<std::uint64_t>() > UINT32_MAX)
    throw_invalid_type(vout, "u32");
  out.vout = vout.get<std::uint32_t>();
  return out;
}

KivroAssetContract contract_of(const json& j) {
  static constexpr std::string_view names[] = {
      "entity", "issuer_pubkey", "name", "precision", "ticker", "version"};
  auto v = record_fields(j, "KivroAssetContract", names);
  check_required(v, names, {true, true, true, true, false, true});
  KivroAssetContract out;
  out.entity = entity_of(*v[0]);
  out.issuer_pubkey = string_of(*v[1]);
  out.name = string_of(*v[2]);
  out.precision = integer_of(*v[3]);
  out.ticker = optional_string(v[4]);
  out.version = integer_of(*v[5]);
  return out;
}

KivroAsset asset_of(const json& j) {
  static constexpr std::string_view names[] = {
      "asset_id", "name",          "ticker",           "precision",
      "entity",   "issuer_pubkey", "issuance_prevout", "contract"};
  auto v = record_fields(j, "KivroAsset", names);
  // The contract may be any value, null included.
  if (j.is_object() && j.contains("contract")) v[7] = &j["contract"];
  if (j.is_array()) v[7] = &j[7];
  check_required(v, names, {true, true, false, true, true, false, false, true});
  KivroAsset out;
  std::string id = string_of(*v[0]);
  auto asset_id = brevisto_types::AssetId::from_hex(id);
  if (!asset_id)
    throw JsonReadError(fmt::format("invalid value: string \"{}\", expected an asset id", id));
  out.asset_id = *asset_id;
  out.name = string_of(*v[1]);
  out.ticker = optional_string(v[2]);
  out.precision = brevisto_types::asset_precision_from_json(*v[3]).value();
  out.entity = entity_of(*v[4]);
  out.issuer_pubkey = optional_string(v[5]);
  if (v[6]) out.issuance_prevout = prevout_of(*v[6]);
  out.contract = *v[7];
  return out;
}

template <typename F>
auto read_with(F f, const json& j) -> std::expected<decltype(f(j)), std::string> {
  try {
    return f(j);
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
}

}  // namespace

std::expected<KivroAsset, std::string> read_kivro_asset(const json& j) {
  return read_with(asset_of, j);
}

std::expected<KivroAssetContract, std::string> read_kivro_asset_contract(const json& j) {
  return read_with(contract_of, j);
}

std::expected<std::array<std::uint8_t, 32>, std::string> contract_hash(const json& contract) {
  std::string text;
  try {
    text = contract.dump();
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  }
  auto hash = elements::contract_hash(text);
  if (!hash) return std::unexpected(std::string(elements::text(hash.error())));
  return *hash;
}

KivroRegistryCache::KivroRegistryCache(brevisto_types::AssetId policy_asset)
    : policy_asset_(policy_asset) {}

void KivroRegistryCache::set_asset(KivroAsset asset) {
  std::lock_guard lock(assets_mutex_);
  auto id = asset.asset_id;
  assets_.insert_or_assign(id, std::move(asset));
}

void KivroRegistryCache::set_assets(std::map<brevisto_types::AssetId, KivroAsset> assets) {
  std::lock_guard lock(assets_mutex_);
  assets_ = std::move(assets);
}

void KivroRegistryCache::set_icon(const brevisto_types::AssetId& asset_id, std::string icon) {
  std::lock_guard lock(icons_mutex_);
  icons_.insert_or_assign(asset_id, std::move(icon));
}

bool KivroRegistryCache::has_asset(const brevisto_types::AssetId& asset_id) const {
  std::lock_guard lock(assets_mutex_);
  return assets_.contains(asset_id);
}

bool KivroRegistryCache::has_icon(const brevisto_types::AssetId& asset_id) const {
  std::lock_guard lock(icons_mutex_);
  return icons_.contains(asset_id);
}

std::optional<std::string> KivroRegistryCache::get_icon(
    const brevisto_types::AssetId& asset_id) const {
  std::lock_guard lock(icons_mutex_);
  auto it = icons_.find(asset_id);
  if (it == icons_.end()) return std::nullopt;
  return it->second;
}

std::expected<std::optional<KivroAsset>, AssetVerifyError> KivroRegistryCache::get_asset(
    const brevisto_types::AssetId& asset_id) const {
  std::optional<KivroAsset> copy;
  {
    std::lock_guard lock(assets_mutex_);
    auto it = assets_.find(asset_id);
    if (it == assets_.end()) return std::optional<KivroAsset>{};
    copy = it->second;
  }
  if (auto ok = verify_asset(asset_id, *copy); !ok) {
    base::log::error(kKivroRegistryCacheTarget, "asset verification failed: {}", ok.error().text());
    return std::unexpected(ok.error());
  }
  return copy;
}

std::expected<std::optional<AssetInfo>, AssetVerifyError>
KivroRegistryCache::get_asset_info(const brevisto_types::AssetId& asset_id) const {
  if (asset_id == policy_asset_)
    return std::optional<AssetInfo>{policy_asset_info(policy_asset_)};
  auto asset = get_asset(asset_id);
  if (!asset) return std::unexpected(asset.error());
  if (!*asset) return std::optional<AssetInfo>{};
  const KivroAsset& a = **asset;
  return std::optional<AssetInfo>{
      AssetInfo{a.name, a.ticker, asset_id, a.precision}};
}

std::expected<void, AssetVerifyError> KivroRegistryCache::verify_asset(
    const brevisto_types::AssetId& asset_id, const KivroAsset& asset) {
  auto fail = [](std::string message) {
    return std::unexpected(AssetVerifyError{std::move(message)});
  };
  const std::string id_text = asset_id.to_hex();
  if (asset.asset_id != asset_id)
    return fail(fmt::format("asset id mismatch, requested: {}, record: {}", id_text,
                            asset.asset_id.to_hex()));
  if (!asset.issuance_prevout) return fail(fmt::format("issuance_prevout is not set for {}", id_text));
  if (!asset.issuer_pubkey) return fail(fmt::format("issuer_pubkey is not set for {}", id_text));

  auto txid = elements::hex_decode_reversed(asset.issuance_prevout->txid);
  if (!txid || txid->size() != 32)
    return fail(fmt::format("invalid issuance_prevout txid for {}", id_text));
  elements::OutPoint prevout;
  std::copy(txid->begin(), txid->end(), prevout.txid.begin());
  prevout.index = asset.issuance_prevout->vout;

  // The contract is hashed from its compact text as the issuer wrote it:
  // members sorted, no white space.
  auto hash = contract_hash(asset.contract);
  if (!hash) return fail(fmt::format("invalid contract for {}: {}", id_text, hash.error()));
  brevisto_types::AssetId expected_id;
  expected_id.bytes = elements::asset_id_from_entropy(elements::issuance_entropy(prevout, *hash));
  if (expected_id != asset.asset_id)
    return fail(fmt::format("asset id verification failed, asset_id: {}, expected: {}, name: {}",
                            expected_id.to_hex(), asset.asset_id.to_hex(), asset.name));

  auto contract = read_kivro_asset_contract(asset.contract);
  if (!contract) return fail(fmt::format("invalid contract for {}: {}", id_text, contract.error()));
  auto mismatch = [&](std::string_view field) {
    return fail(fmt::format("contract {} does not match the record for {}", field, id_text));
  };
  if (contract->entity != asset.entity) return mismatch("entity");
  if (contract->name != asset.name) return mismatch("name");
  if (contract->ticker != asset.ticker) return mismatch("ticker");
  if (contract->precision != asset.precision) return mismatch("precision");
  if (contract->issuer_pubkey != *asset.issuer_pubkey) return mismatch("issuer_pubkey");
  return {};
}

}  // namespace brevisto_common

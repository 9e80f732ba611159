#pragma once
// The in-memory read side of the asset registry: records and icons by asset
// id. A record is handed out only after it is checked to be genuine: its asset
// id must follow from its issuance outpoint and contract by the Elements
// issuance rules, and the contract must agree with the record's own fields.
// The policy asset is never looked up; its short information is built in.
//
// Every operation may be called from any thread. The two maps have a lock
// each, held for one lookup and never together.

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "brevisto_common/types.h"
#include "brevisto_types/asset_id.h"

namespace brevisto_common {

struct KivroAssetEntity {
  std::string domain;
  friend bool operator==(const KivroAssetEntity&, const KivroAssetEntity&) = default;
};

struct KivroIssuancePrevout {
  std::string txid;  // display form, 64 hex characters
  std::uint32_t vout = 0;
  friend bool operator==(const KivroIssuancePrevout&, const KivroIssuancePrevout&) = default;
};

// The issuer's contract as this module reads it.
struct KivroAssetContract {
  KivroAssetEntity entity;
  std::string issuer_pubkey;
  std::string name;
  std::int64_t precision = 0;
  std::optional<std::string> ticker;
  std::int64_t version = 0;
};

// An asset-registry record.
struct KivroAsset {
  brevisto_types::AssetId asset_id;
  std::string name;
  std::optional<std::string> ticker;
  std::uint8_t precision = 0;  // 0 to 8
  KivroAssetEntity entity;
  std::optional<std::string> issuer_pubkey;
  std::optional<KivroIssuancePrevout> issuance_prevout;
  nlohmann::json contract;  // held as sent
};

// The JSON readers: an object (members in any order, unknown ones skipped,
// null for an optional member) or an array of the members in declaration
// order. The error is the reader's text ("missing field `name`", ...).
std::expected<KivroAsset, std::string> read_kivro_asset(const nlohmann::json& j);
std::expected<KivroAssetContract, std::string> read_kivro_asset_contract(const nlohmann::json& j);

// The Elements contract hash of a JSON contract: SHA-256 of its canonical
// compact text, every object's members sorted by name (internal byte order).
// Fails for a contract that is not a JSON object.
std::expected<std::array<std::uint8_t, 32>, std::string> contract_hash(
    const nlohmann::json& contract);

// Why a record was refused; the text names the asset.
struct AssetVerifyError {
  std::string message;
  const std::string& text() const { return message; }
};

class KivroRegistryCache {
 public:
  explicit KivroRegistryCache(brevisto_types::AssetId policy_asset);

  // Filling (the registry client does it; not checked here).
  void set_asset(KivroAsset asset);
  void set_assets(std::map<brevisto_types::AssetId, KivroAsset> assets);
  void set_icon(const brevisto_types::AssetId& asset_id, std::string icon);

  bool has_asset(const brevisto_types::AssetId& asset_id) const;
  bool has_icon(const brevisto_types::AssetId& asset_id) const;
  std::optional<std::string> get_icon(const brevisto_types::AssetId& asset_id) const;

  // A verified copy of the record; none when unknown; an error (and no
  // record) when the record fails its checks.
  std::expected<std::optional<KivroAsset>, AssetVerifyError> get_asset(
      const brevisto_types::AssetId& asset_id) const;
  // The built-in record for the policy asset; otherwise as get_asset.
  std::expected<std::optional<AssetInfo>, AssetVerifyError> get_asset_info(
      const brevisto_types::AssetId& asset_id) const;

  static std::expected<void, AssetVerifyError> verify_asset(const brevisto_types::AssetId& asset_id,
                                                            const KivroAsset& asset);

 private:
  brevisto_types::AssetId policy_asset_;
  mutable std::mutex assets_mutex_;
  std::map<brevisto_types::AssetId, KivroAsset> assets_;
  mutable std::mutex icons_mutex_;
  std::map<brevisto_types::AssetId, std::string> icons_;
};

}  // namespace brevisto_common

#pragma once
// The registry's record of one asset (AssetEntry with its issuance Prevout
// and Txin), its JSON form (the registry service's documents, the built-in
// data) and CBOR form (the local store, the per-wallet caches), and the check
// that ties an entry to its issuer's contract.
//
// Ids: 32 bytes in stored order; text form 64 hex digits of the reversed
// bytes (either case on input); CBOR form a 32-byte byte string, not reversed.

#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "brevisto_types/asset_id.h"
#include "elements/encoding.h"
#include "kivro_registry/cbor.h"
#include "kivro_registry/json.h"

namespace kivro_registry {

using AssetId = brevisto_types::AssetId;
using Txid = brevisto_types::AssetId;  // the same 32-byte form

struct AssetIdHash {
  std::size_t operator()(const AssetId& id) const noexcept {
    std::size_t h = 0;
    for (std::size_t i = 0; i < sizeof(std::size_t); ++i) h = (h << 8) | id.bytes[i];
    return h;
  }
};

struct Prevout {
  Txid txid;
  std::uint32_t vout = 0;
  friend bool operator==(const Prevout&, const Prevout&) = default;
};

struct Txin {
  Txid txid;
  std::uint32_t vin = 0;
  friend bool operator==(const Txin&, const Txin&) = default;
};

struct AssetEntry {
  AssetId asset_id;
  JsonValue contract;
  JsonValue entity;
  Prevout issuance_prevout;
  Txin issuance_txin;
  std::string issuer_pubkey;
  std::string name;
  std::uint8_t precision = 0;
  std::optional<std::string> ticker;
  std::uint8_t version = 0;
  friend bool operator==(const AssetEntry&, const AssetEntry&) = default;
};

using AssetsMap = std::unordered_map<AssetId, AssetEntry, AssetIdHash>;
using IconsMap = std::unordered_map<AssetId, std::string, AssetIdHash>;

// How a repeated member of a record is treated: an error when the record is
// read from JSON text or CBOR, the later one when the document was first
// parsed as one JSON value.
enum class Duplicates : std::uint8_t { Reject, LaterWins };

std::expected<AssetEntry, std::string> read_entry(const JsonValue& value, Duplicates duplicates);
std::expected<AssetEntry, std::string> read_entry(const CborItem& item);
std::expected<AssetEntry, std::string> read_entry_json_text(std::string_view text);
void write_entry(CborWriter& w, const AssetEntry& entry);
// The registry download form (members in declaration order).
JsonValue entry_to_json(const AssetEntry& entry);

// JSON documents: an object from id text to entry (or icon text). A member
// name given twice keeps the later value. The whole document fails on any
// bad member. An entry whose own asset id differs from its key is left out
// (a record filed under another asset's id must never answer for it); their
// number goes to `mismatched`.
std::expected<AssetsMap, std::string> read_assets_document(const JsonValue& doc, Duplicates duplicates,
                                                           std::size_t* mismatched = nullptr);
std::expected<IconsMap, std::string> read_icons_document(const JsonValue& doc);

// CBOR documents: a map from 32-byte byte string to entry (or text).
std::string encode_assets(const AssetsMap& assets);
std::string encode_icons(const IconsMap& icons);
std::expected<AssetsMap, std::string> decode_assets(const CborItem& item, std::size_t* mismatched = nullptr);
std::expected<IconsMap, std::string> decode_icons(const CborItem& item);

// JSON value <-> CBOR for contracts and entities; a number becomes a one-entry
// map under kNumberMarker holding its text.
inline constexpr std::string_view kNumberMarker = "$kivro_registry::json_number";
static_assert(kNumberMarker.size() == 28);
void write_json_as_cbor(CborWriter& w, const JsonValue& value);
std::expected<JsonValue, std::string> json_from_cbor(const CborItem& item, std::size_t depth = 0);

// Recomputes the asset id from the contract's canonical text and the issuance
// outpoint, then compares the entry's fields with the contract's. A contract
// that is not a JSON object is an error (callers treat it as a no).
std::expected<bool, std::string> verify(const AssetEntry& entry);
// The contract's canonical text (sorted members, compact, UTF-8).
std::expected<std::string, std::string> canonical_contract(const JsonValue& contract);

// The debug text of an entry (one line).
std::string debug_string(const AssetEntry& entry);

}  // namespace kivro_registry

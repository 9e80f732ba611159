#pragma once
// The worker's small stored records and their exact encodings:
// - TxCache, the AMP session's transaction cache, and its CBOR form (the
//   plaintext of "amp_cache.bin");
// - TxOutSecrets, the unblinding data of one output, in CBOR (inside
//   TxCache) and in JSON (the "tx_secrets" of settings.json);
// - the value wrappers the settings and the proof records use;
// - AssetsCache, the record of "assets_cache.json", and PinData, the JSON
//   text that carries a PIN-protected secret to and from the PIN module.
// Everything here is pure encoding: no state, no files, no threads.

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto_api/codec.h"
#include "brevisto_api/json_reader.h"
#include "brevisto_api/market.h"
#include "brevisto_api/responses.h"
#include "brevisto_api/values.h"
#include "brevisto_client/worker/cbor.h"
#include "brevisto_types/values.h"
#include "elements/encoding.h"

namespace brevisto_client::worker {

using brevisto_api::AssetId;
using brevisto_api::BlindingFactor;
using brevisto_api::OutPoint;
using brevisto_api::Txid;

// Debug forms of the records described here: `Name { a: 1, b: *** }`.
template <brevisto_api::Record T>
void debug_fmt(brevisto_types::DebugFormatter& f, const T& v) {
  brevisto_api::debug_record(f, T::desc(), &v);
}

// Unblinding data of one confidential output. JSON: asset id and both
// blinding factors as 64 hex digits of their bytes reversed, value a number.
// CBOR: the ids and factors as 32-byte strings in internal order.
struct TxOutSecrets {
  AssetId asset;
  BlindingFactor asset_bf;
  std::uint64_t value = 0;
  BlindingFactor value_bf;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const TxOutSecrets&, const TxOutSecrets&) = default;
};

struct TransactionInput {
  Txid prevtxid;
  std::uint32_t previdx = 0;
  std::optional<TxOutSecrets> unblinded;  // only for the wallet's own inputs
  friend bool operator==(const TransactionInput&, const TransactionInput&) = default;
};

struct TransactionOutput {
  std::uint32_t pt_idx = 0;
  std::optional<TxOutSecrets> unblinded;  // only for the wallet's own outputs
  friend bool operator==(const TransactionOutput&, const TransactionOutput&) = default;
};

struct Transaction {
  Txid txid;
  brevisto_types::TimestampMs created_at;
  std::uint32_t block_height = 0;  // 0 while unconfirmed
  std::map<AssetId, std::int64_t> amounts;  // net amount per asset
  std::uint64_t network_fee = 0;
  std::vector<TransactionInput> inputs;
  std::vector<TransactionOutput> outputs;
  std::uint64_t vsize = 0;
  friend bool operator==(const Transaction&, const Transaction&) = default;
};

struct TxCache {
  std::vector<Transaction> txs;
  std::map<OutPoint, TxOutSecrets> secrets;
  std::set<AssetId> assets;
  friend bool operator==(const TxCache&, const TxCache&) = default;
};

// CBOR: definite-length maps with the field names as text keys in field
// order, absent secrets as null, ids as 32-byte strings in internal order.
elements::Bytes encode_cbor(const TxCache& cache);
// The counterpart of encode_cbor. Keys match exactly; unknown keys are
// skipped; a repeated key is an error except in an outpoint (the later value
// wins there); tags and indefinite lengths are accepted.
std::expected<void, cbor::Error> decode_cbor(elements::ByteView data, TxCache& out);

// Minimum order amounts of the market interface, in minimal units.
using MinOrderAmounts = brevisto_api::mkt::MinOrderAmounts;

using brevisto_api::InstallId;
using brevisto_api::Ticker;
// A fresh random installation id.
InstallId random_install_id();

// The last asset list of the server, kept so that assets show before the
// server connection is up. Valid only for the build that wrote it.
struct AssetsCache {
  std::string git_commit_hash;
  std::vector<brevisto_api::Asset> cache;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const AssetsCache&, const AssetsCache&) = default;
};

// Compact JSON, "git_commit_hash" then "assets"; each asset as
// write_cache_asset writes it.
std::string encode_assets_cache(const AssetsCache& cache);
// Both keys required, unknown keys skipped, a repeated key or any bad asset
// fails the whole text; only white space may follow.
std::expected<AssetsCache, brevisto_api::ReadError> decode_assets_cache(std::string_view json);
// One asset entry: every key in record order, absent values as null, except
// "domain_agent", "domain_agent_link", "always_show", "server_fee",
// "amp_asset_restrictions" and "payjoin", which are left out when absent.
void write_cache_asset(std::string& out, const brevisto_api::Asset& asset);
// The assets that are always shown (always_show present and true), in the
// order given.
std::vector<brevisto_api::Asset> always_shown_assets(std::span<const brevisto_api::Asset> assets);

// A PIN-protected secret as the PIN module produces and expects it. Every
// field is masked in debug forms.
struct PinData {
  std::string salt;
  std::string encrypted_data;
  std::string pin_identifier;
  std::optional<std::string> hmac;
  static const brevisto_api::RecordDesc& desc();
  friend bool operator==(const PinData&, const PinData&) = default;
};

// Compact JSON in field order, an unset hmac as null.
std::string encode_pin_data(const PinData& data);
// Keys in any order, unknown keys skipped; the first three are required.
std::expected<PinData, brevisto_api::ReadError> decode_pin_data(std::string_view json);

}  // namespace brevisto_client::worker

/*
 * Turns the worker's cached models into bytes and reads them back: the transaction cache as CBOR,
 * the assets cache and the PIN data as JSON. On the CBOR side, small put functions nest into
 * encode_cbor, and matching read functions nest into decode_cbor. Both sides spell out the same
 * key names by hand, so a renamed or added field has to change in the writer and the reader
 * together. The read functions share one Reader, which holds the error; each returns false at the
 * first failure and its callers pass that straight up. The JSON side relies on record
 * descriptions, except that assets are written by a custom function which leaves some absent
 * fields out.
 */
#include "brevisto_client/worker/models.h"

#include <algorithm>
#include <iterator>
#include <limits>

#include <fmt/format.h>

#include "brevisto_common/cipher.h"

namespace brevisto_client::worker {

// The CBOR functions below do not use this record. They name the four fields themselves, so a
// field added here reaches the transaction cache only once put_secrets and read_secrets handle it
// too.
BREVISTO_API_RECORD(TxOutSecrets, BREVISTO_FIELD(TxOutSecrets, asset), BREVISTO_SECRET_FIELD(TxOutSecrets, asset_bf),
                    BREVISTO_FIELD(TxOutSecrets, value), BREVISTO_SECRET_FIELD(TxOutSecrets, value_bf))

InstallId random_install_id() {
  InstallId id;
  brevisto_common::cipher::random_bytes(id.bytes);
  return id;
}

// ---- CBOR writing -----------------------------------------------------------

namespace {

using cbor::Reader;
using cbor::Writer;

// The number given to map() is the count of key and value pairs that follow. It must match the
// pairs written, or a reader would take the bytes after them for part of this map.
void put_secrets(Writer& w, const TxOutSecrets& s) {
  w.map(4);
  w.text("asset");
  w.bytes(s.asset.bytes);
  w.text("asset_bf");
  w.bytes(s.asset_bf.bytes);
  w.text("value");
  w.uint(s.value);
  w.text("value_bf");
  w.bytes(s.value_bf.bytes);
}

// An empty value is written as null instead of dropping the key, so the enclosing map keeps its
// fixed pair count whether or not the secrets are known.
void put_optional_secrets(Writer& w, const std::optional<TxOutSecrets>& s) {
  if (s) {
    put_secrets(w, *s);
  } else {
    w.null();
  }
}

void put_tx(Writer& w, const Transaction& tx) {
  // read_tx requires all eight of these names, so dropping one here makes the whole cache
  // unreadable.
  w.map(8);
  w.text("txid");
  w.bytes(tx.txid.bytes);
  w.text("created_at");
  w.uint(tx.created_at.value);
  w.text("block_height");
  w.uint(tx.block_height);
  w.text("amounts");
  // The keys here are raw asset bytes, not text, and the amounts are signed, unlike the fee and
  // the sizes, which go through uint().
  w.map(tx.amounts.size());
  for (const auto& [asset, amount] : tx.amounts) {
    w.bytes(asset.bytes);
    w.int64(amount);
  }
  w.text("network_fee");
  w.uint(tx.network_fee);
  w.text("inputs");
  w.array(tx.inputs.size());
  for (const auto& in : tx.inputs) {
    w.map(3);
    w.text("prevtxid");
    w.bytes(in.prevtxid.bytes);
    w.text("previdx");
    w.uint(in.previdx);
    w.text("unblinded");
    put_optional_secrets(w, in.unblinded);
  }
  w.text("outputs");
  w.array(tx.outputs.size());
  for (const auto& out : tx.outputs) {
    w.map(2);
    w.text("pt_idx");
    w.uint(out.pt_idx);
    w.text("unblinded");
    put_optional_secrets(w, out.unblinded);
  }
  w.text("vsize");
  w.uint(tx.vsize);
}

}  // namespace

elements::Bytes encode_cbor(const TxCache& cache) {
  Writer w;
  w.map(3);
  w.text("txs");
  w.array(cache.txs.size());
  for (const auto& tx : cache.txs) put_tx(w, tx);
  w.text("secrets");
  w.map(cache.secrets.size());
  // The key of each entry is itself a two-pair map, which CBOR permits. The secrets written right
  // after it are the value belonging to that key, so nothing may be written between the two.
  for (const auto& [outpoint, secrets] : cache.secrets) {
    w.map(2);
    w.text("txid");
    w.bytes(outpoint.txid.bytes);
    w.text("vout");
    w.uint(outpoint.vout);
    put_secrets(w, secrets);
  }
  w.text("assets");
  w.array(cache.assets.size());
  for (const auto& asset : cache.assets) w.bytes(asset.bytes);
  return w.take();
}

// ---- CBOR reading -----------------------------------------------------------

namespace {

// Reads one record map: `field(i)` reads the value of the i-th name; other
// keys are skipped with their values. `seen` tells which names came. A
// repeated name is an error unless `repeats_allowed` (then the later wins).
template <std::size_t N, class F>
bool read_fields(Reader& r, std::string_view type, const std::array<std::string_view, N>& names,
                 std::array<bool, N>& seen, bool repeats_allowed, F&& field) {
  Reader::Container c;
  // The type name serves only as the description handed to the reader, for example "struct
  // TxCache"; it is not compared with anything in the data.
  if (!r.begin_map(c, fmt::format("struct {}", type))) return false;
  bool done = false;
  std::string key;
  // The loop ends both at the end of the map and on a read failure. The failed() check after it
  // tells the two apart.
  while (r.next(c, done) && !done) {
    if (!r.read_text(key)) return false;
    std::size_t i = 0;
    while (i < N && names[i] != key) ++i;
    // The value of an unknown key has to be consumed as well, otherwise it would be taken for the
    // next key. Unknown keys are not tracked, so repeating one is no error.
    if (i == N) {
      if (!r.skip()) return false;
      continue;
    }
    if (seen[i] && !repeats_allowed) return r.fail(fmt::format("duplicate field `{}`", key));
    seen[i] = true;
    if (!field(i)) return false;
  }
  return !r.failed();
}

// Checks only the first required_count names, so optional names must stand last in a name list.
// read_input passes 2 for its three names: prevtxid and previdx must be present, while unblinded
// may be missing.
template <std::size_t N>
bool require(Reader& r, const std::array<std::string_view, N>& names, const std::array<bool, N>& seen,
             std::size_t required_count) {
  for (std::size_t i = 0; i < required_count; ++i) {
    if (!seen[i]) return r.fail(fmt::format("missing field `{}`", names[i]));
  }
  return true;
}

// The limit is enforced by the reader before the cast, so 4294967296 is refused and does not wrap
// to 0. On failure v keeps its old value.
bool read_u32(Reader& r, std::uint32_t& v) {
  std::uint64_t x = 0;
  if (!r.read_uint(x, std::numeric_limits<std::uint32_t>::max(), "u32")) return false;
  v = static_cast<std::uint32_t>(x);
  return true;
}

bool read_u64(Reader& r, std::uint64_t& v) { return r.read_uint(v, std::numeric_limits<std::uint64_t>::max(), "u64"); }

// The case numbers are positions in kNames, here and in the other record readers. Reordering the
// names without the cases would store values in the wrong fields.
bool read_secrets(Reader& r, TxOutSecrets& s) {
  static constexpr std::array<std::string_view, 4> kNames = {"asset", "asset_bf", "value", "value_bf"};
  std::array<bool, 4> seen{};
  return read_fields(r, "TxOutSecrets", kNames, seen, false,
                     [&](std::size_t i) {
                       switch (i) {
                         case 0: return r.read_bytes32(s.asset.bytes);
                         case 1: return r.read_bytes32(s.asset_bf.bytes);
                         case 2: return read_u64(r, s.value);
                         default: return r.read_bytes32(s.value_bf.bytes);
                       }
                     }) &&
         require(r, kNames, seen, 4);
}

// peek() leaves the null in place, so read_null() still has to consume it. Otherwise the value is
// built inside the optional, and a failed read can leave it engaged but half filled; decode_cbor
// then discards the whole cache.
bool read_optional_secrets(Reader& r, std::optional<TxOutSecrets>& s) {
  if (r.peek() == Reader::Kind::Null) {
    s.reset();
    return r.read_null();
  }
  return read_secrets(r, s.emplace());
}

bool read_input(Reader& r, TransactionInput& in) {
  static constexpr std::array<std::string_view, 3> kNames = {"prevtxid", "previdx", "unblinded"};
  std::array<bool, 3> seen{};
  return read_fields(r, "TransactionInput", kNames, seen, false,
                     [&](std::size_t i) {
                       switch (i) {
                         case 0: return r.read_bytes32(in.prevtxid.bytes);
                         case 1: return read_u32(r, in.previdx);
                         default: return read_optional_secrets(r, in.unblinded);
                       }
                     }) &&
         require(r, kNames, seen, 2);
}

// Only pt_idx is required; an output without the unblinded key is accepted.
bool read_output(Reader& r, TransactionOutput& out) {
  static constexpr std::array<std::string_view, 2> kNames = {"pt_idx", "unblinded"};
  std::array<bool, 2> seen{};
  return read_fields(r, "TransactionOutput", kNames, seen, false,
                     [&](std::size_t i) {
                       return i == 0 ? read_u32(r, out.pt_idx) : read_optional_secrets(r, out.unblinded);
                     }) &&
         require(r, kNames, seen, 1);
}

// Each element is appended first and then read in place, so after a failure the last one may be
// incomplete. Callers must not use the list when this returns false.
template <class T, class F>
bool read_list(Reader& r, std::vector<T>& list, F&& item) {
  list.clear();
  Reader::Container c;
  if (!r.begin_array(c)) return false;
  bool done = false;
  while (r.next(c, done) && !done) {
    if (!item(list.emplace_back())) return false;
  }
  return !r.failed();
}

// A repeated asset replaces the earlier amount and is not added to it: 5 followed by 7 for the
// same asset gives 7. This differs from repeated field names in a transaction, which are errors.
bool read_amounts(Reader& r, std::map<AssetId, std::int64_t>& amounts) {
  amounts.clear();
  Reader::Container c;
  if (!r.begin_map(c, "a map")) return false;
  bool done = false;
  while (r.next(c, done) && !done) {
    AssetId asset;
    std::int64_t amount = 0;
    if (!r.read_bytes32(asset.bytes) || !r.read_int(amount)) return false;
    amounts.insert_or_assign(asset, amount);
  }
  return !r.failed();
}

bool read_tx(Reader& r, Transaction& tx) {
  static constexpr std::array<std::string_view, 8> kNames = {"txid",        "created_at", "block_height", "amounts",
                                                             "network_fee", "inputs",     "outputs",      "vsize"};
  std::array<bool, 8> seen{};
  return read_fields(r, "Transaction", kNames, seen, false,
                     [&](std::size_t i) {
                       switch (i) {
                         case 0: return r.read_bytes32(tx.txid.bytes);
                         case 1: return read_u64(r, tx.created_at.value);
                         case 2: return read_u32(r, tx.block_height);
                         case 3: return read_amounts(r, tx.amounts);
                         case 4: return read_u64(r, tx.network_fee);
                         case 5: return read_list(r, tx.inputs, [&](TransactionInput& in) { return read_input(r, in); });
                         case 6:
                           return read_list(r, tx.outputs, [&](TransactionOutput& out) { return read_output(r, out); });
                         default: return read_u64(r, tx.vsize);
                       }
                     }) &&
         require(r, kNames, seen, 8);
}

// This is the one record read with repeats allowed: if txid or vout comes twice, the later value
// stands. Both must still appear at least once.
bool read_outpoint(Reader& r, OutPoint& outpoint) {
  static constexpr std::array<std::string_view, 2> kNames = {"txid", "vout"};
  std::array<bool, 2> seen{};
  return read_fields(r, "OutPoint", kNames, seen, true,
                     [&](std::size_t i) {
                       return i == 0 ? r.read_bytes32(outpoint.txid.bytes) : read_u32(r, outpoint.vout);
                     }) &&
         require(r, kNames, seen, 2);
}

bool read_secrets_map(Reader& r, std::map<OutPoint, TxOutSecrets>& secrets) {
  secrets.clear();
  Reader::Container c;
  if (!r.begin_map(c, "a map")) return false;
  bool done = false;
  while (r.next(c, done) && !done) {
    OutPoint outpoint;
    TxOutSecrets s;
    // The outpoint is the map key and must be read before its secrets, matching the order in
    // encode_cbor. If the same outpoint occurs again, the later secrets replace the earlier ones.
    if (!read_outpoint(r, outpoint) || !read_secrets(r, s)) return false;
    secrets.insert_or_assign(outpoint, s);
  }
  return !r.failed();
}

bool read_assets(Reader& r, std::set<AssetId>& assets) {
  assets.clear();
  Reader::Container c;
  if (!r.begin_array(c)) return false;
  bool done = false;
  while (r.next(c, done) && !done) {
    AssetId asset;
    if (!r.read_bytes32(asset.bytes)) return false;
    // Duplicates collapse in the set, so an array of three assets with two equal ones yields two
    // entries and no error.
    assets.insert(asset);
  }
  return !r.failed();
}

}  // namespace

std::expected<void, cbor::Error> decode_cbor(elements::ByteView data, TxCache& out) {
  static constexpr std::array<std::string_view, 3> kNames = {"txs", "secrets", "assets"};
  std::array<bool, 3> seen{};
  // Decoding fills a local cache, which is moved to the caller only after every field has been
  // read and finish() has succeeded. On an error, out keeps its previous content.
  TxCache cache;
  Reader r(data);
  const bool ok = read_fields(r, "TxCache", kNames, seen, false,
                              [&](std::size_t i) {
                                switch (i) {
                                  case 0:
                                    return read_list(r, cache.txs, [&](Transaction& tx) { return read_tx(r, tx); });
                                  case 1: return read_secrets_map(r, cache.secrets);
                                  default: return read_assets(r, cache.assets);
                                }
                              }) &&
                  require(r, kNames, seen, 3) && r.finish();
  if (!ok) return std::unexpected(r.error());
  out = std::move(cache);
  return {};
}

// ---- assets cache -----------------------------------------------------------

BREVISTO_API_RECORD(AssetsCache, BREVISTO_FIELD(AssetsCache, git_commit_hash), BREVISTO_FIELD(AssetsCache, cache))

void write_cache_asset(std::string& out, const brevisto_api::Asset& asset) {
  // Only these fields lose their key when absent. Any other absent field is still written, with
  // whatever its own write function produces for it.
  static constexpr std::string_view kLeftOutWhenAbsent[] = {"domain_agent", "domain_agent_link",      "always_show",
                                                            "server_fee",   "amp_asset_restrictions", "payjoin"};
  const brevisto_api::WriteOptions options;
  out += '{';
  bool first = true;
  for (const auto& field : brevisto_api::Asset::desc().fields) {
    // A field without an absent function has no notion of being missing, so it is always written.
    // The null check must come before the call.
    if (field.absent != nullptr && field.absent(&asset) &&
        std::find(std::begin(kLeftOutWhenAbsent), std::end(kLeftOutWhenAbsent), field.name) !=
            std::end(kLeftOutWhenAbsent)) {
      continue;
    }
    // A flag is used because fields can be skipped: the comma depends on whether something has
    // been written, not on the position in the field list.
    if (!first) out += ',';
    first = false;
    brevisto_api::write_json_string(out, field.name);
    out += ':';
    field.write(out, &asset, options);
  }
  out += '}';
}

// The outer object is assembled by hand so that each asset goes through write_cache_asset. The two
// key names must stay equal to the fields of the AssetsCache record, which decode_assets_cache
// reads by. With no assets the array is written as [].
std::string encode_assets_cache(const AssetsCache& cache) {
  std::string out = "{\"git_commit_hash\":";
  brevisto_api::write_json_string(out, cache.git_commit_hash);
  out += ",\"cache\":[";
  for (std::size_t i = 0; i < cache.cache.size(); ++i) {
    if (i) out += ',';
    write_cache_asset(out, cache.cache[i]);
  }
  out += "]}";
  return out;
}

std::expected<AssetsCache, brevisto_api::ReadError> decode_assets_cache(std::string_view json) {
  AssetsCache cache;
  brevisto_api::ReadError error;
  if (!brevisto_api::from_json(json, cache, error)) return std::unexpected(error);
  return cache;
}

// Returns copies in their original order. An asset that does not state always_show counts as not
// shown.
std::vector<brevisto_api::Asset> always_shown_assets(std::span<const brevisto_api::Asset> assets) {
  std::vector<brevisto_api::Asset> out;
  for (const auto& asset : assets) {
    if (asset.always_show.value_or(false)) out.push_back(asset);
  }
  return out;
}

// ---- PIN data ---------------------------------------------------------------

BREVISTO_API_RECORD(PinData, BREVISTO_SECRET_FIELD(PinData, salt), BREVISTO_SECRET_FIELD(PinData, encrypted_data),
                    BREVISTO_SECRET_FIELD(PinData, pin_identifier), BREVISTO_SECRET_FIELD(PinData, hmac))

std::string encode_pin_data(const PinData& data) { return brevisto_api::to_json(data); }

// The caller gets either the complete record or the reader's error; a partly filled PinData is
// never returned.
std::expected<PinData, brevisto_api::ReadError> decode_pin_data(std::string_view json) {
  PinData data;
  brevisto_api::ReadError error;
  if (!brevisto_api::from_json(json, data, error)) return std::unexpected(error);
  return data;
}

}  // namespace brevisto_client::worker

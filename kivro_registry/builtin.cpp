/*
 * Serves the built-in records in two ways. Whole-document reads parse the text and pass it through
 * the registry's document readers; lookups by id find the record's span in an index and parse just
 * that slice. The index of each network and kind is built by the first lookup that needs it and is
 * then shared, unchanged, by all threads. A span is only an offset and a length, so it has meaning
 * only against the text function it was built from.
 */
#include "kivro_registry/builtin.h"

#include <array>
#include <mutex>
#include <unordered_map>

#include "base/panic.h"
#include "kivro_registry/builtin_data.h"

namespace kivro_registry {
namespace {

// The id stands twice, as key and as asset_id, and both must agree because the document reader
// leaves out an entry that differs from its key. With a null contract the record has nothing to
// prove its id by.
constexpr std::string_view kTestnetAssets =
    R"({"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49":{"asset_id":"144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49","contract":null,"entity":null,"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"btc","precision":8,"ticker":"L-TEST","version":0}})";
constexpr std::string_view kRegtestAssets =
    R"({"2184a905372defaf7b0f506c01a54f734f7c0d0d60bbd1c2d90896a9438c1b76":{"asset_id":"2184a905372defaf7b0f506c01a54f734f7c0d0d60bbd1c2d90896a9438c1b76","contract":null,"entity":null,"issuance_prevout":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vout":0},"issuance_txin":{"txid":"0000000000000000000000000000000000000000000000000000000000000000","vin":0},"issuer_pubkey":"","name":"btc","precision":8,"ticker":"L-TEST","version":0}})";

// Indexed by the enumerator's numeric value, so the order here must follow the enum. The second
// and third ids are those of the testnet and regtest records above.
constexpr std::array<std::string_view, 3> kPolicyAssets = {
    "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d",
    "144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49",
    "2184a905372defaf7b0f506c01a54f734f7c0d0d60bbd1c2d90896a9438c1b76",
};

std::size_t index_of(ElementsNetwork n) { return static_cast<std::size_t>(n); }

// Where each record's text lies in a document.
struct Span {
  std::size_t offset;
  std::size_t length;
};
using SpanIndex = std::unordered_map<AssetId, Span, AssetIdHash>;

// Each network takes two neighbouring slots, assets first: network value 1 has its assets in slot
// 2 and its icons in slot 3. A new network needs both arrays enlarged.
const SpanIndex& index_for(ElementsNetwork network, Kind kind) {
  static std::array<std::once_flag, 6> once;
  // Never destroyed: a detached refresh thread may still look records up
  // while the process exits.
  static auto& indexes = *new std::array<SpanIndex, 6>();
  const std::size_t slot = index_of(network) * 2 + (kind == Kind::Assets ? 0 : 1);
  // Threads that race on the first lookup of a slot wait here until its index is complete; other
  // slots have their own flag and are not held up. After that the index is only read, so the
  // returned reference needs no lock.
  std::call_once(once[slot], [&] {
    const std::string_view text = kind == Kind::Assets ? builtin_assets_text(network) : builtin_icons_text(network);
    // Only member names and the positions of their values are collected; no record is decoded
    // here.
    auto members = scan_object_members(text);
    if (!members) base::panic("checked at test time");
    SpanIndex& index = indexes[slot];
    index.reserve(members->size());
    for (const auto& m : *members) {
      auto id = AssetId::from_hex(m.name);
      if (!id) base::panic("checked at test time");
      index.insert_or_assign(*id, Span{m.offset, m.length});  // a later member wins
    }
  });
  return indexes[slot];
}

}  // namespace

std::string_view builtin_assets_text(ElementsNetwork network) {
  switch (network) {
    case ElementsNetwork::Liquid: return embedded_liquid_assets();
    case ElementsNetwork::LiquidTestnet: return kTestnetAssets;
    case ElementsNetwork::ElementsRegtest: return kRegtestAssets;
  }
  // An empty object still parses, so callers get a document with no records instead of a parse
  // failure.
  return "{}";
}

// Networks other than Liquid have no icons; their index is empty and an icon lookup ends in
// nullopt.
std::string_view builtin_icons_text(ElementsNetwork network) {
  return network == ElementsNetwork::Liquid ? embedded_liquid_icons() : std::string_view("{}");
}

AssetsMap builtin_assets(ElementsNetwork network) {
  auto doc = parse_json(builtin_assets_text(network));
  if (!doc) base::panic("checked at test time");
  auto assets = read_assets_document(*doc, Duplicates::Reject);
  if (!assets) base::panic("checked at test time");
  // The dereferenced result is an lvalue, so without the move the whole map would be copied.
  return std::move(*assets);
}

IconsMap builtin_icons(ElementsNetwork network) {
  auto doc = parse_json(builtin_icons_text(network));
  if (!doc) base::panic("checked at test time");
  auto icons = read_icons_document(*doc);
  if (!icons) base::panic("checked at test time");
  return std::move(*icons);
}

// Tests the document's keys only and decodes nothing, which makes it cheaper than asking for the
// record.
bool builtin_has_asset(ElementsNetwork network, const AssetId& id) {
  return index_for(network, Kind::Assets).contains(id);
}

std::optional<AssetEntry> builtin_asset(ElementsNetwork network, const AssetId& id) {
  const auto& index = index_for(network, Kind::Assets);
  auto it = index.find(id);
  if (it == index.end()) return std::nullopt;
  auto entry = read_entry_json_text(builtin_assets_text(network).substr(it->second.offset, it->second.length));
  if (!entry) base::panic("checked at test time");
  return std::move(*entry);
}

std::optional<std::string> builtin_icon(ElementsNetwork network, const AssetId& id) {
  const auto& index = index_for(network, Kind::Icons);
  auto it = index.find(id);
  if (it == index.end()) return std::nullopt;
  // The span covers the complete JSON value with its quotes, so the slice parses by itself as a
  // string.
  auto value = parse_json(builtin_icons_text(network).substr(it->second.offset, it->second.length));
  if (!value || !value->is_string()) base::panic("checked at test time");
  return value->as_string();
}

// The table holds the reversed text form: the testnet id ending in 819a49 is stored with the bytes
// 49 9a 81 first.
AssetId policy_asset(ElementsNetwork network) {
  return AssetId::from_hex_or_die(kPolicyAssets[index_of(network)]);
}

}  // namespace kivro_registry

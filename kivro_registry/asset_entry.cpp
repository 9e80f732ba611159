/*
 * Converts asset registry entries between JSON, CBOR and the AssetEntry struct, and checks an
 * entry against its issuance. One set of templates reads both formats: JsonSource and CborSource
 * supply the same static readers, for_members walks the record, and a callback stores each value
 * by its member index. Writers emit fixed member orders and keep JSON numbers as text, so
 * contracts survive a trip through CBOR. That matters to verify, which hashes the contract's
 * canonical text to recompute the asset id. Errors travel as plain strings in std::expected, and a
 * failed read returns no partial entry.
 */
#include "kivro_registry/asset_entry.h"

#include <array>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "elements/hash.h"
#include "elements/issuance.h"

namespace kivro_registry {
namespace {

// A position in this list is the member's index throughout: it selects the case in
// read_entry_impl, the place in the array form and the integer key in CBOR. Moving a name
// therefore changes what stored data means.
constexpr std::array<std::string_view, 10> kEntryMembers = {
    "asset_id", "contract", "entity", "issuance_prevout", "issuance_txin",
    "issuer_pubkey", "name", "precision", "ticker", "version"};

// Returns the position of an exactly matching name, or nothing for an unknown one, which callers
// skip instead of refusing.
std::optional<std::size_t> member_index(std::string_view name, const auto& members) {
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i] == name) return i;
  }
  return std::nullopt;
}

std::unexpected<std::string> err(std::string text) { return std::unexpected(std::move(text)); }

// An unsigned integer written in plain decimal (no sign, fraction or exponent).
std::optional<std::uint64_t> decimal_uint(std::string_view text) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits, so longer text is refused at
  // once. Text of 20 digits can still overflow, which from_chars reports through ec.
  if (text.empty() || text.size() > 20) return std::nullopt;
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses text that merely begins with digits: for "1.5" or "1e3" parsing stops
  // after the 1 without an error.
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// --- sources: a JSON value or a CBOR item --------------------------------

struct JsonSource {
  using Item = JsonValue;
  static bool is_null(const Item& v) { return v.is_null(); }

  // `what` names the member in the message, so that one reader can serve asset ids and txids
  // alike.
  static std::expected<AssetId, std::string> id(const Item& v, std::string_view what) {
    if (!v.is_string()) return err(fmt::format("invalid type for `{}`: expected a 64-digit hex id", what));
    auto id = AssetId::from_hex(v.as_string());
    if (!id) return err(fmt::format("invalid `{}`: expected 64 hex digits, got \"{}\"", what, v.as_string()));
    return *id;
  }
  // Works on the number's source text and not on a double, so large values stay exact and "8.0" is
  // refused even though it equals 8. With a max of 255, "256" parses but fails the range check.
  static std::expected<std::uint64_t, std::string> uint(const Item& v, std::string_view what, std::uint64_t max) {
    if (!v.is_number()) return err(fmt::format("invalid type for `{}`: expected an unsigned integer", what));
    auto n = decimal_uint(v.number_text());
    if (!n || *n > max) {
      return err(fmt::format("invalid value for `{}`: {} is not an integer from 0 to {}", what, v.number_text(), max));
    }
    return *n;
  }
  static std::expected<std::string, std::string> text(const Item& v, std::string_view what) {
    if (!v.is_string()) return err(fmt::format("invalid type for `{}`: expected a string", what));
    return v.as_string();
  }
  // Works on a copy, since the source item is const. It cannot fail, but returns an expected to
  // match the CBOR reader.
  static std::expected<JsonValue, std::string> json(const Item& v) {
    JsonValue copy = v;
    copy.collapse_duplicates();
    return copy;
  }
};

// Has the same static functions as JsonSource, which is all the templates below rely on. Ids are
// raw bytes here instead of hex.
struct CborSource {
  using Item = CborItem;
  static bool is_null(const Item& v) { return v.is_null(); }

  // The length is checked before the copy because the target holds exactly 32 bytes.
  static std::expected<AssetId, std::string> id(const Item& v, std::string_view what) {
    if (!v.is_bytes() || v.data.size() != 32) {
      return err(fmt::format("invalid `{}`: expected a 32-byte byte string", what));
    }
    AssetId id;
    std::copy(v.data.begin(), v.data.end(), id.bytes.begin());
    return id;
  }
  // Goes by the CBOR type, so a float such as 8.0 is refused even when its value is whole.
  static std::expected<std::uint64_t, std::string> uint(const Item& v, std::string_view what, std::uint64_t max) {
    if (v.type != CborItem::Type::Unsigned || v.uint > max) {
      return err(fmt::format("invalid value for `{}`: expected an integer from 0 to {}", what, max));
    }
    return v.uint;
  }
  static std::expected<std::string, std::string> text(const Item& v, std::string_view what) {
    if (!v.is_text()) return err(fmt::format("invalid type for `{}`: expected a text string", what));
    return v.data;
  }
  static std::expected<JsonValue, std::string> json(const Item& v) { return json_from_cbor(v); }
};

// Walks the members of a record given as a map or an array. `set(index, item)`
// receives each known member; unknown names are skipped.
template <typename Src, std::size_t N>
std::expected<void, std::string> for_members(const typename Src::Item& v, std::string_view record,
                                             const std::array<std::string_view, N>& names, std::size_t min_array,
                                             Duplicates duplicates, auto&& set) {
  // Indexed by member and not by spelling, so in CBOR a name and its integer key count as the same
  // member.
  std::array<bool, N> seen{};
  auto take = [&](std::size_t index, const typename Src::Item& item) -> std::expected<void, std::string> {
    // Checked before the value is read, so a repeated member is reported as a duplicate even if
    // its value is bad too. In the other mode `set` simply runs again and the later value
    // overwrites the earlier one.
    if (seen[index] && duplicates == Duplicates::Reject) return err(fmt::format("duplicate field `{}`", names[index]));
    seen[index] = true;
    return set(index, item);
  };
  // The two item types offer different accessors, so the branch is chosen at compile time and the
  // other one is never instantiated.
  if constexpr (std::is_same_v<Src, JsonSource>) {
    if (v.is_array()) {
      const auto& items = v.as_array();
      // The bounds let trailing members be left out. Entries pass 9 of 10, so an array may end
      // before version; outpoints pass 2 of 2, so both elements are needed.
      if (items.size() < min_array || items.size() > N) {
        return err(fmt::format("invalid length {}, expected {} with {} elements", items.size(), record, N));
      }
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (auto r = take(i, items[i]); !r) return r;
      }
    } else if (v.is_object()) {
      for (const auto& [name, item] : v.as_object()) {
        auto index = member_index(name, names);
        // The value of an unknown member is not looked at, so newer records with additional
        // members can still be read.
        if (!index) continue;
        if (auto r = take(*index, item); !r) return r;
      }
    } else {
      return err(fmt::format("invalid type: expected {}", record));
    }
  } else {
    if (v.is_array()) {
      if (v.items.size() < min_array || v.items.size() > N) {
        return err(fmt::format("invalid length {}, expected {} with {} elements", v.items.size(), record, N));
      }
      for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (auto r = take(i, v.items[i]); !r) return r;
      }
    } else if (v.is_map()) {
      for (const auto& [key, item] : v.pairs) {
        std::optional<std::size_t> index;
        // Byte string keys are matched by content just like text keys.
        if (key.is_text() || key.is_bytes()) {
          index = member_index(key.data, names);
        } else if (key.type == CborItem::Type::Unsigned) {
          // An integer key is a position in `names`: for an entry, 0 is asset_id and 9 is version.
          // From 10 on it counts as unknown and is skipped, not refused.
          if (key.uint < N) index = static_cast<std::size_t>(key.uint);
        } else {
          // A key that is neither a string nor an unsigned integer fails the whole record, unlike
          // an unknown name.
          return err(fmt::format("invalid member key in {}", record));
        }
        if (!index) continue;
        if (auto r = take(*index, item); !r) return r;
      }
    } else {
      return err(fmt::format("invalid type: expected {}", record));
    }
  }
  return {};
}

// Reads a txid together with an index whose member name varies, "vout" for a prevout and "vin" for
// a txin. The callers turn the pair into their own type.
template <typename Src>
std::expected<std::pair<Txid, std::uint32_t>, std::string> read_outpoint(const typename Src::Item& v,
                                                                         std::string_view record,
                                                                         std::string_view index_name,
                                                                         Duplicates duplicates) {
  const std::array<std::string_view, 2> names = {"txid", index_name};
  // Optionals record whether a member was present, which a zero index or an all-zero txid could
  // not show.
  std::optional<Txid> txid;
  std::optional<std::uint32_t> index;
  auto r = for_members<Src>(v, record, names, 2, duplicates,
                            [&](std::size_t i, const typename Src::Item& item) -> std::expected<void, std::string> {
                              if (i == 0) {
                                auto id = Src::id(item, "txid");
                                if (!id) return std::unexpected(id.error());
                                txid = *id;
                              } else {
                                // The limit makes the narrowing cast below lossless.
                                auto n = Src::uint(item, index_name, std::numeric_limits<std::uint32_t>::max());
                                if (!n) return std::unexpected(n.error());
                                index = static_cast<std::uint32_t>(*n);
                              }
                              return {};
                            });
  if (!r) return std::unexpected(r.error());
  // Matters for the map form, since an array has already been held to exactly two elements.
  if (!txid) return err("missing field `txid`");
  if (!index) return err(fmt::format("missing field `{}`", index_name));
  return std::pair{*txid, *index};
}

// Of the ten members just asset_id is required. The others keep the defaults of AssetEntry when
// absent, and for_members has already skipped unknown names.
template <typename Src>
std::expected<AssetEntry, std::string> read_entry_impl(const typename Src::Item& v, Duplicates duplicates) {
  AssetEntry e;
  // The id has no value that could mean absent, so its presence is tracked apart.
  bool has_id = false;
  auto r = for_members<Src>(
      v, "struct AssetEntry", kEntryMembers, 9, duplicates,
      [&](std::size_t i, const typename Src::Item& item) -> std::expected<void, std::string> {
        switch (i) {
          case 0: {
            auto id = Src::id(item, "asset_id");
            if (!id) return std::unexpected(id.error());
            e.asset_id = *id;
            has_id = true;
            return {};
          }
          case 1:
          case 2: {
            // Contract and entity are free-form, so they are kept as JSON whichever format they
            // came from.
            auto j = Src::json(item);
            if (!j) return std::unexpected(j.error());
            (i == 1 ? e.contract : e.entity) = std::move(*j);
            return {};
          }
          case 3: {
            // The duplicate rule is handed down, so nested outpoints are as strict as the entry
            // around them.
            auto p = read_outpoint<Src>(item, "struct Prevout", "vout", duplicates);
            if (!p) return std::unexpected(p.error());
            e.issuance_prevout = Prevout{p->first, p->second};
            return {};
          }
          case 4: {
            auto p = read_outpoint<Src>(item, "struct Txin", "vin", duplicates);
            if (!p) return std::unexpected(p.error());
            e.issuance_txin = Txin{p->first, p->second};
            return {};
          }
          case 5:
          case 6: {
            auto t = Src::text(item, kEntryMembers[i]);
            if (!t) return std::unexpected(t.error());
            (i == 5 ? e.issuer_pubkey : e.name) = std::move(*t);
            return {};
          }
          case 7:
          case 9: {
            // The limit of 255 is what makes the cast to uint8_t below lossless.
            auto n = Src::uint(item, kEntryMembers[i], 255);
            if (!n) return std::unexpected(n.error());
            (i == 7 ? e.precision : e.version) = static_cast<std::uint8_t>(*n);
            return {};
          }
          case 8: {
            if (Src::is_null(item)) {
              // Null means no ticker. The reset matters where duplicates are allowed: a later null
              // then clears a ticker read earlier.
              e.ticker.reset();
              return {};
            }
            auto t = Src::text(item, "ticker");
            if (!t) return std::unexpected(t.error());
            e.ticker = std::move(*t);
            return {};
          }
        }
        return {};
      });
  if (!r) return std::unexpected(r.error());
  if (!has_id) return err("missing field `asset_id`");
  return e;
}

// Emits the map form that read_outpoint accepts, with the txid as raw bytes.
void write_outpoint(CborWriter& w, const Txid& txid, std::string_view index_name, std::uint32_t index) {
  w.map(2);
  w.text("txid");
  w.bytes(txid.bytes);
  w.text(index_name);
  w.unsigned_int(index);
}

// The txid is written as hex, which JsonSource::id reads back.
JsonValue outpoint_json(const Txid& txid, std::string_view index_name, std::uint32_t index) {
  return JsonValue::object({{"txid", JsonValue::string(txid.to_hex())},
                            {std::string(index_name), JsonValue::number(std::to_string(index))}});
}

// Compares by the number's text, so a contract precision of "8.0" does not match 8. A missing
// member, given as a null pointer, or one of another type is a mismatch too.
bool is_plain_uint_equal(const JsonValue* v, std::uint8_t expected) {
  if (v == nullptr || !v->is_number()) return false;
  auto n = decimal_uint(v->number_text());
  return n && *n == expected;
}

}  // namespace

std::expected<AssetEntry, std::string> read_entry(const JsonValue& value, Duplicates duplicates) {
  return read_entry_impl<JsonSource>(value, duplicates);
}

// CBOR offers no choice about duplicates: within an entry and its outpoints a repeated member is
// an error.
std::expected<AssetEntry, std::string> read_entry(const CborItem& item) {
  return read_entry_impl<CborSource>(item, Duplicates::Reject);
}

// Syntax errors come from the parser and shape errors from read_entry; both reach the caller as
// the same kind of string.
std::expected<AssetEntry, std::string> read_entry_json_text(std::string_view text) {
  auto v = parse_json(text);
  if (!v) return std::unexpected(v.error());
  return read_entry(*v, Duplicates::Reject);
}

// Writes a JSON value so that json_from_cbor can restore it. Recursion follows the nesting of the
// value, and there is no depth check on this side.
void write_json_as_cbor(CborWriter& w, const JsonValue& value) {
  using T = JsonValue::Type;
  switch (value.type()) {
    case T::Null: w.null(); break;
    case T::Bool: w.boolean(value.as_bool()); break;
    case T::Number:
      // A number becomes a one-member map from the marker to its source text. A CBOR float would
      // lose the spelling, for example 1.10 against 1.1, and with it the contract's hash.
      w.map(1);
      w.text(kNumberMarker);
      w.text(value.number_text());
      break;
    case T::String: w.text(value.as_string()); break;
    case T::Array:
      w.array(value.as_array().size());
      for (const auto& item : value.as_array()) write_json_as_cbor(w, item);
      break;
    case T::Object: {
      // Duplicates go first, so that the map size written below counts the members that are really
      // emitted. Sorting by name then makes the encoding independent of the order in the source.
      JsonValue copy = value;
      copy.collapse_duplicates();
      auto members = copy.as_object();
      std::sort(members.begin(), members.end(), [](const JsonMember& a, const JsonMember& b) { return a.first < b.first; });
      w.map(members.size());
      for (const auto& [name, item] : members) {
        w.text(name);
        write_json_as_cbor(w, item);
      }
      break;
    }
  }
}

// Turns a CBOR item into JSON, or fails on types that JSON lacks. The caller's depth is raised by
// one for each array or map level, and the limit bounds the recursion on deeply nested input.
std::expected<JsonValue, std::string> json_from_cbor(const CborItem& item, std::size_t depth) {
  if (depth > kMaxCborDepth) return err("nesting deeper than 128 levels");
  using T = CborItem::Type;
  switch (item.type) {
    case T::Null: return JsonValue();
    case T::True: return JsonValue::boolean(true);
    case T::False: return JsonValue::boolean(false);
    case T::Text: return JsonValue::string(item.data);
    case T::Unsigned: return JsonValue::number(std::to_string(item.uint));
    case T::Negative:
      // CBOR stores a negative number n as -1 - n, so a stored 9 means -10. For the largest stored
      // value the + 1 below would wrap to 0, so that result is spelled out.
      if (item.uint == std::numeric_limits<std::uint64_t>::max()) return JsonValue::number("-18446744073709551616");
      return JsonValue::number("-" + std::to_string(item.uint + 1));
    case T::Float: {
      // NaN and the infinities have no JSON spelling.
      if (!std::isfinite(item.real)) return err("a JSON number must be finite");
      // Without a format spec fmt prints the shortest text that reads back as the same double, so
      // 0.1 stays "0.1".
      std::string text = fmt::format("{}", item.real);
      return JsonValue::number(std::move(text));
    }
    case T::Array: {
      JsonValue::Array items;
      items.reserve(item.items.size());
      for (const auto& x : item.items) {
        auto v = json_from_cbor(x, depth + 1);
        if (!v) return v;
        items.push_back(std::move(*v));
      }
      return JsonValue::array(std::move(items));
    }
    case T::Map: {
      // The counterpart of the number case in write_json_as_cbor. The map must hold the marker
      // alone; with a second member it is read as an ordinary object.
      if (item.pairs.size() == 1 && item.pairs[0].first.is_text() && item.pairs[0].first.data == kNumberMarker) {
        const auto& text = item.pairs[0].second;
        if (!text.is_text()) return err("invalid number");
        // Parsed merely to check that it is a number. The text itself is kept, so its spelling
        // does not change.
        auto parsed = parse_json(text.data);
        if (!parsed || !parsed->is_number()) return err(fmt::format("invalid number text \"{}\"", text.data));
        return JsonValue::number(text.data);
      }
      JsonValue::Object members;
      members.reserve(item.pairs.size());
      for (const auto& [k, x] : item.pairs) {
        // Stricter than for_members: integer and byte string keys have no meaning in free-form
        // JSON.
        if (!k.is_text()) return err("a JSON object key must be a text string");
        auto v = json_from_cbor(x, depth + 1);
        if (!v) return v;
        members.emplace_back(k.data, std::move(*v));
      }
      JsonValue out = JsonValue::object(std::move(members));
      // Inside free-form values repeated names are merged, whereas a repeated member of the entry
      // itself is an error in CBOR.
      out.collapse_duplicates();
      return out;
    }
    case T::Bytes: return err("a byte string is not a JSON value");
    case T::Undefined: return err("undefined is not a JSON value");
  }
  // Reached just for a type value outside the cases above, since each of them returns.
  return err("invalid item");
}

// The count in the map header must equal the pairs that follow, so adding a member means changing
// both, along with kEntryMembers. Names are written in the order of that list.
void write_entry(CborWriter& w, const AssetEntry& e) {
  w.map(10);
  w.text("asset_id");
  w.bytes(e.asset_id.bytes);
  w.text("contract");
  write_json_as_cbor(w, e.contract);
  w.text("entity");
  write_json_as_cbor(w, e.entity);
  w.text("issuance_prevout");
  write_outpoint(w, e.issuance_prevout.txid, "vout", e.issuance_prevout.vout);
  w.text("issuance_txin");
  write_outpoint(w, e.issuance_txin.txid, "vin", e.issuance_txin.vin);
  w.text("issuer_pubkey");
  w.text(e.issuer_pubkey);
  w.text("name");
  w.text(e.name);
  w.text("precision");
  w.unsigned_int(e.precision);
  w.text("ticker");
  // An absent ticker is written as null and not left out, which keeps the count at ten.
  if (e.ticker) {
    w.text(*e.ticker);
  } else {
    w.null();
  }
  w.text("version");
  w.unsigned_int(e.version);
}

// The JSON counterpart of write_entry, with ids in hex and the small integers as decimal text, in
// the form read_entry accepts. Contract and entity are passed on as they are.
JsonValue entry_to_json(const AssetEntry& e) {
  return JsonValue::object({
      {"asset_id", JsonValue::string(e.asset_id.to_hex())},
      {"contract", e.contract},
      {"entity", e.entity},
      {"issuance_prevout", outpoint_json(e.issuance_prevout.txid, "vout", e.issuance_prevout.vout)},
      {"issuance_txin", outpoint_json(e.issuance_txin.txid, "vin", e.issuance_txin.vin)},
      {"issuer_pubkey", JsonValue::string(e.issuer_pubkey)},
      {"name", JsonValue::string(e.name)},
      {"precision", JsonValue::number(std::to_string(e.precision))},
      {"ticker", e.ticker ? JsonValue::string(*e.ticker) : JsonValue()},
      {"version", JsonValue::number(std::to_string(e.version))},
  });
}

// Two kinds of trouble are treated differently. A malformed key or entry fails the whole document,
// while a well-formed entry filed under another asset's id is left out and counted.
std::expected<AssetsMap, std::string> read_assets_document(const JsonValue& doc, Duplicates duplicates,
                                                           std::size_t* mismatched) {
  std::size_t dropped = 0;
  if (!doc.is_object()) return err("invalid type: expected a map of asset ids to entries");
  AssetsMap out;
  out.reserve(doc.as_object().size());
  for (const auto& [name, value] : doc.as_object()) {
    auto id = AssetId::from_hex(name);
    if (!id) return err(fmt::format("invalid asset id \"{}\"", name));
    auto entry = read_entry(value, duplicates);
    // The key is added to the message because the entry's own error does not say which asset it
    // belongs to.
    if (!entry) return err(fmt::format("asset {}: {}", name, entry.error()));
    if (entry->asset_id != *id) {
      out.erase(*id);  // a later member of the same name replaces the earlier one, also by leaving it out
      ++dropped;
      continue;
    }
    out.insert_or_assign(*id, std::move(*entry));
  }
  // Written on success alone, so after an error the caller's counter has its old value. Callers
  // without interest in the count pass null.
  if (mismatched != nullptr) *mismatched = dropped;
  return out;
}

// A single bad key or non-string icon fails the document. Icon text is stored without being
// decoded, and a later icon for the same id replaces the earlier one.
std::expected<IconsMap, std::string> read_icons_document(const JsonValue& doc) {
  if (!doc.is_object()) return err("invalid type: expected a map of asset ids to icons");
  IconsMap out;
  out.reserve(doc.as_object().size());
  for (const auto& [name, value] : doc.as_object()) {
    auto id = AssetId::from_hex(name);
    if (!id) return err(fmt::format("invalid asset id \"{}\"", name));
    if (!value.is_string()) return err(fmt::format("icon {}: invalid type: expected a string", name));
    out.insert_or_assign(*id, value.as_string());
  }
  return out;
}

// Keys are raw ids and values come from write_entry, the layout decode_assets reads. Entries
// follow the iteration order of the map.
std::string encode_assets(const AssetsMap& assets) {
  CborWriter w;
  w.map(assets.size());
  for (const auto& [id, entry] : assets) {
    w.bytes(id.bytes);
    write_entry(w, entry);
  }
  return w.take();
}

std::string encode_icons(const IconsMap& icons) {
  CborWriter w;
  // Icons make nearly the whole encoding: reserved at once, it is never
  // copied to a larger buffer on the way.
  std::size_t size = 9;
  // A CBOR head takes at most 9 bytes, one for the type and up to eight for the length, so this is
  // an upper bound. An icon of 1000 characters counts 9 + 32 + 9 + 1000 = 1050 bytes.
  for (const auto& [id, icon] : icons) size += 9 + id.bytes.size() + 9 + icon.size();
  w.reserve(size);
  w.map(icons.size());
  for (const auto& [id, icon] : icons) {
    w.bytes(id.bytes);
    w.text(icon);
  }
  return w.take();
}

// Follows read_assets_document: a bad key or entry fails the whole map, and an entry whose id
// differs from its key is dropped and counted.
std::expected<AssetsMap, std::string> decode_assets(const CborItem& item, std::size_t* mismatched) {
  std::size_t dropped = 0;
  if (!item.is_map()) return err("invalid type: expected a map of asset ids to entries");
  AssetsMap out;
  out.reserve(item.pairs.size());
  for (const auto& [k, v] : item.pairs) {
    auto id = CborSource::id(k, "asset id key");
    if (!id) return std::unexpected(id.error());
    auto entry = read_entry(v);
    if (!entry) return std::unexpected(entry.error());
    if (entry->asset_id != *id) {
      // If the same key came earlier with a matching entry, that one goes as well, so the last
      // occurrence of a key decides.
      out.erase(*id);
      ++dropped;
      continue;
    }
    out.insert_or_assign(*id, std::move(*entry));
  }
  if (mismatched != nullptr) *mismatched = dropped;
  return out;
}

std::expected<IconsMap, std::string> decode_icons(const CborItem& item) {
  if (!item.is_map()) return err("invalid type: expected a map of asset ids to icons");
  IconsMap out;
  out.reserve(item.pairs.size());
  for (const auto& [k, v] : item.pairs) {
    auto id = CborSource::id(k, "asset id key");
    if (!id) return std::unexpected(id.error());
    // A byte string is refused here, since encode_icons writes icons as text.
    if (!v.is_text()) return err("invalid type for an icon: expected a text string");
    out.insert_or_assign(*id, v.data);
  }
  return out;
}

// Sorted member names give one text for contracts that differ just in member order. This text is
// what verify hashes, so any change in its form changes the computed asset ids.
std::expected<std::string, std::string> canonical_contract(const JsonValue& contract) {
  if (!contract.is_object()) return err("invalid type: the contract is not a JSON object");
  return write_json(contract, /*sorted=*/true);
}

// Returns false when the entry does not match its issuance or contract, and an error just when the
// contract is not an object. The id is checked first; the later comparisons tie the entry's own
// fields to the contract that the id commits to.
std::expected<bool, std::string> verify(const AssetEntry& e) {
  auto canonical = canonical_contract(e.contract);
  if (!canonical) return std::unexpected(canonical.error());
  const auto hash = elements::sha256(elements::as_bytes(*canonical));
  elements::OutPoint prevout;
  prevout.txid = e.issuance_prevout.txid.bytes;
  prevout.index = e.issuance_prevout.vout;
  // The id is derived from the spent outpoint and the contract hash, so altering either one, even
  // by a single character of the contract, leads to a different id.
  const auto id = elements::asset_id_from_entropy(elements::issuance_entropy(prevout, hash));
  if (id != e.asset_id.bytes) return false;

  const JsonValue& c = e.contract;
  // The id covers the contract but not the entry's copies of its fields. Without these comparisons
  // an entry could show a name or precision that the contract does not contain.
  if (!is_plain_uint_equal(c.find("version"), e.version)) return false;
  const JsonValue* pubkey = c.find("issuer_pubkey");
  if (pubkey == nullptr || !pubkey->is_string() || pubkey->as_string() != e.issuer_pubkey) return false;
  const JsonValue* name = c.find("name");
  if (name == nullptr || !name->is_string() || name->as_string() != e.name) return false;
  const JsonValue* ticker = c.find("ticker");
  if (e.ticker) {
    // A ticker in the entry needs the same string in the contract. Without one, the contract may
    // omit the member or hold null, but not carry a ticker of its own.
    if (ticker == nullptr || !ticker->is_string() || ticker->as_string() != *e.ticker) return false;
  } else if (ticker != nullptr && !ticker->is_null()) {
    return false;
  }
  if (!is_plain_uint_equal(c.find("precision"), e.precision)) return false;
  const JsonValue* entity = c.find("entity");
  // Stands in for a missing entity, so a contract without that member matches an entry whose
  // entity is null.
  const JsonValue null_value;
  if (!(*(entity != nullptr ? entity : &null_value) == e.entity)) return false;
  return true;
}

// One-line text for people to read. Doubled braces are fmt's escape for literal ones, and a
// missing ticker prints as None without quotes, which sets it apart from a ticker spelled "None".
std::string debug_string(const AssetEntry& e) {
  return fmt::format(
      "AssetEntry {{ asset_id: {}, contract: {}, entity: {}, issuance_prevout: {}:{}, issuance_txin: {}:{}, "
      "issuer_pubkey: \"{}\", name: \"{}\", precision: {}, ticker: {}, version: {} }}",
      e.asset_id.to_hex(), write_json(e.contract), write_json(e.entity), e.issuance_prevout.txid.to_hex(),
      e.issuance_prevout.vout, e.issuance_txin.txid.to_hex(), e.issuance_txin.vin, e.issuer_pubkey, e.name,
      e.precision, e.ticker ? "\"" + *e.ticker + "\"" : std::string("None"), e.version);
}

}  // namespace kivro_registry

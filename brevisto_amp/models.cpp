/*
 * Parses MessagePack replies and events of the backend into typed records, and answers a few
 * questions about the parsed lists. The public readers take raw bytes or a Value, which is first
 * encoded to MessagePack so that both run through the same code. read_bytes reads the first head
 * and passes it to a value reader; a record's reader goes through read_record, which finds the
 * field and calls back with its index, and put stores the value. The depth left falls by one with
 * each array or map entered. The first error ends the whole read, and no partial record is
 * returned.
 */
#include "brevisto_amp/models.h"

#include <algorithm>
#include <limits>
#include <span>

#include <fmt/format.h>

#include "brevisto_amp/wamp/msgpack.h"
#include "elements/serialize.h"
#include "zkp/rangeproof.h"
#include "zkp/surjection.h"

namespace brevisto_amp::models {
namespace {

namespace mp = wamp::msgpack;
using mp::Head;
using mp::Kind;
using mp::Reader;
using Err = std::unexpected<std::string>;

// Every value reader takes the value's head (already read), the reader
// positioned after it, and the nesting levels still allowed.
template <class T>
using Read = std::expected<T, std::string> (*)(Reader&, const Head&, std::size_t);

// Used where an array or map begins with no levels left; plain values are still read at depth 0.
Err depth_exceeded() { return Err(std::string("depth limit exceeded")); }

// Takes signed heads as well as unsigned ones, as long as the number isn't negative: a signed 5
// reads as 5. For u32, 4294967296 is one too many and fails with "invalid value: integer
// `4294967296`, expected u32".
template <class T>
std::expected<T, std::string> uint_of(Reader&, const Head& h, std::size_t) {
  constexpr int bits = sizeof(T) * 8;
  std::uint64_t n = 0;
  if (h.kind == Kind::Uint) {
    n = h.uint;
  } else if (h.kind == Kind::Int) {
    // This has to come before the cast, which would turn -1 into 2^64 - 1, a number that passes
    // the range check for u64.
    if (h.sint < 0) return Err(fmt::format("invalid value: integer `{}`, expected u{}", h.sint, bits));
    n = static_cast<std::uint64_t>(h.sint);
  } else {
    return Err(fmt::format("invalid type: {}, expected u{}", mp::describe(h), bits));
  }
  if (n > std::numeric_limits<T>::max()) return Err(fmt::format("invalid value: integer `{}`, expected u{}", n, bits));
  return static_cast<T>(n);
}
constexpr auto u32 = uint_of<std::uint32_t>;
constexpr auto u64 = uint_of<std::uint64_t>;

// A size: any u64, held in the platform's size type.
std::expected<std::size_t, std::string> size_kind(Reader& r, const Head& h, std::size_t d) {
  auto n = u64(r, h, d);
  if (!n) return Err(n.error());
  return mp::narrow<std::size_t>(*n);
}

// The number is read as a plain u64; only the error differs, with a suffix that tells a bad
// timestamp from other bad integers.
std::expected<std::uint64_t, std::string> timestamp(Reader& r, const Head& h, std::size_t d) {
  auto n = u64(r, h, d);
  if (!n) return Err(fmt::format("{} (tuple struct TimestampUs)", n.error()));
  return n;
}

std::expected<bool, std::string> boolean(Reader&, const Head& h, std::size_t) {
  if (h.kind != Kind::Bool) return Err(fmt::format("invalid type: {}, expected a boolean", mp::describe(h)));
  return h.boolean;
}

// MessagePack itself doesn't make sure that a string is UTF-8, so it is checked here. The result
// is a view of the head's text, not a copy; a caller that keeps the text must copy it, as text()
// does.
std::expected<std::string_view, std::string> str_of(const Head& h, std::string_view expecting) {
  if (h.kind != Kind::Str) return Err(fmt::format("invalid type: {}, expected {}", mp::describe(h), expecting));
  if (!mp::valid_utf8(h.text)) return Err(std::string("string found to be invalid utf8: invalid utf-8 sequence"));
  return h.text;
}

std::expected<std::string, std::string> text(Reader&, const Head& h, std::size_t) {
  auto s = str_of(h, "a string");
  if (!s) return Err(s.error());
  return std::string(*s);
}

// Nil becomes an empty optional and has no body to consume. Any other head must satisfy the inner
// reader, so a value of the wrong type is an error and not an empty result. Whether the field may
// be left out altogether is decided by its FieldSpec.
template <class T, Read<T> read>
std::expected<std::optional<T>, std::string> optional_of(Reader& r, const Head& h, std::size_t d) {
  if (h.kind == Kind::Nil) return std::optional<T>{};
  auto v = read(r, h, d);
  if (!v) return Err(v.error());
  return std::optional<T>(std::move(*v));
}

// The error for bad hex names what was expected but leaves out the string received.
std::expected<elements::Bytes, std::string> hex_of(const Head& h, std::string_view expecting) {
  auto s = str_of(h, expecting);
  if (!s) return Err(s.error());
  auto bytes = elements::hex_decode(*s);
  if (!bytes) return Err(fmt::format("invalid value: string, expected {}", expecting));
  return *bytes;
}

std::expected<Txid, std::string> txid(Reader&, const Head& h, std::size_t) {
  auto s = str_of(h, "a 64-character hex transaction id");
  if (!s) return Err(s.error());
  // Transaction ids are written in reverse byte order, so the first two digits become the last
  // byte of the Txid. Without the reversal the id would not match hashes computed from transaction
  // bytes.
  auto bytes = elements::hex_decode_reversed(*s);
  if (!bytes || bytes->size() != 32) {
    // No bytes at all means the digits were bad; otherwise only the size is wrong. For example, 62
    // digits decode to 31 bytes and give "invalid length".
    return Err(fmt::format("invalid hex txid: {}", bytes ? "invalid length" : "invalid character or odd length"));
  }
  Txid t{};
  std::copy(bytes->begin(), bytes->end(), t.begin());
  return t;
}

// Reads an asset, value or nonce from the hex of its serialized form, which may be an explicit
// value or a commitment. The field type's own read decides which prefixes and lengths are valid.
template <class Field>
std::expected<Field, std::string> confidential_of(const Head& h, std::string_view what) {
  const std::string expecting = fmt::format("a hex-encoded {}", what);
  auto bytes = hex_of(h, expecting);
  if (!bytes) return Err(bytes.error());
  // A single zero byte is the serialized null field. It is returned here because the check below
  // refuses a null result.
  if (bytes->size() == 1 && (*bytes)[0] == 0) return Field{};
  elements::Reader br(*bytes);
  Field f;
  // The field must use up the bytes exactly, so a valid commitment with one more byte after it is
  // refused. The emptiness and null tests mean something only once the read has succeeded, hence
  // the order.
  if (!f.read(br) || !br.empty() || f.is_null()) return Err(fmt::format("invalid value: string, expected {}", expecting));
  return f;
}

std::expected<elements::ConfidentialAsset, std::string> asset(Reader&, const Head& h, std::size_t) {
  return confidential_of<elements::ConfidentialAsset>(h, "asset");
}
std::expected<elements::ConfidentialValue, std::string> value(Reader&, const Head& h, std::size_t) {
  return confidential_of<elements::ConfidentialValue>(h, "value");
}
std::expected<elements::ConfidentialNonce, std::string> nonce(Reader&, const Head& h, std::size_t) {
  // Sixty-six zeros also mean a null nonce. They need their own test: decoded, they are 33 bytes
  // that begin with the one-byte null, and confidential_of would refuse them for the 32 bytes left
  // over.
  if (h.kind == Kind::Str && h.text == std::string(66, '0')) return elements::ConfidentialNonce{};
  // confidential_of would refuse this head too, but with a text that doesn't mention the 66
  // characters.
  if (h.kind != Kind::Str) return Err(fmt::format("invalid type: {}, expected a 66-character hex nonce", mp::describe(h)));
  return confidential_of<elements::ConfidentialNonce>(h, "nonce");
}

std::expected<elements::Bytes, std::string> script(Reader&, const Head& h, std::size_t) { return hex_of(h, "a script"); }

// A proof is kept only when its bytes parse as that kind of proof.
template <bool Range>
std::expected<std::optional<elements::Bytes>, std::string> proof(Reader&, const Head& h, std::size_t) {
  const std::string_view expecting = Range ? "a hex-encoded range proof" : "a hex-encoded surjection proof";
  // Empty text means that there is no proof, which is a valid state and not an error. It has to be
  // caught before the parse.
  if (h.kind == Kind::Str && h.text.empty()) return std::optional<elements::Bytes>{};
  auto bytes = hex_of(h, expecting);
  if (!bytes) return Err(bytes.error());
  // The parsed form is dropped and the original bytes are kept. This is a test of form only: it
  // doesn't check the proof against the commitment it came with.
  const bool ok = Range ? zkp::rangeproof_info(*bytes).has_value() : zkp::SurjectionProof::parse(*bytes).has_value();
  if (!ok) return Err(fmt::format("invalid value: string, expected {}", expecting));
  return std::optional<elements::Bytes>(std::move(*bytes));
}

// The vector grows item by item and isn't reserved from h.length: a head of a few bytes can
// announce up to 2^32 - 1 items, whatever follows it. The first item that fails discards those
// already read.
template <class T, Read<T> read>
std::expected<std::vector<T>, std::string> list_of(Reader& r, const Head& h, std::size_t d) {
  if (h.kind != Kind::Array) return Err(fmt::format("invalid type: {}, expected a sequence", mp::describe(h)));
  // Must come before d - 1 is computed: d is unsigned, and 0 - 1 would wrap to a huge number and
  // lift the nesting limit.
  if (d == 0) return depth_exceeded();
  std::vector<T> out;
  for (std::uint32_t i = 0; i < h.length; ++i) {
    auto ih = r.head();
    if (!ih) return Err(ih.error());
    auto item = read(r, *ih, d - 1);
    if (!item) return Err(item.error());
    out.push_back(std::move(*item));
  }
  return out;
}

// Says what happens when a field is left out. In a map, Optional and Default may both be missing,
// and the struct member keeps its initial value. In an array only trailing Default fields may be
// missing; an Optional one must still hold its place. Accepting nil is a separate matter, settled
// by reading the field with optional_of.
enum class Presence { Required, Optional, Default };
struct FieldSpec {
  std::string_view name;
  Presence presence = Presence::Required;
};
constexpr auto kOpt = Presence::Optional;
constexpr auto kDef = Presence::Default;

// Reads a record in map form (keys: the field's name as text or bin, or its
// position as an unsigned integer; other names are skipped) or array form
// (fields by position; missing trailing defaults take their empty value).
// `field(i, reader, head, depth)` stores the value of field i.
template <class F>
std::expected<void, std::string> read_record(Reader& r, const Head& h, std::size_t d, std::string_view name,
                                             std::span<const FieldSpec> fields, F&& field) {
  if (h.kind == Kind::Map) {
    if (d == 0) return depth_exceeded();
    std::vector<bool> seen(fields.size(), false);
    for (std::uint32_t e = 0; e < h.length; ++e) {
      auto k = r.head();
      if (!k) return Err(k.error());
      std::optional<std::size_t> index;
      // Text and binary keys are compared byte for byte with the field names, and the case of
      // letters counts. A name that isn't found leaves index empty, so the entry is skipped.
      if (k->kind == Kind::Str || k->kind == Kind::Bin) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (k->text == fields[i].name) index = i;
        }
      } else if (k->kind == Kind::Uint) {
        // A position past the last field is treated like an unknown name: with five fields, key 7
        // is skipped. Keys of other kinds end the read with an error.
        if (k->uint < fields.size()) index = static_cast<std::size_t>(k->uint);
      } else {
        return Err(fmt::format("invalid type: {}, expected field identifier", mp::describe(*k)));
      }
      // The value's head is read before the unknown key is dealt with, because the value must be
      // consumed in either case. Otherwise the next key would be read from the middle of it.
      auto vh = r.head();
      if (!vh) return Err(vh.error());
      if (!index) {
        // Skipped values get the reduced depth too, so unknown fields can't nest deeper than known
        // ones.
        if (auto s = r.skip_body(*vh, d - 1); !s) return s;
        continue;
      }
      // The check is by index, not by spelling: a map with both the key "name" and the key 0 names
      // the same Subaccount field twice and is refused.
      if (seen[*index]) return Err(fmt::format("duplicate field `{}`", fields[*index].name));
      seen[*index] = true;
      if (auto f = field(*index, r, *vh, d - 1); !f) return f;
    }
    // Absence can be judged only after the last entry, since a map's keys come in any order. If
    // several required fields are missing, the error names the first one in table order.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!seen[i] && fields[i].presence == Presence::Required) {
        return Err(fmt::format("missing field `{}`", fields[i].name));
      }
    }
    return {};
  }
  if (h.kind == Kind::Array) {
    if (d == 0) return depth_exceeded();
    // Positions past the table can't be matched to a field, so a longer array is refused, whereas
    // a map may carry unknown names.
    if (h.length > fields.size()) return Err(fmt::format("array had incorrect length, expected {}", fields.size()));
    // Checks the missing tail before a single element is read. TransactionEp has 18 fields, and
    // those from position 12 on are Default, so an array of 12 is accepted. An array of 11 lacks
    // prevpointer, which is Optional, and fails with "invalid length 11, expected struct
    // TransactionEp with 18 elements".
    for (std::size_t i = h.length; i < fields.size(); ++i) {
      if (fields[i].presence != Presence::Default) {
        return Err(fmt::format("invalid length {}, expected struct {} with {} element{}", h.length, name,
                               fields.size(), fields.size() == 1 ? "" : "s"));
      }
    }
    for (std::size_t i = 0; i < h.length; ++i) {
      auto vh = r.head();
      if (!vh) return Err(vh.error());
      if (auto f = field(i, r, *vh, d - 1); !f) return f;
    }
    return {};
  }
  return Err(fmt::format("invalid type: {}, expected struct {}", mp::describe(h), name));
}

// Reads one field value into `out`.
template <class T, class R>
std::expected<void, std::string> put(T& out, R read, Reader& r, const Head& h, std::size_t d) {
  // On failure out isn't touched, and the reader's error text passes up unchanged.
  auto v = read(r, h, d);
  if (!v) return Err(v.error());
  out = std::move(*v);
  return {};
}

std::expected<Subaccount, std::string> subaccount(Reader& r, const Head& h, std::size_t d) {
  // The order of this table is part of the format: it gives the array positions, the integer keys
  // and the case numbers below. A field inserted in the middle shifts all three, and this holds
  // for the other records too.
  static constexpr FieldSpec fields[] = {{"name"}, {"pointer"}, {"receiving_id"}, {"type"}, {"required_ca", kOpt}};
  Subaccount s;
  auto ok = read_record(r, h, d, "Subaccount", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            case 0: return put(s.name, text, rr, vh, vd);
                            case 1: return put(s.pointer, u32, rr, vh, vd);
                            case 2: return put(s.receiving_id, text, rr, vh, vd);
                            case 3: return put(s.type, text, rr, vh, vd);
                            // read_record passes only indexes within the table, so default stands
                            // for the last field alone. A field added at the end needs its own
                            // case, or its value would be stored in this one.
                            default: return put(s.required_ca, optional_of<std::uint32_t, u32>, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return s;
}

std::expected<TransactionEp, std::string> ep(Reader& r, const Head& h, std::size_t d) {
  // The first eight fields are required. A map may leave out any of the rest, from prevtxhash on.
  static constexpr FieldSpec fields[] = {
      {"is_output"},        {"is_relevant"},       {"pt_idx"},          {"is_spent"},           {"script_type"},
      {"subtype"},          {"pointer"},           {"subaccount"},      {"prevtxhash", kDef},   {"previdx", kOpt},
      {"prevsubaccount", kOpt}, {"prevpointer", kOpt}, {"asset_tag", kDef}, {"script", kDef},  {"commitment", kDef},
      {"nonce_commitment", kDef}, {"surj_proof", kDef}, {"range_proof", kDef}};
  TransactionEp e;
  auto ok = read_record(
      r, h, d, "TransactionEp", fields,
      [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
        switch (i) {
          case 0: return put(e.is_output, boolean, rr, vh, vd);
          case 1: return put(e.is_relevant, boolean, rr, vh, vd);
          case 2: return put(e.pt_idx, u32, rr, vh, vd);
          case 3: return put(e.is_spent, boolean, rr, vh, vd);
          case 4: return put(e.script_type, u32, rr, vh, vd);
          case 5: return put(e.subtype, u32, rr, vh, vd);
          case 6: return put(e.pointer, u32, rr, vh, vd);
          case 7: return put(e.subaccount, u32, rr, vh, vd);
          case 8: return put(e.prevtxhash, txid, rr, vh, vd);  // present: a transaction id, never nil
          // These three accept nil as well as a missing map entry; both leave the optional empty.
          case 9: return put(e.previdx, optional_of<std::uint32_t, u32>, rr, vh, vd);
          case 10: return put(e.prevsubaccount, optional_of<std::uint32_t, u32>, rr, vh, vd);
          case 11: return put(e.prevpointer, optional_of<std::uint32_t, u32>, rr, vh, vd);
          case 12: return put(e.asset_tag, asset, rr, vh, vd);
          case 13: return put(e.script, script, rr, vh, vd);
          case 14: return put(e.commitment, value, rr, vh, vd);
          case 15: return put(e.nonce_commitment, nonce, rr, vh, vd);
          case 16: return put(e.surj_proof, proof<false>, rr, vh, vd);
          default: return put(e.range_proof, proof<true>, rr, vh, vd);
        }
      });
  if (!ok) return Err(ok.error());
  return e;
}

std::expected<Transaction, std::string> transaction(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"eps"}, {"block_height"}, {"created_at_ts"}, {"txhash"},
                                         {"transaction_vsize"}, {"fee"}, {"rbf_optin"}};
  Transaction t;
  auto ok = read_record(r, h, d, "Transaction", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            // An endpoint that can't be read fails its transaction, and with it
                            // the whole page.
                            case 0: return put(t.eps, list_of<TransactionEp, ep>, rr, vh, vd);
                            case 1: return put(t.block_height, u32, rr, vh, vd);
                            case 2: return put(t.created_at_ts, timestamp, rr, vh, vd);
                            case 3: return put(t.txhash, txid, rr, vh, vd);
                            case 4: return put(t.transaction_vsize, size_kind, rr, vh, vd);
                            case 5: return put(t.fee, u64, rr, vh, vd);
                            default: return put(t.rbf_optin, boolean, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return t;
}

std::expected<Utxo, std::string> utxo(Reader& r, const Head& h, std::size_t d) {
  // Unlike in TransactionEp, the asset, script, commitments and proofs are required here.
  // block_height and value may be missing from a map or be nil, but as no field is Default the
  // array form needs all 15 elements.
  static constexpr FieldSpec fields[] = {
      {"block_height", kOpt}, {"txhash"},    {"pt_idx"},     {"subaccount"}, {"pointer"},
      {"script_type"},        {"user_status"}, {"value", kOpt}, {"subtype"},  {"asset_tag"},
      {"script"},             {"commitment"}, {"nonce_commitment"}, {"surj_proof"}, {"range_proof"}};
  Utxo u;
  auto ok = read_record(r, h, d, "Utxo", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            case 0: return put(u.block_height, optional_of<std::uint32_t, u32>, rr, vh, vd);
                            case 1: return put(u.txhash, txid, rr, vh, vd);
                            case 2: return put(u.pt_idx, u32, rr, vh, vd);
                            case 3: return put(u.subaccount, u32, rr, vh, vd);
                            case 4: return put(u.pointer, u32, rr, vh, vd);
                            case 5: return put(u.script_type, u32, rr, vh, vd);
                            case 6: return put(u.user_status, u32, rr, vh, vd);
                            // Kept as the text received; it isn't parsed as a number here.
                            case 7: return put(u.value, optional_of<std::string, text>, rr, vh, vd);
                            case 8: return put(u.subtype, u32, rr, vh, vd);
                            case 9: return put(u.asset_tag, asset, rr, vh, vd);
                            case 10: return put(u.script, script, rr, vh, vd);
                            // The name value here is the reader for a ConfidentialValue, not the
                            // text field of case 7.
                            case 11: return put(u.commitment, value, rr, vh, vd);
                            case 12: return put(u.nonce_commitment, nonce, rr, vh, vd);
                            case 13: return put(u.surj_proof, proof<false>, rr, vh, vd);
                            default: return put(u.range_proof, proof<true>, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return u;
}

std::expected<AuthenticateResult, std::string> authenticate_result(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"gait_path"}, {"receiving_id"}, {"subaccounts"}, {"block_height"},
                                         {"block_hash"}};
  AuthenticateResult a;
  auto ok = read_record(r, h, d, "AuthenticateResult", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            // Taken as any valid text. Hex digits and an even byte count are
                            // demanded only by derive_service_xpub, when such a path is used.
                            case 0: return put(a.gait_path, text, rr, vh, vd);
                            case 1: return put(a.receiving_id, text, rr, vh, vd);
                            case 2: return put(a.subaccounts, list_of<Subaccount, subaccount>, rr, vh, vd);
                            case 3: return put(a.block_height, u32, rr, vh, vd);
                            default: return put(a.block_hash, text, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return a;
}

std::expected<ReceiveAddress, std::string> receive_address(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"branch"}, {"subaccount"}, {"pointer"}, {"script"}, {"addr_type"}};
  ReceiveAddress a;
  auto ok = read_record(r, h, d, "ReceiveAddress", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            case 0: return put(a.branch, u32, rr, vh, vd);
                            case 1: return put(a.subaccount, u32, rr, vh, vd);
                            // Any u32 passes here. The limit of 2^31 for address pointers is
                            // enforced by derive_account_address.
                            case 2: return put(a.pointer, u32, rr, vh, vd);
                            case 3: return put(a.script, script, rr, vh, vd);
                            default: return put(a.addr_type, text, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return a;
}

std::expected<PreviousAddress, std::string> previous_address(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"branch"}, {"pointer"}, {"script"}};
  PreviousAddress a;
  auto ok = read_record(r, h, d, "PreviousAddress", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            case 0: return put(a.branch, u32, rr, vh, vd);
                            // The pointer isn't bounded here either; a caller that derives up to
                            // it has to set the limit first.
                            case 1: return put(a.pointer, u32, rr, vh, vd);
                            default: return put(a.script, script, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return a;
}

std::expected<Transactions, std::string> transactions(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"list"}, {"more"}};
  Transactions t;
  auto ok = read_record(r, h, d, "Transactions", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          // A page takes five nesting levels: the page, its list, a transaction,
                          // its eps and an endpoint. The depth limit must leave room for them.
                          if (i == 0) return put(t.list, list_of<Transaction, transaction>, rr, vh, vd);
                          return put(t.more, boolean, rr, vh, vd);
                        });
  if (!ok) return Err(ok.error());
  return t;
}

// This reply is a bare transaction id string, not a record, so it is read with txid and then
// wrapped.
std::expected<BroadcastResult, std::string> broadcast_result(Reader& r, const Head& h, std::size_t d) {
  auto t = txid(r, h, d);
  if (!t) return Err(t.error());
  return BroadcastResult{*t};
}

std::expected<Output, std::string> output(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"tx"}};
  Output o;
  auto ok = read_record(r, h, d, "Output", fields,
                        [&](std::size_t, Reader& rr, const Head& vh, std::size_t vd) { return put(o.tx, text, rr, vh, vd); });
  if (!ok) return Err(ok.error());
  return o;
}

std::expected<BlockEvent, std::string> block_event(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"count"}, {"diverged_count"}, {"block_hash"}, {"previous_hash"}};
  BlockEvent b;
  auto ok = read_record(r, h, d, "BlockEvent", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          switch (i) {
                            case 0: return put(b.count, u32, rr, vh, vd);
                            case 1: return put(b.diverged_count, u32, rr, vh, vd);
                            // Both block hashes stay plain text, with no check of length or
                            // digits, unlike the ids read by txid.
                            case 2: return put(b.block_hash, text, rr, vh, vd);
                            default: return put(b.previous_hash, text, rr, vh, vd);
                          }
                        });
  if (!ok) return Err(ok.error());
  return b;
}

std::expected<TransactionEvent, std::string> transaction_event(Reader& r, const Head& h, std::size_t d) {
  static constexpr FieldSpec fields[] = {{"subaccounts"}, {"txhash"}};
  TransactionEvent t;
  auto ok = read_record(r, h, d, "TransactionEvent", fields,
                        [&](std::size_t i, Reader& rr, const Head& vh, std::size_t vd) -> std::expected<void, std::string> {
                          // The list must be present but may be empty; nil is refused, as list_of
                          // takes only an array.
                          if (i == 0) return put(t.subaccounts, list_of<std::uint32_t, u32>, rr, vh, vd);
                          return put(t.txhash, txid, rr, vh, vd);
                        });
  if (!ok) return Err(ok.error());
  return t;
}

// One whole MessagePack value read as T within the nesting limit.
template <class T, Read<T> read>
std::expected<T, std::string> read_bytes(elements::ByteView bytes) {
  Reader r(bytes);
  auto h = r.head();
  if (!h) return Err(h.error());
  // The outermost value starts with the full depth allowance, and what it contains gets one level
  // less.
  return read(r, *h, mp::kMaxDepth);
}

template <class T, Read<T> read>
std::expected<T, std::string> read_value(const Value& v) {
  // The encoded bytes are a temporary that lives until this return is done. That is enough because
  // the readers copy what they keep, so a result never points into the buffer.
  return read_bytes<T, read>(Value::to_msgpack(v));
}

}  // namespace

std::string Subaccount::debug_string() const {
  // Strings are put between quotes without escaping. required_ca prints as "Some(3)" or "None".
  return fmt::format("Subaccount {{ name: \"{}\", pointer: {}, receiving_id: \"{}\", type_: \"{}\", required_ca: {} }}",
                     name, pointer, receiving_id, type,
                     required_ca ? fmt::format("Some({})", *required_ca) : std::string("None"));
}

// Each pair of overloads names a result type and its reader as template arguments, so a reader
// that doesn't fit the type fails to compile. The error is plain text without the record's name;
// AmpError::msgpack takes both.
std::expected<AuthenticateResult, std::string> read_authenticate_result(elements::ByteView bytes) { return read_bytes<AuthenticateResult, authenticate_result>(bytes); }
std::expected<AuthenticateResult, std::string> read_authenticate_result(const Value& v) { return read_value<AuthenticateResult, authenticate_result>(v); }
std::expected<ReceiveAddress, std::string> read_receive_address(elements::ByteView bytes) { return read_bytes<ReceiveAddress, receive_address>(bytes); }
std::expected<ReceiveAddress, std::string> read_receive_address(const Value& v) { return read_value<ReceiveAddress, receive_address>(v); }
// The outer value must be an array. An empty one gives an empty vector, while nil is an error.
std::expected<std::vector<PreviousAddress>, std::string> read_previous_addresses(elements::ByteView bytes) { return read_bytes<std::vector<PreviousAddress>, list_of<PreviousAddress, previous_address>>(bytes); }
std::expected<std::vector<PreviousAddress>, std::string> read_previous_addresses(const Value& v) { return read_value<std::vector<PreviousAddress>, list_of<PreviousAddress, previous_address>>(v); }
std::expected<Transactions, std::string> read_transactions(elements::ByteView bytes) { return read_bytes<Transactions, transactions>(bytes); }
std::expected<Transactions, std::string> read_transactions(const Value& v) { return read_value<Transactions, transactions>(v); }
std::expected<std::vector<Utxo>, std::string> read_utxos(elements::ByteView bytes) { return read_bytes<std::vector<Utxo>, list_of<Utxo, utxo>>(bytes); }
std::expected<std::vector<Utxo>, std::string> read_utxos(const Value& v) { return read_value<std::vector<Utxo>, list_of<Utxo, utxo>>(v); }
std::expected<BroadcastResult, std::string> read_broadcast_result(elements::ByteView bytes) { return read_bytes<BroadcastResult, broadcast_result>(bytes); }
std::expected<BroadcastResult, std::string> read_broadcast_result(const Value& v) { return read_value<BroadcastResult, broadcast_result>(v); }
std::expected<Output, std::string> read_output(elements::ByteView bytes) { return read_bytes<Output, output>(bytes); }
std::expected<Output, std::string> read_output(const Value& v) { return read_value<Output, output>(v); }
std::expected<BlockEvent, std::string> read_block_event(elements::ByteView bytes) { return read_bytes<BlockEvent, block_event>(bytes); }
std::expected<BlockEvent, std::string> read_block_event(const Value& v) { return read_value<BlockEvent, block_event>(v); }
std::expected<TransactionEvent, std::string> read_transaction_event(elements::ByteView bytes) { return read_bytes<TransactionEvent, transaction_event>(bytes); }
std::expected<TransactionEvent, std::string> read_transaction_event(const Value& v) { return read_value<TransactionEvent, transaction_event>(v); }
std::expected<bool, std::string> read_bool(elements::ByteView bytes) { return read_bytes<bool, boolean>(bytes); }
std::expected<bool, std::string> read_bool(const Value& v) { return read_value<bool, boolean>(v); }
std::expected<std::string, std::string> read_text(elements::ByteView bytes) { return read_bytes<std::string, text>(bytes); }
std::expected<std::string, std::string> read_text(const Value& v) { return read_value<std::string, text>(v); }

Value blinding_nonces_value(const std::vector<std::string>& nonces) {
  Value v = Value::object();
  // The key is set even when there are no nonces, with an empty array as its value.
  v["blinding_nonces"] = Value(nonces);
  return v;
}

// Returns a copy of the first subaccount of this type in list order, or nullopt when there is
// none. Further ones of the same type are ignored.
std::optional<Subaccount> amp_subaccount(const std::vector<Subaccount>& subaccounts) {
  for (const auto& s : subaccounts) {
    if (s.type == "2of2_no_recovery") return s;
  }
  return std::nullopt;
}

// Counts on from the highest pointer and not from the size of the list, because the numbers may
// have gaps: pointers 1 and 4 give 5. An empty list starts at 1, not 0.
std::optional<std::uint32_t> next_subaccount_number(const std::vector<Subaccount>& subaccounts) {
  if (subaccounts.empty()) return 1;
  std::uint32_t top = 0;
  for (const auto& s : subaccounts) top = std::max(top, s.pointer);
  // Adding one here would wrap round to 0. Results from 2^31 up are still possible, and
  // user_branch_xpub refuses those.
  if (top == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return top + 1;
}

std::optional<PreviousAddress> highest_previous_address(const std::vector<PreviousAddress>& list) {
  std::optional<PreviousAddress> best;
  for (const auto& a : list) {
    // With >= the later of two equal pointers wins: for pointers 7, 9 and 9 the third entry is
    // returned. An empty list leaves best empty.
    if (!best || a.pointer >= best->pointer) best = a;
  }
  return best;
}

}  // namespace brevisto_amp::models

#include "brevisto_amp/models.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>

#include "elements/serialize.h"

namespace brevisto_amp::models {
namespace {

std::string kind_of(const Value& v) {
  switch (v.type()) {
    case Value::value_t::null: return "unit value";
    case Value::value_t::boolean: return fmt::format("boolean `{}`", v.get<bool>());
    case Value::value_t::number_unsigned: return fmt::format("integer `{}`", v.get<std::uint64_t>());
    case Value::value_t::number_integer: return fmt::format("integer `{}`", v.get<std::int64_t>());
    case Value::value_t::number_float: return fmt::format("floating point `{}`", v.get<double>());
    case Value::value_t::string: return "string";
    case Value::value_t::binary: return "byte array";
    case Value::value_t::array: return "sequence";
    case Value::value_t::object: return "map";
    default: return "value";
  }
}

using Err = std::unexpected<std::string>;

// Finds a record's fields in a map (by name) or an array (by position).
class Fields {
 public:
  static std::expected<Fields, std::string> open(const Value& v, std::string_view name,
                                                 std::span<const std::string_view> fields) {
    Fields f;
    f.fields_ = fields;
    f.found_.assign(fields.size(), nullptr);
    if (v.is_object()) {
      for (const auto& [key, item] : v.items()) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
          if (key == fields[i]) f.found_[i] = &item;
        }
      }
      return f;
    }
    if (v.is_array()) {
      if (v.size() != fields.size()) {
        return Err(fmt::format("invalid length {}, expected struct {} with {} element{}", v.size(), name,
                               fields.size(), fields.size() == 1 ? "" : "s"));
      }
      for (std::size_t i = 0; i < fields.size(); ++i) f.found_[i] = &v[i];
      return f;
    }
    return Err(fmt::format("invalid type: {}, expected struct {}", kind_of(v), name));
  }

  // The field's value; null for an absent one.
  const Value* get(std::size_t i) const { return found_[i]; }
  std::string_view name(std::size_t i) const { return fields_[i]; }
  std::string missing(std::size_t i) const { return fmt::format("missing field `{}`", fields_[i]); }

 private:
  std::span<const std::string_view> fields_;
  std::vector<const Value*> found_;
};

template <class T>
std::expected<T, std::string> uint_of(const Value& v) {
  std::uint64_t n = 0;
  if (v.is_number_unsigned()) {
    n = v.get<std::uint64_t>();
  } else if (v.is_number_integer()) {
    const auto s = v.get<std::int64_t>();
    if (s < 0) return Err(fmt::format("invalid value: integer `{}`, expected u{}", s, sizeof(T) * 8));
    n = static_cast<std::uint64_t>(s);
  } else {
    return Err(fmt::format("invalid type: {}, expected u{}", kind_of(v), sizeof(T) * 8));
  }
  if (n > std::numeric_limits<T>::max()) {
    return Err(fmt::format("invalid value: integer `{}`, expected u{}", n, sizeof(T) * 8));
  }
  return static_cast<T>(n);
}

std::expected<std::string, std::string> text_of(const Value& v) {
  if (!v.is_string()) return Err(fmt::format("invalid type: {}, expected a string", kind_of(v)));
  return v.get<std::string>();
}

std::expected<bool, std::string> bool_of(const Value& v) {
  if (!v.is_boolean()) return Err(fmt::format("invalid type: {}, expected a boolean", kind_of(v)));
  return v.get<bool>();
}

std::expected<elements::Bytes, std::string> hex_of(const Value& v, std::string_view expecting) {
  if (!v.is_string()) return Err(fmt::format("invalid type: {}, expected {}", kind_of(v), expecting));
  auto bytes = elements::hex_decode(v.get<std::string>());
  if (!bytes) return Err(fmt::format("invalid value: string, expected {}", expecting));
  return *bytes;
}

std::expected<Txid, std::string> txid_of(const Value& v) {
  if (!v.is_string()) return Err(fmt::format("invalid type: {}, expected a 64-character hex transaction id", kind_of(v)));
  const auto& s = v.get_ref<const std::string&>();
  auto bytes = elements::hex_decode_reversed(s);
  if (!bytes || bytes->size() != 32) {
    return Err(fmt::format("invalid hex txid: {}", bytes ? "invalid length" : "invalid character or odd length"));
  }
  Txid t{};
  std::copy(bytes->begin(), bytes->end(), t.begin());
  return t;
}

template <class Field>
std::expected<Field, std::string> confidential_of(const Value& v, std::string_view what) {
  const std::string expecting = fmt::format("a hex-encoded {}", what);
  auto bytes = hex_of(v, expecting);
  if (!bytes) return Err(bytes.error());
  if (bytes->size() == 1 && (*bytes)[0] == 0) return Field{};
  elements::Reader r(*bytes);
  Field f;
  if (!f.read(r) || !r.empty() || f.is_null()) return Err(fmt::format("invalid value: string, expected {}", expecting));
  return f;
}

std::expected<elements::ConfidentialNonce, std::string> nonce_of(const Value& v) {
  if (v.is_string() && v.get_ref<const std::string&>() == std::string(66, '0')) return elements::ConfidentialNonce{};
  if (!v.is_string()) return Err(fmt::format("invalid type: {}, expected a 66-character hex nonce", kind_of(v)));
  return confidential_of<elements::ConfidentialNonce>(v, "nonce");
}

std::expected<std::optional<elements::Bytes>, std::string> proof_of(const Value& v, std::string_view what) {
  const std::string expecting = fmt::format("a hex-encoded {}", what);
  if (v.is_string() && v.get_ref<const std::string&>().empty()) return std::optional<elements::Bytes>{};
  auto bytes = hex_of(v, expecting);
  if (!bytes) return Err(bytes.error());
  return std::optional<elements::Bytes>(std::move(*bytes));
}

std::expected<elements::Bytes, std::string> script_of(const Value& v) {
  return hex_of(v, "a script");
}

// Field access with the record's rules: required, optional (absent or nil),
// or defaulted.
#define REQ(var, index, conv)                                             \
  if (!f.get(index)) return Err(f.missing(index));                        \
  auto var##_r = conv(*f.get(index));                                     \
  if (!var##_r) return Err(var##_r.error());                              \
  auto var = std::move(*var##_r)

#define OPT(var, index, conv)                                             \
  decltype(conv(Value{}))::value_type var{};                              \
  bool var##_set = false;                                                 \
  if (f.get(index) && !f.get(index)->is_null()) {                         \
    auto var##_r = conv(*f.get(index));                                   \
    if (!var##_r) return Err(var##_r.error());                            \
    var = std::move(*var##_r);                                            \
    var##_set = true;                                                     \
  }

auto u32 = [](const Value& v) { return uint_of<std::uint32_t>(v); };
auto u64 = [](const Value& v) { return uint_of<std::uint64_t>(v); };
auto asset = [](const Value& v) { return confidential_of<elements::ConfidentialAsset>(v, "asset"); };
auto value = [](const Value& v) { return confidential_of<elements::ConfidentialValue>(v, "value"); };
auto surj = [](const Value& v) { return proof_of(v, "surjection proof"); };
auto range = [](const Value& v) { return proof_of(v, "range proof"); };

std::expected<Subaccount, std::string> read_subaccount(const Value& v) {
  static constexpr std::string_view names[] = {"name", "pointer", "receiving_id", "type", "required_ca"};
  auto fo = Fields::open(v, "Subaccount", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  REQ(name, 0, text_of);
  REQ(pointer, 1, u32);
  REQ(receiving_id, 2, text_of);
  REQ(type, 3, text_of);
  OPT(required_ca, 4, u32);
  Subaccount s{name, pointer, receiving_id, type, std::nullopt};
  if (required_ca_set) s.required_ca = required_ca;
  return s;
}

template <class T, class F>
std::expected<std::vector<T>, std::string> list_of(const Value& v, F read) {
  if (!v.is_array()) return Err(fmt::format("invalid type: {}, expected a sequence", kind_of(v)));
  std::vector<T> out;
  out.reserve(v.size());
  for (const auto& item : v) {
    auto r = read(item);
    if (!r) return Err(r.error());
    out.push_back(std::move(*r));
  }
  return out;
}

std::expected<TransactionEp, std::string> read_ep(const Value& v) {
  static constexpr std::string_view names[] = {
      "is_output",  "is_relevant", "pt_idx",         "is_spent",         "script_type", "subtype",
      "pointer",    "subaccount",  "prevtxhash",     "previdx",          "prevsubaccount", "prevpointer",
      "asset_tag",  "script",      "commitment",     "nonce_commitment", "surj_proof",  "range_proof"};
  auto fo = Fields::open(v, "TransactionEp", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  TransactionEp e;
  {
    REQ(x, 0, bool_of);
    e.is_output = x;
  }
  {
    REQ(x, 1, bool_of);
    e.is_relevant = x;
  }
  {
    REQ(x, 2, u32);
    e.pt_idx = x;
  }
  {
    REQ(x, 3, bool_of);
    e.is_spent = x;
  }
  {
    REQ(x, 4, u32);
    e.script_type = x;
  }
  {
    REQ(x, 5, u32);
    e.subtype = x;
  }
  {
    REQ(x, 6, u32);
    e.pointer = x;
  }
  {
    REQ(x, 7, u32);
    e.subaccount = x;
  }
  // A present prevtxhash must be a transaction id (nil is refused).
  if (f.get(8)) {
    auto t = txid_of(*f.get(8));
    if (!t) return Err(t.error());
    e.prevtxhash = *t;
  }
  {
    OPT(x, 9, u32);
    if (x_set) e.previdx = x;
  }
  {
    OPT(x, 10, u32);
    if (x_set) e.prevsubaccount = x;
  }
  {
    OPT(x, 11, u32);
    if (x_set) e.prevpointer = x;
  }
  if (f.get(12)) {
    auto a = asset(*f.get(12));
    if (!a) return Err(a.error());
    e.asset_tag = *a;
  }
  if (f.get(13)) {
    auto s = script_of(*f.get(13));
    if (!s) return Err(s.error());
    e.script = *s;
  }
  if (f.get(14)) {
    auto c = value(*f.get(14));
    if (!c) return Err(c.error());
    e.commitment = *c;
  }
  if (f.get(15)) {
    auto n = nonce_of(*f.get(15));
    if (!n) return Err(n.error());
    e.nonce_commitment = *n;
  }
  if (f.get(16) && !f.get(16)->is_null()) {
    auto p = surj(*f.get(16));
    if (!p) return Err(p.error());
    e.surj_proof = *p;
  }
  if (f.get(17) && !f.get(17)->is_null()) {
    auto p = range(*f.get(17));
    if (!p) return Err(p.error());
    e.range_proof = *p;
  }
  return e;
}

std::expected<Transaction, std::string> read_transaction(const Value& v) {
  static constexpr std::string_view names[] = {"eps", "block_height", "created_at_ts", "txhash",
                                               "transaction_vsize", "fee", "rbf_optin"};
  auto fo = Fields::open(v, "Transaction", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  auto eps_conv = [](const Value& x) { return list_of<TransactionEp>(x, read_ep); };
  auto ts_conv = [](const Value& x) -> std::expected<std::uint64_t, std::string> {
    auto n = uint_of<std::uint64_t>(x);
    if (!n) return Err(fmt::format("{} (tuple struct TimestampUs)", n.error()));
    return n;
  };
  REQ(eps, 0, eps_conv);
  REQ(block_height, 1, u32);
  REQ(created, 2, ts_conv);
  REQ(txhash, 3, txid_of);
  REQ(vsize, 4, u64);
  REQ(fee, 5, u64);
  REQ(rbf, 6, bool_of);
  return Transaction{std::move(eps), block_height, created, txhash, vsize, fee, rbf};
}

std::expected<Utxo, std::string> read_utxo(const Value& v) {
  static constexpr std::string_view names[] = {
      "block_height", "txhash",  "pt_idx",    "subaccount", "pointer",    "script_type",      "user_status", "value",
      "subtype",      "asset_tag", "script",  "commitment", "nonce_commitment", "surj_proof", "range_proof"};
  auto fo = Fields::open(v, "Utxo", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  Utxo u;
  {
    OPT(x, 0, u32);
    if (x_set) u.block_height = x;
  }
  REQ(txhash, 1, txid_of);
  REQ(pt_idx, 2, u32);
  REQ(subaccount, 3, u32);
  REQ(pointer, 4, u32);
  REQ(script_type, 5, u32);
  REQ(user_status, 6, u32);
  {
    OPT(x, 7, text_of);
    if (x_set) u.value = x;
  }
  REQ(subtype, 8, u32);
  REQ(asset_tag, 9, asset);
  REQ(script, 10, script_of);
  REQ(commitment, 11, value);
  REQ(nonce, 12, nonce_of);
  REQ(surj_proof, 13, surj);
  REQ(range_proof, 14, range);
  u.txhash = txhash;
  u.pt_idx = pt_idx;
  u.subaccount = subaccount;
  u.pointer = pointer;
  u.script_type = script_type;
  u.user_status = user_status;
  u.subtype = subtype;
  u.asset_tag = asset_tag;
  u.script = script;
  u.commitment = commitment;
  u.nonce_commitment = nonce;
  u.surj_proof = surj_proof;
  u.range_proof = range_proof;
  return u;
}

}  // namespace

std::string Subaccount::debug_string() const {
  return fmt::format("Subaccount {{ name: \"{}\", pointer: {}, receiving_id: \"{}\", type_: \"{}\", required_ca: {} }}",
                     name, pointer, receiving_id, type,
                     required_ca ? fmt::format("Some({})", *required_ca) : std::string("None"));
}

std::expected<AuthenticateResult, std::string> read_authenticate_result(const Value& v) {
  static constexpr std::string_view names[] = {"gait_path", "receiving_id", "subaccounts", "block_height",
                                               "block_hash"};
  auto fo = Fields::open(v, "AuthenticateResult", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  auto subs = [](const Value& x) { return list_of<Subaccount>(x, read_subaccount); };
  REQ(gait_path, 0, text_of);
  REQ(receiving_id, 1, text_of);
  REQ(subaccounts, 2, subs);
  REQ(block_height, 3, u32);
  REQ(block_hash, 4, text_of);
  return AuthenticateResult{gait_path, receiving_id, std::move(subaccounts), block_height, block_hash};
}

std::expected<ReceiveAddress, std::string> read_receive_address(const Value& v) {
  static constexpr std::string_view names[] = {"branch", "subaccount", "pointer", "script", "addr_type"};
  auto fo = Fields::open(v, "ReceiveAddress", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  REQ(branch, 0, u32);
  REQ(subaccount, 1, u32);
  REQ(pointer, 2, u32);
  REQ(script, 3, script_of);
  REQ(addr_type, 4, text_of);
  return ReceiveAddress{branch, subaccount, pointer, script, addr_type};
}

std::expected<std::vector<PreviousAddress>, std::string> read_previous_addresses(const Value& v) {
  return list_of<PreviousAddress>(v, [](const Value& item) -> std::expected<PreviousAddress, std::string> {
    static constexpr std::string_view names[] = {"branch", "pointer", "script"};
    auto fo = Fields::open(item, "PreviousAddress", names);
    if (!fo) return Err(fo.error());
    const Fields& f = *fo;
    REQ(branch, 0, u32);
    REQ(pointer, 1, u32);
    REQ(script, 2, script_of);
    return PreviousAddress{branch, pointer, script};
  });
}

std::expected<Transactions, std::string> read_transactions(const Value& v) {
  static constexpr std::string_view names[] = {"list", "more"};
  auto fo = Fields::open(v, "Transactions", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  auto txs = [](const Value& x) { return list_of<Transaction>(x, read_transaction); };
  REQ(list, 0, txs);
  REQ(more, 1, bool_of);
  return Transactions{std::move(list), more};
}

std::expected<std::vector<Utxo>, std::string> read_utxos(const Value& v) { return list_of<Utxo>(v, read_utxo); }

std::expected<BroadcastResult, std::string> read_broadcast_result(const Value& v) {
  auto t = txid_of(v);
  if (!t) return Err(t.error());
  return BroadcastResult{*t};
}

std::expected<Output, std::string> read_output(const Value& v) {
  static constexpr std::string_view names[] = {"tx"};
  auto fo = Fields::open(v, "Output", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  REQ(tx, 0, text_of);
  return Output{tx};
}

std::expected<BlockEvent, std::string> read_block_event(const Value& v) {
  static constexpr std::string_view names[] = {"count", "diverged_count", "block_hash", "previous_hash"};
  auto fo = Fields::open(v, "BlockEvent", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  REQ(count, 0, u32);
  REQ(diverged, 1, u32);
  REQ(hash, 2, text_of);
  REQ(prev, 3, text_of);
  return BlockEvent{count, diverged, hash, prev};
}

std::expected<TransactionEvent, std::string> read_transaction_event(const Value& v) {
  static constexpr std::string_view names[] = {"subaccounts", "txhash"};
  auto fo = Fields::open(v, "TransactionEvent", names);
  if (!fo) return Err(fo.error());
  const Fields& f = *fo;
  auto subs = [](const Value& x) { return list_of<std::uint32_t>(x, uint_of<std::uint32_t>); };
  REQ(subaccounts, 0, subs);
  REQ(txhash, 1, txid_of);
  return TransactionEvent{std::move(subaccounts), txhash};
}

std::expected<bool, std::string> read_bool(const Value& v) { return bool_of(v); }
std::expected<std::string, std::string> read_text(const Value& v) { return text_of(v); }

Value blinding_nonces_value(const std::vector<std::string>& nonces) {
  Value v = Value::object();
  v["blinding_nonces"] = Value(nonces);
  return v;
}

std::optional<Subaccount> amp_subaccount(const std::vector<Subaccount>& subaccounts) {
  for (const auto& s : subaccounts) {
    if (s.type == "2of2_no_recovery") return s;
  }
  return std::nullopt;
}

std::optional<std::uint32_t> next_subaccount_number(const std::vector<Subaccount>& subaccounts) {
  if (subaccounts.empty()) return 1;
  std::uint32_t top = 0;
  for (const auto& s : subaccounts) top = std::max(top, s.pointer);
  if (top == std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  return top + 1;
}

std::optional<PreviousAddress> highest_previous_address(const std::vector<PreviousAddress>& list) {
  std::optional<PreviousAddress> best;
  for (const auto& a : list) {
    if (!best || a.pointer >= best->pointer) best = a;
  }
  return best;
}

}  // namespace brevisto_amp::models

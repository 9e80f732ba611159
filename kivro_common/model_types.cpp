/*
 * Reads JSON into the wallet's typed records and, on refusal, gives one message with the path of
 * the member it concerns. read_json parses the text and hands the value to read_json_value, which
 * picks a read overload by the target type; records and enumerations go through generic overloads
 * driven by the Desc tables, and these call read again for each member. One Reader is passed down
 * the whole recursion and holds the current path and the first error. The functions at the end
 * work the other way: they give the text of enumerations and build outputs and notifications from
 * wallet data.
 */
#include "kivro_common/model_types.h"

#include <array>
#include <limits>
#include <tuple>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "kivro_common/exchange_rates.h"
#include "kivro_common/util.h"

namespace kivro_common {
namespace {

using json = nlohmann::json;

// What a JSON value is, for "invalid type" messages.
std::string found(const json& v) {
  // Scalars are shown with their value, arrays and objects by kind only. Text parsed from JSON
  // stores non-negative integers as unsigned, so the signed case is met for negative ones.
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return fmt::format("boolean `{}`", v.get<bool>());
    case json::value_t::number_unsigned: return fmt::format("integer `{}`", v.get<std::uint64_t>());
    case json::value_t::number_integer: return fmt::format("integer `{}`", v.get<std::int64_t>());
    case json::value_t::number_float: return fmt::format("floating point `{}`", v.get<double>());
    case json::value_t::string: return "string " + debug_quote(v.get_ref<const std::string&>());
    case json::value_t::array: return "sequence";
    default: return "map";
  }
}

// The reader: each overload reads one kind of member and reports the first
// refusal with the member's path.
class Reader {
 public:
  std::optional<JsonReadError> error;

  // Returns false in all cases so that a reader can write "return r.fail(...)". A second call
  // keeps the earlier error, and the path is copied at the moment of failure.
  bool fail(std::string message) {
    if (!error) error = JsonReadError{std::move(message), path_};
    return false;
  }
  bool invalid_type(const json& v, std::string_view expected) {
    return fail(fmt::format("invalid type: {}, expected {}", found(v), expected));
  }

  // Runs `f` with `name` appended to the path.
  template <typename F>
  bool at(std::string_view name, F&& f) {
    // The old length is remembered so that the path can be cut back after a success. Reading
    // "currency" inside "pricing" gives "pricing.currency", while an index attaches without a dot,
    // as in "subaccounts[0]".
    const std::size_t before = path_.size();
    if (!name.starts_with('[') && !path_.empty()) path_ += '.';
    path_ += name;
    const bool ok = f();
    if (ok) path_.resize(before);  // a failure keeps the path of the member it names
    return ok;
  }

 private:
  std::string path_;
};

// The primary template is empty on purpose: a type without a specialisation has neither `fields`
// nor `variants`, so both traits below are false for it and the generic overloads drop out. A
// specialisation must be declared before a trait is first evaluated for its type.
template <typename T>
struct Desc {};  // specialised with the name and members of a record, or the names of an enumeration

// Pairs a JSON member name with a pointer to the C++ member, so the record reader can reach the
// member of any object of type C. The helper below lets the compiler deduce both types.
template <typename C, typename M>
struct Field {
  std::string_view name;
  M C::*member;
};
template <typename C, typename M>
constexpr Field<C, M> field(std::string_view name, M C::*member) {
  return {name, member};
}

// These traits detect a description by whether Desc<T>::fields or Desc<T>::variants exists. They
// are what the `requires` clauses of the two generic overloads test, so giving a type a table is
// enough to make it readable.
template <typename T, typename = void>
struct IsRecord : std::false_type {};
template <typename T>
struct IsRecord<T, std::void_t<decltype(Desc<T>::fields)>> : std::true_type {};
template <typename T, typename = void>
struct IsEnum : std::false_type {};
template <typename T>
struct IsEnum<T, std::void_t<decltype(Desc<T>::variants)>> : std::true_type {};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// The read overloads call one another regardless of their order in the file: the Reader argument
// makes argument-dependent lookup search this namespace when a template is instantiated. Here only
// true and false pass; 0 and 1 are refused.
bool read(Reader& r, const json& v, bool& out) {
  if (!v.is_boolean()) return r.invalid_type(v, "a boolean");
  out = v.get<bool>();
  return true;
}

// Covers the integer widths used by the records; the type name appears only in the messages. A
// value is refused and not wrapped when it does not fit: 300 for a u8 gives "invalid value:
// integer `300`, expected u8".
template <typename U>
  requires(std::is_integral_v<U> && !std::is_same_v<U, bool>)
bool read(Reader& r, const json& v, U& out) {
  constexpr std::string_view name = std::is_same_v<U, std::uint8_t>    ? "u8"
                                    : std::is_same_v<U, std::uint32_t> ? "u32"
                                    : std::is_same_v<U, std::uint64_t> ? "u64"
                                                                       : "i64";
  if (v.is_number_unsigned()) {
    const auto n = v.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<U>::max())) {
      return r.fail(fmt::format("invalid value: integer `{}`, expected {}", n, name));
    }
    out = static_cast<U>(n);
    return true;
  }
  // is_number_integer is also true for unsigned values, so this test has to follow the unsigned
  // branch. What is left from parsed text is negative: -1 is refused for a u32 and stored for an
  // i64. Fractions, and integers too large for 64 bits, which the parser stores as floating point,
  // end in the type error below.
  if (v.is_number_integer()) {
    const auto n = v.get<std::int64_t>();
    if constexpr (std::is_unsigned_v<U>) {
      return r.fail(fmt::format("invalid value: integer `{}`, expected {}", n, name));
    } else {
      out = static_cast<U>(n);
      return true;
    }
  }
  return r.invalid_type(v, name);
}

bool read(Reader& r, const json& v, std::string& out) {
  if (!v.is_string()) return r.invalid_type(v, "a string");
  out = v.get<std::string>();
  return true;
}

// null gives an empty optional; anything else must be a valid T, so a wrong kind is an error and
// not an absent value. A member that is missing altogether is handled by the record reader, which
// does not get here.
template <typename T>
bool read(Reader& r, const json& v, std::optional<T>& out) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  T value{};
  if (!read(r, v, value)) return false;
  out = std::move(value);
  return true;
}

// Stops at the first bad item, whose index goes into the path: a wrong third item of "subaccounts"
// is reported at "subaccounts[2]". The vector then holds the items before it.
template <typename T>
bool read(Reader& r, const json& v, std::vector<T>& out) {
  if (!v.is_array()) return r.invalid_type(v, "a sequence");
  out.clear();
  for (std::size_t i = 0; i < v.size(); ++i) {
    T item{};
    if (!r.at(fmt::format("[{}]", i), [&] { return read(r, v[i], item); })) return false;
    out.push_back(std::move(item));
  }
  return true;
}

// Here the keys are data and not member names, so any key is accepted and becomes part of the path
// while its value is read. Keys of a JSON object are unique, so emplace does not meet an existing
// entry.
template <typename T>
bool read(Reader& r, const json& v, std::map<std::string, T>& out) {
  if (!v.is_object()) return r.invalid_type(v, "a map");
  out.clear();
  for (const auto& [key, item] : v.items()) {
    T value{};
    if (!r.at(key, [&] { return read(r, item, value); })) return false;
    out.emplace(key, std::move(value));
  }
  return true;
}

// A record: an object with every non-optional member present; other
// members are ignored.
template <typename T>
  requires IsRecord<T>::value
bool read(Reader& r, const json& v, T& out) {
  if (!v.is_object()) return r.invalid_type(v, fmt::format("struct {}", Desc<T>::name));
  // apply unpacks the field table into `f...` and the && fold reads the members from left to
  // right, stopping at the first refusal. With several bad members, the one listed first in the
  // table is reported, whatever the order in the JSON.
  return std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& fd) {
          auto& member = out.*(fd.member);
          auto it = v.find(fd.name);
          if (it == v.end()) {
            // Whether a member may be left out follows from its C++ type alone: making it a
            // std::optional makes it optional in the JSON. For the others the error carries the
            // path of the enclosing record, since the name has not been appended yet: Settings
            // without "altimeout" at the top level gives "missing field `altimeout`" with an empty
            // path.
            if constexpr (IsOptional<std::remove_cvref_t<decltype(member)>>::value) {
              member.reset();
              return true;
            } else {
              return r.fail(fmt::format("missing field `{}`", fd.name));
            }
          }
          return r.at(fd.name, [&] { return read(r, *it, member); });
        };
        return (one(f) && ...);
      },
      Desc<T>::fields);
}

// An enumeration: one of its names as a string.
template <typename T>
  requires IsEnum<T>::value
bool read(Reader& r, const json& v, T& out) {
  if (!v.is_string()) return r.invalid_type(v, "variant identifier");
  const auto& s = v.get_ref<const std::string&>();
  std::string names;
  // The match is exact, including case. The names passed over are collected for the message, so
  // "Connected" for State gives "unknown variant `Connected`, expected one of `disconnected`,
  // `connected`".
  for (const auto& [name, value] : Desc<T>::variants) {
    if (name == s) {
      out = value;
      return true;
    }
    names += fmt::format("{}`{}`", names.empty() ? "" : ", ", name);
  }
  return r.fail(fmt::format("unknown variant `{}`, expected one of {}", s, names));
}

// A backend wrapper: {"Bitcoin": hex} or {"Elements": hex}.
template <typename T, typename Make>
bool read_tagged(Reader& r, const json& v, std::string_view name, T& out, Make make) {
  // The size test ensures that begin() points at a member and that no second tag is silently
  // ignored. The tag selects the chain passed to `make`, which turns the hex into an expected
  // holding the value or an error with a text. `out` is assigned only on success.
  if (!v.is_object() || v.size() != 1) return r.invalid_type(v, fmt::format("enum {}", name));
  const auto first = v.begin();
  const std::string tag = first.key();
  const json& hex = first.value();
  be::Chain chain;
  if (tag == "Bitcoin") {
    chain = be::Chain::Bitcoin;
  } else if (tag == "Elements") {
    chain = be::Chain::Liquid;
  } else {
    return r.fail(fmt::format("unknown variant `{}`, expected `Bitcoin` or `Elements`", tag));
  }
  // The tag is part of the path, so bad hex at the top level is reported at "Bitcoin" or
  // "Elements".
  return r.at(tag, [&] {
    if (!hex.is_string()) return r.invalid_type(hex, "a string");
    auto value = make(hex.get<std::string>(), chain);
    if (!value) return r.fail(fmt::format("invalid value: {}, expected {}", value.error().text(), name));
    out = std::move(*value);
    return true;
  });
}

bool read(Reader& r, const json& v, BETxid& out) {
  return read_tagged(r, v, "BETxid", out, [](const std::string& h, be::Chain c) { return BETxid::from_hex(h, c); });
}
bool read(Reader& r, const json& v, BEBlockHash& out) {
  return read_tagged(r, v, "BEBlockHash", out,
                     [](const std::string& h, be::Chain c) { return BEBlockHash::from_hex(h, c); });
}
bool read(Reader& r, const json& v, BEScript& out) {
  return read_tagged(r, v, "BEScript", out, [](const std::string& h, be::Chain c) { return BEScript::from_hex(h, c); });
}
bool read(Reader& r, const json& v, BETransaction& out) {
  // Decoding and deserializing fail with different types, so the lambda names its return type and
  // turns a hex failure into a CommonError; read_tagged then needs only text() from either.
  return read_tagged(r, v, "BETransaction", out,
                     [](const std::string& h, be::Chain c) -> std::expected<BETransaction, CommonError> {
                       auto bytes = elements::hex_decode(h);
                       if (!bytes) return std::unexpected(CommonError::wrap(CommonError::Kind::BtcHexToBytesError,
                                                                            "invalid hex character"));
                       return BETransaction::deserialize(*bytes, c);
                     });
}
// A 32-byte hash in display (byte-reversed) hex.
bool read(Reader& r, const json& v, elements::Hash256& out) {
  constexpr std::string_view expected = "a hash of 64 hex digits";
  if (!v.is_string()) return r.invalid_type(v, expected);
  auto bytes = elements::hex_decode_reversed(v.get<std::string>());
  // The length is checked before the copy because `out` has a fixed size. Unlike the tagged
  // wrappers above, this form is a bare string and names no chain.
  if (!bytes || bytes->size() != out.size()) return r.fail(fmt::format("invalid value: {}, expected {}", found(v), expected));
  std::copy(bytes->begin(), bytes->end(), out.begin());
  return true;
}

bool read(Reader& r, const json& v, PricingCurrency& out) {
  constexpr std::string_view expected = "a string of 3 to 24 characters representing a currency ticker";
  if (!v.is_string()) return r.invalid_type(v, expected);
  // PricingCurrency::parse decides what is valid; its own error is replaced by one fixed message
  // that quotes the value.
  auto c = PricingCurrency::parse(v.get<std::string>());
  if (!c) return r.fail(fmt::format("invalid value: {}, expected {}", found(v), expected));
  out = *c;
  return true;
}

bool read(Reader& r, const json& v, BETransactions& out) {
  // The vector overload would refuse a non-array as well, but with "a sequence"; testing here
  // first names the type in the message. The entries are then read as an ordinary list, so their
  // paths start at "[0]".
  if (!v.is_array()) return r.invalid_type(v, "tuple struct BETransactions");
  return read(r, v, out.entries);
}

// A fixed-size hex member: `digits` hex digits, after `zeros` leading zeros
// (the 128-digit form of a master blinding key).
template <std::size_t N>
bool read_hex_array(Reader& r, const json& v, std::size_t zeros, std::string_view expected,
                    std::optional<std::array<std::uint8_t, N>>& out) {
  if (v.is_null()) {
    out.reset();
    return true;
  }
  if (!v.is_string()) return r.invalid_type(v, expected);
  const auto& s = v.get_ref<const std::string&>();
  // The total length must be exact and the first `zeros` characters must all be '0' before the
  // rest is decoded. For a blinding key, zeros is 64 and N is 32: 128 digits, of which the last 64
  // are kept. With zeros at 0, as for the 4-byte fingerprint, only the length and the hex digits
  // matter. The length test also keeps substr within the string.
  auto bytes = s.size() == zeros + 2 * N && s.find_first_not_of('0') >= zeros
                   ? elements::hex_decode(std::string_view(s).substr(zeros))
                   : std::nullopt;
  if (!bytes) return r.fail(fmt::format("invalid value: {}, expected {}", found(v), expected));
  out.emplace();
  std::copy(bytes->begin(), bytes->end(), out->begin());
  return true;
}

// This overload is chosen over the general optional one and differs from it: null is refused, so a
// successful read leaves a value in `out`. The optional is only a place to put an account once its
// key is known, without first making a default ParsedAccount.
bool read(Reader& r, const json& v, std::optional<ParsedAccount>& out) {
  if (!v.is_object()) return r.invalid_type(v, "struct ParsedAccount");
  // Returns null after recording the error, so callers only have to return false. The pointer
  // refers into `v` and is valid as long as `v` is.
  auto member = [&](std::string_view name) -> const json* {
    auto it = v.find(name);
    if (it == v.end()) {
      r.fail(fmt::format("missing field `{}`", name));
      return nullptr;
    }
    return &*it;
  };
  std::uint32_t num = 0;
  std::string text;
  std::optional<elements::Fingerprint> fingerprint;
  std::optional<MasterBlindingKey> blinding;
  const json* j = member("account_num");
  if (j == nullptr || !r.at("account_num", [&] { return read(r, *j, num); })) return false;
  if ((j = member("xpub")) == nullptr || !r.at("xpub", [&] { return read(r, *j, text); })) return false;
  auto key = elements::ExtendedKey::from_string(text);
  if (!key || key->is_private()) {
    // The text was read successfully, so its path element has been removed again; entering "xpub"
    // a second time puts it back for this error, giving for example "parsed[0].xpub". `j` still
    // points at the xpub value here. A private extended key is refused like an unreadable one.
    return r.at("xpub", [&] {
      return r.fail(fmt::format("invalid value: {}, expected an extended public key", found(*j)));
    });
  }
  // Both remaining members may be missing or null, with the same result: an empty optional.
  if (auto it = v.find("master_xpub_fingerprint"); it != v.end()) {
    if (!r.at("master_xpub_fingerprint", [&] { return read_hex_array(r, *it, 0, "8 hex digits", fingerprint); })) {
      return false;
    }
  }
  if (auto it = v.find("master_blinding_key"); it != v.end()) {
    if (!r.at("master_blinding_key", [&] { return read_hex_array(r, *it, 64, "128 hex digits", blinding); })) {
      return false;
    }
  }
  out = ParsedAccount{*key, num, fingerprint, blinding};
  return true;
}

// {"slip132_extended_pubkeys": [...]}, {"core_descriptors": [...]} or {"parsed": [...]}.
bool read(Reader& r, const json& v, WatchOnlyCredentials& out) {
  if (!v.is_object() || v.size() != 1) return r.invalid_type(v, "enum WatchOnlyCredentials");
  const auto first = v.begin();
  const std::string tag = first.key();
  const json& list = first.value();
  // The tag is entered before it is checked, so an unknown one appears in the path as well as in
  // the message. Each branch fills a local form and assigns it at the end, which leaves `out.form`
  // untouched when an item is refused.
  return r.at(tag, [&] {
    if (tag == "slip132_extended_pubkeys") {
      WatchOnlyCredentials::Slip132 form;
      if (!read(r, list, form.keys)) return false;
      out.form = std::move(form);
      return true;
    }
    if (tag == "core_descriptors") {
      WatchOnlyCredentials::CoreDescriptors form;
      if (!read(r, list, form.descriptors)) return false;
      out.form = std::move(form);
      return true;
    }
    if (tag == "parsed") {
      std::vector<std::optional<ParsedAccount>> accounts;
      if (!read(r, list, accounts)) return false;
      WatchOnlyCredentials::Parsed form;
      // The dereference relies on the ParsedAccount overload, which sets a value whenever it
      // returns true.
      for (auto& a : accounts) form.accounts.push_back(std::move(*a));
      out.form = std::move(form);
      return true;
    }
    return r.fail(fmt::format(
        "unknown variant `{}`, expected one of `slip132_extended_pubkeys`, `core_descriptors`, `parsed`", tag));
  });
}

// ---- descriptions ----

#define KIVRO_RECORD(T, ...)                                           \
  template <>                                                          \
  struct Desc<T> {                                                     \
    static constexpr std::string_view name = #T;                       \
    static constexpr auto fields = std::make_tuple(__VA_ARGS__);       \
  }
// The member's C++ name is also its JSON key, because #m turns it into text. Renaming a member
// therefore changes the JSON that is accepted, and a member not listed in its record is not read
// and keeps its default.
#define KF(T, m) field(#m, &T::m)

// Builds the name-to-value table that the enumeration reader searches from the front; the order
// matters only for the list in its error message.
#define KIVRO_ENUM(T, ...)                                                                \
  template <>                                                                             \
  struct Desc<T> {                                                                        \
    static constexpr std::pair<std::string_view, T> variants[] = {__VA_ARGS__};           \
  }

KIVRO_ENUM(State, {"disconnected", State::Disconnected}, {"connected", State::Connected});
KIVRO_ENUM(ScriptType, {"p2sh-p2wpkh", ScriptType::P2shP2wpkh}, {"p2wpkh", ScriptType::P2wpkh},
           {"p2pkh", ScriptType::P2pkh}, {"p2tr", ScriptType::P2tr});
KIVRO_ENUM(SPVVerifyTxResult, {"unconfirmed", SPVVerifyTxResult::Unconfirmed},
           {"in_progress", SPVVerifyTxResult::InProgress}, {"verified", SPVVerifyTxResult::Verified},
           {"not_verified", SPVVerifyTxResult::NotVerified}, {"not_longest", SPVVerifyTxResult::NotLongest},
           {"disabled", SPVVerifyTxResult::Disabled});
// These five names and those of the next two tables are also spelled out in the text() functions
// below; both places must change together for a written name to be readable again.
KIVRO_ENUM(TransactionType, {"incoming", TransactionType::Incoming}, {"outgoing", TransactionType::Outgoing},
           {"redeposit", TransactionType::Redeposit}, {"unknown", TransactionType::Unknown},
           {"mixed", TransactionType::Mixed});
KIVRO_ENUM(SubaccountEventType, {"new", SubaccountEventType::New}, {"synced", SubaccountEventType::Synced});
KIVRO_ENUM(Kind, {"network", Kind::Network}, {"transaction", Kind::Transaction}, {"block", Kind::Block},
           {"subaccount", Kind::Subaccount}, {"settings", Kind::Settings});

KIVRO_RECORD(Pricing, KF(Pricing, currency), KF(Pricing, exchange));
// `pricing` is itself a record, so reading it goes through the Pricing table above and its errors
// have paths such as "pricing.exchange".
KIVRO_RECORD(Settings, KF(Settings, unit), KF(Settings, required_num_blocks), KF(Settings, altimeout),
             KF(Settings, pricing), KF(Settings, sound));
KIVRO_RECORD(NetworkParameters, KF(NetworkParameters, development), KF(NetworkParameters, liquid),
             KF(NetworkParameters, mainnet), KF(NetworkParameters, use_tor), KF(NetworkParameters, network_name),
             KF(NetworkParameters, server_url), KF(NetworkParameters, server_onion_url),
             KF(NetworkParameters, server_public_key), KF(NetworkParameters, policy_asset),
             KF(NetworkParameters, asset_registry_url), KF(NetworkParameters, asset_registry_onion_url));
KIVRO_RECORD(InitParam, KF(InitParam, filename), KF(InitParam, log_level));
KIVRO_RECORD(LoginData, KF(LoginData, wallet_hash_id), KF(LoginData, xpub_hash_id));
KIVRO_RECORD(GetTxInOut, KF(GetTxInOut, is_output), KF(GetTxInOut, is_relevant), KF(GetTxInOut, satoshi),
             KF(GetTxInOut, asset_id), KF(GetTxInOut, address), KF(GetTxInOut, subaccount), KF(GetTxInOut, pt_idx));
KIVRO_RECORD(TxListItem, KF(TxListItem, txhash), KF(TxListItem, block_height), KF(TxListItem, created_at_ts),
             KF(TxListItem, type), KF(TxListItem, satoshi), KF(TxListItem, rbf_optin), KF(TxListItem, fee),
             KF(TxListItem, subaccounts), KF(TxListItem, inputs), KF(TxListItem, outputs));
KIVRO_RECORD(AccountSettings, KF(AccountSettings, name), KF(AccountSettings, hidden));
KIVRO_RECORD(AccountData, KF(AccountData, account_num), KF(AccountData, xpub));
KIVRO_RECORD(AccountInfo, KF(AccountInfo, account_num), KF(AccountInfo, script_type), KF(AccountInfo, settings),
             KF(AccountInfo, bip44_discovered));
KIVRO_RECORD(AccountXpub, KF(AccountXpub, account_num), KF(AccountXpub, xpub));
KIVRO_RECORD(Credentials, KF(Credentials, mnemonic), KF(Credentials, bip39_passphrase));
KIVRO_RECORD(FeeEstimate, KF(FeeEstimate, fees));
KIVRO_RECORD(LoadStoreOpt, KF(LoadStoreOpt, master_xpub), KF(LoadStoreOpt, master_xpub_fingerprint));
KIVRO_RECORD(GetAddressOpt, KF(GetAddressOpt, subaccount), KF(GetAddressOpt, is_internal));
KIVRO_RECORD(GetBalanceOpt, KF(GetBalanceOpt, subaccount), KF(GetBalanceOpt, num_confs),
             KF(GetBalanceOpt, confidential_utxos_only));
KIVRO_RECORD(GetUnspentOpt, KF(GetUnspentOpt, subaccount), KF(GetUnspentOpt, num_confs),
             KF(GetUnspentOpt, confidential_utxos_only), KF(GetUnspentOpt, all_coins));
KIVRO_RECORD(UnspentOutput, KF(UnspentOutput, address_type), KF(UnspentOutput, block_height), KF(UnspentOutput, pointer),
             KF(UnspentOutput, pt_idx), KF(UnspentOutput, satoshi), KF(UnspentOutput, subaccount),
             KF(UnspentOutput, txhash), KF(UnspentOutput, is_internal), KF(UnspentOutput, user_path),
             KF(UnspentOutput, scriptpubkey), KF(UnspentOutput, asset_id), KF(UnspentOutput, assetblinder),
             KF(UnspentOutput, amountblinder), KF(UnspentOutput, is_blinded), KF(UnspentOutput, is_confidential));
KIVRO_RECORD(GetUnspentOutputs, KF(GetUnspentOutputs, unspent_outputs));
KIVRO_RECORD(AddressPointer, KF(AddressPointer, address), KF(AddressPointer, pointer), KF(AddressPointer, user_path),
             KF(AddressPointer, is_internal));
KIVRO_RECORD(PreviousAddress, KF(PreviousAddress, address), KF(PreviousAddress, address_type),
             KF(PreviousAddress, subaccount), KF(PreviousAddress, is_internal), KF(PreviousAddress, pointer),
             KF(PreviousAddress, script_pubkey), KF(PreviousAddress, user_path), KF(PreviousAddress, tx_count));
KIVRO_RECORD(PreviousAddresses, KF(PreviousAddresses, last_pointer), KF(PreviousAddresses, list));
KIVRO_RECORD(SPVCommonParams, KF(SPVCommonParams, network), KF(SPVCommonParams, timeout),
             KF(SPVCommonParams, encryption_key));
KIVRO_RECORD(CreateAccountOpt, KF(CreateAccountOpt, subaccount), KF(CreateAccountOpt, name), KF(CreateAccountOpt, xpub),
             KF(CreateAccountOpt, discovered));
KIVRO_RECORD(UpdateAccountOpt, KF(UpdateAccountOpt, subaccount), KF(UpdateAccountOpt, name),
             KF(UpdateAccountOpt, hidden));
KIVRO_RECORD(AddressDataRequest, KF(AddressDataRequest, address));
KIVRO_RECORD(AddressDataResult, KF(AddressDataResult, user_path));
KIVRO_RECORD(GetNextAccountOpt, KF(GetNextAccountOpt, script_type));
KIVRO_RECORD(DiscoverAccountOpt, KF(DiscoverAccountOpt, script_type));
KIVRO_RECORD(GetLastEmptyAccountOpt, KF(GetLastEmptyAccountOpt, script_type));
KIVRO_RECORD(SPVVerifyTxParams, KF(SPVVerifyTxParams, txid), KF(SPVVerifyTxParams, height),
             KF(SPVVerifyTxParams, params));
KIVRO_RECORD(GetTransactionsOpt, KF(GetTransactionsOpt, subaccount), KF(GetTransactionsOpt, first),
             KF(GetTransactionsOpt, count), KF(GetTransactionsOpt, num_confs));
KIVRO_RECORD(GetPreviousAddressesOpt, KF(GetPreviousAddressesOpt, subaccount), KF(GetPreviousAddressesOpt, last_pointer),
             KF(GetPreviousAddressesOpt, is_internal));
KIVRO_RECORD(SetMasterBlindingKeyOpt, KF(SetMasterBlindingKeyOpt, master_blinding));
KIVRO_RECORD(SPVDownloadHeadersParams, KF(SPVDownloadHeadersParams, params),
             KF(SPVDownloadHeadersParams, headers_to_download));
KIVRO_RECORD(SPVDownloadHeadersResult, KF(SPVDownloadHeadersResult, height), KF(SPVDownloadHeadersResult, reorg));
KIVRO_RECORD(GetMasterBlindingKeyResult, KF(GetMasterBlindingKeyResult, master_blinding_key));
KIVRO_RECORD(GetAvailableCurrenciesParams, KF(GetAvailableCurrenciesParams, url));
// The element type of BETransactions, which is read as a bare array of these and not as an object
// with an `entries` member.
KIVRO_RECORD(BETransactionEntry, KF(BETransactionEntry, tx), KF(BETransactionEntry, height),
             KF(BETransactionEntry, timestamp));
KIVRO_RECORD(NetworkNotification, KF(NetworkNotification, current), KF(NetworkNotification, next));
// `kind` is read as an integer and not as one of the TransactionType names:
// transaction_notification fills it with the numeric value of the type.
KIVRO_RECORD(TransactionNotification, KF(TransactionNotification, block_height), KF(TransactionNotification, timestamp),
             KF(TransactionNotification, subaccounts), KF(TransactionNotification, txid), KF(TransactionNotification, kind));
KIVRO_RECORD(BlockNotification, KF(BlockNotification, block_hash), KF(BlockNotification, prev_block_hash),
             KF(BlockNotification, block_height));
KIVRO_RECORD(SubaccountNotification, KF(SubaccountNotification, subaccounts), KF(SubaccountNotification, event_type));
// `event` says which kind of notification this is; transaction_notification below sets it together
// with the one payload member that belongs to it.
KIVRO_RECORD(Notification, KF(Notification, event), KF(Notification, network), KF(Notification, transaction),
             KF(Notification, block), KF(Notification, subaccount), KF(Notification, settings));

#undef KF
#undef KIVRO_RECORD
#undef KIVRO_ENUM

}  // namespace

template <typename T>
std::expected<T, JsonReadError> read_json_value(const nlohmann::json& value) {
  Reader r;
  // PricingCurrency gets an explicit starting value in place of T{}. It does not reach the caller:
  // a successful read overwrites it and a failed one discards `out`.
  T out = [] {
    if constexpr (std::is_same_v<T, PricingCurrency>) {
      return PricingCurrency(PricingCurrency::Code::BTC);
    } else {
      return T{};
    }
  }();
  // The dereference depends on a rule for the overloads: a false result must come from fail(),
  // directly or from a nested read, so that an error has been recorded.
  if (!read(r, value, out)) return std::unexpected(*r.error);
  return out;
}

template <typename T>
std::expected<T, JsonReadError> read_json(std::string_view text) {
  // The false argument turns off exceptions, so malformed text comes back as a discarded value. No
  // member has been reached then, and the path stays empty.
  const auto value = json::parse(text, nullptr, false);
  if (value.is_discarded()) return std::unexpected(JsonReadError{"invalid JSON text", {}});
  return read_json_value<T>(value);
}

// The templates are defined in this source file, so other source files can link only to the types
// instantiated here. A new readable type needs a line below as well as a Desc table or its own
// read overload.
#define KIVRO_READ_JSON(T)                                                           \
  template std::expected<T, JsonReadError> read_json_value<T>(const nlohmann::json&);      \
  template std::expected<T, JsonReadError> read_json<T>(std::string_view)
KIVRO_READ_JSON(State);
KIVRO_READ_JSON(ScriptType);
KIVRO_READ_JSON(SPVVerifyTxResult);
KIVRO_READ_JSON(TransactionType);
KIVRO_READ_JSON(SubaccountEventType);
KIVRO_READ_JSON(Kind);
KIVRO_READ_JSON(Pricing);
KIVRO_READ_JSON(Settings);
KIVRO_READ_JSON(NetworkParameters);
KIVRO_READ_JSON(InitParam);
KIVRO_READ_JSON(LoginData);
KIVRO_READ_JSON(GetTxInOut);
KIVRO_READ_JSON(TxListItem);
KIVRO_READ_JSON(AccountSettings);
KIVRO_READ_JSON(AccountData);
KIVRO_READ_JSON(AccountInfo);
KIVRO_READ_JSON(AccountXpub);
KIVRO_READ_JSON(Credentials);
KIVRO_READ_JSON(FeeEstimate);
KIVRO_READ_JSON(LoadStoreOpt);
KIVRO_READ_JSON(GetAddressOpt);
KIVRO_READ_JSON(GetBalanceOpt);
KIVRO_READ_JSON(GetUnspentOpt);
KIVRO_READ_JSON(UnspentOutput);
KIVRO_READ_JSON(GetUnspentOutputs);
KIVRO_READ_JSON(AddressPointer);
KIVRO_READ_JSON(PreviousAddress);
KIVRO_READ_JSON(PreviousAddresses);
KIVRO_READ_JSON(SPVCommonParams);
KIVRO_READ_JSON(CreateAccountOpt);
KIVRO_READ_JSON(UpdateAccountOpt);
KIVRO_READ_JSON(AddressDataRequest);
KIVRO_READ_JSON(AddressDataResult);
KIVRO_READ_JSON(GetNextAccountOpt);
KIVRO_READ_JSON(DiscoverAccountOpt);
KIVRO_READ_JSON(GetLastEmptyAccountOpt);
KIVRO_READ_JSON(SPVVerifyTxParams);
KIVRO_READ_JSON(GetTransactionsOpt);
KIVRO_READ_JSON(GetPreviousAddressesOpt);
KIVRO_READ_JSON(SetMasterBlindingKeyOpt);
KIVRO_READ_JSON(SPVDownloadHeadersParams);
KIVRO_READ_JSON(SPVDownloadHeadersResult);
KIVRO_READ_JSON(GetMasterBlindingKeyResult);
KIVRO_READ_JSON(GetAvailableCurrenciesParams);
KIVRO_READ_JSON(BETransactionEntry);
KIVRO_READ_JSON(BETransactions);
KIVRO_READ_JSON(NetworkNotification);
KIVRO_READ_JSON(TransactionNotification);
KIVRO_READ_JSON(BlockNotification);
KIVRO_READ_JSON(SubaccountNotification);
KIVRO_READ_JSON(Notification);
// These types have no Desc table and are handled by the overloads written for them: tagged hex for
// the first four, a ticker string, and a single-key object for the credentials.
KIVRO_READ_JSON(BETxid);
KIVRO_READ_JSON(BEBlockHash);
KIVRO_READ_JSON(BEScript);
KIVRO_READ_JSON(BETransaction);
KIVRO_READ_JSON(PricingCurrency);
KIVRO_READ_JSON(WatchOnlyCredentials);
#undef KIVRO_READ_JSON

// The enumerator's number is the index, so the table must follow the declaration order and the
// value must lie in 0 to 5. Index 0 holds an empty text, which puts "incoming" at 1. The reader
// accepts the five names but not the empty one.
std::string_view text(TransactionType t) {
  static constexpr std::array<std::string_view, 6> kTexts = {"", "incoming", "outgoing", "redeposit", "unknown", "mixed"};
  return kTexts[static_cast<std::size_t>(t)];
}

std::string_view text(SubaccountEventType t) { return t == SubaccountEventType::Synced ? "synced" : "new"; }

// Indexed by the enumerator's number like the table above, but without an empty first entry:
// "network" is 0 and "settings" is 4.
std::string_view text(Kind k) {
  static constexpr std::array<std::string_view, 5> kTexts = {"network", "transaction", "block", "subaccount",
                                                             "settings"};
  return kTexts[static_cast<std::size_t>(k)];
}

// Builds the record for one wallet output. The pointer and the internal flag are not stored in the
// output; they are taken from the end of its derivation path, and a path that cannot be read that
// way fails the whole conversion before anything is filled in.
std::expected<UnspentOutput, CommonError> unspent_output_from(const WalletOutput& o) {
  auto tail = path_tail_pointer(o.derivation_path);
  if (!tail) return std::unexpected(tail.error());
  UnspentOutput u;
  u.address_type = o.address_type;
  u.block_height = o.block_height;
  u.pointer = tail->pointer;
  u.pt_idx = o.outpoint.index;
  u.satoshi = o.secrets.value;
  u.subaccount = o.subaccount;
  // Hashes, the asset id and the blinders are written byte-reversed, the usual display order,
  // while the script further down is written in its own byte order.
  u.txhash = elements::hex_encode_reversed(o.outpoint.txid);
  u.is_internal = tail->is_internal;
  u.user_path = o.derivation_path;
  u.scriptpubkey = elements::hex_encode(o.script_pubkey);
  u.asset_id = elements::hex_encode_reversed(o.secrets.asset);
  u.assetblinder = elements::hex_encode_reversed(o.secrets.asset_blinder);
  u.amountblinder = elements::hex_encode_reversed(o.secrets.value_blinder);
  // The two flags have different sources: is_blinded is worked out from the two blinders,
  // is_confidential is copied from the output.
  u.is_blinded = has_blinders(o.secrets.asset_blinder, o.secrets.value_blinder);
  u.is_confidential = o.is_confidential;
  return u;
}

std::expected<Notification, CommonError> transaction_notification(const TxListItem& item) {
  // The hash text is parsed to check it and to get its raw bytes. Only `bytes` goes into the
  // notification, so the chain given here does not show in the result. A malformed txhash is
  // returned as the error.
  auto txid = BETxid::from_hex(item.txhash, be::Chain::Liquid);
  if (!txid) return std::unexpected(txid.error());
  Notification n;
  n.event = Kind::Transaction;
  n.transaction = TransactionNotification{item.block_height, item.created_at_ts, item.subaccounts, txid->bytes,
                                          static_cast<std::uint8_t>(item.type)};
  return n;
}

// The block's own hash is passed as raw bytes without its chain, next to the previous hash from
// the same header; the caller supplies the height.
Notification block_notification(std::uint32_t height, const BEBlockHeader& header) {
  return NotificationSender::block(height, header.block_hash().bytes, header.prev_block_hash());
}

}  // namespace kivro_common

#pragma once
// Value forms shared by the API's records: ids, hashes and the shared
// enumerations, with their JSON codecs.

#include <algorithm>
#include <array>
#include <cstdint>
#include <expected>
#include <string>

#include <fmt/format.h>

#include "brevisto_api/codec.h"
#include "brevisto_types/asset_id.h"
#include "brevisto_types/hex_bytes.h"
#include "elements/encoding.h"
#include "brevisto_types/values.h"
#include "elements/address.h"

namespace brevisto_types {
// Debug form of an asset id in API records: its display hex text.
void debug_fmt(brevisto_types::DebugFormatter& f, const AssetId& id);
// Debug form of a byte string in API records: its hex text.
void debug_fmt(brevisto_types::DebugFormatter& f, const HexBytes& bytes);
}  // namespace brevisto_types

namespace brevisto_api {

// A 32-byte id of the main API (order ids, session ids, peg transaction
// hashes): 64 hex characters of its bytes in reverse order, written lower
// case and read in either case.
struct Hash32 {
  std::array<std::uint8_t, 32> bytes{};
  static std::optional<Hash32> from_hex(std::string_view text);
  std::string to_hex() const;
  std::string debug_string() const;  // Hash32(<hex>)
  friend auto operator<=>(const Hash32&, const Hash32&) = default;
};

// A transaction id in its display order (the bytes reversed).
struct Txid {
  std::array<std::uint8_t, 32> bytes{};
  static std::optional<Txid> from_hex(std::string_view text);
  std::string to_hex() const;
  std::string debug_string() const;  // the hex text
  friend auto operator<=>(const Txid&, const Txid&) = default;
};

// "<txid>:<vout>"; a leading "[elements]" is dropped when read, and
// written in front of it (the server's own form).
struct OutPoint {
  Txid txid;
  std::uint32_t vout = 0;
  std::string to_string() const;
  std::string debug_string() const { return to_string(); }
  friend auto operator<=>(const OutPoint&, const OutPoint&) = default;
};

// A secp256k1 secret key (nonzero, below the group order), 64 hex
// characters in memory order. Its debug form never shows the key.
struct SecretKey {
  std::array<std::uint8_t, 32> bytes{};
  static std::optional<SecretKey> from_hex(std::string_view text);
  std::string to_hex() const;
  std::string debug_string() const { return "SecretKey(***)"; }
  friend bool operator==(const SecretKey&, const SecretKey&) = default;
};

// Asset and value blinding factors: 32 bytes shown as hex in reverse order.
// Never shown in debug forms.
struct BlindingFactor {
  std::array<std::uint8_t, 32> bytes{};
  std::string debug_string() const { return "BlindingFactor(***)"; }
  friend bool operator==(const BlindingFactor&, const BlindingFactor&) = default;
};

// A 32-byte scalar in memory order (the scalars of a swap proposal), masked
// in debug forms like the blinding factors it is made from.
struct Scalar32 {
  std::array<std::uint8_t, 32> bytes{};
  std::string debug_string() const { return "Scalar32(***)"; }
  friend bool operator==(const Scalar32&, const Scalar32&) = default;
};

using brevisto_types::HexBytes;

// N bytes as 2N hex characters in memory order, written lower case and read
// in either case: public keys, signatures, installation ids.
template <std::size_t N>
struct FixedHex {
  std::array<std::uint8_t, N> bytes{};
  static std::optional<FixedHex> from_hex(std::string_view text) {
    auto decoded = elements::hex_decode(text);
    if (!decoded || decoded->size() != N) return std::nullopt;
    FixedHex v;
    std::copy(decoded->begin(), decoded->end(), v.bytes.begin());
    return v;
  }
  std::string to_hex() const { return elements::hex_encode(elements::ByteView(bytes.data(), N)); }
  std::string debug_string() const { return to_hex(); }
  friend auto operator<=>(const FixedHex&, const FixedHex&) = default;
};
// A compressed secp256k1 public key (33 bytes, 66 hex characters).
using PublicKey33 = FixedHex<33>;
// An x-only secp256k1 public key (32 bytes).
using XOnlyPublicKey = FixedHex<32>;
// A BIP-340 Schnorr signature (64 bytes).
using SchnorrSignature = FixedHex<64>;

// One-field wrappers of text and of bytes: written as the value itself. A
// JSON value of the wrong kind fails naming the wrapper ("expected tuple
// struct Ticker"), a value of the right kind that does not parse with the
// inner value's own error.

// An asset's ticker text.
struct Ticker {
  std::string value;
  static constexpr std::string_view kTupleStruct = "tuple struct Ticker";
  Ticker() = default;
  Ticker(std::string v) : value(std::move(v)) {}  // NOLINT: a ticker is its text
  Ticker(const char* v) : value(v) {}             // NOLINT
  operator const std::string&() const { return value; }  // NOLINT
  std::string debug_string() const { return value; }
  friend auto operator<=>(const Ticker&, const Ticker&) = default;
  friend bool operator==(const Ticker&, const Ticker&) = default;
};
// The key a contact is known by, as text.
struct ContactKey {
  std::string value;
  static constexpr std::string_view kTupleStruct = "tuple struct ContactKey";
  std::string debug_string() const { return value; }
  friend auto operator<=>(const ContactKey&, const ContactKey&) = default;
};
// The id of one order submission, as text.
struct SubmitId {
  std::string value;
  static constexpr std::string_view kTupleStruct = "tuple struct SubmitId";
  std::string debug_string() const { return value; }
  friend auto operator<=>(const SubmitId&, const SubmitId&) = default;
};
// The random 16-byte id of one installation: 32 lower-case hex digits of its
// bytes in natural order (either case read).
struct InstallId {
  std::array<std::uint8_t, 16> bytes{};
  static constexpr std::string_view kTupleStruct = "tuple struct InstallId";
  static std::optional<InstallId> from_hex(std::string_view text);
  std::string to_hex() const { return elements::hex_encode(elements::ByteView(bytes.data(), bytes.size())); }
  std::string debug_string() const { return to_hex(); }
  friend auto operator<=>(const InstallId&, const InstallId&) = default;
};

// A Liquid address. Read from its text, which must parse as an address of
// one of the Liquid networks (mainnet, testnet, regtest) with the checks of
// elements::parse_address; kept and written as that same text, so hashed
// records keep their bytes. Callers that know their network check it with
// is_on().
class LiquidAddress {
 public:
  LiquidAddress() = default;
  static std::expected<LiquidAddress, elements::AddressError> parse(std::string_view text);
  static LiquidAddress from_address(const elements::Address& address);

  const std::string& text() const { return text_; }
  const elements::Address& address() const { return address_; }
  bool is_on(const elements::AddressParams& params) const { return !text_.empty() && address_.params == params; }
  bool is_confidential() const { return address_.is_confidential(); }
  std::string debug_string() const { return text_; }

  friend bool operator==(const LiquidAddress& a, const LiquidAddress& b) { return a.text_ == b.text_; }

 private:
  std::string text_;
  elements::Address address_;
};

using brevisto_types::AssetId;
using brevisto_types::NormalFloat;
inline NormalFloat zero_float() { return *NormalFloat::make(0.0); }

// Ids of the market sub-API: bare unsigned numbers.
struct OrdId {
  std::uint64_t value = 0;
  static constexpr std::string_view kTupleStruct = "tuple struct OrdId";
  std::string debug_string() const { return "OrdId(" + std::to_string(value) + ")"; }
  friend auto operator<=>(const OrdId&, const OrdId&) = default; };
struct HistId {
  std::uint64_t value = 0;
  static constexpr std::string_view kTupleStruct = "tuple struct HistId";
  std::string debug_string() const { return "HistId(" + std::to_string(value) + ")"; }
  friend auto operator<=>(const HistId&, const HistId&) = default; };
struct QuoteId {
  std::uint64_t value = 0;
  static constexpr std::string_view kTupleStruct = "tuple struct QuoteId";
  std::string debug_string() const { return "QuoteId(" + std::to_string(value) + ")"; }
  friend auto operator<=>(const QuoteId&, const QuoteId&) = default; };
struct QuoteSubId {
  std::uint64_t value = 0;
  static constexpr std::string_view kTupleStruct = "tuple struct QuoteSubId";
  std::string debug_string() const { return "QuoteSubId(" + std::to_string(value) + ")"; }
  friend auto operator<=>(const QuoteSubId&, const QuoteSubId&) = default; };

enum class AssetType { Base, Quote };
enum class TradeDir { Sell, Buy };
enum class MarketType { Stablecoin, Amp, Token };
enum class HistStatus { Mempool, Confirmed, TxConflict, TxNotFound, Elapsed, Cancelled, UtxoInvalidated, Replaced };

template <>
struct EnumNames<AssetType> {
  static constexpr std::string_view type = "AssetType";
  static constexpr std::array<std::string_view, 2> names = {"Base", "Quote"};
  static constexpr int catch_all = -1;
};
template <>
struct EnumNames<TradeDir> {
  static constexpr std::string_view type = "TradeDir";
  static constexpr std::array<std::string_view, 2> names = {"Sell", "Buy"};
  static constexpr int catch_all = -1;
};
template <>
struct EnumNames<MarketType> {
  static constexpr std::string_view type = "MarketType";
  static constexpr std::array<std::string_view, 3> names = {"Stablecoin", "Amp", "Token"};
  static constexpr int catch_all = -1;
};
template <>
struct EnumNames<HistStatus> {
  static constexpr std::string_view type = "HistStatus";
  static constexpr std::array<std::string_view, 8> names = {"Mempool",   "Confirmed", "TxConflict",      "TxNotFound",
                                                            "Elapsed",   "Cancelled", "UtxoInvalidated", "Replaced"};
  static constexpr int catch_all = -1;
};

// A fraction in [0, 1): an absent value gives 0.001. The two bounds are
// checked in order; a value that is not a number fails the first.
enum class FractionError { BelowZero, NotBelowOne };
std::string_view text(FractionError e);
std::expected<double, FractionError> fraction_or_default(std::optional<double> value);

struct QuoteSuccess {
  QuoteId quote_id;
  std::uint64_t base_amount = 0;
  std::uint64_t quote_amount = 0;
  std::uint64_t server_fee = 0;
  std::uint64_t fixed_fee = 0;
  brevisto_types::DurationMs ttl;
  static const RecordDesc& desc();
  friend bool operator==(const QuoteSuccess&, const QuoteSuccess&) = default;
};
struct QuoteLowBalance {
  std::uint64_t base_amount = 0;
  std::uint64_t quote_amount = 0;
  std::uint64_t server_fee = 0;
  std::uint64_t fixed_fee = 0;
  std::uint64_t available = 0;
  static const RecordDesc& desc();
  friend bool operator==(const QuoteLowBalance&, const QuoteLowBalance&) = default;
};
struct QuoteError {
  std::string error_msg;
  static const RecordDesc& desc();
  friend bool operator==(const QuoteError&, const QuoteError&) = default;
};
struct QuoteStatus {
  std::variant<QuoteSuccess, QuoteLowBalance, QuoteError> value;
  static constexpr std::string_view kType = "QuoteStatus";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 3> kNames = {"Success", "LowBalance", "Error"};
  friend bool operator==(const QuoteStatus&, const QuoteStatus&) = default;
};

// ---- codecs -----------------------------------------------------------------

bool read_hash32(Reader& r, Hash32& v);
bool read_blinding_factor(Reader& r, BlindingFactor& v);
bool read_scalar32(Reader& r, Scalar32& v);
bool read_hex_bytes(Reader& r, HexBytes& v);
std::string reversed_hex(const std::array<std::uint8_t, 32>& bytes);
bool read_outpoint(Reader& r, OutPoint& v);
bool read_secret_key(Reader& r, SecretKey& v);
bool read_txid(Reader& r, Txid& v);
bool read_asset_id(Reader& r, AssetId& v);
bool read_normal_float(Reader& r, brevisto_types::NormalFloat& v);
bool read_asset_precision(Reader& r, brevisto_types::AssetPrecision& v);
bool read_liquid_address(Reader& r, LiquidAddress& v);
bool read_fixed_hex(Reader& r, std::uint8_t* bytes, std::size_t n);

template <>
struct Codec<Hash32> {
  static bool read(Reader& r, Hash32& v) { return read_hash32(r, v); }
  static void write(std::string& out, const Hash32& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};
template <>
struct Codec<BlindingFactor> {
  static bool read(Reader& r, BlindingFactor& v) { return read_blinding_factor(r, v); }
  static void write(std::string& out, const BlindingFactor& v, const WriteOptions&) {
    write_json_string(out, reversed_hex(v.bytes));
  }
};
template <>
struct Codec<Scalar32> {
  static bool read(Reader& r, Scalar32& v) { return read_scalar32(r, v); }
  static void write(std::string& out, const Scalar32& v, const WriteOptions&) {
    write_json_string(out, elements::hex_encode(elements::ByteView(v.bytes.data(), v.bytes.size())));
  }
};
template <>
struct Codec<HexBytes> {
  static bool read(Reader& r, HexBytes& v) { return read_hex_bytes(r, v); }
  static void write(std::string& out, const HexBytes& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};
template <>
struct Codec<OutPoint> {
  static bool read(Reader& r, OutPoint& v) { return read_outpoint(r, v); }
  static void write(std::string& out, const OutPoint& v, const WriteOptions&) {
    write_json_string(out, "[elements]" + v.to_string());
  }
};
template <>
struct Codec<SecretKey> {
  static bool read(Reader& r, SecretKey& v) { return read_secret_key(r, v); }
  static void write(std::string& out, const SecretKey& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};
template <>
struct Codec<Txid> {
  static bool read(Reader& r, Txid& v) { return read_txid(r, v); }
  static void write(std::string& out, const Txid& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};
template <>
struct Codec<AssetId> {
  static bool read(Reader& r, AssetId& v) { return read_asset_id(r, v); }
  static void write(std::string& out, const AssetId& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};

template <std::size_t N>
struct Codec<FixedHex<N>> {
  static bool read(Reader& r, FixedHex<N>& v) { return read_fixed_hex(r, v.bytes.data(), N); }
  static void write(std::string& out, const FixedHex<N>& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};
// The text wrappers: a string, or an error naming the wrapper.
bool read_text_wrapper(Reader& r, std::string& v, std::string_view tuple_struct);
template <class T>
  requires(std::is_same_v<T, Ticker> || std::is_same_v<T, ContactKey> || std::is_same_v<T, SubmitId>)
struct Codec<T> {
  static bool read(Reader& r, T& v) { return read_text_wrapper(r, v.value, T::kTupleStruct); }
  static void write(std::string& out, const T& v, const WriteOptions&) { write_json_string(out, v.value); }
};
bool read_install_id(Reader& r, InstallId& v);
template <>
struct Codec<InstallId> {
  static bool read(Reader& r, InstallId& v) { return read_install_id(r, v); }
  static void write(std::string& out, const InstallId& v, const WriteOptions&) { write_json_string(out, v.to_hex()); }
};
template <>
struct Codec<LiquidAddress> {
  static bool read(Reader& r, LiquidAddress& v) { return read_liquid_address(r, v); }
  static void write(std::string& out, const LiquidAddress& v, const WriteOptions&) { write_json_string(out, v.text()); }
};

// Single-number wrappers: the bare number.
template <class T>
  requires requires(T t) {
    t.value;
    requires std::is_arithmetic_v<decltype(t.value)>;
    requires sizeof(T) == sizeof(t.value);
  }
struct Codec<T> {
  using V = decltype(T::value);
  static bool read(Reader& r, T& v) {
    // A named wrapper's errors name the wrapper, not the number inside.
    if constexpr (requires { T::kTupleStruct; }) {
      return read_unsigned(r, v.value, std::numeric_limits<V>::max(), T::kTupleStruct);
    } else {
      return Codec<V>::read(r, v.value);
    }
  }
  static void write(std::string& out, const T& v, const WriteOptions& opt) { Codec<V>::write(out, v.value, opt); }
};

template <>
struct Codec<brevisto_types::NormalFloat> {
  static bool read(Reader& r, brevisto_types::NormalFloat& v) { return read_normal_float(r, v); }
  static bool read_optional(Reader& r, std::optional<brevisto_types::NormalFloat>& v);
  static void write(std::string& out, const brevisto_types::NormalFloat& v, const WriteOptions&) {
    write_json_double(out, v.value());
  }
};
template <>
struct Codec<brevisto_types::AssetPrecision> {
  static bool read(Reader& r, brevisto_types::AssetPrecision& v) { return read_asset_precision(r, v); }
  static void write(std::string& out, const brevisto_types::AssetPrecision& v, const WriteOptions&) {
    write_json_u64(out, v.value());
  }
};

// ---- records shared by several groups ---------------------------------------

// One market: the base and the quote asset.
struct AssetPair {
  AssetId base;
  AssetId quote;
  BREVISTO_API_REC(AssetPair);
};

// One candle of a chart (plain floats).
struct ChartPoint {
  std::string time;
  double open = 0;
  double close = 0;
  double high = 0;
  double low = 0;
  double volume = 0;
  BREVISTO_API_REC(ChartPoint);
};

// The trading API's unspent output; the blinding factors are masked in
// debug forms.
struct Utxo {
  Txid txid;
  std::uint32_t vout = 0;
  AssetId asset;
  BlindingFactor asset_bf;
  std::uint64_t value = 0;
  BlindingFactor value_bf;
  std::optional<HexBytes> redeem_script;
  BREVISTO_API_REC(Utxo);
};

}  // namespace brevisto_api

// Text forms of the side enumerations; they honour a requested width and
// alignment ("{:>5}").
template <>
struct fmt::formatter<brevisto_api::TradeDir> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(brevisto_api::TradeDir v, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(brevisto_api::enum_name(v), ctx);
  }
};
template <>
struct fmt::formatter<brevisto_api::AssetType> : fmt::formatter<std::string_view> {
  template <class Context>
  auto format(brevisto_api::AssetType v, Context& ctx) const {
    return fmt::formatter<std::string_view>::format(brevisto_api::enum_name(v), ctx);
  }
};

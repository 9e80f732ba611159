#include "brevisto_api/values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "brevisto_types/json_number.h"

namespace brevisto_types {
void debug_fmt(brevisto_types::DebugFormatter& f, const AssetId& id) { f.write(id.to_hex()); }
void debug_fmt(brevisto_types::DebugFormatter& f, const HexBytes& bytes) { f.write(bytes.to_hex()); }
}  // namespace brevisto_types

namespace brevisto_api {

namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool reversed_from_hex(std::string_view text, std::array<std::uint8_t, 32>& bytes) {
  if (text.size() != 64) return false;
  for (std::size_t i = 0; i < 32; ++i) {
    const int hi = hex_value(text[2 * i]);
    const int lo = hex_value(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[31 - i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return true;
}

std::string reversed_to_hex(const std::array<std::uint8_t, 32>& bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(64);
  for (std::size_t i = 0; i < 32; ++i) {
    const std::uint8_t b = bytes[31 - i];
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

template <class T>
bool read_reversed(Reader& r, T& v, std::string_view expected) {
  std::string text;
  if (!r.read_string(text)) return false;
  if (!reversed_from_hex(text, v.bytes)) return r.invalid_value(fmt::format("string \"{}\"", text), expected);
  return true;
}

}  // namespace

std::optional<Hash32> Hash32::from_hex(std::string_view text) {
  Hash32 h;
  if (!reversed_from_hex(text, h.bytes)) return std::nullopt;
  return h;
}
std::string Hash32::to_hex() const { return reversed_to_hex(bytes); }

std::string Hash32::debug_string() const { return "Hash32(" + to_hex() + ")"; }
std::string Txid::debug_string() const { return to_hex(); }

std::optional<Txid> Txid::from_hex(std::string_view text) {
  Txid h;
  if (!reversed_from_hex(text, h.bytes)) return std::nullopt;
  return h;
}
std::string Txid::to_hex() const { return reversed_to_hex(bytes); }

std::string reversed_hex(const std::array<std::uint8_t, 32>& bytes) { return reversed_to_hex(bytes); }

bool read_blinding_factor(Reader& r, BlindingFactor& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  // The text is secret: it stays out of the error.
  if (!reversed_from_hex(text, v.bytes)) return r.invalid_value("string", "a hex string of 32 bytes");
  return true;
}

bool read_scalar32(Reader& r, Scalar32& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  auto bytes = elements::hex_decode(text);
  if (!bytes || bytes->size() != 32) return r.invalid_value("string", "a hex string of 32 bytes");
  std::copy(bytes->begin(), bytes->end(), v.bytes.begin());
  return true;
}

bool read_hex_bytes(Reader& r, HexBytes& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  auto bytes = elements::hex_decode(text);
  if (!bytes) return r.invalid_value(fmt::format("string \"{}\"", text), "a hex string");
  v.bytes = std::move(*bytes);
  return true;
}

bool read_hash32(Reader& r, Hash32& v) { return read_reversed(r, v, "a hex string of 32 bytes"); }
bool read_txid(Reader& r, Txid& v) { return read_reversed(r, v, "a hex-encoded transaction id"); }
bool read_asset_id(Reader& r, AssetId& v) { return read_reversed(r, v, "a hex-encoded asset id"); }

std::string OutPoint::to_string() const { return txid.to_hex() + ":" + std::to_string(vout); }

bool read_outpoint(Reader& r, OutPoint& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  std::string_view s = text;
  if (s.starts_with("[elements]")) s.remove_prefix(10);
  const auto colon = s.find(':');
  std::uint32_t vout = 0;
  const char* end = s.data() + s.size();
  bool ok = colon == 64 && reversed_from_hex(s.substr(0, 64), v.txid.bytes) && colon + 1 < s.size();
  if (ok) {
    auto [p, ec] = std::from_chars(s.data() + colon + 1, end, vout);
    ok = ec == std::errc() && p == end;
  }
  if (!ok) return r.invalid_value(fmt::format("string \"{}\"", text), "an outpoint <txid>:<vout>");
  v.vout = vout;
  return true;
}

namespace {
// The secp256k1 group order, big-endian.
constexpr std::array<std::uint8_t, 32> kOrder = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE,
    0xBA, 0xAE, 0xDC, 0xE6, 0xAF, 0x48, 0xA0, 0x3B, 0xBF, 0xD2, 0x5E, 0x8C, 0xD0, 0x36, 0x41, 0x41};
}  // namespace

std::optional<SecretKey> SecretKey::from_hex(std::string_view text) {
  if (text.size() != 64) return std::nullopt;
  SecretKey k;
  for (std::size_t i = 0; i < 32; ++i) {
    const int hi = hex_value(text[2 * i]);
    const int lo = hex_value(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    k.bytes[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  const bool zero = std::all_of(k.bytes.begin(), k.bytes.end(), [](std::uint8_t b) { return b == 0; });
  if (zero || !std::lexicographical_compare(k.bytes.begin(), k.bytes.end(), kOrder.begin(), kOrder.end())) {
    return std::nullopt;
  }
  return k;
}

std::string SecretKey::to_hex() const {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (const std::uint8_t b : bytes) {
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

bool read_secret_key(Reader& r, SecretKey& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  auto k = SecretKey::from_hex(text);
  // The key text itself stays out of the error.
  if (!k) return r.invalid_value("string", "a hex string representing 32 byte SecretKey");
  v = *k;
  return true;
}

BREVISTO_API_RECORD(QuoteSuccess, BREVISTO_FIELD(QuoteSuccess, quote_id), BREVISTO_FIELD(QuoteSuccess, base_amount),
                    BREVISTO_FIELD(QuoteSuccess, quote_amount), BREVISTO_FIELD(QuoteSuccess, server_fee),
                    BREVISTO_FIELD(QuoteSuccess, fixed_fee), BREVISTO_FIELD(QuoteSuccess, ttl))
BREVISTO_API_RECORD(QuoteLowBalance, BREVISTO_FIELD(QuoteLowBalance, base_amount),
                    BREVISTO_FIELD(QuoteLowBalance, quote_amount), BREVISTO_FIELD(QuoteLowBalance, server_fee),
                    BREVISTO_FIELD(QuoteLowBalance, fixed_fee), BREVISTO_FIELD(QuoteLowBalance, available))
BREVISTO_API_RECORD(QuoteError, BREVISTO_FIELD(QuoteError, error_msg))

bool read_normal_float(Reader& r, brevisto_types::NormalFloat& v) {
  double x = 0;
  if (!r.read_f64(x)) return false;
  auto made = brevisto_types::NormalFloat::make(x);
  if (!made) return r.fail(made.error().text());
  v = *made;
  return true;
}

bool Codec<brevisto_types::NormalFloat>::read_optional(Reader& r, std::optional<brevisto_types::NormalFloat>& v) {
  NormalFloat x = zero_float();
  if (!read_normal_float(r, x)) return false;
  v = x;
  return true;
}

std::expected<LiquidAddress, elements::AddressError> LiquidAddress::parse(std::string_view text) {
  static constexpr const elements::AddressParams* kNetworks[] = {&elements::kLiquidParams,
                                                                 &elements::kLiquidTestnetParams,
                                                                 &elements::kElementsRegtestParams};
  std::optional<elements::AddressError> first_error;
  for (const elements::AddressParams* params : kNetworks) {
    auto parsed = elements::parse_address(text, *params);
    if (parsed) {
      LiquidAddress a;
      a.text_ = std::string(text);
      a.address_ = std::move(*parsed);
      return a;
    }
    // A valid address of another network is tried there; any other reason
    // is the reason the text is refused.
    if (parsed.error() != elements::AddressError::WrongNetwork && !first_error) first_error = parsed.error();
  }
  return std::unexpected(first_error.value_or(elements::AddressError::WrongNetwork));
}

LiquidAddress LiquidAddress::from_address(const elements::Address& address) {
  LiquidAddress a;
  a.text_ = address.to_string();
  a.address_ = address;
  return a;
}

bool read_liquid_address(Reader& r, LiquidAddress& v) {
  std::string text;
  if (!r.read_string(text)) return false;
  auto parsed = LiquidAddress::parse(text);
  if (!parsed) {
    return r.invalid_value(fmt::format("string \"{}\"", text),
                           fmt::format("a Liquid address ({})", elements::text(parsed.error())));
  }
  v = std::move(*parsed);
  return true;
}

bool read_fixed_hex(Reader& r, std::uint8_t* bytes, std::size_t n) {
  std::string text;
  if (!r.read_string(text)) return false;
  auto decoded = elements::hex_decode(text);
  if (!decoded || decoded->size() != n) {
    return r.invalid_value(fmt::format("string \"{}\"", text), fmt::format("a hex string of {} bytes", n));
  }
  std::copy(decoded->begin(), decoded->end(), bytes);
  return true;
}

bool read_text_wrapper(Reader& r, std::string& v, std::string_view tuple_struct) {
  if (r.peek() != Reader::Kind::String) return r.invalid_type(tuple_struct);
  return r.read_string(v);
}

std::optional<InstallId> InstallId::from_hex(std::string_view text) {
  const auto bytes = elements::hex_decode(text);
  if (!bytes || bytes->size() != 16) return std::nullopt;
  InstallId id;
  std::copy(bytes->begin(), bytes->end(), id.bytes.begin());
  return id;
}

bool read_install_id(Reader& r, InstallId& v) {
  if (r.peek() != Reader::Kind::String) return r.invalid_type(InstallId::kTupleStruct);
  std::string text;
  if (!r.read_string(text)) return false;
  const auto id = InstallId::from_hex(text);
  if (!id) return r.invalid_value(fmt::format("string \"{}\"", text), "32 hex digits");
  v = *id;
  return true;
}

bool read_asset_precision(Reader& r, brevisto_types::AssetPrecision& v) {
  std::uint64_t x = 0;
  if (!read_unsigned(r, x, 255, "u8")) return false;
  auto made = brevisto_types::AssetPrecision::make(x);
  if (!made) return r.fail(made.error().text());
  v = *made;
  return true;
}

std::string_view text(FractionError e) {
  switch (e) {
    case FractionError::BelowZero: return "fraction must be at least 0";
    case FractionError::NotBelowOne: return "fraction must be below 1";
  }
  return "invalid fraction";
}

std::expected<double, FractionError> fraction_or_default(std::optional<double> value) {
  const double v = value.value_or(0.001);
  if (!(v >= 0.0)) return std::unexpected(FractionError::BelowZero);
  if (!(v < 1.0)) return std::unexpected(FractionError::NotBelowOne);
  return v;
}

#define F(T, m) BREVISTO_FIELD(T, m)
BREVISTO_API_RECORD(AssetPair, F(AssetPair, base), F(AssetPair, quote))
BREVISTO_API_RECORD(ChartPoint, F(ChartPoint, time), F(ChartPoint, open), F(ChartPoint, close), F(ChartPoint, high),
                    F(ChartPoint, low), F(ChartPoint, volume))
BREVISTO_API_RECORD(Utxo, F(Utxo, txid), F(Utxo, vout), F(Utxo, asset), F(Utxo, asset_bf), F(Utxo, value),
                    F(Utxo, value_bf), F(Utxo, redeem_script))
#undef F

}  // namespace brevisto_api

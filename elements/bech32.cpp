#include "elements/bech32.h"

#include <array>

namespace elements {
namespace {

constexpr char kCharset[] = "qpzry9x8gf2tvdw0s3jn54khce6mua7l";

constexpr std::array<std::int8_t, 128> make_rev() {
  std::array<std::int8_t, 128> rev{};
  for (auto& r : rev) r = -1;
  for (int i = 0; i < 32; ++i) {
    rev[static_cast<unsigned char>(kCharset[i])] = static_cast<std::int8_t>(i);
    const char c = kCharset[i];
    if (c >= 'a' && c <= 'z') rev[static_cast<unsigned char>(c - 'a' + 'A')] = static_cast<std::int8_t>(i);
  }
  return rev;
}
constexpr auto kRev = make_rev();

// One checksum family: its polymod, checksum length and the two constants.
struct Family {
  std::uint64_t (*polymod)(const Bytes&);
  std::size_t checksum_len;
  std::uint64_t constant_plain;
  std::uint64_t constant_m;
};

std::uint64_t bech32_polymod(const Bytes& values) {
  std::uint32_t chk = 1;
  for (const std::uint8_t v : values) {
    const std::uint8_t top = static_cast<std::uint8_t>(chk >> 25);
    chk = ((chk & 0x1ffffff) << 5) ^ v;
    if (top & 1) chk ^= 0x3b6a57b2;
    if (top & 2) chk ^= 0x26508e6d;
    if (top & 4) chk ^= 0x1ea119fa;
    if (top & 8) chk ^= 0x3d4233dd;
    if (top & 16) chk ^= 0x2a1462b3;
  }
  return chk;
}

std::uint64_t blech32_polymod(const Bytes& values) {
  std::uint64_t chk = 1;
  for (const std::uint8_t v : values) {
    const std::uint8_t top = static_cast<std::uint8_t>(chk >> 55);
    chk = ((chk & 0x7fffffffffffffULL) << 5) ^ v;
    if (top & 1) chk ^= 0x7d52fba40bd886ULL;
    if (top & 2) chk ^= 0x5e8dbf1a03950cULL;
    if (top & 4) chk ^= 0x1c3a3c74072a18ULL;
    if (top & 8) chk ^= 0x385d72fa0e5139ULL;
    if (top & 16) chk ^= 0x7093e5a608865bULL;
  }
  return chk;
}

constexpr Family kBech32{bech32_polymod, 6, 1, 0x2bc830a3};
constexpr Family kBlech32{blech32_polymod, 12, 1, 0x455972a3350f7a1ULL};

Bytes expand_hrp(std::string_view hrp) {
  Bytes out;
  out.reserve(hrp.size() * 2 + 1);
  for (const char c : hrp) out.push_back(static_cast<std::uint8_t>(c) >> 5);
  out.push_back(0);
  for (const char c : hrp) out.push_back(static_cast<std::uint8_t>(c) & 31);
  return out;
}

char to_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string encode(const Family& fam, std::string_view hrp, ByteView data, Bech32Variant variant) {
  std::string lower_hrp;
  for (const char c : hrp) lower_hrp.push_back(to_lower(c));
  Bytes values = expand_hrp(lower_hrp);
  values.insert(values.end(), data.begin(), data.end());
  values.resize(values.size() + fam.checksum_len, 0);
  const std::uint64_t mod =
      fam.polymod(values) ^ (variant == Bech32Variant::Bech32 ? fam.constant_plain : fam.constant_m);
  std::string out = lower_hrp;
  out.push_back('1');
  for (const std::uint8_t d : data) out.push_back(kCharset[d & 31]);
  for (std::size_t i = 0; i < fam.checksum_len; ++i) {
    out.push_back(kCharset[(mod >> (5 * (fam.checksum_len - 1 - i))) & 31]);
  }
  return out;
}

std::expected<Bech32Decoded, Bech32Error> decode(const Family& fam, std::string_view text,
                                                 std::size_t limit) {
  if (text.size() > limit) return std::unexpected(Bech32Error::TooLong);
  bool lower = false, upper = false;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 33 || u > 126) return std::unexpected(Bech32Error::InvalidCharacter);
    if (c >= 'a' && c <= 'z') lower = true;
    if (c >= 'A' && c <= 'Z') upper = true;
  }
  if (lower && upper) return std::unexpected(Bech32Error::MixedCase);
  const std::size_t pos = text.rfind('1');
  if (pos == std::string_view::npos) return std::unexpected(Bech32Error::NoSeparator);
  if (pos == 0) return std::unexpected(Bech32Error::EmptyHrp);
  if (text.size() - pos - 1 < fam.checksum_len) return std::unexpected(Bech32Error::TooShort);
  Bech32Decoded out;
  for (std::size_t i = 0; i < pos; ++i) out.hrp.push_back(to_lower(text[i]));
  Bytes values = expand_hrp(out.hrp);
  for (std::size_t i = pos + 1; i < text.size(); ++i) {
    const std::int8_t v = kRev[static_cast<unsigned char>(text[i])];
    if (v < 0) return std::unexpected(Bech32Error::InvalidCharacter);
    values.push_back(static_cast<std::uint8_t>(v));
  }
  const std::uint64_t mod = fam.polymod(values);
  if (mod == fam.constant_plain) {
    out.variant = Bech32Variant::Bech32;
  } else if (mod == fam.constant_m) {
    out.variant = Bech32Variant::Bech32m;
  } else {
    return std::unexpected(Bech32Error::BadChecksum);
  }
  const std::size_t data_start = out.hrp.size() * 2 + 1;
  out.data.assign(values.begin() + static_cast<std::ptrdiff_t>(data_start),
                  values.end() - static_cast<std::ptrdiff_t>(fam.checksum_len));
  return out;
}

}  // namespace

std::string_view text(Bech32Error e) {
  switch (e) {
    case Bech32Error::InvalidCharacter: return "invalid bech32 character";
    case Bech32Error::MixedCase: return "mixed case in bech32 text";
    case Bech32Error::NoSeparator: return "missing bech32 separator";
    case Bech32Error::EmptyHrp: return "empty bech32 human-readable part";
    case Bech32Error::TooShort: return "bech32 text too short";
    case Bech32Error::TooLong: return "bech32 text too long";
    case Bech32Error::BadChecksum: return "invalid bech32 checksum";
    case Bech32Error::InvalidPadding: return "invalid bech32 padding";
    case Bech32Error::HrpMismatch: return "unexpected human-readable part";
    case Bech32Error::InvalidWitnessVersion: return "invalid witness version";
    case Bech32Error::InvalidProgramLength: return "invalid witness program length";
    case Bech32Error::WrongVariant: return "wrong checksum variant for witness version";
  }
  return "unknown bech32 error";
}

std::string bech32_encode(std::string_view hrp, ByteView data, Bech32Variant variant) {
  return encode(kBech32, hrp, data, variant);
}
std::expected<Bech32Decoded, Bech32Error> bech32_decode(std::string_view text, std::size_t limit) {
  return decode(kBech32, text, limit);
}
std::string blech32_encode(std::string_view hrp, ByteView data, Bech32Variant variant) {
  return encode(kBlech32, hrp, data, variant);
}
std::expected<Bech32Decoded, Bech32Error> blech32_decode(std::string_view text, std::size_t limit) {
  return decode(kBlech32, text, limit);
}

std::optional<Bytes> convert_bits(ByteView in, int from, int to, bool pad) {
  std::uint32_t acc = 0;
  int bits = 0;
  const std::uint32_t maxv = (1u << to) - 1;
  Bytes out;
  out.reserve(in.size() * static_cast<std::size_t>(from) / static_cast<std::size_t>(to) + 1);
  for (const std::uint8_t v : in) {
    if ((v >> from) != 0) return std::nullopt;
    acc = ((acc << from) | v) & 0xffffff;
    bits += from;
    while (bits >= to) {
      bits -= to;
      out.push_back(static_cast<std::uint8_t>((acc >> bits) & maxv));
    }
  }
  if (pad) {
    if (bits > 0) out.push_back(static_cast<std::uint8_t>((acc << (to - bits)) & maxv));
  } else if (bits >= from || ((acc << (to - bits)) & maxv) != 0) {
    return std::nullopt;
  }
  return out;
}

std::optional<Bech32Error> check_witness_program(std::uint8_t version, std::size_t program_size) {
  if (version > 16) return Bech32Error::InvalidWitnessVersion;
  if (version == 0 && program_size != 20 && program_size != 32) {
    return Bech32Error::InvalidProgramLength;
  }
  if (program_size < 2 || program_size > 40) return Bech32Error::InvalidProgramLength;
  return std::nullopt;
}

std::expected<std::string, Bech32Error> segwit_encode(std::string_view hrp, std::uint8_t version,
                                                      ByteView program) {
  if (auto err = check_witness_program(version, program.size())) return std::unexpected(*err);
  Bytes data{version};
  const auto five = convert_bits(program, 8, 5, true);
  data.insert(data.end(), five->begin(), five->end());
  return bech32_encode(hrp, data, version == 0 ? Bech32Variant::Bech32 : Bech32Variant::Bech32m);
}

std::expected<SegwitProgram, Bech32Error> segwit_decode(std::string_view hrp,
                                                        std::string_view text) {
  auto dec = bech32_decode(text);
  if (!dec) return std::unexpected(dec.error());
  std::string want;
  for (const char c : hrp) want.push_back(to_lower(c));
  if (dec->hrp != want) return std::unexpected(Bech32Error::HrpMismatch);
  if (dec->data.empty()) return std::unexpected(Bech32Error::InvalidWitnessVersion);
  SegwitProgram out;
  out.version = dec->data[0];
  if (out.version > 16) return std::unexpected(Bech32Error::InvalidWitnessVersion);
  auto prog = convert_bits(ByteView(dec->data).subspan(1), 5, 8, false);
  if (!prog) return std::unexpected(Bech32Error::InvalidPadding);
  out.program = std::move(*prog);
  if (auto err = check_witness_program(out.version, out.program.size())) {
    return std::unexpected(*err);
  }
  const auto want_variant = out.version == 0 ? Bech32Variant::Bech32 : Bech32Variant::Bech32m;
  if (dec->variant != want_variant) return std::unexpected(Bech32Error::WrongVariant);
  return out;
}

}  // namespace elements

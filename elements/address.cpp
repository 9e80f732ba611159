#include "elements/address.h"

#include <algorithm>

#include "elements/base58.h"
#include "elements/bech32.h"
#include "elements/script.h"
#include "base/secp_context.h"

namespace elements {
namespace {

constexpr AddressParams kKnownParams[] = {kLiquidParams, kLiquidTestnetParams,
                                          kElementsRegtestParams};

struct BitcoinParams {
  std::uint8_t p2pkh;
  std::uint8_t p2sh;
  std::string_view hrp;
};

BitcoinParams bitcoin_params(BitcoinNetwork n) {
  switch (n) {
    case BitcoinNetwork::Main: return {0, 5, "bc"};
    case BitcoinNetwork::Testnet: return {111, 196, "tb"};
    case BitcoinNetwork::Regtest: return {111, 196, "bcrt"};
  }
  return {0, 5, "bc"};
}

std::string lower_hrp_of(std::string_view text) {
  const std::size_t pos = text.rfind('1');
  if (pos == std::string_view::npos) return {};
  std::string hrp(text.substr(0, pos));
  for (char& c : hrp) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return hrp;
}

bool valid_pubkey(ByteView key) {
  if (key.size() != 33 || (key[0] != 0x02 && key[0] != 0x03)) return false;
  secp256k1_pubkey pk;
  return secp256k1_ec_pubkey_parse(base::secp_context(), &pk, key.data(), key.size()) == 1;
}

AddressError from_bech32(Bech32Error e) {
  switch (e) {
    case Bech32Error::BadChecksum: return AddressError::BadChecksum;
    case Bech32Error::InvalidWitnessVersion: return AddressError::InvalidWitnessVersion;
    case Bech32Error::InvalidProgramLength: return AddressError::InvalidWitnessProgram;
    case Bech32Error::WrongVariant: return AddressError::WrongChecksumVariant;
    case Bech32Error::InvalidPadding: return AddressError::InvalidWitnessProgram;
    case Bech32Error::HrpMismatch: return AddressError::WrongNetwork;
    default: return AddressError::InvalidEncoding;
  }
}

// Splits decoded 5-bit segwit data into version and 8-bit payload and checks
// the variant rule and (after removing `prefix_len` key bytes) the program.
std::expected<SegwitProgram, AddressError> segwit_payload(const Bech32Decoded& dec,
                                                          std::size_t prefix_len) {
  if (dec.data.empty()) return std::unexpected(AddressError::InvalidWitnessVersion);
  SegwitProgram out;
  out.version = dec.data[0];
  if (out.version > 16) return std::unexpected(AddressError::InvalidWitnessVersion);
  auto bytes = convert_bits(ByteView(dec.data).subspan(1), 5, 8, false);
  if (!bytes) return std::unexpected(AddressError::InvalidWitnessProgram);
  if (bytes->size() < prefix_len) return std::unexpected(AddressError::InvalidWitnessProgram);
  if (auto err = check_witness_program(out.version, bytes->size() - prefix_len)) {
    return std::unexpected(from_bech32(*err));
  }
  const auto want = out.version == 0 ? Bech32Variant::Bech32 : Bech32Variant::Bech32m;
  if (dec.variant != want) return std::unexpected(AddressError::WrongChecksumVariant);
  out.program = std::move(*bytes);
  return out;
}

std::expected<Address, AddressError> parse_segwit(std::string_view text, const AddressParams& params,
                                                  bool confidential) {
  auto dec = confidential ? blech32_decode(text) : bech32_decode(text);
  if (!dec) return std::unexpected(from_bech32(dec.error()));
  auto sw = segwit_payload(*dec, confidential ? 33 : 0);
  if (!sw) return std::unexpected(sw.error());
  Address a;
  a.kind = AddressKind::Segwit;
  a.params = params;
  a.witness_version = sw->version;
  if (confidential) {
    if (!valid_pubkey(ByteView(sw->program).first(33))) {
      return std::unexpected(AddressError::InvalidBlindingKey);
    }
    BlindingPubkey key{};
    std::copy_n(sw->program.begin(), 33, key.begin());
    a.blinding_pubkey = key;
    a.payload.assign(sw->program.begin() + 33, sw->program.end());
  } else {
    a.payload = std::move(sw->program);
  }
  return a;
}

// Whether `text` is a valid segwit address (either checksum family) of some
// other known Liquid network, used to tell "wrong network" from "garbage".
bool is_other_network_segwit(std::string_view text, const AddressParams& params) {
  const std::string hrp = lower_hrp_of(text);
  for (const auto& other : kKnownParams) {
    if (other == params) continue;
    if (hrp == other.bech_hrp) return parse_segwit(text, other, false).has_value();
    if (hrp == other.blech_hrp) return parse_segwit(text, other, true).has_value();
  }
  return false;
}

std::expected<Address, AddressError> parse_base58(const Bytes& data, const AddressParams& params) {
  Address a;
  a.params = params;
  std::size_t hash_at = 0;
  std::uint8_t version = 0;
  if (data.size() == 21) {
    version = data[0];
    hash_at = 1;
  } else if (data.size() == 55 && data[0] == params.blinded_prefix) {
    version = data[1];
    const ByteView key = ByteView(data).subspan(2, 33);
    if (version != params.p2pkh_prefix && version != params.p2sh_prefix) {
      return std::unexpected(AddressError::UnknownPrefix);
    }
    if (!valid_pubkey(key)) return std::unexpected(AddressError::InvalidBlindingKey);
    BlindingPubkey k{};
    std::copy(key.begin(), key.end(), k.begin());
    a.blinding_pubkey = k;
    hash_at = 35;
  } else {
    for (const auto& other : kKnownParams) {
      if (other == params) continue;
      if (data.size() == 55 && data[0] == other.blinded_prefix &&
          (data[1] == other.p2pkh_prefix || data[1] == other.p2sh_prefix)) {
        return std::unexpected(AddressError::WrongNetwork);
      }
    }
    return std::unexpected(data.size() == 55 ? AddressError::UnknownPrefix
                                             : AddressError::InvalidLength);
  }
  if (version == params.p2pkh_prefix) {
    a.kind = AddressKind::P2pkh;
  } else if (version == params.p2sh_prefix) {
    a.kind = AddressKind::P2sh;
  } else {
    for (const auto& other : kKnownParams) {
      if (other != params && (version == other.p2pkh_prefix || version == other.p2sh_prefix)) {
        return std::unexpected(AddressError::WrongNetwork);
      }
    }
    return std::unexpected(AddressError::UnknownPrefix);
  }
  a.payload.assign(data.begin() + static_cast<std::ptrdiff_t>(hash_at), data.end());
  return a;
}

}  // namespace

std::string_view text(AddressError e) {
  switch (e) {
    case AddressError::InvalidEncoding: return "invalid address encoding";
    case AddressError::BadChecksum: return "invalid address checksum";
    case AddressError::WrongNetwork: return "address belongs to another network";
    case AddressError::UnknownPrefix: return "unknown address prefix";
    case AddressError::InvalidLength: return "invalid address length";
    case AddressError::InvalidWitnessVersion: return "invalid witness version";
    case AddressError::InvalidWitnessProgram: return "invalid witness program";
    case AddressError::WrongChecksumVariant: return "wrong checksum variant for witness version";
    case AddressError::InvalidBlindingKey: return "invalid blinding public key";
    case AddressError::UnsupportedScript: return "script has no address form";
  }
  return "unknown address error";
}

Bytes Address::script_pubkey() const {
  switch (kind) {
    case AddressKind::P2pkh: return p2pkh_script(payload);
    case AddressKind::P2sh: return p2sh_script(payload);
    case AddressKind::Segwit: return witness_script(witness_version, payload);
  }
  return {};
}

std::string Address::to_string() const {
  if (kind == AddressKind::Segwit) {
    Bytes raw;
    if (blinding_pubkey) raw.assign(blinding_pubkey->begin(), blinding_pubkey->end());
    raw.insert(raw.end(), payload.begin(), payload.end());
    Bytes data{witness_version};
    const auto five = convert_bits(raw, 8, 5, true);
    data.insert(data.end(), five->begin(), five->end());
    const auto variant = witness_version == 0 ? Bech32Variant::Bech32 : Bech32Variant::Bech32m;
    return blinding_pubkey ? blech32_encode(params.blech_hrp, data, variant)
                           : bech32_encode(params.bech_hrp, data, variant);
  }
  const std::uint8_t version = kind == AddressKind::P2pkh ? params.p2pkh_prefix : params.p2sh_prefix;
  Bytes data;
  if (blinding_pubkey) {
    data.push_back(params.blinded_prefix);
    data.push_back(version);
    data.insert(data.end(), blinding_pubkey->begin(), blinding_pubkey->end());
  } else {
    data.push_back(version);
  }
  data.insert(data.end(), payload.begin(), payload.end());
  return base58check_encode(data);
}

Address Address::to_unconfidential() const {
  Address a = *this;
  a.blinding_pubkey.reset();
  return a;
}

std::expected<Address, AddressError> parse_address(std::string_view text,
                                                   const AddressParams& params) {
  const std::string hrp = lower_hrp_of(text);
  if (!hrp.empty() && hrp == params.bech_hrp) return parse_segwit(text, params, false);
  if (!hrp.empty() && hrp == params.blech_hrp) return parse_segwit(text, params, true);
  auto data = base58check_decode(text, 200);
  if (data) return parse_base58(*data, params);
  if (is_other_network_segwit(text, params)) return std::unexpected(AddressError::WrongNetwork);
  if (data.error() == Base58Error::BadChecksum) return std::unexpected(AddressError::BadChecksum);
  return std::unexpected(AddressError::InvalidEncoding);
}

bool is_confidential_address(std::string_view text, const AddressParams& params) {
  const auto a = parse_address(text, params);
  return a && a->is_confidential();
}

std::expected<Address, AddressError> address_from_script(ByteView script_pubkey,
                                                         const AddressParams& params,
                                                         std::optional<BlindingPubkey> key) {
  if (key && !valid_pubkey(*key)) return std::unexpected(AddressError::InvalidBlindingKey);
  const ScriptMatch m = match_script(script_pubkey);
  Address a;
  a.params = params;
  a.blinding_pubkey = key;
  a.payload = m.payload;
  switch (m.kind) {
    case ScriptTemplate::P2pkh: a.kind = AddressKind::P2pkh; break;
    case ScriptTemplate::P2sh: a.kind = AddressKind::P2sh; break;
    case ScriptTemplate::Segwit:
      if (check_witness_program(m.witness_version, m.payload.size())) {
        return std::unexpected(AddressError::UnsupportedScript);
      }
      a.kind = AddressKind::Segwit;
      a.witness_version = m.witness_version;
      break;
    default: return std::unexpected(AddressError::UnsupportedScript);
  }
  return a;
}

Bytes BitcoinAddress::script_pubkey() const {
  switch (kind) {
    case AddressKind::P2pkh: return p2pkh_script(payload);
    case AddressKind::P2sh: return p2sh_script(payload);
    case AddressKind::Segwit: return witness_script(witness_version, payload);
  }
  return {};
}

std::string BitcoinAddress::to_string() const {
  const BitcoinParams p = bitcoin_params(network);
  if (kind == AddressKind::Segwit) {
    auto s = segwit_encode(p.hrp, witness_version, payload);
    return s ? *s : std::string{};
  }
  Bytes data{kind == AddressKind::P2pkh ? p.p2pkh : p.p2sh};
  data.insert(data.end(), payload.begin(), payload.end());
  return base58check_encode(data);
}

std::expected<BitcoinAddress, AddressError> parse_bitcoin_address(std::string_view text,
                                                                  BitcoinNetwork network) {
  const BitcoinParams p = bitcoin_params(network);
  const std::string hrp = lower_hrp_of(text);
  BitcoinAddress a;
  a.network = network;
  if (!hrp.empty() && (hrp == "bc" || hrp == "tb" || hrp == "bcrt")) {
    auto sw = segwit_decode(hrp, text);
    if (!sw) return std::unexpected(from_bech32(sw.error()));
    if (hrp != p.hrp) return std::unexpected(AddressError::WrongNetwork);
    a.kind = AddressKind::Segwit;
    a.witness_version = sw->version;
    a.payload = std::move(sw->program);
    return a;
  }
  auto data = base58check_decode(text, 200);
  if (!data) {
    return std::unexpected(data.error() == Base58Error::BadChecksum ? AddressError::BadChecksum
                                                                    : AddressError::InvalidEncoding);
  }
  if (data->size() != 21) return std::unexpected(AddressError::InvalidLength);
  const std::uint8_t version = (*data)[0];
  if (version == p.p2pkh) {
    a.kind = AddressKind::P2pkh;
  } else if (version == p.p2sh) {
    a.kind = AddressKind::P2sh;
  } else if (version == 0 || version == 5 || version == 111 || version == 196) {
    return std::unexpected(AddressError::WrongNetwork);
  } else {
    return std::unexpected(AddressError::UnknownPrefix);
  }
  a.payload.assign(data->begin() + 1, data->end());
  return a;
}

bool is_bitcoin_address(std::string_view text, BitcoinNetwork network) {
  return parse_bitcoin_address(text, network).has_value();
}

}  // namespace elements

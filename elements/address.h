#pragma once
// Liquid (Elements) and Bitcoin addresses: parsing with network and kind
// checks, writing, and the output script each address pays to.
//
// Liquid address forms, for one parameter set:
//   P2PKH / P2SH      base58check(version || hash20)
//   confidential      base58check(blinded_prefix || version || pubkey33 || hash20)
//   segwit            bech32 (v0) / bech32m (v1+) with `bech_hrp`
//   confidential sw   blech32 (v0) / blech32m (v1+) with `blech_hrp`, data =
//                     version, then pubkey33 || witness program

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include "elements/encoding.h"

namespace elements {

struct AddressParams {
  std::uint8_t p2pkh_prefix;
  std::uint8_t p2sh_prefix;
  std::uint8_t blinded_prefix;
  std::string_view bech_hrp;
  std::string_view blech_hrp;

  friend bool operator==(const AddressParams&, const AddressParams&) = default;
};

inline constexpr AddressParams kLiquidParams{57, 39, 12, "ex", "lq"};
inline constexpr AddressParams kLiquidTestnetParams{36, 19, 23, "tex", "tlq"};
inline constexpr AddressParams kElementsRegtestParams{235, 75, 4, "ert", "el"};

enum class AddressKind { P2pkh, P2sh, Segwit };

enum class AddressError {
  InvalidEncoding,        // neither base58check nor bech32/blech32 text
  BadChecksum,            // the checksum of the text does not match
  WrongNetwork,           // a valid address of another network
  UnknownPrefix,          // base58 version byte that no known network uses
  InvalidLength,          // base58 payload of the wrong size
  InvalidWitnessVersion,  // witness version above 16
  InvalidWitnessProgram,  // witness program of a size the version forbids
  WrongChecksumVariant,   // v0 with an "m" checksum, or v1+ without one
  InvalidBlindingKey,     // the embedded blinding key is not a curve point
  UnsupportedScript,      // an output script no address form can express
};
std::string_view text(AddressError e);

using BlindingPubkey = std::array<std::uint8_t, 33>;

// A parsed Liquid address. `payload` is the 20-byte hash for P2PKH/P2SH and
// the witness program for segwit.
struct Address {
  AddressKind kind = AddressKind::P2pkh;
  std::uint8_t witness_version = 0;
  Bytes payload;
  std::optional<BlindingPubkey> blinding_pubkey;
  AddressParams params = kLiquidParams;

  bool is_confidential() const { return blinding_pubkey.has_value(); }
  // The output script the address pays to.
  Bytes script_pubkey() const;
  // The address text (confidential form when a blinding key is present).
  std::string to_string() const;
  // The same address without its blinding key.
  Address to_unconfidential() const;

  friend bool operator==(const Address&, const Address&) = default;
};

// Parses `text` with `params`. Refuses, with the reason: texts that decode
// under no scheme, bad checksums, addresses of another known network
// (WrongNetwork), unknown version bytes, wrong sizes, witness rules, and
// blinding keys that are not valid compressed points.
std::expected<Address, AddressError> parse_address(std::string_view text,
                                                   const AddressParams& params);

// True when `text` is a valid confidential address of `params`.
bool is_confidential_address(std::string_view text, const AddressParams& params);

// The address of an output script (P2PKH, P2SH or segwit v0..16 templates);
// UnsupportedScript for anything else. `blinding_pubkey`, when given, must be
// a valid compressed point.
std::expected<Address, AddressError> address_from_script(
    ByteView script_pubkey, const AddressParams& params,
    std::optional<BlindingPubkey> blinding_pubkey = std::nullopt);

// Bitcoin main-chain networks. Testnet and regtest share base58 versions
// (111, 196) and differ by segwit hrp ("tb", "bcrt").
enum class BitcoinNetwork { Main, Testnet, Regtest };

struct BitcoinAddress {
  AddressKind kind = AddressKind::P2pkh;
  std::uint8_t witness_version = 0;
  Bytes payload;
  BitcoinNetwork network = BitcoinNetwork::Main;

  Bytes script_pubkey() const;
  std::string to_string() const;

  friend bool operator==(const BitcoinAddress&, const BitcoinAddress&) = default;
};

// Parses a Bitcoin address of `network`: base58check P2PKH/P2SH (versions
// 0/5 on main, 111/196 on test and regtest) or BIP173/BIP350 segwit.
std::expected<BitcoinAddress, AddressError> parse_bitcoin_address(std::string_view text,
                                                                  BitcoinNetwork network);
bool is_bitcoin_address(std::string_view text, BitcoinNetwork network);

}  // namespace elements

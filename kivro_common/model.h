#pragma once
// Watch-only credentials turned into accounts: SLIP-132 extended public keys,
// single-key output descriptors (confidential ones on Liquid) and parsed
// accounts; the derived master key of a set of credentials; the wallet-kit
// settings update; small script and path helpers.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "elements/bip32.h"
#include "kivro_common/error.h"
#include "kivro_common/texts.h"

namespace kivro_common {

using MasterBlindingKey = std::array<std::uint8_t, 32>;

struct ParsedAccount {
  elements::ExtendedKey xpub;
  std::uint32_t account_num = 0;
  std::optional<elements::Fingerprint> master_xpub_fingerprint;
  std::optional<MasterBlindingKey> master_blinding_key;
  friend bool operator==(const ParsedAccount&, const ParsedAccount&) = default;
};
// {"account_num":..,"xpub":..,"master_xpub_fingerprint":..,"master_blinding_key":..}
std::string parsed_account_json(const ParsedAccount& account);

struct WatchOnlyCredentials {
  struct Slip132 { std::vector<std::string> keys; };
  struct CoreDescriptors { std::vector<std::string> descriptors; };
  struct Parsed { std::vector<ParsedAccount> accounts; };
  std::variant<Slip132, CoreDescriptors, Parsed> form;
  // Compact JSON: one key, "slip132_extended_pubkeys", "core_descriptors" or "parsed".
  std::string to_json() const;
};

struct Slip132Decoded {
  bool mainnet = true;
  ScriptType script_type = ScriptType::P2pkh;
  elements::ExtendedKey xpub;
};
std::expected<Slip132Decoded, CommonError> decode_slip132_xpub(std::string_view text);

// 16 x account + script type; nullopt when it would not fit 32 bits.
std::optional<std::uint32_t> account_number(std::uint32_t account, ScriptType type);

struct DescriptorAccount {
  elements::ExtendedKey xpub;
  std::uint32_t account = 0;
  elements::Fingerprint master_fingerprint{};
  ScriptType script_type = ScriptType::P2wpkh;
  std::optional<MasterBlindingKey> master_blinding_key;  // Liquid only
};
// Every failure is UnsupportedDescriptor.
std::expected<DescriptorAccount, CommonError> parse_account_descriptor(std::string_view text, std::uint32_t coin_type,
                                                                       bool liquid);
// 1776 for Liquid main, 0 for Bitcoin main, 1 on every test network.
std::uint32_t coin_type(bool mainnet, bool liquid);

struct CredentialsAccounts {
  std::vector<ParsedAccount> accounts;  // by account number
  elements::Fingerprint master_fingerprint{};
  std::optional<MasterBlindingKey> master_blinding_key;
};
std::expected<CredentialsAccounts, CommonError> credentials_accounts(const WatchOnlyCredentials& credentials,
                                                                     bool mainnet, bool liquid);
// The master key of the seed SHA-256(credentials' JSON text), public.
std::expected<elements::ExtendedKey, CommonError> credentials_master_xpub(const WatchOnlyCredentials& credentials,
                                                                          bool mainnet);

// Applies the members of `update` that have the right kind; a pricing
// currency that does not parse ends the update with its error.
std::expected<void, CommonError> settings_update(Settings& settings, const nlohmann::json& update);

struct PathTail {
  bool is_internal = false;
  std::uint32_t pointer = 0;
};
std::expected<PathTail, CommonError> path_tail_pointer(std::span<const std::uint32_t> path);

// One push of 0x00 0x14 HASH160(pubkey).
elements::Bytes p2shwpkh_script_sig(const elements::PublicKey& pubkey);

// SLIP-77 blinding keys: the master key of a seed, the blinding private key
// of one output script under it, the public key of a secret key (nullopt
// for a value that is no valid secret), and whether an unblinded output's
// asset and value blinding factors are both non-zero.
MasterBlindingKey master_blinding_key_from_seed(elements::ByteView seed);
elements::SecretKey blinding_private_key(const MasterBlindingKey& master, elements::ByteView script_pubkey);
std::optional<elements::PublicKey> public_key_of(const elements::SecretKey& secret);
bool has_blinders(const std::array<std::uint8_t, 32>& asset_blinder, const std::array<std::uint8_t, 32>& value_blinder);

}  // namespace kivro_common

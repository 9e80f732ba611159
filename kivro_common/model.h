#pragma once
// Watch-only credentials turned into accounts: SLIP-132 extended public keys,
// single-key output descriptors (confidential ones on Liquid) and parsed
// accounts; the derived master key of a set of credentials; the wallet-kit
// settings update.

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "elements/bip32.h"
#include "kivro_common/descriptor.h"
#include "kivro_common/error.h"
#include "kivro_common/scripts.h"
#include "kivro_common/slip132.h"
#include "kivro_common/texts.h"

namespace kivro_common {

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

}  // namespace kivro_common

#pragma once
// The wallet-kit's network parameters and the transaction-kind rule of its
// backend transactions.

#include <cstdint>
#include <array>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_types/asset_id.h"
#include "elements/bip32.h"
#include "elements/keys.h"
#include "kivro_common/error.h"
#include "kivro_common/texts.h"

namespace kivro_common {

struct NetworkId {
  enum class Chain : std::uint8_t { Liquid, Bitcoin };
  enum class Net : std::uint8_t { Main = 0, Test = 1, Regtest = 2 };  // Bitcoin regtest has the value 4
  Chain chain = Chain::Liquid;
  Net net = Net::Main;
  std::uint8_t value() const {
    return chain == Chain::Bitcoin && net == Net::Regtest ? 4 : static_cast<std::uint8_t>(net);
  }
  friend bool operator==(const NetworkId&, const NetworkId&) = default;
};

struct NetworkParameters {
  bool development = false;
  bool liquid = true;
  bool mainnet = true;
  bool use_tor = false;
  std::string network_name;
  std::string server_url;
  std::string server_onion_url;
  std::string server_public_key;
  std::optional<std::string> policy_asset;
  std::optional<std::string> asset_registry_url;
  std::optional<std::string> asset_registry_onion_url;

  // mainnet together with development stops the process.
  NetworkId network_id() const;
  // PBKDF2-HMAC-SHA512 (2048 rounds, 32 bytes) of the key's serialisation as
  // a depth-0 test-network key; the salt is a fixed label. The key's network
  // kind must match `mainnet` (else the process stops).
  std::string xpub_hash_id(const elements::ExtendedKey& master_xpub) const;
  // The same with the key's own network kind and `network_name` as the salt.
  std::string network_xpub_hash_id(const elements::ExtendedKey& master_xpub) const;
  // The onion URL with Tor (when set), else the server URL; InvalidUrl when
  // it is not "scheme://host[...]".
  std::expected<std::string, CommonError> effective_server_url() const;
  std::expected<brevisto_types::AssetId, CommonError> policy_asset_id() const;
  std::expected<std::string, CommonError> registry_url() const;
  std::expected<elements::PublicKey, CommonError> parse_server_public_key() const;
  void set_asset_registry_url(std::string url) { asset_registry_url = std::move(url); }
  void set_asset_registry_onion_url(std::string url) { asset_registry_onion_url = std::move(url); }
};

// Whether a balance map is empty and has entries above and below zero.
struct BalanceSigns {
  bool empty = true;
  bool any_positive = false;
  bool any_negative = false;
};
template <typename Map>
BalanceSigns balance_signs(const Map& balances) {
  BalanceSigns s;
  s.empty = balances.empty();
  for (const auto& [asset, amount] : balances) {
    s.any_positive = s.any_positive || amount > 0;
    s.any_negative = s.any_negative || amount < 0;
  }
  return s;
}
// The transaction kind 1 to 5: 3 when flag B is set (or the map is empty and
// flag A is not), 4 for an empty map with flag A; otherwise 2 with no entry
// above zero, 5 with entries above and below, 1 with entries above only.
std::uint8_t transaction_type_of(const BalanceSigns& signs, bool flag_a, bool flag_b);
// The transaction kind 1 to 5 of a balance map (asset -> signed amount).
std::uint8_t transaction_type(const std::map<brevisto_types::AssetId, std::int64_t>& balances, bool flag_a,
                              bool flag_b);
// True when some input sequence is below 0xfffffffe.
bool signals_rbf(const std::vector<std::uint32_t>& sequences);

}  // namespace kivro_common

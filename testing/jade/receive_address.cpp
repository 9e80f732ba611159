#include "testing/jade/receive_address.h"

#include "elements/address.h"
#include "elements/hash.h"
#include "elements/script.h"

namespace brevisto_testing::jade {

std::optional<std::string> receive_address(const elements::ExtendedKey& root,
                                           const elements::MasterBlindingKey& master_blinding_key,
                                           std::string_view network, std::string_view variant,
                                           const std::vector<std::uint32_t>& path) {
  elements::AddressParams params;
  if (network == "liquid") params = elements::kLiquidParams;
  else if (network == "testnet-liquid") params = elements::kLiquidTestnetParams;
  else if (network == "localtest-liquid") params = elements::kElementsRegtestParams;
  else return std::nullopt;
  auto key = root.derive_path(path);
  if (!key) return std::nullopt;
  const auto& pubkey = key->public_key();
  elements::Bytes script;
  if (variant == "wpkh(k)") script = elements::p2wpkh_script(elements::hash160(pubkey));
  else if (variant == "sh(wpkh(k))") script = elements::p2sh_p2wpkh_script(pubkey);
  else return std::nullopt;
  auto blinding = elements::slip77_blinding_public_key(master_blinding_key, script);
  if (!blinding) return std::nullopt;
  auto address = elements::address_from_script(script, params, *blinding);
  if (!address) return std::nullopt;
  return address->to_string();
}

}  // namespace brevisto_testing::jade

#pragma once
// The address a Jade shows for `get_receive_address` of a single-signature
// wallet: the key at the request's path from the device's seed, paid to as
// "wpkh(k)" or "sh(wpkh(k))", blinded with the SLIP-77 key of its script.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/bip32.h"
#include "elements/slip77.h"

namespace brevisto_testing::jade {

// None for a variant or network this peer does not know, or a path that
// does not derive.
std::optional<std::string> receive_address(const elements::ExtendedKey& root,
                                           const elements::MasterBlindingKey& master_blinding_key,
                                           std::string_view network, std::string_view variant,
                                           const std::vector<std::uint32_t>& path);

}  // namespace brevisto_testing::jade

#include "brevisto_common/wallet_key.h"

#include <array>
#include <string_view>

#include "base/panic.h"
#include "elements/hash.h"

namespace brevisto_common {
namespace {

constexpr std::string_view kTag = "brevisto/wallet_key";

std::string_view network_constant(brevisto_types::Network network) {
  // 32 bytes each (the text's ASCII bytes).
  switch (network) {
    case brevisto_types::Network::Liquid: return "brevisto wallet key: liquid     ";
    case brevisto_types::Network::LiquidTestnet: return "brevisto wallet key: testnet    ";
    case brevisto_types::Network::LiquidRegtest: return "brevisto wallet key: regtest    ";
  }
  base::panic("must be known");
}

}  // namespace

WalletKeyPair derive_wallet_key(std::span<const std::uint8_t> input, brevisto_types::Network network) {
  const auto tag_hash = elements::sha256(elements::as_bytes(kTag));
  elements::Sha256 hasher;
  // Two copies of the tag hash fill the first block: the hasher goes on from
  // that fixed midstate, as a tagged hash does.
  hasher.write(elements::ByteView(tag_hash.data(), tag_hash.size()));
  hasher.write(elements::ByteView(tag_hash.data(), tag_hash.size()));
  const auto constant = network_constant(network);
  static_assert(std::string_view("brevisto wallet key: liquid     ").size() == 32);
  hasher.write(constant);
  hasher.write(elements::ByteView(input.data(), input.size()));
  auto digest = hasher.finalize();
  WalletKeyPair pair;
  std::copy(digest.begin(), digest.end(), pair.secret_key.begin());
  elements::secure_wipe(digest);
  const auto pub = elements::public_key_of(elements::ByteView(pair.secret_key.data(), pair.secret_key.size()));
  if (!pub) base::panic("must not fail");
  pair.public_key = *pub;
  return pair;
}

}  // namespace brevisto_common

#include "elements/slip77.h"

#include <algorithm>

#include "elements/hash.h"

namespace elements {

MasterBlindingKey slip77_master_blinding_key(ByteView seed) {
  Hash512 root = hmac_sha512(as_bytes("Symmetric key seed"), seed);
  static constexpr std::uint8_t kLabel[] = {0x00, 'S', 'L', 'I', 'P', '-', '0', '0', '7', '7'};
  Hash512 node = hmac_sha512(ByteView(root.data(), 32), kLabel);
  MasterBlindingKey out{};
  std::copy_n(node.begin() + 32, 32, out.begin());
  secure_wipe(root);
  secure_wipe(node);
  return out;
}

SecretKey slip77_blinding_private_key(const MasterBlindingKey& master, ByteView script_pubkey) {
  return hmac_sha256(master, script_pubkey);
}

std::optional<PublicKey> slip77_blinding_public_key(const MasterBlindingKey& master,
                                                    ByteView script_pubkey) {
  SecretKey secret = slip77_blinding_private_key(master, script_pubkey);
  auto pub = public_key_of(secret);
  secure_wipe(secret);
  return pub;
}

}  // namespace elements

namespace elements {

DeterministicBlinders deterministic_blinders(const MasterBlindingKey& master,
                                             ByteView hash_prevouts, std::uint32_t output_index) {
  Hash256 hp = hmac_sha256(master, hash_prevouts);
  auto tagged = [&](char a, char b, char c) {
    const std::uint8_t msg[] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                static_cast<std::uint8_t>(c),
                                static_cast<std::uint8_t>(output_index >> 24),
                                static_cast<std::uint8_t>(output_index >> 16),
                                static_cast<std::uint8_t>(output_index >> 8),
                                static_cast<std::uint8_t>(output_index)};
    return hmac_sha256(hp, msg);
  };
  DeterministicBlinders out{tagged('A', 'B', 'F'), tagged('V', 'B', 'F')};
  secure_wipe(hp);
  return out;
}

}  // namespace elements

#include "brevisto_common/connect_login.h"

#include <string>

#include <secp256k1_extrakeys.h>
#include <secp256k1_schnorrsig.h>

#include "base/panic.h"
#include "base/secp_context.h"
#include "brevisto_common/random_id.h"
#include "elements/hash.h"

namespace brevisto_common {
namespace {

secp256k1_keypair make_keypair(const WalletKeyPair& key) {
  secp256k1_keypair pair;
  if (secp256k1_keypair_create(base::secp_context(), &pair, key.secret_key.data()) != 1) base::panic("must not fail");
  return pair;
}

}  // namespace

std::array<std::uint8_t, 32> connect_login_message_hash(std::string_view nonce) {
  std::string message = "brevisto login, nonce: ";
  message.append(nonce);
  return elements::sha256(elements::as_bytes(message));
}

std::array<std::uint8_t, 32> connect_login_public_key(const WalletKeyPair& key) {
  auto pair = make_keypair(key);
  secp256k1_xonly_pubkey xonly;
  int parity = 0;
  if (secp256k1_keypair_xonly_pub(base::secp_context(), &xonly, &parity, &pair) != 1) base::panic("must not fail");
  if (parity != 0 && parity != 1) base::panic("should not panic, pk_parity is 0 or 1");
  std::array<std::uint8_t, 32> out{};
  secp256k1_xonly_pubkey_serialize(base::secp_context(), out.data(), &xonly);
  elements::secure_wipe(&pair, sizeof(pair));
  return out;
}

std::array<std::uint8_t, 64> connect_login_sign(std::string_view nonce, const WalletKeyPair& key) {
  const auto digest = connect_login_message_hash(nonce);
  auto pair = make_keypair(key);
  auto aux = random_bytes_32();
  std::array<std::uint8_t, 64> sig{};
  if (secp256k1_schnorrsig_sign32(base::secp_context(), sig.data(), digest.data(), &pair, aux.data()) != 1) {
    base::panic("must not fail");
  }
  elements::secure_wipe(&pair, sizeof(pair));
  return sig;
}

}  // namespace brevisto_common

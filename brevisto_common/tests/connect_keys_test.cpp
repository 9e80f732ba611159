#include <gtest/gtest.h>

#include <secp256k1_extrakeys.h>
#include <secp256k1_schnorrsig.h>

#include "base/secp_context.h"
#include "brevisto_common/connect_login.h"
#include "brevisto_common/wallet_key.h"
#include "elements/hash.h"
#include "elements/keys.h"

namespace brevisto_common {
namespace {

using brevisto_types::Network;

std::array<std::uint8_t, 32> master_blinding_key(std::uint8_t fill) {
  std::array<std::uint8_t, 32> key{};
  key.fill(fill);
  return key;
}

TEST(WalletKey, SameInputSameKeyAndEachNetworkItsOwn) {
  const auto input = master_blinding_key(7);
  const auto a = derive_wallet_key(input, Network::Liquid);
  const auto b = derive_wallet_key(input, Network::Liquid);
  EXPECT_EQ(a.secret_key, b.secret_key);
  EXPECT_EQ(a.public_key, *elements::public_key_of(a.secret_key));
  EXPECT_NE(a.secret_key, derive_wallet_key(input, Network::LiquidTestnet).secret_key);
  EXPECT_NE(a.secret_key, derive_wallet_key(input, Network::LiquidRegtest).secret_key);
  EXPECT_NE(derive_wallet_key(input, Network::LiquidTestnet).secret_key,
            derive_wallet_key(input, Network::LiquidRegtest).secret_key);
  EXPECT_NE(a.secret_key, derive_wallet_key(master_blinding_key(8), Network::Liquid).secret_key);
}

TEST(WalletKey, FollowsTheTaggedHashForm) {
  // SHA-256(tag) twice, then the network constant and the input: the same as
  // a BIP-340 tagged hash of constant || input.
  const auto input = master_blinding_key(1);
  std::vector<std::uint8_t> data;
  const std::string_view constant = "brevisto wallet key: liquid     ";
  data.insert(data.end(), constant.begin(), constant.end());
  data.insert(data.end(), input.begin(), input.end());
  EXPECT_EQ(derive_wallet_key(input, Network::Liquid).secret_key,
            elements::tagged_hash("brevisto/wallet_key", data));
}

bool verifies(const std::array<std::uint8_t, 64>& sig, const std::array<std::uint8_t, 32>& digest,
              const std::array<std::uint8_t, 32>& xonly) {
  secp256k1_xonly_pubkey pk;
  if (secp256k1_xonly_pubkey_parse(base::secp_context(), &pk, xonly.data()) != 1) return false;
  return secp256k1_schnorrsig_verify(base::secp_context(), sig.data(), digest.data(), 32, &pk) == 1;
}

TEST(ConnectLogin, SignatureVerifiesUnderTheXOnlyKey) {
  const auto key = derive_wallet_key(master_blinding_key(3), Network::Liquid);
  for (std::string_view nonce : {"c0ffee-42", ""}) {
    const auto sig = connect_login_sign(nonce, key);
    const auto digest = elements::sha256(elements::as_bytes(std::string("brevisto login, nonce: ") + std::string(nonce)));
    EXPECT_EQ(connect_login_message_hash(nonce), digest);
    EXPECT_TRUE(verifies(sig, digest, connect_login_public_key(key))) << nonce;
    EXPECT_FALSE(verifies(sig, connect_login_message_hash("other"), connect_login_public_key(key)));
  }
  // The x-only key is the compressed key without its parity byte.
  EXPECT_TRUE(std::equal(key.public_key.begin() + 1, key.public_key.end(), connect_login_public_key(key).begin()));
}

}  // namespace
}  // namespace brevisto_common

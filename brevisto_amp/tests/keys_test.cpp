/*
 * Checks key derivation end to end, from a seed phrase and a service root to account addresses and
 * back from a script to its pointer. A fixed phrase drives the signer and a fixed seed drives the
 * service root, so each run derives the same keys. Both meet in AccountKeys, which joins a user
 * branch key, a service key, a blinding key and a network; addresses and the pointer search are
 * computed from that. Several cases probe index 2^31, where BIP32 hardened derivation begins and a
 * public key can no longer derive children.
 */
#include "brevisto_amp/keys.h"

#include <gtest/gtest.h>
#include <secp256k1.h>

#include <string>

#include "brevisto_amp/sw_signer.h"
#include "base/secp_context.h"
#include "elements/ecdsa.h"

namespace brevisto_amp {
namespace {

// A widely published BIP39 test phrase. Its last word carries the checksum, so the words can't be
// changed freely.
constexpr std::string_view kKeysPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// Hands out the public key and chain code without the private key, which is all that non-hardened
// derivation needs. Tests that call it again get the same root.
ServiceRootKey test_root() {
  auto root = *elements::ExtendedKey::from_seed(elements::Bytes(32, 7), false);
  return {root.public_key(), root.chain_code()};
}

TEST(AmpKeys, SoftwareSignerKeys) {
  auto main = SwSigner::create(kKeysPhrase, AmpNetwork::Liquid);
  auto test = SwSigner::create(kKeysPhrase, AmpNetwork::LiquidTestnet);
  ASSERT_TRUE(main && test);
  EXPECT_TRUE(main->xpub({})->to_string().starts_with("xpub"));
  EXPECT_TRUE(test->xpub({})->to_string().starts_with("tpub"));
  // One phrase gives one master key on both networks; the difference lies in the version prefix of
  // the text form.
  EXPECT_EQ(main->xpub({})->public_key(), test->xpub({})->public_key());
  EXPECT_EQ(main->xpub({})->depth(), 0);
  EXPECT_EQ(*main->master_blinding_key(), *SwSigner::create(kKeysPhrase, AmpNetwork::Liquid)->master_blinding_key());

  const std::uint32_t path[] = {kLoginKeyIndex};
  auto a = main->sign_message(path, "challenge");
  // Signing is deterministic, so two signatures of the same message can be compared byte for byte.
  EXPECT_EQ(*a, *main->sign_message(path, "challenge"));
  EXPECT_TRUE(elements::verify_ecdsa(main->xpub(path)->public_key(), signed_message_hash("challenge"), *a));
  EXPECT_FALSE(SwSigner::create("not a phrase", AmpNetwork::Liquid));
}

// The message signature is the first RFC 6979 one: about half of them have an
// R with its high bit set (33 DER bytes), which a low-R search would replace.
TEST(AmpKeys, MessageSignaturesKeepTheirFirstR) {
  // Each message is signed twice, by the signer and by libsecp256k1 directly with the same secret,
  // and the DER bytes must agree.
  auto signer = *SwSigner::create(kKeysPhrase, AmpNetwork::Liquid);
  const std::uint32_t path[] = {kLoginKeyIndex};
  auto secret = signer.derive_private(path).secret_key();
  ASSERT_TRUE(secret);
  int high_r = 0;
  for (int i = 0; i < 16; ++i) {
    const std::string message = "challenge " + std::to_string(i);
    const auto hash = signed_message_hash(message);
    secp256k1_ecdsa_signature plain;
    // Null nonce arguments select the library's default RFC 6979 nonce with no extra entropy,
    // which is the first candidate and no other.
    ASSERT_EQ(secp256k1_ecdsa_sign(base::secp_context(), &plain, hash.data(), secret->data(), nullptr, nullptr), 1);
    // 72 bytes hold the largest case: a 2-byte header and two integers of 2 + 33 bytes each. The
    // serializer then sets len to the size really used.
    elements::Bytes der(72);
    std::size_t len = der.size();
    secp256k1_ecdsa_signature_serialize_der(base::secp_context(), der.data(), &len, &plain);
    der.resize(len);
    const auto sig = signer.sign_message(path, message);
    ASSERT_TRUE(sig);
    EXPECT_EQ(*sig, der) << message;
    high_r += der[3] == 33;  // 0x30 len 0x02 rlen
  }
  // Without one high R among the 16 messages the comparison would prove nothing, since a low-R
  // search would have kept the same signatures.
  EXPECT_GT(high_r, 0);
}

// The hex text is read as big-endian 16-bit numbers placed between the leading 3 and the
// subaccount: "0102" becomes 258, giving 3/258/1. An odd digit count fails as hex, while "00" is
// valid hex but only half a number.
TEST(AmpKeys, GaitPathText) {
  const auto root = test_root();
  EXPECT_EQ(derive_service_xpub(root, false, "0", 1).error().text(), "protocol error: invalid gait_path hex");
  EXPECT_EQ(derive_service_xpub(root, false, "00", 1).error().text(), "protocol error: invalid gait_path size");
  auto plain = derive_service_xpub(root, false, "", 1);
  const std::uint32_t path[] = {3, 1};
  EXPECT_EQ(plain->public_key(), service_root_xpub(root, false).derive_path(path)->public_key());
  auto numbered = derive_service_xpub(root, false, "0102", 1);
  const std::uint32_t path2[] = {3, 258, 1};
  EXPECT_EQ(numbered->public_key(), service_root_xpub(root, false).derive_path(path2)->public_key());
  EXPECT_FALSE(derive_service_xpub(root, false, "", 0x80000000u));
  // 252 numbers leave the service key room for its address step, which must
  // derive; one more number is refused at login instead.
  auto deepest = derive_service_xpub(root, false, std::string(1008, '1'), 1);
  // 1008 digits are 252 numbers of four digits each. With the leading 3 and the subaccount the key
  // sits at depth 254, so its address child takes 255, the largest depth BIP32's single byte can
  // hold.
  ASSERT_TRUE(deepest);
  EXPECT_TRUE(deepest->derive(0));
  // 253 numbers would put the service key itself at depth 255 with no room for a child, and 254
  // would overrun the byte already. Both must give the same error.
  for (const std::size_t digits : {std::size_t{1012}, std::size_t{1016}}) {
    EXPECT_EQ(derive_service_xpub(root, false, std::string(digits, '1'), 1).error().text(),
              "protocol error: invalid gait_path size")
        << digits;
  }
}

TEST(AmpKeys, AccountAddresses) {
  auto signer = *SwSigner::create(kKeysPhrase, AmpNetwork::LiquidTestnet);
  auto gait = compute_gait_path(signer, "k");
  ASSERT_TRUE(gait);
  const auto hex = elements::hex_encode(*gait);
  auto s1 = *derive_service_xpub(test_root(), false, hex, 1);
  auto s2 = *derive_service_xpub(test_root(), false, hex, 2);
  // The subaccount number enters twice, in the user branch and in the service key, and the two
  // must match for the keys to belong to one account.
  AccountKeys k1{*user_branch_xpub(signer, 1), s1, *signer.master_blinding_key(), AmpNetwork::LiquidTestnet};
  AccountKeys k2{*user_branch_xpub(signer, 2), s2, *signer.master_blinding_key(), AmpNetwork::LiquidTestnet};
  auto a = *derive_account_address(k1, 0);
  auto b = *derive_account_address(k1, 1);
  auto c = *derive_account_address(k2, 0);
  // A 2-of-2 multisig script: OP_2, two pushes of 1 + 33 bytes, OP_2 and OP_CHECKMULTISIG, so 1 +
  // 34 + 34 + 1 + 1 = 71.
  EXPECT_EQ(a.witness_script.size(), 71u);
  EXPECT_EQ(a.witness_script[0], 0x52);
  EXPECT_EQ(a.witness_script[1], 0x21);
  EXPECT_EQ(a.witness_script[69], 0x52);
  EXPECT_EQ(a.witness_script[70], 0xae);
  // The service key comes first.
  const auto service0 = s1.derive(0)->public_key();
  // Skips OP_2 and the push length. Key order is part of the script hash, so swapping the keys
  // would yield a different address.
  EXPECT_TRUE(std::equal(service0.begin(), service0.end(), a.witness_script.begin() + 2));
  EXPECT_NE(a.witness_script, b.witness_script);
  EXPECT_NE(a.witness_script, c.witness_script);
  EXPECT_TRUE(a.address.is_confidential());
  EXPECT_EQ(a.address.script_pubkey(), a.script_pubkey);
  // The size of a version 0 witness program: a version byte, a push length and a 32-byte script
  // hash.
  EXPECT_EQ(a.redeem_script.size(), 34u);
  EXPECT_FALSE(derive_account_address(k1, 0x80000000u));
  EXPECT_FALSE(user_branch_xpub(signer, 0x80000000u));
  auto addr = challenge_address(signer);
  ASSERT_TRUE(addr);
  EXPECT_TRUE(elements::parse_address(*addr, elements::kLiquidTestnetParams));
}

// The search for an own address covers [first, end): the last pointer of
// the window is found, the one past it is not, and the window never
// reaches 2^31.
TEST(AmpKeys, PointerSearchWindow) {
  auto signer = *SwSigner::create(kKeysPhrase, AmpNetwork::LiquidTestnet);
  const auto hex = elements::hex_encode(*compute_gait_path(signer, "k"));
  AccountKeys keys{*user_branch_xpub(signer, 1), *derive_service_xpub(test_root(), false, hex, 1),
                   *signer.master_blinding_key(), AmpNetwork::LiquidTestnet};
  // Starting above zero leaves a valid pointer, 39, just below the window to test the lower edge
  // with.
  constexpr std::uint32_t first = 40;
  const auto last = derive_account_address(keys, first + 9999)->script_pubkey;
  const auto past = derive_account_address(keys, first + 10000)->script_pubkey;
  // The window runs from 40 to 10039, so 10039 is found and 10040, equal to the exclusive end, is
  // not.
  EXPECT_EQ(find_account_pointer(keys, last, first, first + 10000), first + 9999);
  EXPECT_EQ(find_account_pointer(keys, past, first, first + 10000), std::nullopt);
  EXPECT_EQ(find_account_pointer(keys, derive_account_address(keys, first)->script_pubkey, first, first + 1), first);
  EXPECT_EQ(find_account_pointer(keys, derive_account_address(keys, first - 1)->script_pubkey, first, first + 100),
            std::nullopt);
  const auto top = derive_account_address(keys, 0x7fffffffu)->script_pubkey;
  // 0x7fffffff is the last non-hardened index. An end far beyond it must neither stop the search
  // from finding it nor make it fail, and a window starting at 2^31 is simply empty.
  EXPECT_EQ(find_account_pointer(keys, top, 0x7fffffffu, 0xffffffffu), 0x7fffffffu);
  EXPECT_EQ(find_account_pointer(keys, top, 0x80000000u, 0xffffffffu), std::nullopt);
}

}  // namespace
}  // namespace brevisto_amp

/*
 * Turns a recovery phrase into a BIP32 master key and a SLIP-77 blinding key, then derives from
 * the master key on each request. Both xpub and message signing go through derive_private, so a
 * path that cannot be derived panics there instead of coming back as an AmpError.
 */
#include "brevisto_amp/sw_signer.h"

#include "base/panic.h"
#include "elements/ecdsa.h"
#include "elements/hash.h"
#include "elements/serialize.h"

namespace brevisto_amp {

elements::Hash256 signed_message_hash(std::string_view message) {
  elements::Bytes data;
  // The leading byte is the length of the text after it: 0x18 is 24, newline included. The literal
  // is split because B is a hex digit and would otherwise be read into the escape.
  const std::string_view prefix = "\x18" "Bitcoin Signed Message:\n";
  data.insert(data.end(), prefix.begin(), prefix.end());
  elements::write_compact_size(data, message.size());
  data.insert(data.end(), message.begin(), message.end());
  return elements::sha256d(data);
}

std::expected<SwSigner, elements::bip39::Bip39Error> SwSigner::create(std::string_view mnemonic, AmpNetwork network) {
  // The entropy is decoded only to reject a bad phrase and is wiped at once. The keys come from
  // the seed, which is wiped once both are derived.
  auto entropy = elements::bip39::mnemonic_to_entropy(mnemonic);
  if (!entropy) return std::unexpected(entropy.error());
  elements::secure_wipe(*entropy);
  auto seed = elements::bip39::mnemonic_to_seed(mnemonic, "");
  if (!seed) return std::unexpected(seed.error());
  auto master = elements::ExtendedKey::from_seed(*seed, network == AmpNetwork::Liquid);
  const auto mbk = elements::slip77_master_blinding_key(*seed);
  elements::secure_wipe(*seed);
  if (!master) base::panic("must not fail");
  return SwSigner(std::move(*master), mbk, network);
}

elements::ExtendedKey SwSigner::derive_private(std::span<const std::uint32_t> path) const {
  auto key = master_.derive_path(path);
  if (!key) base::panic("should not fail");
  return *key;
}

std::expected<elements::ExtendedKey, AmpError> SwSigner::xpub(std::span<const std::uint32_t> path) const {
  return derive_private(path).neuter();
}

std::expected<elements::Bytes, AmpError> SwSigner::sign_message(std::span<const std::uint32_t> path,
                                                                std::string_view message) const {
  auto key = derive_private(path);
  auto secret = key.secret_key();
  if (!secret) base::panic("should not fail");
  // The plain RFC 6979 signature: no search for a low R.
  auto sig = elements::sign_ecdsa(*secret, signed_message_hash(message), elements::RValue::Any);
  elements::secure_wipe(*secret);
  if (!sig) base::panic("should not fail");
  return *sig;
}

}  // namespace brevisto_amp

#pragma once
// The software signer of an AMP account: the BIP32 master key and SLIP-77
// master blinding key of a recovery phrase (empty passphrase). Immutable,
// shareable between threads.

#include <expected>
#include <string_view>

#include "brevisto_amp/signer.h"
#include "elements/bip39.h"

namespace brevisto_amp {

class SwSigner final : public AmpSigner {
 public:
  // Fails for a phrase that is not a valid BIP39 phrase (words, checksum).
  static std::expected<SwSigner, elements::bip39::Bip39Error> create(std::string_view mnemonic, AmpNetwork network);

  AmpNetwork network() const override { return network_; }
  std::expected<elements::MasterBlindingKey, AmpError> master_blinding_key() const override {
    return master_blinding_key_;
  }
  std::expected<elements::ExtendedKey, AmpError> xpub(std::span<const std::uint32_t> path) const override;
  std::expected<elements::Bytes, AmpError> sign_message(std::span<const std::uint32_t> path,
                                                        std::string_view message) const override;
  // The private extended key at `path` (the caller wipes what it keeps).
  elements::ExtendedKey derive_private(std::span<const std::uint32_t> path) const;

 private:
  SwSigner(elements::ExtendedKey master, elements::MasterBlindingKey mbk, AmpNetwork network)
      : master_(std::move(master)), master_blinding_key_(mbk), network_(network) {}
  elements::ExtendedKey master_;
  elements::MasterBlindingKey master_blinding_key_;
  AmpNetwork network_;
};

}  // namespace brevisto_amp

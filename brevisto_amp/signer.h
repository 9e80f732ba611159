#pragma once
// The signer of an AMP account: its network, master blinding key, extended
// public keys and message signatures. The software signer holds the keys of
// a recovery phrase; a hardware signer lives with its device's code.

#include <cstdint>
#include <expected>
#include <span>
#include <string_view>

#include "brevisto_amp/error.h"
#include "brevisto_amp/network.h"
#include "elements/bip32.h"
#include "elements/slip77.h"

namespace brevisto_amp {

class AmpSigner {
 public:
  virtual ~AmpSigner() = default;
  virtual AmpNetwork network() const = 0;
  virtual std::expected<elements::MasterBlindingKey, AmpError> master_blinding_key() const = 0;
  // The extended public key at `path` below the master key.
  virtual std::expected<elements::ExtendedKey, AmpError> xpub(std::span<const std::uint32_t> path) const = 0;
  // The DER ECDSA signature of the message's signed-message hash with the key at `path`.
  virtual std::expected<elements::Bytes, AmpError> sign_message(std::span<const std::uint32_t> path,
                                                                std::string_view message) const = 0;
};

// The Bitcoin signed-message hash: double SHA-256 of "\x18Bitcoin Signed
// Message:\n", the message length as a varint and the message.
elements::Hash256 signed_message_hash(std::string_view message);

}  // namespace brevisto_amp

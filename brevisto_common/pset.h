#pragma once
// Building blinded version-2 Liquid PSETs from wallet UTXOs and recipients,
// for sends, payjoin and orders.

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "brevisto_common/errors.h"
#include "brevisto_common/pset_blind.h"
#include "elements/address.h"
#include "elements/keys.h"
#include "elements/pset.h"
#include "elements/transaction.h"

namespace brevisto_common::pset {

using elements::Hash256;
using pset_blind::FixedBlinding;
using pset_blind::OutputBlindings;
using pset_blind::UtxoSecrets;

// One wallet UTXO to spend: where it is, the output itself (its script,
// confidential value and asset, nonce) and what opens it.
struct PsetInput {
  elements::OutPoint outpoint;
  elements::TxOut txout;
  UtxoSecrets secrets;
};

// One recipient. The address must be confidential.
struct PsetOutput {
  elements::Address address;
  std::uint64_t amount = 0;
  Hash256 asset_id{};
};

// An output that must be blinded with given factors and must sit at the
// index of its input (a swap's own leg).
struct PairedItem {
  PsetOutput output;
  PsetInput input;
  FixedBlinding blinding;
};

struct ConstructPsetArgs {
  std::vector<PairedItem> paired;  // first, in this order
  std::vector<PsetInput> inputs;   // then these, shuffled
  std::vector<PsetOutput> outputs;  // then these, shuffled
  Hash256 policy_asset{};
  std::uint64_t network_fee = 0;   // the explicit fee output, always last
};

struct ConstructedPset {
  elements::Pset pset;
  OutputBlindings blindings;  // per output in PSET order; none for the fee
};

struct ConstructPsetError {
  enum class Kind : std::uint8_t { UnblindedAddress, ZeroAmount, Blind };
  Kind kind;
  PsetBlindError blind = PsetBlindError::no_blinding_output_found();  // Blind

  // "only blinded addresses allowed", "Condition failed: `amount > 0`", or
  // the blinding error's text.
  std::string text() const;
  friend bool operator==(const ConstructPsetError&, const ConstructPsetError&) = default;
};

std::expected<ConstructedPset, ConstructPsetError> construct_pset(const ConstructPsetArgs& args);

// OP_0 <HASH160(public key)>.
elements::Bytes p2wpkh_script(const elements::PublicKey& public_key);
// The same script, built through the native-segwit address of the key.
elements::Bytes p2wpkh_address_script(const elements::PublicKey& public_key);

}  // namespace brevisto_common::pset

#pragma once
// Blinding the outputs of a PSET (Liquid confidential transactions): asset
// and value commitments, range and surjection proofs, and the blinding
// factor that balances the commitments. Confidential inputs get the proofs
// of their explicit value and asset, so that a signer can check them
// without the blinding factors.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "brevisto_common/errors.h"
#include "elements/hash.h"
#include "elements/pset.h"
#include "elements/transaction.h"

namespace brevisto_common::pset_blind {

using elements::Hash256;

// The most inputs one PSET may have (the surjection-proof limit).
inline constexpr std::size_t kMaxInputs = 256;

// What opens a spent output. Both factors zero: an explicit output.
struct UtxoSecrets {
  Hash256 asset_id{};
  Hash256 asset_bf{};
  Hash256 value_bf{};
  std::uint64_t value = 0;
};

// Factors an output must be blinded with (the paired items of a swap).
struct FixedBlinding {
  Hash256 asset_bf{};
  Hash256 value_bf{};
  Hash256 ephemeral_key{};
};

// How one output was blinded. Secret: never logged.
struct OutputBlinding {
  Hash256 asset_id{};
  Hash256 asset_bf{};
  Hash256 value_bf{};
  Hash256 ephemeral_key{};
  Hash256 shared_secret{};  // the range-proof nonce the receiver derives
  std::uint64_t value = 0;
};

using OutputBlindings = std::vector<std::optional<OutputBlinding>>;

// Blinds every output that carries a blinding public key; the last such
// output takes the balancing value blinding factor. `inputs` holds the
// secrets of the PSET's inputs in input order; `fixed[i]` the factors of
// output i for the first fixed.size() outputs. Returns per output its
// blinding record (none for an explicit output). On error the PSET may be
// half blinded and must be dropped.
std::expected<OutputBlindings, PsetBlindError> blind_pset(elements::Pset& pset,
                                                          std::span<const UtxoSecrets> inputs,
                                                          std::span<const FixedBlinding> fixed);

// Per output the shared secret as 64 hex characters, none for an explicit one.
std::vector<std::optional<std::string>> blinding_nonces_to_hex(const OutputBlindings& blindings);

// Drops every input's explicit value and asset with their proofs.
void pset_remove_explicit_proofs(elements::Pset& pset);

// Copies the script sigs and witnesses of a signed transaction into the
// PSET's first min(tx inputs, PSET inputs) inputs as their final scripts.
void pset_copy_final_scripts(const elements::Transaction& tx, elements::Pset& pset);

}  // namespace brevisto_common::pset_blind

#pragma once
// The network fee of a transaction before it exists: its discounted weight
// (confidential outputs counted at the size of explicit ones) from fixed
// per-item weights, and the fee at a rate in satoshi per discounted vbyte.

#include <cstdint>
#include <span>

#include "brevisto_common/utxo_select.h"

namespace brevisto_common::network_fee {

using utxo_select::Change;
using utxo_select::Recipient;
using utxo_select::Utxo;
using utxo_select::WalletType;

// The rate every estimate of the library uses, in sat per discounted vbyte.
inline constexpr double kFeeRate = 0.1;
// Transaction version, counts, lock time and the explicit fee output.
inline constexpr std::uint64_t kFixedWeight = 222;
// The weight of an input spending a single-signature (72-byte signature
// budget) or AMP two-of-two output.
std::uint64_t input_weight(WalletType wallet);
// A blinded output to a wallet of this type (a change, or a recipient whose
// address is made later).
std::uint64_t wallet_output_weight(WalletType wallet);
// 4 × the output script's length + 178 for a known address, else the
// wallet's output weight.
std::uint64_t output_weight(const Recipient& recipient);

std::uint64_t add_input_weight(std::uint64_t weight, const Utxo& utxo);
std::uint64_t add_output_weight(std::uint64_t weight, const Recipient& recipient);
std::uint64_t add_change_weight(std::uint64_t weight, const Change& change);
// kFixedWeight plus every item's weight. Sums that overflow stop the process
// (no real transaction comes near).
std::uint64_t base_weight(std::span<const Utxo> inputs, std::span<const Recipient> recipients,
                          std::span<const Change> change);

// ceil(weight / 4).
std::uint64_t vsize_from_weight(std::uint64_t weight);
// ceil(vsize × rate), clamped into [0, 2^64 - 1] (NaN gives 0).
std::uint64_t fee_from_weight(std::uint64_t weight, double rate);

}  // namespace brevisto_common::network_fee

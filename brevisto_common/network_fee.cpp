/*
 * Estimates a fee in three steps: base_weight sums fixed weights per item, vsize_from_weight
 * rounds up to vbytes and fee_from_weight applies the rate. One Native input and one Native wallet
 * output give 222 + 275 + 266 = 763, so 191 vbytes and, at 0.1, a fee of 20.
 */
#include "brevisto_common/network_fee.h"

#include <cmath>

#include "base/panic.h"

namespace brevisto_common::network_fee {

namespace {

std::uint64_t add(std::uint64_t a, std::uint64_t b) {
  std::uint64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) base::panic("weight overflow");
  return out;
}

}  // namespace

std::uint64_t input_weight(WalletType wallet) {
  switch (wallet) {
    case WalletType::Native: return 275;
    case WalletType::Nested: return 367;
    case WalletType::AMP: return 526;
  }
  // Reached only by a value outside the enum.
  base::panic("unknown wallet type");
}

std::uint64_t wallet_output_weight(WalletType wallet) {
  return wallet == WalletType::Native ? 266 : 270;
}

std::uint64_t output_weight(const Recipient& recipient) {
  if (const auto* address = recipient.address.address()) {
    const std::uint64_t script = address->script_pubkey().size();
    // A 22-byte script gives 88 + 178 = 266, the Native wallet output; 23 bytes give 270, the
    // other wallets' value.
    return add(script * 4, 178);
  }
  return wallet_output_weight(std::get<WalletType>(recipient.address.value));
}

std::uint64_t add_input_weight(std::uint64_t weight, const Utxo& utxo) {
  return add(weight, input_weight(utxo.wallet));
}

std::uint64_t add_output_weight(std::uint64_t weight, const Recipient& recipient) {
  return add(weight, output_weight(recipient));
}

std::uint64_t add_change_weight(std::uint64_t weight, const Change& change) {
  return add(weight, wallet_output_weight(change.wallet));
}

std::uint64_t base_weight(std::span<const Utxo> inputs, std::span<const Recipient> recipients,
                          std::span<const Change> change) {
  std::uint64_t w = kFixedWeight;
  for (const auto& u : inputs) w = add_input_weight(w, u);
  for (const auto& r : recipients) w = add_output_weight(w, r);
  for (const auto& c : change) w = add_change_weight(w, c);
  return w;
}

std::uint64_t vsize_from_weight(std::uint64_t weight) {
  // Unlike (weight + 3) / 4, this cannot overflow near the maximum.
  return weight / 4 + (weight % 4 != 0 ? 1 : 0);
}

std::uint64_t fee_from_weight(std::uint64_t weight, double rate) {
  const double fee = std::ceil(static_cast<double>(vsize_from_weight(weight)) * rate);
  if (!(fee > 0)) return 0;  // negative or NaN
  // The bound is 2^64 because UINT64_MAX has no exact double, and converting a larger value would
  // be undefined.
  if (fee >= 18446744073709551616.0) return UINT64_MAX;
  return static_cast<std::uint64_t>(fee);
}

}  // namespace brevisto_common::network_fee

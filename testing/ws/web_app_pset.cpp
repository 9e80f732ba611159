/*
 * Builds a one-input Elements PSET with a payment, change and fee output, blinds it, and can
 * afterwards overwrite the amounts it states. The output order set while building is what the
 * later overwrite relies on.
 */
#include "testing/ws/web_app_pset.h"

#include <string>

#include "elements/serialize.h"

namespace brevisto_testing::ws {

namespace {
namespace t = elements::pset_type;

// Asset, value, nonce, script is the order in which Elements serializes an output; another order
// would not parse as a witness UTXO.
elements::Bytes spent_bytes(const elements::TxOut& out) {
  elements::Bytes b;
  out.asset.serialize(b);
  out.value.serialize(b);
  out.nonce.serialize(b);
  elements::write_var_bytes(b, out.script_pubkey);
  return b;
}

// Eight bytes, little-endian: 40000 (0x9c40) becomes 40 9c followed by six zero bytes.
elements::Bytes amount_bytes(std::uint64_t v) {
  elements::Bytes b;
  elements::write_u64le(b, v);
  return b;
}
}  // namespace

std::expected<elements::Pset, std::string> web_app_payment(const WebAppCoin& coin, const WebAppOutput& payment,
                                                           const WebAppOutput& change) {
  const auto& s = coin.secrets;
  // Must precede the fee subtraction below, which is unsigned. A coin of 100000 with 40000 and
  // 59500 leaves a fee of 500; an equal sum passes with a fee of 0.
  if (payment.value + change.value > s.value) return std::unexpected(std::string("outputs above the coin's value"));
  elements::Pset pset;
  pset.add_input(coin.outpoint).set(elements::pset_key(t::kInWitnessUtxo), spent_bytes(coin.spent));
  for (const auto* o : {&payment, &change}) {
    pset.add_output(o->script, o->value, s.asset_id)
        .set(elements::pset_elements_key(t::kElOutBlindingPubkey),
             elements::Bytes(o->blinding_key.begin(), o->blinding_key.end()));
  }
  // An empty script marks the fee output in Elements. It gets no blinding key, since fees stay
  // explicit.
  pset.add_output(elements::Bytes{}, s.value - payment.value - change.value, s.asset_id);
  // Blinding comes after the last output is added, because the blinding factors have to balance
  // over the whole transaction.
  if (auto blinded = brevisto_common::pset_blind::blind_pset(pset, std::span(&s, 1), {}); !blinded)
    return std::unexpected(blinded.error().text());
  return pset;
}

// Expects a PSET that already has outputs 0 and 1, and does not compare the new amounts with the
// coin's value.
void state_amounts(elements::Pset& pset, std::uint64_t payment, std::uint64_t change) {
  pset.output(0).set(elements::pset_key(t::kOutAmount), amount_bytes(payment));
  pset.output(1).set(elements::pset_key(t::kOutAmount), amount_bytes(change));
}

}  // namespace brevisto_testing::ws

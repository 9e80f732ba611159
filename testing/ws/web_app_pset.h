#pragma once
// The PSET of a web application's sign request, as the relay hands it on:
// one coin spent, a payment blinded to its receiver, change blinded to the
// wallet, the rest as fee, every blinded output with its blind proofs; and
// the lie of a relay that states other amounts than the commitments hold.
//
//   auto pset = brevisto_testing::ws::web_app_payment(coin, {payee, key, 40000}, {change, wallet_key, 59500});
//   brevisto_testing::ws::state_amounts(*pset, 59500, 40000);  // the two amounts reversed

#include <cstdint>
#include <expected>
#include <string>

#include "brevisto_common/pset_blind.h"
#include "elements/address.h"
#include "elements/pset.h"

namespace brevisto_testing::ws {

struct WebAppCoin {
  elements::OutPoint outpoint;
  elements::TxOut spent;  // as on chain (named as the input's witness UTXO)
  brevisto_common::pset_blind::UtxoSecrets secrets;
};

struct WebAppOutput {
  elements::Bytes script;
  elements::BlindingPubkey blinding_key{};
  std::uint64_t value = 0;
};

// Output 0 pays `payment`, output 1 `change`, output 2 the rest as fee, all
// in the coin's asset.
std::expected<elements::Pset, std::string> web_app_payment(const WebAppCoin& coin, const WebAppOutput& payment, const WebAppOutput& change);

// States `payment` and `change` as the amounts of outputs 0 and 1; their
// commitments and proofs stay as they are.
void state_amounts(elements::Pset& pset, std::uint64_t payment, std::uint64_t change);

}  // namespace brevisto_testing::ws

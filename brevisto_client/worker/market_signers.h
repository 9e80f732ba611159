#pragma once
// Signing the wallet's inputs of swap and order PSETs: with the software
// keys of a recovery-phrase wallet, or on the wallet's Jade.

#include <expected>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brevisto_api/market.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_client/worker/market_state.h"
#include "brevisto_client/worker/state.h"
#include "elements/pset.h"

namespace brevisto_client::worker {

// Refuses a transaction with an input that spends a wallet UTXO outside
// `allowed`: the signatures of the other inputs would commit to spending it
// although no check counted it.
std::expected<void, std::string> refuse_unoffered_inputs(const WalletState& state, const elements::Transaction& tx,
                                                         const std::set<brevisto_api::OutPoint>& allowed);

// Signs exactly the inputs of `pset` whose outpoints are in `allowed` (the
// inputs the caller verified): each must spend a wallet UTXO, and a PSET
// input that names its spent output must name that UTXO. Inputs of others
// are left alone; one spending another wallet UTXO is refused
// (refuse_unoffered_inputs). Errors: "no wallet_data", "xprivs are not
// set", "can't find wallet utxo: <outpoint>", "unexpected witness_utxo for
// input <n>", the AMP signer's errors.
std::expected<elements::Pset, std::string> sign_pset_with_xprivs(WorkerData& data, elements::Pset pset,
                                                                 const std::set<brevisto_api::OutPoint>& allowed);

// The Jade's signature of the offered inputs (status SIGN_SWAP meanwhile);
// the quote's receive and change outputs are shown as the wallet's. An
// input spending another wallet UTXO is refused before the Jade is asked.
std::expected<elements::Pset, std::string> sign_pset_with_jade(WorkerData& data, const elements::Pset& pset,
                                                               const std::vector<brevisto_api::Utxo>& utxos,
                                                               const std::vector<MarketAddress>& receive,
                                                               const std::vector<MarketAddress>& change);

// The blinding private key of one of the wallet's own confidential
// addresses (single-signature or AMP, SLIP-77); none for an address whose
// blinding key is not the wallet's.
std::optional<elements::SecretKey> own_blinding_key(WorkerData& data, const elements::Address& address);

// The registration message signed on the Jade: its public key and signature.
std::expected<brevisto_api::mkt::WalletKey, std::string> market_jade_sign_message(WorkerData& data,
                                                                                   const std::string& message);

// The user's key of an AMP input at `pointer` (3h / Sh / 1 / pointer of the
// software keys); pointers of 2^31 and above are refused, and the key must
// be one of the input's witness script.
std::expected<elements::SecretKey, std::string> amp_input_key(WorkerData& data, const WalletUtxo& utxo);

}  // namespace brevisto_client::worker

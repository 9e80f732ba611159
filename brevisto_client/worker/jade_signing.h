#pragma once
// Signing on the Jade of a wallet for the markets and web applications: the
// wallet's inputs of a swap or order PSET, the one input of a two-step
// order's half transaction, and the market registration message. Every
// signature comes with anti-exfil and is checked before it is used.

#include <expected>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "brevisto_api/market.h"
#include "brevisto_client/worker/jade_glue.h"
#include "brevisto_client/worker/state.h"
#include "elements/pset.h"

namespace brevisto_client::worker {

// Signs the inputs of `pset` whose outpoints are in `allowed` (each must
// spend a wallet UTXO that a PSET input naming its spent output matches),
// showing `status` meanwhile. The outputs paying `own` are opened with the
// wallet's master blinding key, so the device shows them as the wallet's.
// Errors: "jade is not set", the unlock's, "can't find wallet utxo: …",
// "unexpected witness_utxo for input …", the device's.
std::expected<elements::Pset, std::string> jade_sign_pset(WorkerData& data, elements::Pset pset,
                                                          const std::set<brevisto_api::OutPoint>& allowed,
                                                          std::span<const JadeOwnAddress> own,
                                                          brevisto_jade::JadeMngStatus status);

// The same, each wallet input's script sig and witness.
std::expected<std::vector<std::optional<JadeSignedInput>>, std::string> jade_sign_pset_inputs(
    WorkerData& data, const elements::Pset& pset, const std::set<brevisto_api::OutPoint>& allowed,
    std::span<const JadeOwnAddress> own, brevisto_jade::JadeMngStatus status);

// A web application's PSET signed on the wallet's Jade (status SIGN_TX
// meanwhile). The wallet's inputs and change outputs are those whose key
// origin carries the wallet's fingerprint: the device derives their keys
// from the origin's path. The outputs' trusted commitments are the PSET's
// own. Every input must bring its spent output; a wallet input must spend a
// blinded P2WPKH, P2SH-P2WPKH or P2WSH output (with its witness script).
// One partial signature per wallet input, under the origin's public key;
// none at all, without asking the device, when no input is the wallet's.
struct JadePartialSignature {
  elements::Bytes public_key;
  elements::Bytes signature;  // DER with the sighash byte
  elements::Bytes redeem_script;  // the P2WPKH program of a P2SH-P2WPKH input
};
std::expected<std::vector<std::optional<JadePartialSignature>>, std::string> jade_sign_connect_pset(
    WorkerData& data, const elements::Pset& pset);

// The wallet's own addresses among `addresses` (single-signature addresses
// listed by the wallet, AMP addresses issued by the AMP account); an
// address not found is left out.
std::vector<JadeOwnAddress> jade_find_own_addresses(WorkerData& data, std::span<const std::string> addresses,
                                                    std::span<const std::string> change);

// The one input of a two-step order's half transaction signed with
// SINGLE | ANYONECANPAY (status SIGN_OFFLINE_SWAP meanwhile); the output's
// secrets are trusted. Its witness.
struct JadeOfflineOutput {
  OutputSecrets secrets;
  elements::BlindingPubkey blinding_key{};
};
std::expected<std::vector<elements::Bytes>, std::string> jade_sign_offline_input(
    WorkerData& data, const elements::Transaction& half, const WalletUtxo& input, const JadeOfflineOutput& output,
    std::span<const brevisto_types::AssetId> assets);

// The market registration message signed with the key at m/82604462:
// its compressed public key and DER signature.
struct JadeMessageSignature {
  elements::PublicKey public_key{};
  elements::Bytes der;
};
std::expected<JadeMessageSignature, std::string> jade_sign_market_message(WorkerData& data,
                                                                          const std::string& message);

}  // namespace brevisto_client::worker

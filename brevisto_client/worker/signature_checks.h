#pragma once
// The last look at a transaction before it leaves the wallet (broadcast, or
// handed to a peer as a signed transaction or PSET): every input the wallet
// signed must carry, in the form the wallet builds for its coin, a
// strict-DER, low-S signature of the hash type the wallet asked for, valid
// over that input's digest under the input's key; an AMP input must carry
// the service's co-signature the same way. Whoever made a signature (the
// wallet's keys, a Jade, the AMP backend), it is checked here once more.

#include <cstdint>
#include <expected>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto_api/values.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "elements/pset.h"
#include "elements/sighash.h"
#include "elements/transaction.h"

namespace brevisto_client::worker {

struct WorkerData;
struct CreatedTransaction;

// One input of the wallet to check: its index in the transaction, the coin
// it spends and the hash type the wallet asked its signer for.
struct SignedInputCheck {
  std::size_t index = 0;
  const WalletUtxo* utxo = nullptr;
  std::uint32_t sighash_type = elements::kSighashAll;
};

// One signature as it goes into a witness, its hash-type byte last: strict
// DER, low S, the hash type `sighash_type`, valid over `digest` under
// `pubkey`. The error says which of these failed.
std::expected<void, std::string> check_input_signature(elements::ByteView signature, std::uint32_t sighash_type,
                                                       elements::ByteView pubkey, const elements::Hash256& digest);

// The two keys of an AMP input's witness script (OP_2 <service> <user> OP_2
// OP_CHECKMULTISIG), or none for another script.
struct AmpScriptKeys {
  elements::Bytes service;
  elements::Bytes user;
};
std::optional<AmpScriptKeys> amp_script_keys(elements::ByteView witness_script);

// Every listed input of `tx`, checked as above; the first failure as
// "input {}: {}".
std::expected<void, std::string> check_signed_inputs(const elements::Transaction& tx,
                                                     std::span<const SignedInputCheck> inputs);

// The wallet's inputs of `created` (a payjoin server's are not), each asked
// for SIGHASH_ALL; they point into `created`.
std::vector<SignedInputCheck> created_tx_checks(const CreatedTransaction& created);

// check_signed_inputs for a transaction about to leave by `path` (a short
// name for the log): a failure is logged and given as "signature check
// failed: {}", and the caller sends nothing.
std::expected<void, std::string> check_before_sending(std::string_view path, const elements::Transaction& tx,
                                                      std::span<const SignedInputCheck> inputs);

// The same for a signed PSET of the loaded wallet: the inputs at
// `signed_outpoints` that spend a coin of the wallet, with their final
// script-sig and witness (or, not finalised, the partial signature and
// redeem script they stand for), each asked for `sighash_type`.
std::expected<void, std::string> check_pset_before_sending(std::string_view path, WorkerData& data,
                                                           const elements::Pset& pset,
                                                           const std::set<brevisto_api::OutPoint>& signed_outpoints,
                                                           std::uint32_t sighash_type = elements::kSighashAll);

}  // namespace brevisto_client::worker

#pragma once
// Paying from the single-signature wallet in two steps: create_tx builds and
// blinds a transaction for the app's recipients and keeps it under its txid;
// send_tx signs it with the software keys, broadcasts it through the session
// and hands back what the worker records (txid and output secrets). Also the
// receive-address rule and the peg-fee rounding of peg status updates.

#include <cstdint>
#include <expected>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "brevisto.pb.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "brevisto_client/worker/utils.h"
#include "brevisto_common/http_client.h"
#include "brevisto_types/env.h"
#include "elements/address.h"
#include "elements/bip32.h"
#include "elements/transaction.h"

namespace brevisto_client::worker {

// A built, blinded, not yet signed transaction with what signing and
// recording it need.
struct CreatedTransaction {
  brevisto::proto::CreatedTx reply;
  elements::Transaction tx;
  std::vector<WalletUtxo> inputs;           // in input order
  std::vector<OutputSecrets> output_secrets; // in output order (fee output included)
  // Inputs of a payjoin server, already finalized in `tx`; never signed here.
  std::vector<elements::OutPoint> foreign_inputs;
  // Per output: the hex range-proof nonce of a blinded output, empty for
  // the others (the AMP backend reads the outputs with them).
  std::vector<std::string> blinding_nonces;
  // Per output: the receiver's blinding key of a blinded output, none for
  // the others (a hardware signer checks the outputs against them).
  std::vector<std::optional<elements::BlindingPubkey>> blinding_keys;
  // The single-signature change addresses handed out for this transaction.
  std::vector<KitAddress> change_addresses;
};

// The created transactions of a wallet, by their txid text.
using CreatedTxTable = std::map<std::string, CreatedTransaction>;

struct SendContext {
  brevisto_types::Env env = brevisto_types::Env::Prod;
  std::span<const WalletUtxo> utxos;  // all unspent outputs of the wallet
  // A fresh change address of the single-signature account.
  std::function<std::expected<KitAddress, std::string>()> change_address;
  // A new receive address of the AMP account, which takes the change of the
  // assets it spends (it has no change chain). None: no AMP account.
  std::function<std::expected<std::string, std::string>()> amp_change_address;
  // Assets whose change always goes to the single-signature account (the
  // policy asset is always among them).
  std::vector<elements::Hash256> single_sig_change_assets;
  // The payjoin server's base URL (empty: the environment's HTTP base URL)
  // and the HTTP client of the exchange (none: one for the call).
  std::string payjoin_url;
  brevisto_common::HttpClient* http = nullptr;
};

// Builds the transaction of a createTx request. Errors are the reply's texts.
std::expected<CreatedTransaction, std::string> create_tx(const SendContext& context,
                                                         const brevisto::proto::CreateTx& request);

// The least fee a node relays at 0.1 sat per vbyte of the full, not
// discounted, size: ceil(vsize / 10).
std::uint64_t min_relay_fee(std::uint64_t vsize);

// Signs the AMP inputs of `tx` (every input listed in input order, those of
// other accounts ignored) and has the AMP backend co-sign them: the AMP
// session's sign_amp_inputs. Inputs of other accounts keep their witnesses.
using AmpInputSigner = std::function<std::expected<elements::Transaction, std::string>(
    elements::Transaction tx, std::span<const WalletUtxo> inputs, std::vector<std::string> blinding_nonces)>;

// Signs every single-signature input with the keys below the wallet's master
// key, then the AMP inputs through `amp` (without one they are refused); a
// payjoin server's finalized inputs are kept as they are.
std::expected<elements::Transaction, std::string> sign_created_tx(const CreatedTransaction& created,
                                                                  const elements::ExtendedKey& master,
                                                                  bool mainnet, const AmpInputSigner& amp = {});

struct SentTx {
  elements::Hash256 txid{};
  std::vector<OutputSecrets> output_secrets;
};

// Signs and broadcasts the created transaction `id` and removes it from the
// table. A failure keeps it, so the app may try again.
std::expected<SentTx, std::string> send_tx(CreatedTxTable& table, std::string_view id,
                                           const elements::ExtendedKey& master, bool mainnet,
                                           WalletSession& session, const AmpInputSigner& amp = {});

// The master key of a recovery phrase (BIP39 seed, no passphrase).
std::expected<elements::ExtendedKey, std::string> master_key_from_phrase(std::string_view phrase,
                                                                         bool mainnet);

// The receive index handed out: the stored next index clamped into
// [first_unused, first_unused + 19]; the caller stores the result plus one.
std::expected<std::uint32_t, std::string> recv_address_index(std::uint32_t first_unused,
                                                             std::uint32_t stored_next);

// Next receive address of the single-signature account; advances
// `next_recv_address_index`, which the caller saves.
std::expected<KitAddress, std::string> get_recv_address(KitSession& session,
                                                        std::uint32_t& next_recv_address_index);

// round(vsize × fee rate), halves away from zero, clamped to [0, 2^64 - 1].
std::uint64_t peg_bitcoin_network_fee(std::uint64_t vsize, double fee_rate);

}  // namespace brevisto_client::worker

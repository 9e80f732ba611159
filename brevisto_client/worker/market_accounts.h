#pragma once
// The groundwork of quotes and orders: which account sends and which
// receives, the addresses handed to the market (an AMP asset is received on
// the AMP address its issuer knows under the wallet's AMP ID), and the AMP
// backend's co-signature on the AMP account's inputs of swap and order
// transactions.

#include <cstdint>
#include <expected>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "brevisto_api/market.h"
#include "brevisto_client/worker/market_state.h"
#include "brevisto_client/worker/state.h"
#include "elements/pset.h"
#include "elements/sighash.h"
#include "elements/transaction.h"

namespace brevisto_client::worker {

struct WalletUtxo;

struct OrderAccounts {
  Account send_account = brevisto::proto::REG;
  Account recv_account = brevisto::proto::REG;
  brevisto_types::AssetId send_asset;
  brevisto_types::AssetId recv_asset;
  bool recv_is_amp = false;
};

// The received asset is the base when `receives_base`, else the quote; an
// AMP asset lives in the AMP account, every other in the regular one.
OrderAccounts order_accounts(const WorkerData& data, const brevisto_api::AssetPair& pair, bool receives_base);

// A receive (or, with `change`, change) address of the account; the last
// one handed out unless `fresh`. The AMP account has no change chain: both
// come from the backend as new addresses.
std::expected<MarketAddress, std::string> get_account_address(WorkerData& data, Account account, bool change,
                                                              bool fresh);

// Why no receive address can be given: a text, or an AMP ID the issuer does
// not know yet (with the asset's domain agent, whom the user registers with).
struct ReceiveAddressError {
  std::string text;
  std::optional<std::string> unregistered_domain_agent;
};

// The pointers above the highest known one that are searched for the
// address the server names for the AMP ID.
inline constexpr std::uint32_t kAmpPointerSearch = 10000;

// The address the market pays the received asset to: for an AMP asset the
// wallet's own AMP address that the server resolves the AMP ID to.
std::expected<MarketAddress, ReceiveAddressError> order_receive_address(WorkerData& data,
                                                                        const OrderAccounts& accounts, bool fresh);

// Every cached entry holding `address` is dropped.
void forget_cached_address(WorkerData& data, const brevisto_api::LiquidAddress& address);
void forget_cached_addresses(WorkerData& data);

// The range-proof nonce of an output blinded with `ephemeral_sk` to
// `address`, as 64 hex digits.
std::string output_blinding_nonce(const elements::SecretKey& ephemeral_sk, const brevisto_api::LiquidAddress& address);

// The AMP backend's co-signature on the wallet's AMP inputs of `pset`
// among `allowed`, which the user has signed already (the placeholder in
// the backend's place). `nonces` gives each output's range-proof nonce
// (empty when unknown). Other inputs keep their own final scripts; without
// an AMP input the PSET comes back as it is.
std::expected<elements::Pset, std::string> cosign_amp_inputs(WorkerData& data, elements::Pset pset,
                                                             const std::set<brevisto_api::OutPoint>& allowed,
                                                             std::vector<std::string> nonces);

// The same for a transaction whose AMP inputs spend `utxos`, signed by
// the user under `sighash_type`.
std::expected<elements::Transaction, std::string> cosign_amp_tx(WorkerData& data, elements::Transaction tx,
                                                                std::span<const WalletUtxo> utxos,
                                                                std::vector<std::string> nonces,
                                                                std::uint32_t sighash_type = elements::kSighashAll);

}  // namespace brevisto_client::worker

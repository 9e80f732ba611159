#pragma once
// The market worker's state inside WorkerData: the markets, the client's own
// orders and the server's UTXO set, the order-book and chart subscriptions,
// the active quote subscription with its received quotes, and the software
// keys of a recovery-phrase wallet with its event-proof chain.

#include <chrono>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto.pb.h"
#include "brevisto_amp/account.h"
#include "brevisto_api/market.h"
#include "brevisto_client/worker/clock.h"
#include "brevisto_common/event_proofs.h"
#include "elements/address.h"
#include "elements/bip32.h"
#include "elements/keys.h"

namespace brevisto_client::worker {

struct WorkerData;

// Present only for a wallet whose keys are held in software.
struct MarketKeys {
  explicit MarketKeys(elements::ExtendedKey master_key) : master(std::move(master_key)) {}
  brevisto_common::EventProofs event_proofs;
  // The wallet's BIP32 master key: the account keys are derived from it.
  elements::ExtendedKey master;
  // Signs the registration challenge and the client's market events
  // (m/82604462, the path a Jade signs the same message with).
  elements::SecretKey wallet_key{};
  std::optional<std::uint32_t> pending_ack_nonce;
  bool ack_succeed = false;
};

// Maker fills the wallet signed live in the settings ("signed_fills",
// saved with them): the server holds their signature and may broadcast the
// swap at any time, so a fill's base amount is not the order's to give
// again until the wallet's own chain view (the single-signature session's
// synced transactions) shows a coin it signed spent by a final
// transaction: by the swap itself, when the order's amount takes the
// amount the wallet signed; by any other, when the fill is void and its
// amount comes back. An order that leaves the chain ends its fills. What
// the server says ends none: neither a refusal of the signature, nor a
// failed or cancelled swap in its history, nor a report of the swap in
// the chain of events (whatever amount it names), nor a lost link (whose
// pending replies read "Server disconnected"), nor time.

// Takes one event into the chain, keeping the signed fills in step: the
// report of a swap a fill signed leaves the order's amount to the fill,
// and an order removed ends its fills. Returns the chain's answer; the
// caller saves the chain, which saves the fills with the settings. Needs
// the market keys.
std::expected<void, brevisto_common::EventProofError> add_market_event(WorkerData& data,
                                                                        brevisto_api::EventWithSignature event);
// Settles or voids the fills whose coins the wallet's chain view shows
// spent by a final transaction, and saves what changed.
void check_signed_fills(WorkerData& data);
// What the signed fills still hold of `order_id`, leaving out those of the
// swap `except` and those spending any of `inputs` (of two swaps that
// spend one coin, at most one is ever mined).
std::uint64_t held_by_signed_fills(const WorkerData& data, std::uint64_t order_id, const brevisto_api::Txid& except,
                                   const std::set<brevisto_api::OutPoint>& inputs);
// Keeps the fills of the swap `txid` that spends the wallet's `inputs`
// (the same swap signed again keeps its record) and saves the settings.
void keep_signed_fills(WorkerData& data, const brevisto_api::Txid& txid,
                       const std::vector<brevisto_api::mkt::MakerSwapInfo>& fills,
                       const std::vector<brevisto_api::OutPoint>& inputs);

// A wallet address handed to the server (receive or change) with what
// signing and verification need of it.
struct MarketAddress {
  brevisto_api::LiquidAddress address;
  brevisto::proto::Account account = brevisto::proto::REG;
  // An AMP address with its pointer and scripts.
  std::optional<brevisto_amp::AmpAddress> amp;
};

// The active quote subscription.
struct QuoteSubscription {
  std::optional<std::uint64_t> order_id;
  std::optional<std::int64_t> client_sub_id;
  brevisto_api::AssetPair asset_pair;
  brevisto_api::QuoteSubId quote_sub_id;
  brevisto_api::AssetType fee_asset = brevisto_api::AssetType::Base;
  // The amount, side and direction as the app asked (before an index-price rewrite).
  std::uint64_t request_amount = 0;
  brevisto::proto::AssetType request_asset_type = brevisto::proto::BASE;
  brevisto::proto::TradeDir request_trade_dir = brevisto::proto::SELL;
  brevisto::proto::Account send_account = brevisto::proto::REG;
  brevisto::proto::Account recv_account = brevisto::proto::REG;
  std::vector<brevisto_api::Utxo> utxos;
  MarketAddress receive_address;
  MarketAddress change_address;
  std::uint64_t amount = 0;
  brevisto_api::AssetType asset_type = brevisto_api::AssetType::Base;
  brevisto_api::TradeDir trade_dir = brevisto_api::TradeDir::Sell;
  bool instant_swap = false;
  bool index_price = false;
  // True when the client receives the pair's base asset.
  bool receives_base() const;
};

struct ReceivedQuote {
  brevisto_api::QuoteSuccess amounts;
  Clock::Instant deadline;
  std::shared_ptr<QuoteSubscription> subscription;
};

// The arguments of a quote start, kept for its retry.
struct QuoteStart {
  brevisto::proto::To::StartQuotes request;
  std::optional<std::uint64_t> order_id;
  std::string private_id;
};

struct MarketState {
  // The addresses handed to the server per (account, change), reused until
  // a swap spends them.
  std::map<std::pair<brevisto::proto::Account, bool>, MarketAddress> address_cache;
  std::vector<brevisto_api::mkt::MarketInfo> markets;
  std::vector<brevisto_api::AssetId> token_quotes;
  std::vector<std::string> sent_market_list;  // serialized app records last sent
  std::map<brevisto_api::OrdId, brevisto_api::mkt::OwnOrder> own_orders;
  std::set<brevisto_api::OutPoint> server_utxos;
  std::optional<brevisto_api::AssetPair> market_subscription;
  std::optional<brevisto_api::AssetPair> chart_subscription;
  std::shared_ptr<QuoteSubscription> pending_quote;
  std::map<std::uint64_t, ReceivedQuote> received_quotes;
  std::optional<QuoteStart> saved_quote_start;
  std::optional<MarketKeys> keys;
};

}  // namespace brevisto_client::worker

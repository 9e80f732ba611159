#pragma once
// The trading server's market sub-API on a TradingServer: registration with
// a checked signature over the challenge, login by token, UTXO upload,
// acknowledgements and orders checked against the server's copy of the
// client's event-proof chain (each accepted client event is pushed back as
// a new_event), the market list, order book, charts and history from a
// script, a quote stream, and a dealer that builds its half of the quoted
// swap with our own PSET and blinding code and completes the transaction
// once the client has signed, and AMP IDs resolved to their addresses.
//
//   brevisto_testing::ws::TradingServer server;
//   brevisto_testing::ws::MarketPeer market(server, env, policy_asset);
//   market.set_prevouts(lookup);  // the client's spent outputs

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brevisto_api/market.h"
#include "brevisto_common/event_proofs.h"
#include "brevisto_types/env.h"
#include "elements/transaction.h"
#include "testing/ws/trading_server.h"

namespace brevisto_testing::ws {

class MarketPeer {
 public:
  MarketPeer(TradingServer& server, brevisto_types::Env env, elements::Hash256 policy_asset);

  // ---- script -------------------------------------------------------------
  struct Config {
    brevisto_api::mkt::ListMarketsResponse markets;
    std::vector<brevisto_api::mkt::PublicOrder> book;
    std::vector<brevisto_api::ChartPoint> chart;
    brevisto_api::mkt::LoadHistoryResponse history;
    std::optional<brevisto_api::mkt::MinOrderAmounts> min_order_amounts;
    std::optional<brevisto_api::mkt::GetOrderResponse> order;  // get_order's answer
    // Request names answered with {"Err":{"code":"ServerError","message":..}}.
    std::map<std::string, std::string> errors;
    // The quote streamed after start_quotes (its quote_sub_id is filled in).
    std::optional<brevisto_api::QuoteSuccess> quote;
    brevisto_api::AssetType fee_asset = brevisto_api::AssetType::Quote;
    std::uint64_t network_fee = 250;
    // Hostile swaps: the client's receive output pays one unit less; or it
    // is blinded with another key than the one handed to the client.
    bool pay_less = false;
    bool wrong_ephemeral_key = false;
    // resolve_gaid: the address registered under each AMP ID; any other
    // AMP ID is answered UnregisteredGaid.
    std::map<std::string, brevisto_api::LiquidAddress> gaid_addresses;
  };
  void configure(Config config);

  // The client's spent outputs, by outpoint (the chain the wallet syncs from).
  using PrevoutLookup = std::function<std::optional<elements::TxOut>(const elements::OutPoint&)>;
  void set_prevouts(PrevoutLookup lookup);

  // ---- what happened ------------------------------------------------------------
  std::optional<std::string> token() const;
  std::vector<std::string> market_requests() const;  // the market request names, in order
  std::uint64_t acks() const;
  // The server's copy of the client's chain (after registration).
  std::optional<brevisto_common::EventProofs> chain() const;
  // The swap transaction completed after taker_sign, and the outputs its
  // dealer inputs spend.
  std::optional<elements::Transaction> swap_tx() const;
  std::map<std::pair<elements::Hash256, std::uint32_t>, elements::TxOut> dealer_prevouts() const;
  std::vector<brevisto_api::mkt::AddOrderRequest> orders_added() const;
  std::vector<brevisto_api::mkt::EditOrderRequest> orders_edited() const;
  std::vector<brevisto_api::mkt::AddOfflineRequest> offline_orders() const;
  std::optional<brevisto_api::mkt::StartQuotesRequest> last_start_quotes() const;
  std::vector<brevisto_api::mkt::ResolveGaidRequest> gaid_requests() const;

 private:
  std::vector<std::string> handle(const std::string& id_json, const std::string& body_json);

  TradingServer& server_;
  brevisto_types::Env env_;
  elements::Hash256 policy_asset_;
  mutable std::mutex mutex_;
  Config config_;
  PrevoutLookup prevouts_;
  std::string challenge_;
  std::optional<elements::PublicKey> wallet_key_;
  std::optional<std::string> token_;
  std::optional<brevisto_common::EventProofs> chain_;
  std::vector<std::string> names_;
  std::uint64_t acks_ = 0;
  std::uint64_t next_order_id_ = 100;
  std::map<std::uint64_t, brevisto_api::mkt::OwnOrder> orders_;
  std::vector<brevisto_api::mkt::AddOrderRequest> added_;
  std::vector<brevisto_api::mkt::EditOrderRequest> edited_;
  std::vector<brevisto_api::mkt::AddOfflineRequest> offline_;
  std::optional<brevisto_api::mkt::StartQuotesRequest> start_quotes_;
  std::vector<brevisto_api::mkt::ResolveGaidRequest> gaid_requests_;
  std::string quote_pset_;
  std::optional<elements::Transaction> swap_tx_;
  std::map<std::pair<elements::Hash256, std::uint32_t>, elements::TxOut> dealer_prevouts_;
  elements::SecretKey dealer_key_{};
};

}  // namespace brevisto_testing::ws

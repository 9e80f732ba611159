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
#include <expected>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brevisto_api/market.h"
#include "brevisto_common/event_proofs.h"
#include "brevisto_common/pset.h"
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
    // get_order's answer; without one, get_order answers with the book's
    // order of that id, and start_quotes against a book order is quoted at
    // that order's price (with `quote_price` set) for at most its amount;
    // its swap takes that amount from the book's order, which leaves the
    // book (public_order_removed) once taken whole and otherwise comes back
    // with the rest (public_order_removed, then public_order_created).
    std::optional<brevisto_api::mkt::GetOrderResponse> order;
    // Online orders placed without `private` join the book as the server's
    // public orders (public_order_created; public_order_removed when
    // cancelled), under the id of the client's own order.
    bool list_own_orders = false;
    // Request names answered with {"Err":{"code":"ServerError","message":..}}.
    std::map<std::string, std::string> errors;
    // Request names taken in and never answered, as by a server whose link
    // drops before it replies.
    std::set<std::string> unanswered;
    // Request names whose answer (and what follows it) goes out twice, the
    // second built afresh: for get_quote a second PSET with keys of its own.
    std::set<std::string> twice;
    // Request names answered only when the test calls release_held, on the
    // connection that is newest then: a server that answers a request after
    // the link it came on dropped.
    std::set<std::string> held;
    // Request names answered with a reply of another kind (an empty market
    // list; the history page for list_markets itself).
    std::set<std::string> wrong_kind;
    // The quote streamed after start_quotes (its quote_sub_id is filled in).
    std::optional<brevisto_api::QuoteSuccess> quote;
    // With a price (quote units per base unit), the streamed quote is for
    // the amount the client asks, at that price: `quote` gives its id, fees
    // and time to live. The dealer's swap then pays what that quote says.
    std::optional<double> quote_price;
    brevisto_api::AssetType fee_asset = brevisto_api::AssetType::Quote;
    std::uint64_t network_fee = 250;
    // Hostile swaps: the client's receive output pays one unit less; or it
    // is blinded with another key than the one handed to the client; or the
    // swap spends `extra_input` too.
    bool pay_less = false;
    bool wrong_ephemeral_key = false;
    // One more input spending this outpoint (a client coin it did not offer).
    std::optional<elements::OutPoint> extra_input;
    // The quote's PSET without its outputs' blinding keys.
    bool strip_blinding_keys = false;
    // Each maker swap of an order spends coins that no earlier maker swap
    // of that order spent, so all of them could be mined together.
    bool disjoint_maker_swaps = false;
    // Events the next login reply carries as new (chained on the server's
    // copy too), such as values at the edges of their forms.
    std::vector<brevisto_api::EventWithSignature> login_events;
    // resolve_gaid: the address registered under each AMP ID; any other
    // AMP ID is answered UnregisteredGaid.
    std::map<std::string, brevisto_api::LiquidAddress> gaid_addresses;
  };
  void configure(Config config);

  // The client's spent outputs, by outpoint (the chain the wallet syncs from).
  using PrevoutLookup = std::function<std::optional<elements::TxOut>(const elements::OutPoint&)>;
  void set_prevouts(PrevoutLookup lookup);
  // Called with each swap the dealer completes (taker or maker), as the
  // server broadcasts it; runs on the server's thread.
  void on_swap(std::function<void(const elements::Transaction&)> broadcast);

  // The streamed quote sent again, under whatever id `quote` names, with its
  // terms: a server that re-prices a quote the client may have shown. The
  // dealer's swap then pays what these terms say. The frame
  // TradingServer::push_notification takes; none before start_quotes.
  std::optional<std::string> requote(brevisto_api::QuoteSuccess quote);
  // Sends the answers held back for `Config::held`.
  void release_held();

  // ---- what happened ------------------------------------------------------------
  std::optional<std::string> token() const;
  std::vector<std::string> market_requests() const;  // the market request names, in order
  std::uint64_t acks() const;
  // The quote ids of the maker_sign requests received (answered or not), in order.
  std::vector<std::uint64_t> maker_signed_quotes() const;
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
  // The maker swap completed after the client's maker_sign.
  std::optional<elements::Transaction> maker_swap_tx() const;

  // ---- maker swaps ------------------------------------------------------------
  // How a maker swap cheats the client whose order it fills.
  enum class MakerTamper {
    None,            // honest: the fill's amounts, change back to the order
    PayLess,         // the order's receive address gets one unit less
    SpendAll,        // every uploaded coin spent, all but the fill to the dealer
    WrongKey,        // the receive output blinded to a key that is not the order's
    UnofferedInput,  // one more input spending `unoffered`, a coin never uploaded
  };
  // The `maker_sign` notification frame of a swap that fills `order_id` (an
  // order placed with add_order) with `base_amount` and `quote_amount`: the
  // client's uploaded coins of the asset it sends (with
  // `disjoint_maker_swaps`, only those no earlier swap of the order spent),
  // the dealer's coin of the asset it receives paid to the order's receive
  // address, change to the order's change address; the dealer takes what the order sends and pays
  // the network fee from the policy asset. The frame is the form
  // TradingServer::push_notification takes.
  std::optional<std::string> maker_sign_notification(std::uint64_t quote_id, std::uint64_t order_id,
                                                     std::uint64_t base_amount, std::uint64_t quote_amount,
                                                     MakerTamper tamper,
                                                     std::optional<elements::OutPoint> unoffered = std::nullopt);
  // The server's report of a maker swap that filled `order_id` with
  // `base_amount` in the transaction `txid`: a NewSwap event taken into the
  // server's chain, as the frame push_notification takes. Holding it back
  // leaves the client with a fill it signed that the server has not reported.
  std::string new_swap_notification(std::uint64_t order_id, std::uint64_t base_amount, std::uint64_t quote_amount,
                                    const elements::Hash256& txid);

 private:
  std::vector<std::string> handle(const std::string& id_json, const std::string& body_json);
  // The book's order of that id (the mutex held).
  std::optional<brevisto_api::mkt::PublicOrder> book_order(std::uint64_t order_id) const;
  // Signs the dealer's inputs of a swap the client signed and extracts it.
  std::expected<elements::Transaction, std::string> complete_swap(const std::string& base64);
  // A new confidential coin of the dealer (its spent output is remembered).
  brevisto_common::pset::PsetInput dealer_coin(const elements::Hash256& asset, std::uint64_t value);

  TradingServer& server_;
  brevisto_types::Env env_;
  elements::Hash256 policy_asset_;
  mutable std::mutex mutex_;
  Config config_;
  PrevoutLookup prevouts_;
  std::function<void(const elements::Transaction&)> broadcast_;
  std::string challenge_;
  std::optional<elements::PublicKey> wallet_key_;
  std::optional<std::string> token_;
  std::optional<brevisto_common::EventProofs> chain_;
  std::vector<std::string> names_;
  std::vector<std::uint64_t> maker_signed_;
  std::uint64_t acks_ = 0;
  std::uint64_t next_order_id_ = 100;
  std::map<std::uint64_t, brevisto_api::mkt::OwnOrder> orders_;
  std::vector<brevisto_api::mkt::AddOrderRequest> added_;
  std::map<std::uint64_t, brevisto_api::mkt::AddOrderRequest> order_requests_;  // by order id
  std::vector<brevisto_api::Utxo> uploaded_;  // add_utxos, in order
  // The client's coins each order's maker swaps spent so far.
  std::map<std::uint64_t, std::set<std::pair<elements::Hash256, std::uint32_t>>> maker_coins_;
  std::vector<brevisto_api::mkt::EditOrderRequest> edited_;
  std::vector<brevisto_api::mkt::AddOfflineRequest> offline_;
  std::optional<brevisto_api::mkt::StartQuotesRequest> start_quotes_;
  std::optional<brevisto_api::QuoteSuccess> streamed_quote_;  // the last quote streamed
  std::vector<std::string> held_;  // answers of Config::held, in order
  std::vector<brevisto_api::mkt::ResolveGaidRequest> gaid_requests_;
  std::string quote_pset_;
  std::optional<elements::Transaction> swap_tx_;
  std::optional<elements::Transaction> maker_swap_tx_;
  std::map<std::pair<elements::Hash256, std::uint32_t>, elements::TxOut> dealer_prevouts_;
  elements::SecretKey dealer_key_{};
};

}  // namespace brevisto_testing::ws

#pragma once
// The trading server's market side in the app's tests over the real library:
// one stable market of the network's policy asset against FXUSD with a
// resting bid, a candle, a past order, the minimum amounts and the quote the
// dealer streams; and the lookup of the outputs the dealer's swap spends.
#include "brevisto_types/env.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/ws/market_peer.h"

#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

namespace app::test_support {

inline constexpr std::string_view kFixtureFxusd = "38d68765bcfd5922123b0cb878bf2ab99591d1230d3f9285748b7805a5ddaef3";

inline brevisto_api::AssetPair fixture_market_pair(brevisto_types::Env env) {
  return {brevisto_types::env_network(env).policy_asset, *brevisto_types::AssetId::from_hex(kFixtureFxusd)};
}

inline brevisto_testing::ws::MarketPeer::Config market_fixture_config(brevisto_types::Env env) {
  namespace mkt = brevisto_api::mkt;
  const auto pair = fixture_market_pair(env);
  brevisto_testing::ws::MarketPeer::Config config;
  config.markets.markets = {mkt::MarketInfo{pair, brevisto_api::AssetType::Quote, brevisto_api::MarketType::Stablecoin}};
  mkt::PublicOrder resting;
  resting.order_id = brevisto_api::OrdId{42};
  resting.asset_pair = pair;
  resting.trade_dir = brevisto_api::TradeDir::Buy;
  resting.amount = 50'000;
  resting.price = *brevisto_api::NormalFloat::make(25'000.0);
  resting.online = true;
  config.book = {resting};
  config.chart = {brevisto_api::ChartPoint{"2026-12-15T00:00:00Z", 1, 2, 3, 0.5, 10}};
  mkt::HistoryOrder past;
  past.id = brevisto_api::HistId{1'765'929'600'000};  // its time: 2025-12-17T00:00:00Z, in milliseconds
  past.order_id = brevisto_api::OrdId{8};
  past.asset_pair = pair;
  // Amounts in minimal units at precision 8, the fixture's for both assets:
  // 0.00001 L-BTC at 25 000 is 0.25 FXUSD.
  past.base_amount = 1000;
  past.quote_amount = 25'000'000;
  past.price = *brevisto_api::NormalFloat::make(25'000.0);
  config.history = {{past}, 1};
  config.min_order_amounts = mkt::MinOrderAmounts{1000, 100'000, 100'000};
  brevisto_api::QuoteSuccess quote;
  quote.quote_id = brevisto_api::QuoteId{5};
  // 0.001 L-BTC for 25 FXUSD: the book's price of 25 000, less 0.025 FXUSD of fees.
  quote.base_amount = 100'000;
  quote.quote_amount = 2'500'000'000;
  quote.server_fee = 2'000'000;
  quote.fixed_fee = 500'000;
  quote.ttl = brevisto_types::DurationMs{60'000};
  config.quote = quote;
  return config;
}

// The wallet's spent outputs as the dealer looks them up: those of the
// chain the Electrum peer serves and of the transactions a test adds to it.
class FixturePrevouts {
 public:
  explicit FixturePrevouts(brevisto_testing::electrum::Chain chain) : chain_(std::move(chain)) {}
  void add(const elements::Transaction& tx) {
    std::lock_guard lock(mutex_);
    extra_.push_back(tx);
  }
  brevisto_testing::ws::MarketPeer::PrevoutLookup lookup() {
    return [this](const elements::OutPoint& o) -> std::optional<elements::TxOut> {
      const std::string txid = elements::hex_encode_reversed(o.txid);
      {
        std::lock_guard lock(mutex_);
        for (const auto& tx : extra_) {
          if (elements::hex_encode_reversed(tx.txid()) == txid) {
            if (o.index >= tx.outputs.size()) return std::nullopt;
            return tx.outputs[o.index];
          }
        }
      }
      const auto it = chain_.txs.find(txid);
      if (it == chain_.txs.end()) return std::nullopt;
      auto tx = elements::Transaction::parse(it->second);
      if (!tx || o.index >= tx->outputs.size()) return std::nullopt;
      return tx->outputs[o.index];
    };
  }

 private:
  brevisto_testing::electrum::Chain chain_;
  std::mutex mutex_;
  std::vector<elements::Transaction> extra_;
};

}  // namespace app::test_support

#pragma once
// Price streams: one stream polls one outside price source for one pair of
// assets and reports a checked bid/ask pair to its callback: every 15 s after
// a success, every 60 s after a failure. A failure reports "no price" while
// no price was ever received or the last good one is more than 600 s old.
// Sources: the public tickers of Binance, Bitfinex and BitPreco, a fixed
// price converted through Bitfinex, and the trading server's index price.
// Log target "brevisto_common::price_stream".
//
// Misconfiguration (a pair the source does not list, a fixed source without
// its parameters or with bid above ask, a ticker missing from the table) is
// a programming error and stops the process. Anything a source sends is an
// error value: logged, retried.

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "brevisto_api/requests.h"
#include "brevisto_common/dealer_ticker.h"
#include "brevisto_common/http_client.h"
#include "brevisto_common/price_stream/dealer_tickers.h"
#include "brevisto_common/ws/clock.h"
#include "brevisto_types/env.h"

namespace brevisto_common::price_stream {

using brevisto_api::PricePair;

enum class PriceSource { Binance, Bitfinex, BitPreco, Fixed, MarketIndex };

enum class FixedCurrency { Usd, Eur };

struct FixedParams {
  double bid = 0;
  double ask = 0;
  FixedCurrency currency = FixedCurrency::Usd;
};

// The outside services' base URLs (settings); paths and queries are fixed.
struct SourceHosts {
  std::string binance = "https://api.binance.com";
  std::string bitfinex = "https://api-pub.bitfinex.com";
  std::string bitpreco = "https://api.bitpreco.com";
  // The trading server's HTTP base; empty: the environment's.
  std::string market;
};

using PriceCallback = std::function<void(std::optional<PricePair>)>;

struct StartParams {
  PriceSource source = PriceSource::Binance;
  ExchangePair pair;
  std::optional<FixedParams> fixed;                   // Fixed only
  brevisto_types::Env env = brevisto_types::Env::Prod;  // MarketIndex only
  std::shared_ptr<const DealerTickers> tickers;       // MarketIndex only
  std::shared_ptr<HttpClient> http;                   // shared; per-request time-out
  SourceHosts hosts;
  PriceCallback callback;
};

struct PriceError {
  std::string message;
  const std::string& text() const { return message; }
};

// The first failed condition, in this order: ask normal, bid normal, both
// above 0, bid at most ask.
std::expected<void, PriceError> check_price_pair(const PricePair& price);

// One fetch of the source (not yet checked).
std::expected<PricePair, PriceError> fetch_price(const StartParams& params);

inline constexpr std::chrono::seconds kSuccessDelay{15};
inline constexpr std::chrono::seconds kFailureDelay{60};
inline constexpr std::chrono::seconds kStaleAfter{600};

// A running stream. It runs until stop() or the handle's destruction.
class PriceStream {
 public:
  PriceStream(StartParams params, std::shared_ptr<ws::Clock> clock = ws::system_clock());
  ~PriceStream();
  PriceStream(const PriceStream&) = delete;
  PriceStream& operator=(const PriceStream&) = delete;

  // Ends the stream; waits for a fetch in progress. Idempotent.
  void stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

// Starts a stream; the caller keeps it alive for as long as it should run.
std::unique_ptr<PriceStream> price_stream_start(StartParams params,
                                                std::shared_ptr<ws::Clock> clock = ws::system_clock());

}  // namespace brevisto_common::price_stream

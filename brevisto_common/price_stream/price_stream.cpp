#include "brevisto_common/price_stream/price_stream.h"

#include <charconv>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "brevisto_api/prices.h"
#include "brevisto_api/market.h"
#include "base/json.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_types/debug_print.h"

namespace brevisto_common::price_stream {

namespace {

constexpr std::string_view kPriceStreamTarget = "brevisto_common::price_stream";
// A ticker or market reply is under a kilobyte; a source's error page is a few more.
constexpr std::size_t kPriceReplyMaxBody = 256 * 1024;

PriceError error(std::string message) { return PriceError{std::move(message)}; }

DealerTicker ticker(std::string_view text) {
  auto t = DealerTicker::from_text(text);
  if (!t) base::panic("must be valid");
  return *t;
}

bool is(const ExchangePair& pair, std::string_view base, std::string_view quote) {
  return pair.base.text() == base && pair.quote.text() == quote;
}

[[noreturn]] void unsupported(const ExchangePair& pair) {
  base::panic(fmt::format("unsupported exchange_pair: {}", brevisto_types::debug_text(pair)));
}

std::expected<std::string, PriceError> send(const StartParams& p, HttpRequest request) {
  request.max_body = kPriceReplyMaxBody;
  auto reply = p.http->send(request);
  if (!reply) return std::unexpected(error(reply.error().text()));
  // Sources answer errors with JSON bodies too: the body is read whatever the status.
  return std::move(reply->body);
}

std::expected<std::string, PriceError> get(const StartParams& p, std::string url) {
  return send(p, HttpRequest{.method = "GET", .url = std::move(url)});
}

template <class T>
std::expected<T, PriceError> decode(std::string_view body) {
  auto out = brevisto_api::read_body<T>(body);
  if (!out) return std::unexpected(error(fmt::format("error decoding response body: {}", out.error().text())));
  return std::move(*out);
}

std::expected<double, PriceError> parse_real(const std::string& text) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::unexpected(error("invalid float literal"));
  return v;
}

std::expected<PricePair, PriceError> fetch_binance(const StartParams& p) {
  static const std::pair<std::pair<std::string_view, std::string_view>, std::string_view> kSymbols[] = {
      {{"L-BTC", "USDt"}, "BTCUSDT"}, {{"L-BTC", "EURx"}, "BTCEUR"},   {{"L-BTC", "MEX"}, "BTCMXN"},
      {{"L-BTC", "DePix"}, "BTCBRL"}, {{"USDt", "MEX"}, "USDTMXN"},    {{"USDt", "DePix"}, "USDTBRL"},
      {{"EURx", "USDt"}, "EURUSDT"},
  };
  std::string_view symbol;
  for (const auto& [pair, s] : kSymbols) {
    if (is(p.pair, pair.first, pair.second)) symbol = s;
  }
  if (symbol.empty()) unsupported(p.pair);
  auto body = get(p, p.hosts.binance + "/api/v3/ticker/price?symbol=" + std::string(symbol));
  if (!body) return std::unexpected(body.error());
  auto price = decode<brevisto_api::TickerPrice>(*body);
  if (!price) return std::unexpected(price.error());
  auto v = parse_real(price->price);
  if (!v) return std::unexpected(v.error());
  return PricePair{*v, *v};
}

std::expected<PricePair, PriceError> fetch_bitfinex(const StartParams& p, const ExchangePair& pair) {
  std::string_view symbol;
  if (is(pair, "L-BTC", "USDt")) {
    symbol = "tBTCUST";
  } else if (is(pair, "L-BTC", "EURx")) {
    symbol = "tBTCEUR";
  } else if (is(pair, "EURx", "USDt")) {
    symbol = "tEURUST";
  } else {
    unsupported(pair);
  }
  auto body = get(p, p.hosts.bitfinex + "/v2/ticker/" + std::string(symbol));
  if (!body) return std::unexpected(body.error());
  auto parsed = base::parse_json(*body);
  if (!parsed) return std::unexpected(error("error decoding response body: " + parsed.error()));
  const auto j = std::move(*parsed);
  if (!j.is_array()) return std::unexpected(error("unexpected response"));
  auto real = [](const nlohmann::json& v) -> std::optional<double> {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return d;
  };
  if (j.empty()) return std::unexpected(error("no bid value"));
  auto bid = real(j[0]);
  if (!bid) return std::unexpected(error("f64 expected in bid"));
  if (j.size() < 3) return std::unexpected(error("no ask value"));
  auto ask = real(j[2]);
  if (!ask) return std::unexpected(error("f64 expected in ask"));
  return PricePair{*bid, *ask};
}

std::expected<PricePair, PriceError> fetch_bitpreco(const StartParams& p) {
  std::string_view market, path;
  if (is(p.pair, "L-BTC", "DePix")) {
    market = "BTC-BRL";
    path = "/btc-brl/ticker";
  } else if (is(p.pair, "USDt", "DePix")) {
    market = "USDT-BRL";
    path = "/usdt-brl/ticker";
  } else {
    base::panic(fmt::format("unexpected exchange_pair {}", brevisto_types::debug_text(p.pair)));
  }
  auto body = get(p, p.hosts.bitpreco + std::string(path));
  if (!body) return std::unexpected(body.error());
  auto item = decode<brevisto_api::PriceItem>(*body);
  if (!item) return std::unexpected(item.error());
  if (!item->success) return std::unexpected(error("Condition failed: `price.success`"));
  if (item->market != market) {
    return std::unexpected(
        error(fmt::format("Condition failed: `price.market == expected_market` ({} vs {})", item->market, market)));
  }
  return PricePair{item->last, item->last};
}

std::expected<PricePair, PriceError> fetch_market_index(const StartParams& p) {
  if (!p.tickers) base::panic("ticker table must be set");
  brevisto_api::mkt::MarketDetailsRequest request;
  request.asset_pair = {p.tickers->asset_id(p.pair.base), p.tickers->asset_id(p.pair.quote)};
  const std::string base = p.hosts.market.empty() ? brevisto_types::env_http_base_url(p.env) : p.hosts.market;
  auto body = send(p, HttpRequest{.method = "POST",
                                  .url = base + "/market",
                                  .body = brevisto_api::mkt::write_market_details_request(request),
                                  .headers = {{"Content-Type", "application/json"}}});
  if (!body) return std::unexpected(body.error());
  // The reply is read in the request's wrapped form {"market_details":{..}},
  // or as the bare record.
  auto details = brevisto_api::mkt::read_market_details_response(*body);
  if (!details) {
    auto bare = brevisto_api::read_body<brevisto_api::mkt::MarketDetailsResponse>(*body);
    if (!bare) return std::unexpected(error(fmt::format("error decoding response body: {}", details.error().text())));
    details = std::move(*bare);
  }
  if (!details->ind_price) return std::unexpected(error("index price is not available"));
  const double v = details->ind_price->value();
  return PricePair{v, v};
}

std::expected<PricePair, PriceError> fetch_fixed(const StartParams& p) {
  if (!p.fixed) base::panic("fixed field must be set");
  const FixedParams& f = *p.fixed;
  if (!(f.bid <= f.ask)) base::panic("assertion failed: params.bid <= params.ask");
  const bool euro = f.currency == FixedCurrency::Eur;
  auto mid = [&](std::string_view base, std::string_view quote) -> std::expected<double, PriceError> {
    auto r = fetch_bitfinex(p, ExchangePair{ticker(base), ticker(quote)});
    if (!r) return std::unexpected(r.error());
    return (r->bid + r->ask) / 2;
  };
  if (p.pair.base.text() == "L-BTC") {
    auto m = mid("L-BTC", euro ? "EURx" : "USDt");
    if (!m) return std::unexpected(m.error());
    return PricePair{f.bid / *m, f.ask / *m};
  }
  if (p.pair.base.text() == "USDt") {
    if (!euro) return PricePair{f.bid, f.ask};
    auto m = mid("EURx", "USDt");
    if (!m) return std::unexpected(m.error());
    return PricePair{f.bid * *m, f.ask * *m};
  }
  unsupported(p.pair);
}

}  // namespace

std::expected<void, PriceError> check_price_pair(const PricePair& price) {
  if (!std::isnormal(price.ask)) return std::unexpected(error("Condition failed: `price_pair.ask.is_normal()`"));
  if (!std::isnormal(price.bid)) return std::unexpected(error("Condition failed: `price_pair.bid.is_normal()`"));
  if (!(price.bid > 0.0 && price.ask > 0.0)) {
    return std::unexpected(error("Condition failed: `price_pair.bid > 0.0 && price_pair.ask > 0.0`"));
  }
  if (!(price.bid <= price.ask)) {
    return std::unexpected(error(fmt::format("Condition failed: `price_pair.bid <= price_pair.ask` ({} vs {})",
                                             brevisto_types::debug_text(price.bid), brevisto_types::debug_text(price.ask))));
  }
  return {};
}

std::expected<PricePair, PriceError> fetch_price(const StartParams& params) {
  switch (params.source) {
    case PriceSource::Binance:
      return fetch_binance(params);
    case PriceSource::Bitfinex:
      return fetch_bitfinex(params, params.pair);
    case PriceSource::BitPreco:
      return fetch_bitpreco(params);
    case PriceSource::Fixed:
      return fetch_fixed(params);
    case PriceSource::MarketIndex:
      return fetch_market_index(params);
  }
  base::panic("must be valid");
}

// ---- the stream ---------------------------------------------------------------

struct PriceStream::Impl : std::enable_shared_from_this<PriceStream::Impl> {
  StartParams params;
  std::shared_ptr<ws::Clock> clock;
  std::mutex mutex;
  std::condition_variable cv;
  bool stopped = false;
  bool woke = false;
  std::optional<ws::Instant> last_success;
  std::thread thread;

  void run() {
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (stopped) return;
      }
      auto price = fetch_price(params);
      if (price) {
        if (auto ok = check_price_pair(*price); !ok) price = std::unexpected(ok.error());
      }
      ws::Duration delay;
      if (price) {
        base::log::debug(kPriceStreamTarget, "price download succeed: {}, exchange_pair: {}", brevisto_types::debug_text(*price),
                   brevisto_types::debug_text(params.pair));
        last_success = clock->now();
        params.callback(*price);
        delay = kSuccessDelay;
      } else {
        base::log::error(kPriceStreamTarget, "price download failed: {}, exchange_pair: {}", price.error().text(),
                   brevisto_types::debug_text(params.pair));
        if (!last_success || clock->now() - *last_success > kStaleAfter) params.callback(std::nullopt);
        delay = kFailureDelay;
      }
      if (!sleep(delay)) return;
    }
  }

  // False when stopped while waiting.
  bool sleep(ws::Duration delay) {
    {
      std::lock_guard lock(mutex);
      if (stopped) return false;
      woke = false;
    }
    std::weak_ptr<Impl> weak = weak_from_this();
    const auto id = clock->schedule(clock->now() + delay, [weak] {
      if (auto self = weak.lock()) {
        std::lock_guard lock(self->mutex);
        self->woke = true;
        self->cv.notify_all();
      }
    });
    std::unique_lock lock(mutex);
    cv.wait(lock, [&] { return woke || stopped; });
    if (stopped) {
      lock.unlock();
      clock->cancel(id);
      return false;
    }
    return true;
  }
};

PriceStream::PriceStream(StartParams params, std::shared_ptr<ws::Clock> clock) : impl_(std::make_shared<Impl>()) {
  if (!params.http) base::panic("http client must be set");
  if (!params.callback) base::panic("callback must be set");
  impl_->params = std::move(params);
  impl_->clock = std::move(clock);
  impl_->thread = std::thread([impl = impl_.get()] { impl->run(); });
}

PriceStream::~PriceStream() { stop(); }

void PriceStream::stop() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopped = true;
  }
  impl_->cv.notify_all();
  if (impl_->thread.joinable()) impl_->thread.join();
}

std::unique_ptr<PriceStream> price_stream_start(StartParams params, std::shared_ptr<ws::Clock> clock) {
  return std::make_unique<PriceStream>(std::move(params), std::move(clock));
}

}  // namespace brevisto_common::price_stream

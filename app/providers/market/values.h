#pragma once
// The values of the markets page, free of Qt objects: parsed entry amounts,
// quote results with their amount texts, own orders for display, the limit
// options and checks, chart statistics and history texts. Every decision of
// the market screens is made here or in MarketState over these values.
#include "app/brevisto_protobuf/messages.h"
#include "app/providers/wallet_state/amounts.h"
#include "app/providers/wallet_state/assets.h"
#include "app/providers/wallet_state/decimal.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::providers::market {

namespace pb = ::brevisto::proto;
using wallet_state::AmountToString;
using wallet_state::AssetMap;
using wallet_state::AssetUtils;
using wallet_state::Decimal;
using wallet_state::SatoshiRepository;

bool same_pair(const pb::AssetPair& a, const pb::AssetPair& b);
std::string pair_text(const pb::AssetPair& p);

// --- entry amounts ---

// A typed amount or price: the decimal as typed, its minimal units at the
// asset's precision (0 when it does not convert), the asset and the pair.
struct OrderAmount {
  Decimal amount;
  std::int64_t satoshi = 0;
  std::string assetId;
  pb::AssetPair assetPair;
  bool operator==(const OrderAmount& o) const {
    return amount == o.amount && satoshi == o.satoshi && assetId == o.assetId && same_pair(assetPair, o.assetPair);
  }
  double asDouble() const;
  std::string asString() const { return amount.to_string(); }
  std::string text() const;
};

// None without a pair; empty or unreadable text reads as 0.
OrderAmount parse_order_amount(const std::string& text, const std::optional<pb::AssetPair>& pair,
                               const std::string& assetId, const AssetMap& assets);
// A decimal at an asset: its minimal units, rounded at the asset's precision.
std::int64_t units_of(const Decimal& value, const std::string& assetId, const AssetMap& assets);

// --- quotes ---

// The texts of a quote's success or low-balance case, by the side rules:
// the asset named by the amount's type is delivered when selling it.
struct QuoteSides {
  const pb::Asset* base = nullptr;
  const pb::Asset* quote = nullptr;
  const pb::Asset* deliver = nullptr;
  const pb::Asset* receive = nullptr;
};
QuoteSides quote_sides(const pb::AssetPair& pair, pb::AssetType type, pb::TradeDir dir, const AssetMap& assets);
// Minimal units of an asset as a fixed text at its precision; empty without the asset.
std::string amount_for_asset(std::int64_t amount, const pb::Asset* asset);

struct QuoteSuccessView {
  std::string deliverAmount, receiveAmount, deliverTicker, receiveTicker, deliverAssetId, receiveAssetId;
  std::string priceString, quoteTicker, quoteAssetId;
  std::string serverFee, fixedFee, feeTicker, feeAssetId;
  Decimal price;
};
QuoteSuccessView quote_success_view(const pb::From_Quote& quote, pb::AssetType feeAssetType, const AssetMap& assets);

// A quote's success as the screens preview and accept it: the server's
// offer, what it answers (pair, amount type, direction), which asset of the
// pair pays the fees, the start order it belongs to, if any, and the moment
// the record was made (UTC), from which its time to live counts.
struct QuoteSuccess {
  pb::From_Quote_Success success;
  std::optional<pb::From_StartOrder_Success> startOrderSuccess;
  QDateTime receivedAt;
  pb::AssetPair assetPair;
  pb::AssetType assetType = pb::BASE;
  pb::TradeDir tradeDir = pb::SELL;
  pb::AssetType feeAssetType = pb::QUOTE;

  // Stamps `receivedAt` with `now_ms` (milliseconds since the epoch).
  static QuoteSuccess of(const pb::From_Quote& quote, pb::AssetType feeAssetType, std::int64_t now_ms,
                         std::optional<pb::From_StartOrder_Success> startOrderSuccess = std::nullopt);
  // The quote message it was made from (the success case).
  pb::From_Quote quote() const;
  // The accept of this quote: its id and the terms shown, which the library
  // signs and nothing else.
  pb::To accept_request() const;
  // The same offer: the same id, pair, side, direction and amounts.
  bool same_terms(const QuoteSuccess& o) const;
  // The time to live in whole seconds, halves up.
  std::int64_t ttl_seconds() const;
  // Seconds left at `now_ms`: truncated, never below 0.
  std::int64_t seconds_left(std::int64_t now_ms) const;
};
QuoteSuccessView quote_success_view(const QuoteSuccess& quote, const AssetMap& assets);

// The time to live of the quote being previewed or signed: none, or its
// whole seconds and the moment its record was made.
struct OrderTtlState {
  enum class Kind { empty, data };
  Kind kind = Kind::empty;
  std::int64_t seconds = 0;
  QDateTime timestamp;
  bool operator==(const OrderTtlState& o) const {
    return kind == o.kind && (kind == Kind::empty || (seconds == o.seconds && timestamp == o.timestamp));
  }
  // "OrderTtlState.empty()", "OrderTtlState.data(seconds: 30, timestamp: 2026-...Z)".
  std::string text() const;
  static OrderTtlState of(const std::optional<QuoteSuccess>& quote);
  // The count-down the dialogs show: (timestamp + seconds) - now in whole
  // seconds, truncated, 0 when negative or without a quote.
  std::int64_t seconds_left(std::int64_t now_ms) const;
};

struct QuoteLowBalanceView {
  std::string deliverAmount, receiveAmount, availableAmount, deliverTicker, receiveTicker;
  std::string deliverAssetId, receiveAssetId;
};
QuoteLowBalanceView quote_low_balance_view(const pb::From_Quote& quote, const AssetMap& assets);

// --- own orders ---

struct OwnOrderView {
  std::string productName, amountString, priceString, total, amountTicker, priceTicker;
  std::string amountAssetId, priceAssetId;
  std::string amountTextInput, priceInput;
  // The price at the quote asset's precision with every decimal written, as
  // the accepted order's summary shows it ("25000.50000000" at 8 places).
  std::string priceFullString;
  // The phone-style texts: exact decimals in the compact mobile form.
  std::string amountMobileString, priceMobileString, totalMobileString;
  // The kind of market of the quote asset (stable when the asset is unknown).
  pb::MarketType marketType = pb::STABLECOIN;
  bool isAmp = false;  // the quote asset trades on an AMP market
  bool isPrivate = false, twoStep = false, tracking = false, exclamationMark = false, questionMark = false;
  Decimal priceTrackingPercent;
};
OwnOrderView own_order_view(const pb::OwnOrder& order, const AssetMap& assets);
// Seconds left of an order placed `placed_ms` with its time to live; none without one.
std::optional<std::int64_t> own_order_ttl(const pb::OwnOrder& order, std::int64_t placed_ms, std::int64_t now_ms);
// "∞" without a time to live, else the time left ("2d 5h", "1h 2m", "1m
// 30s", "45s", "-3s" in English; the units from the language's table).
std::string own_order_expiry(const pb::OwnOrder& order, std::int64_t placed_ms, std::int64_t now_ms);
// The link another user takes the order with.
std::string share_link(const std::string& host, const pb::OwnOrder& order);

// --- limit options ---

enum class LimitTtlFlag { unlimited, oneHour, sixHours, twelveHours, twentyFourHours, threeDays, oneWeek, oneMonth };
inline constexpr int kLimitTtlFlagCount = 8;
std::optional<std::int64_t> ttl_seconds(LimitTtlFlag f);
std::string ttl_label(LimitTtlFlag f);

// The kind of a limit order: online, or offline (two-step).
enum class OfflineSwapType { empty, twoStep };
// "OfflineSwapType.empty()", "OfflineSwapType.twoStep()".
std::string offline_swap_type_text(OfflineSwapType t);

// The price-tracking offset in percent, as the slider sets it (-5..+5).
struct TrackingValue {
  double value = 0;
  // The double's shortest text as an exact decimal; 0 when it does not read.
  Decimal asDecimal() const;
  // 1 + the offset / 100, exact: the price multiplier.
  Decimal asDecimalPercent() const;
  // Equal doubles are equal values (two NaNs differ).
  bool operator==(const TrackingValue& o) const { return value == o.value; }
  // "TrackingValue(_trackingValue: 2.5)".
  std::string text() const;
};

// A slider position 0..1 onto -5..+5 with two decimals.
double to_range_with_precision(double x, double newMax = 5, double newMin = -5, double origMax = 1,
                               double origMin = 0, int precision = 2);
// 1 + percent / 100, exact.
Decimal tracking_multiplier(double percent);
// The sliders' range mapping: `to_range_with_precision` with its defaults.
struct TrackingRangeConverter {
  double toRangeWithPrecision(double x, double newMax = 5, double newMin = -5, double origMaxValue = 1,
                              double origMinValue = 0, int precision = 2) const {
    return to_range_with_precision(x, newMax, newMin, origMaxValue, origMinValue, precision);
  }
};
// "+1.25%", "-0.5%", "0.0%".
std::string tracking_percent_text(double percent);

// --- limit checks ---

// amount x price in the quote asset, written at the quote asset's precision.
struct AggregateVolume {
  Decimal amount, price;
  int precision = 0;
  Decimal asDecimal() const { return amount * price; }
  std::string asString() const;
  double asDouble() const;
  bool operator==(const AggregateVolume&) const = default;
};

struct LimitInputs {
  std::optional<pb::MarketInfo> market;
  const pb::Asset* base = nullptr;
  const pb::Asset* quote = nullptr;
  std::map<std::string, std::int64_t> minimums;
  OrderAmount amount, price;
};
const pb::Asset* limit_fee_asset(const LimitInputs& in);
std::string limit_minimum_text(const LimitInputs& in);
bool limit_insufficient_amount(const LimitInputs& in);
bool limit_insufficient_price(const LimitInputs& in, const AssetMap& assets);
// The balance (fixed text at the quote precision) below the volume.
bool volume_too_high(const AggregateVolume& v, const std::string& balance_text, bool has_quote);

// --- charts ---

struct Candle {
  std::int64_t time_ms = 0;
  double open = 0, high = 0, low = 0, close = 0, volume = 0;
  bool operator==(const Candle&) const = default;
};
// None when the time does not parse.
std::optional<Candle> candle_of(const pb::ChartPoint& p);

struct Stats {
  double low = 0, high = 0, last = 0, changePercent = 0, volume = 0;
};
// Over the newest 30 candles (newest first); zero change when the open is 0.
Stats chart_stats(const std::vector<Candle>& newest_first, int quote_precision);
// "12.34%"; a change that is not a finite number reads 0.00%.
std::string change_percent_text(double percent);

// --- texts from outside ---

// "https://" and a registry's or server's domain, only when it is a plain
// host name (letters, digits, hyphens and dots); empty otherwise.
QString safe_https_link(const QString& domain);
// A registration page named by the asset registry, kept only as an https
// address of a plain host name without credentials or port; empty otherwise.
QString safe_registry_link(const QString& link);
// A registration agent's link as the browser opens it: an https link as
// safe_registry_link keeps it, a plain host name as its https site; empty
// for anything else.
QString registry_agent_url(const QString& link);
// What an amount field keeps of a typed text: digits and one point, at most
// `precision` decimals (no point at precision 0); a comma counts as a point.
// A text with two separators (points or commas) is refused: none.
std::optional<std::string> sanitize_amount(const std::string& text, int precision);

// --- history ---

std::string hist_status_text(int status);
std::string hist_status_description(int status);
// Milliseconds since the epoch in local time, "yyyy-MM-dd HH:mm:ss".
std::string history_date(std::int64_t ms);

}  // namespace app::providers::market

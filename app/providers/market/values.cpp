/*
 * Holds the calculations behind the markets pages: it turns protocol messages and typed text into
 * amounts, prices, times and labels, with no state of its own. Amounts arrive as whole minimal
 * units, are scaled by the asset's precision into `Decimal`, and leave as text; `quote_sides`
 * first decides which asset is paid and which is received. `QuoteSuccess` keeps a received quote
 * with its arrival time, from which `OrderTtlState` counts down and `accept_request` builds the
 * answer. Further functions check limit orders against minimums, sum up chart candles, and check
 * links and typed amounts.
 */
#include "app/providers/market/values.h"

#include "app/components/helpers.h"

#include "base/number_text.h"

#include <QDateTime>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace app::providers::market {

namespace {

// An unknown asset counts as having 8 decimals, so its amounts can still be formatted.
int precision_of(const pb::Asset* a) { return a ? static_cast<int>(a->precision()) : 8; }

std::string fixed(std::int64_t amount, int precision) {
  return AmountToString::amountToString({amount, false, precision, true, false});
}

// A double that has no `Decimal` form becomes 0 instead of stopping the caller.
Decimal decimal_of(double v) { return Decimal::from_double(v).value_or(Decimal{}); }

}  // namespace

// The order of the two assets matters: a pair with base and quote exchanged is a different pair.
bool same_pair(const pb::AssetPair& a, const pb::AssetPair& b) { return a.base() == b.base() && a.quote() == b.quote(); }

std::string pair_text(const pb::AssetPair& p) { return "AssetPair(base: " + p.base() + ", quote: " + p.quote() + ")"; }

double OrderAmount::asDouble() const { return amount.to_double(); }

std::string OrderAmount::text() const {
  return "OrderAmount(amount: " + amount.to_string() + ", satoshi: " + std::to_string(satoshi) +
         ", assetId: " + assetId + ", assetPair: " + pair_text(assetPair) + ")";
}

std::int64_t units_of(const Decimal& value, const std::string& assetId, const AssetMap& assets) {
  return SatoshiRepository(AssetUtils(assets)).satoshiForAmount(value.to_string(), assetId);
}

// Three results short of an amount are kept apart. Without a pair everything stays at its default,
// even the asset id; with empty text the asset and pair are set and the amount is 0; text that
// does not parse is treated as an amount of 0.
OrderAmount parse_order_amount(const std::string& text, const std::optional<pb::AssetPair>& pair,
                               const std::string& assetId, const AssetMap& assets) {
  if (!pair) return {};
  OrderAmount out;
  out.assetId = assetId;
  out.assetPair = *pair;
  if (text.empty()) return out;
  out.amount = Decimal::parse(text).value_or(Decimal{});
  out.satoshi = units_of(out.amount, assetId, assets);
  return out;
}

QuoteSides quote_sides(const pb::AssetPair& pair, pb::AssetType type, pb::TradeDir dir, const AssetMap& assets) {
  QuoteSides s;
  s.base = assets.find(pair.base());
  s.quote = assets.find(pair.quote());
  // The direction is that of the asset named by `type`, not always of the base. Selling the base
  // or buying the quote asset brings in the quote asset; buying the base or selling the quote
  // asset brings in the base.
  const bool receive_quote = (type == pb::BASE && dir == pb::SELL) || (type == pb::QUOTE && dir == pb::BUY);
  s.receive = receive_quote ? s.quote : s.base;
  s.deliver = receive_quote ? s.base : s.quote;
  return s;
}

// Without the asset the scale is unknown, so the text stays empty rather than showing raw units.
std::string amount_for_asset(std::int64_t amount, const pb::Asset* asset) {
  return asset ? fixed(amount, static_cast<int>(asset->precision())) : std::string();
}

QuoteSuccessView quote_success_view(const pb::From_Quote& quote, pb::AssetType feeAssetType, const AssetMap& assets) {
  const auto& s = quote.success();
  const auto sides = quote_sides(quote.asset_pair(), quote.asset_type(), quote.trade_dir(), assets);
  // The two fees are both in this one asset, chosen by the caller and independent of which side is
  // delivered.
  const pb::Asset* fee = feeAssetType == pb::BASE ? sides.base : sides.quote;
  QuoteSuccessView v;
  v.deliverAmount = amount_for_asset(static_cast<std::int64_t>(s.send_amount()), sides.deliver);
  v.receiveAmount = amount_for_asset(static_cast<std::int64_t>(s.recv_amount()), sides.receive);
  v.serverFee = amount_for_asset(static_cast<std::int64_t>(s.server_fee()), fee);
  v.fixedFee = amount_for_asset(static_cast<std::int64_t>(s.fixed_fee()), fee);
  auto ticker = [](const pb::Asset* a) { return a ? a->ticker() : std::string(); };
  auto id = [](const pb::Asset* a) { return a ? a->asset_id() : std::string(); };
  v.deliverTicker = ticker(sides.deliver);
  v.receiveTicker = ticker(sides.receive);
  v.deliverAssetId = id(sides.deliver);
  v.receiveAssetId = id(sides.receive);
  v.feeTicker = ticker(fee);
  v.feeAssetId = id(fee);
  v.quoteTicker = ticker(sides.quote);
  v.quoteAssetId = id(sides.quote);
  if (sides.base && sides.quote) {
    // The price is quote units per one base unit, so both amounts are scaled by their own
    // precision before dividing. It needs both assets; otherwise it stays at its default.
    const int qp = precision_of(sides.quote);
    const Decimal q = Decimal::from_units(static_cast<std::int64_t>(s.quote_amount()), qp);
    const Decimal b = Decimal::from_units(static_cast<std::int64_t>(s.base_amount()), precision_of(sides.base));
    // A base amount of 0 has no price: it stays 0.
    // Exact when the quotient ends, else cut toward zero at the quote precision.
    if (!b.is_zero()) {
      bool exact = false;
      // A quotient that ends within 64 decimals is kept whole: 1 / 4 gives 0.25. Otherwise it is
      // divided again at the quote precision: 1 / 3 at precision 8 gives 0.33333333.
      const Decimal whole = Decimal::divide(q, b, 64, &exact);
      v.price = exact ? whole : Decimal::divide(q, b, qp);
    }
  }
  if (sides.quote) {
    const int qp = precision_of(sides.quote);
    // The text is always at the quote precision, even when `price` itself holds more decimals.
    v.priceString = fixed(v.price.round(qp).to_units(qp).value_or(0), qp);
  }
  return v;
}

// `now_ms` should be the moment of arrival, as the whole countdown starts from it.
QuoteSuccess QuoteSuccess::of(const pb::From_Quote& quote, pb::AssetType feeAssetType, std::int64_t now_ms,
                              std::optional<pb::From_StartOrder_Success> startOrderSuccess) {
  QuoteSuccess q;
  q.success = quote.success();
  q.startOrderSuccess = std::move(startOrderSuccess);
  q.receivedAt = QDateTime::fromMSecsSinceEpoch(now_ms, Qt::UTC);
  q.assetPair = quote.asset_pair();
  q.assetType = quote.asset_type();
  q.tradeDir = quote.trade_dir();
  q.feeAssetType = feeAssetType;
  return q;
}

// Rebuilds a message so that the view code for fresh quotes can be used again. The amount is the
// one to send, not necessarily the one first asked for, and no subscription id is set, so
// `QuoteSubscription::matches` accepts the result under any id.
pb::From_Quote QuoteSuccess::quote() const {
  pb::From_Quote q;
  *q.mutable_asset_pair() = assetPair;
  q.set_asset_type(assetType);
  q.set_trade_dir(tradeDir);
  q.set_amount(success.send_amount());
  *q.mutable_success() = success;
  return q;
}

// Repeats the stored terms beside the quote id, unchanged and in minimal units, so that the
// acceptance names the very amounts the quote held.
pb::To QuoteSuccess::accept_request() const {
  pb::To to;
  auto* accept = to.mutable_accept_quote();
  accept->set_quote_id(success.quote_id());
  auto* terms = accept->mutable_terms();
  *terms->mutable_asset_pair() = assetPair;
  terms->set_asset_type(assetType);
  terms->set_trade_dir(tradeDir);
  terms->set_base_amount(success.base_amount());
  terms->set_quote_amount(success.quote_amount());
  terms->set_server_fee(success.server_fee());
  terms->set_fixed_fee(success.fixed_fee());
  terms->set_send_amount(success.send_amount());
  terms->set_recv_amount(success.recv_amount());
  return to;
}

// Compares what the user would agree to. Arrival time, lifetime, fee asset type and the started
// order are left out, so the same quote received again still counts as equal.
bool QuoteSuccess::same_terms(const QuoteSuccess& o) const {
  const auto& a = success;
  const auto& b = o.success;
  return a.quote_id() == b.quote_id() && a.base_amount() == b.base_amount() && a.quote_amount() == b.quote_amount() &&
         a.server_fee() == b.server_fee() && a.fixed_fee() == b.fixed_fee() && a.send_amount() == b.send_amount() &&
         a.recv_amount() == b.recv_amount() && assetPair.base() == o.assetPair.base() &&
         assetPair.quote() == o.assetPair.quote() && assetType == o.assetType && tradeDir == o.tradeDir;
}

std::int64_t QuoteSuccess::ttl_seconds() const {
  // Far beyond any quote's life, and far from overflowing in milliseconds.
  constexpr std::uint64_t kMaxSeconds = 100ull * 365 * 24 * 3600;
  const std::uint64_t ms = success.ttl_milliseconds();
  // Rounds to the nearest second: 1499 ms gives 1 and 1500 ms gives 2. Working on the remainder
  // avoids adding 500 to a value that may already be near the top of its range.
  const std::uint64_t seconds = ms / 1000 + (ms % 1000 >= 500 ? 1 : 0);
  return static_cast<std::int64_t>(std::min(seconds, kMaxSeconds));
}

std::int64_t QuoteSuccess::seconds_left(std::int64_t now_ms) const {
  return OrderTtlState::of(*this).seconds_left(now_ms);
}

QuoteSuccessView quote_success_view(const QuoteSuccess& quote, const AssetMap& assets) {
  return quote_success_view(quote.quote(), quote.feeAssetType, assets);
}

// No quote gives the empty state, which `seconds_left` reports as 0, the same as an expired one.
OrderTtlState OrderTtlState::of(const std::optional<QuoteSuccess>& quote) {
  if (!quote) return {};
  return {Kind::data, quote->ttl_seconds(), quote->receivedAt};
}

std::int64_t OrderTtlState::seconds_left(std::int64_t now_ms) const {
  if (kind == Kind::empty) return 0;
  // Integer division truncates toward zero: 19.6 s left show as 19.
  const std::int64_t left = (timestamp.toMSecsSinceEpoch() + seconds * 1000 - now_ms) / 1000;
  // Once the time has passed the difference is negative; it is held at 0.
  return std::max<std::int64_t>(0, left);
}

std::string OrderTtlState::text() const {
  if (kind == Kind::empty) return "OrderTtlState.empty()";
  const QString at = timestamp.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QStringLiteral("Z");
  return "OrderTtlState.data(seconds: " + std::to_string(seconds) + ", timestamp: " + at.toStdString() + ")";
}

QuoteLowBalanceView quote_low_balance_view(const pb::From_Quote& quote, const AssetMap& assets) {
  const auto& l = quote.low_balance();
  const auto sides = quote_sides(quote.asset_pair(), quote.asset_type(), quote.trade_dir(), assets);
  QuoteLowBalanceView v;
  v.deliverAmount = amount_for_asset(static_cast<std::int64_t>(l.send_amount()), sides.deliver);
  v.receiveAmount = amount_for_asset(static_cast<std::int64_t>(l.recv_amount()), sides.receive);
  // What is available is counted in the asset to deliver, so it uses that side's precision and can
  // be compared with `deliverAmount`.
  v.availableAmount = amount_for_asset(static_cast<std::int64_t>(l.available()), sides.deliver);
  v.deliverTicker = sides.deliver ? sides.deliver->ticker() : std::string();
  v.receiveTicker = sides.receive ? sides.receive->ticker() : std::string();
  v.deliverAssetId = sides.deliver ? sides.deliver->asset_id() : std::string();
  v.receiveAssetId = sides.receive ? sides.receive->asset_id() : std::string();
  return v;
}

OwnOrderView own_order_view(const pb::OwnOrder& o, const AssetMap& assets) {
  OwnOrderView v;
  const pb::Asset* base = assets.find(o.asset_pair().base());
  const pb::Asset* quote = assets.find(o.asset_pair().quote());
  // With an asset missing the view is still filled in: precisions fall back to 8, the product name
  // and the missing ticker stay empty, and without the quote asset the totals read 0.0.
  const int bp = precision_of(base), qp = precision_of(quote);
  // The amount shown is the order's original one; the active part only decides the two marks at
  // the end.
  const auto amount = static_cast<std::int64_t>(o.orig_amount());
  const Decimal amount_dec = Decimal::from_units(amount, bp);
  const Decimal price = decimal_of(o.price());
  if (base && quote) v.productName = base->ticker() + " / " + quote->ticker();
  v.amountString = AmountToString::amountToString({amount, false, bp, true, true});
  v.amountTextInput = amount_dec.to_string();
  // Rounded to whole quote units once, so that both desktop texts below show the same price. The
  // input and phone texts start from the unrounded price instead.
  const std::int64_t price_units = price.round(qp).to_units(qp).value_or(0);
  v.priceString = AmountToString::amountToString({price_units, false, qp, true, true});
  v.priceFullString = fixed(price_units, qp);
  v.priceInput = AmountToString::amountToMobileFormatted(price, qp);
  // The product is taken from the unrounded price and rounded only at the end: 1.5 at 2.345 is
  // 3.5175, shown at precision 2 as 3.52.
  v.total = quote ? fixed((amount_dec * price).round(qp).to_units(qp).value_or(0), qp) : std::string("0.0");
  v.amountMobileString = AmountToString::amountToMobileFormatted(amount_dec, bp);
  v.priceMobileString = v.priceInput;
  v.totalMobileString = quote ? AmountToString::amountToMobileFormatted(amount_dec * price, qp, false) : std::string("0.0");
  // The swap flag is tested first, so an asset with both flags counts as `STABLECOIN`, while
  // `isAmp` below is still true for it.
  if (quote) v.marketType = quote->swap_market() ? pb::STABLECOIN : quote->amp_market() ? pb::AMP : pb::TOKEN;
  v.amountTicker = base ? base->ticker() : std::string();
  v.priceTicker = quote ? quote->ticker() : std::string();
  v.amountAssetId = o.asset_pair().base();
  v.priceAssetId = o.asset_pair().quote();
  v.isAmp = quote && quote->amp_market();
  v.isPrivate = !o.private_id().empty();
  v.twoStep = o.two_step();
  v.tracking = o.has_price_tracking();
  if (v.tracking) {
    // The message holds a multiplier and the view a percentage: 1.02 becomes 2 and 0.99 becomes
    // -1. `tracking_multiplier` goes the other way.
    v.priceTrackingPercent = (decimal_of(o.price_tracking()) - Decimal::from_int(1)) * Decimal::from_int(100);
  }
  // Of an original amount of 10, an active 0 sets the exclamation mark, an active 4 the question
  // mark, and an active 10 neither. The two are never set together.
  v.exclamationMark = o.active_amount() == 0;
  v.questionMark = o.active_amount() != 0 && o.active_amount() < o.orig_amount();
  return v;
}

// Nothing is returned both for an order without a lifetime and for one with less than a full
// second left, so a caller who must tell them apart also checks `ttl_seconds`. 60 s placed at 0
// gives 1 at 58500 ms and nothing at 59001 ms.
std::optional<std::int64_t> own_order_ttl(const pb::OwnOrder& o, std::int64_t placed_ms, std::int64_t now_ms) {
  if (o.ttl_seconds() == 0) return std::nullopt;
  const std::int64_t left_ms = placed_ms + static_cast<std::int64_t>(o.ttl_seconds()) * 1000 - now_ms;
  const std::int64_t left = left_ms / 1000;
  if (left <= 0) return std::nullopt;
  return left;
}

std::string own_order_expiry(const pb::OwnOrder& o, std::int64_t placed_ms, std::int64_t now_ms) {
  // A lifetime of 0 means no end, not an order that has already expired.
  if (o.ttl_seconds() == 0) return "∞";
  const std::int64_t left_ms = placed_ms + static_cast<std::int64_t>(o.ttl_seconds()) * 1000 - now_ms;
  return components::helpers::duration_text(std::chrono::seconds(left_ms / 1000)).toStdString();
}

std::string share_link(const std::string& host, const pb::OwnOrder& o) {
  // Every query value is percent-encoded: an id from the server is text,
  // and "&", "#" or "=" in it must not change what the link says.
  const auto encoded = [](const std::string& v) {
    return QUrl::toPercentEncoding(QString::fromStdString(v)).toStdString();
  };
  std::string link = "https://" + host + "/swap/?order_id=" + encoded(std::to_string(o.order_id().id()));
  // The private id is added only for orders that have one; a public order's link carries the order
  // id alone.
  if (!o.private_id().empty()) link += "&private_id=" + encoded(o.private_id());
  return link;
}

std::optional<std::int64_t> ttl_seconds(LimitTtlFlag f) {
  // There is no default case, so compilers that warn about unhandled enum values point here when a
  // new one is added. The same value then also needs a text in `ttl_label`.
  switch (f) {
    case LimitTtlFlag::unlimited: return std::nullopt;
    case LimitTtlFlag::oneHour: return 3600;
    case LimitTtlFlag::sixHours: return 21600;
    case LimitTtlFlag::twelveHours: return 43200;
    case LimitTtlFlag::twentyFourHours: return 86400;
    case LimitTtlFlag::threeDays: return 259200;
    case LimitTtlFlag::oneWeek: return 604800;
    // A month is a fixed 30 days, which matches the "30d" label.
    case LimitTtlFlag::oneMonth: return 2592000;
  }
  return std::nullopt;
}

std::string ttl_label(LimitTtlFlag f) {
  switch (f) {
    case LimitTtlFlag::unlimited: return "Unlimited";
    case LimitTtlFlag::oneHour: return "1h";
    case LimitTtlFlag::sixHours: return "6h";
    case LimitTtlFlag::twelveHours: return "12h";
    case LimitTtlFlag::twentyFourHours: return "24h";
    case LimitTtlFlag::threeDays: return "3d";
    case LimitTtlFlag::oneWeek: return "7d";
    case LimitTtlFlag::oneMonth: return "30d";
  }
  return {};
}

double to_range_with_precision(double x, double newMax, double newMin, double origMax, double origMin,
                               int precision) {
  // A linear mapping from one range to the other; note that each maximum is passed before its
  // minimum. 7.5 out of 0 to 10 mapped onto 0 to 100 gives 75. `origMax` and `origMin` must
  // differ, as their difference is the divisor.
  const double y = (x - origMin) * (newMax - newMin) / (origMax - origMin) + newMin;
  // Rounding goes through the decimal text, so the number equals what would be printed at this
  // precision.
  const double r = base::parse_double(base::fixed_text(y, precision)).value_or(0);
  return r == 0 ? 0.0 : r;  // no "-0"
}

// Turns a percentage into a factor for the price: 2.5 gives 1.025 and -1 gives 0.99.
Decimal tracking_multiplier(double percent) {
  return Decimal::from_int(1) + Decimal::divide(decimal_of(percent), Decimal::from_int(100), 20);
}

std::string offline_swap_type_text(OfflineSwapType t) {
  return t == OfflineSwapType::twoStep ? "OfflineSwapType.twoStep()" : "OfflineSwapType.empty()";
}

Decimal TrackingValue::asDecimal() const { return decimal_of(value); }

// Despite the name the result is the factor, not the percentage: a value of 5 gives 1.05.
Decimal TrackingValue::asDecimalPercent() const { return tracking_multiplier(value); }

std::string TrackingValue::text() const { return "TrackingValue(_trackingValue: " + base::double_text(value) + ")"; }

std::string tracking_percent_text(double percent) {
  Decimal d = decimal_of(percent).stripped();
  // Whole numbers keep one decimal, so 5 reads "+5.0%" and -2.5 reads "-2.5%". Only the plus has
  // to be added, since the number's own text brings the minus.
  std::string s = d.scale() == 0 ? d.to_fixed(1) : d.to_string();
  return (percent > 0 ? "+" : "") + s + "%";
}

std::string AggregateVolume::asString() const {
  const Decimal v = asDecimal();
  if (precision > 0) return v.to_fixed(precision);
  // With no decimals the fraction is cut off rather than rounded: 2.9 gives 2.
  return v.truncate(0).to_string();
}

// Goes through the text, so that comparisons use the same digits as are displayed.
double AggregateVolume::asDouble() const { return base::parse_double(asString()).value_or(0); }

// Null until the market and both assets are known. The limit checks below take that as nothing to
// check yet.
const pb::Asset* limit_fee_asset(const LimitInputs& in) {
  if (!in.market || !in.base || !in.quote) return nullptr;
  return in.market->fee_asset() == pb::BASE ? in.base : in.quote;
}

namespace {
// An asset without an entry has a minimum of 0. `a` must not be null.
std::int64_t minimum_of(const LimitInputs& in, const pb::Asset* a) {
  const auto it = in.minimums.find(a->asset_id());
  return it == in.minimums.end() ? 0 : it->second;
}
}  // namespace

std::string limit_minimum_text(const LimitInputs& in) {
  const pb::Asset* fee = limit_fee_asset(in);
  if (!fee) return {};
  return fixed(minimum_of(in, fee), static_cast<int>(fee->precision()));
}

bool limit_insufficient_amount(const LimitInputs& in) {
  // An amount of 0 is a field not filled in yet, so it is not reported as too small.
  if (in.amount.amount.is_zero()) return false;
  const pb::Asset* fee = limit_fee_asset(in);
  if (!fee || !in.base) return false;
  // This check applies only when the fee is taken in the base asset; `limit_insufficient_price`
  // covers the quote asset. So for one market only one of the two can report.
  if (fee->asset_id() != in.base->asset_id()) return false;
  // Reaching the minimum is enough: with a minimum of 1000 units, 999 is reported and 1000 is not.
  return in.amount.assetId == fee->asset_id() && in.amount.satoshi < minimum_of(in, fee);
}

bool limit_insufficient_price(const LimitInputs& in, const AssetMap& assets) {
  if (in.price.amount.is_zero()) return false;
  const pb::Asset* fee = limit_fee_asset(in);
  if (!fee || !in.quote) return false;
  // The minimum is held against the order's total in the quote asset, not against the price alone:
  // 2 at a price of 3 is checked as 6.
  const Decimal total = in.amount.amount * in.price.amount;
  if (total.is_zero()) return false;
  if (fee->asset_id() != in.quote->asset_id()) return false;
  const std::int64_t units = units_of(total, fee->asset_id(), assets);
  return in.price.assetId == fee->asset_id() && units < minimum_of(in, fee);
}

bool volume_too_high(const AggregateVolume& v, const std::string& balance_text, bool has_quote) {
  if (!has_quote) return false;
  // Balance text that does not parse counts as 0, so any volume above 0 is then too high. A
  // balance equal to the volume is enough.
  const double balance = base::parse_double(balance_text).value_or(0);
  const double volume = v.asDouble();
  if (std::isnan(balance) || std::isnan(volume)) return false;
  return balance < volume;
}

std::optional<Candle> candle_of(const pb::ChartPoint& p) {
  // A point whose time cannot be read is dropped as a whole, since a candle without a time has no
  // place on the chart.
  const QDateTime t = QDateTime::fromString(QString::fromStdString(p.time()), Qt::ISODateWithMs);
  if (!t.isValid()) return std::nullopt;
  return Candle{t.toMSecsSinceEpoch(), p.open(), p.high(), p.low(), p.close(), p.volume()};
}

Stats chart_stats(const std::vector<Candle>& candles, int quote_precision) {
  Stats s;
  if (candles.empty()) return s;
  // The list must start with the latest candle: its close is the last price, and the figures below
  // cover the first 30 candles or fewer.
  s.last = candles.front().close;
  double low = std::numeric_limits<double>::infinity(), high = -std::numeric_limits<double>::infinity();
  double open = 0;
  std::int64_t volume = 0;
  bool volume_ok = true;
  const double scale = std::pow(10.0, quote_precision);
  const std::size_t n = std::min<std::size_t>(30, candles.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Candle& c = candles[i];
    // A NaN is carried on by hand, because `std::min` and `std::max` may drop it depending on the
    // order of their arguments. One bad low makes the whole low NaN.
    low = std::isnan(low) || std::isnan(c.low) ? std::nan("") : std::min(low, c.low);
    high = std::isnan(high) || std::isnan(c.high) ? std::nan("") : std::max(high, c.high);
    // Overwritten on each pass, so it ends as the open of the oldest candle counted. An open of
    // 100 there and a last price of 110 make a change of 10 percent.
    open = c.open;
    // A volume past what 64-bit minimal units hold is refused, not wrapped.
    const double units = std::round(c.volume * scale);
    // The bound lies just under the largest 64-bit value, so the cast is only reached when it is
    // defined. The sum can still overflow, which the builtin reports; after one failure the later
    // volumes are skipped.
    if (!volume_ok || !std::isfinite(units) || std::abs(units) >= 9.2e18 ||
        __builtin_add_overflow(volume, static_cast<std::int64_t>(units), &volume)) {
      volume_ok = false;
    }
  }
  s.low = low;
  s.high = high;
  // No change can be measured against an open of 0.
  s.changePercent = open != 0 && std::isfinite(open) ? (s.last / open - 1) * 100 : 0;
  // A refused volume becomes NaN, so it cannot be mistaken for a real total of 0.
  s.volume = volume_ok ? static_cast<double>(volume) / scale : std::nan("");
  return s;
}

std::string change_percent_text(double percent) {
  // Infinite and NaN changes are shown as 0.00%.
  if (!std::isfinite(percent)) percent = 0;
  return base::fixed_text(percent, 2) + "%";
}

// Takes a bare domain and gives an empty string for anything else. Only ASCII letters, digits, "-"
// and "." pass, so a path, port or user name cannot slip in; an international name has to come in
// its ASCII form.
QString safe_https_link(const QString& domain) {
  if (domain.isEmpty() || domain.size() > 253 || domain.startsWith('.') || domain.startsWith('-')) return {};
  for (QChar c : domain) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!ok) return {};
  }
  if (domain.contains(QStringLiteral(".."))) return {};
  return QStringLiteral("https://") + domain;
}

QString safe_registry_link(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  // Any explicit port is refused, even the usual 443, because `port()` gives -1 only when none is
  // written.
  if (!url.isValid() || url.scheme() != QLatin1String("https") || !url.userInfo().isEmpty() || url.port() != -1) {
    return {};
  }
  // Only the host is tested by the domain rules; the path and query are kept and returned
  // percent-encoded.
  if (safe_https_link(url.host()).isEmpty()) return {};
  return url.toString(QUrl::FullyEncoded);
}

QString registry_agent_url(const QString& link) {
  // The "://" decides which rules apply. A domain followed by a path but without a scheme goes to
  // the domain check and is refused for its "/".
  if (link.contains(QStringLiteral("://"))) return safe_registry_link(link);
  return safe_https_link(link);
}

std::optional<std::string> sanitize_amount(const std::string& text, int precision) {
  // "1.000,25" is a thousands mark and a decimal comma, or a typing slip:
  // which one is not guessed.
  if (std::count_if(text.begin(), text.end(), [](char c) { return c == '.' || c == ','; }) > 1) return std::nullopt;
  // Other characters are dropped, so "12a" gives "12". An empty result means nothing usable was
  // typed, while no result above means the text was refused and must not be replaced by a guess.
  std::string out;
  bool point = false;
  int decimals = 0;
  for (char c : text) {
    if (c == ',') c = '.';
    if (c >= '0' && c <= '9') {
      if (point) {
        // Extra decimals are cut, not rounded: "1,2345" at precision 2 gives "1.23".
        if (decimals >= precision) continue;
        ++decimals;
      }
      out.push_back(c);
    } else if (c == '.' && !point && precision > 0) {
      point = true;
      // A leading point gets its zero, so ".5" becomes "0.5" and can be parsed as a number.
      if (out.empty()) out.push_back('0');
      out.push_back('.');
    }
  }
  return out;
}

// English keys of the "HistoryModel" translation context; the model
// translates them when a row is shown.
std::string hist_status_text(int status) {
  // `QT_TRANSLATE_NOOP` only marks the text for the translation tools and returns it unchanged.
  // The text is also the lookup key, so editing it cuts the link to existing translations.
  switch (status) {
    case pb::CANCELLED: return QT_TRANSLATE_NOOP("HistoryModel", "Cancelled");
    case pb::CONFIRMED: return QT_TRANSLATE_NOOP("HistoryModel", "Confirmed");
    case pb::ELAPSED: return QT_TRANSLATE_NOOP("HistoryModel", "Elapsed");
    case pb::MEMPOOL: return QT_TRANSLATE_NOOP("HistoryModel", "Mempool");
    case pb::REPLACED: return QT_TRANSLATE_NOOP("HistoryModel", "Replaced");
    case pb::TX_CONFLICT: return QT_TRANSLATE_NOOP("HistoryModel", "Tx conflict");
    case pb::TX_NOT_FOUND: return QT_TRANSLATE_NOOP("HistoryModel", "Tx not found");
    case pb::UTXO_INVALIDATED: return QT_TRANSLATE_NOOP("HistoryModel", "Utxo invalidated");
    default: return {};
  }
}

std::string hist_status_description(int status) {
  // Covers the same statuses as `hist_status_text`; a new one needs an entry in both, or its row
  // shows one text without the other.
  switch (status) {
    case pb::CANCELLED: return QT_TRANSLATE_NOOP("HistoryModel", "Order cancelled by the user");
    case pb::CONFIRMED: return QT_TRANSLATE_NOOP("HistoryModel", "Swap succeed and tx is confirmed");
    case pb::ELAPSED: return QT_TRANSLATE_NOOP("HistoryModel", "Order elapsed");
    case pb::MEMPOOL: return QT_TRANSLATE_NOOP("HistoryModel", "Swap succeed and tx is mempool");
    case pb::REPLACED: return QT_TRANSLATE_NOOP("HistoryModel", "Offline order UTXO replaced by some other offline order");
    case pb::TX_CONFLICT: return QT_TRANSLATE_NOOP("HistoryModel", "Error: Swap tx broadcast succeed, but different tx was confirmed");
    case pb::TX_NOT_FOUND: return QT_TRANSLATE_NOOP("HistoryModel", "Server error: Swap tx broadcast succeed, but its current state is unknown");
    case pb::UTXO_INVALIDATED: return QT_TRANSLATE_NOOP("HistoryModel", "Offline order UTXO spent by some other tx");
    default: return {};
  }
}

std::string history_date(std::int64_t ms) {
  // Shown in the device's time zone, so the same order can carry a different text on another
  // machine.
  return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
}

}  // namespace app::providers::market

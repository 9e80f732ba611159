#include "app/providers/market/quote_subscription.h"

namespace app::providers::market {

QuoteSubscription::QuoteSubscription(QObject* parent) : QObject(parent) { id_ = random_id(); }

std::int64_t QuoteSubscription::random_id() {
  // A double in [0, 1) scaled to 2^63: never negative, only tells
  // subscriptions apart.
  std::uniform_real_distribution<double> d(0.0, 1.0);
  return static_cast<std::int64_t>(d(rng_) * 9223372036854775808.0 * (1.0 - 1.0 / 4096));
}

std::int64_t QuoteSubscription::renew() {
  id_ = random_id();
  emit renewed();
  return id_;
}

}  // namespace app::providers::market

#pragma once
// The app's one quote subscription: the market page, its taken orders and
// the instant swap share it. Every start or stop draws a new client
// subscription id; whoever holds a quote forgets it then, since only
// quotes carrying the current id (or none) belong to the subscription.
#include "app/brevisto_protobuf/messages.h"

#include <QObject>

#include <cstdint>
#include <random>

namespace app::providers::market {

namespace pb = ::brevisto::proto;

class QuoteSubscription : public QObject {
  Q_OBJECT

 public:
  explicit QuoteSubscription(QObject* parent = nullptr);
  std::int64_t id() const { return id_; }
  // Draws the next id and tells the holders of quotes to forget them.
  std::int64_t renew();
  // Whether the quote answers the current subscription (a quote naming no
  // subscription always does).
  bool matches(const pb::From_Quote& quote) const {
    return !quote.has_client_sub_id() || quote.client_sub_id() == id_;
  }

 signals:
  void renewed();

 private:
  std::int64_t random_id();
  std::mt19937_64 rng_{std::random_device{}()};
  std::int64_t id_ = 0;
};

}  // namespace app::providers::market

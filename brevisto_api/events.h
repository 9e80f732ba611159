#pragma once
// Market events of the user's own orders, as the proof chain hashes and
// signs them. write_event_for_hash gives the exact bytes that are hashed:
// compact, members in declaration order, absent optional members of client
// events left out, doubles in the library's one form ("3.0", "1e-7").
// Prices are plain reals: whatever number the server chained (a subnormal
// one included) reads, so that one odd event cannot fail a whole reply.

#include <optional>
#include <string>
#include <variant>

#include "brevisto_api/codec.h"
#include "brevisto_api/values.h"

namespace brevisto_api {

// The real of a checked price, for an event built from an order request.
inline std::optional<double> real_of(const std::optional<NormalFloat>& v) {
  return v ? std::optional<double>(v->value()) : std::nullopt;
}

struct AddOrderEvent {
  AssetPair asset_pair;
  std::uint64_t base_amount = 0;
  std::optional<double> price;
  std::optional<double> price_tracking;
  std::optional<double> min_price;
  std::optional<double> max_price;
  TradeDir trade_dir = TradeDir::Sell;
  std::optional<brevisto_types::DurationMs> ttl;
  LiquidAddress receive_address;
  LiquidAddress change_address;
  bool is_private = false;  // JSON "private"
  std::optional<std::string> client_order_id;
  BREVISTO_API_REC(AddOrderEvent);
};

struct EditOrderEvent {
  OrdId order_id;
  std::optional<std::uint64_t> base_amount;
  std::optional<double> price;
  std::optional<double> price_tracking;
  std::optional<double> min_price;
  std::optional<double> max_price;
  std::optional<LiquidAddress> receive_address;
  std::optional<LiquidAddress> change_address;
  BREVISTO_API_REC(EditOrderEvent);
};

struct AckEvent {
  std::uint32_t nonce = 0;
  BREVISTO_API_REC(AckEvent);
};

struct ClientEvent {
  std::variant<AddOrderEvent, EditOrderEvent, AckEvent> value;
  static constexpr std::string_view kType = "ClientEvent";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 3> kNames = {"AddOrder", "EditOrder", "Ack"};
  friend bool operator==(const ClientEvent&, const ClientEvent&) = default;
};

struct OrderCreatedEvent {
  OrdId order_id;
  brevisto_types::TimestampMs created_at;
  BREVISTO_API_REC(OrderCreatedEvent);
};
struct OrderEditedEvent {
  OrdId order_id;
  brevisto_types::TimestampMs updated_at;
  BREVISTO_API_REC(OrderEditedEvent);
};
struct OrderRemovedEvent {
  OrdId order_id;
  BREVISTO_API_REC(OrderRemovedEvent);
};
struct NewSwapEvent {
  brevisto_types::TimestampMs created_at;
  OrdId order_id;
  HistId hist_id;
  std::uint64_t base_amount = 0;
  std::uint64_t quote_amount = 0;
  double price = 0;
  Txid txid;
  BREVISTO_API_REC(NewSwapEvent);
};

struct ServerEvent {
  std::variant<OrderCreatedEvent, OrderEditedEvent, OrderRemovedEvent, NewSwapEvent> value;
  static constexpr std::string_view kType = "ServerEvent";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 4> kNames = {"OrderCreated", "OrderEdited", "OrderRemoved",
                                                             "NewSwap"};
  friend bool operator==(const ServerEvent&, const ServerEvent&) = default;
};

struct SignedClientEvent {
  ClientEvent event;
  std::string signature;
  BREVISTO_API_REC(SignedClientEvent);
};
struct ServerEventRecord {
  ServerEvent event;
  BREVISTO_API_REC(ServerEventRecord);
};
struct UnsignedClientEvent {
  ClientEvent event;
  BREVISTO_API_REC(UnsignedClientEvent);
};

struct EventWithSignature {
  std::variant<SignedClientEvent, ServerEventRecord> value;
  static constexpr std::string_view kType = "EventWithSignature";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 2> kNames = {"Client", "Server"};
  friend bool operator==(const EventWithSignature&, const EventWithSignature&) = default;
};

struct EventWithoutSignature {
  std::variant<UnsignedClientEvent, ServerEventRecord> value;
  static constexpr std::string_view kType = "EventWithoutSignature";
  static constexpr bool kStructVariants = true;
  static constexpr std::array<std::string_view, 2> kNames = {"Client", "Server"};
  friend bool operator==(const EventWithoutSignature&, const EventWithoutSignature&) = default;
};

// The hashed form of an event (the signature left aside).
EventWithoutSignature without_signature(const EventWithSignature& event);
// The exact bytes the proof chain hashes.
std::string write_event_for_hash(const EventWithoutSignature& event);

}  // namespace brevisto_api

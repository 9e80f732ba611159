#pragma once
// The client's copy of the market events of its own orders, kept as a hash
// chain. Every event, the client's and the server's, is folded into
// `last_hash`; a client event carries an ECDSA signature by the client's event
// key over the chain hash it produces; replaying the events rebuilds the
// pending order (sent, not yet confirmed) and the active orders.
//
// Chain hash: next = SHA-256(prev || SHA-256(bytes)), where bytes is the
// compact JSON of {"Client":{"event":..}} or {"Server":{"event":..}} exactly as
// brevisto_api::write_event_for_hash writes it.
//
// Staying in step with the server: an event the server has chained (every
// server event, and every client event whose signature verifies at this
// position) is always folded into the chain, even when its effect on the
// orders cannot be applied (an unknown order id, no pending order, a second
// pending order). Such an event returns an error of kind OrderMismatch after
// the chain has advanced: the caller reports it and stores the changed state,
// and later signatures still match the server's chain. Only a client event whose signature does
// not verify is refused outright (kind Refused): the chain, orders and count
// stay as they were.
//
// Pure state transitions on the worker thread; nothing here does I/O.

#include <array>
#include <cstdint>
#include <deque>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "brevisto_api/events.h"
#include "brevisto_api/json_reader.h"
#include "brevisto_types/env.h"
#include "brevisto_types/values.h"
#include "elements/keys.h"

namespace brevisto_common {

using EventHash = std::array<std::uint8_t, 32>;

// One order as the chain knows it (stored as "Order").
struct EventOrder {
  brevisto_api::AssetPair asset_pair;
  std::uint64_t base_amount = 0;
  std::optional<brevisto_api::NormalFloat> price;
  std::optional<brevisto_api::NormalFloat> price_tracking;
  std::optional<brevisto_api::NormalFloat> min_price;
  std::optional<brevisto_api::NormalFloat> max_price;
  brevisto_api::TradeDir trade_dir = brevisto_api::TradeDir::Sell;
  std::optional<brevisto_types::DurationMs> ttl;
  brevisto_api::LiquidAddress receive_address;
  brevisto_api::LiquidAddress change_address;
  bool is_private = false;  // "private"
  std::optional<std::string> client_order_id;
  brevisto_types::TimestampMs created_at;  // 0 while pending

  static const brevisto_api::RecordDesc& desc();
  void debug_fmt(brevisto_types::DebugFormatter& f) const { brevisto_api::debug_record(f, desc(), this); }
  friend bool operator==(const EventOrder&, const EventOrder&) = default;
};

struct EventProofs {
  EventHash last_hash{};
  std::deque<EventOrder> pending_orders;  // at most one
  std::map<std::uint64_t, EventOrder> active_orders;
  elements::PublicKey public_key{};
  std::uint64_t count = 0;

  static const brevisto_api::RecordDesc& desc();
  void debug_fmt(brevisto_types::DebugFormatter& f) const { brevisto_api::debug_record(f, desc(), this); }
  friend bool operator==(const EventProofs&, const EventProofs&) = default;
};

struct EventProofError {
  enum class Kind {
    Refused,        // nothing changed
    OrderMismatch,  // the event was chained, its order change was not applied
  };
  Kind kind = Kind::Refused;
  std::string message;
  const std::string& text() const { return message; }
};

// A fresh chain: last_hash = SHA-256 of the environment's name, no orders.
EventProofs event_proofs_new(brevisto_types::Env env, const elements::PublicKey& public_key);

// The chain hash that follows `prev` when `event` is taken in.
EventHash event_proofs_hash(const EventHash& prev, const brevisto_api::EventWithoutSignature& event);

// The DER signature (lower-case hex) over the chain hash the event would
// produce at the current position; RFC 6979 nonce, low S. The state does not
// change. An invalid secret key is a fault of the caller's key derivation and
// stops the process.
std::string sign_client_event(const EventProofs& proofs, brevisto_api::ClientEvent event,
                              const elements::SecretKey& secret_key);

// The chain hash of the event at the current position when `signature` is a
// valid signature of it by `public_key`.
std::expected<EventHash, EventProofError> event_proofs_verify(const EventProofs& proofs,
                                                              const brevisto_api::ClientEvent& event,
                                                              std::string_view signature);

std::expected<void, EventProofError> event_proofs_apply_client(EventProofs& proofs, brevisto_api::ClientEvent event,
                                                               std::string_view signature);
std::expected<void, EventProofError> event_proofs_apply(EventProofs& proofs, const brevisto_api::ServerEvent& event);
std::expected<void, EventProofError> event_proofs_add_event(EventProofs& proofs,
                                                            brevisto_api::EventWithSignature event);

// ---- stored form ("event_proofs" of settings.json) --------------------------
// {"last_hash":[32 bytes],"pending_orders":[Order..],"active_orders":{"<id>":Order},
//  "public_key":"<66 hex>","count":n}, absent optional members as null.

// The compact text of the stored form.
std::string write_event_proofs_text(const EventProofs& proofs);
// The same as a JSON value with its keys in the stored order.
nlohmann::ordered_json write_event_proofs(const EventProofs& proofs);

// Reads the stored value (object or array form). Errors are the reader's
// ("missing field `count`", "invalid length 31, expected an array of 32 bytes", ...).
std::expected<EventProofs, brevisto_api::ReadError> read_event_proofs(const nlohmann::json& value);
std::expected<EventProofs, brevisto_api::ReadError> read_event_proofs(const nlohmann::ordered_json& value);
std::expected<EventProofs, brevisto_api::ReadError> read_event_proofs_text(std::string_view text);
std::expected<EventOrder, brevisto_api::ReadError> read_event_order(const nlohmann::json& value);

}  // namespace brevisto_common

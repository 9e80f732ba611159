/*
 * Keeps a hash chain over the market events of the client's orders and rebuilds the orders from
 * them. Signing and verifying hash the event onto last_hash without changing the state; applying
 * an event changes the orders and then moves last_hash and count on together. Since each hash
 * builds on the one before, events must be applied in the order they were chained, and a signature
 * fits one position only. The second half turns the state into its stored JSON and back, using
 * field descriptors whose callbacks check sizes, keys and ids while reading.
 */
#include "brevisto_common/event_proofs.h"

#include <charconv>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <secp256k1.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_types/debug_print.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "base/secp_context.h"

namespace brevisto_common {

namespace api = brevisto_api;

namespace {

constexpr std::string_view kEventProofsTarget = "brevisto_common::event_proofs";

EventProofError refused(std::string message) { return {EventProofError::Kind::Refused, std::move(message)}; }
EventProofError mismatch(std::string message) { return {EventProofError::Kind::OrderMismatch, std::move(message)}; }

std::string hex_of(const EventHash& h) { return elements::hex_encode(elements::ByteView(h.data(), h.size())); }

// Moves the chain one step. The caller must have computed h from the present last_hash, since
// nothing here checks that it follows. The overflow check comes first, so a full counter stops the
// process before either member has changed.
void advance(EventProofs& proofs, const EventHash& h) {
  if (proofs.count == std::numeric_limits<std::uint64_t>::max()) base::panic("event count must not overflow");
  proofs.last_hash = h;
  proofs.count += 1;
}

// Wraps the event in the unsigned form that gets hashed. Signing and verifying both go through
// here, so they hash the same bytes, and the signature never becomes part of its own digest.
api::EventWithoutSignature client_form(api::ClientEvent event) {
  return api::EventWithoutSignature{api::UnsignedClientEvent{std::move(event)}};
}

std::string not_found(std::uint64_t id) { return fmt::format("can't find order {}", id); }

// The prices of an order event as the chain's orders hold them. The event
// carries plain reals; the orders this wallet signs only ever have normal
// ones, so another value is refused before anything changes.
struct OrderPrices {
  std::optional<api::NormalFloat> price, price_tracking, min_price, max_price;
};

// Converts the four optional prices in one go. An absent price stays absent, and the first value
// that NormalFloat refuses fails the whole call with that value's text, so a caller never holds a
// partly converted set. With price 1.5 and the other three absent, only out.price is set.
std::expected<OrderPrices, EventProofError> order_prices(const std::optional<double>& price,
                                                         const std::optional<double>& price_tracking,
                                                         const std::optional<double>& min_price,
                                                         const std::optional<double>& max_price) {
  OrderPrices out;
  // Source and target are paired by pointer so that one loop serves all four. In the loop *from is
  // the optional and **from the number in it.
  const std::pair<const std::optional<double>*, std::optional<api::NormalFloat>*> fields[] = {
      {&price, &out.price}, {&price_tracking, &out.price_tracking}, {&min_price, &out.min_price}, {&max_price, &out.max_price}};
  for (const auto& [from, to] : fields) {
    if (!*from) continue;
    auto made = api::NormalFloat::make(**from);
    if (!made) return std::unexpected(refused(made.error().text()));
    *to = *made;
  }
  return out;
}

// ---- stored-form fields that the shared value forms do not cover ------------

bool read_last_hash(api::Reader& r, void* rec) {
  // The callbacks of EventProofs::desc() get the record as an untyped pointer and cast it to
  // EventProofs, so they must not be used in the descriptor of another type.
  auto& out = static_cast<EventProofs*>(rec)->last_hash;
  if (r.peek() != api::Reader::Kind::Array) return r.invalid_type("an array of length 32");
  if (!r.begin_array()) return false;
  std::size_t n = 0;
  bool done = false;
  while (r.next_element(done) && !done) {
    // Checked before the element is read, so a 33rd element fails here with n at 32 and is never
    // written past the end of the array.
    if (n == out.size()) return r.fail_extra_elements(n);
    std::uint64_t v = 0;
    // The limit of 255 makes the narrowing cast below lossless: 255 is stored as it is, 256 is an
    // error.
    if (!api::read_unsigned(r, v, 255, "u8")) return false;
    out[n++] = static_cast<std::uint8_t>(v);
  }
  // The loop also ends when the reader fails, so a read error has to be told apart from the end of
  // the array before the length is judged. Otherwise a broken third element would be reported as a
  // wrong length.
  if (r.failed()) return false;
  // Too few elements are an error too, not padded with zeros: 31 numbers give "invalid length 31,
  // expected an array of length 32".
  if (n < out.size()) return r.fail(fmt::format("invalid length {}, expected an array of length 32", n));
  return true;
}
void write_last_hash(std::string& out, const void* rec, const api::WriteOptions&) {
  const auto& h = static_cast<const EventProofs*>(rec)->last_hash;
  out += '[';
  for (std::size_t i = 0; i < h.size(); ++i) {
    if (i) out += ',';
    api::write_json_u64(out, h[i]);
  }
  out += ']';
}
void debug_last_hash(brevisto_types::DebugFormatter& f, const void* rec) {
  f.write(hex_of(static_cast<const EventProofs*>(rec)->last_hash));
}

constexpr std::string_view kPublicKeyExpected = "an ASCII hex string representing a public key";

// Accepts a JSON string that is hex and also passes the public key check. A wrong JSON type and a
// bad string give different errors but name the same expectation.
bool read_public_key(api::Reader& r, void* rec) {
  if (r.peek() != api::Reader::Kind::String) return r.invalid_type(kPublicKeyExpected);
  std::string text;
  if (!r.read_string(text)) return false;
  auto bytes = elements::hex_decode(text);
  if (!bytes || !elements::is_valid_public_key(*bytes)) {
    return r.invalid_value(fmt::format("string \"{}\"", text), kPublicKeyExpected);
  }
  auto& key = static_cast<EventProofs*>(rec)->public_key;
  // The copy has no bound of its own. It writes as many bytes as the text decoded to, so the key
  // check above must stay in front of it.
  std::copy(bytes->begin(), bytes->end(), key.begin());
  return true;
}
void write_public_key(std::string& out, const void* rec, const api::WriteOptions&) {
  const auto& key = static_cast<const EventProofs*>(rec)->public_key;
  api::write_json_string(out, elements::hex_encode(elements::ByteView(key.data(), key.size())));
}
void debug_public_key(brevisto_types::DebugFormatter& f, const void* rec) {
  const auto& key = static_cast<const EventProofs*>(rec)->public_key;
  f.write(elements::hex_encode(elements::ByteView(key.data(), key.size())));
}

// Replaces the list with the orders read. Each order is parsed in place at the back, so after a
// failure the last one may be half filled; read_text_as then drops the whole record.
bool read_pending(api::Reader& r, void* rec) {
  auto& out = static_cast<EventProofs*>(rec)->pending_orders;
  out.clear();
  if (r.peek() != api::Reader::Kind::Array) return r.invalid_type("a sequence");
  if (!r.begin_array()) return false;
  bool done = false;
  while (r.next_element(done) && !done) {
    out.emplace_back();
    if (!api::read_record(r, EventOrder::desc(), &out.back())) return false;
  }
  return !r.failed();
}
void write_pending(std::string& out, const void* rec, const api::WriteOptions& opt) {
  const auto& orders = static_cast<const EventProofs*>(rec)->pending_orders;
  out += '[';
  bool first = true;
  for (const auto& o : orders) {
    if (!first) out += ',';
    first = false;
    api::write_record(out, EventOrder::desc(), &o, opt);
  }
  out += ']';
}
void debug_pending(brevisto_types::DebugFormatter& f, const void* rec) {
  auto list = f.debug_list();
  for (const auto& o : static_cast<const EventProofs*>(rec)->pending_orders) list.entry(o);
  list.finish();
}

// Parses an order id that was stored as an object key. Empty text, a sign, a space or any other
// non-digit gives no value, and so does a number beyond 64 bits: 18446744073709551615 is accepted,
// 18446744073709551616 is not.
std::optional<std::uint64_t> parse_decimal_u64(std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  std::uint64_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Reads the map of order id to order. JSON object keys are strings, so an id such as 17 arrives as
// "17" and is converted back to a number here.
bool read_active(api::Reader& r, void* rec) {
  auto& out = static_cast<EventProofs*>(rec)->active_orders;
  out.clear();
  if (r.peek() != api::Reader::Kind::Object) return r.invalid_type("a map");
  if (!r.begin_object()) return false;
  std::string key;
  bool done = false;
  while (r.next_key(key, done) && !done) {
    auto id = parse_decimal_u64(key);
    if (!id) return r.fail(fmt::format("invalid type: string \"{}\", expected u64", key));
    EventOrder order;
    if (!api::read_record(r, EventOrder::desc(), &order)) return false;
    // A repeated id replaces the earlier order, so the last one wins. Leading zeros do not make a
    // different id: "7" and "07" both name order 7.
    out.insert_or_assign(*id, std::move(order));
  }
  return !r.failed();
}
void write_active(std::string& out, const void* rec, const api::WriteOptions& opt) {
  const auto& orders = static_cast<const EventProofs*>(rec)->active_orders;
  out += '{';
  bool first = true;
  // The map iterates by ascending number, so 9 is written before 10, and equal states give the
  // same text.
  for (const auto& [id, o] : orders) {
    if (!first) out += ',';
    first = false;
    api::write_json_string(out, std::to_string(id));
    out += ':';
    api::write_record(out, EventOrder::desc(), &o, opt);
  }
  out += '}';
}
void debug_active(brevisto_types::DebugFormatter& f, const void* rec) {
  auto map = f.debug_map();
  for (const auto& [id, o] : static_cast<const EventProofs*>(rec)->active_orders) map.entry(id, o);
  map.finish();
}

// Parses one whole text as a record of type T. Both the record and the reader's finish() must
// succeed; otherwise the partly filled value is dropped and only the reader's error goes back.
template <class T>
std::expected<T, api::ReadError> read_text_as(std::string_view text, const api::RecordDesc& desc) {
  api::Reader r(text);
  r.set_count_long_records(true);
  T out;
  if (api::read_record(r, desc, &out) && r.finish()) return out;
  return std::unexpected(r.error());
}

// Parsed values hold valid UTF-8; a value built in memory may not, which
// dump would throw on.
template <class J>
std::string dump(const J& value) {
  // Indent -1 gives the compact one-line form, and the false leaves non-ASCII characters
  // unescaped.
  return value.dump(-1, ' ', false, J::error_handler_t::replace);
}

}  // namespace

// Describes the stored fields of an order for reading, writing and debug output. The names belong
// to the stored form, so renaming one changes what already stored settings must contain. The
// member is_private is stored as "private", which C++ reserves as a keyword.
const api::RecordDesc& EventOrder::desc() {
  static const api::FieldDesc kFields[] = {
      api::field<&EventOrder::asset_pair>("asset_pair"),
      api::field<&EventOrder::base_amount>("base_amount"),
      api::field<&EventOrder::price>("price"),
      api::field<&EventOrder::price_tracking>("price_tracking"),
      api::field<&EventOrder::min_price>("min_price"),
      api::field<&EventOrder::max_price>("max_price"),
      api::field<&EventOrder::trade_dir>("trade_dir"),
      api::field<&EventOrder::ttl>("ttl"),
      api::field<&EventOrder::receive_address>("receive_address"),
      api::field<&EventOrder::change_address>("change_address"),
      api::field<&EventOrder::is_private>("private"),
      api::field<&EventOrder::client_order_id>("client_order_id"),
      api::field<&EventOrder::created_at>("created_at"),
  };
  static const api::RecordDesc kDesc{"Order", kFields};
  return kDesc;
}

// The hash, the key and the two order containers use the callbacks above; count uses the shared
// value form.
const api::RecordDesc& EventProofs::desc() {
  static const api::FieldDesc kFields[] = {
      {"last_hash", true, &read_last_hash, &write_last_hash, nullptr, &debug_last_hash},
      {"pending_orders", true, &read_pending, &write_pending, nullptr, &debug_pending},
      {"active_orders", true, &read_active, &write_active, nullptr, &debug_active},
      {"public_key", true, &read_public_key, &write_public_key, nullptr, &debug_public_key},
      api::field<&EventProofs::count>("count"),
  };
  static const api::RecordDesc kDesc{"EventProofs", kFields};
  return kDesc;
}

// Starting from the environment's name gives environments with different names different chains
// from the first event on, so a signature made in one does not verify in the other.
EventProofs event_proofs_new(brevisto_types::Env env, const elements::PublicKey& public_key) {
  EventProofs p;
  p.last_hash = elements::sha256(elements::as_bytes(brevisto_types::env_data(env).name));
  p.public_key = public_key;
  return p;
}

// Bytes 0 to 31 of the buffer hold the previous hash and bytes 32 to 63 the digest of the event's
// text. The text must match the server's byte for byte, since a change in spacing or key order
// alone would give another hash.
EventHash event_proofs_hash(const EventHash& prev, const api::EventWithoutSignature& event) {
  const std::string text = api::write_event_for_hash(event);
  const elements::Hash256 d = elements::sha256(elements::as_bytes(text));
  std::array<std::uint8_t, 64> buf{};
  std::copy(prev.begin(), prev.end(), buf.begin());
  std::copy(d.begin(), d.end(), buf.begin() + 32);
  return elements::sha256(elements::ByteView(buf.data(), buf.size()));
}

// The signature covers the hash that follows the current last_hash. If another event is applied
// before this one, it no longer verifies and the event has to be signed again.
std::string sign_client_event(const EventProofs& proofs, api::ClientEvent event,
                              const elements::SecretKey& secret_key) {
  // Asking for the level first avoids building the event's debug text when it would not be logged.
  // The event is moved away below, so it has to be logged before that.
  if (base::log::enabled(base::log::Level::Debug, kEventProofsTarget)) {
    base::log::debug(kEventProofsTarget, "sign_client_event, last_hash: {}, count: {}, event: {}", hex_of(proofs.last_hash),
               proofs.count, brevisto_types::debug_text(event));
  }
  const EventHash h = event_proofs_hash(proofs.last_hash, client_form(std::move(event)));
  secp256k1_ecdsa_signature sig;
  // The chain hash is itself the 32-byte message, with no further hashing. Signing fails for a
  // secret key that is zero or not below the curve order.
  if (secp256k1_ecdsa_sign(base::secp_context(), &sig, h.data(), secret_key.data(),
                           secp256k1_nonce_function_rfc6979, nullptr) != 1) {
    base::panic("event key must be valid");
  }
  // 72 bytes is the longest DER form: 2 for the outer header, plus twice 2 for an integer's header
  // and up to 33 for its value.
  std::array<unsigned char, 72> der{};
  // Holds the buffer's capacity going in and the written length coming out, so only the bytes in
  // use are turned into hex.
  std::size_t len = der.size();
  if (secp256k1_ecdsa_signature_serialize_der(base::secp_context(), der.data(), &len, &sig) != 1) {
    base::panic("must not fail");
  }
  return elements::hex_encode(elements::ByteView(der.data(), len));
}

// Works out the hash from the client's own state, then checks the signature against it. The hash
// is returned so that applying the event need not compute it again. A failure is of kind Refused
// and leaves the state alone.
std::expected<EventHash, EventProofError> event_proofs_verify(const EventProofs& proofs,
                                                              const api::ClientEvent& event,
                                                              std::string_view signature) {
  const EventHash h = event_proofs_hash(proofs.last_hash, client_form(event));
  auto der = elements::hex_decode(signature);
  if (!der) return std::unexpected(refused("invalid signature: malformed hex string"));
  secp256k1_ecdsa_signature sig;
  // An empty signature is refused before the parser, which takes no null input.
  if (der->empty() || der->size() > 72 ||
      secp256k1_ecdsa_signature_parse_der(base::secp_context(), &sig, der->data(), der->size()) != 1) {
    return std::unexpected(refused("invalid signature: malformed signature"));
  }
  secp256k1_pubkey key;
  // The key is parsed on each call because event_proofs_new stores whatever key it is given
  // without checking it.
  if (secp256k1_ec_pubkey_parse(base::secp_context(), &key, proofs.public_key.data(),
                                proofs.public_key.size()) != 1) {
    return std::unexpected(refused("signature verification failed: malformed public key"));
  }
  // libsecp256k1 refuses high-S signatures here.
  if (secp256k1_ecdsa_verify(base::secp_context(), &sig, h.data(), &key) != 1) {
    return std::unexpected(refused("signature verification failed: signature failed verification"));
  }
  return h;
}

std::expected<void, EventProofError> event_proofs_apply_client(EventProofs& proofs, api::ClientEvent event,
                                                               std::string_view signature) {
  // This has to run before the event's addresses and ids are moved out below, as the hash covers
  // the full event.
  auto h = event_proofs_verify(proofs, event, signature);
  if (!h) return std::unexpected(h.error());
  if (auto* add = std::get_if<api::AddOrderEvent>(&event.value)) {
    if (!proofs.pending_orders.empty()) {
      return std::unexpected(refused("Condition failed: `self.pending_orders.is_empty()`"));
    }
    auto prices = order_prices(add->price, add->price_tracking, add->min_price, add->max_price);
    if (!prices) return std::unexpected(prices.error());
    EventOrder o;
    o.asset_pair = add->asset_pair;
    o.base_amount = add->base_amount;
    o.price = prices->price;
    o.price_tracking = prices->price_tracking;
    o.min_price = prices->min_price;
    o.max_price = prices->max_price;
    o.trade_dir = add->trade_dir;
    o.ttl = add->ttl;
    o.receive_address = std::move(add->receive_address);
    o.change_address = std::move(add->change_address);
    o.is_private = add->is_private;
    o.client_order_id = std::move(add->client_order_id);
    proofs.pending_orders.push_back(std::move(o));
  } else if (auto* edit = std::get_if<api::EditOrderEvent>(&event.value)) {
    auto it = proofs.active_orders.find(edit->order_id.value);
    if (it == proofs.active_orders.end()) return std::unexpected(refused(not_found(edit->order_id.value)));
    auto prices = order_prices(edit->price, edit->price_tracking, edit->min_price, edit->max_price);
    if (!prices) return std::unexpected(prices.error());
    EventOrder& o = it->second;
    // Only members present in the edit are taken over. An order with amount 100 and price 2.0,
    // edited with just price 2.5, keeps amount 100. An absent price means unchanged, so an edit
    // cannot clear one.
    if (edit->base_amount) o.base_amount = *edit->base_amount;
    if (prices->price) o.price = prices->price;
    if (prices->price_tracking) o.price_tracking = prices->price_tracking;
    if (prices->min_price) o.min_price = prices->min_price;
    if (prices->max_price) o.max_price = prices->max_price;
    if (edit->receive_address) o.receive_address = std::move(*edit->receive_address);
    if (edit->change_address) o.change_address = std::move(*edit->change_address);
  }
  // Client events that neither add nor edit an order come straight here: they move the chain on
  // and leave the orders as they are.
  advance(proofs, *h);
  return {};
}

std::expected<void, EventProofError> event_proofs_apply(EventProofs& proofs, const api::ServerEvent& event) {
  // The server has chained this event whatever its effect on our orders, so it
  // is chained here too; an effect that does not fit our orders is reported.
  std::optional<EventProofError> error;
  // A return inside the lambda leaves only the lambda, so the chain step after the visit runs in
  // every case. For that reason a mismatch is kept in error instead of being returned at once.
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        // The event brings the id and creation time, while the order's details come from the
        // pending entry. The front entry is taken without comparing anything, which relies on
        // there being at most one.
        if constexpr (std::is_same_v<E, api::OrderCreatedEvent>) {
          if (proofs.pending_orders.empty()) {
            error = mismatch(fmt::format("can't find pending order {}", e.order_id.value));
            return;
          }
          EventOrder o = std::move(proofs.pending_orders.front());
          proofs.pending_orders.pop_front();
          if (proofs.active_orders.contains(e.order_id.value)) {
            error = mismatch("Condition failed: `!self.active_orders.contains_key(order_id)`");
            return;
          }
          o.created_at = e.created_at;
          proofs.active_orders.emplace(e.order_id.value, std::move(o));
        } else if constexpr (std::is_same_v<E, api::OrderEditedEvent>) {
          auto it = proofs.active_orders.find(e.order_id.value);
          if (it == proofs.active_orders.end()) {
            error = mismatch(not_found(e.order_id.value));
            return;
          }
          // The edited values were already taken over when the client's own edit event was
          // applied, so only the time changes. From here on created_at holds the time of the last
          // edit.
          it->second.created_at = e.updated_at;
        } else if constexpr (std::is_same_v<E, api::OrderRemovedEvent>) {
          if (proofs.active_orders.erase(e.order_id.value) == 0) error = mismatch(not_found(e.order_id.value));
        } else {
          // Makes the build fail when ServerEvent gains another alternative, so that it cannot be
          // handled as a swap by mistake.
          static_assert(std::is_same_v<E, api::NewSwapEvent>);
          auto it = proofs.active_orders.find(e.order_id.value);
          // Unlike an edit or a removal, a swap on an order that is not active is no mismatch; it
          // is only chained.
          if (it != proofs.active_orders.end()) {
            auto& amount = it->second.base_amount;
            // The amounts are unsigned, so the result is held at 0 instead of wrapping: 100 less
            // 30 leaves 70, 100 less 120 leaves 0. An order at 0 stays in the map until a removal
            // event takes it out.
            amount = amount > e.base_amount ? amount - e.base_amount : 0;
          }
        }
      },
      event.value);
  advance(proofs, event_proofs_hash(proofs.last_hash, api::EventWithoutSignature{api::ServerEventRecord{event}}));
  if (error) return std::unexpected(std::move(*error));
  return {};
}

// Entry point for replaying a mixed sequence of events. A client event must carry a signature that
// verifies at the current position, while a server event is taken in without one.
std::expected<void, EventProofError> event_proofs_add_event(EventProofs& proofs, api::EventWithSignature event) {
  if (auto* c = std::get_if<api::SignedClientEvent>(&event.value)) {
    return event_proofs_apply_client(proofs, std::move(c->event), c->signature);
  }
  return event_proofs_apply(proofs, std::get<api::ServerEventRecord>(event.value).event);
}

// ---- stored form ------------------------------------------------------------

std::string write_event_proofs_text(const EventProofs& proofs) {
  std::string out;
  api::write_record(out, EventProofs::desc(), &proofs, api::WriteOptions{});
  return out;
}

nlohmann::ordered_json write_event_proofs(const EventProofs& proofs) {
  // With exceptions turned off, a text that does not parse gives a discarded value, which is
  // tested below. The ordered type keeps the written key order, where plain json would sort the
  // keys.
  auto value = nlohmann::ordered_json::parse(write_event_proofs_text(proofs), nullptr, false);
  if (value.is_discarded()) base::panic("event proofs must be valid");  // texts that are not UTF-8
  return value;
}

std::expected<EventProofs, api::ReadError> read_event_proofs_text(std::string_view text) {
  return read_text_as<EventProofs>(text, EventProofs::desc());
}

// Goes back through text so that a JSON value meets the same reader, checks and error messages as
// a stored text.
std::expected<EventProofs, api::ReadError> read_event_proofs(const nlohmann::json& value) {
  return read_event_proofs_text(dump(value));
}

std::expected<EventProofs, api::ReadError> read_event_proofs(const nlohmann::ordered_json& value) {
  return read_event_proofs_text(dump(value));
}

std::expected<EventOrder, api::ReadError> read_event_order(const nlohmann::json& value) {
  return read_text_as<EventOrder>(dump(value), EventOrder::desc());
}

}  // namespace brevisto_common

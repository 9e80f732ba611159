/*
 * Holds the member tables of the order events and produces the text that the proof chain hashes. A
 * signed event first passes through without_signature, and write_event_for_hash then turns the
 * result into JSON. The member names in the tables are part of that text, so renaming one changes
 * the hash.
 */
#include "brevisto_api/events.h"

namespace brevisto_api {

#define F(T, m) BREVISTO_FIELD(T, m)

// The JSON name "private" is a C++ keyword and can't name a member, so that entry gives its text
// itself. Keep the entries in the struct's declaration order, which is the order of the hashed
// text.
BREVISTO_API_RECORD_AS(AddOrderEvent, "struct variant ClientEvent::AddOrder", F(AddOrderEvent, asset_pair), F(AddOrderEvent, base_amount), F(AddOrderEvent, price),
                    F(AddOrderEvent, price_tracking), F(AddOrderEvent, min_price), F(AddOrderEvent, max_price),
                    F(AddOrderEvent, trade_dir), F(AddOrderEvent, ttl), F(AddOrderEvent, receive_address),
                    F(AddOrderEvent, change_address), BREVISTO_FIELD_AS(AddOrderEvent, is_private, "private"),
                    F(AddOrderEvent, client_order_id))
BREVISTO_API_RECORD_AS(EditOrderEvent, "struct variant ClientEvent::EditOrder", F(EditOrderEvent, order_id), F(EditOrderEvent, base_amount),
                    F(EditOrderEvent, price), F(EditOrderEvent, price_tracking), F(EditOrderEvent, min_price),
                    F(EditOrderEvent, max_price), F(EditOrderEvent, receive_address),
                    F(EditOrderEvent, change_address))
BREVISTO_API_RECORD_AS(AckEvent, "struct variant ClientEvent::Ack", F(AckEvent, nonce))
BREVISTO_API_RECORD_AS(OrderCreatedEvent, "struct variant ServerEvent::OrderCreated", F(OrderCreatedEvent, order_id), F(OrderCreatedEvent, created_at))
BREVISTO_API_RECORD_AS(OrderEditedEvent, "struct variant ServerEvent::OrderEdited", F(OrderEditedEvent, order_id), F(OrderEditedEvent, updated_at))
BREVISTO_API_RECORD_AS(OrderRemovedEvent, "struct variant ServerEvent::OrderRemoved", F(OrderRemovedEvent, order_id))
BREVISTO_API_RECORD_AS(NewSwapEvent, "struct variant ServerEvent::NewSwap", F(NewSwapEvent, created_at), F(NewSwapEvent, order_id), F(NewSwapEvent, hist_id),
                    F(NewSwapEvent, base_amount), F(NewSwapEvent, quote_amount), F(NewSwapEvent, price),
                    F(NewSwapEvent, txid))
BREVISTO_API_RECORD_AS(SignedClientEvent, "struct variant EventWithSignature::Client", F(SignedClientEvent, event), F(SignedClientEvent, signature))
BREVISTO_API_RECORD_AS(ServerEventRecord, "struct variant EventWithSignature::Server", F(ServerEventRecord, event))
BREVISTO_API_RECORD_AS(UnsignedClientEvent, "struct variant EventWithoutSignature::Client", F(UnsignedClientEvent, event))

EventWithoutSignature without_signature(const EventWithSignature& event) {
  EventWithoutSignature out;
  if (const auto* c = std::get_if<SignedClientEvent>(&event.value)) {
    // Both unions call this alternative Client, so the tag stays the same and just the signature
    // member goes.
    out.value = UnsignedClientEvent{c->event};
  } else {
    // With two alternatives, a failed get_if leaves the server one. Its record has no signature
    // and the same type in both unions, so it is copied whole.
    out.value = std::get<ServerEventRecord>(event.value);
  }
  return out;
}

// An edit that sets price alone yields order_id and price; the other six members don't appear, not
// even as null, since a null would give other bytes and another hash.
std::string write_event_for_hash(const EventWithoutSignature& event) {
  // Only client events have optional members; server events have none, so
  // leaving absent members out changes nothing for them.
  return to_json(event, WriteOptions{.omit_absent = true});
}

}  // namespace brevisto_api

#undef F

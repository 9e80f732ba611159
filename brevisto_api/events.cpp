#include "brevisto_api/events.h"

namespace brevisto_api {

#define F(T, m) BREVISTO_FIELD(T, m)

BREVISTO_API_RECORD(AssetPair, F(AssetPair, base), F(AssetPair, quote))
BREVISTO_API_RECORD(AddOrderEvent, F(AddOrderEvent, asset_pair), F(AddOrderEvent, base_amount), F(AddOrderEvent, price),
                    F(AddOrderEvent, price_tracking), F(AddOrderEvent, min_price), F(AddOrderEvent, max_price),
                    F(AddOrderEvent, trade_dir), F(AddOrderEvent, ttl), F(AddOrderEvent, receive_address),
                    F(AddOrderEvent, change_address), BREVISTO_FIELD_AS(AddOrderEvent, is_private, "private"),
                    F(AddOrderEvent, client_order_id))
BREVISTO_API_RECORD(EditOrderEvent, F(EditOrderEvent, order_id), F(EditOrderEvent, base_amount),
                    F(EditOrderEvent, price), F(EditOrderEvent, price_tracking), F(EditOrderEvent, min_price),
                    F(EditOrderEvent, max_price), F(EditOrderEvent, receive_address),
                    F(EditOrderEvent, change_address))
BREVISTO_API_RECORD(AckEvent, F(AckEvent, nonce))
BREVISTO_API_RECORD(OrderCreatedEvent, F(OrderCreatedEvent, order_id), F(OrderCreatedEvent, created_at))
BREVISTO_API_RECORD(OrderEditedEvent, F(OrderEditedEvent, order_id), F(OrderEditedEvent, updated_at))
BREVISTO_API_RECORD(OrderRemovedEvent, F(OrderRemovedEvent, order_id))
BREVISTO_API_RECORD(NewSwapEvent, F(NewSwapEvent, created_at), F(NewSwapEvent, order_id), F(NewSwapEvent, hist_id),
                    F(NewSwapEvent, base_amount), F(NewSwapEvent, quote_amount), F(NewSwapEvent, price),
                    F(NewSwapEvent, txid))
BREVISTO_API_RECORD(SignedClientEvent, F(SignedClientEvent, event), F(SignedClientEvent, signature))
BREVISTO_API_RECORD(ServerEventRecord, F(ServerEventRecord, event))
BREVISTO_API_RECORD(UnsignedClientEvent, F(UnsignedClientEvent, event))

EventWithoutSignature without_signature(const EventWithSignature& event) {
  EventWithoutSignature out;
  if (const auto* c = std::get_if<SignedClientEvent>(&event.value)) {
    out.value = UnsignedClientEvent{c->event};
  } else {
    out.value = std::get<ServerEventRecord>(event.value);
  }
  return out;
}

std::string write_event_for_hash(const EventWithoutSignature& event) {
  // Only client events have optional members; server events have none, so
  // leaving absent members out changes nothing for them.
  return to_json(event, WriteOptions{.omit_absent = true});
}

}  // namespace brevisto_api

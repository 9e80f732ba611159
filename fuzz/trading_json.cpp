// The trading server's text frames and HTTP bodies as the client reads them:
// the request-reply envelope, notifications, market replies and
// notifications, the connect relay's frames, push messages and the market
// details reply. A frame the connection cannot read is logged in its
// scrubbed form.

#include "brevisto_api/connect.h"
#include "brevisto_api/envelope.h"
#include "brevisto_api/market.h"
#include "brevisto_api/push.h"
#include "brevisto_common/ws/frame_log.h"
#include "fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = brevisto_fuzz::text(data, size);
  if (auto message = brevisto_api::read_response_message(text); !message)
    (void)brevisto_common::ws::undecodable_frame_text(text, message.error());
  (void)brevisto_api::deserialize_notification(text);
  (void)brevisto_api::deserialize_mkt_response(text);
  (void)brevisto_api::deserialize_mkt_notification(text);
  (void)brevisto_api::wc::read_from(text);
  (void)brevisto_api::read_fcm_message(text);
  (void)brevisto_api::mkt::read_market_details_response(text);
  return 0;
}

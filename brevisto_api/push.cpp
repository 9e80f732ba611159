#include "brevisto_api/push.h"

namespace brevisto_api {

#define F(T, m) BREVISTO_FIELD(T, m)

BREVISTO_API_RECORD(FcmMessageTx, F(FcmMessageTx, txid), F(FcmMessageTx, tx_type))
BREVISTO_API_RECORD(FcmMessagePeg, F(FcmMessagePeg, order_id), F(FcmMessagePeg, peg_in), F(FcmMessagePeg, tx_hash),
                    F(FcmMessagePeg, vout), F(FcmMessagePeg, created_at), F(FcmMessagePeg, payout_txid),
                    F(FcmMessagePeg, payout))
BREVISTO_API_RECORD(FcmMessageSign, F(FcmMessageSign, order_id))
BREVISTO_API_RECORD(OrderCancelled, F(OrderCancelled, order_id))

std::expected<FcmMessage, ReadError> read_fcm_message(std::string_view text) {
  FcmMessage message;
  ReadError error;
  if (!from_json(text, message, error)) return std::unexpected(std::move(error));
  return message;
}

}  // namespace brevisto_api

#undef F

#pragma once
// The push message that the maker's servers send to a device through the
// platform's push service; the worker reads it from the text the app hands
// over. Every record is described once by its member table in push.cpp.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "brevisto_api/codec.h"
#include "brevisto_api/values.h"

namespace brevisto_api {

// The kind of a wallet transaction in a push message (not the app's
// transaction kind of the same name).
enum class TxType { Send, Recv, Swap, Redeposit, Unknown };
template <>
struct EnumNames<TxType> {
  static constexpr std::string_view type = "TxType";
  static constexpr std::array<std::string_view, 5> names = {"Send", "Recv", "Swap", "Redeposit", "Unknown"};
  static constexpr int catch_all = -1;
};

struct FcmMessageTx {
  std::string txid;
  TxType tx_type = TxType::Unknown;
  BREVISTO_API_REC(FcmMessageTx);
};
struct FcmMessagePeg {
  Hash32 order_id;
  bool peg_in = false;
  Hash32 tx_hash;
  std::int32_t vout = 0;
  std::int64_t created_at = 0;  // milliseconds
  std::optional<Hash32> payout_txid;
  std::int64_t payout = 0;
  BREVISTO_API_REC(FcmMessagePeg);
};
struct FcmMessageSign { Hash32 order_id; BREVISTO_API_REC(FcmMessageSign); };
struct OrderCancelled { Hash32 order_id; BREVISTO_API_REC(OrderCancelled); };

struct FcmMessage {
  std::variant<FcmMessageTx, FcmMessagePeg, FcmMessagePeg, FcmMessageSign, OrderCancelled> value;
  static constexpr std::string_view kType = "FcmMessage";
  static constexpr std::array<std::string_view, 5> kNames = {"tx", "peg_detected", "peg_payout", "sign",
                                                             "order_cancelled"};
  friend bool operator==(const FcmMessage&, const FcmMessage&) = default;
};

// One push payload; a failure is an error value for the caller to log.
std::expected<FcmMessage, ReadError> read_fcm_message(std::string_view text);

}  // namespace brevisto_api

#include "brevisto_api/prices.h"

namespace brevisto_api {

#define F(T, m) BREVISTO_FIELD(T, m)

BREVISTO_API_RECORD(TickerPrice, F(TickerPrice, price))
BREVISTO_API_RECORD(PriceItem, F(PriceItem, success), F(PriceItem, market), F(PriceItem, last))
BREVISTO_API_RECORD(TestMempoolAcceptValue, F(TestMempoolAcceptValue, txid), F(TestMempoolAcceptValue, allowed),
                    BREVISTO_FIELD_AS(TestMempoolAcceptValue, reject_reason, "reject-reason"))
BREVISTO_API_RECORD(RpcError, F(RpcError, message))
BREVISTO_API_RECORD(RpcResult, F(RpcResult, result), F(RpcResult, error))

}  // namespace brevisto_api

#undef F

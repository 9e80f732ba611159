#pragma once
// gettransaction: a wallet transaction by its id.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/rpc.h"

namespace brevisto_common::rpc {

struct GetTransactionCall {
  std::string txid;
};

struct GetTransactionResp {
  std::string txid;
  std::string hex;
  std::int64_t confirmations = 0;
  std::optional<std::string> blockhash;
  std::optional<std::int64_t> blockheight;
  std::optional<std::int64_t> time;
  // Net amount per asset label ("bitcoin" or an asset id), in satoshi; a
  // spend is negative.
  std::map<std::string, std::int64_t> amount;
  std::map<std::string, std::int64_t> fee;
};

RpcRequest get_transaction(const GetTransactionCall& call);

void from_json(const nlohmann::json& j, GetTransactionResp& v);

}  // namespace brevisto_common::rpc

#pragma once
// gettxout: one unspent output (a spent or unknown output gives no result).

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/rpc.h"
#include "elements/encoding.h"

namespace brevisto_common::rpc {

struct GetTxOutCall {
  std::string txid;
  std::uint32_t n = 0;
  bool include_mempool = false;
};

struct GetTxOutValue {
  std::string bestblock;
  std::int64_t confirmations = 0;
  std::optional<std::int64_t> value;  // satoshi; absent for a confidential output
  std::optional<std::string> valuecommitment;
  std::optional<std::string> asset;
  std::optional<std::string> assetcommitment;
  elements::Bytes script_pub_key;  // scriptPubKey.hex
  bool coinbase = false;
};

RpcRequest get_tx_out(const GetTxOutCall& call);

void from_json(const nlohmann::json& j, GetTxOutValue& v);

}  // namespace brevisto_common::rpc

#pragma once
// walletprocesspsbt: the node's wallet updates, signs and finalises a PSET.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/rpc.h"

namespace brevisto_common::rpc {

struct WalletProcessPsbtCall {
  std::string psbt;  // base64
  std::optional<bool> sign;
  std::optional<bool> finalize;
};

struct WalletProcessPsbtResp {
  std::string psbt;
  bool complete = false;
};

// An absent option is left out of the parameters entirely.
RpcRequest wallet_process_psbt(const WalletProcessPsbtCall& call);

void from_json(const nlohmann::json& j, WalletProcessPsbtResp& v);

}  // namespace brevisto_common::rpc

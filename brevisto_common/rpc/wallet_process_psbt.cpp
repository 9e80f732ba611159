#include "brevisto_common/rpc/wallet_process_psbt.h"

namespace brevisto_common::rpc {

RpcRequest wallet_process_psbt(const WalletProcessPsbtCall& call) {
  nlohmann::ordered_json params;
  params["psbt"] = call.psbt;
  if (call.sign) params["sign"] = *call.sign;
  if (call.finalize) params["finalize"] = *call.finalize;
  return {"walletprocesspsbt", std::move(params)};
}

void from_json(const nlohmann::json& j, WalletProcessPsbtResp& v) {
  j.at("psbt").get_to(v.psbt);
  j.at("complete").get_to(v.complete);
}

}  // namespace brevisto_common::rpc

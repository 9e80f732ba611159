#pragma once
// signrawtransactionwithwallet: the node signs what its wallet can.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brevisto_common::rpc {

struct SignRawTransactionWithWallet {
  std::string hex;
  bool complete = false;
  std::vector<std::string> errors;  // the `error` text of each failed input
};

void from_json(const nlohmann::json& j, SignRawTransactionWithWallet& v);

}  // namespace brevisto_common::rpc

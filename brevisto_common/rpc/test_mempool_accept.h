#pragma once
// testmempoolaccept: would the node's mempool take a transaction?

#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "brevisto_common/rpc/rpc.h"

namespace brevisto_common::rpc {

// One entry of the reply.
struct TestMempoolAcceptValue {
  std::string txid;
  bool allowed = false;
  std::optional<std::string> reject_reason;  // "reject-reason"
};

void from_json(const nlohmann::json& j, TestMempoolAcceptValue& v);

struct MempoolTestError {
  enum class Kind { RequestFailed, InvalidResult, Rejected };
  Kind kind;
  std::string error;   // RequestFailed: the underlying error's text
  std::string txid;    // Rejected
  std::string reason;  // Rejected

  std::string text() const;
};

// Asks the node about one transaction (hex); fine when it would be accepted.
std::expected<void, MempoolTestError> check_mempool_accept(const RpcServer& server,
                                                           std::string_view tx_hex,
                                                           HttpClient& client = node_http_client());

}  // namespace brevisto_common::rpc

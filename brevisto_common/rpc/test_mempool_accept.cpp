#include "brevisto_common/rpc/test_mempool_accept.h"

#include <vector>

#include <fmt/format.h>

#include "brevisto_common/rpc/records.h"

namespace brevisto_common::rpc {

void from_json(const nlohmann::json& j, TestMempoolAcceptValue& v) {
  j.at("txid").get_to(v.txid);
  j.at("allowed").get_to(v.allowed);
  v.reject_reason = detail::optional_member<std::string>(j, "reject-reason");
}

std::string MempoolTestError::text() const {
  switch (kind) {
    case Kind::RequestFailed:
      return fmt::format("request failed: {}", error);
    case Kind::InvalidResult:
      return "invalid mempool test result";
    case Kind::Rejected:
      return fmt::format("transaction rejected, txid: {}, reason: {}", txid, reason);
  }
  return "invalid mempool test result";
}

std::expected<void, MempoolTestError> check_mempool_accept(const RpcServer& server,
                                                           std::string_view tx_hex,
                                                           HttpClient& client) {
  using Kind = MempoolTestError::Kind;
  auto reply = call<std::vector<TestMempoolAcceptValue>>(
      server, test_mempool_accept({std::string(tx_hex)}), client);
  if (!reply) {
    if (reply.error().kind == RpcCallError::Kind::Read ||
        reply.error().kind == RpcCallError::Kind::NoResult)
      return std::unexpected(MempoolTestError{Kind::InvalidResult, {}, {}, {}});
    return std::unexpected(MempoolTestError{Kind::RequestFailed, reply.error().text(), {}, {}});
  }
  if (reply->size() != 1) return std::unexpected(MempoolTestError{Kind::InvalidResult, {}, {}, {}});
  const auto& verdict = reply->front();
  if (!verdict.allowed)
    return std::unexpected(MempoolTestError{Kind::Rejected, {}, verdict.txid,
                                            verdict.reject_reason.value_or("")});
  return {};
}

}  // namespace brevisto_common::rpc

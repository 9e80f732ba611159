#include "brevisto_common/rpc/rpc.h"

#include <fmt/format.h>

#include "base/json.h"
#include "base/panic.h"

namespace brevisto_common::rpc {

namespace detail {

std::expected<nlohmann::json, RpcReadError> parse_body(std::string_view body) {
  auto parsed = base::parse_json(body);
  if (!parsed) return std::unexpected(RpcReadError{std::move(parsed.error())});
  nlohmann::json reply = std::move(*parsed);
  if (!reply.is_object())
    return std::unexpected(RpcReadError{"invalid type: expected a JSON-RPC reply object"});
  return reply;
}

std::expected<std::optional<RpcError>, RpcReadError> read_error_member(
    const nlohmann::json& reply) {
  auto it = reply.find("error");
  if (it == reply.end() || it->is_null()) return std::optional<RpcError>{};
  if (!it->is_object()) return std::unexpected(RpcReadError{"invalid type: `error` is not an object"});
  auto message = it->find("message");
  if (message == it->end()) return std::unexpected(RpcReadError{"missing field `message`"});
  if (!message->is_string())
    return std::unexpected(RpcReadError{"invalid type: `message` is not a string"});
  return std::optional<RpcError>{RpcError{message->get<std::string>()}};
}

RpcReadError read_error(const std::exception& e) { return RpcReadError{e.what()}; }

}  // namespace detail

std::string RpcRequest::to_json_text() const {
  nlohmann::ordered_json j;
  j["method"] = method;
  j["params"] = params;
  return j.dump();
}

std::string_view address_type_text(AddressType type) {
  switch (type) {
    case AddressType::Legacy:
      return "legacy";
    case AddressType::P2shSegwit:
      return "p2sh-segwit";
    case AddressType::Bech32:
      return "bech32";
  }
  BREVISTO_ASSERT(false && "unknown address type");
  return {};
}

RpcRequest get_balances() { return {"getbalances", nullptr}; }

RpcRequest get_new_address(std::optional<AddressType> type) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  if (type) params["address_type"] = address_type_text(*type);
  return {"getnewaddress", std::move(params)};
}

RpcRequest send_raw_transaction(std::string_view tx_hex) {
  return {"sendrawtransaction", nlohmann::ordered_json::array({std::string(tx_hex)})};
}

RpcRequest sign_raw_transaction_with_wallet(elements::ByteView tx) {
  return {"signrawtransactionwithwallet",
          nlohmann::ordered_json::array({elements::hex_encode(tx)})};
}

RpcRequest test_mempool_accept(const std::vector<std::string>& tx_hexes) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  for (const auto& tx : tx_hexes) list.push_back(tx);
  return {"testmempoolaccept", nlohmann::ordered_json::array({std::move(list)})};
}

RpcRequest get_wallet_info() { return {"getwalletinfo", nullptr}; }

RpcRequest list_unspent(std::uint32_t minconf) {
  nlohmann::ordered_json params;
  params["minconf"] = minconf;
  return {"listunspent", std::move(params)};
}

RpcRequest dump_priv_key(std::string_view address) {
  nlohmann::ordered_json params;
  params["address"] = std::string(address);
  return {"dumpprivkey", std::move(params)};
}

RpcRequest send_to_address(std::string_view address, double amount, std::string_view asset) {
  nlohmann::ordered_json params;
  params["address"] = std::string(address);
  params["amount"] = amount;
  params["assetlabel"] = std::string(asset);
  return {"sendtoaddress", std::move(params)};
}

HttpClient& node_http_client() {
  static HttpClient client;  // its defaults include the 30-second time-out
  return client;
}

std::string RpcCallError::text() const {
  switch (kind) {
    case Kind::Http:
      return fmt::format("node request failed: {}", detail);
    case Kind::Read:
      return fmt::format("invalid node reply: {}", detail);
    case Kind::Node:
      return fmt::format("node error: {}", detail);
    case Kind::NoResult:
      return "node reply without result";
  }
  return "node call failed";
}

namespace {
// A node wallet's listings (unspent outputs, a large transaction) run to megabytes.
constexpr std::size_t kNodeReplyMaxBody = 64 * 1024 * 1024;
}  // namespace

std::expected<std::string, RpcCallError> call_raw(const RpcServer& server,
                                                  const RpcRequest& request,
                                                  HttpClient& client) {
  HttpRequest http;
  http.method = "POST";
  http.url = server.url;
  http.body = request.to_json_text();
  http.headers = {{"Content-Type", "application/json"}};
  http.max_body = kNodeReplyMaxBody;
  if (!server.user.empty() || !server.password.empty())
    http.basic_auth = std::make_pair(server.user, server.password);
  auto reply = client.send(http);
  if (!reply) return std::unexpected(RpcCallError{RpcCallError::Kind::Http, reply.error().text()});
  bool ok_status = reply->status >= 200 && reply->status <= 299;
  if (!ok_status && reply->body.find_first_not_of(" \t\r\n") == std::string::npos)
    return std::unexpected(
        RpcCallError{RpcCallError::Kind::Http, fmt::format("HTTP status {}", reply->status)});
  return std::move(reply->body);
}

}  // namespace brevisto_common::rpc

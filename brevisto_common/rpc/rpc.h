#pragma once
// Requests to a Liquid (Elements) node's JSON-RPC interface and readers for
// its replies. A request is a method name with its parameters, written as
// {"method":..,"params":..} (no id, no jsonrpc member); a reply carries a
// result, an error, or both absent.
//
// Everything a node sends is outside input: a reply that does not read, or a
// value out of its format, is an error value, never a process stop.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "brevisto_common/http_client.h"
#include "elements/encoding.h"

namespace brevisto_common::rpc {

struct RpcRequest {
  std::string method;
  nlohmann::ordered_json params;  // members keep the order they were written in

  // The compact JSON text: {"method":"..","params":..}.
  std::string to_json_text() const;
};

struct RpcError {
  std::string message;
  friend bool operator==(const RpcError&, const RpcError&) = default;
};

template <typename T>
struct RpcResult {
  std::optional<T> result;
  std::optional<RpcError> error;
};

// The JSON reader's error (malformed text, a missing member, a wrong type).
struct RpcReadError {
  std::string message;
  const std::string& text() const { return message; }
};

namespace detail {
std::expected<nlohmann::json, RpcReadError> parse_body(std::string_view body);
std::expected<std::optional<RpcError>, RpcReadError> read_error_member(const nlohmann::json& reply);
RpcReadError read_error(const std::exception& e);
}  // namespace detail

// Reads a reply body. The whole body must be one JSON object; `result` is
// read with nlohmann's from_json for T (null or absent gives none); `error`
// needs its `message`, other members of it are ignored.
template <typename T>
std::expected<RpcResult<T>, RpcReadError> read_result(std::string_view body) {
  auto reply = detail::parse_body(body);
  if (!reply) return std::unexpected(reply.error());
  RpcResult<T> out;
  auto error = detail::read_error_member(*reply);
  if (!error) return std::unexpected(error.error());
  out.error = std::move(*error);
  auto it = reply->find("result");
  if (it != reply->end() && !it->is_null()) {
    try {
      out.result = it->template get<T>();
    } catch (const std::exception& e) {
      return std::unexpected(detail::read_error(e));
    }
  }
  return out;
}

// --- Request builders -------------------------------------------------------

enum class AddressType { Legacy, P2shSegwit, Bech32 };
std::string_view address_type_text(AddressType type);  // "legacy", "p2sh-segwit", "bech32"

RpcRequest get_balances();
RpcRequest get_new_address(std::optional<AddressType> type);
RpcRequest send_raw_transaction(std::string_view tx_hex);
// The transaction's serialisation, sent as hexadecimal text.
RpcRequest sign_raw_transaction_with_wallet(elements::ByteView tx);
RpcRequest test_mempool_accept(const std::vector<std::string>& tx_hexes);
RpcRequest get_wallet_info();
RpcRequest list_unspent(std::uint32_t minconf);
RpcRequest dump_priv_key(std::string_view address);
// `amount` in whole coins; `asset` the asset id in its display form.
RpcRequest send_to_address(std::string_view address, double amount, std::string_view asset);

// --- Transport ---------------------------------------------------------------

// Where a node listens and how to log in; the password is never logged.
struct RpcServer {
  std::string url;  // "http://127.0.0.1:7041" or with a wallet path "/wallet/<name>"
  std::string user;
  std::string password;
};

// The process-wide HTTP client for node calls (defaults, 30-second time-out),
// built on first use.
HttpClient& node_http_client();

struct RpcCallError {
  enum class Kind { Http, Read, Node, NoResult };
  Kind kind;
  std::string detail;

  std::string text() const;
};

// Posts the request and returns the reply body. A node answers failed calls
// with a non-2xx status and a JSON error body, so any status with a body is a
// reply; an empty non-2xx reply (a refused login, for one) is an Http error.
std::expected<std::string, RpcCallError> call_raw(const RpcServer& server,
                                                  const RpcRequest& request,
                                                  HttpClient& client = node_http_client());

// Posts the request and reads its result as T: the node's error becomes
// Node, a missing result NoResult.
template <typename T>
std::expected<T, RpcCallError> call(const RpcServer& server, const RpcRequest& request,
                                    HttpClient& client = node_http_client()) {
  auto body = call_raw(server, request, client);
  if (!body) return std::unexpected(body.error());
  auto reply = read_result<T>(*body);
  if (!reply) return std::unexpected(RpcCallError{RpcCallError::Kind::Read, reply.error().message});
  if (reply->error) return std::unexpected(RpcCallError{RpcCallError::Kind::Node, reply->error->message});
  if (!reply->result) return std::unexpected(RpcCallError{RpcCallError::Kind::NoResult, {}});
  return std::move(*reply->result);
}

}  // namespace brevisto_common::rpc

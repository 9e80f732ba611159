#pragma once
// The payjoin server's wire interface: one HTTP endpoint ("<base>/payjoin")
// taking a JSON request and answering a JSON response, both enumerations in
// the externally tagged form ({"<variant>": {...}}).

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "brevisto_common/http_client.h"
#include "brevisto_types/debug_print.h"
#include "elements/encoding.h"
#include "elements/hash.h"

namespace brevisto_payjoin {

using elements::Bytes;
using elements::Hash256;

// The component's error: one text for the user.
struct Error {
  std::string message;
  const std::string& text() const { return message; }
  friend bool operator==(const Error&, const Error&) = default;
};

template <typename T>
using Result = std::expected<T, Error>;

struct AcceptedAssetsRequest {
  friend bool operator==(const AcceptedAssetsRequest&, const AcceptedAssetsRequest&) = default;
};

struct StartRequest {
  Hash256 asset_id{};  // internal byte order
  std::string user_agent;
  std::optional<std::string> api_key;  // the library always sends null
  friend bool operator==(const StartRequest&, const StartRequest&) = default;
};

struct SignRequest {
  std::string order_id;
  std::string pset;  // standard Base64 of the PSET bytes
  friend bool operator==(const SignRequest&, const SignRequest&) = default;
};

using Request = std::variant<AcceptedAssetsRequest, StartRequest, SignRequest>;

// One L-BTC output the server offers. Ids and blinding factors in internal
// byte order (their text forms are reversed hex).
struct ApiUtxo {
  Hash256 txid{};
  std::uint32_t vout = 0;
  Bytes script_pub_key;
  Hash256 asset_id{};
  std::uint64_t value = 0;
  Hash256 asset_bf{};
  Hash256 value_bf{};
  Bytes asset_commitment;  // 33 bytes
  Bytes value_commitment;  // 33 bytes
  friend bool operator==(const ApiUtxo&, const ApiUtxo&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;  // blinding factors masked
};

struct StartResponse {
  std::string order_id;
  std::uint64_t expires_at = 0;
  double price = 0;  // fee-asset units per L-BTC unit
  std::uint64_t fixed_fee = 0;
  std::string fee_address;
  std::string change_address;
  std::vector<ApiUtxo> utxos;
  friend bool operator==(const StartResponse&, const StartResponse&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

struct SignResponse {
  std::string pset;
  friend bool operator==(const SignResponse&, const SignResponse&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;  // the PSET as its length
};

struct AcceptedAssetsResponse {
  std::vector<Hash256> accepted_asset;
  friend bool operator==(const AcceptedAssetsResponse&, const AcceptedAssetsResponse&) = default;
  void debug_fmt(brevisto_types::DebugFormatter& f) const;
};

using Response = std::variant<AcceptedAssetsResponse, StartResponse, SignResponse>;

// The JSON forms. Reading accepts unknown members and refuses missing or
// mistyped ones with the reader's message.
nlohmann::json request_to_json(const Request& request);
nlohmann::json response_to_json(const Response& response);
std::expected<Request, std::string> request_from_json(const nlohmann::json& j);
std::expected<Response, std::string> response_from_json(const nlohmann::json& j);

// Debug form of a response, for the "unexpected response " error: the
// variant's name and record, e.g. Sign(SignResponse { pset: <12 chars> }).
std::string response_debug_text(const Response& response);

// base_url + "/payjoin".
std::string payjoin_url(std::string_view base_url);

// One exchange: POST of the request as JSON; the outcome classified into
// the response or an error text ("unexpected HTTP transport error: ",
// "unexpected server error: ", "unexpected HTTP status: <n>: <body>",
// "Failed to read JSON: ").
Result<Response> send_payjoin_request(brevisto_common::HttpClient& http, std::string_view url,
                                      const Request& request);

// The assets the server takes fees in, in its order; an empty list is the
// error "empty payjoin asset list".
Result<std::vector<Hash256>> get_accepted_assets(brevisto_common::HttpClient& http,
                                                 std::string_view base_url);

}  // namespace brevisto_payjoin

/*
 * Translates payjoin requests and responses between C++ records and externally tagged JSON, and
 * performs the HTTP exchange that carries them. Small readers fetch one field each and throw on a
 * bad one; the two from_json functions catch that and return the message as an ordinary error.
 * send_payjoin_request serializes, posts, sorts the reply by status and parses it, so callers get
 * either a typed variant or one error text. Ids and blinding factors are held in internal byte
 * order and reversed whenever they are written as or read from hex. The debug forms serve error
 * texts, with blinding factors masked and PSETs reduced to a length.
 */
#include "brevisto_payjoin/api.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/json.h"

namespace brevisto_payjoin {

namespace {

using json = nlohmann::json;

// Thrown inside the readers only; turned into the reader's message.
struct ReadFailure {
  // Complete text for the caller, including the field name where one is involved.
  std::string message;
};

// The returned reference points into j, so j must outlive its use. A member that is present but
// null is returned like any other value; the typed readers then refuse it by its type.
const json& member(const json& j, std::string_view name) {
  if (!j.is_object()) throw ReadFailure{"invalid type: expected a JSON object"};
  auto it = j.find(name);
  if (it == j.end()) throw ReadFailure{fmt::format("missing field `{}`", name)};
  return *it;
}

std::string read_string(const json& j, std::string_view name) {
  const json& v = member(j, name);
  if (!v.is_string()) throw ReadFailure{fmt::format("invalid type for `{}`: expected a string", name)};
  return v.get<std::string>();
}

std::uint64_t read_u64(const json& j, std::string_view name) {
  const json& v = member(j, name);
  // The parser stores only non-negative integer literals as unsigned, so -1, 1.0 and "1" are all
  // refused here instead of being converted.
  if (!v.is_number_unsigned()) throw ReadFailure{fmt::format("invalid type for `{}`: expected u64", name)};
  return v.get<std::uint64_t>();
}

std::uint32_t read_u32(const json& j, std::string_view name) {
  const std::uint64_t v = read_u64(j, name);
  // The value is read at full width first, so 4294967296 is reported as out of range instead of
  // being cut to 0.
  if (v > UINT32_MAX) throw ReadFailure{fmt::format("invalid value for `{}`: expected u32", name)};
  return static_cast<std::uint32_t>(v);
}

double read_f64(const json& j, std::string_view name) {
  const json& v = member(j, name);
  // Integers count as numbers, so a price written as 2 reads the same as 2.0.
  if (!v.is_number()) throw ReadFailure{fmt::format("invalid type for `{}`: expected f64", name)};
  return v.get<double>();
}

// Ids and blinding factors: 64 hex characters in display (reversed) order.
Hash256 read_reversed32(const json& j, std::string_view name) {
  const std::string s = read_string(j, name);
  // The length is tested before decoding, so other sizes never reach the decoder and end in the
  // same error as bad digits.
  auto bytes = s.size() == 64 ? elements::hex_decode_reversed(s) : std::nullopt;
  if (!bytes || bytes->size() != 32) throw ReadFailure{fmt::format("invalid value for `{}`: expected 32-byte hex", name)};
  Hash256 out{};
  std::copy(bytes->begin(), bytes->end(), out.begin());
  return out;
}

// With size set, the decoded length must match it exactly; without it any length passes that
// decodes. Both failures share one message.
Bytes read_hex(const json& j, std::string_view name, std::optional<std::size_t> size = std::nullopt) {
  const std::string s = read_string(j, name);
  auto bytes = elements::hex_decode(s);
  if (!bytes || (size && bytes->size() != *size))
    throw ReadFailure{fmt::format("invalid value for `{}`: expected hex", name)};
  return std::move(*bytes);
}

// Unpacks the tagged form: {"sign": {...}} sets name to "sign" and returns the inner value. An
// object with two keys is refused, as it would leave the choice of variant open. The result refers
// into j, and the body's own type is left for the caller to check.
const json& single_variant(const json& j, std::string& name) {
  if (!j.is_object() || j.size() != 1) throw ReadFailure{"expected an object with exactly one variant"};
  name = j.begin().key();
  return j.begin().value();
}

// Fields are read in a fixed order and the first bad one ends the reading, so an object with
// several faults reports only the earliest in this sequence.
ApiUtxo read_utxo(const json& j) {
  ApiUtxo u;
  u.txid = read_reversed32(j, "txid");
  u.vout = read_u32(j, "vout");
  u.script_pub_key = read_hex(j, "script_pub_key");
  u.asset_id = read_reversed32(j, "asset_id");
  u.value = read_u64(j, "value");
  u.asset_bf = read_reversed32(j, "asset_bf");
  u.value_bf = read_reversed32(j, "value_bf");
  // A serialized commitment is one prefix byte and a 32-byte coordinate, hence 33.
  u.asset_commitment = read_hex(j, "asset_commitment", 33);
  u.value_commitment = read_hex(j, "value_commitment", 33);
  return u;
}

// Mirror of read_utxo; a field renamed or reordered in bytes here must change there too, or a
// record no longer survives the round trip. The blinding factors are written in full, unlike in
// the debug form.
json utxo_json(const ApiUtxo& u) {
  return json{{"txid", elements::hex_encode_reversed(u.txid)},
              {"vout", u.vout},
              {"script_pub_key", elements::hex_encode(u.script_pub_key)},
              {"asset_id", elements::hex_encode_reversed(u.asset_id)},
              {"value", u.value},
              {"asset_bf", elements::hex_encode_reversed(u.asset_bf)},
              {"value_bf", elements::hex_encode_reversed(u.value_bf)},
              {"asset_commitment", elements::hex_encode(u.asset_commitment)},
              {"value_commitment", elements::hex_encode(u.value_commitment)}};
}

// Writes its text bare, so hex appears without the quotes of a string field.
struct Hex {
  std::string text;
  void debug_fmt(brevisto_types::DebugFormatter& f) const { f.write(text); }
};

// Stands in for a long text in debug output, so a PSET of 12 characters prints as <12 chars> and
// error messages stay short.
struct Length {
  std::size_t n;
  void debug_fmt(brevisto_types::DebugFormatter& f) const { f.write(fmt::format("<{} chars>", n)); }
};

// Holds no value at all, so the factor it replaces cannot reach the output.
struct Masked {
  void debug_fmt(brevisto_types::DebugFormatter& f) const { f.write("<secret>"); }
};

}  // namespace

void ApiUtxo::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("Utxo")
      .field("txid", Hex{elements::hex_encode_reversed(txid)})
      .field("vout", vout)
      .field("script_pub_key", Hex{elements::hex_encode(script_pub_key)})
      .field("asset_id", Hex{elements::hex_encode_reversed(asset_id)})
      .field("value", value)
      .field("asset_bf", Masked{})
      .field("value_bf", Masked{})
      .field("asset_commitment", Hex{elements::hex_encode(asset_commitment)})
      .field("value_commitment", Hex{elements::hex_encode(value_commitment)})
      .finish();
}

void StartResponse::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("StartResponse")
      .field("order_id", order_id)
      .field("expires_at", expires_at)
      .field("price", price)
      .field("fixed_fee", fixed_fee)
      .field("fee_address", fee_address)
      .field("change_address", change_address)
      .field("utxos", utxos)
      .finish();
}

void SignResponse::debug_fmt(brevisto_types::DebugFormatter& f) const {
  f.debug_struct("SignResponse").field("pset", Length{pset.size()}).finish();
}

void AcceptedAssetsResponse::debug_fmt(brevisto_types::DebugFormatter& f) const {
  // The hashes are wrapped one by one so that the list prints as reversed hex, the same form the
  // ids have in JSON.
  std::vector<Hex> ids;
  for (const auto& a : accepted_asset) ids.push_back(Hex{elements::hex_encode_reversed(a)});
  f.debug_struct("AcceptedAssetsResponse").field("accepted_asset", ids).finish();
}

json request_to_json(const Request& request) {
  return std::visit(
      [](const auto& r) -> json {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, AcceptedAssetsRequest>) {
          // A request without parameters still carries an empty object as its body, which
          // request_from_json insists on.
          return json{{"accepted_assets", json::object()}};
        } else if constexpr (std::is_same_v<T, StartRequest>) {
          json body = json::object();
          body["asset_id"] = elements::hex_encode_reversed(r.asset_id);
          body["user_agent"] = r.user_agent;
          // An absent key is sent as an explicit null, not left out; request_from_json treats a
          // lacking member as an error.
          body["api_key"] = r.api_key ? json(*r.api_key) : json(nullptr);
          return json{{"start", std::move(body)}};
        } else {
          return json{{"sign", json{{"order_id", r.order_id}, {"pset", r.pset}}}};
        }
      },
      request);
}

json response_to_json(const Response& response) {
  return std::visit(
      [](const auto& r) -> json {
        using T = std::decay_t<decltype(r)>;
        if constexpr (std::is_same_v<T, AcceptedAssetsResponse>) {
          json list = json::array();
          // Each id is wrapped in an object of its own, so the list reads [{"asset_id": "..."}],
          // not an array of plain strings.
          for (const auto& a : r.accepted_asset) list.push_back(json{{"asset_id", elements::hex_encode_reversed(a)}});
          return json{{"accepted_assets", json{{"accepted_asset", std::move(list)}}}};
        } else if constexpr (std::is_same_v<T, StartResponse>) {
          json utxos = json::array();
          for (const auto& u : r.utxos) utxos.push_back(utxo_json(u));
          return json{{"start", json{{"order_id", r.order_id},
                                     {"expires_at", r.expires_at},
                                     {"price", r.price},
                                     {"fixed_fee", r.fixed_fee},
                                     {"fee_address", r.fee_address},
                                     {"change_address", r.change_address},
                                     {"utxos", std::move(utxos)}}}};
        } else {
          return json{{"sign", json{{"pset", r.pset}}}};
        }
      },
      response);
}

// Returns errors as text and lets no ReadFailure escape. The type checks come before the
// conversions, so the JSON library's own type exceptions are not expected from the fields read
// here.
std::expected<Request, std::string> request_from_json(const json& j) {
  try {
    std::string name;
    const json& body = single_variant(j, name);
    if (name == "accepted_assets") {
      if (!body.is_object()) throw ReadFailure{"invalid type: expected a JSON object"};
      return AcceptedAssetsRequest{};
    }
    if (name == "start") {
      StartRequest r;
      r.asset_id = read_reversed32(body, "asset_id");
      r.user_agent = read_string(body, "user_agent");
      // The member must exist, and only then may it be null: null leaves the optional empty, a
      // string fills it, and anything else is refused.
      const json& key = member(body, "api_key");
      if (key.is_string()) {
        r.api_key = key.get<std::string>();
      } else if (!key.is_null()) {
        throw ReadFailure{"invalid type for `api_key`: expected a string or null"};
      }
      return r;
    }
    // Braced initialization evaluates left to right, so a bad order_id is reported before a bad
    // pset.
    if (name == "sign") return SignRequest{read_string(body, "order_id"), read_string(body, "pset")};
    return std::unexpected(fmt::format("unknown variant `{}`", name));
  } catch (const ReadFailure& e) {
    return std::unexpected(e.message);
  }
}

std::expected<Response, std::string> response_from_json(const json& j) {
  try {
    std::string name;
    const json& body = single_variant(j, name);
    // Dispatch uses the same three tags as the request side, but this function does not know which
    // request was sent. Callers must test the variant they get.
    if (name == "accepted_assets") {
      AcceptedAssetsResponse r;
      const json& list = member(body, "accepted_asset");
      // Iterating an object would visit its values, so the array type is checked before the loop.
      // An empty array is accepted here; get_accepted_assets is what refuses it.
      if (!list.is_array()) throw ReadFailure{"invalid type for `accepted_asset`: expected a sequence"};
      for (const auto& a : list) r.accepted_asset.push_back(read_reversed32(a, "asset_id"));
      return r;
    }
    if (name == "start") {
      StartResponse r;
      r.order_id = read_string(body, "order_id");
      r.expires_at = read_u64(body, "expires_at");
      // Only the type is checked here. Bounds on price and fee are applied by payjoin_create_pset.
      r.price = read_f64(body, "price");
      r.fixed_fee = read_u64(body, "fixed_fee");
      r.fee_address = read_string(body, "fee_address");
      r.change_address = read_string(body, "change_address");
      const json& list = member(body, "utxos");
      if (!list.is_array()) throw ReadFailure{"invalid type for `utxos`: expected a sequence"};
      for (const auto& u : list) r.utxos.push_back(read_utxo(u));
      return r;
    }
    if (name == "sign") return SignResponse{read_string(body, "pset")};
    return std::unexpected(fmt::format("unknown variant `{}`", name));
  } catch (const ReadFailure& e) {
    return std::unexpected(e.message);
  }
}

std::string response_debug_text(const Response& response) {
  return std::visit(
      [](const auto& r) {
        using T = std::decay_t<decltype(r)>;
        // The variant's name is chosen at compile time from the type; the record inside then
        // prints through its own debug_fmt, which keeps the masking in force.
        const char* name = std::is_same_v<T, AcceptedAssetsResponse> ? "AcceptedAssets"
                           : std::is_same_v<T, StartResponse>        ? "Start"
                                                                     : "Sign";
        return fmt::format("{}({})", name, brevisto_types::debug_text(r));
      },
      response);
}

namespace {
// The largest reply carries the payjoin PSET with its proofs: tens of kilobytes per input or output.
constexpr std::size_t kPayjoinReplyMaxBody = 4 * 1024 * 1024;
}  // namespace

std::string payjoin_url(std::string_view base_url) { return std::string(base_url) + "/payjoin"; }

// Makes a single attempt, with no retry. A status of 400 is read as the server's own error object,
// anything from 401 up is reported with its raw body, and everything below 400 is parsed as a
// response.
Result<Response> send_payjoin_request(brevisto_common::HttpClient& http, std::string_view url,
                                      const Request& request) {
  brevisto_common::HttpRequest req;
  req.method = "POST";
  req.url = std::string(url);
  req.body = request_to_json(request).dump();
  req.headers.emplace_back("Content-Type", "application/json");
  // Bounds how much of a reply is accepted: 4 * 1024 * 1024 is 4194304 bytes.
  req.max_body = kPayjoinReplyMaxBody;
  auto reply = http.send(req);
  if (!reply) return std::unexpected(Error{"unexpected HTTP transport error: " + reply.error().text()});

  auto read_json = [](const std::string& body) -> std::expected<json, std::string> {
    // Depth is checked on the raw text, before the parser builds a tree out of it.
    if (auto deep = base::json_nesting_error(body)) return std::unexpected("Failed to read JSON: " + *deep);
    // With exceptions switched off, malformed text comes back as a discarded value, which has to
    // be tested before use.
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded()) return std::unexpected(std::string("Failed to read JSON: expected value"));
    return j;
  };
  if (reply->status == 400) {
    auto j = read_json(reply->body);
    if (!j) return std::unexpected(Error{j.error()});
    // The tests run in this order because contains and the lookup make sense only on an object,
    // and the string conversion only on a string.
    if (!j->is_object() || !j->contains("error") || !(*j)["error"].is_string())
      return std::unexpected(Error{"Failed to read JSON: missing field `error`"});
    return std::unexpected(Error{"unexpected server error: " + (*j)["error"].get<std::string>()});
  }
  if (reply->status >= 401)
    return std::unexpected(Error{fmt::format("unexpected HTTP status: {}: {}", reply->status, reply->body)});
  auto j = read_json(reply->body);
  if (!j) return std::unexpected(Error{j.error()});
  auto response = response_from_json(*j);
  // Valid JSON of the wrong shape gets the same prefix as malformed JSON, followed by the reader's
  // message naming the field.
  if (!response) return std::unexpected(Error{"Failed to read JSON: " + response.error()});
  return std::move(*response);
}

Result<std::vector<Hash256>> get_accepted_assets(brevisto_common::HttpClient& http,
                                                 std::string_view base_url) {
  auto response = send_payjoin_request(http, payjoin_url(base_url), AcceptedAssetsRequest{});
  if (!response) return std::unexpected(response.error());
  // The pointer refers into response, so the list is copied out on return. A reply of another
  // variant is an error even though it parsed correctly.
  auto* assets = std::get_if<AcceptedAssetsResponse>(&*response);
  if (!assets) return std::unexpected(Error{"unexpected response " + response_debug_text(*response)});
  if (assets->accepted_asset.empty()) return std::unexpected(Error{"empty payjoin asset list"});
  return assets->accepted_asset;
}

}  // namespace brevisto_payjoin

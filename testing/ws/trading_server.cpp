/*
 * Scripts the replies of two peers that run on a local WebSocket server. Each text frame reaches
 * the handler installed in the constructor, which for the trading server unpacks the request,
 * records it, and then looks for a handler and after that for a fixed answer under the request's
 * name. Setup calls come from the test's thread while frames arrive on the server's thread, so one
 * mutex guards the maps and the record. Pushed frames skip that lookup and go straight to the
 * socket layer.
 */
#include "testing/ws/trading_server.h"

#include <memory>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brevisto_testing::ws {

// The callback holds a plain `this`. That works because server_ is the last member declared and so
// the first destroyed: its thread is joined while the mutex and maps still exist.
TradingServer::TradingServer(bool tls) : server_(tls) {
  server_.on_text([this](const std::string& text) { return handle(text); });
}

// ok_json is spliced in as text without parsing, so it must already be valid JSON: `null` gives
// {"Ok":null}. A second call for the same name replaces the first.
void TradingServer::answer_ok(const std::string& name, std::string ok_json) {
  std::lock_guard lock(mutex_);
  script_[name] = "{\"Ok\":" + ok_json + "}";
}

// Both arguments land inside quoted JSON strings without escaping. Each entry takes the lock
// separately, so call this before the client connects, or it may find only part of the sequence.
void TradingServer::answer_login_sequence(const std::string& policy_asset, const std::string& session_id) {
  answer_ok("LoginClient", R"({"LoginClient":{"cookie":"peer-cookie"}})");
  answer_ok("Assets", R"({"Assets":{"assets":[]}})");
  answer_ok("ServerStatus",
            R"({"ServerStatus":{"min_peg_in_amount":1000,"min_peg_out_amount":2000,)"
            R"("server_fee_percent_peg_in":0.1,"server_fee_percent_peg_out":0.2,"min_submit_amount":5,)"
            R"("price_band":0.5,"elements_fee_rate":0.1,"bitcoin_fee_rates":[{"blocks":2,"value":3.5}],)"
            R"("upload_url":"u","policy_asset":")" +
                policy_asset + R"(","peg_out_bitcoin_tx_vsize":200}})");
  answer_ok("Login", R"({"Login":{"session_id":")" + session_id + R"(","orders":[]}})");
  answer_ok("RegisterDevice", R"({"RegisterDevice":{"device_key":"peer-device"}})");
  // The key it issued stays known on the next connection.
  answer_ok("VerifyDevice", R"({"VerifyDevice":{"device_state":"Registered"}})");
  answer_ok("Ping", R"({"Ping":null})");
}

void TradingServer::answer_pegs(PegAnswers answers) {
  answer_ok("PegEdit", R"({"PegEdit":null})");
  // handle() copies the handler for each request, so the counter sits behind a shared pointer; a
  // counter held by value would start over with every copy. It needs no lock, because handlers run
  // only on the server's thread.
  auto count = std::make_shared<std::uint64_t>(0);
  handle_with("Peg", [answers = std::move(answers), count](const std::string& id, const std::string& body) {
    // With exceptions off, a malformed body parses to a discarded value, which is not an object
    // and so gets the peg-out answer.
    const auto request = nlohmann::json::parse(body, nullptr, false);
    const bool peg_in = request.is_object() && request.value("peg_in", false);
    // The order id is the counter as 64 hex digits: the first ends in 1 after 63 zeros, the tenth
    // ends in a.
    const nlohmann::json ok{{"Peg",
                             {{"order_id", fmt::format("{:064x}", ++*count)},
                              {"peg_addr", peg_in ? answers.peg_in_address : answers.peg_out_deposit},
                              {"created_at", answers.created_at},
                              {"expires_at", answers.expires_at}}}};
    return std::vector<std::string>{response_frame(id, nlohmann::json{{"Ok", ok}}.dump())};
  });
}

void TradingServer::handle_with(const std::string& name, Handler handler) {
  std::lock_guard lock(mutex_);
  handlers_[name] = std::move(handler);
}

std::string TradingServer::response_frame(const std::string& id_json, const std::string& result_json) {
  return "{\"Response\":[" + id_json + "," + result_json + "]}";
}

// Built through the JSON library, unlike answer_ok, so quotes in the code or message are escaped.
void TradingServer::answer_err(const std::string& name, std::string code, std::string message) {
  std::lock_guard lock(mutex_);
  script_[name] = nlohmann::json{{"Err", {{"code", code}, {"message", message}}}}.dump();
}

std::vector<ReceivedRequest> TradingServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

// Reaches the newest open connection only, and is dropped when there is none.
void TradingServer::push_notification(const std::string& notification_json) {
  server_.send_text("{\"Notification\":" + notification_json + "}");
}

void TradingServer::push_response(const std::string& id_json, const std::string& ok_json) {
  server_.send_text("{\"Response\":[" + id_json + ",{\"Ok\":" + ok_json + "}]}");
}

// Example: {"Request":[{"Int":7},{"Market":{"a":1}}]} yields the id {"Int":7}, the name Market and
// the body {"a":1}. A bare string such as "Ping" is a variant without a value and gets the body
// null. Frames of another shape are ignored and not recorded here.
std::vector<std::string> TradingServer::handle(const std::string& text) {
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object() || !j.contains("Request")) return {};
  const auto& r = j["Request"];
  if (!r.is_array() || r.size() != 2) return {};
  ReceivedRequest req;
  req.id_json = r[0].dump();
  if (r[1].is_object() && r[1].size() == 1) {
    req.name = r[1].begin().key();
    req.body_json = r[1].begin().value().dump();
  } else if (r[1].is_string()) {
    req.name = r[1].get<std::string>();
    req.body_json = "null";
  }
  std::optional<std::string> result;
  Handler handler;
  {
    // Recording and lookup share one lock, but the handler is copied out and run after it is
    // released, so it may call requests() or answer_ok() without deadlocking on this non-recursive
    // mutex.
    std::lock_guard lock(mutex_);
    requests_.push_back(req);
    if (auto h = handlers_.find(req.name); h != handlers_.end()) {
      handler = h->second;
    } else if (auto it = script_.find(req.name); it != script_.end()) {
      result = it->second;
    }
  }
  if (handler) return handler(req.id_json, req.body_json);
  if (!result) return {};
  return {"{\"Response\":[" + req.id_json + "," + *result + "]}"};
}

RelayServer::RelayServer(bool tls) : server_(tls) {
  server_.on_text([this](const std::string& text) -> std::vector<std::string> {
    std::function<std::optional<std::string>(const std::string&)> reply;
    {
      std::lock_guard lock(mutex_);
      // Copied under the lock and called outside it, so a reply function may itself call
      // set_reply.
      reply = reply_;
    }
    if (!reply) return {};
    if (auto r = reply(text)) return {*r};
    return {};
  });
}

void RelayServer::set_reply(std::function<std::optional<std::string>(const std::string&)> reply) {
  std::lock_guard lock(mutex_);
  reply_ = std::move(reply);
}

}  // namespace brevisto_testing::ws

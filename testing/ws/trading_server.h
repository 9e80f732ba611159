#pragma once
// The trading server's side of the API envelope on a WsServer: it reads each
// {"Request":[ID,REQUEST]} frame, records it, and answers from a script by
// the request's variant name, repeating the id exactly as received (either
// {"Int":n} or {"String":"n"}). Notifications and raw frames are pushed with
// the underlying server.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testing/ws/ws_server.h"

namespace brevisto_testing::ws {

struct ReceivedRequest {
  std::string id_json;   // the id as sent, compact JSON
  std::string name;      // the request variant's name ("ServerStatus", "Market", ...)
  std::string body_json; // the variant's value, compact JSON
};

class TradingServer {
 public:
  explicit TradingServer(bool tls = false);

  WsServer& server() { return server_; }
  std::uint16_t port() const { return server_.port(); }

  // Answers requests named `name` with {"Ok": ok_json}.
  void answer_ok(const std::string& name, std::string ok_json);
  // Answers the login sequence a client runs on each connection (LoginClient,
  // Assets, ServerStatus with `policy_asset`, Login with `session_id`,
  // RegisterDevice, and VerifyDevice as Registered) and Ping.
  void answer_login_sequence(const std::string& policy_asset, const std::string& session_id);
  // Answers peg orders as the server opens them: each Peg request gets an
  // order id of its own (counting up from 1), a peg-in `peg_in_address` to
  // deposit bitcoin to and a peg-out the Liquid address `peg_out_deposit`,
  // with the given creation and expiry times (ms since the epoch). Fee
  // changes of an order (PegEdit) are accepted.
  struct PegAnswers {
    std::string peg_in_address;
    std::string peg_out_deposit;
    std::int64_t created_at = 1;
    std::int64_t expires_at = 2;
  };
  void answer_pegs(PegAnswers answers);
  // Answers requests named `name` with {"Err": {"code": code, "message": message}}.
  void answer_err(const std::string& name, std::string code, std::string message);
  // Requests without a script entry get no answer.
  std::vector<ReceivedRequest> requests() const;

  // Requests named `name` go to `handler` (before any script entry), which
  // returns the frames to send back, in order: the reply (see
  // response_frame) and any notifications after it.
  using Handler = std::function<std::vector<std::string>(const std::string& id_json, const std::string& body_json)>;
  void handle_with(const std::string& name, Handler handler);
  // {"Response":[id,result]} for a result {"Ok":..} or {"Err":..}.
  static std::string response_frame(const std::string& id_json, const std::string& result_json);

  // {"Notification": notification_json}
  void push_notification(const std::string& notification_json);
  // A reply frame for any id (compact JSON of the id, or "null").
  void push_response(const std::string& id_json, const std::string& ok_json);

 private:
  std::vector<std::string> handle(const std::string& text);

  mutable std::mutex mutex_;
  std::map<std::string, std::string> script_;  // name -> result JSON ({"Ok":..} or {"Err":..})
  std::map<std::string, Handler> handlers_;
  std::vector<ReceivedRequest> requests_;
  WsServer server_;
};

// The wallet-connect relay's side: records every text frame and, when told,
// answers each with scripted frames.
class RelayServer {
 public:
  explicit RelayServer(bool tls = false);

  WsServer& server() { return server_; }
  std::string url() const { return server_.url("relay"); }
  // Each received frame is answered by `reply(text)` (no answer when empty).
  void set_reply(std::function<std::optional<std::string>(const std::string&)> reply);

 private:
  mutable std::mutex mutex_;
  std::function<std::optional<std::string>(const std::string&)> reply_;
  WsServer server_;
};

}  // namespace brevisto_testing::ws

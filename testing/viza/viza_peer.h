#pragma once
// The VIZa service on loopback: WebSocket (ws or wss with the run-time test
// certificate), one protobuf message per binary frame, written and read here
// by hand from the field numbers of the service's messages. It answers a
// login with a request id, pushes the session token when the test approves
// the login (or the failure text when it refuses it), resumes the session
// with its one account and that account's AMP IDs, and adds an AMP ID (or
// answers with an error, with or without the request's id, or not at all,
// or holds the answer until the test gives it, as the user who signs or
// declines the request in the Auth eID app).

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "testing/ws/ws_server.h"

namespace brevisto_testing::viza {

// One request as the client sent it.
struct VizaRequest {
  std::string body;  // "loginOrRegister", "resume", "addGaid", "loadAssets", "other", "none"
  std::optional<std::int64_t> id;
  std::string token;                      // resume
  std::string gaid;                       // addGaid
  std::optional<std::string> account_key; // addGaid
};

enum class AddGaidAnswer { Accept, ErrorWithId, ErrorWithoutId, Silent, Held };

class VizaPeer {
 public:
  explicit VizaPeer(bool tls = true);
  ~VizaPeer();

  // "wss://127.0.0.1:<port>/api"
  std::string url() const;
  ws::WsServer& server() { return *server_; }

  void set_account(std::string account_key, std::vector<std::string> gaids);
  void set_add_gaid_answer(AddGaidAnswer answer);
  // Answers the add request held back (AddGaidAnswer::Held) as `answer`
  // says, on the newest connection; false when none is held.
  bool answer_held_add_gaid(AddGaidAnswer answer);
  bool add_gaid_held() const;
  // Pushes the outcome of the last login request to the newest connection.
  void approve_login(const std::string& token);
  void refuse_login(const std::string& text);
  // An Err frame without id, pushed unasked.
  void push_error_without_id(const std::string& text);
  // A frame that is not a Res message.
  void push_garbage();

  std::vector<VizaRequest> requests() const;
  std::vector<VizaRequest> requests_of(const std::string& body) const;
  bool wait_requests(const std::string& body, std::size_t n,
                     std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  std::vector<std::string> account_gaids() const;
  std::string last_request_id() const;  // the request id of the last login

  struct State;

 private:
  std::unique_ptr<ws::WsServer> server_;
  std::shared_ptr<State> state_;
};

}  // namespace brevisto_testing::viza

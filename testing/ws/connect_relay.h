#pragma once
// The wallet-connect relay on a WsServer, speaking its JSON frames: it
// answers Challenge with a fresh challenge, checks the Login's BIP-340
// signature over the login digest of that challenge (a wrong one is an
// InvalidRequest error), answers UserAction and RegisterFcm, and plays the
// web applications' side: login and sign requests pushed by the test, the
// removal notices that follow the wallet's answers, sessions created on an
// accepted login and removed when the wallet stops them.
//
//   brevisto_testing::ws::ConnectRelay relay;
//   worker_start.relay_url = relay.url();
//   relay.push_login_request("r1", "dex.example", 60000);

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "testing/ws/ws_server.h"

namespace brevisto_testing::ws {

class ConnectRelay {
 public:
  // `port` 0: an ephemeral port; otherwise that fixed one.
  explicit ConnectRelay(std::uint16_t port = 0);

  WsServer& server() { return server_; }
  std::string url() const { return server_.url("wallet-connect"); }

  // What the sessions and sign requests of the login reply list.
  struct SessionEntry {
    std::string session_id;
    std::string domain;
    bool is_local = false;
  };
  struct SignEntry {
    std::string request_id;
    std::string domain;
    std::string pset;  // base64
    std::uint64_t ttl_ms = 60000;
  };
  void set_sessions(std::vector<SessionEntry> sessions);
  void set_sign_requests(std::vector<SignEntry> requests);

  // Notifications to the logged-in wallet (the newest connection).
  void push_login_request(const std::string& request_id, const std::string& domain, std::uint64_t ttl_ms);
  void push_sign_request(const SignEntry& request);
  // A request that ran out of time or that the web application withdrew.
  void push_login_removed(const std::string& request_id);
  void push_sign_removed(const std::string& request_id);
  void push_raw(const std::string& frame);
  // Lying mode: user actions are recorded but never confirmed, and what
  // they answer is never removed.
  void set_confirm_actions(bool on);

  // The user actions received, each as the compact JSON of its action
  // ({"AcceptLoginRequest":{...}}), in order.
  std::vector<std::string> actions() const;
  bool wait_actions(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // The x-only public key (hex) of each accepted login, and the number of
  // logins refused for a bad signature.
  std::vector<std::string> logins() const;
  std::size_t refused_logins() const;
  bool wait_logins(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(20)) const;
  // The push tokens registered.
  std::vector<std::string> push_tokens() const;

 private:
  std::vector<std::string> handle(const std::string& text);

  mutable std::mutex mutex_;
  std::string challenge_;
  std::vector<SessionEntry> sessions_;
  std::vector<SignEntry> sign_requests_;
  std::vector<std::string> actions_;
  std::vector<std::string> logins_;
  std::vector<std::string> tokens_;
  std::size_t refused_ = 0;
  bool confirm_actions_ = true;
  std::map<std::string, std::string> login_domains_;  // pending login request -> domain
  int next_session_ = 1;
  WsServer server_;
};

}  // namespace brevisto_testing::ws

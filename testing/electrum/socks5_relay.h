#pragma once
// A tiny SOCKS5 relay on 127.0.0.1 or ::1 (ephemeral port) for client tests: no
// authentication, CONNECT only, and only to loopback targets (a domain name
// is accepted when it is "localhost"). It records each requested target as
// the client sent it, so a test can see that names reach the proxy
// unresolved. A route sends the CONNECT of one named target ("host:port" as
// the client sends it) to a loopback port instead, so a client that dials
// an environment's fixed server reaches a test peer; nothing else leaves
// the loopback interface.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace brevisto_testing::electrum {

class Socks5Relay {
 public:
  // With `refuse`, every CONNECT is answered with "connection refused".
  // It listens on `listen_ip`, a loopback address ("127.0.0.1" or "::1").
  explicit Socks5Relay(bool refuse = false, const std::string& listen_ip = "127.0.0.1");
  ~Socks5Relay();
  Socks5Relay(const Socks5Relay&) = delete;
  Socks5Relay& operator=(const Socks5Relay&) = delete;

  std::uint16_t port() const;
  // CONNECTs to `target` ("host:port") go to 127.0.0.1:`loopback_port`.
  void route(const std::string& target, std::uint16_t loopback_port);
  // "host:port" per CONNECT, the host as sent (domain text or IP address).
  std::vector<std::string> requests() const;
  void stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace brevisto_testing::electrum

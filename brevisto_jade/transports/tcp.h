#pragma once
// A Jade at a TCP address: ids "tcp:" followed by an IPv4 socket address.
// Reads return at once with what has arrived (waiting at most 1 ms); a peer
// that closed its side is reported as an error, so the manager reconnects at
// its next request instead of waiting for replies that cannot come.

#include <netinet/in.h>

#include "brevisto_jade/jade_mng.h"

namespace brevisto_jade::transports {

// "a.b.c.d:port", nothing else; "invalid IPv4 socket address syntax" otherwise.
JadeResult<sockaddr_in> parse_ipv4_socket_address(std::string_view text);

class TcpConnection final : public JadeConnection {
 public:
  explicit TcpConnection(int fd) : fd_(fd) {}
  ~TcpConnection() override;
  JadeResult<void> write(ByteView bytes) override;
  JadeResult<Bytes> read() override;

 private:
  int fd_;
};

class TcpTransportFactory final : public JadeTransportFactory {
 public:
  std::optional<bool> connecting_status_hint() const override { return std::nullopt; }
  JadeResult<std::vector<JadePortInfo>> ports() override { return std::vector<JadePortInfo>{}; }
  bool matches(std::string_view jade_id) const override { return jade_id.starts_with("tcp:"); }
  JadeResult<std::unique_ptr<JadeConnection>> connect(std::string_view jade_id) override;
};

}  // namespace brevisto_jade::transports

/*
 * Connects to a Jade over IPv4 and carries bytes both ways on a stream socket. The factory strips
 * the id's prefix, parses the rest into a socket address and hands the connected descriptor to a
 * connection object, which closes it on destruction. Writes loop until the kernel has taken every
 * byte; reads poll briefly and give an empty result when nothing is there.
 */
#include "brevisto_jade/transports/tcp.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/log.h"

namespace brevisto_jade::transports {

namespace {

constexpr std::string_view kTcpTarget = "brevisto_jade::transports::tcp";

std::unexpected<JadeError> os_error(int err) { return jade_error(std::strerror(err)); }

}  // namespace

JadeResult<sockaddr_in> parse_ipv4_socket_address(std::string_view text) {
  auto bad = [] { return jade_error("invalid IPv4 socket address syntax"); };
  // Splitting at the last colon leaves any earlier one in the host part, which inet_pton then
  // refuses, as it does an empty host.
  const auto colon = text.rfind(':');
  if (colon == std::string_view::npos) return bad();
  const std::string host(text.substr(0, colon));
  const std::string_view port = text.substr(colon + 1);
  // Five digits at most keep the sum below far from overflow: "99999" still fits in unsigned and
  // is then refused by the range check. Leading zeros pass, so "00080" is port 80.
  if (port.empty() || port.size() > 5) return bad();
  unsigned value = 0;
  for (char c : port) {
    if (c < '0' || c > '9') return bad();
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  if (value > 65535) return bad();
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<std::uint16_t>(value));
  if (inet_pton(AF_INET, host.c_str(), &addr.sin_addr) != 1) return bad();
  return addr;
}

TcpConnection::~TcpConnection() { ::close(fd_); }

JadeResult<void> TcpConnection::write(ByteView bytes) {
  base::log::debug(kTcpTarget, "write: {} bytes", bytes.size());
  std::size_t done = 0;
  while (done < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE that
    // would by default end the process. send may take only part of the data, hence the loop.
    const ssize_t n = ::send(fd_, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
    if (n < 0) {
      if (errno == EINTR) continue;
      return os_error(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  return {};
}

JadeResult<Bytes> TcpConnection::read() {
  pollfd p{fd_, POLLIN, 0};
  const int ready = ::poll(&p, 1, 1);
  if (ready < 0) {
    if (errno == EINTR) return Bytes{};
    return os_error(errno);
  }
  if (ready == 0) return Bytes{};
  Bytes buf(1024, 0);
  const ssize_t n = ::recv(fd_, buf.data(), buf.size(), 0);
  if (n < 0) {
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return Bytes{};
    return os_error(errno);
  }
  // poll reported the socket readable, so zero bytes mean end of stream, not an idle line; an idle
  // line has already returned empty above.
  if (n == 0) return jade_error("connection closed by the Jade");
  buf.resize(static_cast<std::size_t>(n));
  return buf;
}

JadeResult<std::unique_ptr<JadeConnection>> TcpTransportFactory::connect(std::string_view jade_id) {
  base::log::debug(kTcpTarget, "open Jade port {}", jade_id);
  // The prefix is optional here, although matches requires it.
  if (jade_id.starts_with("tcp:")) jade_id.remove_prefix(4);
  auto addr = parse_ipv4_socket_address(jade_id);
  if (!addr) return std::unexpected(addr.error());
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return os_error(errno);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&*addr), sizeof(*addr)) != 0) {
    // The errno of connect is kept because close may replace it.
    const int err = errno;
    ::close(fd);
    return os_error(err);
  }
  return std::unique_ptr<JadeConnection>(new TcpConnection(fd));
}

}  // namespace brevisto_jade::transports

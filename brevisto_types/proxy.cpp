#include "brevisto_types/proxy.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <memory>

#include <fmt/format.h>

namespace brevisto_types {

namespace {

std::optional<std::uint16_t> parse_port_digits(std::string_view s, bool allow_plus) {
  if (allow_plus && !s.empty() && s.front() == '+') s.remove_prefix(1);
  if (s.empty()) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint32_t>(c - '0');
    if (v > 65535) return std::nullopt;
  }
  return static_cast<std::uint16_t>(v);
}

// "a.b.c.d:port" or "[v6]:port", nothing else.
std::optional<SocketAddress> parse_literal(std::string_view text) {
  SocketAddress a;
  std::string host;
  std::string_view port;
  if (!text.empty() && text.front() == '[') {
    const auto close = text.find(']');
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') {
      return std::nullopt;
    }
    host.assign(text.substr(1, close - 1));
    port = text.substr(close + 2);
    in6_addr addr6{};
    if (inet_pton(AF_INET6, host.c_str(), &addr6) != 1) return std::nullopt;
    a.ipv6 = true;
    std::memcpy(a.ip.data(), &addr6, 16);
  } else {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    host.assign(text.substr(0, colon));
    port = text.substr(colon + 1);
    in_addr addr4{};
    if (inet_pton(AF_INET, host.c_str(), &addr4) != 1) return std::nullopt;
    std::memcpy(a.ip.data(), &addr4, 4);
  }
  const auto p = parse_port_digits(port, false);
  if (!p) return std::nullopt;
  a.port = *p;
  return a;
}

std::expected<SocketAddress, ProxyError> resolve(const std::string& host, std::uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* raw = nullptr;
  const int rc = getaddrinfo(host.c_str(), nullptr, &hints, &raw);
  if (rc != 0) {
    return std::unexpected(ProxyError{ProxyError::Kind::Resolve, gai_strerror(rc)});
  }
  std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> list(raw, freeaddrinfo);
  for (const addrinfo* ai = list.get(); ai != nullptr; ai = ai->ai_next) {
    SocketAddress a;
    a.port = port;
    if (ai->ai_family == AF_INET && ai->ai_addrlen >= sizeof(sockaddr_in)) {
      const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
      std::memcpy(a.ip.data(), &sin->sin_addr, 4);
      return a;
    }
    if (ai->ai_family == AF_INET6 && ai->ai_addrlen >= sizeof(sockaddr_in6)) {
      const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
      a.ipv6 = true;
      std::memcpy(a.ip.data(), &sin6->sin6_addr, 16);
      a.scope_id = sin6->sin6_scope_id;
      return a;
    }
  }
  return std::unexpected(ProxyError{ProxyError::Kind::Resolve, "no addresses returned"});
}

}  // namespace

SocketAddress SocketAddress::v4(std::array<std::uint8_t, 4> ip, std::uint16_t port) {
  SocketAddress a;
  std::copy(ip.begin(), ip.end(), a.ip.begin());
  a.port = port;
  return a;
}

std::string SocketAddress::to_string() const {
  char buf[INET6_ADDRSTRLEN] = {};
  if (!ipv6) {
    inet_ntop(AF_INET, ip.data(), buf, sizeof buf);
    return fmt::format("{}:{}", buf, port);
  }
  inet_ntop(AF_INET6, ip.data(), buf, sizeof buf);
  if (scope_id != 0) return fmt::format("[{}%{}]:{}", buf, scope_id, port);
  return fmt::format("[{}]:{}", buf, port);
}

std::string ProxyError::text() const {
  switch (kind) {
    case Kind::UnsupportedScheme: return fmt::format("unsupported proxy scheme `{}`", detail);
    case Kind::UserInfo: return "username/password in URI are not supported";
    case Kind::Syntax: return "invalid proxy address syntax";
    case Kind::Port: return "invalid port number";
    case Kind::Resolve: return fmt::format("failed to resolve host: {}", detail);
  }
  return "invalid proxy address syntax";
}

std::expected<ProxyAddress, ProxyError> ProxyAddress::parse(std::string_view text) {
  std::string_view scheme;
  std::string_view rest = text;
  if (const auto sep = text.find("://"); sep != std::string_view::npos) {
    scheme = text.substr(0, sep);
    rest = text.substr(sep + 3);
  }
  if (!scheme.empty() && scheme != "socks" && scheme != "socks5") {
    return std::unexpected(ProxyError{ProxyError::Kind::UnsupportedScheme, std::string(scheme)});
  }
  if (rest.find('@') != std::string_view::npos) {
    return std::unexpected(ProxyError{ProxyError::Kind::UserInfo, {}});
  }
  if (auto literal = parse_literal(rest)) return ProxyAddress{*literal};

  const auto colon = rest.rfind(':');
  if (colon == std::string_view::npos || colon == 0) {
    return std::unexpected(ProxyError{ProxyError::Kind::Syntax, {}});
  }
  const auto port = parse_port_digits(rest.substr(colon + 1), true);
  if (!port) return std::unexpected(ProxyError{ProxyError::Kind::Port, {}});
  auto resolved = resolve(std::string(rest.substr(0, colon)), *port);
  if (!resolved) return std::unexpected(std::move(resolved.error()));
  return ProxyAddress{*resolved};
}

std::string ProxyAddress::to_string() const { return "socks5://" + address.to_string(); }

std::string ProxyAddress::debug_string() const {
  return "Socks5 { address: " + address.to_string() + " }";
}

ProxyAddress proxy_address_default() { return ProxyAddress{}; }

std::string debug_string(const std::optional<ProxyAddress>& proxy) {
  return proxy ? "Some(" + proxy->debug_string() + ")" : "None";
}

}  // namespace brevisto_types

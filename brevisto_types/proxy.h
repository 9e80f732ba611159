#pragma once
// The SOCKS5 proxy the library's connections may be routed through, held as
// one resolved socket address (a host name is looked up once, when parsed).

#include <array>
#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace brevisto_types {

struct SocketAddress {
  bool ipv6 = false;
  std::array<std::uint8_t, 16> ip{};  // IPv4 uses the first 4 bytes
  std::uint16_t port = 0;
  std::uint32_t scope_id = 0;  // IPv6 only

  static SocketAddress v4(std::array<std::uint8_t, 4> ip, std::uint16_t port);
  // "127.0.0.1:9050", "[::1]:9050"
  std::string to_string() const;
  friend bool operator==(const SocketAddress&, const SocketAddress&) = default;
};

struct ProxyError {
  enum class Kind : std::uint8_t {
    UnsupportedScheme,  // detail: the scheme
    UserInfo,
    Syntax,
    Port,
    Resolve,  // detail: the system's error text
  };
  Kind kind;
  std::string detail;

  std::string text() const;
  friend bool operator==(const ProxyError&, const ProxyError&) = default;
};

// One kind only: SOCKS5 at `address`.
struct ProxyAddress {
  SocketAddress address = SocketAddress::v4({127, 0, 0, 1}, 9050);

  // Accepts "host:port", "socks://host:port" and "socks5://host:port"; the
  // host is a literal address or a name resolved through the system (this
  // blocks for the lookup). Never stops the process.
  static std::expected<ProxyAddress, ProxyError> parse(std::string_view text);

  // "socks5://127.0.0.1:9050"
  std::string to_string() const;
  // "Socks5 { address: 127.0.0.1:9050 }"
  std::string debug_string() const;
  friend bool operator==(const ProxyAddress&, const ProxyAddress&) = default;
};

ProxyAddress proxy_address_default();

// "None" or "Some(Socks5 { address: ... })".
std::string debug_string(const std::optional<ProxyAddress>& proxy);

}  // namespace brevisto_types

// Display: the text form, "socks5://127.0.0.1:9050".
template <>
struct fmt::formatter<brevisto_types::ProxyAddress> : fmt::formatter<std::string_view> {
  auto format(const brevisto_types::ProxyAddress& p, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(p.to_string(), ctx);
  }
};

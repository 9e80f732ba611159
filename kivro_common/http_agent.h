#pragma once
// The blocking HTTP agent: libcurl with real TLS (certificates checked against
// the system trust store, optionally extended by one CA file), an overall
// deadline per request and an optional proxy. Proxy environment variables are
// never consulted. Copies of an agent share one connection pool and may be
// used from several threads at once.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kivro_common {

enum class ProxyKind : std::uint8_t { Http, Socks4, Socks4a, Socks5 };

struct Proxy {
  ProxyKind kind = ProxyKind::Http;
  std::string host;  // a name, an IPv4 address or an IPv6 address without brackets
  std::uint16_t port = 0;
  std::optional<std::string> user;
  std::optional<std::string> password;

  // libcurl's proxy URL; SOCKS5 is "socks5h://" so names resolve at the proxy.
  std::string curl_url() const;
  bool operator==(const Proxy&) const = default;
};

struct HttpError {
  enum class Kind : std::uint8_t {
    InvalidProxy,  // the proxy text does not parse
    InvalidUrl,    // the request URL is not an http(s) URL
    Timeout,       // the request's deadline passed
    Connect,       // no connection (refused, name not found, proxy unreachable)
    Tls,           // TLS handshake or certificate check failed
    Transport,     // any other failure while sending or receiving
    TooLarge,      // the response body passed HttpAgentOptions::max_body
  };
  Kind kind;
  std::string message;  // one line for the user and the log, never a secret

  const std::string& text() const { return message; }
};

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpResponse {
  long status = 0;
  HttpHeaders headers;  // of the final response, names as received
  std::string body;

  std::optional<std::string> header(std::string_view name) const;  // case-insensitive
};

// "[scheme://][user:password@]host[:port]" with trailing '/' removed first.
// Schemes: http (or none, port 80), socks4, socks4a, socks, socks5 (port 1080;
// socks means SOCKS5).
std::expected<Proxy, HttpError> parse_proxy(std::string_view text);

struct HttpAgentOptions {
  std::chrono::milliseconds timeout{std::chrono::seconds(90)};  // whole request
  std::chrono::milliseconds connect_timeout{std::chrono::seconds(30)};
  std::optional<Proxy> proxy;
  // A PEM file whose certificates are trusted in addition to the system store.
  std::string extra_ca_file;
  // The largest response body taken in; a longer one fails the request
  // ("response body too large") as soon as it passes the bound. 0: no bound.
  std::size_t max_body = 0;
};

class HttpAgent {
 public:
  explicit HttpAgent(HttpAgentOptions options = {});

  // Sends one request and waits for the whole response. An HTTP status of
  // 400 or more is a response, not an error: callers decide what it means.
  // `timeout` replaces the agent's overall deadline for this one request.
  std::expected<HttpResponse, HttpError> request(std::string_view method, std::string_view url,
                                                 const HttpHeaders& headers = {},
                                                 std::string_view body = {},
                                                 std::optional<std::chrono::milliseconds> timeout = std::nullopt) const;
  std::expected<HttpResponse, HttpError> get(std::string_view url, const HttpHeaders& headers = {},
                                             std::optional<std::chrono::milliseconds> timeout = std::nullopt) const {
    return request("GET", url, headers, {}, timeout);
  }
  std::expected<HttpResponse, HttpError> post(std::string_view url, const HttpHeaders& headers,
                                              std::string_view body) const {
    return request("POST", url, headers, body);
  }

  const HttpAgentOptions& options() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

// The agent with the default settings (90 s per request) and the proxy given
// as text; an absent or empty text means no proxy.
std::expected<HttpAgent, HttpError> build_http_agent(std::optional<std::string_view> proxy);
// The same over other base settings (for example an extra CA file); the
// proxy text replaces `base.proxy`.
std::expected<HttpAgent, HttpError> build_http_agent(std::optional<std::string_view> proxy, HttpAgentOptions base);

}  // namespace kivro_common

#pragma once
// JSON over HTTP(S) on libcurl: a GET whose reply body is JSON and a POST of a
// JSON body whose reply body is JSON, plus the raw exchange they are built on.
//
// TLS always checks the peer's certificate and host name against the system
// store (and an optional extra CA, for loopback test peers). An optional proxy
// is given as a URL, "socks5h://host:port" so that names resolve through it.
// Every request has a time-out covering the whole exchange, connect to last
// body byte. A reply with a status outside 200..299 is an error carrying the
// status. Every reply body has a bound, counted in decoded bytes (a
// compressed body is inflated as it arrives): a longer body ends the request
// at once with a TooLarge error. Failures come back as HttpError values;
// nothing here stops the process or logs a request's contents.
//
// An HttpClient may be used from several threads at once; it keeps a small
// pool of idle connections between requests.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace brevisto_common {

enum class HttpErrorKind {
  Builder,     // the request could not be built (bad URL, body not JSON)
  Connect,     // name resolution, connection or proxy failure
  Tls,         // TLS handshake or certificate check failed
  Timeout,     // the request's time-out passed
  Transport,   // the exchange broke off after it had started
  Status,      // the reply's status is not 2xx
  Decode,      // the reply body is not JSON of the expected shape
  GuardTimer,  // the time-out did not fire and the guard timer ended the request
  TooLarge,    // the reply body passed the request's bound
};

// The reply-body bound of a request that names none: the library's JSON
// exchanges are small, and the whole body is held in memory.
inline constexpr std::size_t kDefaultMaxBody = 1024 * 1024;

struct HttpError {
  HttpErrorKind kind = HttpErrorKind::Transport;
  int status = 0;      // Status: the reply's status code
  std::string detail;  // what the HTTP or JSON library said; TooLarge: the bound
  std::string body;    // Status: the reply body, for callers that read error bodies

  std::string text() const;
};

struct HttpClientOptions {
  // Per-request time-out.
  std::chrono::nanoseconds timeout = std::chrono::seconds(30);
  // A proxy URL such as "socks5h://127.0.0.1:9050" (a "socks5://" one is
  // taken as "socks5h://"); none for direct. Proxy variables of the
  // environment are never used.
  std::optional<std::string> proxy;
  // PEM certificates trusted in addition to the system store.
  std::string extra_ca_pem;
  // The clock of the guard timer (timeout + 60 s around each request); a test
  // injects its own.
  std::function<std::chrono::steady_clock::time_point()> clock;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::optional<std::string> body;
  std::vector<std::pair<std::string, std::string>> headers;
  // HTTP basic authentication (user, password); never logged.
  std::optional<std::pair<std::string, std::string>> basic_auth;
  // The longest reply body taken in, in decoded bytes.
  std::size_t max_body = kDefaultMaxBody;
};

struct HttpReply {
  int status = 0;
  std::string body;
};

class HttpClient {
 public:
  // The platform's defaults and a 30-second time-out.
  HttpClient();
  explicit HttpClient(HttpClientOptions options);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  std::chrono::nanoseconds timeout() const;
  void set_timeout(std::chrono::nanoseconds timeout);

  // One exchange; any status is a reply. Errors are those of the transport.
  std::expected<HttpReply, HttpError> send(const HttpRequest& request);

  // GET `url`; the 2xx reply body read as JSON.
  std::expected<nlohmann::json, HttpError> get_json(std::string_view url,
                                                    std::size_t max_body = kDefaultMaxBody);
  // POST `body` as JSON ("application/json"); the 2xx reply body read as JSON.
  std::expected<nlohmann::json, HttpError> post_json(std::string_view url,
                                                     const nlohmann::json& body,
                                                     std::size_t max_body = kDefaultMaxBody);

  // The same, read into T with nlohmann's from_json; a value of the wrong
  // shape is a Decode error. The caller includes <nlohmann/json.hpp>.
  template <typename T, typename J = nlohmann::json>
  std::expected<T, HttpError> get_json_as(std::string_view url, std::size_t max_body = kDefaultMaxBody) {
    return decode_as<T, J>(get_json(url, max_body));
  }
  template <typename T, typename J = nlohmann::json>
  std::expected<T, HttpError> post_json_as(std::string_view url, const J& body,
                                           std::size_t max_body = kDefaultMaxBody) {
    return decode_as<T, J>(post_json(url, body, max_body));
  }

  // Asynchronous forms: each runs on a thread of its own, sharing this
  // client's connection pool, and may outlive the client. The future form
  // completes the future; the callback form calls `done` on that thread (a
  // caller on an event loop posts the result to it from there).
  // Their bodies have the default bound.
  std::future<std::expected<nlohmann::json, HttpError>> async_get_json(std::string url);
  std::future<std::expected<nlohmann::json, HttpError>> async_post_json(std::string url,
                                                                       nlohmann::json body);
  using JsonCallback = std::function<void(std::expected<nlohmann::json, HttpError>)>;
  void async_get_json(std::string url, JsonCallback done);
  void async_post_json(std::string url, nlohmann::json body, JsonCallback done);

 private:
  template <typename T, typename J>
  static std::expected<T, HttpError> decode_as(std::expected<J, HttpError> value) {
    if (!value) return std::unexpected(std::move(value.error()));
    try {
      return value->template get<T>();
    } catch (const std::exception& e) {
      return std::unexpected(HttpError{HttpErrorKind::Decode, 0, e.what(), {}});
    }
  }

  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace brevisto_common

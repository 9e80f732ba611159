#pragma once
// A small scriptable HTTP/1.1 server for tests. It listens on 127.0.0.1 on an
// ephemeral port, plain or TLS (with a self-signed certificate made at run
// time), routes requests by method and path to handlers, and keeps a log of
// every request it received.
//
//   brevisto_testing::http::Server server({.tls = true});
//   server.route("POST", "/start_handshake", [](const Request& r) {
//     return Response{.status = 200, .body = "{}"};
//   });
//   agent_options.ca_file = server.ca_file();
//   ... requests to server.base_url() + "/start_handshake" ...
//   server.requests();  // what arrived
//
// Handlers run on the server's connection threads; they may block (a test can
// hold a reply back with Response::delay, which stop() cuts short).

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevisto_testing::http {

struct Request {
  std::string method;
  std::string target;  // as sent: path and query
  std::string path;    // target without the query
  std::string query;   // after '?', empty when none
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body{};

  // The header's value, or nullopt; the name is matched without case.
  std::optional<std::string> header(std::string_view name) const;
};

struct Response {
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers{};
  std::string body{};
  // Waits this long before answering (cut short by stop()).
  std::chrono::milliseconds delay{0};
  // When set, these bytes are written as they are instead of a formed reply,
  // and the connection is closed afterwards.
  std::optional<std::string> raw{};
  // Closes the connection without writing anything.
  bool drop = false;
  // When set, the body is sent in chunks ("Transfer-Encoding: chunked") that
  // this returns one by one until it returns nullopt, the client hangs up or
  // stop() runs; the connection is closed afterwards.
  std::function<std::optional<std::string>()> stream{};

  static Response json(std::string body, int status = 200);
  static Response text(std::string body, int status = 200);
  // Hostile bodies that never end: one of 'x' bytes, and a gzip bomb (sent
  // with "Content-Encoding: gzip") whose every few kilobytes inflate to a
  // mebibyte of zeros.
  static Response endless();
  static Response gzip_bomb();
};

using Handler = std::function<Response(const Request&)>;

struct ServerOptions {
  bool tls = false;
};

class Server {
 public:
  explicit Server(ServerOptions options = {});
  ~Server();  // stops
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Routes `method` + `path` (exact match, query ignored). A later route for
  // the same pair replaces the earlier one. Unrouted requests get the
  // fallback, by default a 404 with an empty body.
  void route(std::string method, std::string path, Handler handler);
  void set_fallback(Handler handler);

  std::uint16_t port() const;
  // "http://127.0.0.1:<port>" or "https://127.0.0.1:<port>", no trailing '/'.
  std::string base_url() const;
  // TLS only: the PEM file of the server certificate, which is its own CA
  // (valid for 127.0.0.1 and localhost). Empty for a plain server.
  std::string ca_file() const;
  std::string ca_pem() const;

  // Connections accepted so far.
  std::size_t connections_accepted() const;
  // Every request received so far, in arrival order.
  std::vector<Request> requests() const;
  void clear_requests();

  // Closes the listener and every open connection; waits for the threads.
  // Idempotent.
  void stop();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brevisto_testing::http

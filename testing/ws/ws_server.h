#pragma once
// A scriptable WebSocket server on 127.0.0.1 (ephemeral port), plain or TLS
// with the run-time test certificate (testing/net/test_cert.h). It records
// every handshake, text frame and ping, answers text frames through a
// handler, and can push frames, go silent (stop reading, so pings go
// unanswered), close, drop the TCP link, or hold new connections before the
// handshake. Everything it does runs on one thread of its own.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace brevisto_testing::ws {

struct Handshake {
  std::string target;                      // the request target ("/path")
  std::optional<std::string> host;         // the Host header
  std::optional<std::string> user_agent;   // the User-Agent header, if any
  std::optional<std::string> protocol;     // the Sec-WebSocket-Protocol header, if any
};

// What to do with the next connections.
enum class AcceptMode {
  Accept,        // TLS (when on) and WebSocket handshake
  HoldTcp,       // accept the TCP link and never answer
  CloseAtOnce,   // complete the handshake, then close with a Close frame
};

class WsServer {
 public:
  // `port` 0: an ephemeral port; otherwise that fixed one (a peer whose address a client has built in).
  explicit WsServer(bool tls = false, std::uint16_t port = 0);
  ~WsServer();
  WsServer(const WsServer&) = delete;
  WsServer& operator=(const WsServer&) = delete;

  std::uint16_t port() const;
  bool tls() const;
  // "ws://127.0.0.1:<port>/" or "wss://..." followed by `path`.
  std::string url(const std::string& path = "") const;

  // Called on the server's thread for each text frame; each returned text
  // goes back as one text frame.
  using TextHandler = std::function<std::vector<std::string>(const std::string& text)>;
  void on_text(TextHandler handler);
  // The same for binary frames; each returned string goes back as one binary
  // frame. A requested subprotocol is accepted by echoing it.
  using BinaryHandler = std::function<std::vector<std::string>(const std::string& bytes)>;
  void on_binary(BinaryHandler handler);

  void set_accept_mode(AcceptMode mode);
  // While silent, the current connection is not read: no frame is taken in
  // and no ping is answered.
  void set_silent(bool silent);

  // To the newest open connection (dropped when there is none).
  void send_text(std::string text);
  void send_binary(std::string bytes);
  void send_close(std::uint16_t code, std::string reason);
  // Ends the newest connection's TCP link without a Close frame.
  void drop();
  // A bad stream: `bytes` go to the newest connection as they are, outside
  // any frame (a peer's own framing, broken or hostile); then the server
  // ends its sending side, so the client reads them all and then the end.
  void send_raw_then_end(std::string bytes);

  std::size_t tcp_accepted() const;
  std::size_t handshakes() const;
  std::vector<Handshake> handshake_log() const;
  std::size_t open_connections() const;
  std::vector<std::string> texts() const;
  std::size_t pings() const;

  // Real-time waits for the counts to reach `n`; false on time-out.
  bool wait_tcp(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool wait_handshakes(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool wait_texts(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool wait_pings(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  bool wait_open(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  void stop();

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
};

}  // namespace brevisto_testing::ws

#pragma once
// The local endpoint: a WebSocket server on a loopback address through which
// another program of this user asks for a receive address or has the send
// dialog prefilled. After the client's "init" with its RSA key every reply
// is encrypted to that key and every request to the server's key (made anew
// for each start). A browser page can never use it: a handshake that names
// an Origin is refused. A client key works only once the user approved it
// (the pairing, asked once per key while the app runs); requests of a
// connection without an approved key are refused and the connection
// closed. "success" says a request was read; the address, or the error of
// a request that could not be carried out, follows it. RSA work runs on
// the thread pool; frames of one connection are handled one after the other.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <deque>
#include <expected>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/providers/endpoint/endpoint_crypto.h"
#include "app/state/async.h"
#include "app/state/pending_request.h"
#include "brevisto_common/ws/clock.h"

class QWebSocket;
class QWebSocketServer;

namespace app::providers::endpoint {

using Json = nlohmann::ordered_json;
using Outcome = std::expected<std::string, std::string>;  // the value for the reply, or the error text

struct EndpointDeps {
  // The pairing: asked once per new client key and run of the app, with
  // the key's fingerprint and the client's own name for itself.
  std::function<state::Async<bool>(const QString& fingerprint, const QString& client_id)> approve;
  // Whether the wallet is connected to the trading server.
  std::function<bool()> connected;
  // A new receive address of the wallet once the library gave it.
  std::function<state::Async<Outcome>()> new_address;
  // Opens the send dialog prefilled for the user's review ("" when shown).
  std::function<state::Async<Outcome>(const std::string& address, const std::string& asset_id,
                                      const std::string& amount)>
      create_transaction;
  // Where to listen, first choice first; port 0 picks a free one (tests).
  std::vector<QHostAddress> addresses = {QHostAddress(QStringLiteral("127.0.255.254")),
                                         QHostAddress(QHostAddress::LocalHost)};
  quint16 port = 34320;
  int key_bits = 2048;
  // Closes the pairing question on screen: the server stopped while it was
  // asked, and its answer no longer counts.
  std::function<void()> withdraw_question;
  // The process's limit of open file descriptors (the soft RLIMIT_NOFILE
  // when unset).
  std::function<std::uint64_t()> descriptor_limit;
  // The keep-alive's and the handshake's timers.
  std::shared_ptr<brevisto_common::ws::Clock> clock = brevisto_common::ws::system_clock();
};

class EndpointServer : public QObject {
  Q_OBJECT

 public:
  // Each connection is pinged this long after it opens and after each pong,
  // and closed (going away) when the pong is this late.
  static constexpr std::chrono::seconds kKeepAlive{1};
  // Local programs share the machine with the user; none may flood it.
  // Open connections at once: more than any honest set of local programs.
  static constexpr std::size_t kMaxConnections = 16;
  // Frames read but not yet handled, per connection: requests are small
  // and answered in order, so a longer queue is a flood.
  static constexpr std::size_t kMaxQueuedFrames = 32;
  // One frame's size: a session message holds a few RSA blocks.
  static constexpr qint64 kMaxFrameBytes = 256 * 1024;
  // Sockets accepted but not yet past their WebSocket handshake: an honest
  // program sends it at once, so a few are plenty; one that has not
  // finished it after a short wait is closed, and so is the longest waiting
  // one when a new socket finds every slot taken.
  static constexpr std::size_t kMaxHandshakes = 8;
  static constexpr std::chrono::seconds kHandshakeWait{3};
  // Descriptors the endpoint leaves to the rest of the app: a socket that
  // would eat into them is closed at once.
  static constexpr std::uint64_t kDescriptorReserve = 64;
  // Programs waiting for their pairing question behind the one asked.
  static constexpr std::size_t kMaxWaitingPairings = 8;
  // A key the user declined is not asked about again before this.
  static constexpr std::chrono::seconds kDeclinedWait{60};
  // A warning about sockets the endpoint closes is written once in this
  // while, with how many of its kind were left out since: a local program
  // that keeps opening sockets must not grow the log without limit.
  static constexpr std::chrono::seconds kWarningInterval{60};

  explicit EndpointServer(EndpointDeps deps, QObject* parent = nullptr);
  ~EndpointServer() override;

  // Makes a new key pair (on the thread pool), then listens; nothing while
  // already started or starting.
  void start();
  void stop();
  bool listening() const;
  QHostAddress address() const;
  quint16 port() const;
  // The server key's public DER, once made (tests).
  Bytes public_der() const { return key_ ? key_->public_der() : Bytes{}; }
  // The open connections, and the sockets waiting for their handshake.
  std::size_t connection_count() const { return connections_.size(); }
  std::size_t handshake_count() const { return handshakes_.size(); }

 signals:
  void listeningChanged();
  // A connection answered its keep-alive ping.
  void keptAlive();

 private:
  using Done = std::function<void()>;
  struct Outgoing {
    std::vector<Json> replies;
    Done done;
  };
  struct Connection {
    QPointer<QWebSocket> socket;
    std::optional<RsaKey> client_key;  // set once the key is approved
    std::deque<QString> frames;
    bool busy = false;
    std::deque<Outgoing> outbox;
    bool encrypting = false;
    std::optional<std::uint64_t> keep_alive;  // the next ping, or the pong's deadline
    bool awaiting_pong = false;
  };

  struct Handshake {
    QPointer<QTcpSocket> socket;
    QHostAddress peer_address;
    quint16 peer_port = 0;
    std::optional<std::uint64_t> deadline;
  };

  void listen();
  void on_socket();
  // False when the socket was not waiting for its handshake.
  bool forget_handshake(QTcpSocket* socket);
  void end_handshakes();
  void on_connection();
  void pump(const std::shared_ptr<Connection>& c);
  void handle_session(const std::shared_ptr<Connection>& c, const QString& text, Done done);
  void handle_init(const std::shared_ptr<Connection>& c, const std::string& id, const nlohmann::json& msg, Done done);
  void handle_data(const std::shared_ptr<Connection>& c, const std::string& id, const Bytes& plaintext, Done done);
  void run_request(const std::shared_ptr<Connection>& c, const std::string& id, const nlohmann::json& request, Done done);
  // Encrypts the replies to the connection's key and sends them in order.
  void send_replies(const std::shared_ptr<Connection>& c, std::vector<Json> replies, Done done);
  void flush(const std::shared_ptr<Connection>& c);
  void close(std::shared_ptr<Connection> c, Done done);
  // The next pairing question, once none is open.
  void ask_next();
  bool declined_lately(const std::string& fingerprint) const;
  std::shared_ptr<Connection> find(QWebSocket* socket) const;
  void arm_ping(const std::shared_ptr<Connection>& c);
  void ping(const std::shared_ptr<Connection>& c);
  void drop_silent(const std::shared_ptr<Connection>& c);
  void cancel_keep_alive(Connection& c);
  // Runs `work` on the UI thread unless this server has gone meanwhile.
  std::function<void()> on_ui(std::function<void()> work);
  // A warning about a socket closed or refused, bounded per kind (see
  // kWarningInterval).
  void bounded_warn(const char* kind);
  // The pairing question on screen ends when its connection goes: an
  // answer after that pairs nothing.
  void connection_gone(const std::shared_ptr<Connection>& c);

  EndpointDeps deps_;
  // The listener takes the sockets; the WebSocket server only upgrades them.
  std::unique_ptr<QTcpServer> listener_;
  std::unique_ptr<QWebSocketServer> server_;
  std::vector<Handshake> handshakes_;
  std::optional<RsaKey> key_;
  std::vector<std::shared_ptr<Connection>> connections_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  std::uint64_t generation_ = 0;
  bool starting_ = false;  // the key pair is being made
  std::set<std::string> paired_;  // fingerprints the user allowed
  // Fingerprints the user declined, with when.
  std::map<std::string, std::chrono::steady_clock::time_point> declined_;
  // Pairings waiting for their question, in arrival order; one is asked
  // at a time.
  struct Pairing {
    std::weak_ptr<Connection> connection;
    std::string fingerprint;
    QString client_id;
    std::function<void(Done)> accept;
    Done done;
  };
  std::deque<Pairing> pairings_;
  // The pairing question on screen: its answer counts only while it runs
  // and its connection is open.
  state::PendingRequest question_;
  std::weak_ptr<Connection> asked_;
  struct WarningCount {
    std::optional<std::chrono::steady_clock::time_point> written;
    std::uint64_t left_out = 0;
  };
  std::map<std::string, WarningCount, std::less<>> warnings_;
};

// {"reply":{"id":..,"type":..,"data":{..}}}
Json reply(const std::string& id, const std::string& type, Json data);
Json error_reply(const std::string& id, const std::string& message, const std::string& type);

}  // namespace app::providers::endpoint

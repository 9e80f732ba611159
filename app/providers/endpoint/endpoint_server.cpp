/*
 * Serves encrypted JSON requests from local programs over WebSocket, with RSA work on the thread
 * pool and the results handled back on the server's own thread. A TCP listener takes each socket,
 * bounds its wait for the handshake and passes it to the WebSocket server; after that, membership
 * in connections_ means it is open. Frames are queued and handled one at a time: an init frame
 * leads to pairing, where the user is asked one question at a time, and a data frame is decrypted,
 * checked and run. Replies leave through an outbox kept for each connection.
 */
#include "app/providers/endpoint/endpoint_server.h"

#include <QMetaObject>
#include <QThreadPool>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include "app/state/ui_thread.h"
#include "base/log.h"

#include <sys/resource.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace app::providers::endpoint {

namespace {

constexpr std::string_view kEndpointServerTarget = "app::providers::endpoint";

// Runs `work` on the thread pool and `then` with its result on the
// receiver's thread, unless the receiver is gone by then.
template <typename R>
void off_thread(QObject* receiver, std::weak_ptr<int> alive, std::function<R()> work, std::function<void(R)> then) {
  QThreadPool::globalInstance()->start([receiver, alive, work = std::move(work), then = std::move(then)]() mutable {
    // The result is held by pointer so that the queued functor stays copyable without copying the
    // result itself, which is moved out once.
    auto result = std::make_shared<R>(work());
    if (alive.expired()) return;
    QMetaObject::invokeMethod(
        receiver,
        [alive, result, then = std::move(then)] {
          // Tested again here because the receiver can go between the posting of this call and its
          // run.
          if (!alive.expired()) then(std::move(*result));
        },
        Qt::QueuedConnection);
  });
}

// A failed query and an unlimited setting both give the largest number, so the reserve test in
// on_socket then finds plenty of room.
std::uint64_t process_descriptor_limit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
    return std::numeric_limits<std::uint64_t>::max();
  }
  return static_cast<std::uint64_t>(limit.rlim_cur);
}

Bytes utf8(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Null counts as absent, while a number, list or object under the key fails. It is used to turn
// down a message before text_of reads it, since text_of cannot tell a wrong type from a missing
// key.
bool text_or_absent(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() || it->is_null() || it->is_string();
}

std::optional<std::string> text_of(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  if (it == obj.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

// Builds the envelope shared by the answers: for id "7" and type "pk" it is {"reply": {"id": "7",
// "type": "pk", "data": {...}}}. The id is the one the client sent, which lets it match answers to
// requests.
Json reply(const std::string& id, const std::string& type, Json data) {
  Json r;
  r["id"] = id;
  r["type"] = type;
  r["data"] = std::move(data);
  Json out;
  out["reply"] = std::move(r);
  return out;
}

// The outer type is "error"; the inner one tells where it failed: "server" for a message that
// could not be read, "handler" for a request that was read but not carried out.
Json error_reply(const std::string& id, const std::string& message, const std::string& type) {
  Json data;
  data["message"] = message;
  data["type"] = type;
  return reply(id, "error", std::move(data));
}

EndpointServer::EndpointServer(EndpointDeps deps, QObject* parent) : QObject(parent), deps_(std::move(deps)) {
  if (!deps_.descriptor_limit) deps_.descriptor_limit = process_descriptor_limit;
}

EndpointServer::~EndpointServer() { stop(); }

// Returns before the server listens: the key is made on the thread pool first, and listen()
// follows when it is there. A second call while starting or running does nothing.
void EndpointServer::start() {
  if (server_ || starting_) return;
  starting_ = true;
  const auto generation = ++generation_;
  const int bits = deps_.key_bits;
  off_thread<std::expected<RsaKey, std::string>>(
      this, alive_, [bits] { return RsaKey::generate(bits); },
      [this, generation](std::expected<RsaKey, std::string> key) {
        // Say start() takes generation 1, stop() raises it to 2 and a new start() takes 3. The key
        // made for 1 arrives, does not match 3 and is dropped, and starting_ stays true for the
        // key still on its way.
        if (generation != generation_ || server_) return;  // stopped or started again meanwhile
        starting_ = false;
        if (!key) {
          base::log::error(kEndpointServerTarget, "local endpoint not started: {}", key.error());
          return;
        }
        key_ = std::move(*key);
        listen();
      });
}

void EndpointServer::listen() {
  server_ = std::make_unique<QWebSocketServer>(QStringLiteral("BreVisto"), QWebSocketServer::NonSecureMode);
  // Browsers always name the page's origin: a handshake with one is refused.
  connect(server_.get(), &QWebSocketServer::originAuthenticationRequired, this,
          [](QWebSocketCorsAuthenticator* auth) { auth->setAllowed(auth->origin().isEmpty()); });
  connect(server_.get(), &QWebSocketServer::newConnection, this, &EndpointServer::on_connection);
  // The listener is separate from the WebSocket server so that a socket can be counted and timed
  // before its handshake; on_socket hands it over afterwards.
  listener_ = std::make_unique<QTcpServer>();
  connect(listener_.get(), &QTcpServer::newConnection, this, &EndpointServer::on_socket);
  // The addresses are tried in order and the first that works is the one used; the rest are not
  // listened on.
  for (const auto& address : deps_.addresses) {
    if (listener_->listen(address, deps_.port)) {
      base::log::debug(kEndpointServerTarget, "Serving local api endpoint on {} {}",
                       listener_->serverAddress().toString().toStdString(), listener_->serverPort());
      emit listeningChanged();
      return;
    }
    base::log::error(kEndpointServerTarget, "local endpoint cannot listen on {} {}: {}", address.toString().toStdString(),
                     deps_.port, listener_->errorString().toStdString());
  }
  // With no address left both objects go, so server_ is null again and a later start() can make
  // another attempt.
  listener_.reset();
  server_.reset();
}

// A socket is upgraded only while it keeps within the bounds: the
// descriptor reserve, the sockets waiting for a handshake, and the wait.
void EndpointServer::on_socket() {
  while (listener_ && listener_->hasPendingConnections()) {
    QTcpSocket* socket = listener_->nextPendingConnection();
    const auto drop = [socket] {
      socket->abort();
      socket->deleteLater();
    };
    // Descriptors are handed out lowest first: this one's number says how
    // many are taken beneath it.
    const qintptr fd = socket->socketDescriptor();
    const std::uint64_t limit = deps_.descriptor_limit();
    // The limit is compared with the reserve first because the subtraction is unsigned and would
    // wrap. With a limit of 256 and a reserve of 100, for example, descriptors up to 155 pass and
    // 156 is refused.
    if (fd < 0 || limit <= kDescriptorReserve || static_cast<std::uint64_t>(fd) >= limit - kDescriptorReserve) {
      bounded_warn("local api connection refused: file descriptors are running out");
      drop();
      continue;
    }
    if (!socket->peerAddress().isLoopback()) {
      drop();
      continue;
    }
    // The waiting slots are full: the longest waiting socket gives its slot
    // to the new one, so sockets held open without a handshake never keep
    // out a program that makes its handshake at once.
    if (handshakes_.size() >= kMaxHandshakes) {
      bounded_warn("too many local api connections waiting for their handshake; closing the oldest");
      // Entries are appended, so the front one has waited longest. It leaves the list before the
      // abort, because the abort can report the disconnection at once and that handler must not
      // find the entry and handle it a second time.
      Handshake oldest = std::move(handshakes_.front());
      handshakes_.erase(handshakes_.begin());
      if (oldest.deadline) deps_.clock->cancel(*oldest.deadline);
      if (oldest.socket) {
        oldest.socket->abort();
        oldest.socket->deleteLater();
      }
    }
    QPointer<QTcpSocket> weak = socket;
    Handshake h{weak, socket->peerAddress(), socket->peerPort(), std::nullopt};
    h.deadline = deps_.clock->schedule(deps_.clock->now() + kHandshakeWait, on_ui([this, weak] {
                                         // forget_handshake is false once the socket has been
                                         // upgraded or dropped, so a late deadline leaves it
                                         // alone. Whoever removes the entry is the one who
                                         // disposes of the socket.
                                         if (!weak || !forget_handshake(weak)) return;
                                         base::log::debug(kEndpointServerTarget, "closing a local api socket that made no handshake");
                                         weak->abort();
                                         weak->deleteLater();
                                       }));
    handshakes_.push_back(std::move(h));
    // Closed before its handshake: it never became a connection.
    connect(socket, &QTcpSocket::disconnected, this, [this, weak] {
      if (weak && forget_handshake(weak)) weak->deleteLater();
    });
    // Handed over last: the entry, its deadline and the disconnection handler are in place before
    // the handshake can finish or fail.
    server_->handleConnection(socket);
  }
}

// Gives true to just one caller for each entry, which makes it the test for who ends the socket:
// the deadline or the disconnection. The deadline is cancelled along with the entry.
bool EndpointServer::forget_handshake(QTcpSocket* socket) {
  auto it = std::find_if(handshakes_.begin(), handshakes_.end(), [&](const Handshake& h) { return h.socket == socket; });
  if (it == handshakes_.end()) return false;
  if (it->deadline) deps_.clock->cancel(*it->deadline);
  handshakes_.erase(it);
  return true;
}

void EndpointServer::end_handshakes() {
  // The list is emptied before the aborts, since a disconnection reported during the loop looks
  // into handshakes_ and would otherwise change what is being walked.
  auto waiting = std::exchange(handshakes_, {});
  for (auto& h : waiting) {
    if (h.deadline) deps_.clock->cancel(*h.deadline);
    if (h.socket) h.socket->abort();
  }
}

// Can be called in any state, also while a key is being made or when nothing was started. Raising
// the generation first disowns a key on its way. paired_ and declined_ are left as they are, so a
// program paired before does not cause a new question after a restart.
void EndpointServer::stop() {
  ++generation_;
  starting_ = false;
  pairings_.clear();
  // The question on screen goes with the server; its answer counts for nothing.
  if (question_.end(state::WaitEnd::view_gone) && deps_.withdraw_question) deps_.withdraw_question();
  // A socket's close can report its disconnection at once, which edits the list.
  auto open = std::exchange(connections_, {});
  for (auto& c : open) {
    cancel_keep_alive(*c);
    if (c->socket) c->socket->close(QWebSocketProtocol::CloseCodeGoingAway);
  }
  end_handshakes();
  const bool was = listener_ != nullptr;
  if (listener_) listener_->close();
  listener_.reset();
  if (server_) server_->close();
  server_.reset();
  key_.reset();
  // Reported just when there was a listener, so stopping an idle server, as the destructor may,
  // stays silent.
  if (was) {
    base::log::info(kEndpointServerTarget, "Local api endpoint turned off");
    emit listeningChanged();
  }
}

bool EndpointServer::listening() const { return listener_ && listener_->isListening(); }
QHostAddress EndpointServer::address() const { return listener_ ? listener_->serverAddress() : QHostAddress(); }
quint16 EndpointServer::port() const { return listener_ ? listener_->serverPort() : 0; }

void EndpointServer::on_connection() {
  while (server_ && server_->hasPendingConnections()) {
    QWebSocket* socket = server_->nextPendingConnection();
    // Past its handshake: the socket counts among the connections now.
    auto waited = std::find_if(handshakes_.begin(), handshakes_.end(), [&](const Handshake& h) {
      // The WebSocket does not expose the TCP socket beneath it, so the entry is found by the
      // peer's address and port.
      return h.peer_port == socket->peerPort() && h.peer_address == socket->peerAddress();
    });
    if (waited != handshakes_.end()) {
      if (waited->deadline) deps_.clock->cancel(*waited->deadline);
      handshakes_.erase(waited);
    }
    if (!socket->peerAddress().isLoopback()) {
      socket->close(QWebSocketProtocol::CloseCodePolicyViolated);
      socket->deleteLater();
      continue;
    }
    if (connections_.size() >= kMaxConnections) {
      bounded_warn("too many local api connections; refusing one");
      socket->close(QWebSocketProtocol::CloseCodeGoingAway);
      socket->deleteLater();
      continue;
    }
    // Both limits are needed, as one message can be spread over many frames. Qt ends a connection
    // that goes beyond them.
    socket->setMaxAllowedIncomingMessageSize(kMaxFrameBytes);
    socket->setMaxAllowedIncomingFrameSize(kMaxFrameBytes);
    auto c = std::make_shared<Connection>();
    c->socket = socket;
    connections_.push_back(c);
    connect(socket, &QWebSocket::textMessageReceived, this, [this, socket](const QString& text) {
      if (auto c = find(socket)) {
        base::log::debug(kEndpointServerTarget, "Incoming event: {}", text.toStdString());
        // The plain word is answered at once with the same word, ahead of queued frames and
        // without pairing or encryption. It has nothing to do with the protocol's own ping, which
        // the keep-alive uses.
        if (text == QLatin1String("ping")) {
          if (socket->state() == QAbstractSocket::ConnectedState) {
            socket->sendTextMessage(QStringLiteral("ping"));
          } else {
            base::log::warn(kEndpointServerTarget, "Endpoint received ping request but the client disconnected");
          }
          return;
        }
        // The frame being handled has already left the queue, so a connection can have
        // kMaxQueuedFrames waiting plus one in work before the next one closes it.
        if (c->frames.size() >= kMaxQueuedFrames) {
          bounded_warn("local api connection sends faster than it is answered; closing it");
          close(c, [] {});
          return;
        }
        c->frames.push_back(text);
        pump(c);
      }
    });
    connect(socket, &QWebSocket::binaryMessageReceived, this, [this, socket](const QByteArray& bytes) {
      auto c = find(socket);
      if (!c) return;
      base::log::debug(kEndpointServerTarget, "Incoming event: binary frame of {} bytes", bytes.size());
      // For a paired client the close follows once the error has been handled by flush. An
      // unpaired client has no key to encrypt for, so send_replies just logs the error and the
      // close comes at once.
      send_replies(c, {error_reply("", "Invalid request", "server")}, [this, c] { close(c, [] {}); });
    });
    connect(socket, &QWebSocket::pong, this, [this, socket](quint64, const QByteArray&) {
      auto c = find(socket);
      // A pong nobody asked for is ignored, so it does not move the timer.
      if (!c || !c->awaiting_pong) return;
      c->awaiting_pong = false;
      arm_ping(c);
      emit keptAlive();
    });
    connect(socket, &QWebSocket::disconnected, this, [this, socket] {
      // Null when close(), drop_silent() or stop() already took the connection off the list; then
      // just the socket is left to delete. Otherwise it is looked up before the erase, because
      // connection_gone needs it afterwards.
      auto c = find(socket);
      if (c) cancel_keep_alive(*c);
      std::erase_if(connections_, [&](const auto& c) { return c->socket == socket; });
      if (c) connection_gone(c);
      socket->deleteLater();
    });
    arm_ping(c);
  }
}

// Limits each kind of warning to one per interval. If five come within one interval, the first is
// written and four are counted; the next one after the interval is written with "4 more like it
// left out".
void EndpointServer::bounded_warn(const char* kind) {
  auto& count = warnings_[kind];
  const auto now = deps_.clock->now();
  if (count.written && now - *count.written < kWarningInterval) {
    ++count.left_out;
    return;
  }
  if (count.left_out > 0) {
    base::log::warn(kEndpointServerTarget, "{} ({} more like it left out)", kind, count.left_out);
  } else {
    base::log::warn(kEndpointServerTarget, "{}", kind);
  }
  count.written = now;
  count.left_out = 0;
}

// Matters just for the connection the open question is about; one still waiting in pairings_ is
// skipped later by ask_next. Callers take the connection off connections_ first, so that ask_next,
// run from here, no longer sees it as open.
void EndpointServer::connection_gone(const std::shared_ptr<Connection>& c) {
  if (asked_.lock() != c || !question_.active()) return;
  asked_.reset();
  base::log::info(kEndpointServerTarget, "the local endpoint client being asked about is gone; question withdrawn");
  if (question_.end(state::WaitEnd::view_gone) && deps_.withdraw_question) deps_.withdraw_question();
  ask_next();
}

std::function<void()> EndpointServer::on_ui(std::function<void()> work) {
  return state::on_ui_thread(alive_, std::move(work));
}

// One slot holds either the time of the next ping or the deadline for its pong, so cancelling it
// ends whichever is running.
void EndpointServer::cancel_keep_alive(Connection& c) {
  if (c.keep_alive) deps_.clock->cancel(*c.keep_alive);
  c.keep_alive.reset();
}

// The keep-alive: a ping one interval after the connection opened or its
// last pong; a connection that does not answer within the next interval is
// closed, so a dead client does not stay registered.
void EndpointServer::arm_ping(const std::shared_ptr<Connection>& c) {
  cancel_keep_alive(*c);
  std::weak_ptr<Connection> weak = c;
  c->keep_alive = deps_.clock->schedule(deps_.clock->now() + kKeepAlive, on_ui([this, weak] {
                                          // The object can outlive its place in the list, as
                                          // pending work may hold it, so the lookup and not the
                                          // lock tells whether it is still open.
                                          if (auto c = weak.lock(); c && find(c->socket) == c) ping(c);
                                        }));
}

// The wait for the pong is as long as the pause before the ping. With an interval of 30 s, a
// connection opened at 0 is pinged at 30 and dropped at 60 if silent; a pong at 31 moves the next
// ping to 61.
void EndpointServer::ping(const std::shared_ptr<Connection>& c) {
  c->keep_alive.reset();
  if (!c->socket) return;
  c->awaiting_pong = true;
  c->socket->ping();
  std::weak_ptr<Connection> weak = c;
  c->keep_alive = deps_.clock->schedule(deps_.clock->now() + kKeepAlive, on_ui([this, weak] {
                                          auto c = weak.lock();
                                          if (c && c->awaiting_pong && find(c->socket) == c) drop_silent(c);
                                        }));
}

void EndpointServer::drop_silent(const std::shared_ptr<Connection>& c) {
  c->keep_alive.reset();
  base::log::debug(kEndpointServerTarget, "closing a local api connection that did not answer its ping");
  // Off the list before the socket closes, so the disconnection handler finds no connection and
  // does not withdraw a question twice.
  std::erase(connections_, c);
  connection_gone(c);
  if (!c->socket) return;
  // Becomes null when the disconnection handler has the socket deleted, and the late abort then
  // does nothing.
  QPointer<QWebSocket> socket = c->socket;
  socket->close(QWebSocketProtocol::CloseCodeGoingAway);
  // A peer that does not finish the closing handshake either loses the
  // socket one interval later.
  deps_.clock->schedule(deps_.clock->now() + kKeepAlive, on_ui([socket] {
                          if (socket) {
                            socket->abort();
                            socket->deleteLater();
                          }
                        }));
}

std::shared_ptr<EndpointServer::Connection> EndpointServer::find(QWebSocket* socket) const {
  for (const auto& c : connections_) {
    if (c->socket == socket) return c;
  }
  return nullptr;
}

// Takes the next frame once the one before it has called done. That can be long after, since an
// init frame keeps its done until the user answers. A new path in the handlers must therefore call
// done for an open connection, or its later frames stay queued for good.
void EndpointServer::pump(const std::shared_ptr<Connection>& c) {
  if (c->busy || c->frames.empty() || !c->socket) return;
  c->busy = true;
  const QString frame = c->frames.front();
  c->frames.pop_front();
  std::weak_ptr<Connection> weak = c;
  handle_session(c, frame, [this, weak] {
    auto c = weak.lock();
    if (!c) return;
    c->busy = false;
    pump(c);
  });
}

// Sorts a frame into three ends: one that cannot be read is dropped without an answer and the next
// is taken, a break of the protocol closes the connection, and the rest goes on to pairing or
// decryption.
void EndpointServer::handle_session(const std::shared_ptr<Connection>& c, const QString& text, Done done) {
  const std::string bytes = text.toStdString();  // UTF-8
  const auto msg = nlohmann::json::parse(bytes, nullptr, false);
  if (msg.is_discarded() || !msg.is_object()) return done();
  for (const char* key : {"id", "type", "data", "pk", "clientId"}) {
    // A wrong type drops the whole frame: {"id": 7, "type": "init"} goes no further because its id
    // is a number. The same id as "7" passes.
    if (!text_or_absent(msg, key)) return done();
  }
  const auto type = text_of(msg, "type");
  if (type && *type != "init" && *type != "data") return done();
  const auto id = text_of(msg, "id");
  if (!id || id->empty()) {
    base::log::warn(kEndpointServerTarget, "Request packet does not include id, rejecting.");
    return done();
  }
  if (!type) {
    base::log::debug(kEndpointServerTarget, "Unknown session data type");
    return close(c, std::move(done));
  }
  if (*type == "init") return handle_init(c, *id, msg, std::move(done));

  const auto data = text_of(msg, "data");
  if (!data) {
    base::log::warn(kEndpointServerTarget, "Empty encrypted data");
    return close(c, std::move(done));
  }
  // Only a paired client is served.
  if (!c->client_key) {
    bounded_warn("request of a client that is not paired refused");
    return close(c, std::move(done));
  }
  auto cipher = base64_decode(*data);
  // The key is copied into the task below, so a stop() that resets key_ meanwhile does not disturb
  // the decryption.
  if (!cipher || !key_) return done();
  std::weak_ptr<Connection> weak = c;
  off_thread<std::expected<Bytes, std::string>>(
      this, alive_, [key = *key_, cipher = std::move(*cipher)] { return key.decrypt(cipher); },
      [this, weak, id = *id, done = std::move(done)](std::expected<Bytes, std::string> plain) mutable {
        auto c = weak.lock();
        if (!c || !plain) return done();  // gone, or not for this key: dropped
        handle_data(c, id, *plain, std::move(done));
      });
}

// A missing key closes the connection, while one that cannot be decoded or read just drops the
// frame, so the client may try again on the same connection.
void EndpointServer::handle_init(const std::shared_ptr<Connection>& c, const std::string& id,
                                 const nlohmann::json& msg, Done done) {
  const auto pk = text_of(msg, "pk");
  if (!pk) return close(c, std::move(done));
  auto der = base64_decode(*pk);
  if (!der) return done();
  auto key = RsaKey::from_public_der(*der);
  if (!key) {
    base::log::warn(kEndpointServerTarget, "client key refused: {}", key.error());
    return done();
  }
  const std::string fingerprint = key->fingerprint();
  auto accept = [this, c, id, key = *key, fingerprint](Done done) {
    // Set before the reply is queued, because send_replies sends nothing to a connection without a
    // client key.
    c->client_key = key;
    Json data;
    data["pk"] = base64_encode(key_ ? key_->public_der() : Bytes{});
    send_replies(c, {reply(id, "pk", std::move(data))}, std::move(done));
  };
  // Pairing belongs to the key's fingerprint, not to the connection: a program that reconnects
  // with the same key is accepted without a question, but has to send init again to set the new
  // connection's key.
  if (paired_.contains(fingerprint)) return accept(std::move(done));
  if (declined_lately(fingerprint)) {
    bounded_warn("a declined local endpoint client asked again too soon");
    return close(c, std::move(done));
  }
  // Counts those waiting behind the question; the one being asked about has already left the
  // queue.
  if (pairings_.size() >= kMaxWaitingPairings) {
    bounded_warn("too many local endpoint clients waiting for pairing; closing one");
    return close(c, std::move(done));
  }
  pairings_.push_back({c, fingerprint, QString::fromStdString(text_of(msg, "clientId").value_or("")), std::move(accept),
                       std::move(done)});
  ask_next();
}

// The wait runs from the moment of the refusal and its end is exclusive. With a wait of 60 s and a
// refusal at 100, a request at 159 is turned away and one at 160 leads to a new question.
bool EndpointServer::declined_lately(const std::string& fingerprint) const {
  auto it = declined_.find(fingerprint);
  return it != declined_.end() && deps_.clock->now() - it->second < kDeclinedWait;
}

void EndpointServer::ask_next() {
  while (!question_.active() && !pairings_.empty()) {
    Pairing p = std::move(pairings_.front());
    pairings_.pop_front();
    auto c = p.connection.lock();
    // The accept function in p holds the connection too, so the lock succeeding does not mean it
    // is open; its place in connections_ does.
    if (!c || find(c->socket) != c) continue;  // gone while it waited
    // Answered meanwhile for another connection of the same program.
    if (paired_.contains(p.fingerprint)) {
      p.accept(std::move(p.done));
      continue;
    }
    if (declined_lately(p.fingerprint)) {
      close(c, std::move(p.done));
      continue;
    }
    // The id ties the answer to this question. An answer that comes after a withdrawal, or after a
    // newer question began, fails the check below and changes nothing.
    const state::RequestId question = question_.begin();
    asked_ = c;
    // Without an approve callback the answer is no, so no new client can be paired.
    auto asked = deps_.approve ? deps_.approve(QString::fromStdString(p.fingerprint), p.client_id)
                               : state::Async<bool>::ready(false);
    asked.then([this, p = std::move(p), question, alive = std::weak_ptr<int>(alive_)](const bool& yes) mutable {
      if (alive.expired()) return;
      // Stopped, or its connection gone, meanwhile: the question was withdrawn.
      if (!question_.answer(question)) return;
      asked_.reset();
      auto c = p.connection.lock();
      const bool open = c && find(c->socket) == c;
      // Only an open connection is paired or declined by the answer.
      if (open && yes) paired_.insert(p.fingerprint);
      if (open && !yes) declined_[p.fingerprint] = deps_.clock->now();
      if (open) {
        if (yes) {
          p.accept(std::move(p.done));
        } else {
          base::log::info(kEndpointServerTarget, "the user declined a local endpoint client");
          close(c, std::move(p.done));
        }
      }
      ask_next();
    });
  }
}

// Expects text such as {"request": {"type": "new_address"}}. Anything that does not fit gets an
// error and then the connection is closed, unlike the outer frame, where unreadable text is
// dropped silently.
void EndpointServer::handle_data(const std::shared_ptr<Connection>& c, const std::string& id, const Bytes& plaintext,
                                 Done done) {
  const std::string text(plaintext.begin(), plaintext.end());  // UTF-8
  const auto model = nlohmann::json::parse(text, nullptr, false);
  auto undecodable = [this, c, id](Done done, std::vector<Json> first = {}) {
    first.push_back(error_reply(id, "Unable to decode json request", "server"));
    base::log::error(kEndpointServerTarget, "Unable to decode json request");
    // The close is passed as the batch's done, so it waits until the error has gone through
    // encryption and sending.
    send_replies(c, std::move(first), [this, c, done] { close(c, done); });
  };
  if (model.is_discarded() || !model.is_object()) return undecodable(std::move(done));
  auto request = model.find("request");
  if (request == model.end() || request->is_null()) {
    // The client gets two errors in one batch here: this one first, then the general one that
    // undecodable appends.
    return undecodable(std::move(done), {error_reply(id, "Invalid or missing type parameter", "server")});
  }
  if (!request->is_object()) return undecodable(std::move(done));
  const auto type = text_of(*request, "type");
  if (!type || (*type != "ping" && *type != "new_address" && *type != "create_transaction")) {
    return undecodable(std::move(done));
  }
  if (*type == "create_transaction") {
    auto data = request->find("data");
    if (data == request->end() || !data->is_object()) return undecodable(std::move(done));
    // Just the types are checked at this point. A missing field passes, and run_request answers it
    // with an error that leaves the connection open.
    for (const char* key : {"address", "asset_id", "amount", "runtimeType"}) {
      if (!text_or_absent(*data, key)) return undecodable(std::move(done));
    }
  }
  run_request(c, id, *request, std::move(done));
}

void EndpointServer::run_request(const std::shared_ptr<Connection>& c, const std::string& id,
                                 const nlohmann::json& request, Done done) {
  // handle_data has made sure that type is a string and one of the known names, so this read
  // cannot throw.
  const std::string type = request["type"].get<std::string>();
  base::log::debug(kEndpointServerTarget, "endpoint request {}", type);
  Json success_data;
  success_data["type"] = "server";
  // "success" says the request was read and is being carried out; what the
  // handling gives follows it: the address, or the error of a failure.
  std::vector<Json> replies{reply(id, "success", success_data)};
  // Without a connection the client still receives "success" first and the error after it, so a
  // client must not take the first reply for the outcome.
  if (!deps_.connected || !deps_.connected()) {
    base::log::warn(kEndpointServerTarget, "Client requested: {} but BreVisto isn't connected to backend yet.", type);
    replies.push_back(error_reply(id, "Unable to execute request right now, try again later", "handler"));
    return send_replies(c, std::move(replies), std::move(done));
  }
  std::weak_ptr<Connection> weak = c;
  // Makes the handler for a result that may come much later. It holds the connection weakly, and
  // its replies carry an empty done because the frame's own done went with the first batch.
  auto answer = [this, weak, id](bool with_address) {
    return [this, weak, id, with_address](const Outcome& outcome) {
      auto c = weak.lock();
      if (!c) return;
      if (!outcome) return send_replies(c, {error_reply(id, outcome.error(), "handler")}, [] {});
      if (!with_address) return;
      Json data;
      data["address"] = *outcome;
      send_replies(c, {reply(id, "new_address", std::move(data))}, [] {});
    };
  };
  if (type == "new_address") {
    // The address comes later; the next frames of the connection need not wait for it.
    send_replies(c, std::move(replies), std::move(done));
    auto got = deps_.new_address ? deps_.new_address()
                                 : state::Async<Outcome>::ready(std::unexpected(std::string("no wallet")));
    got.then(answer(true));
    return;
  }
  if (type == "create_transaction") {
    const auto& data = request["data"];
    const auto address = text_of(data, "address");
    const auto asset = text_of(data, "asset_id");
    const auto amount = text_of(data, "amount");
    // Empty texts count as given; just a missing or null field is refused here.
    if (!address || !asset || !amount) {
      base::log::warn(kEndpointServerTarget, "Invalid request data: create_transaction");
      replies.push_back(error_reply(id, "Invalid request data", "handler"));
      return send_replies(c, std::move(replies), std::move(done));
    }
    send_replies(c, std::move(replies), std::move(done));
    auto shown = deps_.create_transaction
                     ? deps_.create_transaction(*address, *asset, *amount)
                     : state::Async<Outcome>::ready(std::unexpected(std::string("no wallet")));
    // The user reviews the payment in the app: nothing is sent from here.
    shown.then(answer(false));
    return;
  }
  // Of the types handle_data lets through, "ping" is the one that gets this far; its whole answer
  // is the success reply.
  base::log::warn(kEndpointServerTarget, "Invalid request type: {}", type);
  send_replies(c, std::move(replies), std::move(done));
}

// Without a client key the replies are logged and not sent, yet done still runs, so the next frame
// or a planned close is not held up.
void EndpointServer::send_replies(const std::shared_ptr<Connection>& c, std::vector<Json> replies, Done done) {
  if (!c->client_key) {
    for (const auto& r : replies) base::log::warn(kEndpointServerTarget, "Public key is null. Unable to send {}", r.dump());
    return done();
  }
  c->outbox.push_back({std::move(replies), std::move(done)});
  flush(c);
}

// One batch at a time, so replies leave in the order they were made even
// though each is encrypted on the thread pool.
void EndpointServer::flush(const std::shared_ptr<Connection>& c) {
  if (c->encrypting || c->outbox.empty()) return;
  c->encrypting = true;
  std::vector<Bytes> plain;
  for (const auto& r : c->outbox.front().replies) plain.push_back(utf8(r.dump()));
  std::weak_ptr<Connection> weak = c;
  off_thread<std::expected<std::vector<std::string>, std::string>>(
      this, alive_,
      [key = *c->client_key, plain = std::move(plain)]() -> std::expected<std::vector<std::string>, std::string> {
        std::vector<std::string> frames;
        for (const auto& p : plain) {
          auto cipher = key.encrypt(p);
          // A batch goes out whole or not at all: one failed encryption discards the frames made
          // before it.
          if (!cipher) return std::unexpected(cipher.error());
          frames.push_back(base64_encode(*cipher));
        }
        return frames;
      },
      [this, weak](std::expected<std::vector<std::string>, std::string> frames) {
        auto c = weak.lock();
        if (!c) return;
        if (c->socket && frames) {
          if (c->socket->state() == QAbstractSocket::ConnectedState) {
            for (const auto& f : *frames) {
              base::log::debug(kEndpointServerTarget, "Sending raw: {}", f);
              c->socket->sendTextMessage(QString::fromStdString(f));
            }
          } else {
            base::log::error(kEndpointServerTarget, "Websocket disconnected {} {}", static_cast<int>(c->socket->closeCode()),
                             c->socket->closeReason().toStdString());
          }
        } else if (!frames) {
          base::log::error(kEndpointServerTarget, "reply not encrypted: {}", frames.error());
        }
        // Done is taken out before its batch is removed, and encrypting is cleared before it runs,
        // because done may handle the next frame and queue new replies. If that already started
        // another flush, the call below finds encrypting set and returns.
        Done done = std::move(c->outbox.front().done);
        c->outbox.pop_front();
        c->encrypting = false;
        done();
        flush(c);
      });
}

// The connection is taken by value, as a reference to an element of connections_ would not outlive
// the erase. The erase comes before the socket's close, so a disconnection reported at once finds
// nothing left to do but delete the socket.
void EndpointServer::close(std::shared_ptr<Connection> c, Done done) {
  std::erase(connections_, c);
  if (c->socket) c->socket->close(QWebSocketProtocol::CloseCodeNormal);
  connection_gone(c);
  done();
}

}  // namespace app::providers::endpoint

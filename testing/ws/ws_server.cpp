/*
 * Runs a WebSocket server on the loopback address with a single background thread that does all
 * socket work. An accepted socket becomes a session that goes through optional TLS, the HTTP
 * upgrade and then a loop of reading a frame, calling the handler and queueing its replies. Public
 * calls either change settings under the mutex or post a job to that thread, so sessions are used
 * from one thread while the server runs. Counters and logs are updated under the same mutex and
 * signal a condition variable, on which the wait functions block.
 */
#include "testing/ws/ws_server.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <variant>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "testing/net/test_cert.h"

namespace brevisto_testing::ws {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace http = boost::beast::http;
using asio::ip::tcp;

namespace {
using PlainWs = websocket::stream<beast::tcp_stream>;
using TlsWs = websocket::stream<asio::ssl::stream<beast::tcp_stream>>;

// One queued write. For Close, `data` is the close reason and `code` the status; the other kinds
// leave `code` unused.
struct Out {
  enum Kind { Text, Binary, Close, RawThenEnd } kind;
  std::string data;
  std::uint16_t code = 0;
};
}  // namespace

struct Session;

// Shared ownership exists so that sessions can hold weak pointers back to the server.
struct WsServer::Impl : std::enable_shared_from_this<WsServer::Impl> {
  asio::io_context io;
  // Keeps io.run() from returning at moments when no operation is pending.
  std::optional<asio::executor_work_guard<asio::io_context::executor_type>> guard;
  tcp::acceptor acceptor{io};
  std::optional<asio::ssl::context> tls_ctx;
  std::thread thread;
  std::uint16_t port = 0;
  // Read and written by stop() without the mutex, so calls to stop() must not overlap.
  bool stopped = false;

  // Touched on the server's thread only.
  std::vector<std::shared_ptr<Session>> sessions;
  // Sockets accepted in HoldTcp mode. Keeping them here keeps the connections open with no byte
  // answered, since destroying a stream closes its socket.
  std::vector<std::shared_ptr<beast::tcp_stream>> held;

  // Guards the fields below it, which are shared between the server's thread and callers.
  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  TextHandler handler;
  BinaryHandler binary_handler;
  AcceptMode mode = AcceptMode::Accept;
  bool silent = false;
  std::size_t tcp_accepted = 0;
  // Sessions open now; it falls again on close, unlike the other counts, which only grow.
  std::size_t open = 0;
  std::vector<Handshake> handshakes;
  std::vector<std::string> texts;
  std::size_t pings = 0;

  // Runs f with the mutex held, so f must not lock it again, then wakes the waiters once the mutex
  // is free.
  template <typename F>
  void update(F&& f) {
    {
      std::lock_guard lock(mutex);
      f();
    }
    changed.notify_all();
  }
  // The predicate is evaluated under the mutex. A condition that already holds returns true at
  // once, and on timeout the result is the predicate's last value.
  template <typename P>
  bool wait(std::chrono::milliseconds timeout, P pred) const {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, timeout, pred);
  }

  void do_accept();
  std::shared_ptr<Session> newest();
};

// One connection. Each pending operation captures a shared pointer to the session, which keeps it
// alive until the operation completes, even before it is listed in `sessions`. The weak link to
// the server avoids an ownership cycle.
struct Session : std::enable_shared_from_this<Session> {
  std::weak_ptr<WsServer::Impl> server;
  // The order matters: start() picks the TLS path by testing for index 1.
  std::variant<std::unique_ptr<PlainWs>, std::unique_ptr<TlsWs>> ws;
  beast::flat_buffer buffer;
  http::request<http::string_body> request;
  // Beast permits one outstanding write per stream, so further frames wait here while `writing` is
  // set.
  std::deque<Out> writes;
  bool writing = false;
  bool open = false;
  std::unique_ptr<asio::steady_timer> pause;

  // Calls f with whichever stream is in use, so each operation is written once and compiled for
  // both types.
  template <typename F>
  decltype(auto) visit(F&& f) {
    return std::visit([&](auto& p) -> decltype(auto) { return f(*p); }, ws);
  }

  // If the TLS handshake fails, nothing new is started, the last reference goes and the socket
  // closes.
  void start() {
    auto self = shared_from_this();
    if (auto* t = std::get_if<1>(&ws)) {
      (*t)->next_layer().async_handshake(asio::ssl::stream_base::server, [self](beast::error_code ec) {
        if (!ec) self->read_request();
      });
    } else {
      read_request();
    }
  }

  // The upgrade request is read separately from the WebSocket accept so that its target and
  // headers can be logged.
  void read_request() {
    auto self = shared_from_this();
    visit([&](auto& w) {
      http::async_read(w.next_layer(), buffer, request, [self](beast::error_code ec, std::size_t) {
        if (ec) return;
        self->accept();
      });
    });
  }

  void accept() {
    auto self = shared_from_this();
    Handshake h;
    h.target = std::string(request.target());
    if (auto it = request.find(http::field::host); it != request.end()) h.host = std::string(it->value());
    if (auto it = request.find(http::field::user_agent); it != request.end()) {
      h.user_agent = std::string(it->value());
    }
    if (auto it = request.find(http::field::sec_websocket_protocol); it != request.end()) {
      h.protocol = std::string(it->value());
    }
    visit([&](auto& w) {
      // The stream stores this callback and the session owns the stream, so a shared pointer here
      // would be a cycle that never frees the session. Beast calls it only while a read is in
      // progress, hence pings go uncounted when the server is silent.
      w.control_callback([weak = weak_from_this()](websocket::frame_type kind, beast::string_view) {
        auto s = weak.lock();
        if (!s) return;
        auto srv = s->server.lock();
        if (srv && kind == websocket::frame_type::ping) srv->update([&] { ++srv->pings; });
      });
      if (h.protocol) {
        // Returns the client's subprotocol header value unchanged; without that header in the
        // request, the response carries none.
        w.set_option(websocket::stream_base::decorator([p = *h.protocol](websocket::response_type& res) {
          res.set(http::field::sec_websocket_protocol, p);
        }));
      }
      w.async_accept(request, [self, h](beast::error_code ec) {
        auto srv = self->server.lock();
        if (ec || !srv) return;
        // Must come before queue() and read(), as both do nothing on a session that is not open.
        self->open = true;
        AcceptMode mode;
        srv->update([&] {
          srv->handshakes.push_back(h);
          ++srv->open;
          mode = srv->mode;
        });
        // A test woken by the update above may send immediately. Its job is posted to this same
        // thread and so runs after this handler, when the session is already listed.
        srv->sessions.push_back(self);
        if (mode == AcceptMode::CloseAtOnce) {
          self->queue({Out::Close, "", 1000});
        }
        self->read();
      });
    });
  }

  // Starts one read, or in silent mode checks again every 5 ms. The flag is looked at only here,
  // so a read already pending when silence begins still delivers its frame.
  void read() {
    auto srv = server.lock();
    if (!srv || !open) return;
    bool silent = false;
    {
      std::lock_guard lock(srv->mutex);
      silent = srv->silent;
    }
    auto self = shared_from_this();
    if (silent) {
      pause = std::make_unique<asio::steady_timer>(srv->io, std::chrono::milliseconds(5));
      pause->async_wait([self](beast::error_code ec) {
        if (!ec) self->read();
      });
      return;
    }
    visit([&](auto& w) {
      w.async_read(buffer, [self](beast::error_code ec, std::size_t) { self->on_read(ec); });
    });
  }

  void on_read(beast::error_code ec) {
    auto srv = server.lock();
    if (!srv) return;
    if (ec) {
      closed();
      return;
    }
    const bool text = visit([](auto& w) { return w.got_text(); });
    // async_read appends to the buffer, so without the clear the next frame would begin with this
    // one's bytes.
    std::string frame = beast::buffers_to_string(buffer.data());
    buffer.clear();
    if (text) {
      WsServer::TextHandler handler;
      // The frame is logged before the handler runs, so wait_texts can return before the reply is
      // sent. The handler is copied and called without the mutex, which lets it use the server's
      // own methods.
      srv->update([&] {
        srv->texts.push_back(frame);
        handler = srv->handler;
      });
      if (handler) {
        for (auto& reply : handler(frame)) queue({Out::Text, std::move(reply)});
      }
    } else {
      WsServer::BinaryHandler handler;
      // Binary frames go to their handler but are not logged.
      srv->update([&] { handler = srv->binary_handler; });
      if (handler) {
        for (auto& reply : handler(frame)) queue({Out::Binary, std::move(reply)});
      }
    }
    // The next read starts only after the handler has returned, so a session's frames are handled
    // one at a time and in order.
    read();
  }

  // Can be reached twice, from drop() and then from the read that fails because of it. The `open`
  // check makes the second call do nothing, so the count falls once per session.
  void closed() {
    if (!open) return;
    open = false;
    if (auto srv = server.lock()) {
      srv->update([&] { --srv->open; });
      std::erase(srv->sessions, shared_from_this());
    }
  }

  void queue(Out out) {
    writes.push_back(std::move(out));
    write_next();
  }

  // Sends the front entry if no write is running; its completion calls back here for the next,
  // which keeps the queue order.
  void write_next() {
    if (writing || writes.empty() || !open) return;
    writing = true;
    // The entry moves to the heap because Asio does not copy the bytes: the completion handler's
    // share keeps them alive until the write ends.
    auto out = std::make_shared<Out>(std::move(writes.front()));
    writes.pop_front();
    auto self = shared_from_this();
    // The trailing pack lets one handler serve async_write, which passes a byte count, and
    // async_close, which does not.
    auto done = [self, out](beast::error_code ec, auto&&...) {
      self->writing = false;
      if (!ec) self->write_next();
    };
    visit([&](auto& w) {
      switch (out->kind) {
        case Out::Text:
          // The message type is a setting that stays on the stream, so it is chosen again before
          // each write.
          w.text(true);
          w.async_write(asio::buffer(out->data), done);
          break;
        case Out::Binary:
          w.binary(true);
          w.async_write(asio::buffer(out->data), done);
          break;
        case Out::Close:
          w.async_close(websocket::close_reason(static_cast<websocket::close_code>(out->code), out->data), done);
          break;
        // This branch does not use `done`, so `writing` stays set and anything queued later is
        // never sent.
        case Out::RawThenEnd:
          // Below the WebSocket layer (inside TLS when it is on).
          asio::async_write(w.next_layer(), asio::buffer(out->data), [self, out, &w](beast::error_code, std::size_t) {
            // Only the sending side: the client reads everything, then the end.
            beast::error_code ec;
            // Acts on the TCP socket itself, so under TLS the stream ends without a close_notify.
            beast::get_lowest_layer(w).socket().shutdown(tcp::socket::shutdown_send, ec);
          });
          break;
      }
    });
  }

  // Cuts the connection without a close frame, as a lost network would. The erase in closed() may
  // release the list's reference, so the caller must hold its own.
  void drop() {
    beast::error_code ec;
    visit([&](auto& w) {
      beast::get_lowest_layer(w).socket().shutdown(tcp::socket::shutdown_both, ec);
      beast::get_lowest_layer(w).socket().close(ec);
    });
    closed();
  }
};

void WsServer::Impl::do_accept() {
  // The pending accept lives in this object's own io_context, so it holds the
  // server by a plain pointer: a shared one would keep the server alive from
  // inside itself. Handlers run only on the server's thread, which stop()
  // joins before the server goes.
  Impl* self = this;
  acceptor.async_accept([self](beast::error_code ec, tcp::socket socket) {
    // An error, such as the acceptor being closed by stop(), ends the chain of accepts.
    if (ec) return;
    AcceptMode mode;
    self->update([&] {
      ++self->tcp_accepted;
      mode = self->mode;
    });
    if (mode == AcceptMode::HoldTcp) {
      self->held.push_back(std::make_shared<beast::tcp_stream>(std::move(socket)));
    } else {
      auto s = std::make_shared<Session>();
      s->server = self->weak_from_this();
      if (self->tls_ctx) {
        s->ws = std::make_unique<TlsWs>(beast::tcp_stream(std::move(socket)), *self->tls_ctx);
      } else {
        s->ws = std::make_unique<PlainWs>(beast::tcp_stream(std::move(socket)));
      }
      s->start();
    }
    // Each async_accept takes one connection, so it is armed again for the next.
    self->do_accept();
  });
}

// Sessions are listed in the order their upgrades completed, so the search runs from the back.
// Null means none is open, and the send functions then drop their data.
std::shared_ptr<Session> WsServer::Impl::newest() {
  for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) {
    if ((*it)->open) return *it;
  }
  return nullptr;
}

// The port is bound and listening before the constructor returns, so a client can connect at once.
// The first accept is armed before the thread starts, so it cannot race with the handlers.
WsServer::WsServer(bool tls, std::uint16_t port) : impl_(std::make_shared<Impl>()) {
  if (tls) {
    const auto& cert = brevisto_testing::test_cert();
    impl_->tls_ctx.emplace(asio::ssl::context::tls_server);
    impl_->tls_ctx->use_certificate_chain(asio::buffer(cert.cert_pem));
    impl_->tls_ctx->use_private_key(asio::buffer(cert.key_pem), asio::ssl::context::pem);
  }
  tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), port);
  impl_->acceptor.open(ep.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  impl_->acceptor.bind(ep);
  impl_->acceptor.listen();
  // Read back from the socket because binding to port 0 lets the system choose a free one.
  impl_->port = impl_->acceptor.local_endpoint().port();
  impl_->guard.emplace(impl_->io.get_executor());
  impl_->do_accept();
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

WsServer::~WsServer() { stop(); }

// Closes everything on the server's thread, then joins it; a second call returns at once. It must
// not be called from a frame handler, since the thread would then join itself.
void WsServer::stop() {
  if (impl_->stopped) return;
  impl_->stopped = true;
  asio::post(impl_->io, [impl = impl_.get()] {
    beast::error_code ec;
    impl->acceptor.close(ec);
    // A copy, because each drop() erases its session from the original list during the loop.
    auto sessions = impl->sessions;
    for (auto& s : sessions) s->drop();
    for (auto& h : impl->held) h->socket().close(ec);
    impl->held.clear();
    impl->guard.reset();
    // Makes run() return even if operations are still pending, such as a session in the middle of
    // its handshake that is not yet listed.
    impl->io.stop();
  });
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->sessions.clear();
}

std::uint16_t WsServer::port() const { return impl_->port; }
bool WsServer::tls() const { return impl_->tls_ctx.has_value(); }
std::string WsServer::url(const std::string& path) const {
  return (tls() ? "wss://127.0.0.1:" : "ws://127.0.0.1:") + std::to_string(impl_->port) + "/" + path;
}

// Applies from the next frame on; text that arrives before a handler is set is logged but not
// answered.
void WsServer::on_text(TextHandler handler) {
  impl_->update([&] { impl_->handler = std::move(handler); });
}
void WsServer::on_binary(BinaryHandler handler) {
  std::lock_guard lock(impl_->mutex);
  impl_->binary_handler = std::move(handler);
}

// Read when a TCP connection arrives and again once its upgrade completes, so established sessions
// are unaffected.
void WsServer::set_accept_mode(AcceptMode mode) {
  impl_->update([&] { impl_->mode = mode; });
}
void WsServer::set_silent(bool silent) {
  impl_->update([&] { impl_->silent = silent; });
}

// Returns before anything is sent. The target is the newest session open when the job runs, not
// when this is called.
void WsServer::send_text(std::string text) {
  asio::post(impl_->io, [impl = impl_.get(), text = std::move(text)]() mutable {
    if (auto s = impl->newest()) s->queue({Out::Text, std::move(text)});
  });
}
void WsServer::send_binary(std::string bytes) {
  asio::post(impl_->io, [impl = impl_.get(), bytes = std::move(bytes)]() mutable {
    if (auto s = impl->newest()) s->queue({Out::Binary, std::move(bytes)});
  });
}
void WsServer::send_close(std::uint16_t code, std::string reason) {
  asio::post(impl_->io, [impl = impl_.get(), code, reason = std::move(reason)]() mutable {
    if (auto s = impl->newest()) s->queue({Out::Close, std::move(reason), code});
  });
}
void WsServer::send_raw_then_end(std::string bytes) {
  asio::post(impl_->io, [impl = impl_.get(), bytes = std::move(bytes)]() mutable {
    if (auto s = impl->newest()) s->queue({Out::RawThenEnd, std::move(bytes)});
  });
}
void WsServer::drop() {
  asio::post(impl_->io, [impl = impl_.get()] {
    if (auto s = impl->newest()) s->drop();
  });
}

// Counts connections that are held or fail their handshake too, so it can exceed handshakes().
std::size_t WsServer::tcp_accepted() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->tcp_accepted;
}
std::size_t WsServer::handshakes() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->handshakes.size();
}
std::vector<Handshake> WsServer::handshake_log() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->handshakes;
}
std::size_t WsServer::open_connections() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->open;
}
std::vector<std::string> WsServer::texts() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->texts;
}
std::size_t WsServer::pings() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->pings;
}

// The growing counts are compared with >=, so a waiter that wakes late still sees the condition
// met.
bool WsServer::wait_tcp(std::size_t n, std::chrono::milliseconds t) const {
  return impl_->wait(t, [&] { return impl_->tcp_accepted >= n; });
}
bool WsServer::wait_handshakes(std::size_t n, std::chrono::milliseconds t) const {
  return impl_->wait(t, [&] { return impl_->handshakes.size() >= n; });
}
bool WsServer::wait_texts(std::size_t n, std::chrono::milliseconds t) const {
  return impl_->wait(t, [&] { return impl_->texts.size() >= n; });
}
bool WsServer::wait_pings(std::size_t n, std::chrono::milliseconds t) const {
  return impl_->wait(t, [&] { return impl_->pings >= n; });
}
// Compares for equality because this count also falls: 0 waits until all sessions have closed. A
// value that lasts only briefly can be missed.
bool WsServer::wait_open(std::size_t n, std::chrono::milliseconds t) const {
  return impl_->wait(t, [&] { return impl_->open == n; });
}

}  // namespace brevisto_testing::ws

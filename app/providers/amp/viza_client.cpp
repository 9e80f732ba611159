/*
 * Speaks the VIZa protocol, protobuf messages in binary WebSocket frames, and writes the results
 * into the shared AMP-ID state. A channel wraps one socket, the connection owns the open channel
 * and queues what is sent before there is one, and the handler adds heartbeat, reconnects and the
 * meaning of the messages. A login runs from login() to a request id, then a success notice with a
 * token, then resume(), whose answer gives the account; addGaid() follows from there. Callbacks
 * can arrive after their owner or channel is gone, so they carry weak pointers or a generation
 * number.
 */
#include "app/providers/amp/viza_client.h"

#include "base/log.h"
#include "providers/amp/viza.pb.h"

#include <QCoreApplication>
#include <QNetworkProxy>
#include <QPointer>
#include <QSslConfiguration>
#include <QWebSocket>

#include <limits>
#include <random>

namespace app::providers::amp {
namespace {

namespace log = base::log;
namespace vp = api::proto;
using namespace std::chrono_literals;

constexpr std::string_view kVizaClientTarget = "app::providers::amp::viza_client";
constexpr auto kHeartbeat = 10s;
constexpr auto kReconnect = 5s;

// The partial form skips the check for required fields, as the parsing in on_frame() does.
// Heartbeat and resume requests go out without an id.
std::string encode(const vp::Req& req) { return req.SerializePartialAsString(); }

class QtVizaChannel final : public VizaChannel, public std::enable_shared_from_this<QtVizaChannel> {
 public:
  QtVizaChannel(QList<QSslCertificate> extra_ca, const std::optional<VizaProxy>& proxy) : socket_(new QWebSocket()) {
    if (!extra_ca.isEmpty()) {
      auto config = QSslConfiguration::defaultConfiguration();
      // Added to the default certificates, not put in their place, so publicly signed services are
      // still accepted.
      config.addCaCertificates(extra_ca);
      socket_->setSslConfiguration(config);
    }
    // Never the application's or the system's proxy: the user's choice alone.
    // A SOCKS5 proxy of Qt resolves host names at the proxy.
    socket_->setProxy(proxy ? QNetworkProxy(QNetworkProxy::Socks5Proxy, proxy->host, proxy->port)
                            : QNetworkProxy(QNetworkProxy::NoProxy));
  }
  ~QtVizaChannel() override {
    // The slots capture a bare `this`, and abort() can still emit signals, so they are cut first.
    // The socket itself is deleted later because this destructor can run from within one of its
    // signals.
    socket_->disconnect();
    socket_->abort();
    socket_->deleteLater();
  }

  void open(const QUrl& url, VizaChannelReady ready) {
    // A failed attempt can report an error and then a disconnect, and after a good one the close
    // arrives here too. The shared flag lets only the first of them reach `ready`.
    auto answered = std::make_shared<bool>(false);
    auto answer = [ready, answered](std::expected<std::shared_ptr<VizaChannel>, std::string> r) {
      if (*answered) return;
      *answered = true;
      ready(std::move(r));
    };
    // The socket keeps this slot for its whole life; a strong pointer in it would keep the channel
    // alive, and the channel the socket, in a ring.
    std::weak_ptr<QtVizaChannel> weak = shared_from_this();
    QObject::connect(socket_, &QWebSocket::connected, socket_, [weak, answer] {
      if (auto self = weak.lock()) answer(std::static_pointer_cast<VizaChannel>(self));
    });
    QObject::connect(socket_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket_,
                     [this, answer](QAbstractSocket::SocketError) {
                       answer(std::unexpected(socket_->errorString().toStdString()));
                     });
    QObject::connect(socket_, &QWebSocket::binaryMessageReceived, socket_, [this](const QByteArray& bytes) {
      if (on_frame) on_frame(bytes.toStdString());
    });
    // While opening, this is a failed attempt and goes to `ready`; afterwards the answer is spent
    // and on_closed carries the news.
    QObject::connect(socket_, &QWebSocket::disconnected, socket_, [this, answer] {
      answer(std::unexpected(std::string("connection closed")));
      if (on_closed) on_closed();
    });
    // Keep the channel alive while it opens.
    self_ = shared_from_this();
    // Connected after the answering slots, and Qt runs slots in the order of connection. The
    // receiver has thus taken its own pointer before self_ lets go; if nobody took one, the
    // channel ends here.
    QObject::connect(socket_, &QWebSocket::connected, socket_, [this] { self_.reset(); });
    QObject::connect(socket_, &QWebSocket::disconnected, socket_, [this] { self_.reset(); });
    QObject::connect(socket_, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), socket_,
                     [this](QAbstractSocket::SocketError) { self_.reset(); });
    socket_->open(url);
  }

  void send(const std::string& bytes) override {
    socket_->sendBinaryMessage(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
  void close() override { socket_->close(QWebSocketProtocol::CloseCodeNormal); }

 private:
  QWebSocket* socket_;
  std::shared_ptr<QtVizaChannel> self_;
};

}  // namespace

VizaChannelFactory qt_viza_channel_factory(QList<QSslCertificate> extra_ca, VizaProxySource proxy) {
  return [extra_ca, proxy](const QUrl& url, VizaChannelReady ready) {
    // Read for each attempt, so a reconnect follows the choice in force at that moment.
    const VizaProxyChoice choice = proxy ? proxy() : VizaProxyChoice(std::nullopt);
    // If the choice cannot be told, the attempt fails instead of going out directly, which could
    // bypass a proxy the user wants.
    if (!choice) {
      log::warn(kVizaClientTarget, "no connection to the VIZa service: {}", choice.error());
      ready(std::unexpected(choice.error()));
      return;
    }
    // open() calls shared_from_this(), so the channel has to be owned by a shared pointer
    // beforehand.
    auto channel = std::make_shared<QtVizaChannel>(extra_ca, *choice);
    channel->open(url, std::move(ready));
  };
}

// ---- connection ----------------------------------------------------------------

void VizaConnection::connect(const QUrl& url, std::function<void(std::expected<void, std::string>)> done) {
  // `done` can run before connect() returns, here or when the factory refuses at once, so callers
  // must not rely on it coming later.
  if (connected_) return done({});
  if (connecting_) return done(std::unexpected(std::string("a connection attempt is under way")));
  connecting_ = true;
  // Expires with this object, which lets the callback tell that it must not touch `this` any more.
  std::weak_ptr<int> alive = alive_;
  factory_(url, [this, alive, done](std::expected<std::shared_ptr<VizaChannel>, std::string> r) {
    if (alive.expired()) {
      // The connection is gone: close what opened too late.
      if (r && *r) (*r)->close();
      return;
    }
    // Cleared before `done` is called, so that a new attempt can be started from there.
    connecting_ = false;
    if (!r) return done(std::unexpected(r.error()));
    channel_ = std::move(*r);
    // Channel and flag are both set before `done`, which installs the frame handlers on the
    // channel and sends the queue through it.
    connected_ = true;
    done({});
  });
}

void VizaConnection::send(std::string bytes) {
  if (connected_ && channel_) {
    channel_->send(bytes);
    return;
  }
  // The queue is kept across close() and failed attempts, so a login pressed before the socket is
  // open goes out, in order, with the next connection.
  pending_.push_back(std::move(bytes));
}

void VizaConnection::drain_buffer() {
  if (!channel_) return;
  while (!pending_.empty()) {
    channel_->send(pending_.front());
    pending_.pop_front();
  }
}

void VizaConnection::close() {
  if (!connected_) return;
  connected_ = false;
  if (channel_) {
    // The handlers go before the channel is closed; otherwise our own close would come back as a
    // lost connection and start a reconnect.
    channel_->on_frame = nullptr;
    channel_->on_closed = nullptr;
    channel_->close();
  }
  channel_.reset();
}

std::expected<std::int64_t, std::string> vizaRandomId(std::int64_t min, std::optional<std::int64_t> max) {
  const std::int64_t top = max.value_or(std::numeric_limits<std::int64_t>::max());
  // Equal bounds pass and give `min`, as the span is then 0.
  if (top < min) {
    return std::unexpected("Value passed for `min` (" + std::to_string(min) +
                           ") must be less than value passed for `max` (" + std::to_string(top) + ")");
  }
  std::mt19937_64 gen{std::random_device{}()};
  const double unit = std::generate_canonical<double, 53>(gen);
  // Subtracted as doubles because the integer difference can overflow, for example with a negative
  // `min` and the largest `max`. With min 1, max 10 and unit 0.5 the span is 9, the step 4.5, the
  // offset 4 and the result 5.
  const double span = static_cast<double>(top) - static_cast<double>(min);
  // unit < 1, so the product stays below the span (2^63 at most, never reached).
  const double step = unit * span;
  // As a double this limit rounds up to 2^63, which no longer fits the integer; converting such a
  // value would be undefined, so it is capped.
  const auto offset = step >= 9223372036854775807.0 ? std::numeric_limits<std::int64_t>::max()
                                                    : static_cast<std::int64_t>(step);
  return min + offset;
}

// ---- handler --------------------------------------------------------------------

VizaProtocolHandler::VizaProtocolHandler(int env, VizaEndpoints endpoints, VizaChannelFactory factory,
                                         std::shared_ptr<brevisto_common::ws::Clock> clock, AmpIdState& state,
                                         std::function<void()> go_back, QObject* parent)
    : QObject(parent),
      env_(env),
      endpoints_(std::move(endpoints)),
      connection_(std::move(factory)),
      clock_(clock ? std::move(clock) : brevisto_common::ws::system_clock()),
      state_(state),
      go_back_(std::move(go_back)) {}

VizaProtocolHandler::~VizaProtocolHandler() {
  cancel(heartbeat_timer_);
  cancel(reconnect_timer_);
  connection_.close();
}

QUrl VizaProtocolHandler::endpoint() const { return env_ == 5 || env_ == 6 ? endpoints_.test : endpoints_.main; }

std::uint64_t VizaProtocolHandler::after(brevisto_common::ws::Duration delay, void (VizaProtocolHandler::*f)()) {
  // Posted to the application object, so `f` runs from the event loop and not inside the clock's
  // callback. The handler may be gone by then, which is why the pointer is checked in the inner
  // call. A call already posted is not recalled by cancel().
  QPointer<VizaProtocolHandler> self(this);
  return clock_->schedule(clock_->now() + delay, [self, f] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, f] {
          if (self) (self.data()->*f)();
        },
        Qt::QueuedConnection);
  });
}

void VizaProtocolHandler::cancel(std::optional<std::uint64_t>& timer) {
  if (timer) clock_->cancel(*timer);
  timer.reset();
}

void VizaProtocolHandler::connectToSocket() { connect_once(); }

void VizaProtocolHandler::connect_once() {
  // A reconnect tick and a page that opens can both ask; the second request is dropped while a
  // connection is open or being made.
  if (connection_.is_connected() || connection_.connecting()) return;
  const QUrl url = endpoint();
  if (url.isEmpty()) {
    // No service to retry either: the endpoints are the handler's for its life.
    log::error(kVizaClientTarget, "Viza connection failed: {}", "no VIZa service is named for this deployment");
    return;
  }
  log::debug(kVizaClientTarget, "Viza API endpoint: {}", url.toString().toStdString());
  QPointer<VizaProtocolHandler> self(this);
  connection_.connect(url, [self](std::expected<void, std::string> r) {
    if (!self) return;
    if (r) return self->on_connected();
    log::error(kVizaClientTarget, "Viza connection failed: {}", r.error());
    // Without an open connection this returns at once, so a reconnect timer armed by
    // reconnect_tick() stays and the next line adds no second one.
    self->disconnect();
    self->start_reconnect_schedule();
  });
}

void VizaProtocolHandler::on_connected() {
  cancel(reconnect_timer_);
  // The handlers remember the number of their connection. disconnect() raises it as well, so a
  // late frame or close of an earlier channel is ignored.
  const auto generation = ++generation_;
  if (auto* ch = connection_.channel()) {
    QPointer<VizaProtocolHandler> self(this);
    ch->on_frame = [self, generation](const std::string& bytes) {
      if (self && self->generation_ == generation) self->on_frame(bytes);
    };
    ch->on_closed = [self, generation] {
      if (self && self->generation_ == generation) self->on_closed();
    };
  }
  // Sent after the handlers are in place, so that no answer to a queued request is missed.
  connection_.drain_buffer();
  cancel(heartbeat_timer_);
  heartbeat_timer_ = after(kHeartbeat, &VizaProtocolHandler::heartbeat_tick);
}

void VizaProtocolHandler::heartbeat_tick() {
  heartbeat_timer_.reset();
  // The tick may have been posted just before a disconnect cancelled its timer.
  if (!connection_.is_connected()) return;
  vp::Req req;
  // Touching the field selects this request with an empty body. It keeps traffic flowing; its
  // answer falls into the default branch of handle_resp().
  req.mutable_loadassets();
  connection_.send(encode(req));
  heartbeat_timer_ = after(kHeartbeat, &VizaProtocolHandler::heartbeat_tick);
}

void VizaProtocolHandler::start_reconnect_schedule() {
  // One timer at a time. A successful connection does not refill attempts_left_.
  if (reconnect_timer_ || attempts_left_ <= 0) return;
  reconnect_timer_ = after(kReconnect, &VizaProtocolHandler::reconnect_tick);
}

void VizaProtocolHandler::reconnect_tick() {
  // This timer has fired; a leftover id would make start_reconnect_schedule() believe that one is
  // still pending.
  reconnect_timer_.reset();
  log::debug(kVizaClientTarget, "Viza reconnecting...");
  if (attempts_left_ <= 0) return;
  // With 2 attempts left, the ticks after 5 and 10 seconds use them up and the one after 15
  // seconds stops. A tick that finds an attempt still under way uses one up as well, though
  // connect_once() then does nothing.
  --attempts_left_;
  // The next tick is armed before the attempt: a successful one cancels it.
  reconnect_timer_ = after(kReconnect, &VizaProtocolHandler::reconnect_tick);
  connect_once();
}

void VizaProtocolHandler::on_frame(const std::string& bytes) {
  vp::Res res;
  if (!res.ParsePartialFromString(bytes)) {
    log::warn(kVizaClientTarget, "Viza frame dropped: not a Res message");
    return;
  }
  switch (res.body_case()) {
    case vp::Res::kResp: return handle_resp(res.resp());
    case vp::Res::kNotif: return handle_notif(res.notif());
    case vp::Res::kError: return handle_error(res.error());
    case vp::Res::BODY_NOT_SET: return;
  }
}

void VizaProtocolHandler::on_closed() {
  // In this order because disconnect() cancels the reconnect timer; the other way round the new
  // timer would be lost.
  disconnect();
  start_reconnect_schedule();
}

void VizaProtocolHandler::handle_resp(const vp::Resp& resp) {
  switch (resp.body_case()) {
    case vp::Resp::kLoginOrRegister:
      // The screens build the Auth eID link from this request id.
      state_.viza_login().set(VizaLoginState::login(resp.loginorregister().requestid()));
      return;
    case vp::Resp::kResume: {
      if (resp.resume().accounts_size() == 0) {
        log::warn(kVizaClientTarget, "Viza resume without an account");
        return;
      }
      // Only the first account is looked at, even when the answer lists more.
      const auto& account = resp.resume().accounts(0);
      const std::string& id = *state_.amp_id();
      // An AMP ID already on the account ends the process here with nothing to add. An empty AMP
      // ID matches nothing, so the account counts as merely logged in.
      for (const auto& g : account.gaids()) {
        if (!id.empty() && g == id) {
          state_.viza_login().set(VizaLoginState::of(VizaLoginState::Kind::gaidAdded));
          return;
        }
      }
      // Kept for addGaid(), which names this account in its request.
      account_key_ = account.accountkey();
      state_.viza_login().set(VizaLoginState::of(VizaLoginState::Kind::logged));
      return;
    }
    case vp::Resp::kAddGaid:
      // Only the answer of the add on its way: one sent on a channel that
      // closed answers nothing.
      if (!add_gaid_.active() || resp.id() != add_gaid_id_) return;
      add_gaid_.answer(add_gaid_.id());
      state_.viza_login().set(VizaLoginState::of(VizaLoginState::Kind::gaidAdded));
      return;
    default: return;
  }
}

void VizaProtocolHandler::handle_notif(const vp::Notif& notif) {
  switch (notif.body_case()) {
    case vp::Notif::kLoginOrRegisterSucceed:
      session_token_ = notif.loginorregistersucceed().token();
      // The notice carries only a token; the account comes with the answer to this request.
      resume(*session_token_);
      return;
    case vp::Notif::kLoginOrRegisterFailed:
      state_.viza_register_failed().set(notif.loginorregisterfailed().text());
      return;
    default: return;
  }
}

void VizaProtocolHandler::handle_error(const vp::Err& err) {
  log::error(kVizaClientTarget, "Viza error {}: {}", err.has_id() ? err.id() : 0, err.text());
  // Only an error that names the outstanding request ends it; one without
  // an id answers no request of ours.
  if (!err.has_id() || !add_gaid_.active() || err.id() != add_gaid_id_) return;
  // The wait ends before the state changes, so whoever reacts to gaidError finds no add in
  // progress and can start another.
  add_gaid_.answer(add_gaid_.id(), state::WaitEnd::error);
  state_.viza_login().set(VizaLoginState::of(VizaLoginState::Kind::gaidError));
}

void VizaProtocolHandler::login() {
  vp::Req req;
  req.set_id(random_id_());
  req.mutable_loginorregister();
  connection_.send(encode(req));
}

void VizaProtocolHandler::resume(const std::string& token) {
  vp::Req req;
  req.mutable_resume()->set_token(token);
  connection_.send(encode(req));
}

void VizaProtocolHandler::addGaid() {
  if (add_gaid_.active()) return;
  state_.viza_login().set(VizaLoginState::of(VizaLoginState::Kind::gaidWaiting));
  const std::string id = *state_.amp_id();
  if (id.empty()) {
    errorAndGoBack(QCoreApplication::translate("VizaClient", "Adding AMP ID failed. Try again.").toStdString());
    return;
  }
  // Stored before sending, since an answer or an error is matched by this id.
  add_gaid_id_ = random_id_();
  add_gaid_.begin();
  vp::Req req;
  req.set_id(add_gaid_id_);
  auto* body = req.mutable_addgaid();
  body->set_gaid(id);
  // Left out when no resume has supplied a key yet.
  if (account_key_) body->set_accountkey(*account_key_);
  connection_.send(encode(req));
}

void VizaProtocolHandler::disconnect() {
  // After a failed attempt the login state, the timers and an add still in the queue are left
  // alone.
  if (!connection_.is_connected()) return;
  // An add sent on this channel gets no answer on the next one. (One queued
  // while no channel was open goes out on the next and waits on.)
  add_gaid_.end(state::WaitEnd::connection_lost);
  state_.viza_login().set(VizaLoginState::of(VizaLoginState::Kind::loading));
  log::debug(kVizaClientTarget, "Viza disconnected.");
  ++generation_;
  connection_.close();
  cancel(heartbeat_timer_);
  cancel(reconnect_timer_);
}

void VizaProtocolHandler::errorAndGoBack(const std::string& text) {
  // Set before going back, so the page that comes next finds the reason. Unlike on_closed(), no
  // reconnect is scheduled here.
  state_.viza_register_failed().set(text);
  disconnect();
  if (go_back_) go_back_();
}

}  // namespace app::providers::amp

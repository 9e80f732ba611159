#pragma once
// The VIZa client: registers the wallet's AMP ID with the VIZa service over
// a secure WebSocket (one protobuf message per binary frame). It logs in
// through the Auth eID app (the service answers with a request id, then
// pushes a session token), resumes the session to learn the account and its
// AMP IDs, and adds the wallet's AMP ID. It keeps the VIZa login state and
// the last failure text of `AmpIdState`. Everything runs on the UI thread;
// timers run on an injectable clock.
#include "app/providers/amp/amp_id_state.h"
#include "app/state/pending_request.h"
#include "brevisto_common/ws/clock.h"

#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QUrl>

#include <cstdint>
#include <deque>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace api::proto {
class Resp;
class Notif;
class Err;
}  // namespace api::proto

namespace app::providers::amp {

// One open WebSocket to the service.
class VizaChannel {
 public:
  virtual ~VizaChannel() = default;
  // One binary frame.
  virtual void send(const std::string& bytes) = 0;
  // A normal close (code 1000).
  virtual void close() = 0;
  std::function<void(const std::string&)> on_frame;  // binary frames only
  std::function<void()> on_closed;                   // the service or the network ended it
};

using VizaChannelReady = std::function<void(std::expected<std::shared_ptr<VizaChannel>, std::string>)>;
// Opens a WebSocket to the URL alone (no subprotocol, no extra headers, no
// WebSocket ping) and answers once, on the UI thread.
using VizaChannelFactory = std::function<void(const QUrl&, VizaChannelReady)>;

// The SOCKS5 proxy a channel goes through; the proxy resolves the service's
// host name.
struct VizaProxy {
  QString host;
  quint16 port = 0;
};
// The user's proxy choice as a channel opens: none (direct), a proxy, or the
// reason nothing may connect now (the proxy is switched on without a usable
// address).
using VizaProxyChoice = std::expected<std::optional<VizaProxy>, std::string>;
using VizaProxySource = std::function<VizaProxyChoice()>;

// Qt's WebSocket with the system's roots (and `extra_ca`, for test
// services) and the usual certificate and host-name checks. Each channel
// reads `proxy` as it opens (no source: direct) and never falls back to a
// direct connection when a proxy is chosen.
VizaChannelFactory qt_viza_channel_factory(QList<QSslCertificate> extra_ca = {}, VizaProxySource proxy = {});

class VizaConnection {
 public:
  explicit VizaConnection(VizaChannelFactory factory) : factory_(std::move(factory)) {}
  // Opens the channel unless one is open; `done` answers once.
  void connect(const QUrl& url, std::function<void(std::expected<void, std::string>)> done);
  // Sends now, or queues the frame until the next connect.
  void send(std::string bytes);
  void drain_buffer();
  void close();
  bool is_connected() const { return connected_; }
  bool connecting() const { return connecting_; }
  VizaChannel* channel() { return channel_.get(); }
  std::size_t pending_frames() const { return pending_.size(); }

 private:
  VizaChannelFactory factory_;
  std::shared_ptr<VizaChannel> channel_;
  bool connected_ = false;
  bool connecting_ = false;
  std::deque<std::string> pending_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);  // answers that come late see it gone
};

// Empty URLs: no service to reach (the client dials nothing).
struct VizaEndpoints {
  QUrl main;  // wss://.../api
  QUrl test;  // for the test networks (environment ids 5 and 6)
};

// A request id in [min, max): min plus the whole part of a uniform real in
// [0, 1) times (max - min), drawn by a fresh generator on each call. `max`
// defaults to 2^63 - 1; a `max` below `min` is an error.
std::expected<std::int64_t, std::string> vizaRandomId(std::int64_t min = 0,
                                                        std::optional<std::int64_t> max = std::nullopt);

class VizaProtocolHandler : public QObject {
  Q_OBJECT

 public:
  static constexpr int kReconnectAttempts = 120;

  VizaProtocolHandler(int env, VizaEndpoints endpoints, VizaChannelFactory factory,
                      std::shared_ptr<brevisto_common::ws::Clock> clock, AmpIdState& state,
                      std::function<void()> go_back, QObject* parent = nullptr);
  ~VizaProtocolHandler() override;

  // Opens the connection if it is not open (the pages call it). The
  // reconnect budget is the handler's for its whole life and never refilled.
  // Without an endpoint nothing is dialled: the login state stays as when
  // the service cannot be reached.
  void connectToSocket();
  void login();
  void resume(const std::string& token);
  void addGaid();
  void disconnect();
  void errorAndGoBack(const std::string& text);

  QUrl endpoint() const;
  int reconnect_attempts_left() const { return attempts_left_; }
  // The service's id of the add request on its way; 0 when none waits.
  std::int64_t pending_request_id() const { return add_gaid_.active() ? add_gaid_id_ : 0; }
  bool connected() const { return connection_.is_connected(); }
  bool connecting() const { return connection_.connecting(); }
  const std::optional<std::string>& account_key() const { return account_key_; }
  void set_random_id(std::function<std::int64_t()> f) { random_id_ = std::move(f); }

 private:
  void connect_once();
  void on_connected();
  void on_frame(const std::string& bytes);
  void on_closed();
  void start_reconnect_schedule();
  void reconnect_tick();
  void heartbeat_tick();
  void handle_resp(const api::proto::Resp& resp);
  void handle_notif(const api::proto::Notif& notif);
  void handle_error(const api::proto::Err& err);
  // Runs `f` on this object's thread at `delay` from now; an id for cancel.
  std::uint64_t after(brevisto_common::ws::Duration delay, void (VizaProtocolHandler::*f)());
  void cancel(std::optional<std::uint64_t>& timer);

  int env_;
  VizaEndpoints endpoints_;
  VizaConnection connection_;
  std::shared_ptr<brevisto_common::ws::Clock> clock_;
  AmpIdState& state_;
  std::function<void()> go_back_;
  std::function<std::int64_t()> random_id_ = [] { return *vizaRandomId(); };
  std::optional<std::uint64_t> heartbeat_timer_;
  std::optional<std::uint64_t> reconnect_timer_;
  int attempts_left_ = kReconnectAttempts;
  std::optional<std::string> session_token_;
  std::optional<std::string> account_key_;
  // The add request: it ends on its answer or its error (both carry its id),
  // or when the channel it went out on closes.
  state::PendingRequest add_gaid_;
  std::int64_t add_gaid_id_ = 0;
  std::uint64_t generation_ = 0;  // of the current channel's callbacks
};

}  // namespace app::providers::amp

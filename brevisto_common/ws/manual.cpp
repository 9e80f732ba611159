#include "brevisto_common/ws/manual.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_types/debug_print.h"
#include "brevisto_common/ws/detail/frame_link.h"
#include "brevisto_types/retry_delay.h"
#include "brevisto_common/ws/detail/stream.h"
#include "brevisto_common/ws/detail/task.h"
#include "brevisto_common/ws/frame_log.h"

namespace brevisto_common::ws {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace log = base::log;
using namespace std::chrono_literals;

constexpr std::string_view kManualTarget = "brevisto_common::ws::manual";
constexpr auto kManualConnectTimeout = 30s;
constexpr auto kManualTickPeriod = 30s;
constexpr auto kManualPingAfter = 30s;
constexpr auto kManualDropAfter = 90s;

class ManualTask : public std::enable_shared_from_this<ManualTask> {
 public:
  ManualTask(detail::Strand strand, std::shared_ptr<detail::RuntimeLink> link, WsEventCallback callback,
             WsManualOptions options)
      : strand_(strand),
        link_(std::move(link)),
        clock_(options.clock ? options.clock : system_clock()),
        callback_(std::move(callback)),
        options_(std::move(options)),
        step_timer_(clock_, link_, strand_),
        tick_timer_(clock_, link_, strand_),
        handle_(std::make_shared<TaskHandle::State>()),
        waker_(std::make_shared<detail::Waker>()) {
    waker_->link = link_;
    waker_->strand = strand_;
  }

  WsManualHandles start() {
    auto [commands, cq] = detail::make_task_queue<WsCommand>(waker_);
    auto [hints, hq] = detail::make_task_queue<WsHint>(waker_);
    commands_ = cq;
    hints_ = hq;
    // The task keeps itself alive through its wake-up until it ends.
    waker_->on_ready = [self = shared_from_this()] { self->pump(); };
    waker_->wake();
    return {std::move(commands), std::move(hints), TaskHandle(handle_)};
  }

  const std::shared_ptr<TaskHandle::State>& handle_state() const { return handle_; }

 private:
  enum class State { Idle, Connecting, Connected, Ended };

  // Reads what the current state watches.
  void pump() {
    switch (state_) {
      case State::Idle: pump_idle(); break;
      case State::Connecting: pump_connecting(); break;
      case State::Connected: pump_connected(); break;
      case State::Ended: break;
    }
  }

  void drain_hints_quietly() {
    // Hints only mean something while connecting; elsewhere they are used up
    // so they cannot pile up for a later attempt.
    bool closed = false;
    while (hints_->pop(closed)) {
    }
  }

  void pump_idle() {
    drain_hints_quietly();
    while (state_ == State::Idle) {
      bool closed = false;
      auto cmd = commands_->pop(closed);
      if (!cmd) {
        if (closed) {
          base::log::debug(kManualTarget, "quit from ws connection loop");
          end();
        }
        return;
      }
      if (auto* c = std::get_if<WsCommand::Connect>(&cmd->value)) {
        take_connect(*c);
      } else {
        base::log::debug(kManualTarget, "drop unexpected request: {}", cmd->debug_string());
      }
    }
  }

  void take_connect(const WsCommand::Connect& c) {
    base::log::info(kManualTarget, "ws connect requested...");
    detail::Target t;
    t.host = c.host;
    t.port = c.port;
    t.tls = c.use_tls;
    t.path = "/" + options_.path;
    t.proxy = c.proxy;
    url_ = ws_server_url(c.host, c.port, c.use_tls, options_.path);
    target_ = std::move(t);
    backoff_.reset();
    enter_connecting();
  }

  void pump_connecting() {
    bool closed = false;
    if (auto hint = hints_->pop(closed)) {
      base::log::debug(kManualTarget, "reconnect hint received");
      backoff_.reset();
      enter_connecting();
      return;
    }
    if (closed) {
      end();
      return;
    }
    // Commands are read while connecting too, so that a new server or proxy
    // (Disconnect, then Connect) takes effect at once instead of after the
    // old target answers, which may be never. Requests wait for the link.
    while (state_ == State::Connecting) {
      bool commands_closed = false;
      auto cmd = commands_->pop(commands_closed);
      if (!cmd) return;  // a closed command channel ends the task once connected
      if (auto* c = std::get_if<WsCommand::Connect>(&cmd->value)) {
        take_connect(*c);
      } else if (auto* r = std::get_if<WsCommand::Request>(&cmd->value)) {
        waiting_requests_.push_back(std::move(r->message));
      } else {
        base::log::info(kManualTarget, "ws disconnect requested");
        step_timer_.cancel();
        ++attempt_;
        close_link();
        for (const auto& request : waiting_requests_) {
          base::log::debug(kManualTarget, "drop unexpected request: {}",
                     WsCommand{WsCommand::Request{request}}.debug_string());
        }
        waiting_requests_.clear();
        target_.reset();
        url_.clear();
        state_ = State::Idle;
        waker_->wake();
      }
    }
  }

  void pump_connected() {
    drain_hints_quietly();
    while (state_ == State::Connected) {
      bool closed = false;
      auto cmd = commands_->pop(closed);
      if (!cmd) {
        if (closed) {
          base::log::info(kManualTarget, "terminate ws connection loop");
          end();
        }
        return;
      }
      if (auto* r = std::get_if<WsCommand::Request>(&cmd->value)) {
        send_request(r->message);
      } else if (std::holds_alternative<WsCommand::Connect>(cmd->value)) {
        base::log::warn(kManualTarget, "ignore unexpected ws connect request");
      } else {
        base::log::info(kManualTarget, "ws disconnect requested");
        drop();
      }
    }
  }

  void send_request(const brevisto_api::RequestMessage& message) {
    if (state_ != State::Connected || !frames_) return;
    std::string text;
    text.reserve(128);
    text += brevisto_api::write_request_message(message);
    frames_->send_text(std::move(text));
  }

  void enter_connecting() {
    state_ = State::Connecting;
    const std::uint64_t attempt = ++attempt_;
    if (stream_) stream_->abort();
    base::log::debug(kManualTarget, "try ws connection to {}...", url_);
    if (target_->tls && !tls_context_) tls_context_ = detail::make_tls_context(options_.extra_ca_pem);
    stream_ = std::make_shared<detail::WsStream>(strand_, target_->tls ? tls_context_ : nullptr);
    auto self = shared_from_this();
    step_timer_.arm(clock_->now() + kManualConnectTimeout, [self, attempt] {
      if (self->state_ != State::Connecting || self->attempt_ != attempt) return;
      base::log::error(kManualTarget, "ws connection to the server failed: {}", "connection timeout");
      self->enter_connecting();
    });
    detail::async_connect_ws(stream_, *target_, [self, attempt](std::string err) {
      self->on_attempt_done(attempt, std::move(err));
    });
    // Hints that waited in the channel end this attempt at once.
    waker_->wake();
  }

  void on_attempt_done(std::uint64_t attempt, std::string err) {
    if (state_ != State::Connecting || attempt_ != attempt) return;
    if (err.empty()) {
      step_timer_.cancel();
      enter_connected();
      return;
    }
    stream_->abort();
    // The attempt's delay is waited out before the failure is reported and
    // the next attempt starts; a hint still cuts it short.
    auto self = shared_from_this();
    step_timer_.arm(clock_->now() + backoff_.next_delay(), [self, attempt, err = std::move(err)] {
      if (self->state_ != State::Connecting || self->attempt_ != attempt) return;
      base::log::error(kManualTarget, "ws connection to the server failed: {}", err);
      self->enter_connecting();
    });
  }

  void enter_connected() {
    state_ = State::Connected;
    ++link_id_;
    base::log::debug(kManualTarget, "ws connected");
    last_received_ = clock_->now();
    next_tick_ = last_received_ + kManualTickPeriod;
    arm_tick();
    open_frames();
    callback_(WsEvent{WsEvent::Connected{}});
    // Requests that came while connecting go out first, in their order.
    auto waiting = std::move(waiting_requests_);
    waiting_requests_.clear();
    for (const auto& request : waiting) send_request(request);
    waker_->wake();
  }

  void open_frames() {
    std::weak_ptr<ManualTask> weak = weak_from_this();
    detail::FrameEvents events;
    events.frame = [weak](std::string frame, bool text) {
      if (auto self = weak.lock()) self->on_frame(std::move(frame), text);
    };
    events.read_failed = [weak](beast::error_code ec) {
      if (auto self = weak.lock()) self->on_read_failed(ec);
    };
    events.control = [weak](websocket::frame_type kind, const websocket::close_reason& reason) {
      auto self = weak.lock();
      if (!self) return;
      self->last_received_ = self->clock_->now();
      if (kind != websocket::frame_type::close) return;
      if (reason.code == websocket::close_code::none) {
        base::log::info(kManualTarget, "close message received (without payload)");
      } else {
        base::log::info(kManualTarget, "close message received: {}, code: {}", std::string(reason.reason.data(), reason.reason.size()),
                  static_cast<unsigned>(reason.code));
      }
    };
    // Send results are not looked at: a broken link shows on the read side.
    frames_ = detail::FrameLink::open(stream_, std::move(events));
  }

  void on_read_failed(beast::error_code ec) {
    if (ec == websocket::error::closed || ec == asio::error::eof) {
      base::log::error(kManualTarget, "ws connection to the server closed normally");
    } else {
      base::log::error(kManualTarget, "ws connection to the server closed with an error: {}", ec.message());
    }
    drop();
  }

  void on_frame(std::string frame, bool text) {
    last_received_ = clock_->now();
    if (!text) return;
    auto message = brevisto_api::read_response_message(frame);
    if (message) {
      callback_(WsEvent{WsEvent::Message{std::move(*message)}});
    } else {
      base::log::error(kManualTarget, "parsing response failed: {}", undecodable_frame_text(frame, message.error()));
    }
  }

  void arm_tick() {
    auto self = shared_from_this();
    const auto link = link_id_;
    tick_timer_.arm(next_tick_, [self, link] {
      if (self->state_ != State::Connected || self->link_id_ != link) return;
      self->on_tick();
    });
  }

  void on_tick() {
    const auto silence = clock_->now() - last_received_;
    if (silence > kManualDropAfter) {
      base::log::error(kManualTarget, "ws ping timeout detected");
      drop();
      return;
    }
    if (silence > kManualPingAfter) frames_->send_ping();
    next_tick_ += kManualTickPeriod;
    arm_tick();
  }

  // Ends the current link, whatever ended it, and goes idle: the owner
  // decides when to connect again (and how long to wait first).
  void drop() {
    base::log::debug(kManualTarget, "ws disconnected");
    callback_(WsEvent{WsEvent::Disconnected{}});
    close_link();
    target_.reset();
    url_.clear();
    state_ = State::Idle;
    waker_->wake();
  }

  void close_link() {
    tick_timer_.cancel();
    ++link_id_;
    if (frames_) frames_->close();
    frames_.reset();
    if (stream_) stream_->abort();
    stream_.reset();
  }

  void end() {
    state_ = State::Ended;
    ++attempt_;
    step_timer_.cancel();
    close_link();
    commands_->close_receiver();
    hints_->close_receiver();
    waker_->on_ready = nullptr;  // releases the task
    callback_ = nullptr;
    handle_->finish();
  }

  detail::Strand strand_;
  std::shared_ptr<detail::RuntimeLink> link_;
  std::shared_ptr<Clock> clock_;
  WsEventCallback callback_;
  WsManualOptions options_;
  detail::StrandTimer step_timer_;
  detail::StrandTimer tick_timer_;
  std::shared_ptr<TaskHandle::State> handle_;
  std::shared_ptr<detail::Waker> waker_;
  std::shared_ptr<detail::TaskQueue<WsCommand>> commands_;
  std::shared_ptr<detail::TaskQueue<WsHint>> hints_;
  std::shared_ptr<asio::ssl::context> tls_context_;

  State state_ = State::Idle;
  std::optional<detail::Target> target_;
  std::string url_;
  brevisto_types::RetryDelay backoff_;
  std::uint64_t attempt_ = 0;
  std::uint64_t link_id_ = 0;
  std::shared_ptr<detail::WsStream> stream_;
  Instant last_received_{};
  Instant next_tick_{};
  std::shared_ptr<detail::FrameLink> frames_;
  std::vector<brevisto_api::RequestMessage> waiting_requests_;
};

}  // namespace

std::string WsCommand::debug_string() const {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, Connect>) {
          return fmt::format("Connect {{ host: {}, port: {}, use_tls: {}, proxy: {} }}",
                             brevisto_types::debug_text(v.host), v.port, v.use_tls,
                             brevisto_types::debug_string(v.proxy));
        } else if constexpr (std::is_same_v<V, Disconnect>) {
          return "Disconnect";
        } else {
          return fmt::format("Request(Request({}, {}))",
                             brevisto_types::debug_text(v.message.id),
                             brevisto_types::debug_text(v.message.request));
        }
      },
      value);
}

std::string ws_server_url(std::string_view host, std::uint16_t port, bool use_tls, std::string_view path) {
  return fmt::format("{}://{}:{}/{}", use_tls ? "wss" : "ws", host, port, path);
}

WsManualHandles ws_manual_start(Runtime& runtime, WsEventCallback callback, WsManualOptions options) {
  BREVISTO_ASSERT(callback != nullptr);
  auto strand = asio::make_strand(runtime.impl().io);
  auto task = std::make_shared<ManualTask>(strand, detail::runtime_link(runtime), std::move(callback),
                                           std::move(options));
  auto handles = task->start();
  detail::register_task(runtime, task->handle_state());
  return handles;
}

}  // namespace brevisto_common::ws

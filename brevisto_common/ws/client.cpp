/*
 * Runs one self-reconnecting WebSocket link as a state machine on a strand. check() decides
 * whether to end, wait for the flag or connect, and a failed attempt or a lost link leads back to
 * it, through back_off() when a wait is due. Senders put work into the queue or the flag, and the
 * wake runs pump(), which acts by the current state. Messages not yet taken from the queue stay
 * there over a reconnect. Late callbacks are told apart by two counters, attempt_ for connection
 * attempts and link_id_ for established links.
 */
#include "brevisto_common/ws/client.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/ws/detail/frame_link.h"
#include "brevisto_common/ws/detail/link_backoff.h"
#include "brevisto_common/ws/detail/stream.h"
#include "brevisto_common/ws/detail/task.h"

namespace brevisto_common::ws {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
namespace log = base::log;
using namespace std::chrono_literals;

constexpr std::string_view kClientTarget = "brevisto_common::ws_client";
constexpr auto kClientConnectTimeout = 30s;
constexpr auto kClientTickPeriod = 15s;
constexpr auto kClientPingAfter = 60s;
// Silence is looked at on ticks only, so a dead link is dropped up to one tick period after this
// limit. The gap to kClientPingAfter leaves the server about 30 s to answer a ping, and any frame
// it sends restarts the count.
constexpr auto kClientDropAfter = 90s;
// Only a link that stayed up longer than this starts the back-off over; after
// a shorter one the next attempt waits, so a relay that closes every link at
// once is not reconnected in a tight loop.
constexpr auto kStableLink = 60s;
// Compared with whole seconds, rounded down: an age of 14.9 s counts as 14 and passes, 15.0 s
// fails. As ticks come every 15 s, an unanswered check ping ends the link roughly 15 to 30 s after
// it was sent.
constexpr std::int64_t kCheckPingMaxSeconds = 14;

class ClientTask : public std::enable_shared_from_this<ClientTask> {
 public:
  ClientTask(std::string url, detail::Strand strand, std::shared_ptr<detail::RuntimeLink> link,
             WsClientCallback callback, ConnectionOptions options)
      : url_(std::move(url)),
        strand_(strand),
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

  WsClientHandles start() {
    auto [sender, q] = detail::make_task_queue<RequestMsg>(waker_);
    auto [active, f] = detail::make_task_flag(waker_);
    outgoing_ = q;
    flag_ = f;
    auto self = shared_from_this();
    // This closure makes a cycle (task, waker_, closure, task) that keeps the task alive once
    // ws_client_start has returned; end() breaks it. shared_from_this() needs an owning
    // shared_ptr, so this cannot move to the constructor.
    waker_->on_ready = [self] { self->pump(); };
    detail::link_post(*link_, strand_, [self] { self->check(); });
    return {std::move(sender), std::move(active), TaskHandle(handle_)};
  }

  const std::shared_ptr<TaskHandle::State>& handle_state() const { return handle_; }

 private:
  // Connecting and BackingOff are bounded by step_timer_, Connected by tick_timer_. WaitingFlag
  // has no timer and is left only by a wake. Wakes during Checking are ignored, because check()
  // reads the queue and the flag itself.
  enum class State { Checking, WaitingFlag, Connecting, BackingOff, Connected, Ended };

  bool outgoing_closed() {
    std::lock_guard lock(outgoing_->mutex);
    return outgoing_->senders == 0;
  }

  // Steps 1 to 4 of the cycle.
  void check() {
    state_ = State::Checking;
    if (outgoing_closed()) {
      end();
      return;
    }
    bool active = true;
    bool flag_gone = false;
    {
      std::lock_guard lock(flag_->mutex);
      active = flag_->value;
      // Value and version are read under one lock: a publish after this point has another version,
      // so pump() notices it even if the value went to true and back to false in between.
      seen_flag_ = flag_->version;
      flag_gone = flag_->senders == 0;
    }
    if (!active) {
      if (flag_gone) {
        end();
        return;
      }
      state_ = State::WaitingFlag;
      return;
    }
    base::log::debug(kClientTarget, "start connection to {}", url_);
    connect();
  }

  void pump() {
    // A task whose senders are all gone ends at once, also while it connects
    // or backs off: waiting out a back-off would outlive the runtime's
    // bounded wait at its end, leaving the armed timer holding the task.
    if (state_ == State::Connecting || state_ == State::BackingOff) {
      if (outgoing_closed()) end();
      return;
    }
    switch (state_) {
      case State::WaitingFlag: {
        std::uint64_t version = 0;
        bool gone = false;
        {
          std::lock_guard lock(flag_->mutex);
          version = flag_->version;
          gone = flag_->senders == 0;
        }
        if (version != seen_flag_) {
          check();
        } else if (gone) {
          end();
        }
        break;
      }
      case State::Connected: pump_connected(); break;
      default: break;
    }
  }

  void pump_connected() {
    const auto link = link_id_;
    // Active flag.
    std::optional<bool> changed;
    bool flag_gone = false;
    {
      std::lock_guard lock(flag_->mutex);
      if (flag_->version != seen_flag_) {
        seen_flag_ = flag_->version;
        changed = flag_->value;
      }
      flag_gone = flag_->senders == 0;
    }
    // Only a change to true tests the link. A change to false leaves it open and matters at the
    // next check(), which then waits instead of connecting. A change made while connecting is
    // found here too, by the wake from connected().
    if (changed && *changed) {
      check_ping_sent_ = clock_->now();
      frames_->send_ping();
      base::log::debug(kClientTarget, "check ping sent");
    }
    // A write failure reported from within send_ping() runs end_link(), which resets frames_;
    // going on would use a link that is gone.
    if (state_ != State::Connected || link_id_ != link) return;
    if (flag_gone) {
      end_link(std::nullopt);
      return;
    }
    // Outgoing messages.
    while (state_ == State::Connected && link_id_ == link) {
      bool closed = false;
      // The closed mark is read only when no message came out, so messages queued before the last
      // sender left are still handed to the link. In the other states the task ends without
      // sending them.
      auto msg = outgoing_->pop(closed);
      if (!msg) {
        if (closed) end_link(std::nullopt);
        return;
      }
      frames_->send_text(std::move(msg->text));
    }
  }

  void connect() {
    state_ = State::Connecting;
    // The number ties the timeout and the connect result to this attempt. The first attempt is 1,
    // its failure raises the counter to 2 and the next attempt is 3, so a late result carrying 1
    // is ignored although the state is Connecting again.
    const std::uint64_t attempt = ++attempt_;
    auto target = detail::parse_ws_url(url_);
    auto self = shared_from_this();
    if (!target) {
      // Posted, so that this failure also arrives after connect() has returned. An invalid URL
      // does not end the task: it is tried again after each back-off.
      detail::link_post(*link_, strand_, [self, attempt] { self->connect_failed(attempt, "invalid URL"); });
      return;
    }
    // Built at the first TLS attempt and kept for the later ones, so the extra CA certificates are
    // loaded once.
    if (target->tls && !tls_context_) tls_context_ = detail::make_tls_context(options_.extra_ca_pem);
    stream_ = std::make_shared<detail::WsStream>(strand_, target->tls ? tls_context_ : nullptr);
    step_timer_.arm(clock_->now() + kClientConnectTimeout, [self, attempt] {
      if (self->state_ == State::Connecting && self->attempt_ == attempt) {
        self->connect_failed(attempt, "connection timeout");
      }
    });
    detail::async_connect_ws(stream_, *target, [self, attempt](std::string err) {
      if (self->state_ != State::Connecting || self->attempt_ != attempt) return;
      if (err.empty()) {
        self->connected();
      } else {
        self->connect_failed(attempt, err);
      }
    });
  }

  void connect_failed(std::uint64_t attempt, const std::string& err) {
    if (state_ != State::Connecting || attempt_ != attempt) return;
    // Must come before abort(), which can complete the pending connect with an error: that result
    // then carries an old number.
    ++attempt_;
    if (stream_) stream_->abort();
    stream_.reset();
    base::log::debug(kClientTarget, "connection failed: {}, url: {}", err, url_);
    back_off(backoff_.next_delay());
  }

  void back_off(Duration delay) {
    state_ = State::BackingOff;
    auto self = shared_from_this();
    step_timer_.arm(clock_->now() + delay, [self] {
      if (self->state_ == State::BackingOff) self->check();
    });
  }

  void connected() {
    step_timer_.cancel();
    state_ = State::Connected;
    ++link_id_;
    backoff_.link_up(clock_->now());
    base::log::debug(kClientTarget, "connected to {}", url_);
    last_received_ = clock_->now();
    check_ping_sent_.reset();
    close_text_.reset();
    open_frames();
    // The first tick is due at once; the later ones are counted from this instant.
    next_tick_ = clock_->now();
    arm_tick();
    callback_(WsClientEvent{WsClientEvent::Connected{}});
    // Messages queued while there was no link were left alone by pump(); this wake gets them sent.
    // It follows the callback, so the owner hears of the link first.
    waker_->wake();
  }

  void open_frames() {
    // The task owns frames_, which receives these callbacks; a strong pointer in them would make a
    // cycle.
    std::weak_ptr<ClientTask> weak = weak_from_this();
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
      if (kind == websocket::frame_type::pong) {
        // Any pong passes the check, also one that answers a ping sent for silence.
        self->check_ping_sent_.reset();
      } else if (kind == websocket::frame_type::close) {
        self->close_text_ = detail::close_frame_text(reason);
      }
    };
    events.write_failed = [weak](beast::error_code ec) {
      if (auto self = weak.lock()) self->end_link(ec.message());
    };
    frames_ = detail::FrameLink::open(stream_, std::move(events));
  }

  void on_read_failed(beast::error_code ec) {
    // The close frame arrives first, as a control event, and the failed read after it; the stored
    // text gives the log its reason. The three branches differ only in what is logged, not in how
    // the task reconnects.
    if (close_text_) {
      end_link(fmt::format("close frame received: {}", *close_text_));
    } else if (ec == asio::error::eof || ec == websocket::error::closed) {
      end_link(std::nullopt);
    } else {
      end_link(ec.message());
    }
  }

  void on_frame(std::string frame, bool text) {
    last_received_ = clock_->now();
    if (!text) {
      end_link(std::string("unexpected binary message received"));
      return;
    }
    callback_(WsClientEvent{WsClientEvent::Message{std::move(frame)}});
  }

  void arm_tick() {
    auto self = shared_from_this();
    const auto link = link_id_;
    tick_timer_.arm(next_tick_, [self, link] {
      if (self->state_ == State::Connected && self->link_id_ == link) self->on_tick();
    });
  }

  void on_tick() {
    const auto now = clock_->now();
    const auto silence = now - last_received_;
    const auto link = link_id_;
    if (silence > kClientPingAfter) frames_->send_ping();
    if (state_ != State::Connected || link_id_ != link) return;
    if (check_ping_sent_) {
      const auto age = std::chrono::duration_cast<std::chrono::seconds>(now - *check_ping_sent_).count();
      if (age > kCheckPingMaxSeconds) {
        end_link(std::string("reconnect ping timeout"));
        return;
      }
    }
    if (silence > kClientDropAfter) {
      end_link(std::string("ping timeout"));
      return;
    }
    // Counted from the planned time, not from now, so delays do not add up: a tick due at 30 s
    // that runs at 31 s is followed by one at 45 s.
    next_tick_ += kClientTickPeriod;
    arm_tick();
  }

  // Step 8: the link ended, with an error text or without one.
  void end_link(std::optional<std::string> error) {
    if (error) {
      base::log::debug(kClientTarget, "connection closed with error: {}", *error);
    } else {
      base::log::debug(kClientTarget, "connection closed normally");
    }
    // Pairs with link_up() in connected(): the wait depends on how long the link lasted, not on
    // why it ended.
    const auto wait = backoff_.link_down(clock_->now());
    tick_timer_.cancel();
    ++link_id_;
    close_frames();
    // Set before the callback, so a wake handled meanwhile finds no link to write to. The next
    // attempt starts after the callback, which keeps Disconnected ahead of the next Connected.
    state_ = State::Checking;
    callback_(WsClientEvent{WsClientEvent::Disconnected{}});
    // A dropped sender ends the task now, not after the wait.
    if (wait == Duration::zero() || outgoing_closed()) {
      check();
    } else {
      base::log::debug(kClientTarget, "link ended early, next attempt in {:.1f} s", std::chrono::duration<double>(wait).count());
      back_off(wait);
    }
  }

  void close_frames() {
    if (frames_) frames_->close();
    frames_.reset();
    if (stream_) stream_->abort();
    stream_.reset();
  }

  // Final: no state leads out of Ended. The owner gets no event from here; a link that was up has
  // already reported Disconnected through end_link(). Closing both receivers makes later sends and
  // publishes fail, and finish() comes last, when everything is released.
  void end() {
    state_ = State::Ended;
    ++attempt_;
    step_timer_.cancel();
    tick_timer_.cancel();
    close_frames();
    outgoing_->close_receiver();
    flag_->close_receiver();
    waker_->on_ready = nullptr;
    callback_ = nullptr;
    handle_->finish();
  }

  std::string url_;
  detail::Strand strand_;
  std::shared_ptr<detail::RuntimeLink> link_;
  // Must stay declared before options_ and the timers: members are initialised in this order,
  // clock_ reads the options parameter before options_ moves from it, and the timers are built
  // from clock_.
  std::shared_ptr<Clock> clock_;
  WsClientCallback callback_;
  ConnectionOptions options_;
  detail::StrandTimer step_timer_;
  detail::StrandTimer tick_timer_;
  std::shared_ptr<TaskHandle::State> handle_;
  std::shared_ptr<detail::Waker> waker_;
  std::shared_ptr<detail::TaskQueue<RequestMsg>> outgoing_;
  std::shared_ptr<detail::TaskFlag> flag_;
  std::shared_ptr<asio::ssl::context> tls_context_;

  State state_ = State::Checking;
  detail::LinkBackoff backoff_{kStableLink};
  std::uint64_t seen_flag_ = 0;
  std::uint64_t attempt_ = 0;
  // Raised when a link comes up and again when it ends: the first link is 1, its end makes it 2,
  // the next link is 3. A tick or send loop that holds 1 therefore stops.
  std::uint64_t link_id_ = 0;
  std::shared_ptr<detail::WsStream> stream_;
  Instant last_received_{};
  Instant next_tick_{};
  std::optional<Instant> check_ping_sent_;
  std::optional<std::string> close_text_;
  std::shared_ptr<detail::FrameLink> frames_;
};

}  // namespace

// The text must be valid UTF-8, as dump() throws on other bytes.
std::string request_msg_to_json(const RequestMsg& msg) { return nlohmann::json{{"text", msg.text}}.dump(); }

std::expected<RequestMsg, std::string> request_msg_from_json(std::string_view json) {
  // With exceptions turned off, malformed input gives a discarded value, so it is reported as an
  // error string like the other cases. Fields other than text are ignored.
  auto j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::unexpected("expected an object {\"text\": ...}");
  auto it = j.find("text");
  if (it == j.end()) return std::unexpected("missing field `text`");
  if (!it->is_string()) return std::unexpected("field `text` must be a string");
  return RequestMsg{it->get<std::string>()};
}

WsClientHandles ws_client_start(std::string url, Runtime& runtime, WsClientCallback callback,
                                ConnectionOptions options) {
  BREVISTO_ASSERT(callback != nullptr);
  auto strand = asio::make_strand(runtime.impl().io);
  auto task = std::make_shared<ClientTask>(std::move(url), strand, detail::runtime_link(runtime),
                                           std::move(callback), std::move(options));
  auto handles = task->start();
  detail::register_task(runtime, task->handle_state());
  return handles;
}

void ws_client_send(const WsClientSender& sender, RequestMsg msg) {
  // Holding a sender keeps the queue open, but the task can still end when the flag's sender goes
  // while the flag is false.
  if (!sender.send(std::move(msg))) base::panic("must be open");
}

void ws_client_publish_active(const FlagSender& active, bool value) {
  // Holding the flag sender does not keep the task alive: it ends once all message senders are
  // gone, and publishing after that panics.
  if (!active.publish(value)) base::panic("must be open");
}

}  // namespace brevisto_common::ws

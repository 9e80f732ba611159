/*
 * Runs one wallet session with the AMP backend, speaking WAMP in msgpack frames over a websocket.
 * A Connection lives on one strand: while it connects, expect_ takes each answer and starts the
 * next login step; once it runs, an answer finds its handler by request id in pending_. AmpHandle
 * copies put commands on a shared queue that wakes the strand, and the connection ends when the
 * last handle is gone. Slow derivations and proofs run on another thread with copies of what they
 * need, and a new outputs list comes back through BackQueue. Scripts named by the backend are
 * compared with locally derived ones before they count as the account's.
 */
#include "brevisto_amp/connection.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_amp/keys.h"
#include "brevisto_amp/wamp/message.h"
#include "brevisto_common/ws/detail/frame_link.h"
#include "brevisto_common/ws/detail/stream.h"
#include "brevisto_common/ws/detail/task.h"
#include "elements/slip77.h"
#include "zkp/unblind.h"

namespace brevisto_amp {

namespace {

// Work handed off a connection's strand (unblinding a large outputs list,
// deriving an address list) runs on a thread of its own. The process's end
// waits for the threads still running, so none of them touches the key
// context or the logger while static objects are being destroyed. The
// registry is made at the first hand-off, after the keys that work uses,
// so it is destroyed before them.
class AsideThreads {
 public:
  static AsideThreads& instance() {
    static AsideThreads threads;
    return threads;
  }
  // Each hand-off first joins the threads that have finished, so the list holds the running
  // threads and those that ended since the last call. The work must not throw: an exception that
  // leaves a thread's function calls std::terminate.
  void run(std::function<void()> work) {
    // Shared by the thread and its record, because the record can move inside the vector while the
    // thread is still running.
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(mutex_);
    std::erase_if(running_, [](Running& r) {
      if (!r.done->load()) return false;
      // The flag is the last thing the thread sets, so this join has next to nothing to wait for
      // although the lock is held.
      r.thread.join();
      return true;
    });
    try {
      running_.push_back({std::thread([work = std::move(work), done] {
                            work();
                            done->store(true);
                          }),
                          done});
    } catch (const std::system_error&) {
      // std::thread throws system_error when the system can't start one more thread. The work
      // would then never run and a caller would wait for its reply in vain, so this is treated as
      // fatal.
      base::panic("must not fail");
    }
  }
  // The lock is held across the joins, so work still running at exit must not call run() itself:
  // it would wait for the lock while this waits for it.
  ~AsideThreads() {
    std::lock_guard lock(mutex_);
    for (auto& r : running_) r.thread.join();
  }

 private:
  struct Running {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex_;
  std::vector<Running> running_;
};

}  // namespace

namespace detail {
// The command channel: an unbounded queue whose task side wakes the
// connection's strand.
struct CommandQueue : brevisto_common::ws::detail::TaskQueue<Command> {};
}  // namespace detail

// Each handle with a queue counts as one sender, and the count is how the connection learns that
// nobody can send commands any more. A null queue gives an empty handle that counts nothing.
AmpHandle::AmpHandle(std::shared_ptr<detail::CommandQueue> queue, std::uint64_t connection, bool full)
    : queue_(std::move(queue)), connection_(connection), full_(full) {
  if (!queue_) return;
  std::lock_guard lock(queue_->mutex);
  ++queue_->senders;
}
// Delegates to the counting constructor, so that a copy is a sender of its own.
AmpHandle::AmpHandle(const AmpHandle& other) : AmpHandle(other.queue_, other.connection_, other.full_) {}
// The moved-from queue pointer is null afterwards, so the sender passes over with the count
// unchanged and the source's destructor returns early.
AmpHandle::AmpHandle(AmpHandle&& other) noexcept
    : queue_(std::move(other.queue_)), connection_(other.connection_), full_(other.full_) {}
// Taken by value, the argument is already a counted copy or a moved handle. After the swap it
// carries this handle's former queue, and its destructor gives that sender up; assigning a handle
// to itself works for the same reason.
AmpHandle& AmpHandle::operator=(AmpHandle other) noexcept {
  std::swap(queue_, other.queue_);
  std::swap(connection_, other.connection_);
  std::swap(full_, other.full_);
  return *this;
}
// Only the last sender wakes the strand. With two handles, the first to go takes the count from 2
// to 1 and stays silent; the second takes it to 0 and notifies, and pump_commands then ends the
// connection normally.
AmpHandle::~AmpHandle() {
  if (!queue_) return;
  std::unique_lock lock(queue_->mutex);
  const bool last = --queue_->senders == 0;
  if (last) {
    queue_->notify(lock);
  }
}
// False means the handle is empty or the connection has stopped receiving; the command is then
// destroyed along with its reply. True means no more than queued, as the connection may still end
// before it reaches the command.
bool AmpHandle::send(Command command) const {
  if (!queue_) return false;
  std::unique_lock lock(queue_->mutex);
  if (!queue_->receiver_alive) return false;
  queue_->items.push_back(std::move(command));
  queue_->notify(lock);
  return true;
}

namespace {

namespace wsd = brevisto_common::ws::detail;
namespace beast = boost::beast;
namespace websocket = boost::beast::websocket;
using brevisto_common::ws::Clock;
using brevisto_common::ws::Instant;
using wamp::Value;
using namespace std::chrono_literals;

constexpr std::string_view kTarget = "brevisto_amp";
constexpr std::string_view kUserAgent = "[v2,sw,csv,csv_opt] brevisto_amp";
// How long a request may stay unanswered. Running out ends the whole connection, not just the one
// call.
constexpr auto kCallDeadline = 60s;
// For Command::Check, whose caller wants a quick sign of life.
constexpr auto kShortDeadline = 5s;
// 50 minutes between the calls that show the backend still answers.
constexpr auto kCheckPeriod = 3000s;
// Requested once after a new subaccount is created, and also the most that a login will request
// for an existing one.
constexpr std::uint32_t kFirstCaCount = 20;
// The confidential addresses a login requests for the backend: what it asks
// for, up to what a first login asks; each is one call in flight.
constexpr std::uint32_t kMaxCaCount = kFirstCaCount;

// The first connection gets id 1. The id goes into the handle and into each event, so a listener
// can tell the events of an earlier connection from those of the present one.
std::atomic<std::uint64_t> g_connection_ids{0};

// WAMP counts this option in milliseconds, so it is 30 s. That is half of kCallDeadline: a peer
// that honours it answers a slow call with an error, which can be handled like any other answer,
// before the local deadline ends the connection.
Value options_timeout() {
  Value o = Value::object();
  o["timeout"] = 30000u;
  return o;
}

// Declared ahead because queued functions and handlers take a Connection& before the class is
// complete.
class Connection;

// Work done aside that comes back to run on the connection's strand.
struct BackQueue : wsd::TaskQueue<std::function<void(Connection&)>> {
  // Called from the thread that did the work. Once close_all has closed the receiver the function
  // is dropped, as there is no running connection to apply it to.
  void push(std::function<void(Connection&)> f) {
    std::unique_lock lock(mutex);
    if (!receiver_alive) return;
    items.push_back(std::move(f));
    notify(lock);
  }
};

// An outputs list unblinded: the account's outputs and their balances.
struct UnblindedList {
  std::vector<UnblindedUtxo> utxos;
  // Sums of the outputs in utxos by asset id, each held at the largest 64-bit value when it would
  // overflow.
  Balances balances;
};
UnblindedList unblind_all(const AccountKeys& keys, const std::vector<models::Utxo>& list);

// A reply's or event's arguments: generic values for simple checks and
// logs, and each argument's own bytes for the record readers.
struct Args {
  Value values = Value::array();
  std::vector<elements::Bytes> raw;

  // Moves out of the message, so its arguments can't be read again afterwards. Absent arguments
  // become an empty array; a caller that must tell absent from empty checks before it calls this.
  static Args of(std::optional<Value>& values, std::vector<elements::Bytes>& raw) {
    return Args{values ? std::move(*values) : Value::array(), std::move(raw)};
  }
  bool empty() const { return values.empty(); }
  std::size_t size() const { return values.size(); }
  const Value& operator[](std::size_t i) const { return values[i]; }
};
using Handler = std::function<std::expected<void, AmpError>(Connection&, std::expected<Args, AmpError>)>;
using TopicHandler = std::expected<void, AmpError> (*)(Connection&, const Args&);

// A reader parses one argument from its msgpack bytes and gives a plain error text, which
// first_arg joins with the record's name.
template <class T>
using RecordReader = std::expected<T, std::string> (*)(elements::ByteView);

template <class T>
std::expected<T, AmpError> first_arg(const std::expected<Args, AmpError>& args, std::string_view name,
                                     RecordReader<T> read) {
  // An earlier failure, such as a time-out or a backend error, passes through unchanged. A handler
  // can therefore call this first and deal with one error path.
  if (!args) return std::unexpected(args.error());
  if (args->empty()) return std::unexpected(AmpError::unexpected_count(0, 1));
  // Arguments that came without their own bytes are encoded again from the generic value, so both
  // kinds go through the same reader. Arguments after the first are ignored.
  const auto bytes = args->raw.empty() ? Value::to_msgpack((*args)[0]) : args->raw[0];
  auto r = read(elements::ByteView(bytes));
  if (!r) return std::unexpected(AmpError::msgpack(std::string(name), r.error()));
  return std::move(*r);
}

// The deadline is kept beside the handler because deadline and id together are the key of the
// matching entry in deadlines_, which has to be erased with this one.
struct Pending {
  Instant deadline;
  Handler handler;
};

// The state moves one way, from Connecting to Running to Ended, or straight to Ended when a step
// fails. While it runs, the waker's on_ready holds a strong pointer to the connection; that is a
// cycle, and close_all breaks it by clearing on_ready.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // Runs before any shared_ptr owns the object, so nothing here may use shared_from_this or
  // weak_from_this; that is left to stoppable_by_runtime and start. Both queues get the same
  // waker, so a command and a returned result wake the same pump_commands.
  Connection(wsd::Strand strand, std::shared_ptr<wsd::RuntimeLink> link, AmpLogin login, AmpEventSink events,
             std::optional<brevisto_types::ProxyAddress> proxy, AmpConnectOptions options, AmpConnectDone done)
      : strand_(strand),
        link_(std::move(link)),
        clock_(options.clock ? options.clock : brevisto_common::ws::system_clock()),
        login_(std::move(login)),
        events_(std::move(events)),
        proxy_(std::move(proxy)),
        profile_(std::move(options.profile)),
        bounds_(options.bounds),
        run_aside_(std::move(options.run_aside)),
        addresses_(options.addresses ? std::move(options.addresses) : std::make_shared<AmpAddressCache>()),
        unblind_inline_(options.unblind_inline),
        done_(std::move(done)),
        step_timer_(clock_, link_, strand_),
        deadline_timer_(clock_, link_, strand_),
        check_timer_(clock_, link_, strand_),
        handle_state_(std::make_shared<brevisto_common::ws::TaskHandle::State>()),
        waker_(std::make_shared<wsd::Waker>()),
        id_(++g_connection_ids) {
    waker_->link = link_;
    waker_->strand = strand_;
    commands_ = std::make_shared<detail::CommandQueue>();
    commands_->waker = waker_;
    back_ = std::make_shared<BackQueue>();
    back_->waker = waker_;
  }

  const std::shared_ptr<brevisto_common::ws::TaskHandle::State>& handle_state() const { return handle_state_; }

  // Lets the runtime's end stop this connection on its strand.
  void stoppable_by_runtime() {
    std::lock_guard lock(handle_state_->mutex);
    // The pointer is weak so that the runtime's task record doesn't keep the connection alive. The
    // stop is posted rather than called, since the runtime may end on another thread and the
    // connection's state belongs to the strand.
    handle_state_->abort = [weak = weak_from_this()] {
      if (auto self = weak.lock()) self->link_->post(self->strand_, [self] { self->stop(); });
    };
  }

  // Ends the connection from outside: a connect step fails with
  // "connection stopped", a running connection ends normally.
  void stop() {
    if (state_ == State::Running) return end(std::nullopt);
    fail(AmpError::protocol("connection stopped"));
  }

  void start(std::chrono::milliseconds timeout) {
    auto self = shared_from_this();
    // One timer covers everything from the transport up to the end of the login; finish_login
    // cancels it, and so does a failure.
    step_timer_.arm(clock_->now() + timeout, [self] {
      if (self->state_ == State::Connecting) self->fail(AmpError::protocol("connection timeout"));
    });
    const std::string url = amp_endpoint(profile_, proxy_);
    if (url.empty()) return;  // no endpoint: only the time-out ends the step
    auto target = wsd::parse_ws_url(url);
    // The URL comes from the backend profile, so one that can't be parsed is a mistake in the
    // set-up and not a network failure to report.
    if (!target) base::panic("must be valid");
    target->proxy = proxy_;
    target->host_with_port = true;
    // This subprotocol carries each WAMP message in a binary frame, which is why on_frame refuses
    // text.
    target->headers = {{"User-Agent", "brevisto_amp"}, {"Sec-WebSocket-Protocol", "wamp.2.msgpack"}};
    std::shared_ptr<boost::asio::ssl::context> tls;
    if (target->tls) tls = wsd::make_tls_context(profile_.extra_ca_pem);
    stream_ = std::make_shared<wsd::WsStream>(strand_, tls);
    wsd::async_connect_ws(stream_, *target, [self](std::string err) { self->on_transport(std::move(err)); });
  }

  // Handlers' access to the account.
  bool watch_only() const { return !login_.is_full(); }
  std::uint32_t subaccount() const { return subaccount_; }
  const AccountKeys& keys() const { return *keys_; }
  const AmpListBounds& bounds() const { return bounds_; }
  const std::shared_ptr<AmpAddressCache>& address_cache() const { return addresses_; }
  // Hands `work` off the strand.
  void run_aside(std::function<void()> work) const {
    // A hook from the options replaces the thread. Either way the work must carry copies and leave
    // the connection's fields alone; a result that changes the connection goes through back().
    if (run_aside_) return run_aside_(std::move(work));
    AsideThreads::instance().run(std::move(work));
  }
  template <class E>
  void emit(E e) {
    emit_event({id_, std::move(e)});
  }

  // The newest list applied. It holds only outputs that could be opened and that pay to the
  // account's derived addresses.
  std::vector<UnblindedUtxo> utxos;
  // Addresses already compared with the derived ones, waiting for iterate() to upload them
  // together.
  std::vector<std::string> ca_queue;
  // Starts true, so the first iterate() after the login asks for the outputs; a wallet event sets
  // it again.
  bool utxos_stale = true;
  // Outputs lists answered, and the newest one applied: a list unblinded
  // aside never replaces a newer one.
  std::uint64_t utxo_lists = 0;
  std::uint64_t utxo_list_applied = 0;
  std::size_t unblind_inline() const { return unblind_inline_; }
  const std::shared_ptr<BackQueue>& back() const { return back_; }
  void apply_utxos(std::uint64_t generation, UnblindedList list) {
    // Suppose lists 1 and 2 are both unblinded aside and 2 comes back first: the applied number
    // becomes 2, and list 1 is then dropped because 1 <= 2. Without this test the older outputs
    // would overwrite the newer ones.
    if (state_ != State::Running || generation <= utxo_list_applied) return;
    utxo_list_applied = generation;
    utxos = std::move(list.utxos);
    emit(AmpEvent::BalancesChanged{std::move(list.balances)});
  }
  // Taken from the login's answer and then replaced by each block event.
  std::uint32_t block_height = 0;

  // A table request: written now, answered through `handler` later.
  void request(std::string procedure, Value args, Handler handler, bool short_deadline = false) {
    const auto id = wamp::next_request_id();
    // The deadline counts from before the call is written: a peer may answer,
    // and a test clock move, before this strand runs on past send().
    const auto deadline = clock_->now() + (short_deadline ? Duration(kShortDeadline) : Duration(kCallDeadline));
    send(wamp::Call{id, options_timeout(), std::move(procedure), std::move(args), std::nullopt});
    // Frames are dispatched on this same strand, so the answer can't be looked up before this
    // function has entered the request. Two requests under one id would mix up their answers,
    // hence the panic.
    const bool inserted = pending_.emplace(id, Pending{deadline, std::move(handler)}).second;
    if (!inserted) base::panic("assertion failed: old_request.is_none()");
    deadlines_.emplace(deadline, id);
    arm_deadline();
  }

  // One confidential-address request per count, answered into ca_queue.
  std::expected<void, AmpError> request_ca_addresses(std::uint32_t count);

 private:
  using Duration = brevisto_common::ws::Duration;
  enum class State { Connecting, Running, Ended };

  void emit_event(AmpEvent e) {
    // The sink is null if the caller gave none, and again once close_all has run.
    if (events_) events_(std::move(e));
  }

  // ---- transport ---------------------------------------------------------

  void on_transport(std::string err) {
    // The time-out or a stop may have ended the step while the transport was still being set up.
    if (state_ != State::Connecting) return;
    if (!err.empty()) {
      // A proxy's failure is recognised only by the "socks5" at the start of the error text, so
      // that prefix has to be kept where the text is made.
      if (proxy_ && err.rfind("socks5", 0) == 0) {
        fail(AmpError::make(AmpError::Kind::ProxyError, std::move(err)));
      } else {
        fail(AmpError::ws(std::move(err)));
      }
      return;
    }
    // The connection owns the frame link, so the link's callbacks hold the connection weakly.
    // Strong pointers would make the two keep each other alive.
    std::weak_ptr<Connection> weak = weak_from_this();
    wsd::FrameEvents ev;
    ev.frame = [weak](std::string frame, bool text) {
      if (auto self = weak.lock()) self->on_frame(std::move(frame), text);
    };
    ev.read_failed = [weak](beast::error_code ec) {
      if (auto self = weak.lock()) self->on_read_failed(ec);
    };
    ev.control = [weak](websocket::frame_type kind, const websocket::close_reason& reason) {
      auto self = weak.lock();
      if (!self || kind != websocket::frame_type::close) return;
      base::log::debug(kTarget, "close event received: {}", wsd::close_frame_text(reason));
      // Remembered because the read fails after a close frame, and on_read_failed then reports the
      // close whatever the error code is.
      self->close_seen_ = true;
    };
    ev.write_failed = [weak](beast::error_code ec) {
      if (auto self = weak.lock()) self->fail(AmpError::ws(ec.message()));
    };
    // The link has to be in place before the session starts, because send() drops messages while
    // frames_ is null.
    frames_ = wsd::FrameLink::open(stream_, std::move(ev));
    start_session();
  }

  void send(const wamp::Msg& msg) {
    // A message is dropped quietly when there is no link, which is the case before the transport
    // is up and after close_all.
    if (!frames_) return;
    base::log::trace(kTarget, "send: {}", wamp::masked_text(msg));
    const auto bytes = wamp::encode(msg);
    frames_->send_binary(std::string(bytes.begin(), bytes.end()));
  }

  void on_read_failed(beast::error_code ec) {
    // How the socket ended decides the outcome. A received close frame is an error in either
    // state. A plain end of stream or a reset ends a running connection normally, but during the
    // login it fails the connect step.
    if (state_ == State::Ended) return;
    if (close_seen_ || ec == websocket::error::closed) {
      fail(AmpError::protocol("close frame message received"));
    } else if (ec == websocket::error::bad_opcode) {
      // A frame of a kind that is neither data nor a control frame.
      fail(AmpError::protocol("unexpected frame message received"));
    } else if (ec == boost::asio::error::eof || ec == boost::asio::error::connection_reset) {
      if (state_ == State::Running) {
        end(std::nullopt);
      } else {
        fail(AmpError::protocol("connection closed unexpectedly"));
      }
    } else {
      fail(AmpError::ws(ec.message()));
    }
  }

  void on_frame(std::string frame, bool text) {
    if (state_ == State::Ended) return;
    if (text) {
      fail(AmpError::protocol("unexpected text message received"));
      return;
    }
    const elements::ByteView bytes(reinterpret_cast<const std::uint8_t*>(frame.data()), frame.size());
    auto msg = wamp::decode_frame(bytes);
    if (!msg) {
      base::log::trace(kTarget, "recv: <{} undecodable bytes>", frame.size());
      fail(msg.error());
      return;
    }
    base::log::trace(kTarget, "recv: {}", wamp::masked_text(*msg));
    if (state_ == State::Connecting) {
      // The callback is moved out before it runs, because it usually sets the next expect_ and may
      // clear it through fail(); it must not destroy itself while it is running. A message that no
      // step waits for fails the login.
      auto next = std::move(expect_);
      expect_ = nullptr;
      if (next) {
        next(std::move(*msg));
      } else {
        fail(AmpError::protocol("unexpected response"));
      }
    } else {
      dispatch(std::move(*msg));
      // The handler may have marked the outputs stale or answered the last pending request, so the
      // follow-up work is looked at after each message.
      if (state_ == State::Running) iterate();
    }
  }

  // ---- login ---------------------------------------------------------------

  using Next = std::function<void(Args)>;

  // A login-time call: written now, its answer read as the next message.
  void login_call(std::string procedure, Value args, std::string empty_text, std::string fail_context, Next next,
                  std::function<void(const wamp::Error&)> on_error = nullptr) {
    const auto id = wamp::next_request_id();
    send(wamp::Call{id, Value::object(), procedure, std::move(args), std::nullopt});
    // Capturing this alone is enough: on_frame's caller holds a strong pointer while the callback
    // runs, and close_all clears expect_.
    expect_ = [this, id, empty_text = std::move(empty_text), fail_context = std::move(fail_context),
               next = std::move(next), on_error = std::move(on_error)](wamp::Msg msg) {
      if (auto* r = std::get_if<wamp::Result>(&msg)) {
        // Just one login call is in flight at a time, so another id can't be a late answer and
        // counts as a protocol error.
        if (r->request != id) return fail(AmpError::protocol("unexpected request_id"));
        if (!r->arguments) return fail(AmpError::protocol(empty_text));
        return next(Args::of(r->arguments, r->raw_arguments));
      }
      if (auto* e = std::get_if<wamp::Error>(&msg)) {
        if (e->request != id) return fail(AmpError::protocol("unexpected request_id"));
        // Lets a step read the error's own arguments, as the watch-only login does to recognise
        // refused credentials.
        if (on_error) return on_error(*e);
        return fail(AmpError::wamp(fail_context, e->error));
      }
      fail(AmpError::protocol("unexpected response"));
    };
  }

  // For the login steps: a bad argument fails the connect step right here, so the caller only has
  // to return when it gets nothing back.
  template <class T>
  std::optional<T> first(const Args& args, std::string_view name, RecordReader<T> read) {
    auto v = first_arg<T>(std::expected<Args, AmpError>(args), name, read);
    if (!v) {
      fail(v.error());
      return std::nullopt;
    }
    return std::move(*v);
  }

  void start_session() {
    // The blinding key and the network are read before Hello, so a signer that fails ends the step
    // before any message is written. A watch-only login brings both values with it.
    auto mbk = watch_only() ? std::expected<elements::MasterBlindingKey, AmpError>(
                                  std::get<1>(login_.value).master_blinding_key)
                            : signer().master_blinding_key();
    if (!mbk) return fail(mbk.error());
    master_blinding_key_ = *mbk;
    network_ = watch_only() ? std::get<1>(login_.value).network : signer().network();
    // Announces call_timeout, the feature that the timeout option of later requests relies on.
    Value details = Value::parse(
        R"({"roles":{"caller":{"features":{"call_timeout":true}},"callee":{"features":{"call_timeout":true}},"publisher":{},"subscriber":{}}})");
    send(wamp::Hello{"realm1", details});
    expect_ = [this](wamp::Msg msg) {
      auto* w = std::get_if<wamp::Welcome>(&msg);
      if (!w) return fail(AmpError::wamp("unexpected response received", wamp::json_text(msg)));
      base::log::debug(kTarget, "welcome message received, session: {}", w->session);
      if (watch_only()) {
        login_watch_only();
      } else {
        login_full(false);
      }
    };
  }

  // For a full login only: on a watch-only login std::get throws std::bad_variant_access. Callers
  // check watch_only() or run in steps that only a full login reaches.
  const AmpSigner& signer() const { return *std::get<0>(login_.value); }

  void login_watch_only() {
    const auto& wo = std::get<1>(login_.value);
    Value creds = Value::object();
    creds["username"] = wo.username;
    creds["password"] = wo.password;
    creds["minimal"] = "true";
    Value args = Value::array({"custom", creds, kUserAgent});
    login_call(
        "com.greenaddress.login.watch_only_v2", std::move(args), "empty response", "login.watch_only_v2 call failed",
        [this](Args a) {
          // The answer is either an account record or a plain false. A watch-only login has no
          // signer to register an account with, so false is final here.
          if (!a.empty() && a[0].is_boolean() && !a[0].get<bool>()) {
            base::log::debug(kTarget, "login failed, no account found");
            base::log::debug(kTarget, "authentication failed, try register...");
            return fail(AmpError::protocol("no wo account found"));
          }
          auto r = first<models::AuthenticateResult>(a, "brevisto_amp::models::AuthenticateResult",
                                                     models::read_authenticate_result);
          if (!r) return;
          base::log::info(kTarget, "watch-only login succeed");
          logged_in(std::move(*r));
        },
        [this](const wamp::Error& e) {
          if (!e.arguments || e.arguments->empty()) return fail(AmpError::protocol("empty error response"));
          const Value& a0 = (*e.arguments)[0];
          // The URI is looked for in the error's first argument and not in e.error. Only an exact
          // match with the profile's URI is reported as wrong credentials; anything else stays a
          // general call failure.
          if (a0.is_string() && a0.get<std::string>() == profile_.user_not_found_uri) {
            return fail(AmpError::of(AmpError::Kind::WrongWatchOnlyPassword));
          }
          fail(AmpError::wamp("login.watch_only_v2 call failed", e.error));
        });
  }

  // Two calls: the first asks for a challenge for the signer's address, the second sends a
  // signature over the profile's prefix followed by that challenge. The flag is false on the first
  // attempt and true after register_account, so a second "no account" answer fails instead of
  // registering again and again.
  void login_full(bool registered) {
    auto address = challenge_address(signer());
    if (!address) return fail(address.error());
    login_call("com.greenaddress.login.get_trezor_challenge", Value::array({*address, true}), "empty args",
               "get_trezor_challenge call failed", [this, registered](Args a) {
                 auto challenge = first<std::string>(a, "challenge", models::read_text);
                 if (!challenge) return;
                 base::log::debug(kTarget, "got challenge: {}", *challenge);
                 const std::uint32_t path[] = {kLoginKeyIndex};
                 auto sig = signer().sign_message(path, profile_.login_prefix + *challenge);
                 if (!sig) return fail(sig.error());
                 Value args = Value::array({elements::hex_encode(*sig), true, "GA", "", kUserAgent});
                 login_call("com.greenaddress.login.authenticate", std::move(args), "empty response",
                            "login.authenticate call failed",
                            [this, registered](Args r) { on_authenticate(std::move(r), registered); });
               });
  }

  void on_authenticate(Args a, bool registered) {
    // A plain false means the backend knows no such account. The first time this leads to
    // registration, after which the login starts over with a new challenge.
    if (!a.empty() && a[0].is_boolean() && !a[0].get<bool>()) {
      base::log::debug(kTarget, "login failed, no account found, resp: {}", a.values.dump(-1, ' ', false, Value::error_handler_t::replace));
      if (registered) return fail(AmpError::protocol("login after registration failed unexpectedly"));
      base::log::debug(kTarget, "authentication failed, try register...");
      return register_account();
    }
    auto r = first<models::AuthenticateResult>(a, "brevisto_amp::models::AuthenticateResult",
                                               models::read_authenticate_result);
    if (!r) return;
    std::string subs;
    for (const auto& s : r->subaccounts) subs += (subs.empty() ? "" : ", ") + s.debug_string();
    base::log::debug(kTarget, "green accounts: [{}]", subs);
    base::log::info(kTarget, "authenticaton succeed");
    logged_in(std::move(*r));
  }

  void register_account() {
    // The empty path gives the master key itself. Its public key and chain code are sent along
    // with the gait path; no private key leaves the signer's interface here.
    auto master = signer().xpub({});
    if (!master) return fail(master.error());
    auto gait = compute_gait_path(signer(), profile_.gait_path_key);
    if (!gait) return fail(gait.error());
    Value args = Value::array({elements::hex_encode(master->public_key()), elements::hex_encode(master->chain_code()),
                               kUserAgent, elements::hex_encode(*gait)});
    login_call("com.greenaddress.login.register", std::move(args), "empty response", "login.register call failed",
               [this](Args a) {
                 auto ok = first<bool>(a, "bool", models::read_bool);
                 if (!ok) return;
                 if (!*ok) return fail(AmpError::protocol("registration failed"));
                 base::log::info(kTarget, "registration succeed");
                 login_full(true);
               });
  }

  // Both kinds of login meet here. An existing AMP subaccount is used as it stands; without one, a
  // full login creates it, while a watch-only login fails because it can't supply the new
  // subaccount's key.
  void logged_in(models::AuthenticateResult r) {
    base::log::debug(kTarget, "authentication succeed");
    gait_path_ = r.gait_path;
    receiving_id_ = r.receiving_id;
    block_height = r.block_height;
    if (auto amp = models::amp_subaccount(r.subaccounts)) {
      // The number goes into key derivation paths later on, so it is checked before it is stored.
      if (amp->pointer > kMaxSubaccount) return fail(AmpError::protocol("invalid subaccount pointer"));
      subaccount_ = amp->pointer;
      gaid_ = amp->receiving_id;
      // A missing count is taken as 0. A backend that asks for 500 gets 20, since each address is
      // a request of its own and all are sent at once.
      ca_count_ = std::min(amp->required_ca.value_or(0), kMaxCaCount);
      if (amp->required_ca.value_or(0) > kMaxCaCount)
        base::log::warn(kTarget, "backend asks for {} ca addresses, {} requested", *amp->required_ca, kMaxCaCount);
      return finish_login();
    }
    if (watch_only()) return fail(AmpError::protocol("no wo subaccount found"));
    auto p = models::next_subaccount_number(r.subaccounts);
    if (!p || *p > kMaxSubaccount) return fail(AmpError::protocol("invalid subaccount pointer"));
    // Both steps are hardened, so the signer has to derive this key. For subaccount 1 the path is
    // 3h, 1h.
    const std::uint32_t path[] = {3 | elements::kHardened, *p | elements::kHardened};
    auto key = signer().xpub(path);
    if (!key) return fail(key.error());
    Value args = Value::array({*p, "AMP", "2of2_no_recovery", Value::array({key->to_string()}), Value::array({""})});
    login_call("com.greenaddress.txs.create_subaccount_v2", std::move(args), "empty response",
               "txs.create_subaccount_v2 call failed", [this, p = *p](Args a) {
                 auto gaid = first<std::string>(a, "text", models::read_text);
                 if (!gaid) return;
                 base::log::info(kTarget, "AMP subaccount created");
                 // Stored only after the backend has confirmed the creation, so a refused call
                 // leaves no half-made subaccount behind.
                 subaccount_ = p;
                 gaid_ = *gaid;
                 ca_count_ = kFirstCaCount;
                 finish_login();
               });
  }

  void finish_login() {
    // An address needs two account keys: the user's, from the login data or the signer, and the
    // service's, derived from the profile's root with the gait path and the subaccount.
    std::optional<elements::ExtendedKey> user;
    if (watch_only()) {
      user = std::get<1>(login_.value).amp_user_xpub;
    } else {
      auto u = user_branch_xpub(signer(), subaccount_);
      if (!u) return fail(u.error());
      user = *u;
    }
    // Without the service root no address could be derived or compared, so the login stops rather
    // than run without that check.
    if (!profile_.service_root) return fail(AmpError::protocol("no service key for this network"));
    auto service = derive_service_xpub(*profile_.service_root, network_record(network_).mainnet, gait_path_,
                                       subaccount_);
    if (!service) return fail(service.error());
    // Must come before the requests below and before the state turns to Running: the handlers call
    // keys(), which dereferences this without a test.
    keys_.emplace(AccountKeys{*user, *service, master_blinding_key_, network_});

    // These messages are written while the state is still Connecting, but it becomes Running
    // before this function returns. The answers therefore reach dispatch and not expect_.
    subscribe("com.greenaddress.blocks", &Connection::on_block_event);
    subscribe("com.greenaddress.txs.wallet_" + receiving_id_, &Connection::on_wallet_event);
    // The watch-only test matters, because request_ca_addresses returns an error for such a login
    // and that would fail it.
    if (!watch_only() && ca_count_ > 0) {
      if (auto r = request_ca_addresses(ca_count_); !r) return fail(r.error());
    }
    state_ = State::Running;
    step_timer_.cancel();
    emit(AmpEvent::Connected{subaccount_, block_height, gaid_});
    // Moved out and cleared so the outcome is reported once. From here on a failure no longer
    // reaches the caller as a result but as the Disconnected event.
    if (auto done = std::move(done_)) {
      done_ = nullptr;
      done(AmpHandle(commands_, id_, login_.is_full()));
    }
    auto self = shared_from_this();
    waker_->on_ready = [self] { self->pump_commands(); };
    // The first check tick is due at once.
    next_check_ = clock_->now();
    on_check_tick();
    // The outputs are marked stale from the start, so this turn sends the first request for them.
    iterate();
  }

  void subscribe(std::string topic, TopicHandler handler) {
    const auto id = wamp::next_request_id();
    base::log::debug(kTarget, "send subscribe request, request: {}, topic: {}", id, topic);
    Value options = Value::object();
    options["match"] = "exact";
    send(wamp::Subscribe{id, options, std::move(topic)});
    // The subscription's id is not known until the backend confirms it. The handler waits here
    // under the request id, and dispatch moves it to subscriptions_ when Subscribed arrives.
    subscribe_requests_[id] = handler;
  }

  // Like any topic handler, it returns an error when the event can't be read, and dispatch ends
  // the connection with it.
  static std::expected<void, AmpError> on_block_event(Connection& c, const Args& args) {
    auto e = first_arg<models::BlockEvent>(std::expected<Args, AmpError>(args), "brevisto_amp::models::BlockEvent",
                                           models::read_block_event);
    if (!e) return std::unexpected(e.error());
    base::log::debug(kTarget, "block callback: count: {}, block_hash: {}", e->count, e->block_hash);
    c.block_height = e->count;
    c.emit(AmpEvent::NewBlock{e->count});
    return {};
  }

  static std::expected<void, AmpError> on_wallet_event(Connection& c, const Args& args) {
    auto e = first_arg<models::TransactionEvent>(std::expected<Args, AmpError>(args),
                                                 "brevisto_amp::models::TransactionEvent",
                                                 models::read_transaction_event);
    if (!e) return std::unexpected(e.error());
    base::log::debug(kTarget, "tx callback: txhash: {}", elements::hex_encode_reversed(e->txhash));
    // Only marks the outputs; the iterate() that follows dispatch sends the request for a new
    // list.
    c.utxos_stale = true;
    c.emit(AmpEvent::NewTx{e->txhash});
    return {};
  }

  // ---- running -----------------------------------------------------------

  // What each turn of the loop does before it waits again.
  void iterate();
  void dispatch(wamp::Msg msg);
  void process_command(Command cmd);

  void pump_commands() {
    // Drains both queues each time the waker fires. Returned results go first, so a command sees
    // outputs that are already unblinded. The state is tested again after each item, as any of
    // them may have ended the connection.
    while (state_ == State::Running) {
      // Not looked at afterwards: BackQueue::push counts no senders, so an empty queue there says
      // nothing about the end of the connection.
      bool no_senders = false;
      if (auto back = back_->pop(no_senders)) {
        (*back)(*this);
        if (state_ == State::Running) iterate();
        continue;
      }
      bool closed = false;
      auto cmd = commands_->pop(closed);
      if (!cmd) {
        // The queue is empty and the last handle is gone, so no command can come any more.
        // Commands queued before that have been taken out first.
        if (closed) end(std::nullopt);
        return;
      }
      process_command(std::move(*cmd));
      if (state_ == State::Running) iterate();
    }
  }

  // The deadline timer waits for the earliest pending deadline; it is set
  // again only when that one changes.
  void arm_deadline() {
    if (deadlines_.empty()) {
      deadline_timer_.cancel();
      armed_deadline_.reset();
      return;
    }
    const Instant earliest = deadlines_.begin()->first;
    // With calls written at 0 s and 10 s the deadlines are 60 s and 70 s. Entering the second
    // leaves the timer at 60 s; an answer to the first moves it to 70 s.
    if (armed_deadline_ == earliest) return;
    armed_deadline_ = earliest;
    auto self = shared_from_this();
    deadline_timer_.arm(earliest, [self] { self->on_deadline(); });
  }

  // Takes the pending request `it` out of the table with its deadline.
  Handler take_pending(std::map<wamp::WampId, Pending>::iterator it) {
    // Erased first, because its key is read from the entry that pending_.erase destroys. The
    // request leaves both tables before its handler is called, so a handler may send new requests
    // or end the connection.
    deadlines_.erase({it->second.deadline, it->first});
    auto handler = std::move(it->second.handler);
    pending_.erase(it);
    arm_deadline();
    return handler;
  }

  void on_deadline() {
    // The timer has fired, so it no longer stands for any deadline. If this kept its value,
    // arm_deadline could take the timer for still armed and leave it unset.
    armed_deadline_.reset();
    if (state_ != State::Running || deadlines_.empty()) return;
    const auto [deadline, id] = *deadlines_.begin();
    // The request that the timer was set for may have been answered in the meantime; the earliest
    // one left then has a later deadline.
    if (deadline > clock_->now()) {
      arm_deadline();
      return;
    }
    base::log::error(kTarget, "request {} timeout", id);
    auto handler = take_pending(pending_.find(id));
    auto r = handler(*this, std::unexpected(AmpError::of(AmpError::Kind::RequestTimeout)));
    // The connection ends whatever the handler returns; the result only chooses the error that is
    // logged. end() then tells the remaining requests that the connection is closed.
    end(r ? AmpError::protocol("disconnect because of request timeout") : r.error());
  }

  void on_check_tick() {
    if (state_ != State::Running) return;
    // The answer's content is ignored. An error answer ends the connection through dispatch, and
    // silence ends it through on_deadline after 60 s.
    request("com.greenaddress.addressbook.get_my_addresses", Value::array({subaccount_}),
            [](Connection&, std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
              if (!r) return std::unexpected(r.error());
              base::log::debug(kTarget, "connection check succeed");
              return {};
            });
    // Added to the planned time and not to the current one, so late timers don't add up: ticks are
    // due at 0 s, 3000 s, 6000 s and so on from the login.
    next_check_ += kCheckPeriod;
    auto self = shared_from_this();
    check_timer_.arm(next_check_, [self] {
      self->on_check_tick();
      if (self->state_ == State::Running) self->iterate();
    });
  }

 public:
  // Ends the connection: outstanding requests are told "connection closed",
  // Disconnected is sent, the socket is dropped.
  void end(std::optional<AmpError> error) {
    if (state_ == State::Ended) return;
    // Set before the handlers run, so that a call which leads back here returns at once.
    state_ = State::Ended;
    step_timer_.cancel();
    deadline_timer_.cancel();
    check_timer_.cancel();
    // Taken into a local table, so nothing a handler does can change the map while it is walked.
    // What the handlers return no longer matters, as the connection is ending already.
    auto pending = std::move(pending_);
    pending_.clear();
    deadlines_.clear();
    armed_deadline_.reset();
    for (auto& [id, p] : pending) (void)p.handler(*this, std::unexpected(AmpError::protocol("connection closed")));
    if (error) {
      base::log::error(kTarget, "connection closed unexpectedly: {}", error->text());
    } else {
      base::log::debug(kTarget, "connection closed normally");
    }
    // Has to come before close_all, which clears the event sink.
    emit(AmpEvent::Disconnected{});
    close_all();
  }

 private:
  // A failure before the connection runs fails the connect step; later it
  // ends the connection.
  void fail(AmpError error) {
    if (state_ == State::Ended) return;
    if (state_ == State::Running) return end(std::move(error));
    // No Disconnected event is sent on this path, since Connected was never sent; the caller
    // learns of the failure through done_.
    state_ = State::Ended;
    step_timer_.cancel();
    close_all();
    // Called last, so a caller that reacts at once, for example by connecting again, finds this
    // connection already closed.
    if (auto done = std::move(done_)) {
      done_ = nullptr;
      done(std::unexpected(std::move(error)));
    }
  }

  void close_all() {
    expect_ = nullptr;
    if (frames_) frames_->close();
    frames_.reset();
    if (stream_) stream_->abort();
    stream_.reset();
    // From now on AmpHandle::send returns false, and BackQueue::push drops what is handed to it.
    commands_->close_receiver();
    back_->close_receiver();
    // Releases the strong pointer that kept the running connection alive.
    waker_->on_ready = nullptr;
    waker_->retire();
    events_ = nullptr;
    {
      // The runtime may look at the abort function from another thread, so it is cleared under the
      // state's lock.
      std::lock_guard lock(handle_state_->mutex);
      handle_state_->abort = nullptr;
    }
    handle_state_->finish();
  }

  wsd::Strand strand_;
  std::shared_ptr<wsd::RuntimeLink> link_;
  std::shared_ptr<Clock> clock_;
  AmpLogin login_;
  AmpEventSink events_;
  std::optional<brevisto_types::ProxyAddress> proxy_;
  AmpBackendProfile profile_;
  AmpListBounds bounds_;
  std::function<void(std::function<void()>)> run_aside_;
  std::shared_ptr<AmpAddressCache> addresses_;
  std::size_t unblind_inline_;
  AmpConnectDone done_;
  // The timers are built from clock_, link_ and strand_. Members are initialised in the order of
  // declaration, so those three have to stay above.
  wsd::StrandTimer step_timer_;
  wsd::StrandTimer deadline_timer_;
  wsd::StrandTimer check_timer_;
  std::shared_ptr<brevisto_common::ws::TaskHandle::State> handle_state_;
  std::shared_ptr<wsd::Waker> waker_;
  std::shared_ptr<detail::CommandQueue> commands_;
  std::shared_ptr<BackQueue> back_;
  std::uint64_t id_;

  State state_ = State::Connecting;
  std::shared_ptr<wsd::WsStream> stream_;
  std::shared_ptr<wsd::FrameLink> frames_;
  bool close_seen_ = false;
  // Takes the next message during the login and is null when none is expected. Once the connection
  // runs, dispatch is used instead.
  std::function<void(wamp::Msg)> expect_;

  elements::MasterBlindingKey master_blinding_key_{};
  AmpNetwork network_ = AmpNetwork::Liquid;
  std::string gait_path_;
  std::string receiving_id_;
  std::string gaid_;
  std::uint32_t subaccount_ = 0;
  std::uint32_t ca_count_ = 0;
  // Empty until finish_login sets it, and not changed after that.
  std::optional<AccountKeys> keys_;

  std::map<wamp::WampId, Pending> pending_;
  std::set<std::pair<Instant, wamp::WampId>> deadlines_;  // of pending_, earliest first
  // The time that deadline_timer_ is set for, or empty when it is not running.
  std::optional<Instant> armed_deadline_;
  std::map<wamp::WampId, TopicHandler> subscribe_requests_;
  std::map<wamp::WampId, TopicHandler> subscriptions_;
  Instant next_check_{};
};

// ---- handlers ----------------------------------------------------------------

std::expected<AmpAddress, AmpError> address_of(const Connection& c, std::uint32_t pointer, std::uint32_t branch) {
  auto a = derive_account_address(c.keys(), pointer);
  if (!a) return std::unexpected(a.error());
  // The branch is passed on as the backend gave it; neither the path nor the script is derived
  // from it.
  return AmpAddress{user_path(c.subaccount(), pointer), a->address, c.keys().service_xpub, a->witness_script, pointer,
                    branch};
}

// The backend is not trusted on ownership in the history either: an
// endpoint counts as the account's only when it names this subaccount and
// its script is the address derived for its pointer. An input names the
// output it spends by `prevsubaccount` and `prevpointer`.
std::expected<void, AmpError> keep_own_endpoints(const AccountKeys& keys, std::uint32_t subaccount,
                                                models::Transactions& page, std::size_t max_endpoints) {
  // Counted over the whole page and before any derivation, so an oversized page costs no key work.
  // Endpoints not marked relevant count too.
  std::size_t endpoints = 0;
  for (const auto& tx : page.list) endpoints += tx.eps.size();
  if (endpoints > max_endpoints) return std::unexpected(AmpError::protocol("too many endpoints in a transaction page"));
  // Endpoints repeat their pointers; each is derived once.
  std::map<std::uint32_t, std::optional<elements::Bytes>> scripts;
  for (auto& tx : page.list) {
    for (auto& ep : tx.eps) {
      if (!ep.is_relevant) continue;
      // An input that lacks the prev fields falls back to the endpoint's own subaccount and
      // pointer.
      const std::uint32_t ep_subaccount = ep.is_output ? ep.subaccount : ep.prevsubaccount.value_or(ep.subaccount);
      const std::uint32_t ep_pointer = ep.is_output ? ep.pointer : ep.prevpointer.value_or(ep.pointer);
      bool own = false;
      if (ep_subaccount == subaccount) {
        // Endpoints with pointers 5, 5 and 9 need two derivations. A pointer that can't be derived
        // stays in the map without a script, so it is not tried again and matches nothing.
        auto [it, fresh] = scripts.try_emplace(ep_pointer);
        if (fresh) {
          if (auto a = derive_account_address(keys, ep_pointer)) it->second = std::move(a->script_pubkey);
        }
        own = it->second && *it->second == ep.script;
      }
      if (!own) {
        base::log::error(kTarget, "transaction {} lists an endpoint that is not the account's (pointer {})",
                         elements::hex_encode_reversed(tx.txhash), ep_pointer);
        // The endpoint stays in the page and only loses its mark, so the transaction is still
        // listed in full.
        ep.is_relevant = false;
      }
    }
  }
  return {};
}

// An output that can't be opened or isn't the account's is logged by unblind_utxo and left out of
// both the list and the balances; the others still count. It reads nothing but its arguments, so
// it can run on any thread.
UnblindedList unblind_all(const AccountKeys& keys, const std::vector<models::Utxo>& list) {
  UnblindedList out;
  for (const auto& u : list) {
    auto un = unblind_utxo(keys, u);
    if (!un) continue;
    auto& sum = out.balances[un->secrets.asset];
    // Tested by subtraction so that the test itself can't wrap. With M as the largest value, a sum
    // of M-5 and an output of 10 give M-5 > M-10, and the balance is held at M. The output is kept
    // in the list all the same.
    if (sum > std::numeric_limits<std::uint64_t>::max() - un->secrets.value) {
      base::log::error(kTarget, "balance overflow in {}:{}", elements::hex_encode_reversed(un->txid), un->vout);
      sum = std::numeric_limits<std::uint64_t>::max();
    } else {
      sum += un->secrets.value;
    }
    out.utxos.push_back(std::move(*un));
  }
  return out;
}

// Success means that the requests were sent, not that any address was uploaded. Each answer adds
// one address to ca_queue, and iterate() uploads them later. A count of 0 sends nothing.
std::expected<void, AmpError> Connection::request_ca_addresses(std::uint32_t count) {
  if (watch_only()) return std::unexpected(AmpError::protocol("can't upload CA addresses from watch-only session"));
  base::log::debug(kTarget, "upload {} ca addresses", count);
  for (std::uint32_t i = 0; i < count; ++i) {
    request("com.greenaddress.vault.fund", Value::array({subaccount_, true, "p2wsh"}),
            [](Connection& c, std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
              auto ra = first_arg<models::ReceiveAddress>(r, "brevisto_amp::models::ReceiveAddress",
                                                          models::read_receive_address);
              if (!ra) return std::unexpected(ra.error());
              auto a = derive_account_address(c.keys(), ra->pointer);
              if (!a) return std::unexpected(a.error());
              // Returned as an error of the handler, a mismatch ends the connection, and the
              // address doesn't reach the queue.
              if (a->witness_script != ra->script) {
                return std::unexpected(AmpError::protocol("backend address does not match the derived one"));
              }
              c.ca_queue.push_back(a->address.to_string());
              return {};
            });
  }
  return {};
}

void Connection::iterate() {
  if (state_ != State::Running) return;
  if (utxos_stale) {
    request("com.greenaddress.txs.get_all_unspent_outputs", Value::array({0u, subaccount_}),
            [](Connection& c, std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
              auto list = first_arg<std::vector<models::Utxo>>(r, "Vec<brevisto_amp::models::Utxo>", models::read_utxos);
              if (!list) return std::unexpected(list.error());
              // A list past the bound is refused alone: the connection and
              // the outputs it holds stay as they were, and the next change
              // of the account asks again.
              if (list->size() > c.bounds().unspent_outputs) {
                base::log::error(kTarget, "unspent outputs refused: too many unspent outputs ({}, at most {})",
                                 list->size(), c.bounds().unspent_outputs);
                return {};
              }
              // Numbered on the strand as the answers arrive, so a higher number is a newer list
              // no matter when its unblinding ends.
              const std::uint64_t generation = ++c.utxo_lists;
              if (list->size() <= c.unblind_inline()) {
                // A short list is cheaper to open here than to hand over, and its outputs are in
                // place when this handler returns.
                c.apply_utxos(generation, unblind_all(c.keys(), *list));
                return {};
              }
              // Each output is a range proof to open: a large account's list
              // is unblinded aside, and the connection goes on meanwhile.
              c.run_aside([back = c.back(), keys = c.keys(), list = std::move(*list), generation] {
                auto unblinded = unblind_all(keys, list);
                // The lambda is mutable because it moves the result out, so it may run only once.
                // It gets the connection as an argument and holds no pointer to it; if the
                // connection ends first, the push drops it.
                back->push([generation, u = std::move(unblinded)](Connection& conn) mutable {
                  conn.apply_utxos(generation, std::move(u));
                });
              });
              return {};
            });
    // Cleared when the request is sent and not when it is answered. A wallet event that arrives in
    // between sets it again, and a second list is requested instead of the change being missed.
    utxos_stale = false;
  }
  // Waiting for pending_ to empty gathers the addresses into one upload: with 20 requested, the
  // first 19 answers only fill the queue. Any other open request, such as the outputs list, delays
  // the upload as well.
  if (!ca_queue.empty() && pending_.empty()) {
    base::log::debug(kTarget, "send {} ca addresses...", ca_queue.size());
    auto queue = std::move(ca_queue);
    // A moved-from vector has no promised content, and an address left in it would be uploaded
    // twice.
    ca_queue.clear();
    const auto n = queue.size();
    request("com.greenaddress.txs.upload_authorized_assets_confidential_address",
            Value::array({subaccount_, Value(queue)}),
            [n](Connection&, std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
              auto ok = first_arg<bool>(r, "bool", models::read_bool);
              if (!ok) return std::unexpected(ok.error());
              if (!*ok) return std::unexpected(AmpError::protocol("uploading ca addresses failed"));
              base::log::debug(kTarget, "uploading {} ca addresses succeed", n);
              return {};
            });
  }
}

// Handles messages once the connection runs. Kinds that only a client sends, or that belong to the
// login, end the connection; Abort and Goodbye end it with the reason they carry.
void Connection::dispatch(wamp::Msg msg) {
  std::visit(
      [&](auto& m) {
        using M = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<M, wamp::Hello>) {
          end(AmpError::protocol("unexpected hello message received"));
        } else if constexpr (std::is_same_v<M, wamp::Welcome>) {
          end(AmpError::protocol("unexpected welcome message received"));
        } else if constexpr (std::is_same_v<M, wamp::Subscribe>) {
          end(AmpError::protocol("unexpected subscribe message received"));
        } else if constexpr (std::is_same_v<M, wamp::Unsubscribe>) {
          end(AmpError::protocol("unexpected unsubscribe message received"));
        } else if constexpr (std::is_same_v<M, wamp::Unsubscribed>) {
          end(AmpError::protocol("unexpected unsubscribed event received"));
        } else if constexpr (std::is_same_v<M, wamp::Call>) {
          end(AmpError::protocol("unexpected call message received"));
        } else if constexpr (std::is_same_v<M, wamp::Abort>) {
          end(AmpError::wamp("abort message received", m.reason));
        } else if constexpr (std::is_same_v<M, wamp::Goodbye>) {
          end(AmpError::wamp("goodbye message received", m.reason));
        } else if constexpr (std::is_same_v<M, wamp::Subscribed>) {
          base::log::debug(kTarget, " subscribed sucesfully, request: {}, subscription: {}", m.request,
                           m.subscription);
          auto it = subscribe_requests_.find(m.request);
          // A confirmation that matches no waiting request is ignored.
          if (it == subscribe_requests_.end()) return;
          subscriptions_[m.subscription] = it->second;
          subscribe_requests_.erase(it);
        } else if constexpr (std::is_same_v<M, wamp::Event>) {
          auto it = subscriptions_.find(m.subscription);
          if (it == subscriptions_.end()) {
            base::log::error(kTarget, "unknown subscription received");
            return;
          }
          if (!m.arguments) {
            base::log::error(kTarget, "arguments is empty in subscription");
            return;
          }
          if (auto r = it->second(*this, Args::of(m.arguments, m.raw_arguments)); !r) end(r.error());
        } else if constexpr (std::is_same_v<M, wamp::Result>) {
          auto it = pending_.find(m.request);
          // An answer that matches no pending request is ignored too, so it can't reach a handler
          // twice.
          if (it == pending_.end()) return;
          auto handler = take_pending(it);
          std::expected<Args, AmpError> args = m.arguments ? std::expected<Args, AmpError>(Args::of(m.arguments, m.raw_arguments))
                                                           : std::unexpected(AmpError::protocol("arguments is empty"));
          // An error returned by a handler ends the connection. Handlers made by replying() hand
          // their error to the command's caller and return success, so they don't.
          if (auto r = handler(*this, std::move(args)); !r) end(r.error());
        } else if constexpr (std::is_same_v<M, wamp::Error>) {
          switch (m.type) {
            // Without its subscriptions the connection would miss blocks and transactions
            // unnoticed, so a refused one ends it.
            case wamp::code::kSubscribe: end(AmpError::protocol("subscribe failed: " + m.error)); return;
            case wamp::code::kUnsubscribe: end(AmpError::wamp("unsubscribe failed", m.error)); return;
            case wamp::code::kCall: {
              auto it = pending_.find(m.request);
              if (it == pending_.end()) {
                base::log::error(kTarget, "unknown request: {}", m.request);
                return;
              }
              auto handler = take_pending(it);
              if (!m.arguments || m.arguments->empty()) {
                end(AmpError::protocol("empty args"));
                return;
              }
              // The error text is the only argument, or the second of the
              // (URI, text) pair the backend usually sends.
              const Value& a = *m.arguments;
              if (a.size() == 1 && !a[0].is_string()) {
                end(AmpError::msgpack("String", "invalid type, expected a string"));
                return;
              }
              if (a.size() > 1 && (!a[0].is_string() || !a[1].is_string())) {
                end(AmpError::msgpack("(String, String)", "invalid type, expected a string"));
                return;
              }
              // The two tests above leave only strings here, so get<std::string>() can't meet
              // another type. For a pair the second element is taken, and further ones are
              // ignored.
              const Value& text = a.size() == 1 ? a[0] : a[1];
              if (auto r = handler(*this, std::unexpected(AmpError::wamp("green backend", text.get<std::string>())));
                  !r) {
                end(r.error());
              }
              return;
            }
            default: base::log::error(kTarget, "unknown response type: {}", m.type); return;
          }
        }
      },
      msg);
}

// Wraps a command's reply: the handler answers it and the loop goes on.
template <class T, class F>
Handler replying(Reply<T> reply, F make) {
  // An error from make goes to the command's caller alone, so one refused command leaves the
  // connection running. A time-out still ends it, in on_deadline.
  return [reply = std::move(reply), make = std::move(make)](Connection& c,
                                                            std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
    reply(make(c, std::move(r)));
    return {};
  };
}

// Commands that can be answered from the connection's own state reply at once. The others write a
// request and move their reply into its handler, so several may be open together and be answered
// in any order.
void Connection::process_command(Command cmd) {
  std::visit(
      [&](auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, Command::NewAddress>) {
          request("com.greenaddress.vault.fund", Value::array({subaccount_, true, "p2wsh"}),
                  replying<AmpAddress>(std::move(c.reply), [](Connection& conn, std::expected<Args, AmpError> r)
                                                               -> std::expected<AmpAddress, AmpError> {
                    auto ra = first_arg<models::ReceiveAddress>(r, "brevisto_amp::models::ReceiveAddress",
                                                                models::read_receive_address);
                    if (!ra) return std::unexpected(ra.error());
                    auto a = address_of(conn, ra->pointer, ra->branch);
                    if (!a) return std::unexpected(a.error());
                    // The address handed out is the locally derived one; the backend supplies the
                    // pointer, and its script must equal the derived script.
                    if (a->witness_script != ra->script) {
                      return std::unexpected(AmpError::protocol("backend address does not match the derived one"));
                    }
                    base::log::debug(kTarget, "new address {}, pointer: {}", a->address.to_string(), a->pointer);
                    return a;
                  }));
        } else if constexpr (std::is_same_v<C, Command::PreviousAddresses>) {
          // Up to the bound's hundreds of thousands of derivations, once per
          // account (the cache keeps them): done aside, so the connection
          // goes on serving meanwhile.
          request("com.greenaddress.addressbook.get_my_addresses", Value::array({subaccount_}),
                  [reply = std::move(c.reply)](Connection& conn,
                                               std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
                    auto list = first_arg<std::vector<models::PreviousAddress>>(
                        r, "Vec<brevisto_amp::models::PreviousAddress>", models::read_previous_addresses);
                    if (!list) {
                      reply(std::unexpected(list.error()));
                      return {};
                    }
                    auto top = models::highest_previous_address(*list);
                    // The cache derives each address from pointer 0 to the highest one, so the
                    // cost follows that pointer and not the list's length: a single entry at
                    // pointer 99999 takes 100000 derivations. A bound of N admits pointers up to
                    // N-1, which is N addresses.
                    if (top && top->pointer >= conn.bounds().previous_addresses) {
                      reply(std::unexpected(AmpError::protocol("too many previous addresses")));
                      return {};
                    }
                    // The reply is given from the thread that did the work, not from the strand.
                    // Everything it needs is copied in, so it still comes if the connection ends
                    // meanwhile.
                    conn.run_aside([reply, cache = conn.address_cache(), keys = conn.keys(),
                                    subaccount = conn.subaccount(), list = std::move(*list)] {
                      reply(cache->addresses(keys, subaccount, list));
                    });
                    return {};
                  });
        } else if constexpr (std::is_same_v<C, Command::UnspentOutputs>) {
          // Answers with a copy of the last applied list and asks the backend nothing. The list is
          // empty until the first one is applied, and may lag behind while a new one is fetched or
          // unblinded.
          c.reply(utxos);
        } else if constexpr (std::is_same_v<C, Command::SignTx>) {
          Value args = Value::array({elements::hex_encode(c.tx.serialize()), Value::object(),
                                     models::blinding_nonces_value(c.blinding_nonces)});
          // The arguments above are built first, because this moves the transaction away. It is
          // kept until the answer comes, to be compared with what the backend returns.
          auto sent = std::make_shared<elements::Transaction>(std::move(c.tx));
          request(c.send ? "com.greenaddress.vault.send_raw_tx" : "com.greenaddress.vault.sign_raw_tx",
                  std::move(args),
                  replying<elements::Transaction>(
                      std::move(c.reply),
                      [sent](Connection&, std::expected<Args, AmpError> r) -> std::expected<elements::Transaction, AmpError> {
                        auto out = first_arg<models::Output>(r, "brevisto_amp::models::Output", models::read_output);
                        if (!out) return std::unexpected(out.error());
                        auto bytes = elements::hex_decode(out->tx);
                        if (!bytes) return std::unexpected(AmpError::protocol("invalid hex in tx"));
                        auto tx = elements::Transaction::parse(*bytes);
                        if (!tx) return std::unexpected(AmpError::protocol("can't deserialize tx"));
                        // The co-signed transaction is handed on only if it still spends the same
                        // inputs to the same outputs as the one sent.
                        if (!same_unsigned_transaction(*sent, *tx)) {
                          return std::unexpected(AmpError::protocol("co-signed transaction differs from the one sent"));
                        }
                        return *tx;
                      }));
        } else if constexpr (std::is_same_v<C, Command::TransactionPage>) {
          request("com.greenaddress.txs.get_list_v3", Value::array({subaccount_, c.since}),
                  replying<models::Transactions>(std::move(c.reply), [](Connection& conn, std::expected<Args, AmpError> r) {
                    auto page = first_arg<models::Transactions>(r, "brevisto_amp::models::Transactions",
                                                                models::read_transactions);
                    if (!page) return page;
                    if (auto kept = keep_own_endpoints(conn.keys(), conn.subaccount(), *page, conn.bounds().page_endpoints); !kept)
                      return std::expected<models::Transactions, AmpError>(std::unexpected(kept.error()));
                    return page;
                  }));
        } else if constexpr (std::is_same_v<C, Command::BlockHeight>) {
          c.reply(block_height);
        } else if constexpr (std::is_same_v<C, Command::UploadCa>) {
          // The reply tells whether the requests could be sent; a watch-only login gets its error
          // here. The upload itself follows later, in iterate().
          c.reply(request_ca_addresses(c.count));
        } else if constexpr (std::is_same_v<C, Command::Broadcast>) {
          request("com.greenaddress.vault.broadcast_raw_tx", Value::array({c.tx_hex}),
                  replying<models::BroadcastResult>(std::move(c.reply), [](Connection&, std::expected<Args, AmpError> r) {
                    return first_arg<models::BroadcastResult>(r, "brevisto_amp::models::BroadcastResult",
                                                              models::read_broadcast_result);
                  }));
        } else if constexpr (std::is_same_v<C, Command::SyncCustom>) {
          request("com.greenaddress.addressbook.sync_custom", Value::array({c.first, c.second}),
                  replying<void>(std::move(c.reply),
                                 [](Connection&, std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
                                   auto ok = first_arg<bool>(r, "bool", models::read_bool);
                                   if (!ok) return std::unexpected(ok.error());
                                   if (!*ok) return std::unexpected(AmpError::protocol("unexpected error"));
                                   return {};
                                 }));
        } else if constexpr (std::is_same_v<C, Command::Keys>) {
          if (keys_) {
            c.reply(*keys_);
          } else {
            c.reply(std::unexpected(AmpError::protocol("no subaccount")));
          }
        } else if constexpr (std::is_same_v<C, Command::Check>) {
          request(
              "com.greenaddress.addressbook.get_my_addresses", Value::array({subaccount_}),
              [reply = std::move(c.reply)](Connection&, std::expected<Args, AmpError> r) -> std::expected<void, AmpError> {
                if (r) {
                  // An answer is enough; the address list in it is not read.
                  reply({});
                  return {};
                }
                reply(std::unexpected(r.error()));
                // The caller has been given the actual error. Returning one here as well ends the
                // connection, so a check that fails for any reason counts as a dead connection.
                return std::unexpected(AmpError::of(AmpError::Kind::RequestTimeout));
              },
              true);
        }
      },
      cmd.value);
}

}  // namespace

// kept_ holds the address of pointer q at index q without gaps, so only the pointers past its end
// are derived. With 5 addresses kept and a highest listed pointer of 7, the call derives 5, 6 and
// 7 and returns 8 addresses. The lock is held throughout, so two calls at once for one account
// don't derive the same addresses twice.
std::expected<std::vector<AmpAddress>, AmpError> AmpAddressCache::addresses(
    const AccountKeys& keys, std::uint32_t subaccount, const std::vector<models::PreviousAddress>& list) {
  auto top = models::highest_previous_address(list);
  if (!top) return std::vector<AmpAddress>{};
  // A child of an extended public key can only be derived with an index below the hardened range.
  // The limit also keeps the loop below from wrapping past the largest 32-bit number.
  if (top->pointer >= elements::kHardened) return std::unexpected(AmpError::protocol("invalid address pointer"));
  std::lock_guard lock(mutex_);
  // The two extended keys are set together, so testing user_xpub_ is enough before service_xpub_
  // is read.
  const bool same_account = user_xpub_ && *user_xpub_ == keys.user_xpub && *service_xpub_ == keys.service_xpub &&
                            blinding_key_ == keys.master_blinding_key && subaccount_ == subaccount;
  // One account is kept at a time; asking for another drops the addresses of the first.
  if (!same_account) {
    kept_.clear();
    user_xpub_ = keys.user_xpub;
    service_xpub_ = keys.service_xpub;
    blinding_key_ = keys.master_blinding_key;
    subaccount_ = subaccount;
  }
  const std::size_t end = static_cast<std::size_t>(top->pointer) + 1;
  if (kept_.size() < end) kept_.reserve(end);
  for (auto q = static_cast<std::uint32_t>(kept_.size()); q <= top->pointer; ++q) {
    auto a = derive_account_address(keys, q);
    // The addresses derived so far stay in kept_, still without gaps, and a later call goes on
    // from there.
    if (!a) return std::unexpected(a.error());
    kept_.push_back(AmpAddress{user_path(subaccount, q), std::move(a->address), keys.service_xpub,
                               std::move(a->witness_script), q, top->branch});
  }
  // The listed addresses must be the ones derived here.
  for (const auto& p : list) {
    // The index is in range because no listed pointer is above the highest one. A mismatch fails
    // the call but leaves kept_ as it is, since its entries come from the keys and not from the
    // list.
    if (kept_[p.pointer].witness_script != p.script) {
      return std::unexpected(AmpError::protocol("backend address does not match the derived one"));
    }
  }
  // kept_ can be longer than this list needs, after an earlier list with a higher pointer, so only
  // the part up to the highest listed pointer is copied.
  std::vector<AmpAddress> out(kept_.begin(), kept_.begin() + static_cast<std::ptrdiff_t>(end));
  // A kept address may carry the branch of an earlier list, so the copies all get that of the
  // present one.
  for (auto& a : out) a.branch = top->branch;
  return out;
}

std::size_t AmpAddressCache::kept() const {
  // addresses() may be adding to kept_ on another thread.
  std::lock_guard lock(mutex_);
  return kept_.size();
}

// Works on a cache of its own that is dropped at the end, so each call derives from pointer 0
// again.
std::expected<std::vector<AmpAddress>, AmpError> derive_previous_addresses(
    const AccountKeys& keys, std::uint32_t subaccount, const std::vector<models::PreviousAddress>& list) {
  AmpAddressCache once;
  return once.addresses(keys, subaccount, list);
}

// Gives nothing, after logging why, when the output can't be opened or doesn't pay to the account.
// Asset and value must be both explicit or both commitments; a mix is refused.
std::optional<UnblindedUtxo> unblind_utxo(const AccountKeys& keys, const models::Utxo& u) {
  const std::string outpoint = fmt::format("{}:{}", elements::hex_encode_reversed(u.txhash), u.pt_idx);
  UnblindedUtxo out;
  out.block_height = u.block_height;
  out.output.asset = u.asset_tag;
  out.output.value = u.commitment;
  out.output.nonce = u.nonce_commitment;
  out.output.script_pubkey = u.script;
  if (u.surj_proof) out.output.witness.surjection_proof = *u.surj_proof;
  if (u.range_proof) out.output.witness.range_proof = *u.range_proof;
  // For an explicit output both blinding factors stay zero, as there is nothing to open.
  if (u.asset_tag.is_explicit() && u.commitment.is_explicit()) {
    out.secrets.asset = *u.asset_tag.id();
    out.secrets.value = *u.commitment.amount();
  } else if (u.asset_tag.is_commitment() && u.commitment.is_commitment()) {
    // SLIP-77 derives a separate blinding key for each script from the master blinding key, so the
    // output's own script is what selects the key. A missing range proof is passed on as empty
    // bytes.
    const auto key = elements::slip77_blinding_private_key(keys.master_blinding_key, u.script);
    auto r = zkp::unblind_output(key, u.nonce_commitment.bytes(), u.script, u.asset_tag.bytes(), u.commitment.bytes(),
                                 u.range_proof.value_or(elements::Bytes{}));
    if (!r) {
      base::log::error(kTarget, "unblinding {} failed: {}", outpoint, zkp::text(r.error()));
      return std::nullopt;
    }
    out.secrets = TxOutSecrets{r->asset, r->abf, r->value, r->vbf};
  } else {
    base::log::error(kTarget, "mixed confidential/non-confidential values in {}", outpoint);
    return std::nullopt;
  }
  auto a = derive_account_address(keys, u.pointer);
  if (!a) {
    base::log::error(kTarget, "output {} has an invalid pointer", outpoint);
    return std::nullopt;
  }
  // The backend is not trusted on ownership: the output must pay to the
  // address derived for its pointer.
  if (a->script_pubkey != u.script) {
    base::log::error(kTarget, "output {} does not pay to the account's address {}", outpoint, u.pointer);
    return std::nullopt;
  }
  out.witness_script = a->witness_script;
  out.redeem_script = a->redeem_script;
  out.script_pubkey = a->script_pubkey;
  out.subaccount = u.subaccount;
  out.pointer = u.pointer;
  out.txid = u.txhash;
  out.vout = u.pt_idx;
  return out;
}

// Outputs, version and lock time must match in full, and the inputs must be the same ones in the
// same order. Of each input only the outpoint, sequence, peg-in mark and issuance are compared,
// because co-signing adds data to the rest.
bool same_unsigned_transaction(const elements::Transaction& sent, const elements::Transaction& returned) {
  if (sent.version != returned.version || sent.locktime != returned.locktime ||
      sent.inputs.size() != returned.inputs.size() || sent.outputs != returned.outputs) {
    return false;
  }
  for (std::size_t i = 0; i < sent.inputs.size(); ++i) {
    const auto& a = sent.inputs[i];
    const auto& b = returned.inputs[i];
    if (a.prevout != b.prevout || a.sequence != b.sequence || a.is_pegin != b.is_pegin || a.issuance != b.issuance) {
      return false;
    }
  }
  return true;
}

// The onion URL is chosen only if a proxy is given, it equals a default-constructed ProxyAddress
// and the profile has such a URL. Any other proxy still leads to the clearnet URL, which start()
// then reaches through that proxy. The result may be empty.
std::string amp_endpoint(const AmpBackendProfile& profile, const std::optional<brevisto_types::ProxyAddress>& proxy) {
  if (proxy && *proxy == brevisto_types::ProxyAddress{} && !profile.onion_url.empty()) return profile.onion_url;
  return profile.clearnet_url;
}

// Returns at once; the outcome goes to done, and for a connection that got through, later ends are
// told by events.
void amp_connect(brevisto_common::ws::Runtime& runtime, AmpLogin login, AmpEventSink events,
                 std::optional<brevisto_types::ProxyAddress> proxy, std::chrono::milliseconds timeout,
                 AmpConnectOptions options, AmpConnectDone done) {
  auto strand = boost::asio::make_strand(runtime.impl().io);
  auto conn = std::make_shared<Connection>(strand, wsd::runtime_link(runtime), std::move(login), std::move(events),
                                           std::move(proxy), std::move(options), std::move(done));
  // Needs the finished shared_ptr, and comes before the registration so that the runtime finds an
  // abort function as soon as it knows the task.
  conn->stoppable_by_runtime();
  wsd::register_task(runtime, conn->handle_state());
  // start() has to run on the strand like everything else that touches the state. The captured
  // pointer keeps the connection alive until then.
  wsd::runtime_link(runtime)->post(strand, [conn, timeout] { conn->start(timeout); });
}

// Blocks the calling thread until the connect step is decided. It must not be called on a thread
// the runtime needs for the connection's strand, or the wait would hold up the very work it waits
// for.
std::expected<AmpHandle, AmpError> amp_connect_wait(brevisto_common::ws::Runtime& runtime, AmpLogin login,
                                                    AmpEventSink events,
                                                    std::optional<brevisto_types::ProxyAddress> proxy,
                                                    std::chrono::milliseconds timeout, AmpConnectOptions options) {
  auto [reply, future] = make_reply<AmpHandle>();
  amp_connect(runtime, std::move(login), std::move(events), std::move(proxy), timeout, std::move(options),
              [reply = std::move(reply)](std::expected<AmpHandle, AmpError> r) { reply(std::move(r)); });
  return future.get();
}

}  // namespace brevisto_amp

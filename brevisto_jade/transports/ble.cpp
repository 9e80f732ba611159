/*
 * Puts all Bluetooth work on one thread: connections and the factory queue messages through
 * BleSender and block on a promise until BleClient::run() answers. BleClient::create() makes a new
 * channel and stores its two ends in process-wide slots; run() takes the receiver out of its slot,
 * so it works once per create(). Either end can close the channel: run() stops when no sender is
 * left and the queue is empty, and senders get an error once the receiver is destroyed. Scanning
 * starts on demand and ends before a device is opened or after a spell without need.
 */
#include "brevisto_jade/transports/ble.h"

#include "base/log.h"

namespace brevisto_jade::transports {

namespace log = base::log;

namespace {

constexpr std::string_view kBleTarget = "brevisto_jade::transports::ble";
constexpr std::string_view kBridgeLogTarget = "brevisto_jade::transports::ble::bridge_log";
constexpr std::size_t kWritePiece = 500;

}  // namespace

// Shared by the two ends, with each field guarded by `mu`. `senders` counts the living BleSender
// objects, and `receiver` turns false for good when the receiving end is destroyed.
struct BleChannelState {
  std::mutex mu;
  std::condition_variable cv;
  std::deque<BleMsg> queue;
  int senders = 0;
  bool receiver = true;
};

namespace {

class BleReceiver {
 public:
  explicit BleReceiver(std::shared_ptr<BleChannelState> state) : state_(std::move(state)) {}
  // A moved-from receiver has a null state, which the destructor skips. Otherwise taking the
  // receiver out of its global slot would close the channel.
  BleReceiver(BleReceiver&&) = default;
  ~BleReceiver() {
    if (!state_) return;
    std::deque<BleMsg> dropped;
    {
      std::lock_guard lock(state_->mu);
      state_->receiver = false;
      // The messages are moved out and destroyed after the lock is released. Destroying their
      // promises wakes callers blocked in request() with a broken-promise error.
      dropped.swap(state_->queue);
    }
  }
  enum class Outcome { Message, Timeout, Closed };
  // Waits for a message, at most `timeout` when given.
  Outcome recv(BleMsg& out, std::optional<std::chrono::milliseconds> timeout) {
    std::unique_lock lock(state_->mu);
    auto ready = [&] { return !state_->queue.empty() || state_->senders == 0; };
    if (timeout) {
      if (!state_->cv.wait_for(lock, *timeout, ready)) return Outcome::Timeout;
    } else {
      state_->cv.wait(lock, ready);
    }
    // Messages queued before the last sender went away are still delivered; Closed is reported
    // once the queue is empty.
    if (state_->queue.empty()) return Outcome::Closed;
    out = std::move(state_->queue.front());
    state_->queue.pop_front();
    return Outcome::Message;
  }

 private:
  std::shared_ptr<BleChannelState> state_;
};

// Never destroyed: the BLE client's thread and the exports use them until
// the process is gone, and a destroyed sender would close the channel
// under a running client.
std::mutex g_sender_mu;
std::optional<BleSender>& g_sender = *new std::optional<BleSender>;
std::mutex g_receiver_mu;
std::optional<BleReceiver>& g_receiver = *new std::optional<BleReceiver>;

}  // namespace

BleSender::BleSender(std::shared_ptr<BleChannelState> state) : state_(std::move(state)) {
  std::lock_guard lock(state_->mu);
  ++state_->senders;
}

// Delegates to the main constructor so that the copy is counted as well.
BleSender::BleSender(const BleSender& other) : BleSender(other.state_) {}

BleSender::~BleSender() {
  std::lock_guard lock(state_->mu);
  // A receiver waiting without a time limit would otherwise never notice that the last sender is
  // gone.
  if (--state_->senders == 0) state_->cv.notify_all();
}

bool BleSender::send(BleMsg msg) const {
  std::lock_guard lock(state_->mu);
  if (!state_->receiver) return false;
  state_->queue.push_back(std::move(msg));
  state_->cv.notify_all();
  return true;
}

JadeResult<BleReply> BleSender::request(BleMsg::Kind kind, std::string jade_id, Bytes data) const {
  BleMsg msg{kind, std::move(jade_id), std::move(data), std::make_shared<std::promise<JadeResult<BleReply>>>()};
  // Taken before sending, because the message and its promise are moved into the queue. From then
  // on the receiving side alone owns the promise, so dropping the message breaks it. The wait
  // below has no time limit, so calling this on the thread of run() would block forever.
  auto future = msg.reply->get_future();
  if (!send(std::move(msg))) return jade_error("sending on a closed channel");
  try {
    return future.get();
  } catch (const std::future_error&) {
    return jade_error("receiving on a closed channel");
  }
}

std::optional<BleSender> ble_current_sender() {
  std::lock_guard lock(g_sender_mu);
  // Hands out a copy, which counts as a sender and keeps the channel open for as long as it lives.
  return g_sender;
}

std::string ble_device_name(std::string_view id) {
  while (id.starts_with("ble:")) id.remove_prefix(4);
  return std::string(id);
}

// A second call replaces both slots. The old channel loses its stored sender, so an earlier run()
// ends once the remaining copies are gone too.
std::shared_ptr<BleClient> BleClient::create(std::shared_ptr<BleApi> api, std::shared_ptr<JadeClock> clock) {
  auto state = std::make_shared<BleChannelState>();
  {
    std::lock_guard lock(g_sender_mu);
    g_sender.reset();
    g_sender.emplace(state);
  }
  {
    std::lock_guard lock(g_receiver_mu);
    g_receiver.reset();
    g_receiver.emplace(state);
  }
  return std::shared_ptr<BleClient>(new BleClient(std::move(api), clock ? std::move(clock) : system_jade_clock()));
}

JadeResult<void> BleClient::run() {
  std::optional<BleReceiver> receiver;
  {
    std::lock_guard lock(g_receiver_mu);
    if (!g_receiver) return jade_error("MSG_RECEIVER must be already initialized");
    receiver.emplace(std::move(*g_receiver));
    g_receiver.reset();
  }
  BleApi& api = *api_;
  std::optional<std::chrono::steady_clock::time_point> scan_started;

  auto start_scan_if_needed = [&]() -> BleResult<void> {
    if (!scan_started) {
      if (auto r = api.start_scan(); !r) return r;
    }
    // Renewed on each call, even when the scan is already active, so the value means "last needed"
    // and repeated port listings prolong the scan.
    scan_started = clock_->now();
    return {};
  };
  auto stop_scan_if_active = [&] {
    if (!scan_started) return;
    scan_started.reset();
    if (auto r = api.stop_scan(); !r) log::error(kBleTarget, "stop scan failed: {}", r.error().msg);
  };
  auto device_ports = [&]() -> BleResult<std::vector<JadePortInfo>> {
    auto names = api.device_names();
    if (!names) return std::unexpected(names.error());
    std::vector<JadePortInfo> out;
    for (auto& n : *names) out.push_back({"ble:" + n, n, {}});
    return out;
  };
  auto fail = [](const BleApiError& e) { return JadeResult<BleReply>(jade_error(e.msg)); };

  for (;;) {
    BleMsg msg;
    // During a scan the wait ends after a second so that the scan's age is checked below; without
    // one the thread sleeps until a message arrives.
    const auto outcome = receiver->recv(msg, scan_started ? std::optional(std::chrono::milliseconds(1000)) : std::nullopt);
    if (outcome == BleReceiver::Outcome::Closed) return jade_error("channel must be open");
    if (outcome == BleReceiver::Outcome::Message) {
      JadeResult<BleReply> reply = BleReply{};
      switch (msg.kind) {
        case BleMsg::Kind::Ports: {
          if (auto s = start_scan_if_needed(); !s) {
            reply = fail(s.error());
            break;
          }
          auto ports = device_ports();
          reply = ports ? JadeResult<BleReply>(BleReply(std::move(*ports))) : fail(ports.error());
          break;
        }
        case BleMsg::Kind::Open: {
          const auto start = clock_->now();
          bool failed = false;
          // Looks for the device every 100 ms for up to 30 s, first without scanning in case it is
          // already known. Other messages wait meanwhile. If the time runs out, open is tried
          // anyway and its result becomes the answer.
          while (clock_->now() - start < std::chrono::seconds(30)) {
            auto ports = device_ports();
            if (!ports) {
              reply = fail(ports.error());
              failed = true;
              break;
            }
            bool listed = false;
            // Compared by device name, so "ble:ble:Jade ABC" finds "Jade ABC" at once.
            const std::string wanted = ble_device_name(msg.jade_id);
            for (const auto& p : *ports) listed = listed || p.port_name == wanted;
            if (listed) break;
            if (auto s = start_scan_if_needed(); !s) {
              reply = fail(s.error());
              failed = true;
              break;
            }
            clock_->sleep_for(std::chrono::milliseconds(100));
          }
          if (failed) break;
          stop_scan_if_active();
          auto opened = api.open(ble_device_name(msg.jade_id));
          reply = opened ? JadeResult<BleReply>(BleReply{}) : fail(opened.error());
          break;
        }
        case BleMsg::Kind::Write: {
          // 1200 bytes go out as pieces of 500, 500 and 200. A failure stops the loop, but pieces
          // already written are not taken back.
          for (std::size_t at = 0; at < msg.data.size(); at += kWritePiece) {
            const std::size_t n = std::min(kWritePiece, msg.data.size() - at);
            auto w = api.write(ble_device_name(msg.jade_id), Bytes(msg.data.begin() + at, msg.data.begin() + at + n));
            if (!w) {
              reply = fail(w.error());
              break;
            }
          }
          break;
        }
        case BleMsg::Kind::Read: {
          auto r = api.read(ble_device_name(msg.jade_id));
          reply = r ? JadeResult<BleReply>(BleReply(std::move(*r))) : fail(r.error());
          break;
        }
        case BleMsg::Kind::Close: {
          if (auto c = api.close(ble_device_name(msg.jade_id)); !c) log::error(kBleTarget, "close failed: {}", c.error().msg);
          break;
        }
      }
      // Close messages sent by a connection's destructor carry no promise.
      if (msg.reply) msg.reply->set_value(std::move(reply));
    }
    // Reached after messages and time-outs alike, so an unneeded scan ends about 10 to 11 s after
    // its last use.
    if (scan_started && clock_->now() - *scan_started > std::chrono::seconds(10)) stop_scan_if_active();
  }
}

void ble_log(std::string_view msg) { log::info(kBridgeLogTarget, "{}", msg); }

// Posts the close without waiting, so destruction does not block. If the client has already gone,
// send() returns false and nothing more happens.
BleConnection::~BleConnection() { sender_.send(BleMsg{BleMsg::Kind::Close, jade_id_, {}, nullptr}); }

JadeResult<void> BleConnection::write(ByteView bytes) {
  auto r = sender_.request(BleMsg::Kind::Write, jade_id_, Bytes(bytes.begin(), bytes.end()));
  if (!r) return std::unexpected(r.error());
  return {};
}

JadeResult<Bytes> BleConnection::read() {
  auto r = sender_.request(BleMsg::Kind::Read, jade_id_);
  if (!r) return std::unexpected(r.error());
  if (auto* b = std::get_if<Bytes>(&*r)) return std::move(*b);
  return Bytes{};
}

JadeResult<std::vector<JadePortInfo>> BleTransportFactory::ports() {
  auto r = sender_.request(BleMsg::Kind::Ports, {});
  if (!r) return std::unexpected(r.error());
  if (auto* p = std::get_if<std::vector<JadePortInfo>>(&*r)) return std::move(*p);
  return std::vector<JadePortInfo>{};
}

// Blocks until the client has dealt with the open request, which can include the whole 30 s
// search. The connection gets this factory's sender and posts its later reads and writes through
// it.
JadeResult<std::unique_ptr<JadeConnection>> BleTransportFactory::connect(std::string_view jade_id) {
  auto r = sender_.request(BleMsg::Kind::Open, std::string(jade_id));
  if (!r) return std::unexpected(r.error());
  return std::unique_ptr<JadeConnection>(new BleConnection(sender_, std::string(jade_id)));
}

}  // namespace brevisto_jade::transports

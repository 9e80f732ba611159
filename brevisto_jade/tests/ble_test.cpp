/*
 * Drives the BLE client from both ends: through the C-style bridge with a fake host that relays
 * bytes to a TCP test peer, and directly with a recording API and a stepped clock. Each client
 * runs on a thread of its own and takes requests from the process-wide current sender. Creating
 * another client replaces that sender, and the old run ends once no copy is left. The tests
 * therefore drop their senders in an inner block before they join the thread, and read what was
 * recorded by the run after that join or after a request has returned.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "brevisto_jade/jade_mng.h"
#include "brevisto_jade/transports/ble.h"
#include "brevisto_jade/transports/ble_bridge.h"
#include "testing/jade/jade_peer.h"

namespace brevisto_jade {
namespace {

namespace bb = ble_bridge;
using transports::BleMsg;

// The test host: one device, "Jade ABC", whose bytes it carries to the TCP
// test peer; what the library called is kept in order.
struct Host {
  // Taken by call() and by the write callback, which run on the client's thread while the test
  // body runs on another.
  std::mutex mu;
  std::vector<std::string> calls;
  std::vector<std::size_t> write_sizes;
  std::vector<std::string> names = {"Jade ABC"};
  std::uint16_t peer_port = 0;
  // The socket to the test peer, -1 while no device is open.
  int fd = -1;
  // Calls are counted by write_sizes.size(), so clearing that list restarts the count, and -1
  // matches no call.
  int fail_write_at = -1;      // the write call (0-based) that fails with code 1
  bool internal_read = false;  // read reports code 2
  int freed = 0;

  void call(std::string c) {
    std::lock_guard lock(mu);
    calls.push_back(std::move(c));
  }
};
// The callbacks are plain function pointers and cannot capture a host, so they find it here. It
// must be set before the first callback can run and stay set until the last one has.
Host* g_host = nullptr;

// Builds the buffer through the bridge, so that the bridge's own buffer_free can release it later.
BridgeBuffer host_buffer(const Bytes& b) {
  BridgeCallStatus st{0, {0, 0, nullptr}};
  return bb::buffer_from_bytes(HostBytes{static_cast<std::int32_t>(b.size()), b.data()}, &st);
}
// Copies the text out and frees the buffer, so `b` must not be used after the call. Some callbacks
// call it just to release a name they don't need.
std::string host_text(BridgeBuffer b) {
  std::string s(reinterpret_cast<const char*>(b.data), static_cast<std::size_t>(b.len));
  BridgeCallStatus st{};
  bb::buffer_free(b, &st);
  return s;
}
// Code 1 carries an encoded API error, while the other code used here, 2, carries the message as
// plain bytes. The reader of error_buf has to pick the decoding by the code.
void host_fail(BridgeCallStatus* st, std::int8_t code, const std::string& msg) {
  st->code = code;
  st->error_buf = host_buffer(code == 1 ? bb::encode_error({msg}) : Bytes(msg.begin(), msg.end()));
}

// Entries are matched to the struct's fields by position, so their order is fixed. A callback
// gives its answer through the result or status pointer, and it frees the buffers it is handed.
const BleApiCallbacks kCallbacks = {
    [](std::uint64_t, void*, BridgeCallStatus*) { g_host->call("start_scan"); },
    [](std::uint64_t, void*, BridgeCallStatus*) { g_host->call("stop_scan"); },
    [](std::uint64_t, BridgeBuffer* result, BridgeCallStatus*) {
      g_host->call("device_names");
      *result = host_buffer(bb::encode_text_list(g_host->names));
    },
    [](std::uint64_t, BridgeBuffer name, void*, BridgeCallStatus* st) {
      const std::string n = host_text(name);
      g_host->call("open " + n);
      // An expected failure, code 1: the text reaches the requester as an ordinary error and the
      // client keeps running.
      if (n != "Jade ABC") return host_fail(st, 1, "no such device: " + n);
      g_host->fd = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      a.sin_port = htons(g_host->peer_port);
      a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (::connect(g_host->fd, reinterpret_cast<sockaddr*>(&a), sizeof(a)) != 0) host_fail(st, 1, "connect failed");
    },
    [](std::uint64_t, BridgeBuffer name, BridgeBuffer buf, void*, BridgeCallStatus* st) {
      host_text(name);
      // Decoding reads from buf, so it has to come before the free; the decoded bytes are used
      // further down.
      auto bytes = bb::decode_byte_list(ByteView(buf.data, buf.len));
      BridgeCallStatus fs{};
      bb::buffer_free(buf, &fs);
      std::lock_guard lock(g_host->mu);
      if (static_cast<int>(g_host->write_sizes.size()) == g_host->fail_write_at) {
        // The failed call is recorded too, as size 0. With fail_write_at = 1 the list becomes 500,
        // 0.
        g_host->write_sizes.push_back(0);
        return host_fail(st, 1, "write failed");
      }
      g_host->write_sizes.push_back(bytes->size());
      // With no socket the piece is counted and dropped, which lets a test write without opening a
      // device. MSG_NOSIGNAL keeps a closed peer from killing the process with SIGPIPE.
      if (g_host->fd >= 0) (void)!::send(g_host->fd, bytes->data(), bytes->size(), MSG_NOSIGNAL);
    },
    [](std::uint64_t, BridgeBuffer name, BridgeBuffer* result, BridgeCallStatus* st) {
      host_text(name);
      if (g_host->internal_read) return host_fail(st, 2, "radio is gone");
      Bytes got;
      pollfd p{g_host->fd, POLLIN, 0};
      // Waits at most 1 ms. Silence, a closed peer and a receive error all come out as an empty
      // list and not as a failure.
      if (g_host->fd >= 0 && ::poll(&p, 1, 1) > 0) {
        got.resize(1024);
        const ssize_t n = ::recv(g_host->fd, got.data(), got.size(), 0);
        got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
      }
      *result = host_buffer(bb::encode_byte_list(got));
    },
    [](std::uint64_t, BridgeBuffer name, void*, BridgeCallStatus*) {
      g_host->call("close " + host_text(name));
      if (g_host->fd >= 0) ::close(g_host->fd);
      // Later reads and writes test for -1, so they won't touch a descriptor number the system may
      // have given out again.
      g_host->fd = -1;
    },
    [](std::uint64_t) { ++g_host->freed; },
};

// Owns the peer, the host and one running client. A test calls start, works with the current
// sender, lets its copies go and calls finish.
class BleBridge : public ::testing::Test {
 protected:
  void SetUp() override {
    g_host = &host;
    host.peer_port = peer.port();
    bb::init_callbacks(&kCallbacks);
  }
  void TearDown() override {
    // Callbacks are withdrawn before the pointer they use is cleared.
    bb::init_callbacks(nullptr);
    g_host = nullptr;
  }
  // Starts a client on a thread of its own; the result of its run.
  void start() {
    BridgeCallStatus st{0, {0, 0, nullptr}};
    client = bb::client_new(42, &st);
    ASSERT_EQ(st.code, 0);
    // The thread gets a handle of its own, because finish frees `client` while the run is still
    // going.
    void* running = bb::client_clone(client, &st);
    runner = std::thread([this, running] { bb::client_run(running, &run_status); });
  }
  // Ends the running client: a new client takes the channel's last sender.
  std::string finish() {
    BridgeCallStatus st{0, {0, 0, nullptr}};
    bb::client_free(client, &st);
    void* next = bb::client_new(43, &st);
    // Must follow client_new: until the old sender is replaced the run has no reason to end, and
    // the join would wait for good. run_status is read only after it.
    runner.join();
    bb::client_free(next, &st);
    return run_status.code == 2 ? host_text(run_status.error_buf) : std::string();
  }

  brevisto_testing::jade::JadePeer peer;
  Host host;
  void* client = nullptr;
  std::thread runner;
  BridgeCallStatus run_status{0, {0, 0, nullptr}};
};

TEST_F(BleBridge, CarriesAJadesBytesThroughTheHost) {
  start();
  {
    // The block destroys the sender, the registry and the Jade before finish; a sender still held
    // would keep the channel open and the runner alive.
    auto sender = transports::ble_current_sender();
    ASSERT_TRUE(sender);
    JadeTransports registry({std::make_shared<transports::BleTransportFactory>(*sender)}, [](auto) {});
    auto ports = registry.ports();
    ASSERT_TRUE(ports);
    ASSERT_EQ(ports->size(), 1u);
    EXPECT_EQ((*ports)[0].jade_id, "ble:Jade ABC");
    auto jade = JadeMng::create(registry, "ble:ble:Jade ABC");  // every leading "ble:" goes
    ASSERT_TRUE(jade);
    auto info = (*jade)->get_version_info();
    ASSERT_TRUE(info) << info.error().text();
    EXPECT_EQ(info->jade_version, "1.0.27");
  }
  // A closed channel is how a run normally ends here, and the bridge reports it as code 2 with
  // this text.
  EXPECT_EQ(finish(), "channel must be open");
  std::vector<std::string> calls = host.calls;
  // Ports started a scan; the open found the device listed and stopped it.
  ASSERT_GE(calls.size(), 5u);
  EXPECT_EQ(calls[0], "start_scan");
  EXPECT_EQ(calls[1], "device_names");
  EXPECT_EQ(calls[2], "device_names");
  EXPECT_EQ(calls[3], "stop_scan");
  EXPECT_EQ(calls[4], "open Jade ABC");
  EXPECT_EQ(calls.back(), "close Jade ABC");
  // One for client 42 from start and one for client 43 from finish.
  EXPECT_EQ(host.freed, 2);  // each host handle released once
}

TEST_F(BleBridge, WritesInPiecesAndReportsHostFailures) {
  start();
  {
    auto sender = *transports::ble_current_sender();
    EXPECT_TRUE(sender.request(BleMsg::Kind::Write, "ble:Jade ABC", Bytes(1200, 7)));
    // 1200 bytes go out in pieces of at most 500: 500 + 500 + 200. No device was opened, so the
    // host only counts them.
    EXPECT_EQ(host.write_sizes, (std::vector<std::size_t>{500, 500, 200}));
    host.write_sizes.clear();
    EXPECT_TRUE(sender.request(BleMsg::Kind::Write, "ble:Jade ABC", Bytes{}));
    EXPECT_TRUE(host.write_sizes.empty());
    // The list is empty again, so 1 means the second piece of the next write.
    host.fail_write_at = 1;
    auto failed = sender.request(BleMsg::Kind::Write, "ble:Jade ABC", Bytes(1200, 7));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().text(), "write failed");
    EXPECT_EQ(host.write_sizes.size(), 2u);  // the third piece is never sent
    host.internal_read = true;
    auto read = sender.request(BleMsg::Kind::Read, "ble:Jade ABC");
    ASSERT_FALSE(read);
    // A code 2 message arrives inside a longer text, so it is searched for, unlike the code 1 text
    // above, which arrives unchanged.
    EXPECT_NE(read.error().text().find("radio is gone"), std::string::npos);
  }
  finish();
}

TEST(BleBridgeBuffers, ContentsAndOwnership) {
  BridgeCallStatus st{0, {0, 0, nullptr}};
  EXPECT_EQ(bb::kContractVersion, 26u);
  BridgeBuffer five = bb::buffer_alloc(5, &st);
  EXPECT_EQ(five.len, 5u);
  EXPECT_EQ(Bytes(five.data, five.data + 5), Bytes(5, 0));
  five.data[0] = 9;
  // The 100 is room on top of the length, so at least 5 + 100 = 105. `five` is given up here and
  // only `grown` is freed.
  BridgeBuffer grown = bb::buffer_reserve(five, 100, &st);
  EXPECT_EQ(grown.len, 5u);
  EXPECT_GE(grown.capacity, 105u);
  EXPECT_EQ(grown.data[0], 9);
  bb::buffer_free(grown, &st);
  EXPECT_EQ(st.code, 0);

  // The count comes first as four big-endian bytes, then the contents.
  EXPECT_EQ(bb::encode_byte_list(Bytes{1, 2, 3}), (Bytes{0, 0, 0, 3, 1, 2, 3}));
  Bytes names = bb::encode_text_list({"a"});
  names.push_back(0);
  EXPECT_FALSE(bb::decode_text_list(names));  // bytes left over
  EXPECT_FALSE(bb::decode_byte_list(Bytes{0xff, 0xff, 0xff, 0xff}));  // negative count
  Bytes bad_variant = bb::encode_error({"x"});
  // Byte 3 is the low byte of the big-endian variant number, which makes the number 2.
  bad_variant[3] = 2;
  EXPECT_EQ(bb::decode_error(bad_variant).error().text(), "unknown BleApiError variant 2");

  // A null pointer with nonzero sizes is refused by a status and not a crash; the error text comes
  // in a buffer that needs its own free.
  BridgeBuffer broken{1, 2, nullptr};
  bb::buffer_free(broken, &st);
  EXPECT_EQ(st.code, 2);
  bb::buffer_free(st.error_buf, &st);

  EXPECT_NE(bb::checksum(bb::Item::FuncLog), bb::checksum(bb::Item::MethodBleClientRun));
}

TEST(BleBridgeRun, ASecondRunHasNoReceiver) {
  Host host;
  g_host = &host;
  bb::init_callbacks(&kCallbacks);
  auto c = transports::BleClient::create(bb::host_ble_api(1));
  std::thread t([&] { (void)c->run(); });
  {
    auto sender = transports::ble_current_sender();
    // The answer proves that the first run already holds the receiver. Without this wait the
    // second run could get it first and block this thread.
    ASSERT_TRUE(sender->request(BleMsg::Kind::Ports, {}));  // the first run serves
  }
  auto second = c->run();
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().text(), "MSG_RECEIVER must be already initialized");
  auto next = transports::BleClient::create(nullptr);  // takes the running client's last sender
  t.join();
  c.reset();
  // The host handle goes with the last reference to the first client; `next` was made without an
  // API and has no handle to release.
  EXPECT_EQ(host.freed, 1);
  g_host = nullptr;
  bb::init_callbacks(nullptr);
}

}  // namespace
}  // namespace brevisto_jade

namespace brevisto_jade {
namespace {

// Time that moves only when the client sleeps.
class StepClock final : public JadeClock {
 public:
  // Waiting costs no real time: a 100 ms sleep just moves the next reading by 100 ms.
  std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::time_point{} + elapsed_; }
  void sleep_for(std::chrono::milliseconds d) override { elapsed_ += d; }
  std::uint64_t unix_seconds() const override { return 1700000000; }

 private:
  std::chrono::milliseconds elapsed_{0};
};

// Lists a device with another name, so a search for "Jade ABC" runs until it gives up. The list of
// calls has no lock and is read after the runner is joined.
class RecordingApi final : public transports::BleApi {
 public:
  transports::BleResult<void> start_scan() override { return note("start_scan"); }
  transports::BleResult<void> stop_scan() override { return note("stop_scan"); }
  transports::BleResult<std::vector<std::string>> device_names() override {
    note("device_names");
    return std::vector<std::string>{"Other"};
  }
  transports::BleResult<void> open(const std::string& n) override { return note("open " + n); }
  transports::BleResult<void> write(const std::string&, const Bytes&) override { return {}; }
  transports::BleResult<Bytes> read(const std::string&) override { return Bytes{}; }
  transports::BleResult<void> close(const std::string& n) override { return note("close " + n); }
  std::vector<std::string> calls;

 private:
  transports::BleResult<void> note(std::string c) {
    calls.push_back(std::move(c));
    return {};
  }
};

TEST(BleClientOpen, ADeviceThatNeverShowsUpIsOpenedAfterThirtySeconds) {
  auto api = std::make_shared<RecordingApi>();
  auto client = transports::BleClient::create(api, std::make_shared<StepClock>());
  std::thread runner([&] { (void)client->run(); });
  {
    auto sender = *transports::ble_current_sender();
    EXPECT_TRUE(sender.request(BleMsg::Kind::Open, "ble:Jade ABC"));
  }
  transports::BleClient::create(nullptr);  // ends the runner
  runner.join();
  const auto& calls = api->calls;
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "start_scan"), 1);
  // 30,000 ms / 100 ms = 300 polls under the stepped clock.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "device_names"), 300);  // every 100 ms for 30 s
  ASSERT_GE(calls.size(), 2u);
  // The scan is stopped before the open, and the open is tried although the name was never listed.
  // As these are the last two calls, ending the run adds none.
  EXPECT_EQ(calls[calls.size() - 2], "stop_scan");
  EXPECT_EQ(calls.back(), "open Jade ABC");
}

}  // namespace
}  // namespace brevisto_jade

/*
 * Checks how serial port records become Jade ids and how requests travel over a serial line. The
 * listing test passes fixed records through the filter, the factory and the registry. The other
 * test needs a real terminal device, so PtyBridge opens a pseudo-terminal, whose slave name is
 * listed as a Jade port, and its thread carries bytes between the master side and the TCP peer.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "brevisto_jade/jade_mng.h"
#include "brevisto_jade/transports/serial.h"
#include "testing/jade/jade_peer.h"

namespace brevisto_jade {
namespace {

using transports::SerialPortRecord;
using transports::SerialTransportFactory;

TEST(JadeSerial, ListsOnlyJadeUsbPortsWithTheirIds) {
  const std::vector<SerialPortRecord> ports = {
      {"/dev/ttyS0", std::nullopt, std::nullopt, ""},         // built in
      {"/dev/ttyUSB0", 0x10c4, 0xea60, "ABC123"},
      {"/dev/ttyUSB1", 0x1234, 0x5678, "X"},                 // another adapter
      {"/dev/ttyACM0", 0x303a, 0x1001, ""},                  // no serial number
      {"/dev/ttyUSB2", 0x1a86, 0x55d4, "AB-12-CD"},
  };
  auto jades = transports::jade_serial_ports(ports);
  ASSERT_EQ(jades.size(), 3u);
  EXPECT_EQ(jades[0].jade_id, "0x10c4-0xea60-ABC123");
  // A missing serial number becomes "unknown" in the id, while the serial_number field stays
  // empty.
  EXPECT_EQ(jades[1].jade_id, "0x303a-0x1001-unknown");
  EXPECT_EQ(jades[1].serial_number, "");
  EXPECT_EQ(jades[2].jade_id, "0x1a86-0x55d4-AB-12-CD");

  SerialTransportFactory f([&] { return JadeResult<std::vector<SerialPortRecord>>(ports); });
  for (const auto& j : jades) EXPECT_TRUE(f.matches(j.jade_id)) << j.jade_id;
  // Matching is on the form of the id: the hex must be lower case and the serial part must not be
  // empty.
  for (const char* other : {"tcp:127.0.0.1:1", "ble:Jade", "a-b-c", "0x10C4-0xea60-A", "0x10c4-0xea60-"})
    EXPECT_FALSE(f.matches(other)) << other;
  // This id has the right form, so the failure comes from looking it up among the listed ports.
  EXPECT_EQ(f.connect("0x10c4-0xea60-NOPE").error().text(), "jade device not found");

  JadeTransports registry({std::make_shared<SerialTransportFactory>(f)}, [](auto) {});
  auto merged = registry.ports();
  ASSERT_TRUE(merged);
  EXPECT_EQ(merged->front().jade_id, "0x10c4-0xea60-ABC123");  // sorted by id
}

// A pseudo-terminal whose master side is carried to the TCP test peer.
class PtyBridge {
 public:
  explicit PtyBridge(std::uint16_t peer_port) {
    char name[256];
    EXPECT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
    termios t{};
    tcgetattr(slave_, &t);
    // Without raw mode the terminal would echo input, translate line ends and act on control
    // characters, which would corrupt binary messages.
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
    slave_name_ = name;
    tcp_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(peer_port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::connect(tcp_, reinterpret_cast<sockaddr*>(&a), sizeof(a)), 0);
    EXPECT_EQ(pipe(stop_), 0);
    thread_ = std::thread([this] { run(); });
  }
  // The byte in the pipe wakes the poll, which has no time limit. The descriptors are closed after
  // the join, since run() uses them until it returns.
  ~PtyBridge() {
    (void)!::write(stop_[1], "x", 1);
    thread_.join();
    for (int fd : {master_, slave_, tcp_, stop_[0], stop_[1]}) ::close(fd);
  }
  const std::string& slave_name() const { return slave_name_; }

 private:
  void run() {
    char buf[4096];
    for (;;) {
      pollfd p[3] = {{master_, POLLIN, 0}, {tcp_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (::poll(p, 3, -1) < 0) return;
      if (p[2].revents) return;
      if (p[0].revents & POLLIN) {
        const ssize_t n = ::read(master_, buf, sizeof(buf));
        if (n > 0) (void)!::send(tcp_, buf, static_cast<std::size_t>(n), MSG_NOSIGNAL);
      }
      if (p[1].revents & POLLIN) {
        const ssize_t n = ::recv(tcp_, buf, sizeof(buf), 0);
        if (n <= 0) return;
        (void)!::write(master_, buf, static_cast<std::size_t>(n));
      }
    }
  }
  // The bridge keeps its own slave descriptor open, so the master does not report a hang-up
  // whenever the transport closes the port.
  int master_ = -1, slave_ = -1, tcp_ = -1;
  int stop_[2] = {-1, -1};
  std::string slave_name_;
  std::thread thread_;
};

TEST(JadeSerial, TalksToTheDeviceThroughTheSerialPort) {
  brevisto_testing::jade::JadePeer peer;
  PtyBridge bridge(peer.port());
  const std::string name = bridge.slave_name();
  auto factory = std::make_shared<SerialTransportFactory>([name] {
    return JadeResult<std::vector<SerialPortRecord>>(std::vector<SerialPortRecord>{{name, 0x10c4, 0xea60, "AB-12"}});
  });
  JadeTransports registry({factory}, [](auto) {});
  auto jade = JadeMng::create(registry, "0x10c4-0xea60-AB-12");
  ASSERT_TRUE(jade) << jade.error().text();
  auto info = (*jade)->get_version_info();
  ASSERT_TRUE(info) << info.error().text();
  EXPECT_EQ(info->jade_version, "1.0.27");
  auto mbk = (*jade)->get_master_blinding_key();
  ASSERT_TRUE(mbk) << mbk.error().text();
  EXPECT_EQ(mbk->size(), 32u);
}

}  // namespace
}  // namespace brevisto_jade

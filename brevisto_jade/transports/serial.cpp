/*
 * Finds serial ports whose USB ids belong to a Jade and runs a raw byte link over the one chosen.
 * Listing goes through libserialport, while the open port is driven directly with termios, poll,
 * read and write on a descriptor owned by the connection. The factory obtains records from its
 * lister, filters them into ids and port names, and repeats that listing on connect to turn an id
 * back into a path. The descriptor is non-blocking, so waiting happens in poll with one shared
 * timeout, and an empty read means nothing has arrived yet.
 */
#include "brevisto_jade/transports/serial.h"

#include <fcntl.h>
#include <libserialport.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/log.h"

namespace brevisto_jade::transports {

namespace {

constexpr std::string_view kSerialTarget = "brevisto_jade::transports::serial";
constexpr unsigned kTimeoutMs = 100;

// SP_ERR_FAIL is the code for which libserialport keeps a message from the operating system, so
// only that case asks for it. The text is copied before the library's buffer is freed, and
// trailing line ends are cut so it fits into a one-line error.
std::unexpected<JadeError> sp_failure(sp_return r) {
  if (r == SP_ERR_FAIL) {
    char* msg = sp_last_error_message();
    std::string text = msg ? msg : "serial port failure";
    if (msg) sp_free_error_message(msg);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return jade_error(text);
  }
  switch (r) {
    case SP_ERR_ARG: return jade_error("invalid serial port argument");
    case SP_ERR_MEM: return jade_error("serial port out of memory");
    case SP_ERR_SUPP: return jade_error("serial port operation not supported");
    default: return jade_error("serial port failure");
  }
}

// Upper-case digits are refused because serial_jade_id prints lower case and connect compares ids
// as plain text.
bool hex4(std::string_view s) {
  if (s.size() != 4) return false;
  for (char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

}  // namespace

JadeResult<std::vector<SerialPortRecord>> list_system_serial_ports() {
  sp_port** list = nullptr;
  if (auto r = sp_list_ports(&list); r != SP_OK) return sp_failure(r);
  std::vector<SerialPortRecord> out;
  // The array from libserialport ends with a null pointer. Name and serial number are copied into
  // strings, so the records outlive sp_free_port_list below.
  for (sp_port** p = list; *p; ++p) {
    SerialPortRecord rec;
    rec.name = sp_get_port_name(*p);
    if (sp_get_port_transport(*p) == SP_TRANSPORT_USB) {
      int vid = 0, pid = 0;
      // If the ids cannot be read, both optionals stay empty and jade_serial_ports later passes
      // over the port; the listing itself still succeeds.
      if (sp_get_port_usb_vid_pid(*p, &vid, &pid) == SP_OK) {
        rec.vendor_id = static_cast<std::uint16_t>(vid);
        rec.product_id = static_cast<std::uint16_t>(pid);
      }
      if (const char* sn = sp_get_port_usb_serial(*p)) rec.serial_number = sn;
    }
    out.push_back(std::move(rec));
  }
  sp_free_port_list(list);
  return out;
}

bool is_jade_usb_id(std::uint16_t v, std::uint16_t p) {
  static constexpr std::pair<std::uint16_t, std::uint16_t> kIds[] = {
      {0x10c4, 0xea60}, {0x1a86, 0x55d4}, {0x0403, 0x6001}, {0x1a86, 0x7523}, {0x303a, 0x4001}, {0x303a, 0x1001}};
  // Vendor and product must match as a pair: 0x1a86 with 0x7523 is accepted, but 0x1a86 with
  // 0x6001 is not, although both numbers occur in the table.
  for (const auto& [vid, pid] : kIds)
    if (vid == v && pid == p) return true;
  return false;
}

std::string serial_jade_id(std::uint16_t v, std::uint16_t p, std::string_view serial_number) {
  // For 0x10c4, 0xea60 and no serial number this gives "0x10c4-0xea60-unknown". The zero padding
  // keeps the prefix at 14 characters, which matches relies on.
  return fmt::format("0x{:04x}-0x{:04x}-{}", v, p, serial_number.empty() ? std::string_view("unknown") : serial_number);
}

std::vector<JadePortInfo> jade_serial_ports(const std::vector<SerialPortRecord>& ports) {
  std::vector<JadePortInfo> out;
  for (const auto& p : ports) {
    if (!p.vendor_id || !p.product_id || !is_jade_usb_id(*p.vendor_id, *p.product_id)) continue;
    out.push_back({serial_jade_id(*p.vendor_id, *p.product_id, p.serial_number), p.name, p.serial_number});
  }
  return out;
}

JadeResult<std::vector<JadePortInfo>> SerialTransportFactory::ports() {
  auto ports = lister_();
  if (!ports) return std::unexpected(ports.error());
  return jade_serial_ports(*ports);
}

// The fixed part takes 14 characters: "0x" at 0, digits at 2 to 5, "-0x" at 6, digits at 9 to 12
// and "-" at 13. Requiring more than 14 leaves at least one character for the serial number and
// keeps the later indexing in range.
bool SerialTransportFactory::matches(std::string_view id) const {
  return id.size() > 14 && id.substr(0, 2) == "0x" && hex4(id.substr(2, 4)) && id.substr(6, 3) == "-0x" &&
         hex4(id.substr(9, 4)) && id[13] == '-';
}

JadeResult<std::unique_ptr<JadeConnection>> SerialTransportFactory::connect(std::string_view jade_id) {
  base::log::debug(kSerialTarget, "open Jade port {}", jade_id);
  // Ports are listed afresh because the system may have renamed a device since its id was handed
  // out. The first port with an equal id wins.
  auto ports = this->ports();
  if (!ports) return std::unexpected(ports.error());
  const JadePortInfo* found = nullptr;
  for (const auto& p : *ports) {
    if (p.jade_id == jade_id) {
      found = &p;
      break;
    }
  }
  if (!found) return jade_error("jade device not found");
  return open_serial_port(found->port_name);
}

JadeResult<std::unique_ptr<JadeConnection>> open_serial_port(const std::string& path) {
  // O_NOCTTY keeps the port from becoming the process's controlling terminal, and O_NONBLOCK
  // leaves the waiting to poll.
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return jade_error(std::strerror(errno));
  termios t{};
  if (::tcgetattr(fd, &t) != 0) {
    // close may overwrite errno, so the cause is saved first.
    const int err = errno;
    ::close(fd);
    return jade_error(std::strerror(err));
  }
  ::cfmakeraw(&t);
  t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS | CSIZE);
  // CLOCAL ignores the modem control lines and CREAD enables the receiver.
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
  t.c_cc[VMIN] = 0;
  t.c_cc[VTIME] = 0;
  ::cfsetispeed(&t, B115200);
  ::cfsetospeed(&t, B115200);
  if (::tcsetattr(fd, TCSANOW, &t) != 0) {
    const int err = errno;
    ::close(fd);
    return jade_error(std::strerror(err));
  }
  return std::unique_ptr<JadeConnection>(new SerialConnection(fd));
}

SerialConnection::~SerialConnection() { ::close(fd_); }

// Returns once the bytes have been handed over and drained. The timeout applies to each stall, not
// to the whole call, so a long message may take much longer than 100 ms; after a timeout part of
// it may already be sent.
JadeResult<void> SerialConnection::write(ByteView bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd p{fd_, POLLOUT, 0};
        if (::poll(&p, 1, static_cast<int>(kTimeoutMs)) == 0) return jade_error("serial write timed out");
        continue;
      }
      return jade_error(std::strerror(errno));
    }
    done += static_cast<std::size_t>(n);
  }
  // tcdrain waits until the output has been transmitted; being interrupted by a signal there is
  // not reported as an error.
  if (::tcdrain(fd_) != 0 && errno != EINTR) return jade_error(std::strerror(errno));
  return {};
}

JadeResult<Bytes> SerialConnection::read() {
  pollfd p{fd_, POLLIN, 0};
  const int ready = ::poll(&p, 1, static_cast<int>(kTimeoutMs));
  if (ready < 0) {
    if (errno == EINTR) return Bytes{};
    return jade_error(std::strerror(errno));
  }
  if (ready == 0) return Bytes{};
  if (p.revents & (POLLERR | POLLNVAL)) return jade_error("serial port failure");
  Bytes buf(1024, 0);
  const ssize_t n = ::read(fd_, buf.data(), buf.size());
  if (n < 0) {
    if (errno == EAGAIN || errno == EINTR) return Bytes{};
    return jade_error(std::strerror(errno));
  }
  // A hangup counts as closed only when no bytes are left, so data that arrived before it is still
  // delivered.
  if (n == 0 && (p.revents & POLLHUP)) return jade_error("serial port closed");
  buf.resize(static_cast<std::size_t>(n));
  return buf;
}

}  // namespace brevisto_jade::transports

#include "brevisto_jade/transports/serial.h"

#include <libserialport.h>

#include "base/log.h"

namespace brevisto_jade::transports {

namespace {

constexpr std::string_view kTarget = "brevisto_jade::transports::serial";
constexpr unsigned kTimeoutMs = 100;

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
  for (sp_port** p = list; *p; ++p) {
    SerialPortRecord rec;
    rec.name = sp_get_port_name(*p);
    if (sp_get_port_transport(*p) == SP_TRANSPORT_USB) {
      int vid = 0, pid = 0;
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
  for (const auto& [vid, pid] : kIds)
    if (vid == v && pid == p) return true;
  return false;
}

std::string serial_jade_id(std::uint16_t v, std::uint16_t p, std::string_view serial_number) {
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

bool SerialTransportFactory::matches(std::string_view id) const {
  return id.size() > 14 && id.substr(0, 2) == "0x" && hex4(id.substr(2, 4)) && id.substr(6, 3) == "-0x" &&
         hex4(id.substr(9, 4)) && id[13] == '-';
}

JadeResult<std::unique_ptr<JadeConnection>> SerialTransportFactory::connect(std::string_view jade_id) {
  base::log::debug(kTarget, "open Jade port {}", jade_id);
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
  sp_port* port = nullptr;
  if (auto r = sp_get_port_by_name(found->port_name.c_str(), &port); r != SP_OK) return sp_failure(r);
  if (auto r = sp_open(port, SP_MODE_READ_WRITE); r != SP_OK) {
    auto err = sp_failure(r);
    sp_free_port(port);
    return err;
  }
  sp_return r = sp_set_baudrate(port, 115200);
  if (r == SP_OK) r = sp_set_bits(port, 8);
  if (r == SP_OK) r = sp_set_parity(port, SP_PARITY_NONE);
  if (r == SP_OK) r = sp_set_stopbits(port, 1);
  if (r == SP_OK) r = sp_set_flowcontrol(port, SP_FLOWCONTROL_NONE);
  if (r != SP_OK) {
    auto err = sp_failure(r);
    sp_close(port);
    sp_free_port(port);
    return err;
  }
  return std::unique_ptr<JadeConnection>(new SerialConnection(port));
}

SerialConnection::~SerialConnection() {
  sp_close(port_);
  sp_free_port(port_);
}

JadeResult<void> SerialConnection::write(ByteView bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const int n = sp_blocking_write(port_, bytes.data() + done, bytes.size() - done, kTimeoutMs);
    if (n < 0) return sp_failure(static_cast<sp_return>(n));
    done += static_cast<std::size_t>(n);
  }
  if (auto r = sp_drain(port_); r != SP_OK) return sp_failure(r);
  return {};
}

JadeResult<Bytes> SerialConnection::read() {
  Bytes buf(1024, 0);
  const int n = sp_blocking_read_next(port_, buf.data(), buf.size(), kTimeoutMs);
  if (n < 0) return sp_failure(static_cast<sp_return>(n));
  buf.resize(static_cast<std::size_t>(n));
  return buf;
}

}  // namespace brevisto_jade::transports

#pragma once
// Jades on USB serial ports, through libserialport. A device's id is
// "0x<vid>-0x<pid>-<serial number or "unknown">", four lower-case hex digits
// each; the serial number may itself hold "-". The link runs at 115200 baud,
// 8N1, no flow control; reads wait at most 100 ms.

#include <functional>

#include "brevisto_jade/jade_mng.h"

namespace brevisto_jade::transports {

// One port as the system lists it; the USB ids only for USB devices.
struct SerialPortRecord {
  std::string name;
  std::optional<std::uint16_t> vendor_id;
  std::optional<std::uint16_t> product_id;
  std::string serial_number;
};
using SerialPortLister = std::function<JadeResult<std::vector<SerialPortRecord>>()>;

// The system's ports through libserialport.
JadeResult<std::vector<SerialPortRecord>> list_system_serial_ports();

bool is_jade_usb_id(std::uint16_t vendor_id, std::uint16_t product_id);
std::string serial_jade_id(std::uint16_t vendor_id, std::uint16_t product_id, std::string_view serial_number);
// The Jade ports among `ports`, in their order.
std::vector<JadePortInfo> jade_serial_ports(const std::vector<SerialPortRecord>& ports);

// Opens `path` raw at 115200 baud, 8N1, without flow control.
JadeResult<std::unique_ptr<JadeConnection>> open_serial_port(const std::string& path);

class SerialConnection final : public JadeConnection {
 public:
  explicit SerialConnection(int fd) : fd_(fd) {}
  ~SerialConnection() override;
  JadeResult<void> write(ByteView bytes) override;
  JadeResult<Bytes> read() override;

 private:
  int fd_;
};

class SerialTransportFactory final : public JadeTransportFactory {
 public:
  explicit SerialTransportFactory(SerialPortLister lister = list_system_serial_ports) : lister_(std::move(lister)) {}
  std::optional<bool> connecting_status_hint() const override { return false; }
  JadeResult<std::vector<JadePortInfo>> ports() override;
  // "0x" and four hex digits, "-0x" and four hex digits, "-" and the rest.
  bool matches(std::string_view jade_id) const override;
  JadeResult<std::unique_ptr<JadeConnection>> connect(std::string_view jade_id) override;

 private:
  SerialPortLister lister_;
};

}  // namespace brevisto_jade::transports

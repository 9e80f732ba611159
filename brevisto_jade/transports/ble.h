#pragma once
// The Bluetooth LE bridge: a host program that owns the radio implements
// `BleApi`, makes a `BleClient` with it and lends the library a thread by
// calling `run`. Inside the library the BLE transport sends its requests over
// a channel to that running client, which turns each into `BleApi` calls on
// the host's thread. The client scans only while somebody looks for devices,
// waits up to 30 s for a device to show up before opening it, and cuts
// writes into pieces of at most 500 bytes.
//
// Each `BleClient::create` starts a new channel; a running client whose
// channel has lost every sending end ends with "channel must be open".

#include <condition_variable>
#include <deque>
#include <future>
#include <variant>

#include "brevisto_jade/jade_mng.h"

namespace brevisto_jade::transports {

struct BleApiError {
  std::string msg;
};
template <typename T>
using BleResult = std::expected<T, BleApiError>;

class BleApi {
 public:
  virtual ~BleApi() = default;
  virtual BleResult<void> start_scan() = 0;
  virtual BleResult<void> stop_scan() = 0;
  virtual BleResult<std::vector<std::string>> device_names() = 0;
  virtual BleResult<void> open(const std::string& device_name) = 0;
  virtual BleResult<void> write(const std::string& device_name, const Bytes& buf) = 0;
  virtual BleResult<Bytes> read(const std::string& device_name) = 0;
  virtual BleResult<void> close(const std::string& device_name) = 0;
};

using BleReply = std::variant<std::monostate, std::vector<JadePortInfo>, Bytes>;

struct BleMsg {
  enum class Kind : std::uint8_t { Ports, Open, Write, Read, Close };
  Kind kind = Kind::Ports;
  std::string jade_id;
  Bytes data;
  std::shared_ptr<std::promise<JadeResult<BleReply>>> reply;  // none for Close
};

struct BleChannelState;

class BleSender {
 public:
  explicit BleSender(std::shared_ptr<BleChannelState> state);
  BleSender(const BleSender& other);
  BleSender& operator=(const BleSender&) = delete;
  ~BleSender();
  // False when the receiving end is gone.
  bool send(BleMsg msg) const;
  // Sends and waits for the reply ("sending on a closed channel",
  // "receiving on a closed channel").
  JadeResult<BleReply> request(BleMsg::Kind kind, std::string jade_id, Bytes data = {}) const;

 private:
  std::shared_ptr<BleChannelState> state_;
};

// The sending end the latest client made, if any.
std::optional<BleSender> ble_current_sender();

// "ble:" and the device name; every leading "ble:" is removed.
std::string ble_device_name(std::string_view jade_id);

class BleClient {
 public:
  // Makes a fresh request channel and stores both of its ends.
  static std::shared_ptr<BleClient> create(std::shared_ptr<BleApi> api, std::shared_ptr<JadeClock> clock = {});
  // Serves requests on the calling thread until the client ends; the error
  // text of the internal failure that ended it.
  JadeResult<void> run();
  const std::shared_ptr<BleApi>& api() const { return api_; }

 private:
  BleClient(std::shared_ptr<BleApi> api, std::shared_ptr<JadeClock> clock) : api_(std::move(api)), clock_(std::move(clock)) {}
  std::shared_ptr<BleApi> api_;
  std::shared_ptr<JadeClock> clock_;
};

// The host's log line, at info level under
// "brevisto_jade::transports::ble::bridge_log".
void ble_log(std::string_view msg);

class BleConnection final : public JadeConnection {
 public:
  BleConnection(BleSender sender, std::string jade_id) : sender_(std::move(sender)), jade_id_(std::move(jade_id)) {}
  ~BleConnection() override;
  JadeResult<void> write(ByteView bytes) override;
  JadeResult<Bytes> read() override;

 private:
  BleSender sender_;
  std::string jade_id_;
};

class BleTransportFactory final : public JadeTransportFactory {
 public:
  explicit BleTransportFactory(BleSender sender) : sender_(std::move(sender)) {}
  std::optional<bool> connecting_status_hint() const override { return std::nullopt; }
  JadeResult<std::vector<JadePortInfo>> ports() override;
  bool matches(std::string_view jade_id) const override { return jade_id.starts_with("ble:"); }
  JadeResult<std::unique_ptr<JadeConnection>> connect(std::string_view jade_id) override;

 private:
  BleSender sender_;
};

}  // namespace brevisto_jade::transports

#pragma once
// The Jade manager: the only road to one Jade device. It picks the transport
// by the Jade id, opens the connection at the first request, numbers its
// requests, writes one CBOR request at a time and polls the connection for
// the reply that carries the same id, under the method's time-out.
//
// One lock per manager is held for a whole request, so requests of several
// threads to one device never interleave. Callers hold status guards around
// groups of requests; only the outermost guard of all managers of one
// registry reaches the status callback, and idle follows the last release.

#include <chrono>
#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto_jade/cbor.h"
#include "brevisto_jade/requests.h"
#include "brevisto_jade/responses.h"
#include "brevisto_types/proxy.h"
#include "kivro_common/http_agent.h"

namespace brevisto_jade {

// Every failure of the component: one text, with the cause folded in.
struct JadeError {
  std::string message;
  const std::string& text() const { return message; }
};

template <typename T>
using JadeResult = std::expected<T, JadeError>;

inline std::unexpected<JadeError> jade_error(std::string message) {
  return std::unexpected(JadeError{std::move(message)});
}

struct JadePortInfo {
  std::string jade_id;
  std::string port_name;
  std::string serial_number;
};

class JadeConnection {
 public:
  virtual ~JadeConnection() = default;  // closes the connection
  virtual JadeResult<void> write(ByteView bytes) = 0;
  // What has arrived since the last read, possibly nothing; returns promptly.
  virtual JadeResult<Bytes> read() = 0;
};

class JadeTransportFactory {
 public:
  virtual ~JadeTransportFactory() = default;
  virtual std::optional<bool> connecting_status_hint() const = 0;
  virtual JadeResult<std::vector<JadePortInfo>> ports() = 0;
  virtual bool matches(std::string_view jade_id) const = 0;
  virtual JadeResult<std::unique_ptr<JadeConnection>> connect(std::string_view jade_id) = 0;
};

// Time source of the request loop: its pauses and time-outs, and the UNIX
// seconds that seed the request ids.
class JadeClock {
 public:
  virtual ~JadeClock() = default;
  virtual std::chrono::steady_clock::time_point now() const = 0;
  virtual void sleep_for(std::chrono::milliseconds d) = 0;
  virtual std::uint64_t unix_seconds() const = 0;
};
std::shared_ptr<JadeClock> system_jade_clock();

enum class JadeMngStatus : std::uint8_t {
  SignTx = 0,
  SignSwapOutput = 1,
  SignSwap = 2,
  SignOfflineSwap = 3,
  Connecting = 4,
  ReadStatus = 5,
  AuthUser = 6,
  MasterBlindingKey = 7,
  SignMessage = 8,
};

// Called with the outermost status, and with nullopt (idle) when the last
// guard goes. Runs under the status lock: it must not take a guard.
using JadeStatusCallback = std::function<void(std::optional<JadeMngStatus>)>;

struct JadeStatusShared {
  std::mutex mu;
  std::uint64_t count = 0;
  JadeStatusCallback callback;
};

class JadeTransports {
 public:
  // The serial factory, then the TCP factory.
  explicit JadeTransports(JadeStatusCallback callback);
  JadeTransports(std::vector<std::shared_ptr<JadeTransportFactory>> factories, JadeStatusCallback callback);

  // All ports of all factories, one per jade id, sorted by id (a later record
  // of the same id wins); the first failing factory's error.
  JadeResult<std::vector<JadePortInfo>> ports() const;

  const std::vector<std::shared_ptr<JadeTransportFactory>>& factories() const { return factories_; }
  const std::shared_ptr<JadeStatusShared>& status() const { return status_; }

 private:
  std::vector<std::shared_ptr<JadeTransportFactory>> factories_;
  std::shared_ptr<JadeStatusShared> status_;
};

class JadeStatusGuard {
 public:
  JadeStatusGuard(std::shared_ptr<JadeStatusShared> shared, JadeMngStatus status);
  ~JadeStatusGuard();
  JadeStatusGuard(const JadeStatusGuard&) = delete;
  JadeStatusGuard& operator=(const JadeStatusGuard&) = delete;

 private:
  std::shared_ptr<JadeStatusShared> shared_;
};

struct JadeMngOptions {
  std::optional<brevisto_types::ProxyAddress> proxy;
  // Trusted in addition to the system store by the PIN relay (tests).
  std::string extra_ca_file;
  std::shared_ptr<JadeClock> clock;  // the system clock when empty
};

inline constexpr std::chrono::seconds kVersionInfoTimeout{5};
inline constexpr std::chrono::seconds kLongTimeout{300};
inline constexpr std::chrono::seconds kSignMessageTimeout{60};
inline constexpr std::chrono::seconds kGetSignatureTimeout{10};
inline constexpr std::chrono::seconds kBlindingKeyTimeout{10};
inline constexpr std::chrono::seconds kDebugMnemonicTimeout{30};

class JadeMng {
 public:
  static JadeResult<std::shared_ptr<JadeMng>> create(const JadeTransports& transports, std::string jade_id,
                                                     JadeMngOptions options = {});
  ~JadeMng();
  JadeMng(const JadeMng&) = delete;
  JadeMng& operator=(const JadeMng&) = delete;

  const std::string& jade_id() const { return jade_id_; }
  JadeStatusGuard status_guard(JadeMngStatus status) const { return JadeStatusGuard(status_, status); }

  JadeResult<RespVersionInfo> get_version_info();
  // The PIN-server relay; true when the device is unlocked.
  JadeResult<bool> auth_user(const ReqAuthUser& params);
  JadeResult<bool> request_loop(std::string_view method, const CborValue& params,
                                std::chrono::seconds timeout = kLongTimeout);
  JadeResult<std::string> get_xpub(const ReqGetXpub& params);
  JadeResult<Bytes> sign_message(const ReqSignMessage& params);
  JadeResult<std::optional<Bytes>> get_signature(const ReqGetSignature& params);
  JadeResult<bool> sign_liquid_tx(const ReqSignLiquidTx& params);
  // An input that is not the wallet's own sends the empty map.
  JadeResult<Bytes> tx_input(const std::optional<ReqTxInput>& params);
  JadeResult<Bytes> get_blinding_key(const ReqGetBlindingKey& params);
  JadeResult<Bytes> get_master_blinding_key();
  JadeResult<std::string> get_receive_address(const ReqGetReceiveAddress& params);
  JadeResult<bool> debug_set_mnemonic(const ReqDebugSetMnemonic& params);

  // The id the next request will carry (tests).
  std::uint64_t next_request_id() const;

 private:
  JadeMng(std::string jade_id, std::shared_ptr<JadeTransportFactory> factory, std::shared_ptr<JadeStatusShared> status,
          kivro_common::HttpAgent http, JadeMngOptions options);

  // One request: its matched reply as a decoded value.
  JadeResult<CborValue> exchange(std::string_view method, const CborValue& params, std::chrono::seconds timeout);
  template <typename T, typename Read>
  JadeResult<T> request(std::string_view method, const CborValue& params, std::chrono::seconds timeout, Read read);
  JadeResult<CborValue> http_request(const RespHttpRequestParams& params);

  std::string jade_id_;
  std::shared_ptr<JadeTransportFactory> factory_;
  std::shared_ptr<JadeStatusShared> status_;
  kivro_common::HttpAgent http_;
  JadeMngOptions options_;
  std::shared_ptr<JadeClock> clock_;

  mutable std::mutex mu_;  // the connection cell, held for a whole request
  std::unique_ptr<JadeConnection> connection_;
  std::uint64_t next_id_ = 0;
};

}  // namespace brevisto_jade

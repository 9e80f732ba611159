/*
 * Runs requests against a Jade device: a public method encodes its parameters and picks a reply
 * reader, request takes the lock and unwraps the reply envelope, and exchange does the wire work
 * under that lock. The connection is opened in exchange when there is none and kept for later
 * requests, with a probing read to notice that it has failed. auth_user strings several such
 * requests together, with HTTP posts to the PIN server in between. Status guards work apart from
 * this, through one counter shared by all managers of a JadeTransports.
 */
#include "brevisto_jade/jade_mng.h"

#include <algorithm>
#include <map>
#include <thread>

#include "base/json.h"
#include "base/log.h"
#include "base/panic.h"
#include "brevisto_jade/http_request.h"
#include "brevisto_jade/reader.h"
#include "brevisto_jade/transports/serial.h"
#include "brevisto_jade/transports/tcp.h"
#include "elements/encoding.h"

namespace brevisto_jade {

namespace log = base::log;

namespace {

constexpr std::string_view kJadeMngTarget = "brevisto_jade::jade_mng";

// Time-outs run on the steady clock, which setting the wall clock does not move; the wall clock
// serves unix_seconds alone.
class SystemClock final : public JadeClock {
 public:
  std::chrono::steady_clock::time_point now() const override { return std::chrono::steady_clock::now(); }
  void sleep_for(std::chrono::milliseconds d) override {
    if (d.count() > 0) std::this_thread::sleep_for(d);
  }
  std::uint64_t unix_seconds() const override {
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    // The cast below would turn a negative count into a huge id seed.
    if (s.count() < 0) base::panic("system clock before 1970");
    return static_cast<std::uint64_t>(s.count());
  }
};

// Both guard paths call this with s.mu held, so callbacks run one at a time and in the order of
// the count changes.
void set_status(JadeStatusShared& s, std::optional<JadeMngStatus> status) {
  if (s.callback) s.callback(status);
}

}  // namespace

std::shared_ptr<JadeClock> system_jade_clock() {
  // Never destroyed: a device's manager may be made while the process exits.
  static auto& clock = *new std::shared_ptr<JadeClock>(std::make_shared<SystemClock>());
  return clock;
}

JadeTransports::JadeTransports(JadeStatusCallback callback)
    : JadeTransports({std::make_shared<transports::SerialTransportFactory>(),
                      std::make_shared<transports::TcpTransportFactory>()},
                     std::move(callback)) {}

// status_ is created even when the callback is empty, so guards can lock and count through it
// without a null check; set_status skips the empty callback.
JadeTransports::JadeTransports(std::vector<std::shared_ptr<JadeTransportFactory>> factories,
                               JadeStatusCallback callback)
    : factories_(std::move(factories)), status_(std::make_shared<JadeStatusShared>()) {
  status_->callback = std::move(callback);
}

JadeResult<std::vector<JadePortInfo>> JadeTransports::ports() const {
  std::map<std::string, JadePortInfo> merged;
  for (const auto& f : factories_) {
    auto ports = f->ports();
    if (!ports) return std::unexpected(ports.error());
    // std::move is only a cast, so p.jade_id is still intact when the map looks up its key; the
    // contents move in the assignment that follows.
    for (auto& p : *ports) merged[p.jade_id] = std::move(p);
  }
  std::vector<JadePortInfo> out;
  // The map's order gives the sorting by id. serial_number is left empty in the returned records.
  for (auto& [id, p] : merged) out.push_back({p.jade_id, p.port_name, {}});
  return out;
}

// Only the step from 0 to 1 reports a status. With SignTx held, a nested Connecting raises the
// count to 2 unreported; the callback sees SignTx, then nullopt once both guards are gone,
// whichever goes first.
JadeStatusGuard::JadeStatusGuard(std::shared_ptr<JadeStatusShared> shared, JadeMngStatus status)
    : shared_(std::move(shared)) {
  std::lock_guard lock(shared_->mu);
  if (shared_->count == 0) set_status(*shared_, status);
  ++shared_->count;
}

JadeStatusGuard::~JadeStatusGuard() {
  std::lock_guard lock(shared_->mu);
  // The count is unsigned: a decrement at 0 would wrap to a huge value, and idle would not be
  // reported again.
  if (shared_->count == 0) base::panic("jade status counter released below zero");
  if (--shared_->count == 0) set_status(*shared_, std::nullopt);
}

// Picks a factory and builds the HTTP agent but does not call connect, so an absent device shows
// up at the first request. The first factory that accepts the id wins, which makes the order in
// the registry significant.
JadeResult<std::shared_ptr<JadeMng>> JadeMng::create(const JadeTransports& transports, std::string jade_id,
                                                     JadeMngOptions options) {
  log::debug(kJadeMngTarget, "trying to connect to jade, jade_id: {}", jade_id);
  std::shared_ptr<JadeTransportFactory> factory;
  for (const auto& f : transports.factories()) {
    if (f->matches(jade_id)) {
      factory = f;
      break;
    }
  }
  if (!factory) return jade_error(fmt::format("can't find transport for {}", jade_id));
  log::debug(kJadeMngTarget, "connecting to jade succeed, jade_id: {}", jade_id);
  kivro_common::HttpAgentOptions http_options;
  http_options.extra_ca_file = options.extra_ca_file;
  http_options.max_body = kPinRelayMaxBody;  // the relay's only use of the agent
  std::optional<std::string> proxy;
  if (options.proxy) proxy = options.proxy->to_string();
  auto http = kivro_common::build_http_agent(proxy, http_options);
  if (!http) return jade_error(http.error().text());
  // The constructor is private, which rules out std::make_shared. options is moved only here,
  // after its proxy and CA file have been read.
  return std::shared_ptr<JadeMng>(new JadeMng(std::move(jade_id), std::move(factory), transports.status(),
                                              std::move(*http), std::move(options)));
}

// Members initialise in declaration order, so options_ must stay declared before clock_, which
// reads it. The parameter options has been moved from by then.
JadeMng::JadeMng(std::string jade_id, std::shared_ptr<JadeTransportFactory> factory,
                 std::shared_ptr<JadeStatusShared> status, kivro_common::HttpAgent http, JadeMngOptions options)
    : jade_id_(std::move(jade_id)),
      factory_(std::move(factory)),
      status_(std::move(status)),
      http_(std::move(http)),
      options_(std::move(options)),
      clock_(options_.clock ? options_.clock : system_jade_clock()) {
  // A manager made at second 1000 that sends five requests uses ids 1001 to 1005; one made at
  // second 1060 starts at 1061, so late replies to the first do not match the second.
  next_id_ = clock_->unix_seconds();
}

JadeMng::~JadeMng() { log::debug(kJadeMngTarget, "closing jade connection, jade_id: {}", jade_id_); }

// Takes the request lock, so it blocks while another thread's request is running.
std::uint64_t JadeMng::next_request_id() const {
  std::lock_guard lock(mu_);
  return next_id_ + 1;
}

// The caller must hold mu_, which guards both next_id_ and connection_. The id is used up even if
// connecting or writing then fails. The time-out starts after the write, so connecting and
// draining do not count against it.
JadeResult<CborValue> JadeMng::exchange(std::string_view method, const CborValue& params,
                                        std::chrono::seconds timeout) {
  if (next_id_ == UINT64_MAX) base::panic("jade request counter overflow");
  const std::string id = std::to_string(++next_id_);

  if (connection_) {
    // A read on the kept connection reveals a failed link before anything is written, while
    // reconnecting is still harmless to the request. Bytes it returns are dropped, as in the drain
    // below.
    if (auto r = connection_->read(); !r) {
      log::debug(kJadeMngTarget, "read error: {}, reconnect...", r.error().text());
      connection_.reset();
    }
  }
  if (!connection_) {
    std::optional<JadeStatusGuard> connecting;
    // A hint of false or nullopt shows no Connecting status. The guard is released right after
    // connect, before the result is checked, so it covers neither the drain nor the wait for the
    // reply.
    if (factory_->connecting_status_hint() == std::optional<bool>(true))
      connecting.emplace(status_, JadeMngStatus::Connecting);
    auto c = factory_->connect(jade_id_);
    connecting.reset();
    if (!c) return std::unexpected(c.error());
    connection_ = std::move(*c);
  }
  // Drain what earlier traffic left behind. A device that keeps sending is
  // drained no further than one reply's worth: the rest is read, and dropped,
  // under the request's deadline.
  for (std::size_t drained = 0; drained <= kJadeMaxReply;) {
    auto r = connection_->read();
    // The connection stays in place after an error here; the next request's probing read decides
    // whether it is replaced.
    if (!r) return std::unexpected(r.error());
    if (r->empty()) break;
    drained += r->size();
  }

  const Bytes request = jade_encode_request(id, method, params);
  if (log::enabled(log::Level::Debug, kJadeMngTarget)) {
    // Requests carry keys, entropy and PIN data: the line shows their shape only.
    auto back = cbor_decode(request);
    log::debug(kJadeMngTarget, "send: {}", back ? cbor_debug(*back, true) : std::string("?"));
  }
  if (auto w = connection_->write(request); !w) return std::unexpected(w.error());

  // The deadline holds whatever the device sends: it is checked after every
  // read, not only after the empty ones.
  const auto start = clock_->now();
  // The reader lives for this request alone: bytes behind the matched reply, or half a value left
  // at a time-out, are not parsed as part of the next request.
  JadeReader reader;
  int pause = 0;
  for (;;) {
    auto r = connection_->read();
    if (!r) return std::unexpected(r.error());
    if (!r->empty()) {
      pause = 0;
      reader.append(*r);
      // Every whole value already in the buffer is looked at now: a stale reply
      // in front of the awaited one must not hold it back until the next read.
      while (!reader.empty()) {
        auto taken = reader.take_value();
        if (!taken) {
          // Incomplete keeps the bytes for the next read. For any other error the reader has
          // already moved past the bad bytes, so continuing cannot meet the same ones forever.
          if (taken.error().kind == CborDecodeError::Kind::Incomplete) {
            log::debug(kJadeMngTarget, "decode failed: {}, wait for more data", taken.error().text());
            break;
          }
          log::debug(kJadeMngTarget, "decode failed: {}, dropped", taken.error().text());
          continue;
        }
        log::debug(kJadeMngTarget, "recv: {}", cbor_debug(taken->first, true));
        const CborValue* rid = taken->first.find("id");
        // The id must be text and equal in full; a reply without an id, or with a numeric one, is
        // dropped like a stale one.
        if (rid && rid->get<std::string>() && *rid->get<std::string>() == id) return std::move(taken->first);
        log::debug(kJadeMngTarget, "drop unexpected message");
      }
    }
    // Comes after the new bytes have been examined, so a matching reply in the last read is
    // accepted even if the deadline has just passed.
    if (clock_->now() - start > timeout) return jade_error("timeout");
    if (r->empty()) {
      clock_->sleep_for(std::chrono::milliseconds(pause));
      // Successive empty reads pause 0, 1, 2 and so on up to 100 ms, and stay there; reaching 100
      // takes about 5 s of silence. Any data resets the pause to 0, so the rest of a reply is
      // fetched quickly.
      pause = std::min(pause, 99) + 1;
    }
  }
}

// Shared path of the device calls. read turns the raw reply into an envelope; its own failure,
// then a device error, then a missing result are checked in that order, so an error wins over a
// result sent with it. The lambda gives every failure one exit to the log line and releases mu_
// before logging.
template <typename T, typename Read>
JadeResult<T> JadeMng::request(std::string_view method, const CborValue& params, std::chrono::seconds timeout,
                               Read read) {
  auto result = [&]() -> JadeResult<T> {
    std::lock_guard lock(mu_);
    auto reply = exchange(method, params, timeout);
    if (!reply) return std::unexpected(reply.error());
    auto envelope = read(*reply);
    if (!envelope) return jade_error(envelope.error());
    if (envelope->error) return jade_error(fmt::format("Jade error: {}", envelope->error->message));
    if (!envelope->result) return jade_error("empty resp");
    return std::move(*envelope->result);
  }();
  if (!result) log::error(kJadeMngTarget, "jade request error: {}", result.error().text());
  return result;
}

JadeResult<RespVersionInfo> JadeMng::get_version_info() {
  return request<RespVersionInfo>("get_version_info", CborValue::null(), kVersionInfoTimeout,
                                  [](const CborValue& v) { return read_version_info_reply(v); });
}

// Sends a method named by the caller and expects a boolean; auth_user ends with it because the
// device chooses the name of the last step.
JadeResult<bool> JadeMng::request_loop(std::string_view method, const CborValue& params, std::chrono::seconds timeout) {
  return request<bool>(method, params, timeout, [](const CborValue& v) { return read_bool_reply(v); });
}

JadeResult<std::string> JadeMng::get_xpub(const ReqGetXpub& params) {
  return request<std::string>("get_xpub", to_cbor(params), kLongTimeout,
                              [](const CborValue& v) { return read_text_reply(v); });
}

JadeResult<Bytes> JadeMng::sign_message(const ReqSignMessage& params) {
  return request<Bytes>("sign_message", to_cbor(params), kSignMessageTimeout,
                        [](const CborValue& v) { return read_bytes_reply(v); });
}

// The result may be raw bytes or base64 text, and both come back as bytes. A null gives an empty
// optional, which callers must tell apart from an error.
JadeResult<std::optional<Bytes>> JadeMng::get_signature(const ReqGetSignature& params) {
  auto value = request<CborValue>("get_signature", to_cbor(params), kGetSignatureTimeout,
                                  [](const CborValue& v) { return read_value_reply(v); });
  if (!value) return std::unexpected(value.error());
  if (const auto* b = value->get<Bytes>()) return std::optional<Bytes>(*b);
  if (const auto* t = value->get<std::string>()) {
    auto decoded = elements::base64_decode(*t);
    if (!decoded) return jade_error("unexpected response");
    return std::optional<Bytes>(std::move(*decoded));
  }
  if (value->is_null()) return std::optional<Bytes>();
  return jade_error("unexpected response");
}

JadeResult<bool> JadeMng::sign_liquid_tx(const ReqSignLiquidTx& params) {
  return request<bool>("sign_liquid_tx", to_cbor(params), kLongTimeout,
                       [](const CborValue& v) { return read_bool_reply(v); });
}

JadeResult<Bytes> JadeMng::tx_input(const std::optional<ReqTxInput>& params) {
  return request<Bytes>("tx_input", params ? to_cbor(*params) : CborValue::map({}), kLongTimeout,
                        [](const CborValue& v) { return read_bytes_reply(v); });
}

JadeResult<Bytes> JadeMng::get_blinding_key(const ReqGetBlindingKey& params) {
  return request<Bytes>("get_blinding_key", to_cbor(params), kBlindingKeyTimeout,
                        [](const CborValue& v) { return read_bytes_reply(v); });
}

JadeResult<Bytes> JadeMng::get_master_blinding_key() {
  return request<Bytes>("get_master_blinding_key", CborValue::null(), kLongTimeout,
                        [](const CborValue& v) { return read_master_blinding_key_reply(v); });
}

JadeResult<std::string> JadeMng::get_receive_address(const ReqGetReceiveAddress& params) {
  return request<std::string>("get_receive_address", to_cbor(params), kLongTimeout,
                              [](const CborValue& v) { return read_text_reply(v); });
}

JadeResult<bool> JadeMng::debug_set_mnemonic(const ReqDebugSetMnemonic& params) {
  return request<bool>("debug_set_mnemonic", to_cbor(params), kDebugMnemonicTimeout,
                       [](const CborValue& v) { return read_bool_reply(v); });
}

// Each round asks the device, posts what it hands over, and returns the answer under the method
// named in on_reply. mu_ is held per device request and not during the posts, so another thread's
// request can fall in between. With three device requests of up to 300 s each, the reply waits
// alone can reach 900 s.
JadeResult<bool> JadeMng::auth_user(const ReqAuthUser& params) {
  auto first = request<RespAuthUser>("auth_user", to_cbor(params), kLongTimeout,
                                     [](const CborValue& v) { return read_auth_user_reply(v); });
  if (!first) return std::unexpected(first.error());
  auto v1 = http_request(first->http_request.params);
  if (!v1) return std::unexpected(v1.error());
  // "pin" as the follow-up means one post was enough and the boolean reply is final; any other
  // name leads to a second round.
  if (first->http_request.on_reply == "pin") return request_loop("pin", *v1, kLongTimeout);
  auto second = request<RespAuthUser>(first->http_request.on_reply, *v1, kLongTimeout,
                                      [](const CborValue& v) { return read_auth_user_reply(v); });
  if (!second) return std::unexpected(second.error());
  auto v2 = http_request(second->http_request.params);
  if (!v2) return std::unexpected(v2.error());
  return request_loop(second->http_request.on_reply, *v2, kLongTimeout);
}

JadeResult<CborValue> JadeMng::http_request(const RespHttpRequestParams& params) {
  // The device names its own PIN server; only the first address is used.
  if (params.urls.empty()) return jade_error("empty urls array");
  const std::string& url = params.urls.front();
  auto json = cbor_to_json(params.data);
  if (!json) return std::unexpected(json.error());
  const std::string body = json->dump();
  // Measured on the serialised text, before anything is sent; exactly 65536 bytes still pass.
  if (body.size() > kPinRelayMaxBody) return jade_error("PIN server request too large");
  auto resp = http_.request("POST", url, {{"Content-Type", "application/json"}, {"Accept", "application/json"}}, body);
  if (!resp) return jade_error(resp.error().text());
  // Statuses below 400 go on to the JSON parser, so an answer without a JSON body fails there
  // instead.
  if (resp->status >= 400) return jade_error(fmt::format("PIN server answered HTTP status {}", resp->status));
  if (resp->body.size() > kPinRelayMaxBody) return jade_error("PIN server answer too large");
  auto parsed = base::parse_json(resp->body);
  if (!parsed) return jade_error(parsed.error());
  return json_to_cbor(*parsed);
}

}  // namespace brevisto_jade

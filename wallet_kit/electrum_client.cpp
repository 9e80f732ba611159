/*
 * Speaks the Electrum JSON-RPC protocol, one JSON text per line, over TCP or TLS, directly or
 * through a SOCKS5 proxy, and turns Boost.Asio's asynchronous operations into blocking calls.
 * Connecting goes through TCP, the proxy handshake and TLS in that order, and a client object
 * exists only once the wanted stages have passed. A call writes its request, then reads lines
 * until each id is answered, queueing the notifications it meets; waiting for a notification reads
 * lines only while that queue is empty. A malformed reply closes the link. Socket, read buffer and
 * queue are shared without a lock, so calls must not overlap.
 */
#include "wallet_kit/electrum_client.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include <algorithm>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/log.h"

namespace wallet_kit {

namespace {

namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;
using json = nlohmann::json;
using boost::system::error_code;

constexpr const char* kElectrumClientLog = "wallet_kit::electrum_client";
// One reply line may hold a batch of large transactions.
constexpr std::size_t kMaxLine = 64u << 20;
// The longest real time one step() blocks before the caller looks at the clock again, so a
// time-out is noticed about 20 ms late at worst while nothing arrives.
constexpr auto kSlice = std::chrono::milliseconds(20);
constexpr std::size_t kMaxDetail = 200;
// Notifications kept for the caller, by count and by their bytes; a server
// flooding them loses the oldest.
constexpr std::size_t kMaxQueued = 10000;
constexpr std::size_t kMaxQueuedBytes = 4u << 20;
// The cost of one notification against kMaxQueuedBytes: the struct itself plus its variable parts.
// It must give the same number when a notification enters and when it leaves the queue, or
// notes_bytes drifts.
std::size_t queued_bytes(const Notification& n) {
  return sizeof(Notification) + n.header.header.size() + (n.status ? n.status->size() : 0);
}

// Cuts the detail to 200 bytes, because it can carry a message written by the server, whose length
// the client does not control.
ElectrumError err(ElectrumErrorKind kind, std::string detail = {}) {
  if (detail.size() > kMaxDetail) detail.resize(kMaxDetail);
  return ElectrumError{kind, std::move(detail)};
}

// Takes exactly 64 hex digits and stores the 32 bytes in reverse order, the counterpart of
// hex_encode_reversed(), which writes the hashes sent to the server. The length is checked before
// decoding, so an overlong string costs nothing.
std::optional<elements::Hash256> parse_hash(const json& j) {
  if (!j.is_string()) return std::nullopt;
  const auto& s = j.get_ref<const std::string&>();
  if (s.size() != 64) return std::nullopt;
  auto bytes = elements::hex_decode_reversed(s);
  if (!bytes || bytes->size() != 32) return std::nullopt;
  elements::Hash256 h{};
  std::copy(bytes->begin(), bytes->end(), h.begin());
  return h;
}

std::optional<std::int64_t> parse_int(const json& j) {
  if (j.is_number_integer()) return j.get<std::int64_t>();
  if (j.is_number_unsigned() && j.get<std::uint64_t>() <= INT64_MAX) return j.get<std::int64_t>();
  return std::nullopt;
}

// Needs an object with a non-negative integer "height" and a non-empty hex string "hex". Serves
// both the reply to the header subscription and the later notifications, which have the same
// shape. The header bytes are decoded but not checked for length or content.
std::optional<HeaderInfo> parse_header_info(const json& j) {
  if (!j.is_object()) return std::nullopt;
  auto h = j.find("height");
  auto x = j.find("hex");
  if (h == j.end() || x == j.end() || !x->is_string()) return std::nullopt;
  auto height = parse_int(*h);
  if (!height || *height < 0) return std::nullopt;
  auto bytes = elements::hex_decode(x->get_ref<const std::string&>());
  if (!bytes || bytes->empty()) return std::nullopt;
  return HeaderInfo{*height, std::move(*bytes)};
}

// Two levels of optional: the outer one is empty when the value is malformed, the inner one when
// the server sent null. So null gives a present outer value holding nullopt, 64 hex digits give
// that string, and "abc" gives an outer nullopt.
std::optional<std::optional<std::string>> parse_status(const json& j) {
  if (j.is_null()) return std::optional<std::string>{};
  if (!j.is_string()) return std::nullopt;
  const auto& s = j.get_ref<const std::string&>();
  if (s.size() != 64 || !elements::hex_decode(s)) return std::nullopt;
  return std::optional<std::string>{s};
}

bool is_ip_address(const std::string& host) {
  error_code ec;
  asio::ip::make_address(host, ec);
  return !ec;
}

}  // namespace

// The fixed text for the kind, followed by ": " and the detail when there is one; a Timeout with
// detail "read" reads "Electrum request timeout: read".
std::string ElectrumError::text() const {
  std::string_view head;
  switch (kind) {
    case ElectrumErrorKind::InvalidOptions: head = "invalid Electrum options"; break;
    case ElectrumErrorKind::Connect: head = "cannot connect to the Electrum server"; break;
    case ElectrumErrorKind::Proxy: head = "SOCKS5 proxy error"; break;
    case ElectrumErrorKind::Tls: head = "TLS error"; break;
    case ElectrumErrorKind::Timeout: head = "Electrum request timeout"; break;
    case ElectrumErrorKind::Disconnected: head = "Electrum server disconnected"; break;
    case ElectrumErrorKind::Malformed: head = "malformed Electrum reply"; break;
    case ElectrumErrorKind::Server: head = "Electrum server error"; break;
    case ElectrumErrorKind::InvalidTransaction: head = "invalid transaction from the Electrum server"; break;
  }
  if (detail.empty()) return std::string(head);
  return fmt::format("{}: {}", head, detail);
}

elements::Hash256 script_hash(elements::ByteView script_pubkey) {
  return elements::sha256(script_pubkey);
}

std::string script_hash_hex(const elements::Hash256& hash) {
  return elements::hex_encode_reversed(hash);
}

// The connection and its state. Members are destroyed in reverse order, so the TLS stream goes
// before the socket it refers to, and the socket before its io_context; keep that order when
// adding members.
struct ElectrumClient::Impl {
  ElectrumOptions opt;
  std::shared_ptr<const Clock> clock;
  asio::io_context io;
  tcp::socket sock{io};
  std::unique_ptr<ssl::context> ctx;
  std::unique_ptr<ssl::stream<tcp::socket&>> tls;
  // Bytes received but not yet returned as lines. A pending read_until writes into it, so nothing
  // else may change it while read_pending is set.
  std::string rbuf;
  std::deque<Notification> notes;
  std::size_t notes_bytes = 0;  // queued_bytes() of every queued notification
  // Grows by one per call and is not reused during the connection, so a late or repeated reply
  // cannot match a newer request.
  std::uint64_t next_id = 1;
  // True from the TCP connect until close(), thus already during the proxy and TLS handshakes.
  // batch() and read_line() refuse to work when it is false.
  bool open = false;
  // A line read that outlives one wait_notification() call.
  bool read_pending = false;
  bool read_done = false;
  error_code read_ec;
  std::size_t read_n = 0;

  explicit Impl(ElectrumOptions o) : opt(std::move(o)) {
    // A clock from the options decides the time-outs when one is given; otherwise the steady clock
    // does. This is why deadlines are compared by hand and not left to Asio timers.
    clock = opt.clock ? opt.clock : std::make_shared<SteadyClock>();
  }

  // May be called repeatedly: errors from an already closed socket are ignored. Ends the TCP link
  // without a TLS close_notify. Queued notifications survive and can still be taken. Operations
  // under way finish with an error, but their handlers run only when the io_context is run again.
  void close() {
    open = false;
    error_code ec;
    sock.shutdown(tcp::socket::shutdown_both, ec);
    sock.close(ec);
  }

  // Hands `f` the TLS stream once it exists and the bare socket before that. The SOCKS5 exchange
  // therefore goes out in plain, as it comes before tls_handshake() creates the stream. `f` must
  // be generic, since it is compiled for both types.
  template <typename F>
  void with_stream(F&& f) {
    if (tls) f(*tls); else f(sock);
  }

  void step() {
    // An io_context that ran out of work stays stopped and would return at once without running
    // handlers added later, so it has to be restarted first.
    if (io.stopped()) io.restart();
    io.run_one_for(kSlice);
  }

  // Runs one asynchronous operation until it completes or the socket
  // time-out passes on the clock; `cancel` stops it on a time-out.
  ElectrumResult<std::size_t> run(const std::function<void(std::function<void(error_code, std::size_t)>)>& start,
                                  const std::function<void()>& cancel, std::string_view what) {
    bool done = false;
    error_code result;
    std::size_t bytes = 0;
    // The handler holds references to this function's locals, so run() must not return before the
    // handler has been called.
    start([&](error_code ec, std::size_t n) {
      result = ec;
      bytes = n;
      done = true;
    });
    // Each operation gets the full time-out of its own; a connect made of look-up, TCP, proxy and
    // TLS steps can take several times opt.timeout in total.
    const auto deadline = clock->now() + opt.timeout;
    while (!done) {
      if (clock->now() >= deadline) {
        cancel();
        close();
        // After the cancel, keep running handlers until this operation's own has reported.
        // Returning earlier would leave a handler that writes to dead locals and to the caller's
        // buffers.
        while (!done) {
          if (io.stopped()) io.restart();
          io.run_one();
        }
        return std::unexpected(err(ElectrumErrorKind::Timeout, std::string(what)));
      }
      step();
    }
    // Any I/O error comes out as Disconnected; the callers rename it to the stage they are in.
    // Timeout keeps its kind.
    if (result) return std::unexpected(err(ElectrumErrorKind::Disconnected, result.message()));
    return bytes;
  }

  ElectrumResult<void> tcp_connect(const std::string& host, std::uint16_t port) {
    tcp::resolver resolver(io);
    tcp::resolver::results_type endpoints;
    auto resolved = run(
        [&](auto done) {
          resolver.async_resolve(host, std::to_string(port),
                                 [&endpoints, done](error_code ec, tcp::resolver::results_type r) {
                                   // The results are stored before done() is called, because run()
                                   // returns as soon as it sees the operation finished.
                                   endpoints = std::move(r);
                                   done(ec, 0);
                                 });
        },
        [&] { resolver.cancel(); }, "name look-up");
    if (!resolved) {
      auto e = resolved.error();
      if (e.kind == ElectrumErrorKind::Disconnected) e.kind = ElectrumErrorKind::Connect;
      return std::unexpected(e);
    }
    auto connected = run(
        [&](auto done) {
          // Tries the resolved endpoints in turn until one accepts, all within a single time-out.
          asio::async_connect(sock, endpoints, [done](error_code ec, const tcp::endpoint&) { done(ec, 0); });
        },
        [&] { error_code ec; sock.close(ec); }, "connect");
    if (!connected) {
      auto e = connected.error();
      if (e.kind == ElectrumErrorKind::Disconnected) e.kind = ElectrumErrorKind::Connect;
      return std::unexpected(e);
    }
    open = true;
    return {};
  }

  ElectrumResult<void> write_raw(const std::string& data) {
    auto r = run(
        [&](auto done) { with_stream([&](auto& s) { asio::async_write(s, asio::buffer(data), done); }); },
        [&] { error_code ec; sock.close(ec); }, "write");
    if (!r) {
      // Closes on any failure: part of the line may have been sent, and the server would join the
      // next request to that fragment.
      close();
      return std::unexpected(r.error());
    }
    return {};
  }

  // Reads `n` bytes and not one more, so that nothing belonging to the TLS handshake or the first
  // reply line is swallowed. `on_eof` replaces Disconnected for any I/O error, not just end of
  // stream; a Timeout is passed on as it is.
  ElectrumResult<std::string> read_exact(std::size_t n, ElectrumErrorKind on_eof) {
    std::string out(n, '\0');
    auto r = run(
        [&](auto done) { with_stream([&](auto& s) { asio::async_read(s, asio::buffer(out), done); }); },
        [&] { error_code ec; sock.close(ec); }, "read");
    if (!r) {
      close();
      auto e = r.error();
      if (e.kind == ElectrumErrorKind::Disconnected) e.kind = on_eof;
      return std::unexpected(e);
    }
    return out;
  }

  ElectrumResult<void> socks5_handshake(const std::string& host, std::uint16_t port) {
    auto proxy_err = [&](std::string d) {
      close();
      return std::unexpected(err(ElectrumErrorKind::Proxy, std::move(d)));
    };
    // Version 5, one method offered, method 0 (no authentication). The length is given because the
    // text holds a zero byte, at which a plain C string would end.
    if (auto w = write_raw(std::string("\x05\x01\x00", 3)); !w) return std::unexpected(w.error());
    auto greet = read_exact(2, ElectrumErrorKind::Proxy);
    if (!greet) return std::unexpected(greet.error());
    if ((*greet)[0] != 0x05 || (*greet)[1] != 0x00) return proxy_err("no acceptable authentication method");

    // Version 5, command 1 (CONNECT), and a reserved zero; the address type, address and port
    // follow.
    std::string req("\x05\x01\x00", 3);
    error_code ec;
    auto addr = asio::ip::make_address(host, ec);
    if (!ec && addr.is_v4()) {
      req.push_back('\x01');
      auto b = addr.to_v4().to_bytes();
      req.append(b.begin(), b.end());
    } else if (!ec && addr.is_v6()) {
      req.push_back('\x04');
      auto b = addr.to_v6().to_bytes();
      req.append(b.begin(), b.end());
    } else {
      // A name is passed to the proxy unresolved, so no local DNS look-up is made for the server.
      // Host "a.b" with port 50002 becomes 03 03 61 2E 62 C3 52: type, length, name, and the port
      // with its high byte first.
      req.push_back('\x03');
      // The length has to fit in one byte; connect() has already refused hosts longer than 255
      // bytes.
      req.push_back(static_cast<char>(host.size()));
      req += host;
    }
    req.push_back(static_cast<char>(port >> 8));
    req.push_back(static_cast<char>(port & 0xff));
    if (auto w = write_raw(req); !w) return std::unexpected(w.error());

    auto head = read_exact(4, ElectrumErrorKind::Proxy);
    if (!head) return std::unexpected(head.error());
    if ((*head)[0] != 0x05) return proxy_err("bad reply version");
    if ((*head)[1] != 0x00) {
      static constexpr const char* kReplies[] = {
          "succeeded", "general failure", "connection not allowed by ruleset", "network unreachable",
          "host unreachable", "connection refused", "TTL expired", "command not supported",
          "address type not supported"};
      // Made unsigned first, so that codes from 128 up do not turn into negative indexes. Code 5
      // gives "connection refused"; code 91, beyond the table, gives "reply 91".
      auto code = static_cast<unsigned char>((*head)[1]);
      return proxy_err(code < std::size(kReplies) ? kReplies[code] : fmt::format("reply {}", code));
    }
    // What is left of the reply is the bound address and a two-byte port. It is not used but must
    // be read in full, or its bytes would be taken for the start of the server's own data.
    std::size_t rest = 0;
    switch ((*head)[3]) {
      case 0x01: rest = 4 + 2; break;
      case 0x04: rest = 16 + 2; break;
      case 0x03: {
        auto len = read_exact(1, ElectrumErrorKind::Proxy);
        if (!len) return std::unexpected(len.error());
        // A name carries its own length byte: length 9 leaves 9 + 2 = 11 bytes to read.
        rest = static_cast<unsigned char>((*len)[0]) + 2u;
        break;
      }
      default: return proxy_err("bad bound address type");
    }
    if (auto bound = read_exact(rest, ElectrumErrorKind::Proxy); !bound) return std::unexpected(bound.error());
    return {};
  }

  ElectrumResult<void> tls_handshake() {
    ctx = std::make_unique<ssl::context>(ssl::context::tls_client);
    error_code ec;
    ctx->set_default_verify_paths(ec);
    if (!opt.extra_ca_file.empty()) {
      // Adds the file's certificates to the default ones rather than replacing them.
      ctx->load_verify_file(opt.extra_ca_file, ec);
      if (ec) return std::unexpected(err(ElectrumErrorKind::InvalidOptions, "cannot load the CA file"));
    }
    ctx->set_verify_mode(ssl::verify_peer);
    const bool self_signed_ok = opt.accept_self_signed;
    // Called for each certificate and for each error found. With accept_self_signed, one error
    // alone is forgiven: a self-signed server certificate that is not in the trust store. Others,
    // such as an expired date or a wrong name, still fail the handshake.
    ctx->set_verify_callback([self_signed_ok](bool preverified, ssl::verify_context& vc) {
      if (preverified) return true;
      int e = X509_STORE_CTX_get_error(vc.native_handle());
      return self_signed_ok && e == X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT;
    });
    tls = std::make_unique<ssl::stream<tcp::socket&>>(sock, *ctx);
    SSL* ssl_handle = tls->native_handle();
    X509_VERIFY_PARAM* param = SSL_get0_param(ssl_handle);
    // The certificate is checked against opt.host even when a proxy is used, as the TLS session
    // runs through the tunnel to the server. An IP literal is compared with the certificate's IP
    // entries and sends no SNI, which is defined for DNS names only.
    if (is_ip_address(opt.host)) {
      X509_VERIFY_PARAM_set1_ip_asc(param, opt.host.c_str());
    } else {
      SSL_set_tlsext_host_name(ssl_handle, opt.host.c_str());
      // "*.example.com" can still match, but a wildcard inside a label, such as "f*.example.com",
      // cannot.
      X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      X509_VERIFY_PARAM_set1_host(param, opt.host.c_str(), 0);
    }
    auto r = run(
        [&](auto done) { tls->async_handshake(ssl::stream_base::client, [done](error_code e) { done(e, 0); }); },
        [&] { error_code e; sock.close(e); }, "TLS handshake");
    if (!r) {
      close();
      auto e = r.error();
      if (e.kind == ElectrumErrorKind::Disconnected) {
        // The handshake error only says that verification failed; the verify result tells why. The
        // handle belongs to `tls`, which close() leaves alone, so it can still be asked here.
        long v = SSL_get_verify_result(ssl_handle);
        e = err(ElectrumErrorKind::Tls,
                v != X509_V_OK ? std::string(X509_verify_cert_error_string(v)) : e.detail);
      }
      return std::unexpected(e);
    }
    return {};
  }

  ElectrumResult<void> connect() {
    if (opt.host.empty() || opt.port == 0 || opt.host.size() > 255)
      return std::unexpected(err(ElectrumErrorKind::InvalidOptions, "host and port are required"));
    if (opt.proxy) {
      if (opt.proxy->host.empty() || opt.proxy->port == 0)
        return std::unexpected(err(ElectrumErrorKind::InvalidOptions, "proxy host and port are required"));
      // Failing to reach the proxy is reported as a Proxy error, so that the caller does not blame
      // the Electrum server. A Timeout keeps its kind.
      if (auto r = tcp_connect(opt.proxy->host, opt.proxy->port); !r) {
        auto e = r.error();
        if (e.kind == ElectrumErrorKind::Connect) e.kind = ElectrumErrorKind::Proxy;
        return std::unexpected(e);
      }
      if (auto r = socks5_handshake(opt.host, opt.port); !r) return r;
    } else if (auto r = tcp_connect(opt.host, opt.port); !r) {
      return r;
    }
    if (opt.tls) return tls_handshake();
    return {};
  }

  // One line without its newline; nullopt when `soft` and the deadline passed.
  ElectrumResult<std::optional<std::string>> read_line(std::chrono::steady_clock::time_point deadline, bool soft) {
    // Checked first, so after close() even complete lines left in rbuf are no longer returned.
    if (!open) return std::unexpected(err(ElectrumErrorKind::Disconnected));
    // Starts a read only if none is under way. A read left over from a soft time-out is taken up
    // again here, also by batch(), so a line that arrived half before and half after the time-out
    // is still returned whole.
    if (!read_pending) {
      read_pending = true;
      read_done = false;
      with_stream([&](auto& s) {
        asio::async_read_until(s, asio::dynamic_buffer(rbuf, kMaxLine), '\n', [this](error_code ec, std::size_t n) {
          read_ec = ec;
          read_n = n;
          read_done = true;
        });
      });
    }
    while (!read_done) {
      if (clock->now() >= deadline) {
        // Leaves the read running and the link open. Its handler touches only members of Impl, so
        // it may outlive this call.
        if (soft) return std::optional<std::string>{};
        close();
        // Closing the socket makes the read fail; wait for its handler, so that no operation still
        // holds rbuf when read_pending is cleared.
        while (!read_done) {
          if (io.stopped()) io.restart();
          io.run_one();
        }
        read_pending = false;
        return std::unexpected(err(ElectrumErrorKind::Timeout, "read"));
      }
      step();
    }
    read_pending = false;
    if (read_ec) {
      close();
      // read_until reports not_found when the buffer has reached kMaxLine without a newline, which
      // is the server's fault and not a lost link.
      if (read_ec == asio::error::not_found)
        return std::unexpected(err(ElectrumErrorKind::Malformed, "reply line too long"));
      return std::unexpected(err(ElectrumErrorKind::Disconnected, read_ec.message()));
    }
    // read_n counts the newline: "abc\n" gives 4, of which 3 are kept. The read may have fetched
    // more than one line; the rest stays in rbuf, and the next read finds it there.
    std::string line = rbuf.substr(0, read_n - 1);
    rbuf.erase(0, read_n);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return std::optional<std::string>{std::move(line)};
  }

  // Closes the link and builds the error in one step. Callers that return another result type take
  // .error() from it and wrap it anew.
  ElectrumResult<void> fail_malformed(std::string detail) {
    close();
    return std::unexpected(err(ElectrumErrorKind::Malformed, std::move(detail)));
  }

  // Parses one line of the server; a text nested too deeply is refused as
  // malformed before any value is built.
  ElectrumResult<json> parse_line(const std::string& line) {
    if (base::json_nesting_error(line)) return std::unexpected(fail_malformed("reply nested too deeply").error());
    json msg = json::parse(line, nullptr, false);
    if (msg.is_discarded()) return std::unexpected(fail_malformed("invalid JSON").error());
    return msg;
  }

  void queue(Notification n) {
    const std::size_t size = queued_bytes(n);
    // Refused by itself, as the loop below would otherwise empty the whole queue and the
    // notification would still not fit.
    if (size > kMaxQueuedBytes) {
      base::log::warn(kElectrumClientLog, "dropping a notification of {} bytes", size);
      return;
    }
    bool dropped = false;
    // Evicts from the front until both limits hold with the new entry counted in. With 10000
    // queued, one goes; with 3 MiB queued and 2 MiB coming, entries go until at most 2 MiB are
    // left.
    while (!notes.empty() && (notes.size() >= kMaxQueued || notes_bytes + size > kMaxQueuedBytes)) {
      notes_bytes -= queued_bytes(notes.front());
      notes.pop_front();
      dropped = true;
    }
    if (dropped) base::log::warn(kElectrumClientLog, "notification queue full, dropping the oldest");
    notes_bytes += size;
    notes.push_back(std::move(n));
  }

  // The queue must not be empty. The size is taken from `n` after the move, since the moved-from
  // front no longer holds the header bytes it was counted with.
  Notification pop_notification() {
    Notification n = std::move(notes.front());
    notes.pop_front();
    notes_bytes -= queued_bytes(n);
    return n;
  }

  // Queues a notification; unknown or malformed ones are dropped.
  void take_notification(const json& msg) {
    // Reading a missing key of a const json is undefined behaviour, so is_notification() must have
    // accepted `msg` before.
    const auto& method = msg["method"];
    auto params = msg.find("params");
    if (!method.is_string() || params == msg.end() || !params->is_array()) {
      base::log::warn(kElectrumClientLog, "dropping a malformed notification");
      return;
    }
    const auto& name = method.get_ref<const std::string&>();
    if (name == "blockchain.headers.subscribe" && params->size() >= 1) {
      if (auto h = parse_header_info((*params)[0])) {
        queue(Notification{.kind = Notification::Kind::Header, .header = std::move(*h)});
        return;
      }
    } else if (name == "blockchain.scripthash.subscribe" && params->size() >= 2) {
      auto sh = parse_hash((*params)[0]);
      auto status = parse_status((*params)[1]);
      if (sh && status) {
        queue(Notification{.kind = Notification::Kind::ScriptHash, .script_hash = *sh, .status = std::move(*status)});
        return;
      }
    }
    base::log::warn(kElectrumClientLog, "dropping an unexpected notification");
  }

  // A message with a method and no id, or a null one. Replies have an id and no method, which
  // keeps the two apart on the shared stream.
  static bool is_notification(const json& msg) {
    return msg.is_object() && msg.contains("method") && (!msg.contains("id") || msg["id"].is_null());
  }

  // Sends the calls as one request (one call) or one batch and returns the
  // results in call order.
  ElectrumResult<std::vector<json>> batch(const std::vector<std::pair<std::string, json>>& calls) {
    if (!open) return std::unexpected(err(ElectrumErrorKind::Disconnected));
    if (calls.empty()) return std::vector<json>{};
    // Maps each request id to the position of its call, so replies may come in any order: with ids
    // 5 and 6 for calls 0 and 1, a reply to 6 arriving first still goes to results[1].
    std::map<std::uint64_t, std::size_t> pending;
    json wire = json::array();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      std::uint64_t id = next_id++;
      pending.emplace(id, i);
      wire.push_back({{"jsonrpc", "2.0"}, {"id", id}, {"method", calls[i].first}, {"params", calls[i].second}});
    }
    // A single call goes out as a bare object, not as a list of one. dump() puts no raw newline
    // into the text, so the one added here is what ends the request.
    std::string text = (calls.size() == 1 ? wire[0] : wire).dump() + "\n";
    if (auto w = write_raw(text); !w) return std::unexpected(w.error());

    std::vector<json> results(calls.size());
    std::optional<ElectrumError> server_error;
    // One deadline for all the replies together; neither notifications nor partial answers extend
    // it. The write before it had its own time-out.
    const auto deadline = clock->now() + opt.timeout;
    auto take_reply = [&](const json& msg) -> ElectrumResult<void> {
      if (!msg.is_object()) return fail_malformed("reply is not an object");
      auto id_it = msg.find("id");
      if (id_it == msg.end() || !id_it->is_number_unsigned()) return fail_malformed("reply without a request id");
      auto p = pending.find(id_it->get<std::uint64_t>());
      if (p == pending.end()) return fail_malformed("reply to an unknown request id");
      auto e = msg.find("error");
      if (e != msg.end() && !e->is_null()) {
        // Keeps the first server error and goes on reading. The other replies must still be taken
        // off the stream, or the next batch would meet them as unknown ids and close the link.
        if (!server_error) {
          std::string detail;
          if (e->is_object() && e->contains("message") && (*e)["message"].is_string())
            detail = (*e)["message"].get<std::string>();
          else
            detail = e->dump();
          server_error = err(ElectrumErrorKind::Server, std::move(detail));
        }
      } else {
        auto r = msg.find("result");
        if (r == msg.end()) return fail_malformed("reply without a result");
        results[p->second] = *r;
      }
      // An answered id is forgotten, so a second reply to it fails as unknown.
      pending.erase(p);
      return {};
    };
    while (!pending.empty()) {
      auto line = read_line(deadline, false);
      if (!line) return std::unexpected(line.error());
      auto parsed = parse_line(**line);
      if (!parsed) return std::unexpected(parsed.error());
      const json& msg = *parsed;
      if (is_notification(msg)) {
        take_notification(msg);
        continue;
      }
      // A list is taken item by item, and the outer loop goes on while ids are open, so the
      // answers may be spread over several lines.
      if (msg.is_array()) {
        if (msg.empty()) return std::unexpected(fail_malformed("empty batch reply").error());
        for (const auto& item : msg)
          if (auto r = take_reply(item); !r) return std::unexpected(r.error());
      } else if (auto r = take_reply(msg); !r) {
        return std::unexpected(r.error());
      }
    }
    // One failed call fails the whole batch and the good results are discarded, but the link stays
    // open and in step.
    if (server_error) return std::unexpected(*server_error);
    return results;
  }

  ElectrumResult<json> call(std::string method, json params) {
    auto r = batch({{std::move(method), std::move(params)}});
    if (!r) return std::unexpected(r.error());
    // A successful batch of one holds exactly one result.
    return std::move((*r)[0]);
  }

  // Runs one method with many parameter sets in a single batch and converts each result in call
  // order. `parse` gets the result and its index, which lets it compare the answer with what was
  // asked. The first item that fails ends the conversion.
  template <typename T, typename Parse>
  ElectrumResult<std::vector<T>> map_batch(const std::string& method, const std::vector<json>& params, Parse parse) {
    std::vector<std::pair<std::string, json>> calls;
    calls.reserve(params.size());
    for (const auto& p : params) calls.emplace_back(method, p);
    auto r = batch(calls);
    if (!r) return std::unexpected(r.error());
    std::vector<T> out;
    out.reserve(r->size());
    for (std::size_t i = 0; i < r->size(); ++i) {
      auto v = parse((*r)[i], i);
      if (!v) {
        // Only a malformed answer closes the link. An InvalidTransaction concerns the content of a
        // well-formed reply, so the connection remains usable.
        if (v.error().kind == ElectrumErrorKind::Malformed) close();
        return std::unexpected(v.error());
      }
      out.push_back(std::move(*v));
    }
    return out;
  }
};

ElectrumClient::ElectrumClient(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
ElectrumClient::~ElectrumClient() {
  if (impl_) impl_->close();
}

ElectrumResult<std::unique_ptr<ElectrumClient>> ElectrumClient::connect(ElectrumOptions options) {
  auto impl = std::make_unique<Impl>(std::move(options));
  // On failure the Impl is destroyed here with its socket, so the caller gets either a connected
  // client or an error.
  if (auto r = impl->connect(); !r) {
    base::log::debug(kElectrumClientLog, "connect failed: {}", r.error().text());
    return std::unexpected(r.error());
  }
  return std::unique_ptr<ElectrumClient>(new ElectrumClient(std::move(impl)));
}

namespace {
ElectrumError malformed(std::string what) { return err(ElectrumErrorKind::Malformed, std::move(what)); }

json hash_params(const elements::Hash256& h) { return json::array({script_hash_hex(h)}); }

std::vector<json> all_hash_params(const std::vector<elements::Hash256>& hashes) {
  std::vector<json> out;
  out.reserve(hashes.size());
  for (const auto& h : hashes) out.push_back(hash_params(h));
  return out;
}
}  // namespace

ElectrumResult<std::pair<std::string, std::string>> ElectrumClient::server_version(std::string_view client_name,
                                                                                   std::string_view protocol) {
  auto r = impl_->call("server.version", json::array({std::string(client_name), std::string(protocol)}));
  if (!r) return std::unexpected(r.error());
  if (!r->is_array() || r->size() != 2 || !(*r)[0].is_string() || !(*r)[1].is_string()) {
    impl_->close();
    return std::unexpected(malformed("server.version"));
  }
  return std::pair{(*r)[0].get<std::string>(), (*r)[1].get<std::string>()};
}

ElectrumResult<void> ElectrumClient::ping() {
  auto r = impl_->call("server.ping", json::array());
  // Any result counts as an answer; only an error or a failed link makes the ping fail.
  if (!r) return std::unexpected(r.error());
  return {};
}

ElectrumResult<HeaderInfo> ElectrumClient::subscribe_headers() {
  auto r = impl_->call("blockchain.headers.subscribe", json::array());
  if (!r) return std::unexpected(r.error());
  auto h = parse_header_info(*r);
  if (!h) {
    impl_->close();
    return std::unexpected(malformed("blockchain.headers.subscribe"));
  }
  return std::move(*h);
}

ElectrumResult<std::vector<elements::Bytes>> ElectrumClient::block_headers(const std::vector<std::int64_t>& heights) {
  std::vector<json> params;
  for (auto h : heights) params.push_back(json::array({h}));
  return impl_->map_batch<elements::Bytes>("blockchain.block.header", params,
                                           [](const json& j, std::size_t) -> ElectrumResult<elements::Bytes> {
                                             if (!j.is_string()) return std::unexpected(malformed("block header"));
                                             auto b = elements::hex_decode(j.get_ref<const std::string&>());
                                             if (!b || b->empty()) return std::unexpected(malformed("block header"));
                                             return std::move(*b);
                                           });
}

ElectrumResult<std::vector<std::vector<HistoryItem>>> ElectrumClient::get_histories(
    const std::vector<elements::Hash256>& script_hashes) {
  return impl_->map_batch<std::vector<HistoryItem>>(
      "blockchain.scripthash.get_history", all_hash_params(script_hashes),
      [](const json& j, std::size_t) -> ElectrumResult<std::vector<HistoryItem>> {
        if (!j.is_array()) return std::unexpected(malformed("history is not a list"));
        std::vector<HistoryItem> out;
        for (const auto& item : j) {
          if (!item.is_object() || !item.contains("tx_hash") || !item.contains("height"))
            return std::unexpected(malformed("history item"));
          auto txid = parse_hash(item["tx_hash"]);
          auto height = parse_int(item["height"]);
          // Heights below zero are refused except -1, which the Electrum protocol uses for a
          // mempool transaction with an unconfirmed input.
          if (!txid || !height || *height < -1) return std::unexpected(malformed("history item"));
          out.push_back(HistoryItem{*txid, *height});
        }
        return out;
      });
}

ElectrumResult<std::vector<std::vector<UnspentItem>>> ElectrumClient::list_unspent(
    const std::vector<elements::Hash256>& script_hashes) {
  return impl_->map_batch<std::vector<UnspentItem>>(
      "blockchain.scripthash.listunspent", all_hash_params(script_hashes),
      [](const json& j, std::size_t) -> ElectrumResult<std::vector<UnspentItem>> {
        if (!j.is_array()) return std::unexpected(malformed("unspent list"));
        std::vector<UnspentItem> out;
        for (const auto& item : j) {
          if (!item.is_object() || !item.contains("tx_hash") || !item.contains("tx_pos") || !item.contains("height"))
            return std::unexpected(malformed("unspent item"));
          auto txid = parse_hash(item["tx_hash"]);
          auto pos = parse_int(item["tx_pos"]);
          auto height = parse_int(item["height"]);
          // The upper bound keeps the cast below from cutting the output index: 4294967296 is
          // refused instead of becoming 0.
          if (!txid || !pos || *pos < 0 || *pos > UINT32_MAX || !height || *height < -1)
            return std::unexpected(malformed("unspent item"));
          out.push_back(UnspentItem{*txid, static_cast<std::uint32_t>(*pos), *height});
        }
        return out;
      });
}

ElectrumResult<std::vector<std::optional<std::string>>> ElectrumClient::subscribe_script_hashes(
    const std::vector<elements::Hash256>& script_hashes) {
  return impl_->map_batch<std::optional<std::string>>(
      "blockchain.scripthash.subscribe", all_hash_params(script_hashes),
      [](const json& j, std::size_t) -> ElectrumResult<std::optional<std::string>> {
        auto s = parse_status(j);
        // Only the outer optional is tested: a null status is a valid answer and is returned as an
        // empty inner value.
        if (!s) return std::unexpected(malformed("script hash status"));
        return std::move(*s);
      });
}

ElectrumResult<std::vector<elements::Transaction>> ElectrumClient::get_transactions(
    const std::vector<elements::Hash256>& txids) {
  std::vector<json> params;
  for (const auto& t : txids) params.push_back(json::array({elements::hex_encode_reversed(t)}));
  return impl_->map_batch<elements::Transaction>(
      "blockchain.transaction.get", params,
      [&txids](const json& j, std::size_t i) -> ElectrumResult<elements::Transaction> {
        if (!j.is_string()) return std::unexpected(malformed("transaction is not a string"));
        auto bytes = elements::hex_decode(j.get_ref<const std::string&>());
        if (!bytes) return std::unexpected(malformed("transaction is not hex"));
        auto tx = elements::Transaction::parse(*bytes);
        if (!tx) return std::unexpected(err(ElectrumErrorKind::InvalidTransaction, std::string(elements::text(tx.error()))));
        // The id is computed from the received bytes and compared with the one asked for at the
        // same index, so the server cannot pass off another transaction as the wanted one.
        if (tx->txid() != txids[i])
          return std::unexpected(err(ElectrumErrorKind::InvalidTransaction,
                                     "txid mismatch for " + elements::hex_encode_reversed(txids[i])));
        return std::move(*tx);
      });
}

ElectrumResult<elements::Hash256> ElectrumClient::broadcast(const elements::Transaction& tx) {
  auto r = impl_->call("blockchain.transaction.broadcast", json::array({elements::hex_encode(tx.serialize())}));
  if (!r) return std::unexpected(r.error());
  auto txid = parse_hash(*r);
  if (!txid) {
    impl_->close();
    return std::unexpected(malformed("broadcast reply"));
  }
  // The server has answered without an error by now, so this failure does not mean that the
  // transaction was not broadcast.
  if (*txid != tx.txid()) return std::unexpected(err(ElectrumErrorKind::InvalidTransaction, "broadcast txid mismatch"));
  return *txid;
}

ElectrumResult<std::string> ElectrumClient::call_raw(std::string_view method, std::string_view params_json) {
  json params = json::parse(params_json, nullptr, false);
  // Bad parameters are refused before anything is sent, and the connection is left as it was. A
  // scalar such as 5 is refused too, although it is valid JSON.
  if (params.is_discarded() || base::json_nesting_error(params_json) || !(params.is_array() || params.is_object()))
    return std::unexpected(err(ElectrumErrorKind::InvalidOptions, "params are not a JSON list or object"));
  auto r = impl_->call(std::string(method), std::move(params));
  if (!r) return std::unexpected(r.error());
  return r->dump();
}

// Hands over what is already queued, oldest first, and does not touch the socket. The queue fills
// only while a call waits for its replies or wait_notification() reads.
std::vector<Notification> ElectrumClient::take_notifications() {
  std::vector<Notification> out(std::make_move_iterator(impl_->notes.begin()),
                                std::make_move_iterator(impl_->notes.end()));
  impl_->notes.clear();
  impl_->notes_bytes = 0;
  return out;
}

ElectrumResult<std::optional<Notification>> ElectrumClient::wait_notification(std::chrono::milliseconds timeout) {
  auto& d = *impl_;
  const auto deadline = d.clock->now() + timeout;
  // Loops because a line may add nothing to the queue, as with an unknown or oversized
  // notification. The deadline is set once, so such lines do not prolong the wait. Already queued
  // notifications are returned even after the link has closed.
  while (d.notes.empty()) {
    auto line = d.read_line(deadline, true);
    if (!line) return std::unexpected(line.error());
    if (!*line) return std::optional<Notification>{};
    auto parsed = d.parse_line(**line);
    if (!parsed) return std::unexpected(parsed.error());
    const json& msg = *parsed;
    // No request is open here, since batch() returns success or a server error only after all its
    // ids are answered; a reply at this point breaks the protocol.
    if (!Impl::is_notification(msg)) return std::unexpected(d.fail_malformed("reply without a request").error());
    d.take_notification(msg);
  }
  return std::optional<Notification>{d.pop_notification()};
}

bool ElectrumClient::connected() const { return impl_->open; }
std::string ElectrumClient::server() const {
  const auto& host = impl_->opt.host;
  // A colon in the host means an IPv6 literal, which needs brackets to set off the port: "::1"
  // with port 50001 gives "[::1]:50001".
  return host.find(':') == std::string::npos ? fmt::format("{}:{}", host, impl_->opt.port)
                                             : fmt::format("[{}]:{}", host, impl_->opt.port);
}
void ElectrumClient::close() { impl_->close(); }

}  // namespace wallet_kit

/*
 * Serves the Electrum JSON-RPC protocol on a loopback port, with optional TLS, from an in-memory
 * chain that the caller can change while clients are connected. A single io thread runs the accept
 * loop, the reads, the writes and the timers; a received line goes through parsing, an answer
 * built under the mutex, any configured fault, and then the connection's write queue. Methods of
 * Server that change the chain take the same mutex and then post a notification pass to the io
 * thread, which owns the connection list. History, balances and statuses are derived from the raw
 * transactions through a lazily rebuilt index.
 */
#include "testing/electrum/electrum_server.h"

#include <cmath>

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <stdexcept>
#include <thread>

#include "elements/hash.h"
#include "elements/serialize.h"
#include "elements/transaction.h"
#include "testing/net/test_cert.h"

namespace brevisto_testing::electrum {

namespace {

using brevisto_testing::TestCert;
using brevisto_testing::test_cert;


namespace asio = boost::asio;
namespace ssl = boost::asio::ssl;
using tcp = asio::ip::tcp;
using json = nlohmann::json;
using boost::system::error_code;

// Ids are the txid bytes in reverse order as hex. The maps of the chain and the index use this
// form as their key, and prevout txids must be converted the same way before a lookup.
std::string txid_hex(const elements::Transaction& tx) { return elements::hex_encode_reversed(tx.txid()); }

// Electrum names a script by the SHA-256 of its bytes, written in reversed hex, so clients and the
// index agree on this 64-character key.
std::string script_hash_of(const elements::Bytes& script) {
  return elements::hex_encode_reversed(elements::sha256(script));
}

}  // namespace

// Gives nullopt for an unreadable file, invalid JSON, no "blocks" member, bad hex or a transaction
// that doesn't parse. Headers are appended in file order while transaction heights come from each
// block's own "height". Since other code treats a header's position as its height, blocks must be
// listed upwards from height 0.
std::optional<Chain> Chain::load_fixture(const std::string& dir) {
  std::ifstream in(dir + "/blocks.json");
  if (!in) return std::nullopt;
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.contains("blocks")) return std::nullopt;
  Chain chain;
  for (const auto& block : doc["blocks"]) {
    auto header = elements::hex_decode(block.at("header_hex").get<std::string>());
    if (!header) return std::nullopt;
    chain.headers.push_back(std::move(*header));
    std::int64_t height = block.at("height").get<std::int64_t>();
    for (const auto& tx : block.at("tx")) {
      auto raw = elements::hex_decode(tx.at("hex").get<std::string>());
      if (!raw || !chain.add_transaction(*raw, height)) return std::nullopt;
    }
  }
  // The "mempool" list is optional. Its transactions get height 0, which the history code reads as
  // unconfirmed.
  for (const auto& tx : doc.value("mempool", json::array())) {
    auto raw = elements::hex_decode(tx.at("hex").get<std::string>());
    if (!raw || !chain.add_transaction(*raw, 0)) return std::nullopt;
  }
  return chain;
}

// Stores only bytes that parse, which lets the index parse them again without checking. Adding a
// known id keeps its place in the order but replaces its bytes and height.
bool Chain::add_transaction(const elements::Bytes& raw, std::int64_t height) {
  auto tx = elements::Transaction::parse(raw);
  if (!tx) return false;
  std::string id = txid_hex(*tx);
  if (!txs.contains(id)) order.push_back(id);
  txs[id] = raw;
  heights[id] = height;
  return true;
}

struct Server::Impl : std::enable_shared_from_this<Server::Impl> {
  // One client. Pending asio handlers hold the shared_ptr that keeps it alive, so it goes away
  // once it has no read, write or timer outstanding.
  struct Conn : std::enable_shared_from_this<Conn> {
    Impl* server;
    tcp::socket sock;
    // Wraps a reference to sock, so it must be declared after it: members are destroyed in reverse
    // order, and the stream has to go first. Null for plain TCP.
    std::unique_ptr<ssl::stream<tcp::socket&>> tls;
    std::string rbuf;
    std::deque<std::string> out;
    // True while an async_write is in flight.
    bool writing = false;
    bool closed = false;
    bool headers_sub = false;
    std::map<std::string, std::optional<std::string>> sh_subs;  // script hash -> last status sent
    // Kept here so that close() can cancel replies that are still being delayed.
    std::vector<std::shared_ptr<asio::steady_timer>> timers;

    Conn(Impl* s, tcp::socket so) : server(s), sock(std::move(so)) {}

    // The TLS and plain streams have different types, so callers pass a generic lambda that is
    // instantiated for both.
    template <typename F>
    void with_stream(F&& f) {
      if (tls) f(*tls); else f(sock);
    }
    // Can be called repeatedly, as a failed read and a failed write may both end up here. Closing
    // the socket makes pending operations finish with an error, which releases their hold on the
    // connection.
    void close() {
      if (closed) return;
      closed = true;
      error_code ec;
      sock.shutdown(tcp::socket::shutdown_both, ec);
      sock.close(ec);
      for (auto& t : timers) t->cancel();
    }
    // Handles one line at a time and starts the next read only afterwards, so requests are
    // processed in arrival order. A line that doesn't end within 64 MiB completes with an error
    // and closes the connection.
    void read() {
      auto self = shared_from_this();
      with_stream([&](auto& s) {
        asio::async_read_until(s, asio::dynamic_buffer(rbuf, 64u << 20), '\n', [self](error_code ec, std::size_t n) {
          if (ec || self->closed) return self->close();
          // n counts up to and including the newline, and the buffer may already hold more. With
          // "a\nb\n", n is 2: the line is "a" and "b\n" stays for the next read.
          std::string line = self->rbuf.substr(0, n - 1);
          self->rbuf.erase(0, n);
          self->server->handle_line(*self, line);
          if (!self->closed) self->read();
        });
      });
    }
    // Queues the line and starts writing only if no write is running, because asio forbids
    // overlapping async_write calls on one stream.
    void send(std::string line) {
      if (closed) return;
      out.push_back(std::move(line) + "\n");
      if (!writing) write_next();
    }
    void write_next() {
      if (out.empty() || closed) {
        writing = false;
        return;
      }
      writing = true;
      auto self = shared_from_this();
      with_stream([&](auto& s) {
        // The buffer points into the front string, which must stay put until the write completes.
        // Appending to a deque doesn't move its elements, so send() may queue more meanwhile, and
        // the pop waits for the handler.
        asio::async_write(s, asio::buffer(out.front()), [self](error_code ec, std::size_t) {
          if (ec) return self->close();
          self->out.pop_front();
          self->write_next();
        });
      });
    }
  };

  ServerOptions options;
  asio::io_context io;
  tcp::acceptor acceptor{io};
  std::unique_ptr<ssl::context> ctx;
  std::thread thread;
  mutable std::mutex mu;  // guards chain, faults, methods_, broadcasts_
  Chain chain;
  std::map<std::string, Fault> faults;
  std::set<std::string> stalled_script_hashes;
  std::vector<std::string> methods_;
  std::vector<elements::Bytes> broadcasts_;
  std::size_t accepted = 0;
  // Zero turns the fee check off.
  double min_relay_rate = 0;
  // Weak, so that this list doesn't keep finished connections alive.
  std::vector<std::weak_ptr<Conn>> conns;  // io thread only
  bool stopped = false;
  std::uint16_t port = 0;  // kept: the listener is gone after stop()

  // Which transactions touch which script hash, rebuilt when the chain's
  // transactions change (caller holds mu).
  struct Index {
    // The largest size_t can't match a real transaction count, so it marks the index as not built,
    // even for an empty chain.
    std::size_t key_size = static_cast<std::size_t>(-1);
    std::string key_last;
    std::map<std::string, std::vector<std::string>> touching;  // script hash -> txids in chain order
    std::map<std::string, std::vector<std::string>> parents;   // txid -> parent txids in the chain
    std::map<std::string, std::vector<std::string>> outputs;   // txid -> script hash per output ("" for fee)
    // Outpoints used as an input by any transaction in the chain, confirmed or not.
    std::set<std::pair<std::string, std::uint32_t>> spent;
  };
  mutable Index index_;

  // Returns the cached index while the transaction count and the last id are unchanged. Heights
  // are not part of it, so confirming a transaction or a reorg needs no rebuild.
  const Index& index() const {
    const std::string last = chain.order.empty() ? std::string() : chain.order.back();
    if (index_.key_size == chain.order.size() && index_.key_last == last) return index_;
    Index ix;
    ix.key_size = chain.order.size();
    ix.key_last = last;
    // Outputs of all transactions are collected before any input is resolved, since a transaction
    // may come earlier in the order than the one it spends.
    for (const auto& id : chain.order) {
      auto tx = elements::Transaction::parse(chain.txs.at(id));
      auto& outs = ix.outputs[id];
      for (const auto& out : tx->outputs)
        outs.push_back(out.script_pubkey.empty() ? std::string() : script_hash_of(out.script_pubkey));
      for (const auto& in : tx->inputs) ix.spent.insert({elements::hex_encode_reversed(in.prevout.txid), in.prevout.index});
    }
    for (const auto& id : chain.order) {
      auto tx = elements::Transaction::parse(chain.txs.at(id));
      // A set, so a transaction that both spends from and pays to a script is listed once in that
      // script's history.
      std::set<std::string> hashes;
      for (const auto& sh : ix.outputs[id])
        if (!sh.empty()) hashes.insert(sh);
      for (const auto& in : tx->inputs) {
        const auto parent = elements::hex_encode_reversed(in.prevout.txid);
        auto p = ix.outputs.find(parent);
        // Inputs whose parent is outside the chain are skipped: they give no script hash and no
        // parent entry.
        if (p == ix.outputs.end()) continue;
        ix.parents[id].push_back(parent);
        if (in.prevout.index < p->second.size() && !p->second[in.prevout.index].empty())
          hashes.insert(p->second[in.prevout.index]);
      }
      for (const auto& sh : hashes) ix.touching[sh].push_back(id);
    }
    index_ = std::move(ix);
    return index_;
  }

  // History of one script hash (caller holds mu).
  json history(const std::string& sh) const {
    json items = json::array();
    json mempool = json::array();
    const auto& ix = index();
    auto t = ix.touching.find(sh);
    if (t == ix.touching.end()) return items;
    for (const auto& id : t->second) {
      bool unconfirmed_parent = false;
      if (auto p = ix.parents.find(id); p != ix.parents.end())
        for (const auto& parent : p->second)
          if (chain.heights.at(parent) == 0) unconfirmed_parent = true;
      std::int64_t h = chain.heights.at(id);
      if (h > 0) items.push_back({{"tx_hash", id}, {"height", h}});
      else mempool.push_back({{"tx_hash", id}, {"height", unconfirmed_parent ? -1 : 0}});
    }
    // A stable sort keeps chain order within a block, which matters because the status hash
    // depends on the order of items.
    std::stable_sort(items.begin(), items.end(), [](const json& a, const json& b) {
      return a["height"].get<std::int64_t>() < b["height"].get<std::int64_t>();
    });
    for (auto& m : mempool) items.push_back(std::move(m));
    return items;
  }

  // Hashes the history as "txid:height:" joined together, so A at height 5 followed by B in the
  // mempool gives "A:5:B:0:". An empty history has no status and becomes null in replies. A parent
  // confirming moves a child from -1 to 0 and so changes the status as well.
  std::optional<std::string> status(const std::string& sh) const {
    json h = history(sh);
    if (h.empty()) return std::nullopt;
    std::string text;
    for (const auto& item : h)
      text += item["tx_hash"].get<std::string>() + ":" + std::to_string(item["height"].get<std::int64_t>()) + ":";
    return elements::hex_encode(elements::sha256(elements::ByteView(
        reinterpret_cast<const std::uint8_t*>(text.data()), text.size())));
  }

  json unspent(const std::string& sh) const {
    json items = json::array();
    const auto& ix = index();
    auto t = ix.touching.find(sh);
    if (t == ix.touching.end()) return items;
    for (const auto& id : t->second) {
      const auto& outs = ix.outputs.at(id);
      for (std::uint32_t i = 0; i < outs.size(); ++i) {
        // An output spent by a mempool transaction is already left out here.
        if (outs[i] != sh || ix.spent.contains({id, i})) continue;
        items.push_back({{"tx_hash", id}, {"tx_pos", i}, {"height", chain.heights.at(id)}});
      }
    }
    return items;
  }

  json tip() const {
    // Heights start at 0, so three headers give a tip of 2. There must be at least one header; the
    // constructor and the clamp in reorg() see to that.
    std::int64_t h = static_cast<std::int64_t>(chain.headers.size()) - 1;
    return {{"height", h}, {"hex", elements::hex_encode(chain.headers.back())}};
  }

  static json error_reply(const json& id, int code, std::string message) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", std::move(message)}}}};
  }

  // One call's reply (caller holds mu).
  json answer(Conn& conn, const json& req) {
    json id = req.value("id", json());
    if (!req.is_object() || !req.contains("method") || !req["method"].is_string())
      return error_reply(id, -32600, "invalid request");
    std::string method = req["method"].get<std::string>();
    json params = req.value("params", json::array());
    if (!params.is_array()) params = json::array();
    // Recorded before dispatch, so methods that end in an error reply, even unknown ones, are
    // listed too. Each call in a batch gets its own entry.
    methods_.push_back(method);
    auto str_param = [&](std::size_t i) -> std::optional<std::string> {
      if (params.size() <= i || !params[i].is_string()) return std::nullopt;
      return params[i].get<std::string>();
    };
    auto ok = [&](json result) { return json{{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}}; };
    if (method == "server.version") return ok(json::array({"BrevistoTestPeer 1.0", "1.4"}));
    if (method == "server.ping") return ok(nullptr);
    if (method == "blockchain.headers.subscribe") {
      conn.headers_sub = true;
      return ok(tip());
    }
    if (method == "blockchain.block.header") {
      if (params.empty() || !params[0].is_number_integer()) return error_reply(id, -32602, "invalid height");
      auto h = params[0].get<std::int64_t>();
      if (h < 0 || h >= static_cast<std::int64_t>(chain.headers.size()))
        return error_reply(id, 1, "height out of range");
      return ok(elements::hex_encode(chain.headers[h]));
    }
    if (method.starts_with("blockchain.scripthash.")) {
      auto sh = str_param(0);
      // A script hash must be exactly 64 hex digits, that is 32 bytes.
      if (!sh || sh->size() != 64 || !elements::hex_decode(*sh)) return error_reply(id, 1, "invalid script hash");
      if (method == "blockchain.scripthash.get_history") return ok(history(*sh));
      if (method == "blockchain.scripthash.listunspent") return ok(unspent(*sh));
      if (method == "blockchain.scripthash.subscribe") {
        auto s = status(*sh);
        // Remembers what the client was told, so that notify_all() sends a notification only when
        // the status differs from it.
        conn.sh_subs[*sh] = s;
        return ok(s ? json(*s) : json(nullptr));
      }
    }
    if (method == "blockchain.transaction.get") {
      auto txid = str_param(0);
      auto it = txid ? chain.txs.find(*txid) : chain.txs.end();
      if (it == chain.txs.end()) return error_reply(id, 2, "transaction not found");
      return ok(elements::hex_encode(it->second));
    }
    if (method == "blockchain.transaction.broadcast") {
      auto hex = str_param(0);
      auto raw = hex ? elements::hex_decode(*hex) : std::nullopt;
      // Missing or malformed hex is turned into a parse error, so one check below covers every
      // form of bad input.
      auto tx = raw ? elements::Transaction::parse(*raw) : std::unexpected(elements::TxError::Truncated);
      if (!tx) return error_reply(id, 1, "the transaction was rejected by network rules");
      // The required fee is rounded up to a whole unit: 201 vbytes at a rate of 0.5 need 100.5,
      // hence 101, and a fee of 100 is refused.
      if (min_relay_rate > 0) {
        std::uint64_t fee = 0;
        for (const auto& o : tx->outputs)
          if (o.is_fee()) fee += *o.value.amount();
        if (static_cast<double>(fee) < std::ceil(static_cast<double>(tx->vsize()) * min_relay_rate))
          return error_reply(id, -26, "min relay fee not met");
      }
      // handle_line() compares the size of this list before and after the call to learn whether
      // subscribers need notifying.
      broadcasts_.push_back(*raw);
      chain.add_transaction(*raw, 0);
      return ok(txid_hex(*tx));
    }
    return error_reply(id, -32601, "unknown method");
  }

  // Builds the whole reply under the mutex, then applies faults and sends after releasing it.
  // Faults act on the reply only: by then the request has taken effect, so a dropped connection
  // can still have recorded its broadcast.
  void handle_line(Conn& conn, const std::string& line) {
    json req = json::parse(line, nullptr, false);
    std::optional<Fault> fault;
    std::string reply;
    bool changed = false;
    bool stalled = false;
    {
      std::lock_guard lock(mu);
      if (req.is_discarded()) {
        reply = error_reply(nullptr, -32700, "parse error").dump();
      } else {
        std::size_t before = broadcasts_.size();
        // Run for each call of a batch. The first call with a matching fault decides for the whole
        // reply, while one stalled script hash silences all of it.
        auto fault_of = [&](const json& r) {
          if (r.is_object() && r.contains("method") && r["method"].is_string() &&
              r["method"].get<std::string>().starts_with("blockchain.scripthash.") && r.contains("params") &&
              r["params"].is_array() && !r["params"].empty() && r["params"][0].is_string() &&
              stalled_script_hashes.contains(r["params"][0].get<std::string>()))
            stalled = true;
          if (!fault && r.is_object() && r.contains("method") && r["method"].is_string()) {
            auto f = faults.find(r["method"].get<std::string>());
            if (f != faults.end()) fault = f->second;
          }
        };
        if (req.is_array()) {
          json replies = json::array();
          for (const auto& r : req) {
            fault_of(r);
            replies.push_back(answer(conn, r));
          }
          reply = replies.dump();
        } else {
          fault_of(req);
          reply = answer(conn, req).dump();
        }
        changed = broadcasts_.size() != before;
      }
    }
    // The client gets no answer but the connection stays open, so from its side the request just
    // hangs.
    if (stalled) return;
    // The callback runs on the io thread without the mutex held, on a copy of the fault taken
    // earlier. A raw reply, if set, replaces the edited one.
    if (fault && fault->edit) reply = fault->edit(reply);
    if (fault && fault->raw) reply = *fault->raw;
    if (fault && fault->drop) return conn.close();
    if (fault && fault->delay.count() > 0) {
      // Reading goes on during the delay, so replies to later requests can overtake this one.
      // Closing the connection cancels the timer, and the handler then sends nothing.
      auto timer = std::make_shared<asio::steady_timer>(io, fault->delay);
      conn.timers.push_back(timer);
      auto self = conn.shared_from_this();
      timer->async_wait([self, reply](error_code ec) {
        if (!ec) self->send(reply);
      });
    } else {
      conn.send(reply);
    }
    // Must come after the lock above is released, because notify_all() takes the same
    // non-recursive mutex. The sender's own reply, unless delayed, is queued ahead of its
    // notifications.
    if (changed) notify_all(false);
  }

  // Runs on the io thread: header and script-hash notifications.
  void notify_all(bool new_tip) {
    std::lock_guard lock(mu);
    for (auto& w : conns) {
      auto c = w.lock();
      if (!c || c->closed) continue;
      if (new_tip && c->headers_sub)
        c->send(json{{"jsonrpc", "2.0"}, {"method", "blockchain.headers.subscribe"}, {"params", json::array({tip()})}}
                    .dump());
      // Recomputes the status of each subscribed script hash and stores the new value with the
      // sending, so a second pass without changes stays silent.
      for (auto& [sh, last] : c->sh_subs) {
        auto now = status(sh);
        if (now == last) continue;
        last = now;
        c->send(json{{"jsonrpc", "2.0"},
                     {"method", "blockchain.scripthash.subscribe"},
                     {"params", json::array({sh, now ? json(*now) : json(nullptr)})}}
                    .dump());
      }
    }
  }

  // Each completed accept starts the next one, which also keeps io.run() from running out of work.
  // Closing the acceptor delivers an error and ends the loop.
  void accept() {
    acceptor.async_accept([self = shared_from_this()](error_code ec, tcp::socket sock) {
      if (ec) return;
      auto conn = std::make_shared<Conn>(self.get(), std::move(sock));
      {
        std::lock_guard lock(self->mu);
        // Counted before any TLS handshake, so clients whose handshake fails are included.
        ++self->accepted;
      }
      self->conns.push_back(conn);
      if (self->ctx) {
        conn->tls = std::make_unique<ssl::stream<tcp::socket&>>(conn->sock, *self->ctx);
        // Reading starts only once the handshake has succeeded; the captured pointer keeps the
        // connection alive until then.
        conn->tls->async_handshake(ssl::stream_base::server, [conn](error_code e) {
          if (e) return conn->close();
          conn->read();
        });
      } else {
        conn->read();
      }
      self->accept();
    });
  }

  void close_all() {
    for (auto& w : conns)
      if (auto c = w.lock()) c->close();
    conns.clear();
  }
};

// Throws invalid_argument if the chain has no header, as there would be no tip to report.
// Everything is set up before the io thread starts, so no locking is needed here.
Server::Server(Chain chain, ServerOptions options) : impl_(std::make_shared<Impl>()) {
  if (chain.headers.empty()) throw std::invalid_argument("electrum test peer needs at least one header");
  impl_->options = options;
  impl_->chain = std::move(chain);
  if (options.tls) {
    const TestCert& tc = test_cert();
    impl_->ctx = std::make_unique<ssl::context>(ssl::context::tls_server);
    impl_->ctx->use_certificate_chain(asio::buffer(tc.cert_pem));
    impl_->ctx->use_private_key(asio::buffer(tc.key_pem), ssl::context::pem);
  }
  // Port 0 lets the system choose a free port, which is read back after binding.
  tcp::endpoint ep(asio::ip::make_address("127.0.0.1"), 0);
  impl_->acceptor.open(ep.protocol());
  impl_->acceptor.set_option(tcp::acceptor::reuse_address(true));
  impl_->acceptor.bind(ep);
  impl_->acceptor.listen();
  impl_->port = impl_->acceptor.local_endpoint().port();
  // An accept must be pending before the thread starts, since io.run() returns at once when there
  // is no work.
  impl_->accept();
  // The thread holds its own reference to the state, so the raw server pointer in each connection
  // stays valid while handlers run.
  impl_->thread = std::thread([impl = impl_] { impl->io.run(); });
}

Server::~Server() { stop(); }

std::uint16_t Server::port() const { return impl_->port; }
std::string Server::ca_file() const { return impl_->options.tls ? test_cert().cert_file : std::string(); }

// Replaces an earlier fault for the same method and applies to every later call until it is
// cleared or replaced.
void Server::set_fault(const std::string& method, Fault fault) {
  std::lock_guard lock(impl_->mu);
  impl_->faults[method] = std::move(fault);
}
void Server::stall_script_hashes(std::set<std::string> script_hashes) {
  std::lock_guard lock(impl_->mu);
  impl_->stalled_script_hashes = std::move(script_hashes);
}

// Stalled script hashes are kept separately and survive this; passing an empty set to
// stall_script_hashes() lifts them.
void Server::clear_faults() {
  std::lock_guard lock(impl_->mu);
  impl_->faults.clear();
}

// Appends the header as the new tip and moves the listed transactions to its height. Ids the chain
// doesn't know are ignored.
void Server::push_block(elements::Bytes header, const std::vector<std::string>& confirm_txids) {
  {
    std::lock_guard lock(impl_->mu);
    impl_->chain.headers.push_back(std::move(header));
    auto h = static_cast<std::int64_t>(impl_->chain.headers.size()) - 1;
    for (const auto& id : confirm_txids)
      if (impl_->chain.heights.contains(id)) impl_->chain.heights[id] = h;
  }
  // Posted instead of called directly, because the connection list and the write queues belong to
  // the io thread.
  asio::post(impl_->io, [impl = impl_] { impl->notify_all(true); });
}

// Builds a header on the current tip, confirms every unconfirmed transaction in it and returns its
// height. With headers 0 to 2 present, the new height is 3.
std::int64_t Server::mine() {
  std::int64_t height = 0;
  {
    std::lock_guard lock(impl_->mu);
    auto& chain = impl_->chain;
    height = static_cast<std::int64_t>(chain.headers.size());
    // Version, previous block, merkle root, time, height, empty proof: the
    // layout the test chains use. The time sits at the same offset in every
    // Elements header.
    elements::Bytes h;
    elements::write_u32le(h, 0x20000000);
    std::uint32_t time = 0;
    if (!chain.headers.empty()) {
      const auto& tip = chain.headers.back();
      const auto prev = elements::sha256d(tip);
      h.insert(h.end(), prev.begin(), prev.end());
      // Version (4 bytes), previous hash (32) and merkle root (32) put the time at offset 68,
      // little-endian. A shorter tip leaves it at 0, and the new block is stamped 60 seconds
      // later.
      if (tip.size() >= 72) time = static_cast<std::uint32_t>(tip[68]) | static_cast<std::uint32_t>(tip[69]) << 8 |
                                   static_cast<std::uint32_t>(tip[70]) << 16 | static_cast<std::uint32_t>(tip[71]) << 24;
    } else {
      h.insert(h.end(), 32, 0);
    }
    elements::Bytes seed;
    elements::write_u64le(seed, static_cast<std::uint64_t>(height));
    // Derived from the height alone, not from the transactions, so it differs between heights but
    // doesn't commit to the block's contents.
    const auto merkle = elements::sha256d(seed);
    h.insert(h.end(), merkle.begin(), merkle.end());
    elements::write_u32le(h, time + 60);
    elements::write_u32le(h, static_cast<std::uint32_t>(height));
    h.insert(h.end(), 8, 0);
    chain.headers.push_back(std::move(h));
    for (auto& [id, at] : chain.heights)
      if (at <= 0) at = height;
  }
  asio::post(impl_->io, [impl = impl_] { impl->notify_all(true); });
  return height;
}

// Cuts the chain back to fork_height headers and appends the new ones from there. With headers 0
// to 4 and a fork at 3, headers 0 to 2 remain and the first replacement is height 3. Transactions
// from height 3 up return to the mempool unless listed in confirm_txids.
void Server::reorg(std::int64_t fork_height, std::vector<elements::Bytes> headers,
                   const std::vector<std::string>& confirm_txids) {
  {
    std::lock_guard lock(impl_->mu);
    auto& chain = impl_->chain;
    // The lower bound of 1 keeps the first header, so there is still a tip if no replacements are
    // given. The upper bound removes nothing and simply extends the chain.
    fork_height = std::clamp<std::int64_t>(fork_height, 1, static_cast<std::int64_t>(chain.headers.size()));
    chain.headers.resize(static_cast<std::size_t>(fork_height));
    for (auto& [id, h] : chain.heights)
      if (h >= fork_height) h = 0;
    for (auto& header : headers) chain.headers.push_back(std::move(header));
    // The listed transactions all go into the first new block, so this needs at least one
    // replacement header.
    if (static_cast<std::int64_t>(chain.headers.size()) > fork_height)
      for (const auto& id : confirm_txids)
        if (chain.heights.contains(id)) chain.heights[id] = fork_height;
  }
  asio::post(impl_->io, [impl = impl_] { impl->notify_all(true); });
}

void Server::remove_transaction(const std::string& txid) {
  {
    std::lock_guard lock(impl_->mu);
    auto& chain = impl_->chain;
    chain.txs.erase(txid);
    chain.heights.erase(txid);
    std::erase(chain.order, txid);
    // Count and last id alone can miss a removal: going from A, B, C to B, D, C through removals
    // and additions leaves both the same. The reset forces a rebuild.
    impl_->index_.key_size = static_cast<std::size_t>(-1);
  }
  asio::post(impl_->io, [impl = impl_] { impl->notify_all(false); });
}

// Puts a transaction in the mempool without a client broadcast, so it is absent from broadcasts()
// and skips the relay fee check. Returns false, with no notification, if the bytes don't parse.
bool Server::push_transaction(const elements::Bytes& raw) {
  {
    std::lock_guard lock(impl_->mu);
    if (!impl_->chain.add_transaction(raw, 0)) return false;
  }
  asio::post(impl_->io, [impl = impl_] { impl->notify_all(false); });
  return true;
}

std::vector<std::string> Server::methods() const {
  std::lock_guard lock(impl_->mu);
  return impl_->methods_;
}
void Server::set_min_relay_fee_rate(double sat_per_vbyte) {
  std::lock_guard lock(impl_->mu);
  impl_->min_relay_rate = sat_per_vbyte;
}

std::vector<elements::Bytes> Server::broadcasts() const {
  std::lock_guard lock(impl_->mu);
  return impl_->broadcasts_;
}
// Total accepted since the start, not the number open now; it doesn't fall when clients leave.
std::size_t Server::connection_count() const {
  std::lock_guard lock(impl_->mu);
  return impl_->accepted;
}

// Returns after the connections have been closed on the io thread, while the listener keeps
// accepting. Calling it from that thread would block forever.
void Server::drop_connections() {
  std::promise<void> done;
  asio::post(impl_->io, [impl = impl_, &done] {
    impl->close_all();
    done.set_value();
  });
  // After stop() nothing runs posted work any more, so waiting would never end.
  if (!impl_->stopped) done.get_future().wait();
}

// Closes the listener and all connections on the io thread, then joins it. Later calls return at
// once, which allows an explicit stop before the destructor's own. It must not be called from the
// io thread, which can't join itself.
void Server::stop() {
  if (impl_->stopped) return;
  asio::post(impl_->io, [impl = impl_] {
    error_code ec;
    impl->acceptor.close(ec);
    impl->close_all();
    // io.run() returns once the cancelled handlers (which hold the
    // server and its connections) have run.
  });
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->stopped = true;
}

}  // namespace brevisto_testing::electrum

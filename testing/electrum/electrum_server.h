#pragma once
// An Electrum test peer: a newline-delimited JSON-RPC server on 127.0.0.1
// (ephemeral port, plain or TLS with a self-signed certificate made at run
// time) that serves one chain: headers by height, transactions by txid,
// history, unspent outputs and status per script hash, and broadcast into
// its mempool. It pushes header and script-hash notifications to the
// connections that subscribed, and can be scripted to be slow, to drop the
// connection or to answer a method with raw bytes.
//
//   auto chain = brevisto_testing::electrum::Chain::load_fixture(std::string(BREVISTO_TEST_DATA_DIR) + "/chain");
//   brevisto_testing::electrum::Server server(std::move(*chain));
//   ... connect to 127.0.0.1:server.port() ...

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "elements/encoding.h"

namespace brevisto_testing::electrum {

// A chain as the peer serves it. Heights of confirmed transactions are
// their block heights; mempool transactions have height 0.
struct Chain {
  std::vector<elements::Bytes> headers;            // by height
  std::map<std::string, elements::Bytes> txs;      // txid (display hex) -> raw transaction
  std::map<std::string, std::int64_t> heights;     // txid -> height, 0 for the mempool
  std::vector<std::string> order;                  // txids in chain order, mempool last

  // Reads blocks.json of the fixture folder (blocks and mempool).
  static std::optional<Chain> load_fixture(const std::string& dir);
  // Adds a transaction at `height` (0: mempool); false when it does not parse.
  bool add_transaction(const elements::Bytes& raw, std::int64_t height);
};

struct Fault {
  std::chrono::milliseconds delay{0};  // hold the reply back (cut short by stop())
  bool drop = false;                   // close the connection instead of answering
  std::optional<std::string> raw{};    // send this line instead of the reply
  // Rewrites the reply line (the JSON text of the reply or batch) before it
  // is sent: hostile answers with the right request ids.
  std::function<std::string(const std::string&)> edit{};
};

struct ServerOptions {
  bool tls = false;
};

class Server {
 public:
  explicit Server(Chain chain, ServerOptions options = {});
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  std::uint16_t port() const;
  // TLS only: the PEM file of the self-signed server certificate.
  std::string ca_file() const;

  // Faults by method name; a batch takes the fault of its first faulted call.
  void set_fault(const std::string& method, Fault fault);
  void clear_faults();
  // Calls about one of these script hashes (blockchain.scripthash.*; a batch
  // holding one) are taken in and never answered: a server that ignores one
  // account's requests. Empty: every call is answered.
  void stall_script_hashes(std::set<std::string> script_hashes);

  // Appends a block header (the new tip) and confirms the given mempool
  // transactions in it; subscribers get notified.
  void push_block(elements::Bytes header, const std::vector<std::string>& confirm_txids = {});
  // Mines a block: a new tip header (on top of the current one, 60 seconds
  // later) that confirms every mempool transaction; subscribers get
  // notified. Returns the new height.
  std::int64_t mine();
  // Replaces the blocks from `fork_height` on by `headers` (a reorg): the
  // transactions of the dropped blocks go back to the mempool unless listed
  // in `confirm_txids`, which are confirmed in the first new block.
  void reorg(std::int64_t fork_height, std::vector<elements::Bytes> headers,
             const std::vector<std::string>& confirm_txids = {});
  // Removes a transaction (say, one a reorg made invalid) and notifies.
  void remove_transaction(const std::string& txid);
  // Adds a transaction to the mempool and notifies script-hash subscribers.
  bool push_transaction(const elements::Bytes& raw);

  // Refuses broadcasts whose fee is below `sat_per_vbyte` of the full,
  // undiscounted virtual size, as an Elements node does by default at 0.1
  // ("min relay fee not met"); 0 (the default) takes every fee.
  void set_min_relay_fee_rate(double sat_per_vbyte);

  // Method names received so far (batches give one entry per call).
  std::vector<std::string> methods() const;
  std::vector<elements::Bytes> broadcasts() const;
  std::size_t connection_count() const;  // accepted so far

  // Closes every open connection (the listener stays).
  void drop_connections();
  void stop();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace brevisto_testing::electrum

// An Electrum server's reply lines as the client reads them on a real
// connection: the test peer answers each call with the input's lines first
// (replies, batches, notifications or garbage) and its own reply after them.
// The first byte picks the call; a fresh connection per input keeps the
// request ids the same from run to run (the first call has id 1).

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz.h"
#include "testing/electrum/electrum_server.h"
#include "wallet_kit/electrum_client.h"

namespace {

namespace peer = brevisto_testing::electrum;

struct Call {
  const char* method;
  void (*run)(wallet_kit::ElectrumClient&);
};

const elements::Hash256 kHash{};

const Call kCalls[] = {
    {"server.version", [](wallet_kit::ElectrumClient& c) { (void)c.server_version("fuzz", "1.4"); }},
    {"server.ping", [](wallet_kit::ElectrumClient& c) { (void)c.ping(); }},
    {"blockchain.headers.subscribe", [](wallet_kit::ElectrumClient& c) { (void)c.subscribe_headers(); }},
    {"blockchain.block.header", [](wallet_kit::ElectrumClient& c) { (void)c.block_headers({0, 1}); }},
    {"blockchain.scripthash.get_history", [](wallet_kit::ElectrumClient& c) { (void)c.get_histories({kHash}); }},
    {"blockchain.scripthash.listunspent", [](wallet_kit::ElectrumClient& c) { (void)c.list_unspent({kHash}); }},
    {"blockchain.scripthash.subscribe",
     [](wallet_kit::ElectrumClient& c) { (void)c.subscribe_script_hashes({kHash}); }},
    {"blockchain.transaction.get", [](wallet_kit::ElectrumClient& c) { (void)c.get_transactions({kHash}); }},
};

peer::Server& server() {
  // Made once and never destroyed: its thread serves every input.
  static peer::Server* s = [] {
    auto chain = peer::Chain::load_fixture(BREVISTO_TEST_DATA_DIR "/chain");
    brevisto_fuzz::check(chain.has_value(), "the chain fixture loads");
    return new peer::Server(std::move(*chain));
  }();
  return *s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Call& call = kCalls[data[0] % std::size(kCalls)];
  std::string lines(brevisto_fuzz::text(data + 1, size - 1));
  auto& s = server();
  s.clear_faults();
  s.set_fault(call.method, peer::Fault{.edit = [lines](const std::string& reply) { return lines + "\n" + reply; }});
  auto client = wallet_kit::ElectrumClient::connect(
      {.host = "127.0.0.1", .port = s.port(), .timeout = std::chrono::milliseconds(5000)});
  brevisto_fuzz::check(client.has_value(), "the client connects to the test peer");
  call.run(**client);
  (void)(*client)->take_notifications();
  (*client)->close();
  return 0;
}

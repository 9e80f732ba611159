#pragma once
// An AMP backend on loopback: a WAMP router over MessagePack on the
// WebSocket test server (ws or wss) that logs wallets in by challenge
// signature (or watch-only credentials), registers them, creates their AMP
// subaccount, hands out 2-of-2 addresses, serves unspent outputs and paged
// history that a test puts in, co-signs transactions with its own service
// key, broadcasts them and publishes block and wallet events. Faults can be
// scripted per procedure: an ERROR with or without arguments, no answer, a
// dropped link, or a malformed frame.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "brevisto_amp/network.h"
#include "brevisto_amp/wamp/common.h"
#include "elements/bip32.h"
#include "elements/transaction.h"
#include "testing/ws/ws_server.h"

namespace brevisto_testing::amp {

namespace wamp = brevisto_amp::wamp;

enum class Fault {
  None,
  ErrorWithArgs,     // ERROR [uri, "scripted failure"]
  ErrorWithoutArgs,  // ERROR without arguments
  ErrorWithOneArg,   // ERROR ["scripted failure"]
  ErrorWithEmptyArgs,  // ERROR with an empty argument list
  Stall,             // no answer at all
  Drop,              // the TCP link is cut instead of an answer
  Malformed,         // a frame that is not MessagePack
  EmptyResult,       // RESULT with no arguments element
  WrongTx,           // signing answers with a transaction other than the one sent
  // Signing answers with the transaction sent, but each co-signature is:
  CosignOtherKey,    // a valid signature by a key other than the service's
  CosignFlippedBit,  // the service's signature with one bit flipped
  CosignSighashNone, // the service's signature under SIGHASH_NONE
  CosignJunk,        // 72 junk bytes
  CosignScriptSig,   // the service's, but the script-sig replaced by another push
  DeepNesting,       // RESULT whose argument nests 200,000 arrays (a ~200 KB frame)
  ReservedFrame,     // a WebSocket frame of a reserved kind, then the end of the stream
};

// One unspent output the backend reports (and may later spend or sign).
struct BackendUtxo {
  elements::Hash256 txid{};
  std::uint32_t vout = 0;
  std::uint32_t pointer = 0;
  std::optional<std::uint32_t> block_height;
  elements::TxOut output;  // as the chain holds it
};

struct BackendTx {
  std::uint64_t created_at = 0;  // microseconds
  std::uint32_t block_height = 0;
  wamp::Value record;            // the Transaction record as sent
};

class AmpBackend {
 public:
  explicit AmpBackend(bool tls = false, brevisto_amp::AmpNetwork network = brevisto_amp::AmpNetwork::LiquidRegtest);
  ~AmpBackend();

  // A profile that reaches this backend (its URL, service key, CA).
  brevisto_amp::AmpBackendProfile profile() const;
  // Points the AMP session of the client library's AMP test build (loaded
  // from `library`, or already loaded from there) at this backend, through
  // the one export that build adds. False when the library lacks it.
  bool point_library_here(const std::string& library) const;
  brevisto_testing::ws::WsServer& server() { return *server_; }
  // The connect time-out the profile names (a short one lets a test see a
  // stopped connect step's timer come due on the machine's clock).
  void set_connect_timeout(std::chrono::milliseconds timeout);

  void fail_next(const std::string& procedure, Fault fault);
  // Every later call of the procedure, until cleared with Fault::None.
  void fail_always(const std::string& procedure, Fault fault);

  // Account contents for the logged-in wallet (or the only one).
  void add_utxo(BackendUtxo utxo, bool send_event = true);
  void clear_utxos();
  // A raw Utxo record, sent as it is (for records that lie).
  void add_raw_utxo(wamp::Value record);
  // A raw PreviousAddress record listed after the issued ones.
  void add_raw_previous_address(wamp::Value record);
  void add_transaction(BackendTx tx);
  void set_page_size(std::size_t n);
  void set_block_height(std::uint32_t height, bool send_event = true);
  void add_watch_only(std::string username, std::string password);
  // The "required_ca" count every later login reply names for the AMP
  // subaccount (none: left out).
  void set_required_ca(std::optional<std::uint32_t> count);
  // A subaccount of another kind listed at login.
  void add_other_subaccount(std::uint32_t pointer);
  // The gait_path text every later login reply carries instead of the
  // wallet's own (empty: the wallet's own).
  void set_login_gait_path(std::string hex);

  // Sends an EVENT on the wallet topic.
  void publish_tx(const elements::Hash256& txid);
  void send_raw(std::string bytes);

  // What the client did.
  std::vector<std::string> calls() const;                 // procedure names in order
  std::vector<wamp::Value> call_args(const std::string& procedure) const;
  std::size_t count(const std::string& procedure) const;
  bool wait_calls(const std::string& procedure, std::size_t n,
                  std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  std::vector<std::uint64_t> request_ids() const;
  std::vector<elements::Transaction> broadcasts() const;
  std::uint32_t issued_addresses() const;
  bool registered() const;

  // A new address of the logged-in wallet's AMP subaccount handed out on
  // the backend's side (as for an issuer that looks up the AMP ID); its pointer.
  std::uint32_t issue_address();
  // The service's key of an address of the logged-in wallet.
  elements::ExtendedKey service_xpub() const;

  struct State;

 private:
  std::unique_ptr<brevisto_testing::ws::WsServer> server_;
  std::shared_ptr<State> state_;
};

}  // namespace brevisto_testing::amp

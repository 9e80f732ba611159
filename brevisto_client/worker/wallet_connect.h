#pragma once
// The worker's side of web-app connections: the loaded wallet's link to the
// connect relay and its request handler (brevisto_common/wallet_connect.h).
// Relay events come through the worker channel, the user's decisions as app
// requests (appLink, signerResponse, stopSession); the handler's effects go
// to the relay or to the app as signer requests, cancels and sessions. A
// sign request is shown with its effect on the wallet and signed with the
// wallet's keys once the user accepts it.
// Log target "brevisto_client::worker::wallet_connect".

#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "brevisto.pb.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_common/wallet_connect.h"
#include "brevisto_common/ws/client.h"
#include "brevisto_common/ws/runtime.h"
#include "elements/hash.h"
#include "elements/pset.h"

namespace brevisto_client::worker {

// What a loaded wallet keeps of its relay link. The link's task ends when
// the slot goes (its senders are dropped, then its runtime stops).
struct WalletConnectSlot {
  // Events of an earlier wallet's link that are still queued carry another
  // generation and are dropped.
  std::uint64_t generation = 0;
  brevisto_common::WalletConnectState state;
  std::unique_ptr<brevisto_common::ws::Runtime> runtime;
  std::optional<brevisto_common::ws::WsClientHandles> link;
  // The sign requests the app was shown (their analysis succeeded), each
  // with the SHA-256 of the PSET text it was shown from (sent with the
  // request as its pset_hash): only those can be accepted, an accept must
  // echo that hash, and it signs that PSET or nothing.
  std::map<std::string, elements::Hash256> shown_sign_requests;

  WalletConnectSlot(std::uint64_t generation, brevisto_common::WalletConnectState state);
  ~WalletConnectSlot();
};

// "wss://<relay host>/wallet-connect" for the two public environments, the
// fixed loopback ports for the local ones.
std::string relay_url(brevisto_types::Env env);

// The origin a relay record names, as the app may show it: a host name or
// IP address with an optional port ("dex.example", "127.0.0.1:3000"), lower
// case; an "http(s)://host[:port]" origin is read the same way. Anything
// else (paths, user parts, blanks, control or non-ASCII characters) gives
// none.
std::optional<std::string> checked_origin(std::string_view domain);

// Runs one input through the loaded wallet's handler and carries out its
// effects; without a wallet the input is dropped.
void process_wallet_connect(WorkerData& data, brevisto_common::WalletConnectInput input);

// The relay link's callback: queues the event on the worker channel, for
// the link of `generation` only; a closed channel drops it.
void queue_wallet_connect_event(const WorkerSender& sender, std::uint64_t generation,
                                brevisto_common::ws::WsClientEvent event);

// appLink, signerResponse and stopSession; false for the others.
bool handle_wallet_connect_request(WorkerData& data, const brevisto::proto::To& msg);

// The foreground flag reaches the relay link (it connects only while set).
void publish_wallet_connect_active(WorkerData& data);

// Signs every input of `pset` that spends one of the wallet's single-signature
// outputs with the recovery phrase's keys, as partial signatures (with the
// redeem script of a nested segwit input). Errors: "no wallet_data",
// "signer creation failed" for a wallet without software keys, "input {}
// declares unsupported sighash type {}", "unexpected witness_utxo for input {}".
std::expected<elements::Pset, std::string> sign_connect_pset(WorkerData& data, elements::Pset pset);

// Starts the relay link and handler of a wallet just opened; chains the
// push-token hook. Installed after the other subsystems' hooks.
void install_wallet_connect_hooks(WorkerHooks& hooks);

}  // namespace brevisto_client::worker

#pragma once
// The worker's Jade side: the transport registry with its status reports to
// the app, the login of a Jade wallet (unlock through the PIN-server relay,
// then the watch-only keys read from the device), the signing of a created
// transaction on the device with anti-exfil, and the app's Jade requests.

#include <expected>
#include <span>
#include <string>

#include "brevisto.pb.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_jade/jade_mng.h"

namespace brevisto_client::worker {

brevisto_jade::JadeTransports& jade_transports(WorkerData& data);

// The Jade network of an environment: Liquid, testnet or local test.
brevisto_jade::ReqNetwork network_of_env(brevisto_types::Env env);

// Reads the device's state and, when it is locked, runs the PIN relay
// ("unlock failed", "please initialize Jade first", "unexpected jade state: {}").
std::expected<void, std::string> jade_unlock(brevisto_types::Env env, brevisto_jade::JadeMng& jade);

// The login of a Jade wallet: its manager, unlocked, and a session on its
// watch-only keys.
std::expected<OpenedWallet, std::string> open_jade_wallet(WorkerData& data, const std::string& jade_id,
                                                          const std::string& cache_dir);

// What sign_liquid_tx tells the device of each output: the trusted
// commitment of an output whose blinding this wallet made (checked to open
// the output's commitments), and the change entry of an output paying one of
// `own_addresses`. Explicit outputs, the fee and foreign blinded outputs get
// none.
struct JadeOutputRecords {
  std::vector<std::optional<brevisto_jade::RespGetCommitments>> trusted_commitments;
  std::vector<std::optional<brevisto_jade::ReqChange>> change;
};
std::expected<JadeOutputRecords, std::string> jade_output_records(const CreatedTransaction& created,
                                                                  std::span<const KitAddress> own_addresses);

// The created transaction with every input signed on the device.
std::expected<elements::Transaction, std::string> jade_sign_created_tx(const CreatedTransaction& created,
                                                                       brevisto_jade::JadeMng& jade,
                                                                       brevisto_types::Env env,
                                                                       std::span<const KitAddress> own_addresses = {});

// Signs the created transaction `id` on the wallet's Jade (status SIGN_TX
// meanwhile), broadcasts it and removes it from the table; a failure keeps it.
std::expected<SentTx, std::string> jade_send_tx(WorkerData& data, WalletState& state, std::string_view id);

// jadeRescan, jadeUnlock, jadeVerifyAddress; false for the others.
bool handle_jade_request(WorkerData& data, const brevisto::proto::To& msg);

}  // namespace brevisto_client::worker

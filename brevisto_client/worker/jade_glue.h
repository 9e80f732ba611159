#pragma once
// The worker's Jade side: the transport registry with its status reports to
// the app, the login of a Jade wallet (unlock through the PIN-server relay,
// then the watch-only keys read from the device), the signing of a created
// transaction on the device with anti-exfil, and the app's Jade requests.

#include <expected>
#include <span>
#include <stop_token>
#include <string>

#include "brevisto.pb.h"
#include "brevisto_client/worker/send.h"
#include "brevisto_client/worker/state.h"
#include "brevisto_amp/account.h"
#include "brevisto_amp/network.h"
#include "brevisto_amp/signer.h"
#include "brevisto_types/proxy.h"
#include "brevisto_jade/jade_mng.h"
#include "elements/pset.h"
#include "kivro_registry/json.h"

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

// An address of the wallet as the device recognises it among the outputs:
// its path and script variant (none for the AMP account's 2-of-2, which the
// device knows by its path alone).
struct JadeOwnAddress {
  elements::Bytes script_pubkey;
  std::vector<std::uint32_t> path;
  std::optional<brevisto_jade::ReqVariant> variant;
  bool is_change = false;
};
// The single-signature addresses; the AMP ones are added by their pointer.
std::vector<JadeOwnAddress> jade_own_addresses(std::span<const KitAddress> addresses);
void add_jade_amp_addresses(std::vector<JadeOwnAddress>& out, std::span<const brevisto_amp::AmpAddress> addresses,
                            bool is_change);

// The AMP account of a Jade wallet: registered with the backend through the
// device at its first login (the record kept in the settings), then logged
// in watch-only; none on a network without an AMP backend. A failed
// registration leaves the wallet without its AMP account (no session) and
// is tried again with a back-off through the wallet-session retry timer.
std::expected<std::shared_ptr<WalletSession>, std::string> start_jade_amp_session(
    WorkerData& data, const std::shared_ptr<brevisto_jade::JadeMng>& jade, const std::string& jade_id,
    const elements::MasterBlindingKey& master_blinding_key, const std::string& native, const std::string& nested,
    const elements::Fingerprint& fingerprint, const std::shared_ptr<WalletState>& wallet);
// The AMP registration of a wallet through its signer: a full login (the
// backend registers the wallet and creates its AMP subaccount when it has
// none), the watch-only credentials of `wallet_key` set on the backend, and
// the account's service key and user key path (no watch-only keys). Runs
// on a helper thread; a stop request ends every wait at once ("AMP
// registration stopped"). The connect time-out runs on `clock` (the
// machine's when empty).
std::expected<RegInfo, std::string> register_amp_account(std::shared_ptr<const brevisto_amp::AmpSigner> signer,
                                                         const std::optional<brevisto_types::ProxyAddress>& proxy,
                                                         const brevisto_amp::AmpBackendProfile& profile,
                                                         const elements::MasterBlindingKey& wallet_key,
                                                         std::stop_token stop,
                                                         std::shared_ptr<brevisto_common::ws::Clock> clock);

// The registration record of the local regtest environment while no AMP
// backend is configured for it: made without a backend, with the build's
// fixed service key and the user path of the first AMP subaccount (no
// watch-only keys). Every other environment, and local regtest with a
// backend, registers with the backend.
bool makes_local_amp_record(const WorkerData& data, const brevisto_amp::AmpBackendProfile& profile);
RegInfo local_amp_record();
// Whether a stored record was made that way: it never stands in for a
// backend's registration once a backend is configured.
bool is_local_amp_record(const RegInfo& reg);

// What sign_liquid_tx tells the device of each output: the trusted
// commitment of an output whose secrets the wallet knows (checked to open
// the output's commitments), and the change entry of an output paying one of
// `own`. Explicit outputs, the fee and foreign blinded outputs get none.
struct JadeOutputRecords {
  std::vector<std::optional<brevisto_jade::RespGetCommitments>> trusted_commitments;
  std::vector<std::optional<brevisto_jade::ReqChange>> change;
};
// One output's secrets and the receiver's blinding key, when known.
struct JadeOutputSecrets {
  OutputSecrets secrets;
  elements::BlindingPubkey blinding_key{};
};
std::expected<JadeOutputRecords, std::string> jade_output_records(
    const elements::Transaction& tx, std::span<const std::optional<JadeOutputSecrets>> secrets,
    std::span<const JadeOwnAddress> own);
std::expected<JadeOutputRecords, std::string> jade_output_records(const CreatedTransaction& created,
                                                                  std::span<const JadeOwnAddress> own);
// The outputs' trusted commitments as a blinded PSET carries them, so the
// device can show what goes to others: every output but the fee and a lone
// OP_RETURN must bring its explicit asset and value, both commitments, the
// receiver's blinding key and the blind asset and value proofs, which the
// device checks against the commitments. Errors: "no asset_id in output …"
// and the like for each field.
std::expected<std::vector<std::optional<brevisto_jade::RespGetCommitments>>, std::string>
jade_pset_trusted_commitments(const elements::Pset& pset);

// The secrets of the outputs paying `own`, opened with the wallet's master
// blinding key (SLIP-77); none for every other output.
std::expected<std::vector<std::optional<JadeOutputSecrets>>, std::string> jade_unblind_own_outputs(
    const elements::Transaction& tx, const elements::MasterBlindingKey& master_blinding_key,
    std::span<const JadeOwnAddress> own);

// The registry data the device shows the assets by: one entry per asset the
// registry knows with its contract and issuance outpoint. A contract holding
// a number that is not JSON's locale-free form (or does not fit) becomes
// null, and its asset is left out.
brevisto_jade::CborValue contract_to_cbor(const kivro_registry::JsonValue& contract);
std::vector<brevisto_jade::ReqAssetInfo> jade_asset_info(WorkerData& data,
                                                         std::span<const brevisto_types::AssetId> assets);

// One input of a transaction signed on the device: the wallet output it
// spends (none: not the wallet's) and its sighash type.
struct JadeInput {
  const WalletUtxo* utxo = nullptr;
  std::uint32_t sighash = 1;
};
struct JadeSignedInput {
  elements::Bytes script_sig;
  std::vector<elements::Bytes> witness;
};
struct JadeSignRequest {
  elements::Transaction tx;  // unsigned
  std::vector<JadeInput> inputs;  // one per input of tx
  JadeOutputRecords outputs;
  std::vector<brevisto_jade::ReqAssetInfo> asset_info;
  // The AMP subaccount, for AMP inputs (their path is 3', S', 1, pointer).
  std::optional<std::uint32_t> amp_subaccount;
};
// Every wallet input signed with anti-exfil; each signature is checked
// against the host entropy, the device's commitment and the input's key.
// The caller holds the status guard.
std::expected<std::vector<std::optional<JadeSignedInput>>, std::string> jade_sign_inputs(
    brevisto_jade::JadeMng& jade, brevisto_types::Env env, JadeSignRequest request);

// The created transaction with every wallet input signed on the device
// (AMP inputs with the co-signer's placeholder in the backend's place).
std::expected<elements::Transaction, std::string> jade_sign_created_tx(
    const CreatedTransaction& created, brevisto_jade::JadeMng& jade, brevisto_types::Env env,
    std::span<const JadeOwnAddress> own = {}, std::vector<brevisto_jade::ReqAssetInfo> asset_info = {},
    std::optional<std::uint32_t> amp_subaccount = std::nullopt);

// The created transaction signed on the loaded Jade wallet (status SIGN_TX
// meanwhile), its AMP inputs co-signed by the AMP backend; not broadcast.
std::expected<elements::Transaction, std::string> jade_sign_wallet_tx(WorkerData& data, WalletState& state,
                                                                      const CreatedTransaction& created);

// Signs the created transaction `id` on the wallet's Jade (status SIGN_TX
// meanwhile), broadcasts it and removes it from the table; a failure keeps it.
std::expected<SentTx, std::string> jade_send_tx(WorkerData& data, WalletState& state, std::string_view id);

// jadeRescan, jadeUnlock, jadeVerifyAddress; false for the others.
bool handle_jade_request(WorkerData& data, const brevisto::proto::To& msg);

}  // namespace brevisto_client::worker

#pragma once
// A watch-only confidential descriptor wallet with an encrypted store of its
// own.
//
//   auto wallet = Wallet::create(Network::regtest(policy_asset),
//                                "ct(slip77(...),elwpkh([f/84h/1h/0h]tpub.../<0;1>/*))#checksum",
//                                store_dir);
//   Syncer syncer(client);                    // one per Electrum connection
//   auto update = syncer.scan(*wallet);       // under the wallet's read lock
//   if (update && *update) wallet->apply_update(std::move(**update));  // write lock
//   auto utxos = wallet->utxos();
//
// Descriptors: `ct(slip77(<key>), elwpkh(...))` and `ct(slip77(<key>),
// elsh(wpkh(...)))` (also the Bitcoin spellings and ELIP-150 view keys that
// elements::parse_confidential_descriptor reads), ranged, with one branch or
// the two-branch step `<0;1>` (external, change).
//
// Only outputs paying one of the wallet's own scripts are opened: explicit
// ones are read, confidential ones are rewound with the script's blinding key.
// The result of every rewind (success or failure) is kept in the store, so an
// output is rewound at most once per store, across restarts as well.
//
// The store is one file in the store directory, sealed with AES-256-GCM-SIV
// under a key derived from the descriptor text and written atomically. A
// store that cannot be opened or read makes `create` fail with
// WalletErrorKind::Store; the caller removes the directory and creates the
// wallet again, which then rebuilds everything with the next scan.
//
// Thread safety: const member functions may run concurrently; apply_update
// needs exclusive access (the caller's reader-writer lock).

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "elements/address.h"
#include "elements/descriptor.h"
#include "elements/encoding.h"
#include "elements/hash.h"
#include "elements/pset.h"
#include "elements/transaction.h"
#include "wallet_kit/electrum_client.h"

namespace wallet_kit {

// The chain a wallet lives on: address forms and the policy asset (L-BTC).
struct Network {
  enum class Kind { Liquid, LiquidTestnet, LiquidRegtest } kind = Kind::Liquid;
  elements::Hash256 policy_asset{};  // internal byte order
  const elements::AddressParams* params = &elements::kLiquidParams;

  static Network liquid();
  static Network liquid_testnet();
  // Elements regtest with the given policy asset (internal byte order).
  static Network regtest(const elements::Hash256& policy_asset);
};

enum class WalletErrorKind {
  Descriptor,    // the descriptor does not parse or has an unsupported form
  Store,         // the store cannot be read, opened or written
  Address,       // an address index out of range, or no change branch
  Electrum,      // the server failed or answered badly during a scan or broadcast
  InvalidData,   // server data that contradicts itself (a history without its transaction, ...)
  Pset,          // a PSET the analysis cannot read
  Update,        // an update made for another wallet or a stale state
};

struct WalletError {
  WalletErrorKind kind;
  std::string detail{};
  std::string text() const;
  friend bool operator==(const WalletError&, const WalletError&) = default;
};

template <typename T>
using WalletResult = std::expected<T, WalletError>;

enum class Chain : std::uint8_t { External = 0, Internal = 1 };

// The unblinded secrets of an output. Explicit outputs have zero blinders.
// Orders outpoints by txid bytes, then index (map keys).
struct OutPointLess {
  bool operator()(const elements::OutPoint& a, const elements::OutPoint& b) const {
    return a.txid != b.txid ? a.txid < b.txid : a.index < b.index;
  }
};

struct TxOutSecrets {
  elements::Hash256 asset{};     // internal byte order
  elements::Hash256 asset_bf{};  // as secp256k1-zkp takes it
  std::uint64_t value = 0;
  elements::Hash256 value_bf{};
  bool is_explicit() const { return asset_bf == elements::Hash256{} && value_bf == elements::Hash256{}; }
  friend bool operator==(const TxOutSecrets&, const TxOutSecrets&) = default;
};

struct WalletUtxo {
  elements::OutPoint outpoint;
  elements::Bytes script_pubkey;
  std::int64_t height = 0;  // 0 while unconfirmed
  Chain chain = Chain::External;
  std::uint32_t index = 0;
  TxOutSecrets secrets;
  elements::TxOut txout;  // the output as it is on chain (commitments, proofs)
};

struct WalletTx {
  elements::Hash256 txid{};
  std::int64_t height = 0;                 // 0 while unconfirmed
  std::optional<std::uint32_t> timestamp;  // block time (seconds) when confirmed
  // When an update first brought it to this wallet (milliseconds since the
  // epoch), kept in the store; none for a store written before it was kept
  // until the next update.
  std::optional<std::int64_t> first_seen_ms;
  // Net change of the wallet's balance per asset: own outputs minus spent
  // own outputs (so an outgoing transaction includes the fee it pays).
  std::map<elements::Hash256, std::int64_t> balance;
  std::uint64_t fee = 0;  // explicit fee outputs in the policy asset
  // Per input / output index: the secrets of the wallet's own ones.
  std::vector<std::optional<TxOutSecrets>> inputs;
  std::vector<std::optional<TxOutSecrets>> outputs;
  elements::Transaction tx;
};

struct AddressInfo {
  elements::Address address;  // confidential
  std::uint32_t index = 0;
  Chain chain = Chain::External;
};

// One script hash's state as the server reported it.
struct ScriptHistory {
  Chain chain = Chain::External;
  std::uint32_t index = 0;
  elements::Bytes script_pubkey;
  std::optional<std::string> status;  // nullopt: no history
  std::vector<HistoryItem> items;
};

// What a scan found; opaque to callers except for the summary fields.
struct Update {
  std::string descriptor;  // the wallet it was made for
  HeaderInfo tip;
  bool full = false;  // the histories replace all of the wallet's
  std::map<elements::Hash256, ScriptHistory> histories;          // by script hash
  std::map<elements::Hash256, elements::Transaction> transactions;  // new ones, by txid
  std::map<elements::Hash256, std::uint32_t> timestamps;            // block times by txid
  // Rewind results of newly met own outputs: secrets, or nullopt when the
  // output pays our script but cannot be opened with our key.
  std::map<elements::OutPoint, std::optional<TxOutSecrets>, OutPointLess> secrets;
  std::uint64_t rewinds = 0;  // confidential outputs rewound while scanning
  std::chrono::nanoseconds rewind_time{0};  // wall time from the first rewind queued to the last done (the fetch runs meanwhile)
  std::chrono::nanoseconds rewind_busy{0};  // CPU time spent inside the rewinds, summed over the threads
  unsigned rewind_threads = 0;  // the threads the rewinds were shared among, the scanning one included

  // True when the update changes the wallet's transactions (new, dropped or
  // moved between heights).
  bool has_transactions() const { return changes_transactions; }
  bool changes_transactions = false;
};

// A PSET's effect on the wallet.
struct PsetRecipient {
  std::uint32_t vout = 0;
  std::string address;  // confidential when the output names a blinding key
  elements::Hash256 asset{};
  std::uint64_t value = 0;
};
struct PsetDetails {
  std::map<elements::Hash256, std::int64_t> balances;  // non-zero net changes
  std::vector<PsetRecipient> recipients;               // outputs paying others
  std::uint64_t fee = 0;                               // in the policy asset
};

// Size and fee of a transaction, for fee display.
struct TxMeasurement {
  std::size_t size = 0;  // serialised with witnesses
  std::size_t vsize = 0;
  std::size_t discount_vsize = 0;
  std::uint64_t fee = 0;  // explicit fee outputs in the policy asset
  double fee_per_byte = 0;
  std::uint32_t input_count = 0;
  std::uint32_t output_count = 0;
};
TxMeasurement measure_transaction(const elements::Transaction& tx,
                                  const elements::Hash256& policy_asset);

class Wallet {
 public:
  // Parses the descriptor (a "#checksum" suffix must match) and opens the
  // store in `store_dir`, which is created when missing.
  static WalletResult<Wallet> create(const Network& network, std::string_view descriptor,
                                     const std::filesystem::path& store_dir);
  ~Wallet();
  Wallet(Wallet&&) noexcept;
  Wallet& operator=(Wallet&&) noexcept;

  const Network& network() const;
  const elements::ConfidentialDescriptor& descriptor() const;
  // The descriptor with its checksum, as it keys the store.
  const std::string& descriptor_text() const;
  std::size_t branches() const;  // 1 or 2

  // Receive / change address at `index`, or at the next unused one.
  WalletResult<AddressInfo> address(std::optional<std::uint32_t> index = std::nullopt) const;
  WalletResult<AddressInfo> change_address(std::optional<std::uint32_t> index = std::nullopt) const;
  // One past the highest used index of the chain (0 when none is used).
  std::uint32_t next_index(Chain chain) const;

  // The tip of the last applied update (height 0 and no header before).
  const HeaderInfo& tip() const;

  // Applies a scan result and writes the store. On an error (an update for
  // another wallet, a store that cannot be written) nothing changes.
  // Transactions met for the first time are stamped with `now`.
  WalletResult<void> apply_update(Update update,
                                  std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

  // Unspent own outputs, mempool included, in (height, txid, vout) order with
  // unconfirmed ones last. Outputs spent by a mempool transaction are left out.
  std::vector<WalletUtxo> utxos() const;
  // Sum of utxos() per asset.
  std::map<elements::Hash256, std::uint64_t> balance() const;
  // The wallet's transactions, unconfirmed first, then by height, highest first.
  std::vector<WalletTx> transactions() const;
  std::optional<WalletTx> transaction(const elements::Hash256& txid) const;
  // The wallet's transactions that spend `outpoint` (mempool ones too: a
  // conflict may list more than one), each with its height (0 while
  // unconfirmed).
  std::vector<std::pair<elements::Hash256, std::int64_t>> spenders(const elements::OutPoint& outpoint) const;

  // The PSET's effect on the wallet: own inputs are those spending a known
  // own output; own outputs those paying an own script. Every figure is the
  // one the transaction's commitments prove: own outputs must open with the
  // wallet's blinding key to their stated asset and amount, other blinded
  // outputs must carry blind value and asset proofs of them (or open with
  // the wallet's key); the fee is the explicit fee outputs. Anything
  // unproven or contradicting fails with WalletErrorKind::Pset.
  WalletResult<PsetDetails> pset_details(const elements::Pset& pset) const;

  // For the scanner and the tests.
  struct Impl;
  const Impl& impl() const { return *impl_; }

 private:
  explicit Wallet(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

struct SyncOptions {
  std::uint32_t gap_limit = 20;
  unsigned unblind_threads = 0;  // 0: one per core this process may run on
  // The scripts a scan derives per chain at most: a chain whose history goes
  // on past this is a server that claims without end, and the scan fails.
  // Far above any real wallet: a million used addresses of one chain are a
  // million transactions at least, well past what the store holds in use.
  std::uint32_t script_limit = 1'000'000;
};

// Scans one wallet over one Electrum connection. A script counts as used
// when its history holds a transaction that touches it; a status alone
// does not (it must be the hash of the history, which is kept as the
// status). The first scan subscribes
// to the tip and to every script hash it derives; later scans read the
// notifications that arrived meanwhile and query only the scripts whose
// status changed, unless the tip moved back or sideways (a reorg), which
// re-reads every history. The first scan always gives an update (perhaps of
// the tip alone, so that a restarted wallet counts as synced once); a later
// scan that finds nothing new gives nullopt.
class Syncer {
 public:
  explicit Syncer(ElectrumClient& client, SyncOptions options = {});
  ~Syncer();
  Syncer(const Syncer&) = delete;
  Syncer& operator=(const Syncer&) = delete;

  WalletResult<std::optional<Update>> scan(const Wallet& wallet);

 private:
  struct State;
  ElectrumClient& client_;
  SyncOptions options_;
  std::unique_ptr<State> state_;
};

// A one-off full scan over a fresh connection state.
WalletResult<std::optional<Update>> full_scan(ElectrumClient& client, const Wallet& wallet,
                                              SyncOptions options = {});

// Broadcasts through the server; the txid the server reports.
WalletResult<elements::Hash256> broadcast(ElectrumClient& client, const elements::Transaction& tx);

}  // namespace wallet_kit

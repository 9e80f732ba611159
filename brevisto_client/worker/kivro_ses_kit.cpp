/*
 * Runs the wallet's two single-key accounts against an Electrum server. KitSession::start derives
 * the account keys, opens a store for each and starts one detached update thread per account,
 * which connects, scans, applies what it found and reports events. The session's methods read the
 * same wallets under a shared lock, while applying an update takes the lock alone. Commands travel
 * to a thread over its channel, and broadcasts come back through a one-shot reply. A thread holds
 * its wallet only weakly, so dropping the session ends it.
 */
#include "brevisto_client/worker/kivro_ses_kit.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <shared_mutex>
#include <thread>

#include "base/log.h"
#include "base/panic.h"
#include "brevisto_common/cipher.h"
#include "brevisto_types/retry_delay.h"
#include "elements/bip39.h"
#include "elements/hash.h"
#include "elements/script.h"
#include "elements/slip77.h"
#include "wallet_kit/wallet.h"

namespace brevisto_client::worker {

namespace {

constexpr std::string_view kKivroSesKitLog = "brevisto_client::kivro_ses_kit";
// After a mark (the thread's start or a Wake) an active app is scanned for at the fast rate during
// this window, then at the slow one.
constexpr std::chrono::seconds kFastWindow{30};
constexpr std::chrono::milliseconds kFastPoll{1000};
constexpr std::chrono::milliseconds kSlowPoll{10000};
constexpr std::chrono::seconds kSocketTimeout{15};
// Longer than one socket timeout, because the thread may have to finish a scan before it gets to
// the queued broadcast.
constexpr std::chrono::seconds kBroadcastWait{60};
// The store's own directory and the suffixes ".1" to ".7".
constexpr int kStoreDirChoices = 8;
// How far past the first unused receive index a handed-out index may lie
// (the receive path clamps to 19 past it and stores the next one).
constexpr std::uint32_t kRecvAddressLookahead = 20;

using brevisto_types::Network;

// The registered SLIP-44 coin types: 1776 for Liquid, 1 for every test network. Together with the
// purpose (BIP 84 native, BIP 49 nested) they form the account path in descriptors and addresses.
std::uint32_t coin_type(bool mainnet) { return mainnet ? 1776 : 1; }
std::uint32_t purpose(WalletScriptKind kind) { return kind == WalletScriptKind::P2wpkh ? 84 : 49; }

std::string lower_hex(elements::ByteView b) { return elements::hex_encode(b); }

}  // namespace

// ---- plain helpers ----------------------------------------------------------

std::string_view text(SessionError e) {
  switch (e) {
    case SessionError::InvalidPhrase: return "invalid recovery phrase";
    case SessionError::InvalidBlindingKey: return "invalid master blinding key";
    case SessionError::InvalidXpub: return "invalid extended public key";
    case SessionError::InvalidTransaction: return "invalid transaction";
    case SessionError::StoreDirectory: return "can't create wallet store directory";
    case SessionError::Derivation: return "address derivation failed";
    case SessionError::NoSuchAccount: return "no such wallet account";
    case SessionError::NotConnected: return "wallet update thread is not running";
    case SessionError::TransactionNotFound: return "transaction not found";
  }
  return "unknown error";
}

// Joins the accounts' lists into one record per transaction. `position` maps a txid to an index
// rather than to a pointer, because `merged` may reallocate as it grows. Height, fee and size stay
// those of the first account that listed the transaction; only the time, the inputs and the
// outputs are combined.
std::vector<WalletTx> merge_txs_by_txid(const std::vector<std::vector<WalletTx>>& per_account) {
  std::vector<WalletTx> merged;
  std::map<elements::Hash256, std::size_t> position;
  for (const auto& list : per_account) {
    for (const auto& tx : list) {
      auto [it, fresh] = position.emplace(tx.txid, merged.size());
      if (fresh) {
        merged.push_back(tx);
        continue;
      }
      auto& into = merged[it->second];
      // Each account saw it at its own scan: the first sight dates it.
      into.created_at_ms = std::min(into.created_at_ms, tx.created_at_ms);
      into.inputs.insert(into.inputs.end(), tx.inputs.begin(), tx.inputs.end());
      into.outputs.insert(into.outputs.end(), tx.outputs.begin(), tx.outputs.end());
    }
  }
  // Pending transactions (height 0) come first, then the highest blocks: heights 90, 0, 120 become
  // 0, 120, 90. The sort is stable, so equal heights keep the order in which the accounts listed
  // them.
  std::stable_sort(merged.begin(), merged.end(), [](const WalletTx& a, const WalletTx& b) {
    const bool a_pending = a.height == 0, b_pending = b.height == 0;
    if (a_pending != b_pending) return a_pending;
    return a.height > b.height;
  });
  return merged;
}

std::string ElectrumEndpoint::url() const { return fmt::format("{}:{}", host, port); }

std::expected<ElectrumEndpoint, std::string> electrum_endpoint(const ElectrumServerSetting& setting,
                                                               Network network,
                                                               const ElectrumHosts& hosts) {
  // The order of the checks decides who wins. A custom server applies on every network; a
  // deployment's host replaces only the Brevisto choice, but does so even on regtest; regtest then
  // overrides whatever choice is left. Past that point the network counts as either Liquid or its
  // testnet.
  if (setting.choice == ElectrumServerChoice::Custom) {
    if (setting.host.empty() || setting.port == 0)
      return std::unexpected(std::string("custom Electrum server needs a host and a port"));
    return ElectrumEndpoint{setting.host, setting.port, setting.tls};
  }
  if (setting.choice == ElectrumServerChoice::Brevisto && !hosts.deployment.empty())
    return ElectrumEndpoint{hosts.deployment, hosts.deployment_port, false};
  if (network == Network::LiquidRegtest) return ElectrumEndpoint{hosts.regtest, hosts.regtest_port, false};
  const bool liquid = network == Network::Liquid;
  switch (setting.choice) {
    case ElectrumServerChoice::Brevisto:
      return ElectrumEndpoint{hosts.brevisto, static_cast<std::uint16_t>(liquid ? 12001 : 12002), true};
    case ElectrumServerChoice::BrevistoCn:
      if (!liquid) return std::unexpected(std::string("the regional Electrum server has no Liquid testnet"));
      return ElectrumEndpoint{hosts.brevisto_cn, 12001, true};
    case ElectrumServerChoice::Blockstream:
      return ElectrumEndpoint{liquid ? hosts.blockstream_liquid : hosts.blockstream_testnet, 50002, true};
    case ElectrumServerChoice::Custom: break;
  }
  return std::unexpected(std::string("unknown Electrum server setting"));
}

std::expected<elements::MasterBlindingKey, SessionError> jade_master_blinding_key(
    elements::ByteView bytes) {
  // The length is checked before the copy, because the key is a fixed array of 32 bytes.
  if (bytes.size() != 32) return std::unexpected(SessionError::InvalidBlindingKey);
  elements::MasterBlindingKey key{};
  std::copy(bytes.begin(), bytes.end(), key.begin());
  return key;
}

std::expected<elements::PublicKey, SessionError> derive_public_key(
    const elements::ExtendedKey& account_xpub, std::uint8_t chain, std::uint32_t index) {
  // An extended public key has no hardened children, so such an index is refused up front.
  if (index >= elements::kHardened) return std::unexpected(SessionError::Derivation);
  auto chain_key = account_xpub.derive(chain);
  if (!chain_key) return std::unexpected(SessionError::Derivation);
  auto key = chain_key->derive(index);
  if (!key) return std::unexpected(SessionError::Derivation);
  return key->public_key();
}

// For indexes known to be derivable: a failure here ends in a panic, where derive_public_key
// reports an error to the caller.
elements::PublicKey kit_derive_public_key(const elements::ExtendedKey& account_xpub,
                                          std::uint8_t chain, std::uint32_t index) {
  auto key = derive_public_key(account_xpub, chain, index);
  if (!key) base::panic("must not fail");
  return *key;
}

std::string kit_descriptor_text(WalletScriptKind kind, bool mainnet,
                                const elements::MasterBlindingKey& master_blinding_key,
                                const elements::Fingerprint& fingerprint,
                                const elements::ExtendedKey& account_xpub) {
  std::string_view wrapper, closer;
  switch (kind) {
    case WalletScriptKind::P2wpkh: wrapper = "elwpkh"; closer = ""; break;
    case WalletScriptKind::P2shP2wpkh: wrapper = "elsh(wpkh"; closer = ")"; break;
    default: base::panic("not implemented");
  }
  const std::string path = fmt::format("{}h/{}h/0h", purpose(kind), coin_type(mainnet));
  const std::string body =
      fmt::format("ct(slip77({}),{}([{}/{}]{}/<0;1>/*){})", lower_hex(master_blinding_key), wrapper,
                  lower_hex(fingerprint), path, account_xpub.to_string(), closer);
  // The checksum is taken over the body alone and appended after '#', so every change to the body
  // has to be made before this line.
  auto checksum = elements::descriptor_checksum(body);
  if (!checksum) base::panic("must not fail");
  return fmt::format("{}#{}", body, *checksum);
}

// The directory name is derived from the account's extended public key, so the same account finds
// its store again on each start and the two accounts of a wallet don't share one.
std::filesystem::path kit_store_dir(const std::filesystem::path& cache_dir,
                                    const elements::ExtendedKey& account_xpub) {
  const auto key = brevisto_common::cipher::derive_key(account_xpub.serialize(),
                                                       "brevisto_client/qel_wallet_path");
  return cache_dir / "qel0" / lower_hex(key);
}

namespace {

// The store directories a wallet may use, in order: its own, then beside it
// "<dir>.1", "<dir>.2", ... when one cannot be cleared. The last one that
// exists is where the wallet lives now: the ones before it are stuck (and
// may be half cleared).
std::filesystem::path kit_store_dir_fallback(const std::filesystem::path& store_dir, int n) {
  if (n == 0) return store_dir;
  std::filesystem::path dir = store_dir;
  dir += fmt::format(".{}", n);
  return dir;
}

// Returns the opened wallet with the directory it really lives in, which may be a fallback. An
// unreadable store is deleted and created anew, since a scan can fill it again; only a directory
// that can't be deleted moves the search on to the next name. When all names are used up, the
// result is StoreDirectory.
std::expected<std::pair<wallet_kit::Wallet, std::filesystem::path>, SessionError> open_kit_store(
    const wallet_kit::Network& network, const std::string& descriptor, const std::filesystem::path& store_dir) {
  int first = 0;
  // Searches from the highest suffix down and stops at the first hit. If ".2" exists, the loop
  // below starts there and leaves the plain directory and ".1" alone, even when they could be
  // opened again.
  for (int n = kStoreDirChoices - 1; n > 0 && first == 0; --n) {
    std::error_code ec;
    if (std::filesystem::exists(kit_store_dir_fallback(store_dir, n), ec)) first = n;
  }
  for (int n = first; n < kStoreDirChoices; ++n) {
    const auto dir = kit_store_dir_fallback(store_dir, n);
    auto created = wallet_kit::Wallet::create(network, descriptor, dir);
    if (!created) {
      // The descriptor was built by this program, so an error in it is a programming error;
      // clearing the directory would not cure it.
      if (created.error().kind == wallet_kit::WalletErrorKind::Descriptor) base::panic("must not fail");
      // A store that cannot be read is rebuilt by the next scan.
      base::log::warn(kKivroSesKitLog, "qel wallet loading failed: {}", created.error().text());
      base::log::debug(kKivroSesKitLog, "try to remove the cache directory: {}", dir.string());
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
      if (ec) {
        // Whatever keeps it (a file of another owner, for example) stays; the
        // wallet starts over beside it, and later starts find that store.
        if (n + 1 < kStoreDirChoices) {
          base::log::warn(kKivroSesKitLog, "the cache directory {} cannot be removed ({}), starting over in {}",
                                     dir.string(), ec.message(), kit_store_dir_fallback(store_dir, n + 1).string());
        } else {
          base::log::error(kKivroSesKitLog, "the cache directory {} cannot be removed ({})", dir.string(),
                                      ec.message());
        }
        continue;
      }
      created = wallet_kit::Wallet::create(network, descriptor, dir);
      if (!created) {
        base::log::error(kKivroSesKitLog, "qel wallet creating failed in {}: {}", dir.string(), created.error().text());
        return std::unexpected(SessionError::StoreDirectory);
      }
    }
    base::log::debug(kKivroSesKitLog, "qel wallet loading succeed, path: {}", dir.string());
    return std::pair{std::move(*created), dir};
  }
  return std::unexpected(SessionError::StoreDirectory);
}

}  // namespace

std::optional<std::chrono::milliseconds> poll_timeout(bool app_active,
                                                      std::chrono::steady_clock::duration since_mark) {
  // No timeout while the app is in the background: the thread then sleeps until a command comes.
  // In the foreground, 29 s after the mark still gives 1 s, and from 30 s on it is 10 s.
  if (!app_active) return std::nullopt;
  return since_mark < kFastWindow ? kFastPoll : kSlowPoll;
}

// Tickets order the syncs of an account by when they began. If 1 and 2 are issued and 2 finishes
// first, 2 is accepted and 1 is refused afterwards, so an older result can't overwrite a newer
// one. The same ticket is accepted only once.
std::uint64_t SyncGate::begin(int account) { return ++issued_[account]; }

bool SyncGate::accept(int account, std::uint64_t ticket) {
  auto& last = applied_[account];
  if (ticket <= last) return false;
  last = ticket;
  return true;
}

// ---- the wallet of one account ---------------------------------------------

// The kit's wallet of one account behind its reader-writer lock: scans and
// reads share it, applying an update takes it alone.
class KitWallet {
 public:
  explicit KitWallet(wallet_kit::Wallet wallet) : wallet(std::move(wallet)) {}
  mutable std::shared_mutex mutex;
  wallet_kit::Wallet wallet;  // guarded by `mutex`
  bool removed = false;       // guarded by `mutex`: the store is gone, no update is written
};

// ---- update thread ---------------------------------------------------------

namespace {

// Restarts the fast polling window; as with any command received, a scan follows.
struct Wake {};
struct SetAppActive {
  bool active = true;
};
struct Broadcast {
  elements::Transaction tx;
  QueuedBroadcast reply;
};
using KitUpdateCommand = std::variant<Wake, Broadcast, SetAppActive>;

}  // namespace

// What the session holds for an account. It owns the only sender kept for the update thread and a
// strong reference to the wallet, so destroying it both closes the thread's channel and lets the
// weak wallet pointer expire.
struct KitAccount {
  brevisto_common::Sender<KitUpdateCommand> commands;
  std::string descriptor_text;
  elements::ExtendedKey xpub;
  std::shared_ptr<KitWallet> wallet;
  WalletScriptKind kind;
  std::filesystem::path store_dir;
  // Set by the update thread once the account applied its first scan.
  std::shared_ptr<std::atomic<bool>> scanned = std::make_shared<std::atomic<bool>>(false);
};

namespace {

struct ThreadArgs {
  brevisto_common::Receiver<KitUpdateCommand> commands;
  // Weak, so that a detached thread doesn't keep the wallet of a dropped session alive; it is
  // locked for a single scan round at a time.
  std::weak_ptr<KitWallet> wallet;
  ElectrumServerSetting server;
  ElectrumHosts hosts;
  Network network;
  std::optional<brevisto_types::ProxyAddress> proxy;
  std::shared_ptr<const wallet_kit::Clock> clock;
  std::function<std::chrono::system_clock::time_point()> wall_clock;
  KitNotify notify;
  // Shared by the session and its update threads: the number of accounts that have applied their
  // first scan.
  std::shared_ptr<std::atomic<std::size_t>> synced;
  std::size_t account_count = 0;
  bool app_active = true;
  std::size_t account = 0;
  std::shared_ptr<std::atomic<bool>> scanned;
};

struct ThreadState {
  bool app_active = true;
  // Start of the fast polling window, on the clock from ThreadArgs.
  std::chrono::steady_clock::time_point mark;
  std::int64_t last_tip = 0;
  bool first_scan = true;
  // A failed connection attempt was reported and no connection made since.
  bool unreachable = false;
  // A scan refused the server's data, was reported, and none succeeded since.
  bool refused = false;
  // The failure of the first scan was told (once).
  bool first_failure_told = false;
  std::unique_ptr<wallet_kit::ElectrumClient> client;
  // Declared after `client`, so it is destroyed before the client it refers to.
  std::unique_ptr<wallet_kit::Syncer> syncer;  // over `client`
};

std::optional<wallet_kit::Socks5Proxy> socks_proxy(const std::optional<brevisto_types::ProxyAddress>& p) {
  if (!p) return std::nullopt;
  const auto& a = p->address;
  std::string host;
  if (a.ipv6) {
    // The proxy takes the bare host: for "[::1]:9050" the bracket closes at position 4, so three
    // characters from position 1 give "::1".
    std::string text = a.to_string();  // "[::1]:9050"
    host = text.substr(1, text.rfind(']') - 1);
  } else {
    host = fmt::format("{}.{}.{}.{}", a.ip[0], a.ip[1], a.ip[2], a.ip[3]);
  }
  return wallet_kit::Socks5Proxy{host, a.port};
}

// Runs one command on the update thread. It is also called while the thread waits to reconnect,
// when there is no client: a broadcast is then answered at once with an error instead of being
// kept for the next connection.
void handle_command(ThreadState& st, const ThreadArgs& args, KitUpdateCommand command) {
  std::visit(
      [&](auto& c) {
        using C = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<C, Wake>) {
          st.mark = args.clock->now();
        } else if constexpr (std::is_same_v<C, SetAppActive>) {
          st.app_active = c.active;
        } else {
          std::expected<elements::Hash256, std::string> result =
              std::unexpected(std::string("Electrum client is not connected"));
          if (st.client) {
            auto sent = st.client->broadcast(c.tx);
            if (sent) result = *sent;
            else result = std::unexpected(sent.error().text());
          }
          c.reply.finish(std::move(result));
        }
      },
      command);
}

// Waits until `deadline` (or for the next command without one); handles a
// received command. False when the channel is closed.
bool wait_for_command(ThreadState& st, ThreadArgs& args,
                      std::optional<std::chrono::milliseconds> timeout) {
  if (!timeout) {
    auto command = args.commands.recv();
    if (!command) return false;
    handle_command(st, args, std::move(*command));
    return true;
  }
  // The wait runs on the real steady clock, not on the clock in `args`, which serves only to
  // measure the time since the mark. A timeout counts as success: the caller goes on to scan.
  auto command = args.commands.recv_until(std::chrono::steady_clock::now() + *timeout);
  if (command) {
    handle_command(st, args, std::move(*command));
    return true;
  }
  return command.error() == brevisto_common::RecvError::Timeout;
}

enum class Stop { No, Channel, Wallet };

// Handles every queued command; `handled` tells whether there was one.
Stop drain_commands(ThreadState& st, ThreadArgs& args, bool& handled) {
  handled = false;
  while (true) {
    auto command = args.commands.try_recv();
    if (!command) {
      // An empty queue and a closed channel both end the loop, but only the closed one tells the
      // thread to stop.
      return command.error() == brevisto_common::RecvError::Disconnected ? Stop::Channel : Stop::No;
    }
    handle_command(st, args, std::move(*command));
    handled = true;
  }
}

void log_stop(Stop s) {
  if (s == Stop::Channel) base::log::debug(kKivroSesKitLog, "stop update thread (channel disconnected)");
  else base::log::debug(kKivroSesKitLog, "stop update thread (wallet dropped)");
}

// The first failure on the way to the account's first scan is told once:
// the worker stops waiting for it.
void tell_first_scan_failure(ThreadState& st, const ThreadArgs& args, const std::string& error) {
  // Does nothing once a first scan has been applied; later failures are only logged or reported as
  // the server's trouble.
  if (!st.first_scan || st.first_failure_told) return;
  st.first_failure_told = true;
  args.notify(
      KitEvent{.kind = KitEventKind::ScanFailed, .error = error, .account = args.account, .accounts = args.account_count});
}

// Connects with back-off; commands are served while waiting. A session
// that was dropped (a restart with another server or proxy) opens no new
// connection: its wallet is gone, which is checked before every attempt
// (the caller holds no reference to it meanwhile).
Stop connect(ThreadState& st, ThreadArgs& args, const ElectrumEndpoint& endpoint) {
  // Created on each call, so every outage begins again with the shortest delay.
  brevisto_types::RetryDelay delay;
  while (true) {
    if (args.wallet.expired()) return Stop::Wallet;
    wallet_kit::ElectrumOptions options{.host = endpoint.host,
                                        .port = endpoint.port,
                                        .tls = endpoint.tls,
                                        .proxy = socks_proxy(args.proxy),
                                        .timeout = kSocketTimeout,
                                        .clock = args.clock};
    auto client = wallet_kit::ElectrumClient::connect(options);
    if (client) {
      st.client = std::move(*client);
      // The syncer works on this very client, so both are replaced together.
      st.syncer = std::make_unique<wallet_kit::Syncer>(*st.client);
      // Also on a session's first connection: one that replaced a session
      // with an unreachable server clears what that one told.
      args.notify(KitEvent{KitEventKind::Reachable});
      st.unreachable = false;
      return Stop::No;
    }
    base::log::error(kKivroSesKitLog, "electrum_client connect failed: {}", client.error().text());
    const std::string error = fmt::format("Not connected to the Electrum server {}:{}: {}", endpoint.host,
                                          endpoint.port, client.error().text());
    // The first failure of an outage is told; the retries that follow are
    // the same news until one succeeds.
    if (!st.unreachable)
      args.notify(KitEvent{KitEventKind::Unreachable,
                           {ElectrumTrouble::Kind::unreachable, fmt::format("{}:{}", endpoint.host, endpoint.port),
                            client.error().text()}});
    st.unreachable = true;
    tell_first_scan_failure(st, args, error);
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(delay.next_delay());
    const auto until = std::chrono::steady_clock::now() + wait;
    // A served command ends the wait early, so the loop continues with the time that is left. The
    // remainder is rounded down to whole milliseconds and may be 0; at least 1 ms keeps the last
    // stretch from spinning.
    while (std::chrono::steady_clock::now() < until) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (!wait_for_command(st, args, std::max(left, std::chrono::milliseconds(1)))) return Stop::Channel;
    }
    if (args.wallet.expired()) return Stop::Wallet;
  }
}

// Sleeps the back-off of a failed scan, serving commands. False on a closed channel.
bool back_off(ThreadState& st, ThreadArgs& args, brevisto_types::RetryDelay& delay) {
  const auto until = std::chrono::steady_clock::now() + delay.next_delay();
  while (std::chrono::steady_clock::now() < until) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (!wait_for_command(st, args, std::max(left, std::chrono::milliseconds(1)))) return false;
  }
  return true;
}

// The life of one account's thread: resolve the endpoint, connect, then repeat wait, scan, apply
// and notify until the channel closes or the wallet is gone. It runs detached and nobody collects
// a result, so everything it has to tell goes through `notify`, the shared counters or a command's
// reply.
void update_thread(ThreadArgs args) {
  ThreadState st;
  st.app_active = args.app_active;
  // Counts as a first mark: a thread started with the app active polls fast at once. One started
  // in the background connects, but waits for a command before it scans.
  st.mark = args.clock->now();
  auto endpoint = electrum_endpoint(args.server, args.network, args.hosts);
  // Trying again can't repair a bad server setting, so the thread ends here. Its receiver goes
  // with it, and later broadcasts are answered as not connected.
  if (!endpoint) {
    args.notify(KitEvent{KitEventKind::ConnectFailed,
                         {ElectrumTrouble::Kind::invalid_url, args.server.host, endpoint.error()}});
    return;
  }
  if (auto s = connect(st, args, *endpoint); s != Stop::No) return log_stop(s);

  brevisto_types::RetryDelay scan_delay;
  while (true) {
    bool queued = false;
    if (auto s = drain_commands(st, args, queued); s != Stop::No) return log_stop(s);
    // A command that arrived while the thread was busy (connecting or
    // scanning) is followed by a scan as if it had ended the wait: a Wake
    // in the background is not lost.
    if (!queued && !wait_for_command(st, args, poll_timeout(st.app_active, args.clock->now() - st.mark)))
      return log_stop(Stop::Channel);
    if (!st.client->connected()) {
      // The syncer goes first because it refers to the client. With `client` empty, broadcasts
      // that arrive during the reconnect get their error right away.
      st.syncer.reset();
      st.client.reset();
      if (auto s = connect(st, args, *endpoint); s != Stop::No) return log_stop(s);
    }
    // Taken after any reconnect, so that a long outage doesn't hold the wallet of a dropped
    // session. The strong reference lasts until the end of this round.
    auto wallet = args.wallet.lock();
    if (!wallet) return log_stop(Stop::Wallet);

    wallet_kit::WalletResult<std::optional<wallet_kit::Update>> scanned;
    {
      // A shared lock is enough because scanning only reads the wallet. Addresses, balances and
      // transactions can still be read during the network traffic; only the short apply step below
      // keeps readers out.
      std::shared_lock lock(wallet->mutex);
      scanned = st.syncer->scan(wallet->wallet);
    }
    if (!scanned) {
      base::log::error(kKivroSesKitLog, "full_scan failed on {}: {}", endpoint->url(), scanned.error().text());
      tell_first_scan_failure(st, args, fmt::format("the scan on the Electrum server {} failed: {}", endpoint->url(),
                                                    scanned.error().text()));
      // A server whose answers contradict themselves is not the wallet's
      // view: the app hears it once, as it hears an unreachable one.
      if (scanned.error().kind == wallet_kit::WalletErrorKind::InvalidData && !st.refused) {
        args.notify(KitEvent{KitEventKind::Unreachable,
                             {ElectrumTrouble::Kind::refused_data, endpoint->url(), scanned.error().text()}});
        st.refused = true;
      }
      if (!back_off(st, args, scan_delay)) return log_stop(Stop::Channel);
      continue;
    }
    if (st.refused) {
      args.notify(KitEvent{KitEventKind::Reachable});
      st.refused = false;
    }
    // Nothing to apply. The delay is reset because the server did answer, but `first_scan` stays
    // set: only an applied update marks the account as scanned.
    if (!*scanned) {
      scan_delay.reset();
      continue;
    }
    // Read now, because the update is moved into the wallet below.
    const std::int64_t tip = (*scanned)->tip.height;
    const bool has_txs = (*scanned)->has_transactions();
    wallet_kit::WalletResult<void> applied;
    {
      std::unique_lock lock(wallet->mutex);
      // remove_stores sets this flag under the same exclusive lock. A scan that was already under
      // way when the stores were deleted therefore stops here instead of writing its update to
      // disk.
      if (wallet->removed) return log_stop(Stop::Wallet);
      applied = wallet->wallet.apply_update(std::move(**scanned), args.wall_clock());
    }
    if (!applied) {
      base::log::error(kKivroSesKitLog, "apply_update failed: {}", applied.error().text());
      tell_first_scan_failure(st, args, fmt::format("the scan could not be applied: {}", applied.error().text()));
      if (!back_off(st, args, scan_delay)) return log_stop(Stop::Channel);
      continue;
    }
    if (st.first_scan) {
      // Listed before it is told: a list made after the news holds the account.
      args.scanned->store(true);
      args.notify(KitEvent{.kind = KitEventKind::Scanned, .account = args.account, .accounts = args.account_count});
      // fetch_add returns the count before the increment. With two accounts, the thread that finds
      // 1 is the last, so AllSynced is sent once, whichever account finishes first.
      if (args.synced->fetch_add(1) + 1 == args.account_count) args.notify(KitEvent{KitEventKind::AllSynced});
    }
    // The first scan reports a tip even when it equals the initial 0, so listeners get at least
    // one NewTip per account.
    if (st.first_scan || tip != st.last_tip) args.notify(KitEvent{KitEventKind::NewTip});
    if (has_txs) args.notify(KitEvent{KitEventKind::NewTxs});
    st.last_tip = tip;
    st.first_scan = false;
    scan_delay.reset();
  }
}

// Version 0 witness signatures for a key hash commit to this P2PKH-shaped script, for native and
// nested outputs alike. load_utxos attaches it to each coin for the signer.
elements::Bytes p2pkh_code(const elements::PublicKey& pk) {
  const auto h = elements::hash160(pk);
  return elements::p2pkh_script(h);
}

}  // namespace

// ---- session ----------------------------------------------------------------

std::expected<std::shared_ptr<KitSession>, SessionError> KitSession::start(KitStartParams params,
                                                                          KitNotify notify) {
  // Builds the session in dependent steps: keys first, from a phrase or a watch-only device, then
  // for each account the descriptor, the store and the thread. An error return at any point drops
  // the partly built session, and a thread already started for the first account then stops by
  // itself.
  const auto& env = brevisto_types::env_data(params.env);
  const auto& net = brevisto_types::env_network(params.env);
  std::shared_ptr<KitSession> session(new KitSession());
  session->mainnet_ = env.mainnet;
  if (!params.clock) params.clock = std::make_shared<wallet_kit::SteadyClock>();
  if (!params.wall_clock) params.wall_clock = [] { return std::chrono::system_clock::now(); };

  elements::Fingerprint fingerprint{};
  std::optional<elements::ExtendedKey> native, nested;
  if (const auto* phrase = std::get_if<RecoveryPhrase>(&params.keys)) {
    // BIP 39 can stretch any text into a seed, so the words and their checksum are checked
    // separately before the seed is made.
    if (!elements::bip39::mnemonic_to_entropy(phrase->phrase)) return std::unexpected(SessionError::InvalidPhrase);
    auto seed = elements::bip39::mnemonic_to_seed(phrase->phrase, "");
    if (!seed) return std::unexpected(SessionError::InvalidPhrase);
    auto master = elements::ExtendedKey::from_seed(*seed, env.mainnet);
    if (!master) return std::unexpected(SessionError::InvalidPhrase);
    fingerprint = master->fingerprint();
    auto n = master->derive_path(net.native_account_path);
    auto s = master->derive_path(net.nested_account_path);
    if (!n || !s) base::panic("must not fail");
    // Only the public halves are kept for the accounts: descriptors and addresses need no private
    // key.
    native = n->neuter();
    nested = s->neuter();
    session->master_blinding_key_ = elements::slip77_master_blinding_key(*seed);
    // The blinding key above is the last thing derived from the seed, so the wipe has to come
    // after it.
    elements::secure_wipe(*seed);
  } else {
    const auto& jade = std::get<JadeWatchOnly>(params.keys);
    auto key = jade_master_blinding_key(jade.master_blinding_key);
    if (!key) return std::unexpected(key.error());
    session->master_blinding_key_ = *key;
    auto n = elements::ExtendedKey::from_string(jade.native_xpub);
    auto s = elements::ExtendedKey::from_string(jade.nested_xpub);
    // Watch-only means public keys only: an extended private key is refused even though it parses.
    if (!n || !s || n->is_private() || s->is_private()) return std::unexpected(SessionError::InvalidXpub);
    native = *n;
    nested = *s;
    fingerprint = jade.master_fingerprint;
  }

  session->master_fingerprint_ = fingerprint;

  std::error_code ec;
  // The stores in use lie under "qel0", so this doesn't touch them.
  std::filesystem::remove_all(params.cache_dir / "qel", ec);  // a missing directory is no error

  wallet_kit::Network kit_network = wallet_kit::Network::liquid();
  if (env.network == Network::LiquidTestnet) kit_network = wallet_kit::Network::liquid_testnet();
  if (env.network == Network::LiquidRegtest) kit_network = wallet_kit::Network::regtest(net.policy_asset.bytes);
  // A local deployment's chain may have a policy asset of its own.
  kit_network.policy_asset = net.policy_asset.bytes;

  auto synced = session->synced_;
  constexpr std::size_t kAccounts = 2;
  // The order is fixed: account 0 is the native one. address() without an account,
  // change_address(), wake() and broadcasts all rely on that position.
  const std::pair<WalletScriptKind, const elements::ExtendedKey*> kinds[kAccounts] = {
      {WalletScriptKind::P2wpkh, &*native}, {WalletScriptKind::P2shP2wpkh, &*nested}};
  for (const auto& [kind, xpub] : kinds) {
    auto text = kit_descriptor_text(kind, env.mainnet, session->master_blinding_key_, fingerprint, *xpub);
    auto opened = open_kit_store(kit_network, text, kit_store_dir(params.cache_dir, *xpub));
    if (!opened) return std::unexpected(opened.error());
    auto& [kit_wallet, dir] = *opened;
    auto wallet = std::make_shared<KitWallet>(std::move(kit_wallet));
    auto [sender, receiver] = brevisto_common::channel<KitUpdateCommand>();
    auto account = std::make_unique<KitAccount>(KitAccount{std::move(sender), text, *xpub, wallet, kind, dir});
    // The account's number is the list size before it is appended: 0, then 1. The counter and the
    // flag are shared pointers, because the detached thread may outlive the session for a moment.
    ThreadArgs args{std::move(receiver), wallet, params.server, params.hosts, env.network, params.proxy,
                    params.clock, params.wall_clock, notify, synced, kAccounts, params.app_active,
                    session->accounts_.size(), account->scanned};
    try {
      std::thread(update_thread, std::move(args)).detach();
    } catch (...) {
      base::panic("failed to spawn thread");
    }
    session->accounts_.push_back(std::move(account));
  }
  // Moved last, since the loop still reads the parameters for each account.
  session->params_ = std::move(params);
  return session;
}

// Doesn't wait for the threads. Destroying the accounts closes their channels and drops the strong
// wallet references, and each thread ends at its next check. One that is in the middle of a scan
// keeps the wallet alive until that round is over.
KitSession::~KitSession() = default;

brevisto_types::Network KitSession::network() const {
  return brevisto_types::env_data(params_.env).network;
}

WalletScriptKind KitSession::account_kind(std::size_t account) const { return accounts_.at(account)->kind; }
const elements::ExtendedKey& KitSession::account_xpub(std::size_t account) const {
  return accounts_.at(account)->xpub;
}
std::string KitSession::descriptor(std::size_t account) const { return accounts_.at(account)->descriptor_text; }
std::filesystem::path KitSession::store_dir(std::size_t account) const { return accounts_.at(account)->store_dir; }

// Deletes every directory name a store may have used, not just the current one. A failure doesn't
// stop the sweep; the first one is returned at the end, after both accounts have been handled.
std::expected<void, std::string> KitSession::remove_stores() {
  std::optional<std::string> failed;
  for (const auto& account : accounts_) {
    std::unique_lock lock(account->wallet->mutex);
    // Set before the files go and under the exclusive lock, which first waits for a running scan
    // or read to finish. From then on the update thread applies nothing to this wallet.
    account->wallet->removed = true;
    const auto base_dir = kit_store_dir(params_.cache_dir, account->xpub);
    for (int n = 0; n < kStoreDirChoices; ++n) {
      const auto dir = kit_store_dir_fallback(base_dir, n);
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
      if (ec && !failed) failed = fmt::format("{}: {}", dir.string(), ec.message());
    }
  }
  if (failed) return std::unexpected(*failed);
  return {};
}

// Chain 0 is the receive chain; any other value means change.
std::uint32_t KitSession::next_index(std::size_t account, std::uint8_t chain) const {
  const auto& wallet = *accounts_.at(account)->wallet;
  std::shared_lock lock(wallet.mutex);
  return wallet.wallet.next_index(chain == 0 ? wallet_kit::Chain::External : wallet_kit::Chain::Internal);
}

// The accounts scan on their own and can be a block apart; with tips 100 and 101 the answer is
// 101.
std::uint32_t KitSession::tip_height() const {
  std::int64_t tip = 0;
  for (const auto& a : accounts_) {
    std::shared_lock lock(a->wallet->mutex);
    tip = std::max(tip, a->wallet->wallet.tip().height);
  }
  // The clamp keeps a negative height from wrapping into a huge unsigned one: -1 becomes 0.
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(tip, 0, UINT32_MAX));
}

namespace {
std::uint32_t height_of(std::int64_t height) {
  return static_cast<std::uint32_t>(std::clamp<std::int64_t>(height, 0, UINT32_MAX));
}
}  // namespace

std::vector<std::pair<elements::Hash256, std::uint32_t>> KitSession::spenders(const elements::OutPoint& outpoint) const {
  std::vector<std::pair<elements::Hash256, std::uint32_t>> out;
  for (const auto& a : accounts_) {
    std::shared_lock lock(a->wallet->mutex);
    for (const auto& [txid, height] : a->wallet->wallet.spenders(outpoint)) {
      // A transaction that touches both accounts is listed by each; the
      // account that scanned last knows its height best.
      auto seen = std::ranges::find_if(out, [&](const auto& s) { return s.first == txid; });
      if (seen == out.end()) {
        out.emplace_back(txid, height_of(height));
      } else {
        // An account that scanned earlier may still list the spender as unconfirmed: heights 0 and
        // 120 give 120.
        seen->second = std::max(seen->second, height_of(height));
      }
    }
  }
  return out;
}

// Empty when no account knows the transaction, and 0 when one does but has not seen it in a block.
// Callers have to keep the two apart.
std::optional<std::uint32_t> KitSession::tx_height(const elements::Hash256& txid) const {
  std::optional<std::uint32_t> out;
  for (const auto& a : accounts_) {
    std::shared_lock lock(a->wallet->mutex);
    if (auto tx = a->wallet->wallet.transaction(txid)) out = std::max(out.value_or(0), height_of(tx->height));
  }
  return out;
}

std::expected<KitAddress, SessionError> KitSession::make_address(WalletScriptKind kind,
                                                                 const elements::ExtendedKey& xpub, bool is_change,
                                                                 const wallet_kit::AddressInfo& info) const {
  const std::uint8_t chain = is_change ? 1 : 0;
  auto pubkey = derive_public_key(xpub, chain, info.index);
  if (!pubkey) return std::unexpected(pubkey.error());
  KitAddress out;
  // For the native receive address 5 on mainnet the path is 84h/1776h/0h/0/5. Only the first three
  // steps are hardened, which is why the last two can be derived from the account's public key.
  out.path = {purpose(kind) | elements::kHardened, coin_type(mainnet_) | elements::kHardened, elements::kHardened,
              chain, info.index};
  out.address = info.address.to_string();
  out.unconfidential_address = info.address.to_unconfidential().to_string();
  out.index = info.index;
  out.kind = kind;
  out.is_change = is_change;
  out.public_key = *pubkey;
  return out;
}

std::expected<KitAddress, SessionError> KitSession::address(bool is_change,
                                                            std::optional<std::uint32_t> index) {
  if (accounts_.empty()) base::panic("must exist");
  return address(0, is_change, index);
}

std::expected<KitAddress, SessionError> KitSession::address(std::size_t account_index, bool is_change,
                                                            std::optional<std::uint32_t> index) {
  if (account_index >= accounts_.size()) return std::unexpected(SessionError::NoSuchAccount);
  const auto& account = *accounts_[account_index];
  if (account.kind != WalletScriptKind::P2wpkh && account.kind != WalletScriptKind::P2shP2wpkh)
    base::panic("not implemented");
  wallet_kit::WalletResult<wallet_kit::AddressInfo> info;
  {
    // The lock covers only the wallet lookup; the public key is derived afterwards from the
    // account's own copy of the key.
    std::shared_lock lock(account.wallet->mutex);
    info = is_change ? account.wallet->wallet.change_address(index) : account.wallet->wallet.address(index);
  }
  if (!info) return std::unexpected(SessionError::Derivation);
  return make_address(account.kind, account.xpub, is_change, *info);
}

std::expected<std::vector<KitAddress>, SessionError> KitSession::account_addresses(
    std::uint32_t next_recv_address_index) const {
  // Lists each account's receive and change addresses from index 0 up to the first unused one. For
  // the native receive chain the list may reach further, up to the caller's stored index, as
  // addresses already handed out can lie beyond the first unused one.
  std::vector<KitAddress> out;
  for (const auto& account : accounts_) {
    if (account->kind != WalletScriptKind::P2wpkh && account->kind != WalletScriptKind::P2shP2wpkh)
      base::panic("not implemented");
    std::shared_lock lock(account->wallet->mutex);
    const auto& wallet = account->wallet->wallet;
    for (std::uint8_t chain = 0; chain < 2; ++chain) {
      const bool internal = chain == 1;
      std::uint32_t count = wallet.next_index(internal ? wallet_kit::Chain::Internal : wallet_kit::Chain::External);
      if (account->kind == WalletScriptKind::P2wpkh && !internal) {
        // The receive path hands out at most kRecvAddressLookahead indexes
        // past the first unused one; a stored index beyond that (a damaged
        // settings file) must not make the list derive billions of addresses.
        const std::uint32_t limit =
            count > UINT32_MAX - kRecvAddressLookahead ? UINT32_MAX : count + kRecvAddressLookahead;
        // With 10 as the first unused index the limit is 30: a stored 25 gives 25 addresses, a
        // stored 3 still gives 10, and a stored 4000000000 gives 30. Near the top of the range the
        // limit is capped rather than wrapped to a small number.
        count = std::max(count, std::min(next_recv_address_index, limit));
      }
      for (std::uint32_t i = 0; i < count; ++i) {
        auto info = internal ? wallet.change_address(i) : wallet.address(i);
        if (!info) return std::unexpected(SessionError::Derivation);
        auto a = make_address(account->kind, account->xpub, internal, *info);
        if (!a) return std::unexpected(a.error());
        out.push_back(std::move(*a));
      }
    }
  }
  return out;
}

std::expected<KitAddress, SessionError> KitSession::change_address() {
  // The lock makes choosing and recording an index one step, so two callers at the same time don't
  // get the same address.
  std::lock_guard lock(change_mutex_);
  std::uint32_t i = next_index(0, 1);
  // The wallet moves its index on only when a scan sees the address used. If it still says 4 after
  // 4 was handed out, this gives 5; once it says 7, 7 is taken. The record lives in memory, so it
  // starts empty with each session.
  if (last_change_index_ && *last_change_index_ >= i) i = *last_change_index_ + 1;
  auto addr = address(true, i);
  // A failed derivation leaves the record as it was, so the index isn't skipped.
  if (addr) last_change_index_ = i;
  return addr;
}

namespace {

std::vector<OutputSecrets> own_secrets(const std::vector<std::optional<wallet_kit::TxOutSecrets>>& list) {
  std::vector<OutputSecrets> out;
  for (const auto& s : list)
    if (s) out.push_back({s->asset, s->asset_bf, s->value_bf, s->value});
  return out;
}

}  // namespace

void KitSession::leave_out_until_scanned(const std::vector<std::size_t>& accounts) {
  // One bit per account: {1} gives the mask 2. The mask is merged into the earlier one and no bit
  // is cleared here; an account comes back by itself once its `scanned` flag is set.
  std::uint32_t bits = 0;
  for (const auto i : accounts)
    if (i < accounts_.size() && i < 32) bits |= 1u << i;
  left_out_accounts_.fetch_or(bits);
}

bool KitSession::left_out(std::size_t index) const {
  // The index is checked first, since shifting a 32-bit value by 32 or more is undefined.
  return index < 32 && (left_out_accounts_.load() >> index & 1u) != 0 && !accounts_[index]->scanned->load();
}

std::expected<SessionTxs, std::string> KitSession::load_transactions(const TxFilter&) {
  // The tip is read before the list, so an update applied in between can make the list newer than
  // the tip but not older. The filter isn't used: every transaction is returned.
  const auto tip = tip_height();
  auto all = get_transactions(std::nullopt);
  if (!all) return std::unexpected(std::move(all.error()));
  const bool synced = synced_->load() >= accounts_.size();
  return SessionTxs{std::move(*all), tip, true, synced};
}

std::expected<std::vector<WalletTx>, std::string> KitSession::get_transactions(
    std::optional<elements::Hash256> txid) {
  std::vector<WalletTx> out;
  // Read once, so that all records without a date of their own get the same time in this call.
  const auto now_ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(params_.wall_clock().time_since_epoch()).count();
  for (std::size_t index = 0; index < accounts_.size(); ++index) {
    // Skipped also when a single txid is asked for: a transaction known only to a left-out account
    // counts as not found.
    if (left_out(index)) continue;
    const auto& account = accounts_[index];
    std::vector<wallet_kit::WalletTx> txs;
    {
      std::shared_lock lock(account->wallet->mutex);
      if (txid) {
        if (auto one = account->wallet->wallet.transaction(*txid)) txs.push_back(std::move(*one));
      } else {
        txs = account->wallet->wallet.transactions();
      }
    }
    for (const auto& t : txs) {
      WalletTx rec;
      rec.txid = t.txid;
      rec.height = t.height > 0 ? static_cast<std::uint32_t>(std::min<std::int64_t>(t.height, UINT32_MAX)) : 0;
      rec.inputs = own_secrets(t.inputs);
      rec.outputs = own_secrets(t.outputs);
      rec.network_fee = t.fee;
      rec.vsize = t.tx.vsize();
      // A transaction keeps the time it was first seen until its block dates it.
      rec.created_at_ms = rec.height > 0 && t.timestamp ? static_cast<std::int64_t>(*t.timestamp) * 1000
                                                        : t.first_seen_ms.value_or(now_ms);
      out.push_back(std::move(rec));
    }
  }
  if (txid && out.empty())
    return std::unexpected(fmt::format("can't find transaction {}", elements::hex_encode_reversed(*txid)));
  return out;
}

std::expected<elements::Hash256, std::string> KitSession::broadcast_tx(std::string_view tx_hex) {
  auto [reply, result] = brevisto_common::oneshot<std::expected<elements::Hash256, std::string>>();
  // The callback type is a std::function, which must be copyable, while the reply can only be
  // moved; the shared pointer bridges the two.
  auto shared_reply = std::make_shared<decltype(reply)>(std::move(reply));
  broadcast_tx_queued(std::string(tx_hex), [shared_reply](std::expected<elements::Hash256, std::string> r) {
    (void)shared_reply->send(std::move(r));  // a receiver that gave up is ignored
  });
  // Giving up here doesn't cancel anything: the command stays queued and the transaction may still
  // be sent after "broadcast timeout" was returned.
  auto got = result.recv_for(kBroadcastWait);
  if (!got) {
    return std::unexpected(got.error() == brevisto_common::OneshotError::Timeout
                               ? std::string("broadcast timeout")
                               : std::string(text(SessionError::NotConnected)));
  }
  return *got;
}

// Decodes and parses on the caller's thread, so malformed input is answered through `done` before
// this returns and never takes a place in the queue. `done` may therefore run on the caller's
// thread or later on the update thread, and must not block either.
void KitSession::broadcast_tx_queued(std::string tx_hex, BroadcastDone done) {
  auto bytes = elements::hex_decode(tx_hex);
  if (!bytes) return done(std::unexpected(std::string("invalid hex in transaction")));
  auto tx = elements::Transaction::parse(*bytes);
  if (!tx) return done(std::unexpected(fmt::format("can't deserialize transaction: {}", elements::text(tx.error()))));
  if (accounts_.empty()) base::panic("must exist");
  auto reply = QueuedBroadcast::take(queued_broadcasts_, std::move(done), std::string(text(SessionError::NotConnected)));
  if (!reply) return;
  // A closed channel hands the command back, whose reply then answers.
  (void)accounts_.front()->commands.send(Broadcast{std::move(*tx), std::move(*reply)});
}

std::expected<KitPsetDetails, std::string> KitSession::pset_details(const elements::Pset& pset) const {
  // Each account sees the other's outputs as payments to others: a
  // recipient is an output that no account claims, and the balances add up.
  KitPsetDetails out;
  // Starts as the first account's recipients and is cut down by the next. If output 0 pays a
  // stranger and output 1 is change of account 0, the accounts list {0} and {0, 1}, and what
  // remains is {0}.
  std::map<std::uint32_t, KitPsetRecipient> others;
  bool first = true;
  for (const auto& account : accounts_) {
    wallet_kit::WalletResult<wallet_kit::PsetDetails> details;
    {
      std::shared_lock lock(account->wallet->mutex);
      details = account->wallet->wallet.pset_details(pset);
    }
    if (!details) return std::unexpected(details.error().text());
    for (const auto& [asset, amount] : details->balances) {
      auto& sum = out.balances[asset];
      // Fails the whole call on overflow: a wrapped balance would misstate what the transaction
      // does.
      if (__builtin_add_overflow(sum, amount, &sum)) return std::unexpected(std::string("amount overflow"));
    }
    std::map<std::uint32_t, KitPsetRecipient> mine;
    for (const auto& r : details->recipients) mine[r.vout] = KitPsetRecipient{r.vout, r.address, r.asset, r.value};
    if (first) {
      others = std::move(mine);
      // The fee belongs to the transaction, not to an account, so it is taken once and not summed.
      out.fee = details->fee;
      first = false;
    } else {
      std::erase_if(others, [&](const auto& kv) { return !mine.contains(kv.first); });
    }
  }
  // An asset that merely moves between the accounts, -50 here and +50 there, cancels out and isn't
  // listed.
  std::erase_if(out.balances, [](const auto& kv) { return kv.second == 0; });
  for (auto& [vout, r] : others) out.recipients.push_back(std::move(r));
  return out;
}

std::expected<std::vector<WalletUtxo>, std::string> KitSession::load_utxos() {
  std::vector<WalletUtxo> out;
  for (std::size_t index = 0; index < accounts_.size(); ++index) {
    const auto& account = accounts_[index];
    if (account->kind != WalletScriptKind::P2wpkh && account->kind != WalletScriptKind::P2shP2wpkh)
      base::panic("not implemented");
    if (left_out(index)) continue;
    std::vector<wallet_kit::WalletUtxo> utxos;
    {
      std::shared_lock lock(account->wallet->mutex);
      // Copied out under the lock, so that the key derivation for each coin doesn't hold up the
      // update thread.
      utxos = account->wallet->wallet.utxos();
    }
    for (const auto& o : utxos) {
      WalletUtxo u;
      u.txid = o.outpoint.txid;
      u.vout = o.outpoint.index;
      u.asset = o.secrets.asset;
      u.value = o.secrets.value;
      u.asset_bf = o.secrets.asset_bf;
      u.value_bf = o.secrets.value_bf;
      u.kind = account->kind;
      u.is_internal = o.chain == wallet_kit::Chain::Internal;
      u.index = o.index;
      u.script_pubkey = o.script_pubkey;
      // Value and asset are kept twice: unblinded above, for choosing coins, and here as they
      // stand in the output.
      u.value_commitment = o.txout.value;
      u.asset_commitment = o.txout.asset;
      auto pk = derive_public_key(account->xpub, u.is_internal ? 1 : 0, o.index);
      if (!pk) continue;  // outside the derivable range: not spendable by this wallet
      u.public_key = *pk;
      u.script_code = p2pkh_code(*pk);
      out.push_back(std::move(u));
    }
  }
  return out;
}

void KitSession::wake() {
  if (accounts_.empty()) return;
  brevisto_common::send_or_log(accounts_.front()->commands, KitUpdateCommand{Wake{}});
}

void KitSession::set_app_active(bool active) {
  // Sent to every account, because each thread keeps its own flag and polls by it. On activation
  // the command also ends the open-ended wait, so a scan follows at once.
  for (const auto& a : accounts_) brevisto_common::send_or_log(a->commands, KitUpdateCommand{SetAppActive{active}});
}

}  // namespace brevisto_client::worker

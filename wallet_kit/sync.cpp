#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

#include "base/log.h"
#include "wallet_kit/wallet.h"
#include "wallet_kit/wallet_impl.h"
#include "zkp/unblind.h"

namespace wallet_kit {

namespace {

constexpr const char* kSyncLog = "wallet_kit::sync";
constexpr std::size_t kHistoryBatch = 100;
constexpr std::size_t kSyncTxBatch = 50;
constexpr std::size_t kHeaderBatch = 100;

std::unexpected<WalletError> electrum_fail(const ElectrumError& e) {
  const auto kind = e.kind == ElectrumErrorKind::InvalidTransaction ? WalletErrorKind::InvalidData
                                                                    : WalletErrorKind::Electrum;
  return std::unexpected(WalletError{kind, e.text()});
}

std::unexpected<WalletError> invalid(std::string detail) {
  return std::unexpected(WalletError{WalletErrorKind::InvalidData, std::move(detail)});
}

template <typename T, typename F>
auto in_chunks(const std::vector<T>& all, std::size_t size, F&& f) -> WalletResult<void> {
  for (std::size_t i = 0; i < all.size(); i += size) {
    std::vector<T> chunk(all.begin() + i, all.begin() + std::min(all.size(), i + size));
    if (auto r = f(chunk); !r) return std::unexpected(r.error());
  }
  return {};
}

// The Electrum status of a history: the hex SHA-256 of every entry's
// "txid:height:" in the server's order; none for an empty history.
std::optional<std::string> history_status(const std::vector<HistoryItem>& items) {
  if (items.empty()) return std::nullopt;
  std::string text;
  text.reserve(items.size() * 72);
  for (const auto& item : items) text += fmt::format("{}:{}:", elements::hex_encode_reversed(item.txid), item.height);
  return elements::hex_encode(elements::sha256(elements::as_bytes(text)));
}

struct Derived {
  Chain chain;
  std::uint32_t index;
  elements::Bytes script;
};

// The calling thread's CPU time: what a rewind costs, whatever else runs.
std::chrono::nanoseconds thread_cpu_time() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// The cores this process may run on: under `taskset` or a container's CPU
// set that is fewer than the machine has, and more threads than cores only
// take turns with the scanning thread that feeds them.
unsigned usable_cores() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}

struct Candidate {
  elements::OutPoint outpoint;
  const elements::TxOut* out;
  const elements::SecretKey* key;
  std::optional<TxOutSecrets> opened;  // written by the one thread that rewinds it
};

// Rewinds own outputs on worker threads while the scan goes on fetching
// transactions: candidates are queued batch by batch as they arrive, and
// `finish` helps with what is left and waits for the rest. With one thread
// in all, no worker starts and `finish` rewinds everything itself.
class RewindPool {
 public:
  explicit RewindPool(unsigned threads) : workers_(threads > 1 ? threads - 1 : 0) {}
  ~RewindPool() {
    {
      std::lock_guard lock(mutex_);
      cancelled_ = true;
    }
    ready_.notify_all();
  }  // the jthreads join after the workers have seen the cancel

  // The candidates stay where they are (a deque keeps its elements in place).
  void add(std::vector<Candidate> batch) {
    if (batch.empty()) return;
    if (!first_) first_ = std::chrono::steady_clock::now();
    {
      std::lock_guard lock(mutex_);
      for (auto& c : batch) jobs_.push_back(std::move(c));
    }
    while (threads_.size() < workers_) threads_.emplace_back([this] { run(false); });
    ready_.notify_all();
  }

  // CPU time spent inside the rewinds, summed over the threads; read after `finish`.
  std::chrono::nanoseconds busy() const { return busy_; }
  // From the first rewind queued to the end of `finish`; zero without any.
  std::chrono::nanoseconds span() const { return first_ ? last_ - *first_ : std::chrono::nanoseconds{0}; }

  // Whether the workers are about to run out of work (never without workers:
  // then `finish` does it all).
  bool hungry() {
    if (workers_ == 0) return false;
    std::lock_guard lock(mutex_);
    return jobs_.size() - next_ < 4 * static_cast<std::size_t>(workers_);
  }

  std::deque<Candidate>& finish() {
    run(true);
    {
      std::lock_guard lock(mutex_);
      closed_ = true;
    }
    ready_.notify_all();
    threads_.clear();  // joins
    last_ = std::chrono::steady_clock::now();
    return jobs_;
  }

 private:
  void run(bool draining) {
    std::chrono::nanoseconds spent{0};
    for (;;) {
      Candidate* c = nullptr;
      {
        std::unique_lock lock(mutex_);
        busy_ += spent;
        spent = {};
        if (!draining)
          ready_.wait(lock, [&] { return cancelled_ || closed_ || next_ < jobs_.size(); });
        if (cancelled_ || next_ == jobs_.size()) return;
        c = &jobs_[next_++];
      }
      const auto start = thread_cpu_time();
      auto r = zkp::unblind_output(*c->key, c->out->nonce.bytes(), c->out->script_pubkey, c->out->asset.bytes(),
                                   c->out->value.bytes(), c->out->witness.range_proof);
      if (r) c->opened = TxOutSecrets{r->asset, r->abf, r->value, r->vbf};
      spent = thread_cpu_time() - start;
    }
  }

  const unsigned workers_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<Candidate> jobs_;
  std::size_t next_ = 0;
  std::chrono::nanoseconds busy_{0};
  std::optional<std::chrono::steady_clock::time_point> first_;  // the caller's thread only
  std::chrono::steady_clock::time_point last_{};
  bool closed_ = false;
  bool cancelled_ = false;
  std::vector<std::jthread> threads_;  // last: joined before the rest goes
};

}  // namespace

struct Syncer::State {
  std::string descriptor;
  bool headers_subscribed = false;
  bool scanned = false;  // the first scan always gives an update
  HeaderInfo tip;
  // Every script hash subscribed on this connection, with its last status.
  std::map<elements::Hash256, std::optional<std::string>> statuses;
  std::map<elements::Hash256, Derived> derived;
  std::vector<std::vector<elements::Hash256>> by_branch;  // derived hashes by index
  std::map<elements::Bytes, elements::SecretKey> keys;    // blinding keys of own scripts
};

Syncer::Syncer(ElectrumClient& client, SyncOptions options)
    : client_(client), options_(options), state_(std::make_unique<State>()) {
  if (options_.gap_limit == 0) options_.gap_limit = 1;
}
Syncer::~Syncer() = default;

WalletResult<std::optional<Update>> Syncer::scan(const Wallet& wallet) {
  const auto& w = wallet.impl();
  auto& st = *state_;
  if (st.descriptor != w.text) {
    // Another wallet over the same connection: start afresh (the old
    // subscriptions only cost notifications we ignore).
    st = State{};
    st.descriptor = w.text;
  }
  const std::size_t branches = w.descriptor.descriptor.key.branches();
  st.by_branch.resize(branches);

  // Notifications reach us while a reply is awaited; a ping collects them.
  if (st.headers_subscribed) {
    if (auto p = client_.ping(); !p) return electrum_fail(p.error());
  }
  for (auto& n : client_.take_notifications()) {
    if (n.kind == Notification::Kind::Header) {
      st.tip = std::move(n.header);
    } else if (auto it = st.statuses.find(n.script_hash); it != st.statuses.end()) {
      it->second = std::move(n.status);
    }
  }
  if (!st.headers_subscribed) {
    auto tip = client_.subscribe_headers();
    if (!tip) return electrum_fail(tip.error());
    st.tip = std::move(*tip);
    st.headers_subscribed = true;
  }
  if (st.tip.height < 0) return invalid("negative tip height");

  // A tip below ours, or another block at our tip's height, is a reorg: every
  // history and block time is read again.
  bool reorg = false;
  if (!w.state.tip.header.empty() && st.tip != w.state.tip) {
    if (st.tip.height < w.state.tip.height) {
      reorg = true;
    } else {
      auto at = client_.block_headers({w.state.tip.height});
      if (!at) return electrum_fail(at.error());
      reorg = at->size() != 1 || (*at)[0] != w.state.tip.header;
    }
    if (reorg) base::log::info(kSyncLog, "reorg below height {}", w.state.tip.height);
  }

  auto subscribe = [&](const std::vector<elements::Hash256>& hashes) -> WalletResult<void> {
    return in_chunks(hashes, kHistoryBatch, [&](const std::vector<elements::Hash256>& chunk) -> WalletResult<void> {
      auto statuses = client_.subscribe_script_hashes(chunk);
      if (!statuses) return electrum_fail(statuses.error());
      if (statuses->size() != chunk.size()) return invalid("status count");
      for (std::size_t i = 0; i < chunk.size(); ++i) st.statuses[chunk[i]] = (*statuses)[i];
      return {};
    });
  };

  Update u;
  u.descriptor = w.text;
  u.tip = st.tip;
  u.full = reorg;

  // Histories, transactions and rewinds run as one pipeline: the histories of
  // each stretch of the walk are read as soon as it is subscribed, the
  // transactions they name as soon as the histories arrive, and the rewinds
  // of their own outputs start on the workers meanwhile. While the workers
  // have little queued, the fetches go out in small batches to feed them;
  // otherwise in full ones. The pool is declared after `u`, whose outputs
  // its jobs read: its workers stop first.
  const unsigned threads = options_.unblind_threads ? options_.unblind_threads : usable_cores();
  RewindPool pool(threads);
  std::vector<elements::Hash256> wanted;   // scripts whose history must be read
  std::size_t wanted_next = 0;             // the first not asked for yet
  std::vector<elements::Hash256> missing;  // named transactions neither stored nor fetched
  std::size_t missing_next = 0;
  std::map<elements::Hash256, std::int64_t> named;  // what the histories name, with its height
  std::set<elements::Bytes> scan_scripts;           // the scripts of this scan's histories
  std::set<elements::OutPoint, OutPointLess> queued;
  std::vector<elements::Hash256> fetched;  // scripts whose history arrived, in order
  std::size_t verified = 0;                // the first of them not checked yet
  std::set<elements::Hash256> sound;       // scripts whose history passed the check
  std::set<elements::Hash256> asked;       // scripts whose history is wanted and not in yet
  // Statuses that were not the hash of the history the server then gave:
  // told once a scan, with the server's name.
  struct Mismatches {
    std::size_t count = 0;
    std::string server;
    ~Mismatches() {
      if (count)
        base::log::warn(kSyncLog, "the electrum server {} gave {} script statuses that are not the hash of their history",
                        server, count);
    }
  } mismatches{0, client_.server()};
  std::size_t& mismatched = mismatches.count;

  // Own confidential outputs never opened before: script match first, then
  // one rewind each. An output whose script's history has not arrived yet is
  // taken by the pass once every history is in.
  auto own_key = [&](const elements::Bytes& script) -> const elements::SecretKey* {
    if (auto k = st.keys.find(script); k != st.keys.end()) return &k->second;
    if (!w.own_scripts.contains(script) && !scan_scripts.contains(script)) return nullptr;
    auto key = w.descriptor.blinding_private_key(script);
    if (!key) return nullptr;
    return &st.keys.emplace(script, *key).first->second;
  };
  auto collect = [&](const elements::Hash256& txid, const elements::Transaction& tx, std::vector<Candidate>& out) {
    if (!named.contains(txid)) return;
    for (std::uint32_t v = 0; v < tx.outputs.size(); ++v) {
      const auto& o = tx.outputs[v];
      if (o.value.is_explicit() && o.asset.is_explicit()) continue;
      if (!w.own_scripts.contains(o.script_pubkey) && !scan_scripts.contains(o.script_pubkey)) continue;
      const elements::OutPoint op{txid, v};
      if (w.state.secrets.contains(op) || queued.contains(op)) continue;
      const auto* key = own_key(o.script_pubkey);
      if (!key) continue;
      queued.insert(op);
      out.push_back(Candidate{op, &o, key, std::nullopt});
    }
  };

  auto fetch_histories = [&](std::size_t at_least) -> WalletResult<void> {
    while (wanted.size() - wanted_next >= std::max<std::size_t>(at_least, 1)) {
      const std::size_t n = std::min(kHistoryBatch, wanted.size() - wanted_next);
      const std::vector<elements::Hash256> chunk(wanted.begin() + wanted_next, wanted.begin() + wanted_next + n);
      wanted_next += n;
      for (const auto& h : chunk) asked.erase(h);
      auto histories = client_.get_histories(chunk);
      if (!histories) return electrum_fail(histories.error());
      if (histories->size() != chunk.size()) return invalid("history count");
      std::vector<Candidate> batch;
      for (std::size_t i = 0; i < chunk.size(); ++i) {
        const auto& d = st.derived.at(chunk[i]);
        for (const auto& item : (*histories)[i]) {
          if (item.height < -1) return invalid("history height below -1");
          if (item.height > st.tip.height) {
            // A block found while the scan runs: the server's histories are
            // ahead of the tip it announced before. Its tip now must reach them.
            auto tip = client_.subscribe_headers();
            if (!tip) return electrum_fail(tip.error());
            if (tip->height > st.tip.height) {
              st.tip = std::move(*tip);
              u.tip = st.tip;
            }
            if (item.height > st.tip.height) return invalid("history height above the tip");
          }
        }
        scan_scripts.insert(d.script);
        // The status a server gave must be the hash of the history it gives:
        // what counts is the history, and its own hash is kept as the
        // status, so a later notification of another status reads it again.
        auto status = history_status((*histories)[i]);
        if (auto& claimed = st.statuses.at(chunk[i]); claimed != status) {
          ++mismatched;
          claimed = status;
        }
        fetched.push_back(chunk[i]);
        for (const auto& item : (*histories)[i]) {
          const std::int64_t height = std::max<std::int64_t>(item.height, 0);
          auto [it, fresh] = named.try_emplace(item.txid, height);
          if (!fresh) {
            it->second = std::max(it->second, height);
          } else if (auto t = w.state.transactions.find(item.txid); t != w.state.transactions.end()) {
            collect(t->first, t->second, batch);
          } else {
            missing.push_back(item.txid);
          }
        }
        u.histories[chunk[i]] = ScriptHistory{d.chain, d.index, d.script, std::move(status),
                                              std::move((*histories)[i])};
      }
      pool.add(std::move(batch));
    }
    return {};
  };
  auto fetch_transactions = [&](std::size_t at_least) -> WalletResult<void> {
    while (missing.size() - missing_next >= std::max<std::size_t>(at_least, 1)) {
      const std::size_t n = std::min(kSyncTxBatch, missing.size() - missing_next);
      const std::vector<elements::Hash256> chunk(missing.begin() + missing_next, missing.begin() + missing_next + n);
      missing_next += n;
      auto txs = client_.get_transactions(chunk);
      if (!txs) return electrum_fail(txs.error());
      if (txs->size() != chunk.size()) return invalid("transaction count");
      std::vector<Candidate> batch;
      for (std::size_t i = 0; i < chunk.size(); ++i) {
        auto [it, fresh] = u.transactions.emplace(chunk[i], std::move((*txs)[i]));
        if (fresh) collect(it->first, it->second, batch);
      }
      pool.add(std::move(batch));
    }
    return {};
  };
  // During the walk: small batches while the workers run dry, full ones otherwise.
  auto feed = [&]() -> WalletResult<void> {
    if (auto r = fetch_histories(pool.hungry() ? 1 : kHistoryBatch); !r) return r;
    return fetch_transactions(pool.hungry() ? 1 : kSyncTxBatch);
  };

  std::set<elements::Hash256> visited;
  auto consider = [&](const elements::Hash256& hash) {
    if (!visited.insert(hash).second) return;
    const auto& status = st.statuses.at(hash);
    auto stored = w.state.histories.find(hash);
    const std::optional<std::string> stored_status =
        stored == w.state.histories.end() ? std::nullopt : stored->second.status;
    const bool changed = reorg ? (status.has_value() || stored != w.state.histories.end())
                               : status != stored_status;
    if (changed) {
      wanted.push_back(hash);
      asked.insert(hash);
    }
  };

  // Every transaction a history names must pay that script or spend an
  // output paying it: a server cannot slip foreign transactions in. Checked
  // for the histories that arrived since the last check, once the
  // transactions they name are in.
  auto find_tx = [&](const elements::Hash256& txid) -> const elements::Transaction* {
    if (auto t = u.transactions.find(txid); t != u.transactions.end()) return &t->second;
    if (auto t = w.state.transactions.find(txid); t != w.state.transactions.end()) return &t->second;
    return nullptr;
  };
  auto verify_fetched = [&]() -> WalletResult<void> {
    for (; verified < fetched.size(); ++verified) {
      auto h = u.histories.find(fetched[verified]);
      if (h == u.histories.end()) continue;
      for (const auto& item : h->second.items) {
        const auto* tx = find_tx(item.txid);
        if (!tx) return invalid("a history names a transaction the server did not give");
        const auto& script = h->second.script_pubkey;
        bool touches = std::any_of(tx->outputs.begin(), tx->outputs.end(),
                                   [&](const elements::TxOut& o) { return o.script_pubkey == script; });
        for (std::size_t i = 0; !touches && i < tx->inputs.size(); ++i) {
          const auto& prev = tx->inputs[i].prevout;
          const auto* parent = find_tx(prev.txid);
          touches = parent && prev.index < parent->outputs.size() && parent->outputs[prev.index].script_pubkey == script;
        }
        if (!touches) return invalid("a history names a transaction that does not touch its script");
      }
      sound.insert(h->first);
    }
    return {};
  };

  // Whether a stretch of the walk holds a used script: one whose history
  // holds a transaction that touches it (a status alone is only the
  // server's word). Nothing while some history it needs has not arrived or
  // not been checked.
  auto stretch_used = [&](const std::vector<elements::Hash256>& stretch) -> std::optional<bool> {
    bool unknown = false;
    for (const auto& hash : stretch) {
      if (auto h = u.histories.find(hash); h != u.histories.end()) {
        if (h->second.items.empty()) continue;
        if (sound.contains(hash)) return true;
        unknown = true;
      } else if (asked.contains(hash)) {
        unknown = true;
      } else if (w.state.histories.contains(hash)) {
        return true;  // as stored, and the status has not changed
      }
    }
    if (unknown) return std::nullopt;
    return false;
  };

  // The walk goes on past stretches whose histories are still on their way
  // or unchecked (at most a history batch of them), so the fetches keep
  // their size; it ends at the first stretch without a used script. A chain
  // used beyond `script_limit` is a server that claims without end.
  const std::uint32_t gap = options_.gap_limit;
  const std::uint32_t limit = options_.script_limit;
  for (std::size_t branch = 0; branch < branches; ++branch) {
    auto& hashes = st.by_branch[branch];
    std::deque<std::vector<elements::Hash256>> pending;  // stretches not known used yet, in walk order
    // Drops the stretches known used from the front; true when one is known unused.
    auto ended = [&] {
      while (!pending.empty()) {
        auto used = stretch_used(pending.front());
        if (!used) return false;
        if (!*used) return true;
        pending.pop_front();
      }
      return false;
    };
    for (std::uint32_t start = 0;; start += gap) {
      if (start >= limit) {
        base::log::warn(kSyncLog, "the electrum server {} reports history for more than {} scripts of one chain",
                        client_.server(), limit);
        return invalid(fmt::format("the server {} reports history for more than {} scripts of one chain",
                                   client_.server(), limit));
      }
      std::vector<elements::Hash256> fresh;
      for (std::uint32_t i = start; i < start + gap; ++i) {
        if (i < hashes.size()) continue;
        auto script = w.descriptor.descriptor.script_pubkey(branch, i);
        if (!script) {
          return std::unexpected(WalletError{WalletErrorKind::Descriptor, std::string(elements::text(script.error()))});
        }
        const auto hash = script_hash(*script);
        hashes.push_back(hash);
        st.derived[hash] = Derived{static_cast<Chain>(branch), i, std::move(*script)};
        if (!st.statuses.contains(hash)) fresh.push_back(hash);
      }
      if (auto r = subscribe(fresh); !r) return std::unexpected(r.error());
      std::vector<elements::Hash256> stretch(hashes.begin() + start, hashes.begin() + start + gap);
      for (const auto& hash : stretch) consider(hash);
      if (auto r = feed(); !r) return std::unexpected(r.error());
      // A stretch without any status has no history by the server's own
      // word: the walk ends there or before.
      if (std::none_of(stretch.begin(), stretch.end(),
                       [&](const elements::Hash256& h) { return st.statuses.at(h).has_value(); }))
        break;
      pending.push_back(std::move(stretch));
      if (ended()) break;
      if (pending.size() * gap < kHistoryBatch) continue;
      if (auto r = fetch_histories(1); !r) return std::unexpected(r.error());
      if (auto r = fetch_transactions(1); !r) return std::unexpected(r.error());
      if (auto r = verify_fetched(); !r) return std::unexpected(r.error());
      if (ended()) break;
    }
  }
  // Stored scripts the walk did not reach (a history that became empty).
  {
    std::vector<elements::Hash256> fresh;
    for (const auto& [hash, h] : w.state.histories) {
      if (!st.statuses.contains(hash)) fresh.push_back(hash);
      if (!st.derived.contains(hash)) st.derived[hash] = Derived{h.chain, h.index, h.script_pubkey};
    }
    if (auto r = subscribe(fresh); !r) return std::unexpected(r.error());
    for (const auto& [hash, h] : w.state.histories) consider(hash);
  }
  if (auto r = fetch_histories(1); !r) return std::unexpected(r.error());
  if (reorg) {
    // Stored scripts without history now are dropped by the full update.
    std::erase_if(u.histories, [](const auto& kv) { return kv.second.items.empty(); });
  }
  {
    // Every script is known now: outputs met before their script's history
    // arrived are queued too.
    std::vector<Candidate> late;
    for (const auto& [txid, h] : named) {
      if (auto t = u.transactions.find(txid); t != u.transactions.end()) {
        collect(txid, t->second, late);
      } else if (auto s = w.state.transactions.find(txid); s != w.state.transactions.end()) {
        collect(txid, s->second, late);
      }
    }
    pool.add(std::move(late));
  }
  if (auto r = fetch_transactions(1); !r) return std::unexpected(r.error());

  // Whether the histories differ from the wallet's view.
  auto stored_heights = [&](const elements::Hash256& txid) -> std::optional<std::int64_t> {
    auto it = w.heights.find(txid);
    if (it == w.heights.end()) return std::nullopt;
    return it->second;
  };
  for (const auto& [hash, h] : u.histories) {
    auto stored = w.state.histories.find(hash);
    if (stored == w.state.histories.end() ? !h.items.empty() : stored->second.items != h.items)
      u.changes_transactions = true;
  }
  if (reorg) {
    for (const auto& [hash, h] : w.state.histories)
      if (!u.histories.contains(hash)) u.changes_transactions = true;
  }

  if (auto r = verify_fetched(); !r) return std::unexpected(r.error());

  // Block times of confirmed transactions that are new or moved.
  std::map<std::int64_t, std::vector<elements::Hash256>> by_height;
  for (const auto& [txid, h] : named) {
    if (h <= 0) continue;
    if (!reorg && stored_heights(txid) == h && w.state.timestamps.contains(txid)) continue;
    by_height[h].push_back(txid);
  }
  std::vector<std::int64_t> heights;
  for (const auto& [h, ids] : by_height) heights.push_back(h);
  auto got = in_chunks(heights, kHeaderBatch, [&](const std::vector<std::int64_t>& chunk) -> WalletResult<void> {
    auto headers = client_.block_headers(chunk);
    if (!headers) return electrum_fail(headers.error());
    if (headers->size() != chunk.size()) return invalid("header count");
    for (std::size_t i = 0; i < chunk.size(); ++i) {
      auto t = header_time((*headers)[i]);
      if (!t) return invalid("short block header");
      for (const auto& txid : by_height[chunk[i]]) u.timestamps[txid] = *t;
    }
    return {};
  });
  if (!got) return std::unexpected(got.error());

  auto& candidates = pool.finish();
  for (auto& c : candidates) {
    if (!c.opened) base::log::debug(kSyncLog, "an output paying our script does not open");
    u.secrets.emplace(c.outpoint, c.opened);
  }
  u.rewinds = candidates.size();
  u.rewind_time = pool.span();
  u.rewind_busy = pool.busy();
  u.rewind_threads = threads;

  const bool first = !st.scanned;
  st.scanned = true;
  if (!first && !reorg && u.tip == w.state.tip && u.histories.empty() && u.secrets.empty())
    return std::optional<Update>{};
  return std::optional<Update>{std::move(u)};
}

WalletResult<std::optional<Update>> full_scan(ElectrumClient& client, const Wallet& wallet, SyncOptions options) {
  Syncer syncer(client, options);
  return syncer.scan(wallet);
}

WalletResult<elements::Hash256> broadcast(ElectrumClient& client, const elements::Transaction& tx) {
  auto r = client.broadcast(tx);
  if (!r) return electrum_fail(r.error());
  return *r;
}

}  // namespace wallet_kit

/*
 * Keeps the synced state of one descriptor wallet in an encrypted file and answers questions about
 * it: addresses, unspent outputs, balances, transactions and what a PSET would do. Wallet::create
 * loads the state, and apply_update is the one method that changes it: it merges into a copy,
 * writes the file and only then swaps the copy in. After both, Impl::rebuild recomputes the lookup
 * tables (own scripts, heights, spent outpoints, next indices) that the queries read, so state and
 * tables must change together. PSET analysis reports only figures it can prove from the
 * transaction to be signed.
 */
#include "wallet_kit/wallet.h"

#include <fmt/format.h>

#include <algorithm>
#include <future>
#include <limits>
#include <system_error>

#include "base/fs.h"
#include "base/log.h"
#include "wallet_kit/wallet_impl.h"
#include "zkp/generator.h"
#include "zkp/unblind.h"

namespace wallet_kit {

namespace {

constexpr const char* kWalletLog = "wallet_kit::wallet";
constexpr std::string_view kStoreKeyLabel = "wallet_kit/store";

// Display hex is in reverse byte order. Text that does not decode to 32 bytes gives a zero hash
// and no error, so this is meant for the fixed ids below and not for outside input.
elements::Hash256 hash_from_display(std::string_view hex) {
  auto bytes = elements::hex_decode_reversed(hex);
  elements::Hash256 h{};
  if (bytes && bytes->size() == 32) std::copy(bytes->begin(), bytes->end(), h.begin());
  return h;
}

// The result converts to a WalletResult of any value type, so every method can return it directly.
std::unexpected<WalletError> fail(WalletErrorKind kind, std::string detail = {}) {
  return std::unexpected(WalletError{kind, std::move(detail)});
}

// Adds `delta` to `sum`; false on overflow.
bool add_checked(std::int64_t& sum, std::int64_t delta) {
  // The builtin stores the wrapped sum even when it overflows. pset_details turns a false result
  // into an error.
  return !__builtin_add_overflow(sum, delta, &sum);
}

// The result is at most 2^63 - 1, so callers can negate it without overflow.
std::int64_t as_signed(std::uint64_t v) {
  // Amounts above 2^63 cannot be on a real chain; they saturate.
  return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
             ? std::numeric_limits<std::int64_t>::max()
             : static_cast<std::int64_t>(v);
}

}  // namespace

std::string WalletError::text() const {
  // There is no default case, so a kind added without a line here would leave `what` empty. With a
  // detail the text reads like "invalid pset: amount overflow".
  std::string_view what;
  switch (kind) {
    case WalletErrorKind::Descriptor: what = "invalid descriptor"; break;
    case WalletErrorKind::Store: what = "wallet store error"; break;
    case WalletErrorKind::Address: what = "invalid address request"; break;
    case WalletErrorKind::Electrum: what = "electrum error"; break;
    case WalletErrorKind::InvalidData: what = "invalid server data"; break;
    case WalletErrorKind::Pset: what = "invalid pset"; break;
    case WalletErrorKind::Update: what = "invalid update"; break;
  }
  return detail.empty() ? std::string(what) : fmt::format("{}: {}", what, detail);
}

Network Network::liquid() {
  return {Kind::Liquid, hash_from_display("6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d"),
          &elements::kLiquidParams};
}
Network Network::liquid_testnet() {
  return {Kind::LiquidTestnet,
          hash_from_display("144c654344aa716d6f3abcc1ca90e5641e4e2a7f633bc09fe3baf64585819a49"),
          &elements::kLiquidTestnetParams};
}
// The policy asset is a parameter because each regtest chain can have its own, unlike the two
// public networks above.
Network Network::regtest(const elements::Hash256& policy_asset) {
  return {Kind::LiquidRegtest, policy_asset, &elements::kElementsRegtestParams};
}

std::optional<TxOutSecrets> explicit_secrets(const elements::TxOut& out) {
  // Both parts must be explicit. An output with only one of them blinded still needs stored
  // secrets, so it yields nothing here.
  if (!out.value.is_explicit() || !out.asset.is_explicit()) return std::nullopt;
  TxOutSecrets s;
  s.value = *out.value.amount();
  s.asset = *out.asset.id();
  return s;
}

std::optional<std::uint32_t> header_time(elements::ByteView header) {
  // The time follows the version (4 bytes), the previous block hash (32) and the merkle root (32),
  // so it takes up bytes 68 to 71 and a header needs at least 72. It is little endian: 01 02 00 00
  // reads as 513.
  if (header.size() < 72) return std::nullopt;
  return static_cast<std::uint32_t>(header[68]) | static_cast<std::uint32_t>(header[69]) << 8 |
         static_cast<std::uint32_t>(header[70]) << 16 | static_cast<std::uint32_t>(header[71]) << 24;
}

TxMeasurement measure_transaction(const elements::Transaction& tx, const elements::Hash256& policy_asset) {
  TxMeasurement m;
  // Only fee outputs in the policy asset count, since amounts of different assets cannot be added
  // up.
  for (const auto& out : tx.outputs)
    if (out.is_fee() && *out.asset.id() == policy_asset) m.fee += *out.value.amount();
  m.size = tx.serialize(true).size();
  m.vsize = tx.vsize();
  m.discount_vsize = tx.discount_vsize();
  m.input_count = static_cast<std::uint32_t>(tx.inputs.size());
  m.output_count = static_cast<std::uint32_t>(tx.outputs.size());
  // The rate is per virtual byte: a fee of 50 over a vsize of 200 gives 0.25. An empty size gives
  // 0 instead of a division by zero.
  m.fee_per_byte = m.vsize ? static_cast<double>(m.fee) / static_cast<double>(m.vsize) : 0.0;
  return m;
}

// ---------------------------------------------------------------------------

namespace {
// The next unused index per branch: one past the highest with history.
void next_indices(const StoredState& s, std::uint32_t (&next)[2]) {
  next[0] = next[1] = 0;
  for (const auto& [hash, h] : s.histories) {
    // A script that was looked up but has no transactions does not count as used.
    if (h.items.empty()) continue;
    auto& n = next[static_cast<int>(h.chain)];
    // Gaps are skipped over: with history at indices 0 and 22 the next index is 23, even if 1 to
    // 21 are unused.
    n = std::max(n, h.index + 1);
  }
}
}  // namespace

// Derives the scripts that rebuild will need once `s` is the wallet's state. It runs on a helper
// thread during apply_update, so it may only read the wallet and returns its result instead of
// storing it.
Wallet::Impl::Ahead Wallet::Impl::derive_ahead(const StoredState& s) const {
  Ahead a;
  std::uint32_t n[2];
  next_indices(s, n);
  const std::size_t branches = descriptor.descriptor.key.branches();
  for (std::size_t b = 0; b < branches && b < 2; ++b) {
    // Records where the list starts: scripts[b][k] belongs to index from[b] + k. rebuild uses the
    // list only if this start still equals `derived`.
    a.from[b] = derived[b];
    for (std::uint32_t i = derived[b]; i < n[b] + kLookahead; ++i) {
      auto script = descriptor.descriptor.script_pubkey(b, i);
      // Stopping at the first failure, rather than skipping it, keeps the list free of gaps, which
      // the mapping from position to index relies on.
      if (!script) break;
      a.scripts[b].push_back(std::move(*script));
    }
  }
  return a;
}

// With an empty Ahead no script is ready, so every one that is needed gets derived on the spot.
void Wallet::Impl::rebuild() { rebuild(Ahead{}); }

// Recomputes every lookup table from `state`, so it must run after each change of state. Own
// scripts below `derived` are kept; those at or above it are dropped and come back from the
// histories or the derivation loop.
void Wallet::Impl::rebuild(Ahead ahead) {
  // Derived scripts stay: they depend on the descriptor only.
  std::erase_if(own_scripts, [&](const auto& kv) { return kv.second.index >= derived[static_cast<int>(kv.second.chain)]; });
  heights.clear();
  spent.clear();
  // Must come before the derivation loop, whose upper bound is `next` plus the lookahead.
  next_indices(state, next);
  for (const auto& [hash, h] : state.histories) {
    own_scripts[h.script_pubkey] = OwnScript{h.chain, h.index};
    // Electrum reports 0 for an unconfirmed transaction and -1 for one with unconfirmed inputs.
    // Both become 0, so the rest of the code has a single value for unconfirmed.
    for (const auto& item : h.items) heights[item.txid] = std::max<std::int64_t>(item.height, 0);
  }
  // Holds the inputs of every stored transaction, unconfirmed ones and other people's included. An
  // output thus counts as spent as soon as a stored transaction uses it.
  for (const auto& [txid, tx] : state.transactions)
    for (const auto& in : tx.inputs) spent.insert({in.prevout.txid, in.prevout.index});
  const std::size_t branches = descriptor.descriptor.key.branches();
  for (std::size_t b = 0; b < branches && b < 2; ++b) {
    for (std::uint32_t i = derived[b]; i < next[b] + kLookahead; ++i) {
      // Taken from `ahead` where it was derived from the same point already.
      const std::size_t k = i - ahead.from[b];
      std::optional<elements::Bytes> script;
      if (ahead.from[b] == derived[b] && k < ahead.scripts[b].size()) {
        script = std::move(ahead.scripts[b][k]);
      } else if (auto s = descriptor.descriptor.script_pubkey(b, i)) {
        script = std::move(*s);
      } else {
        break;
      }
      // emplace leaves an entry already made from a history in place.
      own_scripts.emplace(std::move(*script), OwnScript{static_cast<Chain>(b), i});
    }
    // The limit never moves back. If a reorg lowers the next index from 23 to 10, the scripts
    // already derived stay known and are not derived again.
    derived[b] = std::max(derived[b], next[b] + kLookahead);
  }
}

// Returns value and asset of an output if it pays this wallet: read directly when explicit,
// otherwise from the secrets saved by an update. A blinded output without saved secrets is treated
// as not owned, so it appears in no balance.
std::optional<TxOutSecrets> Wallet::Impl::own_output(const elements::Hash256& txid,
                                                     const elements::Transaction& tx,
                                                     std::uint32_t vout) const {
  if (vout >= tx.outputs.size()) return std::nullopt;
  const auto& out = tx.outputs[vout];
  if (!own_scripts.contains(out.script_pubkey)) return std::nullopt;
  if (auto e = explicit_secrets(out)) return e;
  auto it = state.secrets.find(elements::OutPoint{txid, vout});
  if (it == state.secrets.end()) return std::nullopt;
  return it->second;
}

Wallet::Wallet(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// The destructor and the moves are defined here, where Impl is a complete type, as unique_ptr
// needs that to delete it. A moved-from wallet has no Impl, so it may only be destroyed or
// assigned to.
Wallet::~Wallet() = default;
Wallet::Wallet(Wallet&&) noexcept = default;
Wallet& Wallet::operator=(Wallet&&) noexcept = default;

// The descriptor is fully checked before the disk is touched, so a refused one leaves no directory
// behind.
WalletResult<Wallet> Wallet::create(const Network& network, std::string_view text,
                                    const std::filesystem::path& store_dir) {
  auto parsed = elements::parse_confidential_descriptor(text);
  if (!parsed) return fail(WalletErrorKind::Descriptor, std::string(elements::text(parsed.error())));
  const auto& d = parsed->descriptor;
  // Next index and lookahead both count along the wildcard, so a descriptor for a single fixed
  // script cannot work here.
  if (!d.key.is_ranged()) return fail(WalletErrorKind::Descriptor, "descriptor has no wildcard");
  // The tables per branch have two slots, one for receiving and one for change.
  if (d.key.branches() > 2) return fail(WalletErrorKind::Descriptor, "more than two branches");
  if (d.shape != elements::DescriptorShape::Wpkh && d.shape != elements::DescriptorShape::ShWpkh)
    return fail(WalletErrorKind::Descriptor, "unsupported script form");
  // The first script serves as a sample. A public blinding key would be enough to make addresses,
  // but opening blinded outputs takes the private one.
  if (!parsed->blinding_private_key(d.script_pubkey(0, 0).value_or(elements::Bytes{})))
    return fail(WalletErrorKind::Descriptor, "descriptor has no private blinding key");

  // Taken before `parsed` is moved from. This normalised text, not the caller's spelling, becomes
  // the wallet's identity: apply_update compares it, and the store is encoded and decoded with it.
  std::string canonical = parsed->to_string_with_checksum();
  auto impl = std::make_unique<Impl>(network, std::move(*parsed), canonical, store_dir, kStoreKeyLabel);

  if (auto made = base::create_owner_only_directories(store_dir); !made) {
    return fail(WalletErrorKind::Store, fmt::format("cannot create the store directory: {}", made.error().message()));
  }

  auto data = base::read_file(store_dir / kStoreFile);
  if (data) {
    auto opened = impl->cipher.open(elements::as_bytes(*data));
    if (!opened) return fail(WalletErrorKind::Store, "the store cannot be opened");
    auto state = decode_state(impl->text, *opened);
    // Wiped before the decoded state is checked, so that the plaintext is cleared on the failure
    // path too.
    elements::secure_wipe(*opened);
    if (!state) return fail(WalletErrorKind::Store, "the store is damaged");
    impl->state = std::move(*state);
  } else if (data.error() != std::errc::no_such_file_or_directory) {
    return fail(WalletErrorKind::Store, fmt::format("cannot read the store: {}", data.error().message()));
  }
  // The file holds only the state, so the tables are built on every open. For a new wallet this
  // derives the first kLookahead scripts of each branch.
  impl->rebuild();
  base::log::debug(kWalletLog, "wallet opened: {} transactions, tip {}", impl->state.transactions.size(),
                              impl->state.tip.height);
  return Wallet(std::move(impl));
}

const Network& Wallet::network() const { return impl_->network; }
const elements::ConfidentialDescriptor& Wallet::descriptor() const { return impl_->descriptor; }
const std::string& Wallet::descriptor_text() const { return impl_->text; }
std::size_t Wallet::branches() const { return impl_->descriptor.descriptor.key.branches(); }
const HeaderInfo& Wallet::tip() const { return impl_->state.tip; }

// Depends on histories only. Handing out an address does not advance it.
std::uint32_t Wallet::next_index(Chain chain) const { return impl_->next[static_cast<int>(chain)]; }

namespace {
WalletResult<AddressInfo> address_at(const Wallet::Impl& w, Chain chain, std::optional<std::uint32_t> index) {
  const auto branch = static_cast<std::size_t>(chain);
  // The change chain is the second branch, so a descriptor with one branch is refused here.
  if (branch >= w.descriptor.descriptor.key.branches())
    return fail(WalletErrorKind::Address, "the descriptor has no change branch");
  // Without an index the next unused one is taken, but not reserved: repeated calls return the
  // same address until an update brings history for it.
  const std::uint32_t i = index.value_or(w.next[branch]);
  // An index that cannot be derived, such as 2^31, comes back as an address error.
  auto a = w.descriptor.address(branch, i, *w.network.params);
  if (!a) return fail(WalletErrorKind::Address, std::string(elements::text(a.error())));
  return AddressInfo{std::move(*a), i, chain};
}
}  // namespace

WalletResult<AddressInfo> Wallet::address(std::optional<std::uint32_t> index) const {
  return address_at(*impl_, Chain::External, index);
}
WalletResult<AddressInfo> Wallet::change_address(std::optional<std::uint32_t> index) const {
  return address_at(*impl_, Chain::Internal, index);
}

// Either takes over the whole update or leaves the wallet as it was. All merging and checking is
// done on a copy, and the live state is replaced only after the new store is on disk.
WalletResult<void> Wallet::apply_update(Update update, std::chrono::system_clock::time_point now) {
  auto& w = *impl_;
  if (update.descriptor != w.text) return fail(WalletErrorKind::Update, "update of another wallet");

  StoredState next = w.state;
  // A full update replaces the set of histories, so scripts it does not mention lose theirs.
  // Stored transactions are kept for now, and the pruning below removes those no longer named.
  if (update.full) next.histories.clear();
  for (auto& [hash, h] : update.histories) {
    // An empty history says that the script has no transactions any more, for example after a
    // replaced payment, so its entry goes.
    if (h.items.empty())
      next.histories.erase(hash);
    else
      next.histories[hash] = std::move(h);
  }
  // emplace keeps a transaction that is already stored. Timestamps are overwritten instead, since
  // a reorg can move a transaction to another block.
  for (auto& [txid, tx] : update.transactions) next.transactions.emplace(txid, std::move(tx));
  for (auto& [txid, t] : update.timestamps) next.timestamps[txid] = t;
  for (auto& [op, s] : update.secrets) next.secrets[op] = s;
  next.tip = std::move(update.tip);

  // Transactions no history names any more (replaced or dropped by a reorg) go.
  std::set<elements::Hash256> named;
  // A transaction can appear in several histories, and one mention is enough to keep it.
  for (const auto& [hash, h] : next.histories)
    for (const auto& item : h.items) named.insert(item.txid);
  // erase returns the next element, so the loop advances either way without touching a removed
  // iterator.
  for (auto it = next.transactions.begin(); it != next.transactions.end();)
    it = named.contains(it->first) ? std::next(it) : next.transactions.erase(it);
  for (auto it = next.timestamps.begin(); it != next.timestamps.end();)
    it = named.contains(it->first) ? std::next(it) : next.timestamps.erase(it);
  // Saved secrets are not pruned. They are looked up only for outputs of stored transactions, so
  // leftovers appear in no result.
  for (auto it = next.first_seen.begin(); it != next.first_seen.end();)
    it = named.contains(it->first) ? std::next(it) : next.first_seen.erase(it);
  const std::int64_t now_ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  // try_emplace keeps the earliest time: a transaction first seen at 1000 still says 1000 after an
  // update at 5000. One that was pruned and comes back starts anew.
  for (const auto& id : named) next.first_seen.try_emplace(id, now_ms);
  // Checked after the merge, so an update may leave out transactions the wallet already has. A
  // history without its transaction would make balances silently too low.
  for (const auto& id : named)
    if (!next.transactions.contains(id))
      return fail(WalletErrorKind::Update, "a history names a transaction the update lacks");

  // The scripts the new state needs are derived on a helper thread while the
  // store is written here (where the large buffers come from the usual heap);
  // neither changes the wallet before the write is done.
  auto ahead = std::async(std::launch::async, [&] { return w.derive_ahead(next); });
  // Until the helper thread is joined, both threads may only read `next` and the wallet.
  auto plain = encode_state(w.text, next);
  auto sealed = w.cipher.seal(plain);
  // The plaintext holds the blinders, so it is wiped as soon as the sealed copy exists.
  elements::secure_wipe(plain);
  // An atomic write leaves either the old store or the new one, never a half-written file.
  auto written = base::write_file_atomic(
      w.dir / kStoreFile, std::string_view(reinterpret_cast<const char*>(sealed.data()), sealed.size()));
  // Joined before the result of the write is looked at, because the helper still refers to `next`,
  // which is moved from below.
  auto scripts = ahead.get();
  if (!written) return fail(WalletErrorKind::Store, fmt::format("cannot write the store: {}", written.error().message()));

  // State first, then the tables: rebuild reads the new state. `derived` has not moved since
  // derive_ahead ran, so the prepared scripts fit.
  w.state = std::move(next);
  w.rebuild(std::move(scripts));
  return {};
}

// Lists unconfirmed outputs too, and leaves out those spent by a transaction that is itself still
// unconfirmed.
std::vector<WalletUtxo> Wallet::utxos() const {
  const auto& w = *impl_;
  std::vector<WalletUtxo> out;
  for (const auto& [txid, tx] : w.state.transactions) {
    for (std::uint32_t vout = 0; vout < tx.outputs.size(); ++vout) {
      if (w.spent.contains({txid, vout})) continue;
      auto secrets = w.own_output(txid, tx, vout);
      if (!secrets) continue;
      const auto& o = tx.outputs[vout];
      // at() cannot throw here, since own_output has already found this script in the table.
      const auto& own = w.own_scripts.at(o.script_pubkey);
      auto h = w.heights.find(txid);
      out.push_back(WalletUtxo{{txid, vout}, o.script_pubkey, h == w.heights.end() ? 0 : h->second, own.chain,
                               own.index, *secrets, o});
    }
  }
  std::stable_sort(out.begin(), out.end(), [](const WalletUtxo& a, const WalletUtxo& b) {
    // Height 0 sorts as the largest value, so unconfirmed outputs come last: heights 5, 0, 3 are
    // returned as 3, 5, 0. Equal heights keep the order of the transaction map.
    auto key = [](const WalletUtxo& u) { return u.height == 0 ? std::numeric_limits<std::int64_t>::max() : u.height; };
    return key(a) < key(b);
  });
  return out;
}

std::map<elements::Hash256, std::uint64_t> Wallet::balance() const {
  std::map<elements::Hash256, std::uint64_t> out;
  for (const auto& u : utxos()) {
    // Sums beyond 64 bits cannot come from a real chain; they saturate.
    auto& sum = out[u.secrets.asset];
    if (__builtin_add_overflow(sum, u.secrets.value, &sum)) sum = std::numeric_limits<std::uint64_t>::max();
  }
  return out;
}

namespace {
// Builds the wallet's view of one stored transaction: its own inputs and outputs, and the net
// change per asset.
WalletTx make_tx(const Wallet::Impl& w, const elements::Hash256& txid, const elements::Transaction& tx) {
  WalletTx t;
  t.txid = txid;
  auto h = w.heights.find(txid);
  t.height = h == w.heights.end() ? 0 : h->second;
  // A timestamp can remain stored after a transaction falls back to unconfirmed, so it is shown
  // only together with a height.
  if (t.height > 0) {
    auto ts = w.state.timestamps.find(txid);
    if (ts != w.state.timestamps.end()) t.timestamp = ts->second;
  }
  if (auto seen = w.state.first_seen.find(txid); seen != w.state.first_seen.end()) t.first_seen_ms = seen->second;
  // This is the fee of the whole transaction, whoever paid it. The balance needs no separate fee
  // step, as the fee is already missing from the outputs.
  t.fee = 0;
  for (const auto& out : tx.outputs)
    if (out.is_fee() && *out.asset.id() == w.network.policy_asset) t.fee += *out.value.amount();
  // Both lists run parallel to the transaction's inputs and outputs. An empty slot means the entry
  // is not the wallet's.
  t.inputs.resize(tx.inputs.size());
  t.outputs.resize(tx.outputs.size());
  for (std::size_t i = 0; i < tx.inputs.size(); ++i) {
    const auto& prev = tx.inputs[i].prevout;
    auto p = w.state.transactions.find(prev.txid);
    // An output of the wallet is in one of its histories, so its transaction is stored. A previous
    // transaction that is not stored means a foreign input.
    if (p == w.state.transactions.end()) continue;
    t.inputs[i] = w.own_output(prev.txid, p->second, prev.index);
    if (t.inputs[i]) {
      auto& b = t.balance[t.inputs[i]->asset];
      (void)add_checked(b, -as_signed(t.inputs[i]->value));
    }
  }
  for (std::uint32_t v = 0; v < tx.outputs.size(); ++v) {
    t.outputs[v] = w.own_output(txid, tx, v);
    if (t.outputs[v]) {
      // Inputs were subtracted above and outputs are added here: spending 1000 with 700 coming
      // back as change leaves -300, fee included.
      auto& b = t.balance[t.outputs[v]->asset];
      (void)add_checked(b, as_signed(t.outputs[v]->value));
    }
  }
  std::erase_if(t.balance, [](const auto& kv) { return kv.second == 0; });
  t.tx = tx;
  return t;
}
}  // namespace

std::vector<WalletTx> Wallet::transactions() const {
  const auto& w = *impl_;
  std::vector<WalletTx> out;
  out.reserve(w.state.transactions.size());
  for (const auto& [txid, tx] : w.state.transactions) out.push_back(make_tx(w, txid, tx));
  std::stable_sort(out.begin(), out.end(), [](const WalletTx& a, const WalletTx& b) {
    // Unconfirmed transactions get the largest key, and the order is descending, so they come
    // first: heights 3, 0, 5 are returned as 0, 5, 3.
    auto key = [](const WalletTx& t) { return t.height == 0 ? std::numeric_limits<std::int64_t>::max() : t.height; };
    return key(a) > key(b);
  });
  return out;
}

std::optional<WalletTx> Wallet::transaction(const elements::Hash256& txid) const {
  auto it = impl_->state.transactions.find(txid);
  if (it == impl_->state.transactions.end()) return std::nullopt;
  return make_tx(*impl_, txid, it->second);
}

// Gives each stored transaction that spends the outpoint, with its height, where 0 means
// unconfirmed. There can be several, when conflicting transactions are stored side by side.
std::vector<std::pair<elements::Hash256, std::int64_t>> Wallet::spenders(const elements::OutPoint& outpoint) const {
  const auto& w = *impl_;
  std::vector<std::pair<elements::Hash256, std::int64_t>> out;
  // The table answers the common case of an unspent outpoint without a pass over all transactions.
  if (!w.spent.contains({outpoint.txid, outpoint.index})) return out;
  for (const auto& [txid, tx] : w.state.transactions) {
    for (const auto& in : tx.inputs) {
      if (in.prevout.txid != outpoint.txid || in.prevout.index != outpoint.index) continue;
      const auto h = w.heights.find(txid);
      out.emplace_back(txid, h == w.heights.end() ? 0 : h->second);
      break;
    }
  }
  return out;
}

namespace {

// What an output of a PSET is proven to pay.
struct ProvenOutput {
  elements::Hash256 asset{};
  std::uint64_t value = 0;
};

// The asset and amount output `o` carries in the transaction a signature
// commits to (`out`, the unsigned transaction's output), proven against
// what the PSET states for it:
// - explicit parts are what they are, and must equal the stated ones;
// - a blinded output opens with the wallet's blinding key for its script
//   (the wallet's own outputs must), and must open to the stated figures;
// - any other blinded output needs its blind proofs: an exact-value proof of
//   the stated amount and a one-input surjection proof of the stated asset.
WalletResult<ProvenOutput> prove_output(const Wallet::Impl& w, const elements::Pset& pset, std::size_t o,
                                        const elements::TxOut& out, bool own) {
  namespace t = elements::pset_type;
  const auto stated_amount = pset.output_amount(o);
  const auto stated_asset = pset.output_asset(o);
  const auto& fields = pset.output(o);
  // A figure the PSET does not state contradicts nothing. Whether it may be absent is decided
  // separately for each case below.
  const auto contradicts = [&](const ProvenOutput& p) {
    return (stated_amount && *stated_amount != p.value) || (stated_asset && *stated_asset != p.asset);
  };
  const auto refuse = [o](std::string_view why) { return fail(WalletErrorKind::Pset, fmt::format("output {} {}", o, why)); };

  if (out.value.is_explicit() && out.asset.is_explicit()) {
    const ProvenOutput p{*out.asset.id(), *out.value.amount()};
    if (contradicts(p)) return refuse("states another amount or asset than it pays");
    return p;
  }

  const auto* rangeproof = fields.get(elements::pset_elements_key(t::kElOutValueRangeproof));
  std::optional<ProvenOutput> opened;
  // Failing to open is no error yet, since outputs to other people normally do not open with this
  // wallet's key.
  if (out.value.is_commitment() && out.asset.is_commitment() && rangeproof) {
    if (auto key = w.descriptor.blinding_private_key(out.script_pubkey)) {
      auto u = zkp::unblind_output(*key, out.nonce.bytes(), out.script_pubkey, out.asset.bytes(), out.value.bytes(),
                                   *rangeproof);
      // Wiped right after its one use. The blinders are wiped as well, because only asset and
      // value are needed from here on.
      elements::secure_wipe(*key);
      if (u) {
        opened = ProvenOutput{u->asset, u->value};
        elements::secure_wipe(u->abf);
        elements::secure_wipe(u->vbf);
      }
    }
  }
  const auto* value_proof = fields.get(elements::pset_elements_key(t::kElOutBlindValueProof));
  const auto* asset_proof = fields.get(elements::pset_elements_key(t::kElOutBlindAssetProof));
  // For an own output the blind proofs are not considered at all. A foreign output that opens but
  // carries a proof goes on to the proof checks, and the two results are compared at the end.
  if (own || (opened && !value_proof && !asset_proof)) {
    // The wallet's own outputs count by what its keys open; so does an
    // output of a sibling account under the same blinding key.
    if (!opened) return refuse("pays this wallet but does not open with its blinding key");
    if (contradicts(*opened)) return refuse("opens to another amount or asset than it states");
    return *opened;
  }

  if (!stated_amount || !stated_asset) return refuse("is blinded and states no amount or asset");
  if (!out.asset.is_explicit() && !out.asset.is_commitment()) return refuse("has no asset");
  // A value commitment is built on the generator of its asset, so the asset has to be settled
  // first. The value proof is then checked against that same generator.
  zkp::Generator gen;
  if (out.asset.is_commitment()) {
    auto g = zkp::Generator::parse(out.asset.bytes());
    if (!g) return refuse("has an invalid asset commitment");
    if (!asset_proof) return refuse("has no blind asset proof");
    if (!zkp::verify_exact_asset_proof(*asset_proof, *g, *stated_asset))
      return refuse("has a blind asset proof that does not prove its asset");
    gen = *g;
  } else {
    // Here the asset is in the clear and only the value is blinded, so the generator follows from
    // the asset id and no asset proof is needed.
    if (*out.asset.id() != *stated_asset) return refuse("states another asset than it pays");
    auto g = zkp::generator_generate(*stated_asset);
    if (!g) return refuse("has an invalid asset");
    gen = *g;
  }
  if (out.value.is_commitment()) {
    auto c = zkp::Commitment::parse(out.value.bytes());
    if (!c) return refuse("has an invalid value commitment");
    if (!value_proof) return refuse("has no blind value proof");
    if (!zkp::verify_exact_value_proof(*value_proof, *c, gen, *stated_amount))
      return refuse("has a blind value proof that does not prove its amount");
  } else if (!out.value.is_explicit() || *out.value.amount() != *stated_amount) {
    // Reached when the asset is blinded but the value is not: a plain value must simply equal the
    // stated amount.
    return refuse("states another amount than it pays");
  }
  const ProvenOutput p{*stated_asset, *stated_amount};
  // If the output also opened, key and proofs must tell the same story.
  if (opened && contradicts(*opened)) return refuse("opens to another amount or asset than it states");
  return p;
}

}  // namespace

// Gives the wallet's net change per asset, the fee and the payments to others. The first output
// that cannot be proven fails the whole call, so no partial figures are returned.
WalletResult<PsetDetails> Wallet::pset_details(const elements::Pset& pset) const {
  const auto& w = *impl_;
  // Every figure is the one the signature commits to: the outputs as the
  // unsigned transaction holds them, each proven (see prove_output).
  const auto tx = pset.unsigned_transaction();
  if (!tx) return fail(WalletErrorKind::Pset, std::string(elements::text(tx.error())));
  PsetDetails d;
  for (std::size_t i = 0; i < pset.input_count(); ++i) {
    const auto prev = pset.input_prevout(i);
    // What an input is worth comes from the wallet's own stored transaction, not from fields of
    // the PSET. Inputs the wallet does not know are passed over, so a sibling account's share is
    // not included.
    auto p = w.state.transactions.find(prev.txid);
    if (p == w.state.transactions.end()) continue;
    auto s = w.own_output(prev.txid, p->second, prev.index);
    if (!s) continue;
    if (!add_checked(d.balances[s->asset], -as_signed(s->value)))
      return fail(WalletErrorKind::Pset, "amount overflow");
  }
  for (std::size_t o = 0; o < pset.output_count(); ++o) {
    const auto& out = tx->outputs[o];
    const auto& script = out.script_pubkey;
    if (script.empty()) {  // the fee output, explicit when it is one
      if (out.is_fee() && *out.asset.id() == w.network.policy_asset) {
        // Several fee outputs in the policy asset add up. Fee outputs in other assets are left out
        // of the figure.
        if (__builtin_add_overflow(d.fee, *out.value.amount(), &d.fee))
          return fail(WalletErrorKind::Pset, "amount overflow");
      }
      continue;
    }
    // Ownership is judged by this wallet's scripts alone, so an output to a sibling account is
    // listed as a recipient.
    const bool own = w.own_scripts.contains(script);
    std::optional<elements::Address> addr;
    if (!own) {
      std::optional<elements::BlindingPubkey> blinding;
      if (const auto* v = pset.output(o).get(elements::pset_elements_key(elements::pset_type::kElOutBlindingPubkey));
          v && v->size() == 33) {
        // 33 bytes is the size of a compressed public key. If the field is missing or has another
        // length, the address is built without a blinding key.
        elements::BlindingPubkey k{};
        std::copy(v->begin(), v->end(), k.begin());
        blinding = k;
      }
      auto a = elements::address_from_script(script, *w.network.params, blinding);
      if (!a) continue;  // not an address (data carrier): nobody is paid
      addr = std::move(*a);
    }
    auto proven = prove_output(w, pset, o, out, own);
    if (!proven) return std::unexpected(proven.error());
    // Money coming back raises the balance and is not a recipient: with 1000 spent and 700
    // returned, the entry ends at -300.
    if (own) {
      if (!add_checked(d.balances[proven->asset], as_signed(proven->value)))
        return fail(WalletErrorKind::Pset, "amount overflow");
      continue;
    }
    d.recipients.push_back(
        PsetRecipient{static_cast<std::uint32_t>(o), addr->to_string(), proven->asset, proven->value});
  }
  // An asset that goes in and comes back in full, such as 500 in and 500 out, is no change and is
  // not reported.
  std::erase_if(d.balances, [](const auto& kv) { return kv.second == 0; });
  return d;
}

}  // namespace wallet_kit

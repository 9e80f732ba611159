// The store's plain form (sealed by the wallet before it reaches the disk):
//   "BVWK" u32 version | descriptor | tip | histories | transactions |
//   timestamps | secrets | first-seen times (version 2 on)
// with CompactSize counts and lengths. Reading checks every length and the
// descriptor, so a damaged or foreign store reads as nothing. A version 1
// store reads with no first-seen times.

#include <cstring>

#include "elements/serialize.h"
#include "wallet_kit/wallet_impl.h"

namespace wallet_kit {

namespace {

// The version written by encode_state; decode_state also takes 1.
constexpr std::uint32_t kVersion = 2;
constexpr char kMagic[4] = {'B', 'V', 'W', 'K'};

void put_hash(elements::Bytes& out, const elements::Hash256& h) { out.insert(out.end(), h.begin(), h.end()); }
// Heights can be -1, which is stored as eight 0xff bytes; decode_state casts the value back to
// signed.
void put_i64(elements::Bytes& out, std::int64_t v) { elements::write_u64le(out, static_cast<std::uint64_t>(v)); }
void put_str(elements::Bytes& out, std::string_view s) { elements::write_var_bytes(out, elements::as_bytes(s)); }

// Reader with a sticky failure flag: a failed read clears `ok` and gives zero or an empty value,
// and nothing sets `ok` again. decode_state can therefore read several fields in a row and test
// once, provided it does so before trusting them.
struct In {
  elements::Reader r;
  bool ok = true;

  // Refusing a count above the bytes left bounds the loops that use it: a claimed million entries
  // with 40 bytes remaining fails here, before the first entry is read.
  std::uint64_t count() {
    auto n = r.compact_size();
    if (!n || *n > r.remaining()) { ok = false; return 0; }  // every entry takes at least one byte
    return *n;
  }
  elements::Hash256 hash() {
    elements::Hash256 h{};
    auto b = r.bytes(32);
    if (!b) { ok = false; return h; }
    std::memcpy(h.data(), b->data(), 32);
    return h;
  }
  std::uint8_t u8() {
    auto v = r.u8();
    if (!v) { ok = false; return 0; }
    return *v;
  }
  std::uint32_t u32() {
    auto v = r.u32le();
    if (!v) { ok = false; return 0; }
    return *v;
  }
  std::uint64_t u64() {
    auto v = r.u64le();
    if (!v) { ok = false; return 0; }
    return *v;
  }
  elements::Bytes bytes() {
    auto v = r.var_bytes();
    if (!v) { ok = false; return {}; }
    return std::move(*v);
  }
  std::string str() {
    auto b = bytes();
    return std::string(b.begin(), b.end());
  }
};

}  // namespace

// The order and width of the fields must match decode_state exactly, since nothing in the bytes
// names a field. A change of layout needs a new version number and a branch for it there.
elements::Bytes encode_state(const std::string& descriptor, const StoredState& s) {
  elements::Bytes out(kMagic, kMagic + 4);
  elements::write_u32le(out, kVersion);
  put_str(out, descriptor);
  put_i64(out, s.tip.height);
  elements::write_var_bytes(out, s.tip.header);

  elements::write_compact_size(out, s.histories.size());
  for (const auto& [hash, h] : s.histories) {
    put_hash(out, hash);
    out.push_back(static_cast<std::uint8_t>(h.chain));
    elements::write_u32le(out, h.index);
    elements::write_var_bytes(out, h.script_pubkey);
    // The flag byte keeps a missing status distinct from an empty string.
    out.push_back(h.status ? 1 : 0);
    if (h.status) put_str(out, *h.status);
    elements::write_compact_size(out, h.items.size());
    for (const auto& item : h.items) {
      put_hash(out, item.txid);
      put_i64(out, item.height);
    }
  }
  // The transactions are most of the store: sized first, so that the buffer
  // is allocated once instead of copied as it grows.
  std::size_t tx_bytes = 0;
  for (const auto& [txid, tx] : s.transactions) tx_bytes += 9 + tx.serialize(true).size();
  // Sizes per entry: 32 + 4 for a timestamp, 32 + 8 for a first-seen time, and for a secret 32 + 4
  // + 1 plus three hashes and a value, 141 bytes. A secret without data takes only 37, so this can
  // overestimate; it affects allocation, not the bytes written. The 9 is the longest CompactSize.
  out.reserve(out.size() + 9 + tx_bytes + s.timestamps.size() * 36 + 9 + s.secrets.size() * (37 + 3 * 32 + 8) + 9 +
              s.first_seen.size() * 40);
  elements::write_compact_size(out, s.transactions.size());
  // The txid is not written; decode_state computes it from the parsed transaction.
  for (const auto& [txid, tx] : s.transactions) elements::write_var_bytes(out, tx.serialize(true));
  elements::write_compact_size(out, s.timestamps.size());
  for (const auto& [txid, t] : s.timestamps) {
    put_hash(out, txid);
    elements::write_u32le(out, t);
  }
  elements::write_compact_size(out, s.secrets.size());
  for (const auto& [op, sec] : s.secrets) {
    put_hash(out, op.txid);
    elements::write_u32le(out, op.index);
    // An entry without data is still written: the sync skips outpoints already present in
    // `secrets`, so an output that did not open need not be rewound again.
    out.push_back(sec ? 1 : 0);
    if (sec) {
      put_hash(out, sec->asset);
      put_hash(out, sec->asset_bf);
      elements::write_u64le(out, sec->value);
      put_hash(out, sec->value_bf);
    }
  }
  elements::write_compact_size(out, s.first_seen.size());
  for (const auto& [txid, ms] : s.first_seen) {
    put_hash(out, txid);
    put_i64(out, ms);
  }
  return out;
}

// Returns a whole state or nothing. Bad magic, version, descriptor, flag or transaction returns at
// once; a short read stops the loops through `in.ok` and is turned into nullopt by the last check.
std::optional<StoredState> decode_state(const std::string& descriptor, elements::ByteView bytes) {
  In in{elements::Reader(bytes)};
  auto magic = in.r.bytes(4);
  if (!magic || std::memcmp(magic->data(), kMagic, 4) != 0) return std::nullopt;
  const auto version = in.u32();
  if ((version != 1 && version != kVersion) || !in.ok) return std::nullopt;
  if (in.str() != descriptor || !in.ok) return std::nullopt;

  StoredState s;
  s.tip.height = static_cast<std::int64_t>(in.u64());
  s.tip.header = in.bytes();

  for (auto n = in.count(); in.ok && n > 0; --n) {
    auto hash = in.hash();
    ScriptHistory h;
    const auto chain = in.u8();
    // Checked before the cast, so that no other number becomes a Chain.
    if (chain > 1) return std::nullopt;
    h.chain = static_cast<Chain>(chain);
    h.index = in.u32();
    h.script_pubkey = in.bytes();
    const auto has_status = in.u8();
    if (has_status > 1) return std::nullopt;
    if (has_status) h.status = in.str();
    for (auto k = in.count(); in.ok && k > 0; --k) {
      HistoryItem item;
      item.txid = in.hash();
      item.height = static_cast<std::int64_t>(in.u64());
      h.items.push_back(item);
    }
    // With a repeated hash the first entry stays, whereas the maps filled through operator[] below
    // keep the last.
    s.histories.emplace(hash, std::move(h));
  }
  for (auto n = in.count(); in.ok && n > 0; --n) {
    auto raw = in.bytes();
    // A failed read gives empty bytes, which are not worth parsing; the final check reports the
    // failure.
    if (!in.ok) break;
    auto tx = elements::Transaction::parse(raw);
    if (!tx) return std::nullopt;
    s.transactions.emplace(tx->txid(), std::move(*tx));
  }
  for (auto n = in.count(); in.ok && n > 0; --n) {
    // Read in its own statement because an assignment evaluates its right side first: with the
    // hash read inside the brackets, the time would be taken from the hash's bytes.
    auto txid = in.hash();
    s.timestamps[txid] = in.u32();
  }
  for (auto n = in.count(); in.ok && n > 0; --n) {
    elements::OutPoint op;
    op.txid = in.hash();
    op.index = in.u32();
    const auto has = in.u8();
    if (has > 1) return std::nullopt;
    std::optional<TxOutSecrets> sec;
    if (has) {
      TxOutSecrets t;
      t.asset = in.hash();
      t.asset_bf = in.hash();
      t.value = in.u64();
      t.value_bf = in.hash();
      sec = t;
    }
    s.secrets[op] = sec;
  }
  // A version 1 store ends after the secrets, so reading a count here would fail on it.
  if (version >= 2) {
    for (auto n = in.count(); in.ok && n > 0; --n) {
      auto txid = in.hash();
      s.first_seen[txid] = static_cast<std::int64_t>(in.u64());
    }
  }
  // Bytes left over mean the layout did not match, even if every read succeeded.
  if (!in.ok || !in.r.empty()) return std::nullopt;
  return s;
}

}  // namespace wallet_kit

/*
 * Finds a wallet in three passes: derive scripts and read their histories, fetch the transactions
 * those name, then match outputs against the scripts. `scripts` leads from an output script back
 * to its branch and index, and `tx_heights` collects txids without duplicates. Both maps and the
 * set of spent outpoints must be complete before outputs are judged. An Electrum or descriptor
 * error ends the scan without a partial result.
 */
#include "wallet_kit/full_scan.h"

#include <fmt/format.h>

#include <set>

#include "zkp/unblind.h"

namespace wallet_kit {

namespace {

constexpr std::size_t kFullScanTxBatch = 50;

std::unexpected<ScanError> electrum_error(const ElectrumError& e) {
  return std::unexpected(ScanError{ScanError::Kind::Electrum, e.text()});
}

struct ScriptInfo {
  std::size_t branch;
  std::uint32_t index;
};

}  // namespace

std::string ScanError::text() const {
  switch (kind) {
    case Kind::Electrum: return fmt::format("scan failed: {}", detail);
    case Kind::Descriptor: return fmt::format("descriptor error: {}", detail);
    case Kind::Unblind: return fmt::format("unblinding failed: {}", detail);
  }
  return detail;
}

// An asset whose outputs are all spent gets no entry, rather than an entry of zero.
std::map<elements::Hash256, std::uint64_t> ScanResult::balances() const {
  std::map<elements::Hash256, std::uint64_t> out;
  for (const auto& o : outputs)
    if (!o.spent) out[o.asset] += o.value;
  return out;
}

std::expected<ScanResult, ScanError> full_scan(ElectrumClient& client,
                                               const elements::ConfidentialDescriptor& descriptor,
                                               std::uint32_t gap_limit) {
  // With a limit of zero the window test below would start as 0 < 0 and nothing would be scanned.
  if (gap_limit == 0) gap_limit = 1;
  ScanResult result;
  auto tip = client.subscribe_headers();
  if (!tip) return electrum_error(tip.error());
  result.tip_height = tip->height;

  std::map<elements::Bytes, ScriptInfo> scripts;
  const std::size_t branches = descriptor.descriptor.key.branches();
  for (std::size_t branch = 0; branch < branches; ++branch) {
    std::uint32_t next = 0;  // one past the last used index
    // The bound moves as `next` grows. With a limit of 20 and indexes 3 and 25 used, the windows
    // at 0, 20 and 40 are read: `next` goes to 4, then 26, so 40 is below 46 but 60 is not.
    for (std::uint32_t start = 0; start < next + gap_limit; start += gap_limit) {
      std::vector<elements::Hash256> hashes;
      for (std::uint32_t i = start; i < start + gap_limit; ++i) {
        auto script = descriptor.descriptor.script_pubkey(branch, i);
        if (!script) return std::unexpected(ScanError{ScanError::Kind::Descriptor, std::string(elements::text(script.error()))});
        hashes.push_back(script_hash(*script));
        // The hash is taken first because this moves the script away. A script derived twice keeps
        // its first branch and index, as emplace does not overwrite.
        scripts.emplace(std::move(*script), ScriptInfo{branch, i});
      }
      auto histories = client.get_histories(hashes);
      if (!histories) return electrum_error(histories.error());
      for (std::uint32_t k = 0; k < histories->size(); ++k) {
        if ((*histories)[k].empty()) continue;
        // Results come in request order, so entry k belongs to index start + k.
        next = std::max(next, start + k + 1);
        for (const auto& item : (*histories)[k]) result.tx_heights[item.txid] = item.height;
      }
      if (!descriptor.descriptor.key.is_ranged()) break;
    }
    result.next_index.push_back(next);
  }

  std::vector<elements::Hash256> txids;
  for (const auto& [id, h] : result.tx_heights) txids.push_back(id);
  std::vector<elements::Transaction> txs;
  for (std::size_t i = 0; i < txids.size(); i += kFullScanTxBatch) {
    std::vector<elements::Hash256> chunk(txids.begin() + i, txids.begin() + std::min(txids.size(), i + kFullScanTxBatch));
    auto got = client.get_transactions(chunk);
    if (!got) return electrum_error(got.error());
    for (auto& t : *got) txs.push_back(std::move(t));
  }

  // Gathered from all transactions first: `txids` is in txid order, so a spender can come before
  // the transaction it spends.
  std::set<std::pair<elements::Hash256, std::uint32_t>> spent;
  for (const auto& tx : txs)
    for (const auto& in : tx.inputs) spent.insert({in.prevout.txid, in.prevout.index});

  // `txs` runs parallel to `txids`, so position t also gives the txid.
  for (std::size_t t = 0; t < txs.size(); ++t) {
    const auto& tx = txs[t];
    for (std::uint32_t vout = 0; vout < tx.outputs.size(); ++vout) {
      const auto& out = tx.outputs[vout];
      auto info = scripts.find(out.script_pubkey);
      if (info == scripts.end()) continue;  // not ours: never rewound
      WalletOutput w;
      w.outpoint = {txids[t], vout};
      w.branch = info->second.branch;
      w.index = info->second.index;
      w.script_pubkey = out.script_pubkey;
      w.height = result.tx_heights[txids[t]];
      w.spent = spent.contains({txids[t], vout});
      // Both parts must be explicit; an output with only one of them hidden goes through
      // unblinding.
      if (out.value.is_explicit() && out.asset.is_explicit()) {
        w.value = *out.value.amount();
        w.asset = *out.asset.id();
      } else {
        auto key = descriptor.blinding_private_key(out.script_pubkey);
        // Failing to derive a blinding key ends the scan, while an output that does not open is
        // only skipped.
        if (!key) return std::unexpected(ScanError{ScanError::Kind::Descriptor, std::string(elements::text(key.error()))});
        auto opened = zkp::unblind_output(*key, out.nonce.bytes(), out.script_pubkey, out.asset.bytes(),
                                          out.value.bytes(), out.witness.range_proof);
        if (!opened) {
          // Paid to our script but not openable with our key: not ours to count.
          continue;
        }
        w.value = opened->value;
        w.asset = opened->asset;
        w.asset_blinder = opened->abf;
        w.value_blinder = opened->vbf;
        w.confidential = true;
      }
      result.outputs.push_back(std::move(w));
    }
  }
  return result;
}

}  // namespace wallet_kit

/*
 * Turns the backend's transactions into cache records and keeps them in an encrypted file per
 * wallet. The directory name and the file key are both derived from the wallet key, under separate
 * labels. The restart point is read from the same record list that the merge extends, and both
 * rely on the records lying oldest first. The secrets map handed to the conversion carries what
 * was unblinded for an output over to the input that later spends it.
 */
#include "brevisto_client/worker/kivro_ses_amp_cache.h"

#include <limits>

#include "base/fs.h"
#include "base/log.h"
#include "brevisto_common/cipher.h"
#include "zkp/unblind.h"

namespace brevisto_client::worker {
namespace {

constexpr std::string_view kKivroSesAmpCacheTarget = "brevisto_client::kivro_ses_amp";

// Two operands overflow only when they share a sign, so the sign of b alone picks the limit.
std::int64_t saturating_add(std::int64_t a, std::int64_t b) {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) {
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

// A value above the signed range counts as the largest signed amount.
std::int64_t signed_amount(std::uint64_t value, bool negative) {
  // The cap at the signed maximum also keeps the negation below in range, since the signed minimum
  // can't come up.
  const auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  const auto v = static_cast<std::int64_t>(std::min(value, max));
  return negative ? -v : v;
}

template <class A>
A as(const elements::Hash256& h) {
  A out;
  out.bytes = h;
  return out;
}

}  // namespace

std::string amp_cache_dir_name(const elements::MasterBlindingKey& wallet_key) {
  const auto k = brevisto_common::cipher::derive_key(wallet_key, "brevisto_client/amp_cache_dir_name");
  return elements::hex_encode(k);
}

std::filesystem::path amp_cache_path(const std::filesystem::path& work_dir,
                                     const elements::MasterBlindingKey& wallet_key) {
  return work_dir / "amp" / amp_cache_dir_name(wallet_key) / "amp_cache.bin";
}

void amp_cache_remove(const std::filesystem::path& dir, const elements::MasterBlindingKey& wallet_key) {
  const auto wallet_dir = amp_cache_path(dir, wallet_key).parent_path();
  std::error_code ec;
  std::filesystem::remove_all(wallet_dir, ec);
  if (ec) {
    base::log::error(kKivroSesAmpCacheTarget, "removing the AMP cache failed: {}", ec.message());
    return;
  }
  // Only an empty directory goes; a failure means another wallet's cache is left.
  std::filesystem::remove(wallet_dir.parent_path(), ec);
}

AmpTxCache amp_cache_open(const std::filesystem::path& work_dir, const elements::MasterBlindingKey& wallet_key) {
  const auto path = amp_cache_path(work_dir, wallet_key);
  if (auto made = base::create_owner_only_directories(path.parent_path()); !made) {
    base::log::error(kKivroSesAmpCacheTarget, "creating the AMP cache directory failed: {}", made.error().message());
  }
  auto key = brevisto_common::cipher::derive_key(wallet_key, "brevisto_client/amp_cache_key");
  brevisto_common::cipher::aes::Cipher cipher(key);
  // The cipher was built from this key, so the local copy is wiped as soon as it has served.
  brevisto_common::cipher::wipe(key);
  return file_cache_load<TxCache>(path, std::move(cipher));
}

std::uint64_t amp_cache_restart_point(const TxCache& cache) {
  // Example, oldest first: heights 5, 0, 7, 9, 9 created at 10, 20, 30, 40, 50. From the back, 9
  // becomes the top and the record at height 7 gives 30; the unconfirmed one then lowers the point
  // to 20. With no confirmed record, or none below the top, the result stays 0.
  std::uint64_t point = 0;
  std::optional<std::uint32_t> top;
  for (auto it = cache.txs.rbegin(); it != cache.txs.rend(); ++it) {
    if (!top) {
      if (it->block_height != 0) top = it->block_height;
      continue;
    }
    if (it->block_height < *top) {
      point = it->created_at.value;
      break;
    }
  }
  // An unconfirmed record further back may have confirmed since: fetch it again.
  if (point != 0) {
    for (const auto& tx : cache.txs) {
      if (tx.block_height != 0) continue;
      point = std::min(point, tx.created_at.value);
      break;
    }
  }
  return point;
}

void amp_cache_merge(TxCache& cache, std::vector<Transaction> page) {
  if (page.empty()) return;
  // With records at 10, 20 and 30 and a page starting at 20, the last two are dropped before the
  // page is appended. The page must be ordered oldest first as well, or the next merge stops
  // popping too early.
  const auto first = page.front().created_at.value;
  while (!cache.txs.empty() && cache.txs.back().created_at.value >= first) cache.txs.pop_back();
  for (auto& tx : page) {
    for (const auto& [asset, amount] : tx.amounts) {
      (void)amount;
      cache.assets.insert(asset);
    }
    cache.txs.push_back(std::move(tx));
  }
}

Transaction convert_amp_transaction(const brevisto_amp::models::Transaction& tx,
                                 std::map<OutPoint, TxOutSecrets>& secrets,
                                 const elements::MasterBlindingKey& master_blinding_key) {
  Transaction out;
  out.txid = as<Txid>(tx.txhash);
  out.created_at.value = tx.created_at_ts;
  out.block_height = tx.block_height;
  out.network_fee = tx.fee;
  out.vsize = tx.transaction_vsize;
  for (const auto& ep : tx.eps) {
    std::optional<TxOutSecrets> found;
    std::optional<OutPoint> outpoint;
    // An output is keyed by this transaction, an input by the output it spends, so both ends of a
    // coin share one key in the map.
    if (ep.is_output) {
      outpoint = OutPoint{out.txid, ep.pt_idx};
    } else if (ep.prevtxhash && ep.previdx) {
      outpoint = OutPoint{as<Txid>(*ep.prevtxhash), *ep.previdx};
    }
    if (ep.is_relevant) {
      if (ep.asset_tag.is_explicit() && ep.commitment.is_explicit()) {
        // Explicit asset and amount need no key; their blinding factors are zero.
        found = TxOutSecrets{as<AssetId>(*ep.asset_tag.id()), {}, *ep.commitment.amount(), {}};
      } else if (outpoint) {
        if (auto it = secrets.find(*outpoint); it != secrets.end()) {
          found = it->second;
        } else {
          const auto key = elements::slip77_blinding_private_key(master_blinding_key, ep.script);
          auto r = zkp::unblind_output(key, ep.nonce_commitment.bytes(), ep.script, ep.asset_tag.bytes(),
                                       ep.commitment.bytes(), ep.range_proof.value_or(elements::Bytes{}));
          if (r) {
            found = TxOutSecrets{as<AssetId>(r->asset), as<BlindingFactor>(r->abf), r->value,
                                 as<BlindingFactor>(r->vbf)};
            secrets.emplace(*outpoint, *found);
          } else {
            // A failed unblinding doesn't fail the conversion: the endpoint is still listed,
            // without secrets, and stays out of the amounts.
            base::log::error(kKivroSesAmpCacheTarget, "unblinding failed: {}", zkp::text(r.error()));
          }
        }
      }
      if (found) {
        // Inputs count negative: spending 100 and getting 70 back leaves -30.
        auto& sum = out.amounts[found->asset];
        sum = saturating_add(sum, signed_amount(found->value, !ep.is_output));
      }
    }
    if (ep.is_output) {
      out.outputs.push_back(TransactionOutput{ep.pt_idx, found});
    } else if (ep.prevtxhash && ep.previdx) {
      out.inputs.push_back(TransactionInput{as<Txid>(*ep.prevtxhash), *ep.previdx, found});
    }
  }
  return out;
}

}  // namespace brevisto_client::worker

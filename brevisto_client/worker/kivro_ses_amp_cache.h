#pragma once
// The AMP account's transaction history: converted from the backend's pages
// (own endpoints unblinded, known secrets reused, net amounts per asset) and
// kept in the sealed file "amp"/<dir>/amp_cache.bin under the environment's
// data directory, so that a restart fetches only from the restart point on.
// The file is written through a temporary file and a rename, so a kill
// mid-write leaves the previous contents in place.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "brevisto_amp/models.h"
#include "brevisto_client/worker/file_cache.h"
#include "brevisto_client/worker/models.h"
#include "elements/slip77.h"

namespace brevisto_client::worker {

using AmpTxCache = FileCache<TxCache>;

// The cache directory name and key derived from the wallet key (the wallet's
// SLIP-77 master blinding key).
std::string amp_cache_dir_name(const elements::MasterBlindingKey& wallet_key);
std::filesystem::path amp_cache_path(const std::filesystem::path& work_dir,
                                     const elements::MasterBlindingKey& wallet_key);

// Removes the wallet's cache directory under `dir`, and "amp" itself when
// nothing else is left in it; a failure is logged.
void amp_cache_remove(const std::filesystem::path& dir, const elements::MasterBlindingKey& wallet_key);

// Creates the directory and loads the file; a missing or unreadable file gives
// an empty cache (with one warning).
AmpTxCache amp_cache_open(const std::filesystem::path& work_dir, const elements::MasterBlindingKey& wallet_key);

// The `since` of the next page request: from the newest record back, the
// creation time of the first record below the newest confirmed height, and
// never later than the oldest unconfirmed record, so that transactions
// confirmed since the last sync are fetched again. 0: everything.
std::uint64_t amp_cache_restart_point(const TxCache& cache);

// Replaces every record created at or after the page's first one with the
// page, and records the page's assets.
void amp_cache_merge(TxCache& cache, std::vector<Transaction> page);

// One backend transaction as a cache record. Own endpoints are unblinded with
// the master blinding key (secrets already in the map are reused, new ones
// added); amounts are summed per asset, saturating at the signed 64-bit range.
Transaction convert_amp_transaction(const brevisto_amp::models::Transaction& tx,
                                 std::map<OutPoint, TxOutSecrets>& secrets,
                                 const elements::MasterBlindingKey& master_blinding_key);

}  // namespace brevisto_client::worker

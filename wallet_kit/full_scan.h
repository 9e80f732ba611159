#pragma once
// A first full scan of a confidential descriptor over an Electrum server:
// every branch is walked in windows of `gap_limit` addresses until a whole
// window past the last used address has no history; the wallet's
// transactions are fetched, outputs paying the wallet's scripts are opened
// (explicit ones read, confidential ones unblinded with the script's
// blinding key — only after the script matched), and spends are tracked.
// Stateless: every call fetches and rewinds everything again. The wallet of
// wallet_kit/wallet.h keeps what it found in its store, scans incrementally
// and rewinds each output once.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "elements/descriptor.h"
#include "wallet_kit/electrum_client.h"

namespace wallet_kit {

struct WalletOutput {
  elements::OutPoint outpoint;
  std::size_t branch = 0;
  std::uint32_t index = 0;
  elements::Bytes script_pubkey;
  std::int64_t height = 0;  // 0 or -1 for the mempool
  std::uint64_t value = 0;
  elements::Hash256 asset{};  // internal byte order
  elements::Hash256 asset_blinder{};  // zero for explicit outputs
  elements::Hash256 value_blinder{};
  bool confidential = false;
  bool spent = false;
};

struct ScanResult {
  std::int64_t tip_height = 0;
  std::map<elements::Hash256, std::int64_t> tx_heights;  // the wallet's transactions
  std::vector<WalletOutput> outputs;                     // every output paying the wallet
  // Next unused index per branch.
  std::vector<std::uint32_t> next_index;
  // Unspent value per asset, mempool included.
  std::map<elements::Hash256, std::uint64_t> balances() const;
};

struct ScanError {
  enum class Kind { Electrum, Descriptor, Unblind } kind;
  std::string detail;
  std::string text() const;
};

std::expected<ScanResult, ScanError> full_scan(ElectrumClient& client,
                                               const elements::ConfidentialDescriptor& descriptor,
                                               std::uint32_t gap_limit = 20);

}  // namespace wallet_kit

#pragma once
// The account records the AMP connection hands out: addresses with their
// paths and scripts, and unblinded unspent outputs.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "elements/address.h"
#include "elements/bip32.h"
#include "elements/hash.h"
#include "elements/transaction.h"

namespace brevisto_amp {

struct AmpAddress {
  std::vector<std::uint32_t> user_path;  // 3h, Sh, 1, P
  elements::Address address;             // confidential
  elements::ExtendedKey service_xpub;
  elements::Bytes witness_script;
  std::uint32_t pointer = 0;
  std::uint32_t branch = 0;
};

struct TxOutSecrets {
  elements::Hash256 asset{};  // internal byte order
  elements::Hash256 asset_bf{};
  std::uint64_t value = 0;
  elements::Hash256 value_bf{};
  friend bool operator==(const TxOutSecrets&, const TxOutSecrets&) = default;
};

struct UnblindedUtxo {
  std::optional<std::uint32_t> block_height;
  elements::TxOut output;
  elements::Bytes witness_script;
  elements::Bytes redeem_script;
  elements::Bytes script_pubkey;
  TxOutSecrets secrets;
  std::uint32_t subaccount = 0;
  std::uint32_t pointer = 0;
  elements::Hash256 txid{};
  std::uint32_t vout = 0;
};

using Balances = std::map<elements::Hash256, std::uint64_t>;

}  // namespace brevisto_amp

#pragma once
// Paying a send's network fee in another asset: the payjoin server adds one
// L-BTC input of its own that pays the network fee, and is paid a server fee
// in the chosen asset. payjoin_create_pset asks the server for its offer,
// checks it, selects the client's UTXOs with the server's, builds and blinds
// the PSET, has the server sign its own input and hands back the PSET with
// only that signature merged in. Signing the client's inputs is the caller's.

#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_common/http_client.h"
#include "brevisto_common/pset_blind.h"
#include "brevisto_common/utxo_select.h"
#include "brevisto_payjoin/api.h"
#include "brevisto_types/env.h"
#include "elements/address.h"
#include "elements/pset.h"

namespace brevisto_payjoin {

using brevisto_common::utxo_select::WalletType;

// One spendable output with what opens it.
struct PayjoinUtxo {
  Bytes script_pub_key;
  Hash256 txid{};
  Hash256 asset_id{};
  std::uint64_t value = 0;
  Hash256 asset_bf{};
  Hash256 value_bf{};
  std::uint32_t vout = 0;
  WalletType wallet = WalletType::Native;
};

struct PayjoinRecipient {
  elements::Address address;
  Hash256 asset_id{};
  std::uint64_t amount = 0;
};

// A fresh confidential change address of the user's wallet, once per
// client change output.
using ChangeAddressSource = std::function<Result<elements::Address>()>;

// What the client accepts of an offer. The price is in fee-asset units per
// L-BTC unit: 10^6 leaves room for a stablecoin of 8 decimals at a bitcoin
// price of up to a million of its units. The same bound holds for the whole
// server fee against the network fee it pays, once the transaction is
// selected: the fixed fee only fills what the price leaves below it, so
// no fixed fee can make up for a price held at the limit.
struct PayjoinLimits {
  double max_price = 1e6;
  std::uint64_t max_fixed_fee = 100'000'000;  // checked on the offer, before the selection
};

struct PayjoinArgs {
  std::optional<std::size_t> deduct_fee;  // recipient (in the fee asset) that pays the server fee
  std::string server_url;
  std::string user_agent;
  std::vector<PayjoinUtxo> utxos;
  std::vector<PayjoinRecipient> recipients;
  Hash256 fee_asset{};
  bool use_all_utxos = false;
  brevisto_types::Network network = brevisto_types::Network::Liquid;
  // The chain's policy asset, when it is not the network's built-in one (a
  // private deployment's chain): the server's input must hold it.
  std::optional<Hash256> policy_asset;
  PayjoinLimits limits;
};

// Secrets of a spent or made output.
using TxOutSecrets = brevisto_common::pset_blind::UtxoSecrets;

struct PayjoinResult {
  elements::Pset pset;  // the server's input finalized, the client's unsigned
  std::vector<std::optional<std::string>> blinding_nonces;  // per output, PSET order
  std::vector<TxOutSecrets> secrets;  // the server inputs', then the blinded outputs' in order
  brevisto_common::pset_blind::OutputBlindings blindings;  // per output, PSET order
  std::vector<std::size_t> server_inputs;  // PSET input indexes of the server's inputs
  std::uint64_t server_fee = 0;   // fee-asset units
  std::uint64_t network_fee = 0;  // L-BTC units
};

// Blocking; two exchanges with the server through `http`.
Result<PayjoinResult> payjoin_create_pset(brevisto_common::HttpClient& http, const PayjoinArgs& args,
                                          const ChangeAddressSource& change_address);

// Copies the final script sig and witness of every input `src` finalized
// into `dst`. The counts must agree.
Result<elements::Pset> copy_server_signatures(elements::Pset dst, const elements::Pset& src);

// copy_server_signatures, then the final transaction.
Result<elements::Transaction> finalize_payjoin_tx(elements::Pset dst, const elements::Pset& src);

// Texts of the typed errors met on the way.
Error error_from_encode_error(elements::PsetError e);
Error error_from_pset_error(elements::PsetError e);
Error error_from_utxo_select_error(const brevisto_common::UtxoSelectError& e);

// An input's final witness stack in a PSET (empty when it has none or it is
// malformed) and its final script sig.
std::vector<Bytes> final_script_witness(const elements::Pset& pset, std::size_t input);
Bytes final_script_sig(const elements::Pset& pset, std::size_t input);

}  // namespace brevisto_payjoin

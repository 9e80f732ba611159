#pragma once
// Conversions and small procedures the worker's request handlers share: the
// app's transaction items and the confirmation rule, balances, PSET text
// forms, measuring and signing new transactions, redeem scripts, addresses
// for registration and the outpoints a request names. None keeps state.

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto.pb.h"
#include "brevisto_api/requests.h"
#include "brevisto_api/responses.h"
#include "brevisto_client/worker/kivro_ses_kit.h"
#include "elements/address.h"
#include "elements/pset.h"
#include "elements/sighash.h"
#include "elements/transaction.h"

namespace brevisto_client::worker {

// A Liquid transaction is final at 2 confirmations.
inline constexpr std::uint32_t kConfirmationsFinal = 2;

// The confirmation count below 2, or nullopt once final. Height 0
// (unconfirmed) and heights above the tip count 0.
std::optional<std::uint32_t> confirmations(std::uint32_t height, std::uint32_t tip);

// The app's item of a wallet transaction; `memo` is the user's note or empty.
// Amounts beyond the protocol's signed 64-bit range saturate.
brevisto::proto::TransItem wallet_tx_to_item(std::string_view memo, std::uint32_t tip,
                                             const WalletTx& tx);

// The app's item of one transaction of a peg order.
brevisto::proto::TransItem peg_tx_to_item(const brevisto_api::PegStatus& peg,
                                          const brevisto_api::TxStatus& status);

// Per-asset sums of the outputs' values, ordered by the asset ids' internal
// bytes. Sums saturate at the protocol's signed 64-bit maximum.
std::vector<brevisto::proto::Balance> utxo_balances(std::span<const WalletUtxo> utxos);

// Replaces a text by "<N bytes>".
void mask_bytes_for_log(std::string& field);

enum class UtilsError : std::uint8_t {
  InvalidBase64,   // a PSET text that is not standard Base64
  InvalidPset,     // bytes that do not decode as a PSET
  InvalidIndex,    // an address index of 2^31 or more
  InvalidTxid,     // an outpoint's txid that is not 64 hex characters
};
std::string_view text(UtilsError e);

std::expected<elements::Pset, UtilsError> parse_pset(std::string_view text);
std::string pset_to_base64(const elements::Pset& pset);

struct TxMeasurement {
  std::size_t size = 0;  // serialised with witnesses
  std::size_t discount_vsize = 0;
  std::size_t vsize = 0;
  std::uint64_t network_fee = 0;
  double fee_per_byte = 0;
  std::uint32_t input_count = 0;
  std::uint32_t output_count = 0;
};

// Measures a fee-ready copy of `tx`: each input that spends one of `utxos`
// gets its script-sig and a witness signed with a throwaway key.
TxMeasurement measure_created_tx(elements::Transaction tx, const elements::Hash256& policy_asset,
                                 std::span<const WalletUtxo> utxos);

// The witness of input `index` spending `utxo`, signed with `key`.
std::vector<elements::Bytes> sign_input(elements::SegwitV0Sighasher& sighasher, std::size_t index,
                                        const WalletUtxo& utxo, const elements::SecretKey& key,
                                        std::uint32_t sighash_type);

// The redeem script of a script-hash output (none for native segwit), and
// the script-sig that pushes it.
std::optional<elements::Bytes> redeem_script(const WalletUtxo& utxo);
std::optional<elements::Bytes> input_redeem_script(const WalletUtxo& utxo);

// The serialisation a hardware signer takes: inflation-key proofs removed.
elements::Bytes tx_bytes_for_signer(elements::Transaction tx);

// The server API's record of a wallet output.
brevisto_api::Utxo utxo_to_api_utxo(const WalletUtxo& utxo);

// Unconfidential addresses of a single-signature account for indexes
// [begin, end) of `chain` (0 receive, 1 change).
std::expected<std::vector<std::string>, UtilsError> registration_addresses(
    const elements::ExtendedKey& account_xpub, WalletScriptKind kind, std::uint8_t chain,
    std::uint32_t begin, std::uint32_t end, const elements::AddressParams& params);

// The outpoints a request names (txid in display order).
std::expected<std::vector<elements::OutPoint>, std::string> parse_outpoints(
    const google::protobuf::RepeatedPtrField<brevisto::proto::OutPoint>& outpoints);

}  // namespace brevisto_client::worker

#pragma once
// The wallet kit's request and result records and their JSON reader. A value
// of the wrong JSON kind is refused with what the reader expected:
// "struct <Name>", "enum <Name>", "tuple struct <Name>", "variant identifier"
// for an enumeration name, or the currency ticker's description.

#include <cstdint>
#include <expected>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "kivro_common/be/transaction.h"
#include "kivro_common/be/types.h"
#include "kivro_common/error.h"
#include "kivro_common/model.h"
#include "kivro_common/network.h"
#include "kivro_common/notification.h"
#include "kivro_common/texts.h"

namespace kivro_common {

using be::BEBlockHash;
using be::BEBlockHeader;
using be::BEScript;
using be::BETransaction;
using be::BETxid;

// What the reader expected where it stopped, with the path of the member.
struct JsonReadError {
  std::string message;  // "invalid type: string \"x\", expected struct Pricing", "missing field `unit`"
  std::string path;     // "pricing.currency"; empty at the top
  std::string text() const { return path.empty() ? message : path + ": " + message; }
  friend bool operator==(const JsonReadError&, const JsonReadError&) = default;
};

// The kind of a transaction for the wallet: values 1 to 5 of `transaction_type`.
enum class TransactionType : std::uint8_t { Incoming = 1, Outgoing = 2, Redeposit = 3, Unknown = 4, Mixed = 5 };
std::string_view text(TransactionType t);  // "incoming", "outgoing", "redeposit", "unknown", "mixed"

enum class SubaccountEventType : std::uint8_t { New = 0, Synced = 1 };
std::string_view text(SubaccountEventType t);  // "new", "synced"

// The event kind of a notification.
using Kind = Notification::Event;
std::string_view text(Kind k);  // "network", "transaction", "block", "subaccount", "settings"

struct InitParam {
  std::string filename;
  std::optional<std::string> log_level;
};

struct LoginData {
  std::string wallet_hash_id;
  std::string xpub_hash_id;
};

struct GetTxInOut {
  bool is_output = false;
  bool is_relevant = false;
  std::uint64_t satoshi = 0;
  std::optional<std::string> asset_id;
  std::string address;
  std::uint32_t subaccount = 0;
  std::uint32_t pt_idx = 0;
};

// The caller's record of one wallet transaction.
struct TxListItem {
  std::string txhash;  // display hex
  std::uint32_t block_height = 0;  // 0 while unconfirmed
  std::uint64_t created_at_ts = 0;  // microseconds since the epoch
  TransactionType type = TransactionType::Unknown;
  std::map<std::string, std::int64_t> satoshi;  // asset id -> balance change
  bool rbf_optin = false;
  std::uint64_t fee = 0;
  std::vector<std::uint32_t> subaccounts;
  std::vector<GetTxInOut> inputs;
  std::vector<GetTxInOut> outputs;
};

struct AccountSettings {
  std::string name;
  bool hidden = false;
};

struct AccountData {
  std::uint32_t account_num = 0;
  std::string xpub;
};

struct AccountInfo {
  std::uint32_t account_num = 0;
  ScriptType script_type = ScriptType::P2wpkh;
  AccountSettings settings;
  bool bip44_discovered = false;
};

struct AccountXpub {
  std::uint32_t account_num = 0;
  std::string xpub;
};

// Secrets: never logged.
struct Credentials {
  std::string mnemonic;
  std::string bip39_passphrase;
};

struct FeeEstimate {
  std::vector<std::uint64_t> fees;
};

struct LoadStoreOpt {
  std::string master_xpub;
  std::optional<std::string> master_xpub_fingerprint;
};

struct GetAddressOpt {
  std::uint32_t subaccount = 0;
  std::optional<bool> is_internal;
};

struct GetBalanceOpt {
  std::uint32_t subaccount = 0;
  std::uint32_t num_confs = 0;
  std::optional<bool> confidential_utxos_only;
};

struct GetUnspentOpt {
  std::uint32_t subaccount = 0;
  std::optional<std::uint32_t> num_confs;
  std::optional<bool> confidential_utxos_only;
  std::optional<bool> all_coins;
};

struct UnspentOutput {
  std::string address_type;
  std::uint32_t block_height = 0;
  std::uint32_t pointer = 0;
  std::uint32_t pt_idx = 0;
  std::uint64_t satoshi = 0;
  std::uint32_t subaccount = 0;
  std::string txhash;  // display hex
  bool is_internal = false;
  std::vector<std::uint32_t> user_path;
  std::string scriptpubkey;  // hex
  std::optional<std::string> asset_id;  // display hex
  std::optional<std::string> assetblinder;
  std::optional<std::string> amountblinder;
  bool is_blinded = false;
  bool is_confidential = false;
};

// A wallet output as the wallet kit keeps it, for `unspent_output_from`.
struct WalletOutput {
  elements::OutPoint outpoint;
  std::uint32_t block_height = 0;
  std::uint32_t subaccount = 0;
  std::string address_type;
  std::vector<std::uint32_t> derivation_path;
  elements::Bytes script_pubkey;
  bool is_confidential = false;
  be::Unblinded secrets;
};
// is-internal and pointer from the path's last two steps (its error passes
// through); blinded when both blinding factors are non-zero.
std::expected<UnspentOutput, CommonError> unspent_output_from(const WalletOutput& output);

struct GetUnspentOutputs {
  std::map<std::string, std::vector<UnspentOutput>> unspent_outputs;  // by asset id
};

struct AddressPointer {
  std::string address;
  std::uint32_t pointer = 0;
  std::vector<std::uint32_t> user_path;
  bool is_internal = false;
};

struct PreviousAddress {
  std::string address;
  std::string address_type;
  std::uint32_t subaccount = 0;
  bool is_internal = false;
  std::uint32_t pointer = 0;
  std::string script_pubkey;
  std::vector<std::uint32_t> user_path;
  std::uint32_t tx_count = 0;
};

struct PreviousAddresses {
  std::optional<std::uint32_t> last_pointer;
  std::vector<PreviousAddress> list;
};

struct SPVCommonParams {
  NetworkParameters network;
  std::optional<std::uint8_t> timeout;
  std::optional<std::string> encryption_key;
};

struct CreateAccountOpt {
  std::uint32_t subaccount = 0;
  std::string name;
  std::optional<std::string> xpub;
  bool discovered = false;
};

struct UpdateAccountOpt {
  std::uint32_t subaccount = 0;
  std::optional<std::string> name;
  std::optional<bool> hidden;
};

struct AddressDataRequest {
  std::string address;
};

struct AddressDataResult {
  std::vector<std::uint32_t> user_path;
};

struct GetNextAccountOpt {
  ScriptType script_type = ScriptType::P2wpkh;
};

struct DiscoverAccountOpt {
  ScriptType script_type = ScriptType::P2wpkh;
};

struct GetLastEmptyAccountOpt {
  ScriptType script_type = ScriptType::P2wpkh;
};

struct SPVVerifyTxParams {
  std::string txid;
  std::uint32_t height = 0;
  SPVCommonParams params;
};

struct GetTransactionsOpt {
  std::uint32_t subaccount = 0;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
  std::optional<std::uint32_t> num_confs;
};

struct GetPreviousAddressesOpt {
  std::uint32_t subaccount = 0;
  std::optional<std::uint32_t> last_pointer;
  bool is_internal = false;
};

struct SetMasterBlindingKeyOpt {
  std::optional<std::string> master_blinding;  // hex
};

struct SPVDownloadHeadersParams {
  SPVCommonParams params;
  std::optional<std::uint32_t> headers_to_download;
};

struct SPVDownloadHeadersResult {
  std::uint32_t height = 0;
  bool reorg = false;
};

struct GetMasterBlindingKeyResult {
  std::optional<std::string> master_blinding_key;  // hex
};

struct GetAvailableCurrenciesParams {
  std::string url;
};

struct BETransactionEntry {
  BETransaction tx;
  std::optional<std::uint32_t> height;
  std::uint64_t timestamp = 0;
};

// A record with one unnamed member, written as the list itself.
struct BETransactions {
  std::vector<BETransactionEntry> entries;
};

// Reads one record from JSON text. Types whose members are of their own
// (the backend wrappers) read as one-key objects {"Bitcoin": hex} or
// {"Elements": hex}.
template <typename T>
std::expected<T, JsonReadError> read_json(std::string_view text);
template <typename T>
std::expected<T, JsonReadError> read_json_value(const nlohmann::json& value);

// The transaction notification of one transaction record (block height and
// creation time, its subaccounts, its id and kind).
std::expected<Notification, CommonError> transaction_notification(const TxListItem& item);
// The block notification of a header at `height`.
Notification block_notification(std::uint32_t height, const BEBlockHeader& header);

}  // namespace kivro_common

#pragma once
// The AMP backend's records as the client reads them from call results and
// events. A record comes as a map of its field names or as an array of its
// fields in order; byte objects travel as hex text.

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "brevisto_amp/error.h"
#include "brevisto_amp/wamp/common.h"
#include "elements/confidential.h"
#include "elements/encoding.h"
#include "elements/hash.h"

namespace brevisto_amp::models {

using Txid = elements::Hash256;  // internal byte order

struct Subaccount {
  std::string name;
  std::uint32_t pointer = 0;
  std::string receiving_id;
  std::string type;
  std::optional<std::uint32_t> required_ca;
  // "Subaccount { name: .., pointer: .., receiving_id: .., type_: .., required_ca: .. }"
  std::string debug_string() const;
};

struct AuthenticateResult {
  std::string gait_path;
  std::string receiving_id;
  std::vector<Subaccount> subaccounts;
  std::uint32_t block_height = 0;
  std::string block_hash;
};

struct ReceiveAddress {
  std::uint32_t branch = 0;
  std::uint32_t subaccount = 0;
  std::uint32_t pointer = 0;
  elements::Bytes script;
  std::string addr_type;
};

struct PreviousAddress {
  std::uint32_t branch = 0;
  std::uint32_t pointer = 0;
  elements::Bytes script;
};

struct TransactionEp {
  bool is_output = false;
  bool is_relevant = false;
  std::uint32_t pt_idx = 0;
  bool is_spent = false;
  std::uint32_t script_type = 0;
  std::uint32_t subtype = 0;
  std::uint32_t pointer = 0;
  std::uint32_t subaccount = 0;
  std::optional<Txid> prevtxhash;
  std::optional<std::uint32_t> previdx;
  std::optional<std::uint32_t> prevsubaccount;
  std::optional<std::uint32_t> prevpointer;
  elements::ConfidentialAsset asset_tag;
  elements::Bytes script;
  elements::ConfidentialValue commitment;
  elements::ConfidentialNonce nonce_commitment;
  std::optional<elements::Bytes> surj_proof;
  std::optional<elements::Bytes> range_proof;
};

struct Transaction {
  std::vector<TransactionEp> eps;
  std::uint32_t block_height = 0;
  std::uint64_t created_at_ts = 0;  // microseconds
  Txid txhash{};
  std::size_t transaction_vsize = 0;
  std::uint64_t fee = 0;
  bool rbf_optin = false;
};

struct Transactions {
  std::vector<Transaction> list;
  bool more = false;
};

struct Utxo {
  std::optional<std::uint32_t> block_height;
  Txid txhash{};
  std::uint32_t pt_idx = 0;
  std::uint32_t subaccount = 0;
  std::uint32_t pointer = 0;
  std::uint32_t script_type = 0;
  std::uint32_t user_status = 0;
  std::optional<std::string> value;
  std::uint32_t subtype = 0;
  elements::ConfidentialAsset asset_tag;
  elements::Bytes script;
  elements::ConfidentialValue commitment;
  elements::ConfidentialNonce nonce_commitment;
  std::optional<elements::Bytes> surj_proof;
  std::optional<elements::Bytes> range_proof;
};

struct BroadcastResult {
  Txid txid{};
};

struct Output {
  std::string tx;
};

struct BlockEvent {
  std::uint32_t count = 0;
  std::uint32_t diverged_count = 0;
  std::string block_hash;
  std::string previous_hash;
};

struct TransactionEvent {
  std::vector<std::uint32_t> subaccounts;
  Txid txhash{};
};

using wamp::Value;

// Each reader: the record, or the reader's error text. The bytes are one
// MessagePack value (a call result's or event's argument as received); the
// generic-value forms write the value first. Values nested deeper than
// 1024 levels are refused.
std::expected<AuthenticateResult, std::string> read_authenticate_result(elements::ByteView bytes);
std::expected<AuthenticateResult, std::string> read_authenticate_result(const Value& v);
std::expected<ReceiveAddress, std::string> read_receive_address(elements::ByteView bytes);
std::expected<ReceiveAddress, std::string> read_receive_address(const Value& v);
std::expected<std::vector<PreviousAddress>, std::string> read_previous_addresses(elements::ByteView bytes);
std::expected<std::vector<PreviousAddress>, std::string> read_previous_addresses(const Value& v);
std::expected<Transactions, std::string> read_transactions(elements::ByteView bytes);
std::expected<Transactions, std::string> read_transactions(const Value& v);
std::expected<std::vector<Utxo>, std::string> read_utxos(elements::ByteView bytes);
std::expected<std::vector<Utxo>, std::string> read_utxos(const Value& v);
std::expected<BroadcastResult, std::string> read_broadcast_result(elements::ByteView bytes);
std::expected<BroadcastResult, std::string> read_broadcast_result(const Value& v);
std::expected<Output, std::string> read_output(elements::ByteView bytes);
std::expected<Output, std::string> read_output(const Value& v);
std::expected<BlockEvent, std::string> read_block_event(elements::ByteView bytes);
std::expected<BlockEvent, std::string> read_block_event(const Value& v);
std::expected<TransactionEvent, std::string> read_transaction_event(elements::ByteView bytes);
std::expected<TransactionEvent, std::string> read_transaction_event(const Value& v);
std::expected<bool, std::string> read_bool(elements::ByteView bytes);
std::expected<bool, std::string> read_bool(const Value& v);
std::expected<std::string, std::string> read_text(elements::ByteView bytes);
std::expected<std::string, std::string> read_text(const Value& v);

// The written private-data argument {"blinding_nonces": [...]}.
Value blinding_nonces_value(const std::vector<std::string>& nonces);

// The first subaccount of type "2of2_no_recovery", in the received order.
std::optional<Subaccount> amp_subaccount(const std::vector<Subaccount>& subaccounts);
// One more than the largest pointer, 1 for none; none when the largest is
// already 2^32 - 1.
std::optional<std::uint32_t> next_subaccount_number(const std::vector<Subaccount>& subaccounts);
// The entry with the largest pointer, the later one of equals.
std::optional<PreviousAddress> highest_previous_address(const std::vector<PreviousAddress>& list);

}  // namespace brevisto_amp::models

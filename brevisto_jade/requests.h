#pragma once
// The Jade request records and their CBOR form. Every record becomes a map
// with text keys in a fixed order; the envelope {"id", "method", "params"} is
// written as one definite-length item in the preferred serialization.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brevisto_jade/cbor.h"

namespace brevisto_jade {

using Bytes32 = std::array<std::uint8_t, 32>;
using Bytes33 = std::array<std::uint8_t, 33>;

enum class ReqNetwork : std::uint8_t { Mainnet, Testnet, Localtest, Liquid, TestnetLiquid, LocaltestLiquid };
enum class ReqVariant : std::uint8_t { Pkh, Wpkh, ShWpkh, WshMulti, ShMulti, ShWshMulti };
enum class ReqTxType : std::uint8_t { Swap, SendPayment };

std::string_view network_text(ReqNetwork n);
std::string_view variant_text(ReqVariant v);
std::string_view tx_type_text(ReqTxType t);

struct ReqAuthUser {
  ReqNetwork network = ReqNetwork::Liquid;
};

struct ReqGetXpub {
  ReqNetwork network = ReqNetwork::Liquid;
  std::vector<std::uint32_t> path;
};

struct ReqGetReceiveAddress {
  ReqNetwork network = ReqNetwork::Liquid;
  std::optional<ReqVariant> variant;
  std::optional<std::vector<std::uint32_t>> path;
  std::optional<std::uint32_t> subaccount;
  std::optional<std::uint32_t> pointer;
  std::optional<std::uint32_t> branch;
};

struct ReqSignMessage {
  std::vector<std::uint32_t> path;
  std::string message;
  Bytes32 ae_host_commitment{};
};

struct ReqGetSignature {
  std::optional<Bytes32> ae_host_entropy;
};

struct RespGetCommitments {
  Bytes32 asset_id{};  // in the byte order of the asset id's hex text
  std::uint64_t value = 0;
  Bytes33 asset_generator{};   // serialized
  Bytes33 value_commitment{};  // serialized
  Bytes33 blinding_key{};
  std::optional<Bytes32> abf;
  std::optional<Bytes32> vbf;
  std::optional<Bytes> asset_blind_proof;
  std::optional<Bytes> value_blind_proof;
};

struct ReqChange {
  std::optional<ReqVariant> variant;
  std::vector<std::uint32_t> path;
  std::optional<std::string> recovery_xpub;
  bool is_change = true;
};

struct ReqIssuancePrevout {
  std::string txid;
  std::uint32_t vout = 0;
};

struct ReqAssetInfo {
  std::string asset_id;
  CborValue contract;
  ReqIssuancePrevout issuance_prevout;
};

struct ReqSummaryItem {
  Bytes32 asset_id{};
  std::uint64_t satoshi = 0;
};

struct ReqAdditionalInfo {
  bool is_partial = false;
  ReqTxType tx_type = ReqTxType::SendPayment;
  std::vector<ReqSummaryItem> wallet_input_summary;
  std::vector<ReqSummaryItem> wallet_output_summary;
};

struct ReqSignLiquidTx {
  ReqNetwork network = ReqNetwork::Liquid;
  bool use_ae_signatures = true;
  Bytes txn;
  std::uint32_t num_inputs = 0;
  std::vector<std::optional<RespGetCommitments>> trusted_commitments;
  std::vector<std::optional<ReqChange>> change;
  std::vector<ReqAssetInfo> asset_info;
  std::optional<ReqAdditionalInfo> additional_info;
};

// One wallet input. The host entropy of the anti-exfil exchange is never part
// of it: the device must commit to its nonce before it sees the entropy, which
// travels only in the later get_signature request.
struct ReqTxInput {
  bool is_witness = true;
  std::vector<std::uint32_t> path;
  Bytes script;
  std::optional<std::uint8_t> sighash;
  Bytes32 ae_host_commitment{};
  std::optional<Bytes32> asset_id;
  std::optional<std::uint64_t> value;
  std::optional<Bytes32> abf;
  std::optional<Bytes32> vbf;
  std::optional<Bytes33> asset_generator;
  Bytes33 value_commitment{};
};

struct ReqGetBlindingKey {
  Bytes script;
};

struct ReqDebugSetMnemonic {
  std::string mnemonic;
  bool temporary_wallet = false;
};

CborValue to_cbor(const ReqAuthUser& r);
CborValue to_cbor(const ReqGetXpub& r);
CborValue to_cbor(const ReqGetReceiveAddress& r);
CborValue to_cbor(const ReqSignMessage& r);
CborValue to_cbor(const ReqGetSignature& r);
CborValue to_cbor(const RespGetCommitments& r);
CborValue to_cbor(const ReqChange& r);
CborValue to_cbor(const ReqAssetInfo& r);
CborValue to_cbor(const ReqAdditionalInfo& r);
CborValue to_cbor(const ReqSignLiquidTx& r);
CborValue to_cbor(const ReqTxInput& r);
CborValue to_cbor(const ReqGetBlindingKey& r);
CborValue to_cbor(const ReqDebugSetMnemonic& r);
CborValue path_cbor(const std::vector<std::uint32_t>& path);

// The whole request {"id", "method", "params"}.
Bytes jade_encode_request(std::string_view id, std::string_view method, const CborValue& params);

}  // namespace brevisto_jade

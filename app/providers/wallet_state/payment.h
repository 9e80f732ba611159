#pragma once
// Balances, coin control, the send form, the fee choice and the payment
// flow: everything between the form's text and one create-transaction
// request, and the replies' way back. Amounts are whole minimal units.
#include "app/providers/wallet_state/amounts.h"
#include "app/providers/wallet_state/outputs.h"
#include "app/state/pending_request.h"

#include <QCoreApplication>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace app::providers::wallet_state {

// --- balances ---

struct Balances {
  std::map<int, std::map<std::string, std::int64_t>> byAccount;  // pb::Account -> asset -> amount
  std::int64_t of(pb::Account account, const std::string& asset) const;
  // Over both accounts.
  std::int64_t total(const std::string& asset) const;
  bool operator==(const Balances&) const = default;
  std::string text() const;
};

// --- coin control ---

struct UtxosItem {
  std::string txid;
  std::uint32_t vout = 0;
  std::string assetId;
  std::int64_t amount = 0;
  bool isInternal = false, isConfidential = false;
  pb::Account account = pb::REG;
  bool operator==(const UtxosItem&) const = default;
  std::string text() const;
};

std::vector<UtxosItem> utxos_of(const pb::From_LoadUtxos& reply, pb::Account account);

struct SelectedInputs {
  std::vector<UtxosItem> items;
  bool operator==(const SelectedInputs&) const = default;
  std::string text() const { return "SelectedInputs(" + std::to_string(items.size()) + ")"; }
  void add(const UtxosItem& u);
  void remove(const UtxosItem& u);
  // Drops chosen outputs that the account's latest list no longer holds
  // (spent meanwhile): a payment never names a spent output.
  bool prune(pb::Account account, const std::vector<UtxosItem>& unspent);
  std::int64_t total(const std::string& asset) const;
};

// --- the asset pickers ---

// The assets a send form offers: the visible assets (in their order) that
// have a balance, and the policy asset whatever its balance.
std::vector<std::string> offered_send_assets(const std::vector<pb::Asset>& visible, const Balances& balances,
                                             const std::string& policyAssetId);

// What an open asset picker shows: the ids it was given to offer and to
// show disabled. While coin control holds chosen outputs only the offered
// ids that one of them carries stay, in the offered order.
struct PaymentPickerAssets {
  std::vector<std::string> available, disabled;
  std::vector<std::string> available_with_inputs_filtered(const SelectedInputs& inputs) const;
  bool is_disabled(const std::string& assetId) const;
  bool operator==(const PaymentPickerAssets&) const = default;
};

// --- addresses and the send form ---

enum class BIP21AddressType { bitcoin, liquidnetwork, elements };
enum class AddrType { elements, bitcoin };

// The library's address check. It sees the whole text: a text with a NUL
// inside is no address (the library would read only up to it).
using AddressCheck = std::function<bool(const std::string& text, AddrType kind)>;

struct BIP21Result {
  std::optional<Decimal> amount;  // whole units of the asset, exact; none when absent or unusable
  std::string label, message, assetId, ticker, address;
  BIP21AddressType addressType = BIP21AddressType::elements;
};

class AddressParser {
  Q_DECLARE_TR_FUNCTIONS(AddressParser)

 public:
  static bool is_valid(const AddressCheck& check, const std::string& text, AddrType kind);
  // Error: "Invalid BIP21 address".
  static std::variant<std::string, BIP21Result> parse_bip21(const std::string& text, BIP21AddressType kind,
                                                            const std::string& policyAssetId, const AssetMap& assets);
};

struct SendPopupAddressResult {
  std::string address;
  BIP21AddressType addressType = BIP21AddressType::elements;
  std::optional<Decimal> amount;
  std::string assetId;
  // The URI's amount as plain text for the amount field ("0.0000001", never "1e-7").
  std::string amountText() const { return amount ? amount->to_string() : std::string(); }
};

// A payment link read for a payment page: its address, and the amount and
// asset it asks for (asset empty for a bare address: the form keeps its
// own); a refusal text when the wallet cannot send that asset.
struct PaymentLinkRead {
  std::string address;
  std::optional<Decimal> amount;
  std::string assetId;
  std::optional<std::string> refusal;
};

std::variant<std::string, SendPopupAddressResult> parse_send_address(const AddressCheck& check,
                                                                     const std::string& text,
                                                                     const std::string& policyAssetId,
                                                                     const AssetMap& assets);

// The account that pays an asset: AMP for an AMP-market asset.
pb::Account paying_account(const AssetMap& assets, const std::string& assetId);

// Sum of the outputs list's receivers of an asset.
std::int64_t outputs_balance(const Outputs& reader, const std::string& assetId);

// The balance still free for sending: the chosen inputs of the asset, or
// the paying account's balance, less the outputs list's amounts.
std::int64_t free_balance(const Balances& balances, const SelectedInputs& inputs, const Outputs& reader,
                          const AssetMap& assets, const std::string& assetId);

// The outputs to send: the outputs list's data, or the form's one receiver.
Outputs outputs_to_send(const Outputs& reader, const std::string& assetId, const std::string& amountText,
                        const std::string& address, const AssetMap& assets);

// --- outputs list ---

class OutputsReader {
 public:
  const Outputs& value() const { return value_; }
  void set(Outputs v) { value_ = std::move(v); }
  void reset() { value_ = OutputsError{}; }
  bool decodeJsonString(const std::string& text);
  // Refuses an empty asset or address and a zero amount.
  bool insertOutput(pb::Account account, const std::string& address, const std::string& assetId,
                    std::int64_t satoshi, std::int64_t now_ms);
  bool removeOutput(std::size_t index);
  std::size_t size() const;

 private:
  Outputs value_ = OutputsError{};
};

// --- fee asset and fee deduction ---

// Payjoin assets shown in the regular account, then the policy asset.
std::vector<pb::Asset> offered_fee_assets(const AssetMap& assets, const std::set<std::string>& visibleRegAssets,
                                          const std::string& policyAssetId);

struct FeeChoice {
  // What the user picked; kept over later changes while it is offered.
  std::optional<std::string> pickedAssetId;
  std::optional<bool> pickedDeduct;
  std::size_t radioIndex = 0;
  bool operator==(const FeeChoice&) const = default;

  // The receiver at `index` was removed: the choice moves with its
  // receiver; when that receiver itself goes, back to the first.
  void on_removed(std::size_t index);
};

struct FeeInputs {
  const AssetMap& assets;
  const std::vector<pb::Asset>& offered;
  const std::string& policyAssetId;
  const Balances& balances;
  const SelectedInputs& inputs;
  const Outputs& outputs;  // the outputs to send
};

std::int64_t spendable(const FeeInputs& in, const std::string& assetId);
std::optional<pb::Asset> default_fee_asset(const FeeInputs& in);
std::optional<pb::Asset> fee_asset(const FeeInputs& in, const FeeChoice& choice);
bool default_deduct(const FeeInputs& in, const FeeChoice& choice);
bool deduct_enabled(const FeeInputs& in, const FeeChoice& choice);
inline bool deduct(const FeeInputs& in, const FeeChoice& choice) {
  return deduct_enabled(in, choice) && choice.pickedDeduct.value_or(default_deduct(in, choice));
}

// --- the payment flow ---

struct CreateTxState {
  enum class Kind { empty, creating, created, error } kind = Kind::empty;
  pb::CreatedTx createdTx;
  std::string errorMsg;
  bool operator==(const CreateTxState& o) const;
  std::string variant_name() const;
  std::string text() const;
};

struct SendTxState {
  enum class Kind { empty, sending } kind = Kind::empty;
  bool operator==(const SendTxState&) const = default;
  std::string variant_name() const { return kind == Kind::empty ? "empty" : "sending"; }
  std::string text() const { return "SendTxState." + variant_name() + "()"; }
};

// The request of the outputs to send; the error's message when they are an error.
std::variant<std::string, pb::CreateTx, std::monostate> build_create_tx(const Outputs& outputs,
                                                                       const std::vector<UtxosItem>* inputs,
                                                                       const std::optional<pb::Asset>& feeAsset,
                                                                       bool deductFee, std::size_t radioIndex,
                                                                       const std::string& policyAssetId);

// The create request that waits for its result. Each request carries an
// id that the library echoes in its result (and in the created
// transaction's request); a result is taken only when it names the request
// that waits. Going back, a new request or a client restart ends the wait,
// and the result of a request that ended is dropped by its id.
class CreateTxMatcher {
 public:
  // A request goes to the library: it is stamped with a new id and waits.
  void sent(pb::CreateTx& request);
  // The request last sent never reached the library: no reply will come.
  void unsent() { pending_.answer(pending_.id(), state::WaitEnd::error); }
  // Nothing waits any more (the form went back).
  void cancel() { pending_.end(state::WaitEnd::view_gone); }
  // The client that had the request is gone.
  void clear() { pending_.end(state::WaitEnd::restart); }
  bool waiting() const { return pending_.active(); }
  // Whether the result answers the request that waits; ends the wait when it does.
  bool take(const pb::From_CreateTxResult& reply);

 private:
  state::PendingRequest pending_;
};

struct CreatedTxHelper {
  const pb::CreatedTx* tx = nullptr;
  std::string serverFeeTicker;
  std::string networkFee() const;
  std::string serverFee() const;
  bool hasServerFee() const { return tx && tx->has_server_fee() && tx->server_fee() != 0; }
  std::string inputCount() const { return tx ? std::to_string(tx->input_count()) : ""; }
  std::string outputCount() const { return tx ? std::to_string(tx->output_count()) : ""; }
  std::string vsize() const { return (tx ? std::to_string(tx->discount_vsize()) : "") + " vB"; }
  std::string txSize() const;
  std::string feePerByte() const;
};

}  // namespace app::providers::wallet_state

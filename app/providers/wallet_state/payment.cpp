/*
 * Turns what a send form, a payment link or an outputs list holds into one create-transaction
 * request, and matches the reply to it. Text goes through parse_send_address, outputs_to_send
 * makes one Outputs value from the list or the form's fields, and build_create_tx writes that
 * value, the chosen inputs and the fee choice into the protobuf message. The fee functions share
 * one FeeInputs view and work their defaults out anew on each call, with the user's picks laid
 * over them. Lasting state sits in SelectedInputs, OutputsReader, FeeChoice and CreateTxMatcher.
 */
#include "app/providers/wallet_state/payment.h"

#include "app/state/family.h"
#include "base/log.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>

namespace app::providers::wallet_state {

namespace {
constexpr const char* kPaymentTarget = "app::wallet_state";
}

// An account or asset that has no entry counts as 0. The lookup uses find, so asking for an
// unknown one adds no empty entry to the maps.
std::int64_t Balances::of(pb::Account account, const std::string& asset) const {
  auto a = byAccount.find(account);
  if (a == byAccount.end()) return 0;
  auto it = a->second.find(asset);
  return it == a->second.end() ? 0 : it->second;
}

std::int64_t Balances::total(const std::string& asset) const {
  std::int64_t sum = 0;
  for (const auto& [account, m] : byAccount) {
    if (auto it = m.find(asset); it != m.end()) sum += it->second;
  }
  return sum;
}

// The account is printed as its enum number, and each entry ends in a space, the last one too, so
// the closing bracket follows a space.
std::string Balances::text() const {
  std::string out = "Balances(";
  for (const auto& [account, m] : byAccount) {
    for (const auto& [asset, amount] : m) out += std::to_string(account) + "/" + asset + ": " + std::to_string(amount) + " ";
  }
  return out + ")";
}

std::string UtxosItem::text() const {
  return "UtxosItem(txid: " + txid + ", vout: " + std::to_string(vout) + ", assetId: " + assetId +
         ", amount: " + std::to_string(amount) + ")";
}

// The account comes from the caller and is stamped on each item: SelectedInputs::prune later needs
// it to tell one account's outputs from the other's. The reply's order is kept.
std::vector<UtxosItem> utxos_of(const pb::From_LoadUtxos& reply, pb::Account account) {
  std::vector<UtxosItem> out;
  for (const auto& u : reply.utxos()) {
    out.push_back({u.txid(), u.vout(), u.asset_id(), u.amount(), u.is_internal(), u.is_confidential(), account});
  }
  return out;
}

// Items are compared on all their fields. Adding the same output twice keeps one entry, so total()
// does not count its amount double.
void SelectedInputs::add(const UtxosItem& u) {
  if (std::find(items.begin(), items.end(), u) == items.end()) items.push_back(u);
}

void SelectedInputs::remove(const UtxosItem& u) { std::erase(items, u); }

bool SelectedInputs::prune(pb::Account account, const std::vector<UtxosItem>& unspent) {
  const auto before = items.size();
  // Only items of the given account can go, since the list says nothing about the other account's
  // outputs. An empty list therefore drops all the chosen outputs of that account. An item also
  // goes when a field other than txid and vout differs, as the whole item is compared.
  std::erase_if(items, [&](const UtxosItem& u) {
    return u.account == account && std::find(unspent.begin(), unspent.end(), u) == unspent.end();
  });
  // Items are only ever removed here, so a changed size is enough to tell the caller that the
  // choice changed.
  return items.size() != before;
}

std::int64_t SelectedInputs::total(const std::string& asset) const {
  std::int64_t sum = 0;
  for (const auto& u : items) {
    if (u.assetId == asset) sum += u.amount;
  }
  return sum;
}

// --- addresses ---

bool AddressParser::is_valid(const AddressCheck& check, const std::string& text, AddrType kind) {
  if (text.empty() || text.find('\0') != std::string::npos) return false;
  // An empty std::function throws when called, so without a check set the answer is false.
  return check && check(text, kind);
}

// Reads a link's parts without judging its address; parse_send_address checks that afterwards. The
// string alternative is the error text, and the kind is taken from the caller, not from the link's
// scheme.
std::variant<std::string, BIP21Result> AddressParser::parse_bip21(const std::string& text, BIP21AddressType kind,
                                                                  const std::string& policyAssetId,
                                                                  const AssetMap& assets) {
  const std::string invalid = tr("Invalid BIP21 address").toStdString();
  if (text.find('\0') != std::string::npos) return invalid;
  const QUrl url(QString::fromStdString(text), QUrl::StrictMode);
  if (!url.isValid()) {
    base::log::error(kPaymentTarget, "BIP21 parse failed: {}", url.errorString().toStdString());
    return invalid;
  }
  // QUrlQuery leaves a plus sign as it is, so it is turned into an encoded space first. The query
  // is still encoded at this point: "Coffee+shop" reads as "Coffee shop", while "1%2B1" keeps its
  // real plus and reads as "1+1".
  QUrlQuery query(url.query(QUrl::FullyEncoded).replace('+', "%20"));
  // Tells a missing key (nullopt) from one that is present with an empty value (""); the asset id
  // below depends on that difference.
  auto param = [&](const char* key) -> std::optional<std::string> {
    if (!query.hasQueryItem(key)) return std::nullopt;
    return query.queryItemValue(key, QUrl::FullyDecoded).toStdString();
  };
  BIP21Result r;
  r.addressType = kind;
  r.address = url.path(QUrl::FullyDecoded).toStdString();
  // An amount that does not parse, or is zero or negative, does not spoil the link: with
  // "amount=0" the address is still returned and the amount stays empty.
  if (auto a = param("amount")) {
    std::string v = QString::fromStdString(*a).trimmed().toStdString();
    auto d = Decimal::parse(v);
    if (d && d->signum() > 0) r.amount = d;
  }
  r.label = param("label").value_or("");
  r.message = param("message").value_or("");
  if (auto id = param("assetid")) {
    r.assetId = *id;
    const pb::Asset* a = assets.find(*id);
    r.ticker = a ? a->ticker() : "???";
  } else {
    r.assetId = policyAssetId;
    const pb::Asset* a = assets.find(policyAssetId);
    r.ticker = a ? a->ticker() : "";
  }
  return r;
}

// Tries the text as a bare address first and reads it as a link only when that fails. The string
// alternative carries the error text for the user.
std::variant<std::string, SendPopupAddressResult> parse_send_address(const AddressCheck& check,
                                                                     const std::string& text,
                                                                     const std::string& policyAssetId,
                                                                     const AssetMap& assets) {
  // Only Liquid receivers: a Bitcoin address or a "bitcoin:" link is paid
  // through a peg-out, never from the send forms.
  if (AddressParser::is_valid(check, text, AddrType::elements)) {
    return SendPopupAddressResult{text, BIP21AddressType::elements, std::nullopt, policyAssetId};
  }
  const QString q = QString::fromStdString(text);
  const auto colon = q.indexOf(':');
  // The colon must follow at least one character, so ":abc" has no scheme. Lower case lets
  // "LiquidNetwork:" match as well.
  const QString scheme = colon > 0 ? q.left(colon).toLower() : QString();
  if (scheme == "liquidnetwork") {
    auto parsed = AddressParser::parse_bip21(text, BIP21AddressType::liquidnetwork, policyAssetId, assets);
    if (auto* err = std::get_if<std::string>(&parsed)) return *err;
    auto& r = std::get<BIP21Result>(parsed);
    // The URI's address must itself be a Liquid address.
    if (!AddressParser::is_valid(check, r.address, AddrType::elements)) {
      return QCoreApplication::translate("AddressParser", "Invalid address").toStdString();
    }
    // The link may hold "assetid=" with nothing after it, which leaves an empty id; the policy
    // asset takes its place.
    return SendPopupAddressResult{r.address, BIP21AddressType::liquidnetwork, r.amount,
                                  r.assetId.empty() ? policyAssetId : r.assetId};
  }
  return QCoreApplication::translate("AddressParser", "Invalid address").toStdString();
}

// An asset missing from the map is paid from the regular account.
pb::Account paying_account(const AssetMap& assets, const std::string& assetId) {
  const pb::Asset* a = assets.find(assetId);
  return a && a->amp_market() ? pb::AMP_ : pb::REG;
}

// An outputs value that is an error, or has no receiver list, takes up nothing. A receiver without
// an amount adds 0.
std::int64_t outputs_balance(const Outputs& reader, const std::string& assetId) {
  const auto* data = std::get_if<OutputsData>(&reader);
  if (!data || !data->receivers) return 0;
  std::int64_t sum = 0;
  for (const auto& r : *data->receivers) {
    if (r.assetId == assetId) sum += r.satoshi.value_or(0);
  }
  return sum;
}

// One chosen input of whichever asset switches the base from the account's balance to the inputs.
// With inputs of asset A only, asset B has 0 free. With inputs worth 5000 and 3000 already in the
// outputs list, 2000 stays free.
std::int64_t free_balance(const Balances& balances, const SelectedInputs& inputs, const Outputs& reader,
                          const AssetMap& assets, const std::string& assetId) {
  const std::int64_t base = inputs.items.empty() ? balances.of(paying_account(assets, assetId), assetId)
                                                 : inputs.total(assetId);
  return base - outputs_balance(reader, assetId);
}

// A held outputs list wins and the form's fields are then not read. The result always has a
// receiver list, even an empty one, and carries no timestamp.
Outputs outputs_to_send(const Outputs& reader, const std::string& assetId, const std::string& amountText,
                        const std::string& address, const AssetMap& assets) {
  if (const auto* data = std::get_if<OutputsData>(&reader)) {
    return OutputsData{"brevisto_app", "2", std::nullopt, data->receivers.value_or(std::vector<OutputsReceiver>{})};
  }
  const std::int64_t amount =
      SatoshiRepository::parseExactAmount(amountText, AssetUtils(assets).getPrecisionForAssetId(assetId)).value_or(0);
  // Amount text that does not parse has become 0 above, so it ends in the same error as an empty
  // field.
  if (amount == 0 || assetId.empty() || address.empty()) return OutputsError{OutputsError::Kind::requiredDataIsEmpty};
  const pb::Asset* asset = assets.find(assetId);
  if (!asset) return OutputsError{OutputsError::Kind::assetNotFound};
  OutputsReceiver r{address, assetId, amount, std::nullopt, asset->amp_market() ? pb::AMP_ : pb::REG};
  return OutputsData{"brevisto_app", "2", std::nullopt, std::vector<OutputsReceiver>{r}};
}

// --- outputs list ---

bool OutputsReader::decodeJsonString(const std::string& text) {
  // The result replaces the held value either way: after a failed decode the former list is gone
  // and the error stands in its place.
  value_ = OutputsFile::decode(text);
  return std::holds_alternative<OutputsData>(value_);
}

bool OutputsReader::insertOutput(pb::Account account, const std::string& address, const std::string& assetId,
                                 std::int64_t satoshi, std::int64_t now_ms) {
  if (assetId.empty() || address.empty() || satoshi == 0) {
    base::log::warn(kPaymentTarget, "Inserting invalid output receiver arguments. AssetId: {}, address: {}, satoshi {}",
                    assetId, address, satoshi);
    return false;
  }
  // A new list is stamped with now_ms; one that is already held keeps its own header and just
  // gains a receiver.
  OutputsData base = std::holds_alternative<OutputsData>(value_)
                         ? std::get<OutputsData>(value_)
                         : OutputsData{"brevisto_app", "2", now_ms, std::nullopt};
  if (!base.receivers) base.receivers.emplace();
  base.receivers->push_back({address, assetId, satoshi, std::nullopt, account});
  value_ = std::move(base);
  return true;
}

bool OutputsReader::removeOutput(std::size_t index) {
  auto* data = std::get_if<OutputsData>(&value_);
  if (!data || !data->receivers || index >= data->receivers->size()) return false;
  data->receivers->erase(data->receivers->begin() + static_cast<std::ptrdiff_t>(index));
  // Removing the last receiver puts the error value back instead of an empty list. outputs_to_send
  // then reads the form's fields again, which it does not do while a list is held.
  if (data->receivers->empty()) value_ = OutputsError{};
  return true;
}

std::size_t OutputsReader::size() const {
  const auto* data = std::get_if<OutputsData>(&value_);
  return data && data->receivers ? data->receivers->size() : 0;
}

// --- the asset pickers ---

std::vector<std::string> offered_send_assets(const std::vector<pb::Asset>& visible, const Balances& balances,
                                             const std::string& policyAssetId) {
  std::vector<std::string> out;
  for (const auto& a : visible) {
    // The total spans both accounts, so an asset held in just one of them is still offered.
    if (a.asset_id() == policyAssetId || balances.total(a.asset_id()) != 0) out.push_back(a.asset_id());
  }
  return out;
}

std::vector<std::string> PaymentPickerAssets::available_with_inputs_filtered(const SelectedInputs& inputs) const {
  if (inputs.items.empty()) return available;
  std::vector<std::string> out;
  for (const auto& id : available) {
    if (std::any_of(inputs.items.begin(), inputs.items.end(), [&](const UtxosItem& u) { return u.assetId == id; }))
      out.push_back(id);
  }
  return out;
}

bool PaymentPickerAssets::is_disabled(const std::string& assetId) const {
  return std::find(disabled.begin(), disabled.end(), assetId) != disabled.end();
}

// --- fee ---

std::vector<pb::Asset> offered_fee_assets(const AssetMap& assets, const std::set<std::string>& visibleRegAssets,
                                          const std::string& policyAssetId) {
  std::vector<pb::Asset> out;
  for (const auto& a : assets.values()) {
    // The policy asset is skipped in the loop, even when it is marked for payjoin, because it is
    // appended once at the end.
    if (a.asset_id() == policyAssetId || !a.payjoin()) continue;
    if (visibleRegAssets.count(a.asset_id())) out.push_back(a);
  }
  if (const pb::Asset* p = assets.find(policyAssetId)) out.push_back(*p);
  return out;
}

// Takes the index the receiver had before its removal. With radioIndex 2, removing 0 gives 1,
// which is the same receiver; removing 3 changes nothing. Removing 2 itself goes back to 0 and
// forgets the picked deduction, so default_deduct decides again, while the picked fee asset stays.
void FeeChoice::on_removed(std::size_t index) {
  if (index < radioIndex) {
    --radioIndex;
  } else if (index == radioIndex) {
    radioIndex = 0;
    pickedDeduct.reset();
  }
}

// Unlike free_balance this does not take off the amounts to send: default_deduct compares such an
// amount with the whole.
std::int64_t spendable(const FeeInputs& in, const std::string& assetId) {
  if (!in.inputs.items.empty()) return in.inputs.total(assetId);
  return in.balances.of(paying_account(in.assets, assetId), assetId);
}

namespace {
// The pointer leads into the given value and holds only while that value lives unchanged. Null
// means an error or no receiver list.
const std::vector<OutputsReceiver>* receivers_of(const Outputs& o) {
  const auto* data = std::get_if<OutputsData>(&o);
  return data && data->receivers ? &*data->receivers : nullptr;
}
}  // namespace

// The policy asset pays when some of it can be spent, when there are no outputs yet, or when it is
// itself being sent. Otherwise the first offered asset that is being sent pays, then the first
// with something to spend. Nothing is returned only when nothing is offered.
std::optional<pb::Asset> default_fee_asset(const FeeInputs& in) {
  if (in.offered.empty()) return std::nullopt;
  std::optional<pb::Asset> lbtc;
  for (const auto& a : in.offered) {
    if (a.asset_id() == in.policyAssetId) lbtc = a;
  }
  // Without the policy asset's record there is no L-BTC entry: the first offered.
  const pb::Asset fallback = lbtc.value_or(in.offered.front());
  if (spendable(in, in.policyAssetId) > 0) return fallback;
  const auto* receivers = receivers_of(in.outputs);
  if (!receivers) return fallback;
  for (const auto& r : *receivers) {
    if (r.assetId == in.policyAssetId) return fallback;
  }
  for (const auto& a : in.offered) {
    for (const auto& r : *receivers) {
      if (r.assetId == a.asset_id()) return a;
    }
  }
  for (const auto& a : in.offered) {
    if (spendable(in, a.asset_id()) > 0) return a;
  }
  return fallback;
}

// A pick that is no longer offered is passed over but not erased, so it counts again once the
// asset returns to the offer.
std::optional<pb::Asset> fee_asset(const FeeInputs& in, const FeeChoice& choice) {
  if (choice.pickedAssetId) {
    for (const auto& a : in.offered) {
      if (a.asset_id() == *choice.pickedAssetId) return a;
    }
  }
  return default_fee_asset(in);
}

bool default_deduct(const FeeInputs& in, const FeeChoice& choice) {
  const auto* receivers = receivers_of(in.outputs);
  if (!receivers || choice.radioIndex >= receivers->size()) return false;
  const auto& r = (*receivers)[choice.radioIndex];
  const auto fee = fee_asset(in, choice);
  if (!fee || !r.assetId || fee->asset_id() != *r.assetId) return false;
  // Sending everything of the fee asset leaves nothing for the fee. With 10000 spendable, a
  // receiver of 10000 turns deduction on and one of 9000 does not. Two zeros would match too, but
  // deduct() asks deduct_enabled first, which needs a positive amount.
  return r.satoshi.value_or(0) == spendable(in, *r.assetId);
}

bool deduct_enabled(const FeeInputs& in, const FeeChoice& choice) {
  if (!receivers_of(in.outputs)) return false;
  const auto fee = fee_asset(in, choice);
  return fee && spendable(in, fee->asset_id()) > 0;
}

// --- payment ---

bool CreateTxState::operator==(const CreateTxState& o) const {
  return kind == o.kind && errorMsg == o.errorMsg &&
         google::protobuf::util::MessageDifferencer::Equals(createdTx, o.createdTx);
}

std::string CreateTxState::variant_name() const {
  switch (kind) {
    case Kind::empty: return "empty";
    case Kind::creating: return "creating";
    case Kind::created: return "created";
    case Kind::error: return "error";
  }
  return {};
}

std::string CreateTxState::text() const {
  if (kind == Kind::created) return state::family_text("CreateTxState", "created", {{"createdTx", createdTx.id()}});
  if (kind == Kind::error) return state::family_text("CreateTxState", "error", {{"errorMsg", errorMsg}});
  return state::family_text("CreateTxState", variant_name());
}

// Three results: a string is an error to show, monostate means there is nothing to send and
// nothing to say, and otherwise the request is ready to be stamped by CreateTxMatcher::sent.
std::variant<std::string, pb::CreateTx, std::monostate> build_create_tx(const Outputs& outputs,
                                                                       const std::vector<UtxosItem>* inputs,
                                                                       const std::optional<pb::Asset>& feeAsset,
                                                                       bool deductFee, std::size_t radioIndex,
                                                                       const std::string& policyAssetId) {
  if (const auto* err = std::get_if<OutputsError>(&outputs)) {
    if (err->message) return *err->message;
    return std::monostate{};
  }
  const auto& data = std::get<OutputsData>(outputs);
  if (!data.receivers) return std::monostate{};
  pb::CreateTx req;
  // Addressees keep the receivers' order, since radioIndex below names one of them by position.
  for (const auto& r : *data.receivers) {
    auto* a = req.add_addressees();
    a->set_address(r.address.value_or(""));
    a->set_amount(r.satoshi.value_or(0));
    a->set_asset_id(r.assetId.value_or(""));
  }
  if (inputs) {
    for (const auto& u : *inputs) {
      auto* o = req.add_utxos();
      o->set_txid(u.txid);
      o->set_vout(u.vout);
    }
  }
  // The fee asset is named only when it differs from the policy asset; without a choice the field
  // stays unset too.
  if (feeAsset && feeAsset->asset_id() != policyAssetId) req.set_fee_asset_id(feeAsset->asset_id());
  if (deductFee) req.set_deduct_fee_output(static_cast<std::uint32_t>(radioIndex));
  return req;
}

// Writes the id into the caller's message, so it has to run before that message is handed on.
void CreateTxMatcher::sent(pb::CreateTx& request) { request.set_request_id(pending_.begin()); }

bool CreateTxMatcher::take(const pb::From_CreateTxResult& reply) {
  // The id is looked for in the reply itself, then in the request inside the created transaction.
  // An error reply without an id has neither and is tried as 0.
  const std::uint64_t id = reply.has_request_id() ? reply.request_id()
                           : reply.has_created_tx() ? reply.created_tx().req().request_id()
                                                    : 0;
  return pending_.answer(id, reply.has_created_tx() ? state::WaitEnd::reply : state::WaitEnd::error);
}

std::string CreatedTxHelper::networkFee() const {
  return AmountToString::amountToStringNamed({tx ? tx->network_fee() : 0, "L-BTC", false, 8, true, false});
}

std::string CreatedTxHelper::serverFee() const {
  return AmountToString::amountToStringNamed({tx ? tx->server_fee() : 0, serverFeeTicker, false, 8, true, false});
}

std::string CreatedTxHelper::txSize() const {
  return QCoreApplication::translate("CreatedTxHelper", "%1 Bytes / %2 VBytes")
      .arg(tx ? tx->size() : 0)
      .arg(tx ? tx->vsize() : 0)
      .toStdString();
}

std::string CreatedTxHelper::feePerByte() const {
  // Without a transaction the figure is a plain "0"; otherwise it has three decimals, so a rate of
  // 1.5 reads "1.500 s/b".
  const auto per_byte = [](const std::string& figure) {
    return QCoreApplication::translate("CreatedTxHelper", "%1 s/b", "fee per byte").arg(QString::fromStdString(figure)).toStdString();
  };
  if (!tx) return per_byte("0");
  auto d = Decimal::from_double(tx->fee_per_byte());
  return per_byte(d ? d->to_fixed(3) : std::string("0.000"));
}

}  // namespace app::providers::wallet_state

/*
 * Keeps the wallet's transactions in a map keyed by transaction id, runs the cycle that loads the
 * full list, and works out how one item is shown. Updates, load replies and single shown items all
 * pass through updateList, which merges them into allTxs. Peg items are held beside the map and
 * joined in only when a derived list is computed, so a change to them has to notify allTxs by
 * hand. Loads go through request_load, which runs after the current event and uses loadState to
 * keep one request outstanding. TransItemHelper first classifies an item with txType, and most of
 * its amounts and texts follow from that kind.
 */
#include "app/providers/wallet_state/transactions.h"
#include "app/brevisto_protobuf/trans_item.h"

#include "app/providers/wallet_state/tx_model.h"
#include "app/state/family.h"
#include "base/log.h"

#include <QDateTime>
#include <QLocale>

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>
#include <set>
#include <utility>

namespace app::providers::wallet_state {

namespace {
constexpr std::string_view kTransactionsTarget = "app::providers::wallet_state::transactions";
bool same(const google::protobuf::Message& a, const google::protobuf::Message& b) {
  return google::protobuf::util::MessageDifferencer::Equals(a, b);
}
// The presence of the confirmation field decides, not its numbers: an item at 1/2 carries it, a
// final one does not.
bool unconfirmed(const pb::TransItem& i) { return i.has_confs(); }
// The sort is stable, so items created at the same millisecond keep the order they came in.
void sort_newest_first(std::vector<pb::TransItem>& v) {
  std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.created_at() > b.created_at(); });
}
}  // namespace

// Returns whether the map changed: an item equal to the stored one in every field gives false. A
// replaced item keeps its position, so the insertion order survives updates.
bool TxMap::put(const pb::TransItem& item) {
  const std::string& id = item.tx().txid();
  if (id.empty()) return false;
  if (auto it = index_.find(id); it != index_.end()) {
    if (same(items_[it->second], item)) return false;
    items_[it->second] = item;
    return true;
  }
  // The size before the append is the position the new item will get, so the index entry has to
  // come before push_back.
  index_.emplace(id, items_.size());
  items_.push_back(item);
  return true;
}

// Erasing shifts every later item down by one, so the positions in the index are rebuilt from
// scratch. Removing an unknown id changes nothing and returns false.
bool TxMap::remove(const std::string& txid) {
  auto it = index_.find(txid);
  if (it == index_.end()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(it->second));
  index_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) index_.emplace(items_[i].tx().txid(), i);
  return true;
}

// The pointer leads into the map's own storage and holds only until the next put or remove; null
// means the id is unknown.
const pb::TransItem* TxMap::find(const std::string& txid) const {
  auto it = index_.find(txid);
  return it == index_.end() ? nullptr : &items_[it->second];
}

// The order counts: the same items inserted in another order compare unequal. The index follows
// from the items and needs no comparison.
bool TxMap::operator==(const TxMap& o) const {
  if (items_.size() != o.items_.size()) return false;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!same(items_[i], o.items_[i])) return false;
  }
  return true;
}

std::string LoadTransactionsState::variant_name() const {
  switch (kind) {
    case Kind::empty: return "empty";
    case Kind::loading: return "loading";
    case Kind::error: return "error";
  }
  return {};
}

std::string LoadTransactionsState::text() const {
  if (kind == Kind::error) return state::family_text("LoadTransactionsState", "error", {{"errorMsg", errorMsg}});
  return state::family_text("LoadTransactionsState", variant_name());
}

// The date flag is part of the comparison, so a row that gains or loses its day header counts as
// changed even when its item is the same.
bool TxItem::operator==(const TxItem& o) const {
  return showDate == o.showDate && createdAt == o.createdAt && same(item, o.item);
}

bool different_local_days(std::int64_t a_ms, std::int64_t b_ms) {
  // Calendar dates, not 24-hour steps: days of 23 or 25 hours (clock
  // changes) still get a header each.
  return QDateTime::fromMSecsSinceEpoch(a_ms).date() != QDateTime::fromMSecsSinceEpoch(b_ms).date();
}

void apply_day_separators(std::vector<TxItem>& rows) {
  // The local day of the previous row, as the span of times it holds: a
  // row inside it needs no conversion of its own.
  std::int64_t day_start = 0, day_end = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::int64_t t = rows[i].createdAt;
    // The span includes its start and excludes its end. Rows at Tuesday 10:00, Tuesday 09:00 and
    // Monday 23:00 get true, false, true, with one date conversion for each of the two days.
    if (i > 0 && t >= day_start && t < day_end) {
      rows[i].showDate = false;
      continue;
    }
    const QDate day = QDateTime::fromMSecsSinceEpoch(t).date();
    day_start = day.startOfDay().toMSecsSinceEpoch();
    // The end is the start of the next calendar day, not the start plus 24 hours. startOfDay also
    // copes with days whose first moment is not midnight because the clocks change there.
    day_end = day.addDays(1).startOfDay().toMSecsSinceEpoch();
    rows[i].showDate = true;
  }
}

// --- presentation ---

bool TransItemHelper::is_fee_balance(const pb::Balance& b) const {
  // The entry must be the fee and nothing more. With a fee of 50, a policy-asset entry of -50
  // matches, while -1050 is a payment with the fee inside it and does not.
  return b.asset_id() == policy_ && b.amount() == -item_.tx().network_fee();
}

std::vector<pb::Balance> TransItemHelper::net_balances() const {
  std::vector<pb::Balance> out;
  for (const auto& b : item_.tx().balances()) {
    if (!is_fee_balance(b)) out.push_back(b);
  }
  return out;
}

// The order of the checks matters: a peg is settled by its own record before any balance is looked
// at. With a fee of 50, policy -50 beside X -100 leaves one net entry and is sent; policy -1050
// beside X +200 leaves two of opposite sign and is a swap. Three or more net entries with both
// signs are unknown.
TxType TransItemHelper::txType() const {
  if (item_.has_peg()) return item_.peg().is_peg_in() ? TxType::pegIn : TxType::pegOut;
  const auto net = net_balances();
  const auto& all = item_.tx().balances();
  // With no net entries left, the second test only tells a transaction of nothing but its fee from
  // one with no balances at all; the latter falls through to unknown.
  if (net.empty() && std::any_of(all.begin(), all.end(), [&](const auto& b) { return is_fee_balance(b); })) {
    return TxType::internal;
  }
  const bool recv = std::any_of(net.begin(), net.end(), [](const auto& b) { return b.amount() > 0; });
  const bool sent = std::any_of(net.begin(), net.end(), [](const auto& b) { return b.amount() < 0; });
  if (net.size() == 2 && recv && sent && net[0].asset_id() != net[1].asset_id()) return TxType::swap;
  if (recv && !sent) return TxType::received;
  if (sent && !recv) return TxType::sent;
  return TxType::unknown;
}

std::string TransItemHelper::txTypeName() const {
  switch (txType()) {
    case TxType::received: return tr("Received").toStdString();
    case TxType::sent: return tr("Sent").toStdString();
    case TxType::swap: return tr("Swap").toStdString();
    case TxType::internal: return tr("Internal").toStdString();
    case TxType::unknown: return tr("Unknown").toStdString();
    case TxType::pegIn: return tr("Peg-In").toStdString();
    case TxType::pegOut: return tr("Peg-Out").toStdString();
  }
  return {};
}

// A peg without confirmation data is judged by whether its receiving transaction exists. Once it
// carries that data it is shown with its count like any other item, for instance "Unconfirmed
// 1/2".
std::pair<bool, std::string> TransItemHelper::txStatus() const {
  if (item_.has_peg() && !item_.has_confs()) {
    return item_.peg().has_txid_recv() ? std::pair{true, tr("Complete").toStdString()}
                                       : std::pair{false, tr("Initiated").toStdString()};
  }
  if (item_.has_confs()) {
    return {false, tr("Unconfirmed").toStdString() + " " + std::to_string(item_.confs().count()) + "/" +
                       std::to_string(item_.confs().total())};
  }
  return {true, tr("Confirmed").toStdString() + " 2/2"};
}

// The amount comes back as a positive size, and callers that show it as outgoing negate it. Kinds
// with nothing sent give a default balance of 0, which the table cells turn into a blank.
pb::Balance TransItemHelper::getSentBalance() const {
  pb::Balance out;
  if (item_.has_peg()) {
    out.set_amount(item_.peg().amount_send());
    // A peg-in sends bitcoin and receives the policy asset, a peg-out the reverse; getRecvBalance
    // mirrors this choice.
    out.set_asset_id(item_.peg().is_peg_in() ? kBitcoinAssetId : policy_);
    return out;
  }
  const auto& all = item_.tx().balances();
  switch (txType()) {
    case TxType::sent: {
      const pb::Balance* pick = nullptr;
      if (all.size() == 1) pick = &all[0];
      else {
        // Among several entries the first one outside the policy asset is the payment, since the
        // policy entry beside it may be just the fee.
        for (const auto& b : all) {
          if (b.asset_id() != policy_) {
            pick = &b;
            break;
          }
        }
      }
      if (!pick) return out;
      out.set_asset_id(pick->asset_id());
      std::int64_t amount = -pick->amount();
      // A policy-asset entry has the fee inside it, so the fee is taken off to show what was paid:
      // an entry of -1050 with a fee of 50 gives 1050 - 50 = 1000.
      if (pick->asset_id() == policy_) amount -= item_.tx().network_fee();
      out.set_amount(amount);
      return out;
    }
    case TxType::swap:
    case TxType::internal:
      // Here the entry is taken whole, with no fee removed: -1050 gives 1050. For an internal
      // transaction this is the fee itself.
      for (const auto& b : all) {
        if (b.amount() < 0) {
          out.set_asset_id(b.asset_id());
          out.set_amount(-b.amount());
          return out;
        }
      }
      return out;
    default: return out;
  }
}

pb::Balance TransItemHelper::getRecvBalance() const {
  pb::Balance out;
  if (item_.has_peg()) {
    out.set_amount(item_.peg().amount_recv());
    out.set_asset_id(item_.peg().is_peg_in() ? policy_ : kBitcoinAssetId);
    return out;
  }
  const auto t = txType();
  // Unknown items end here with an amount of 0 even if something came in; txSwapBalancesString
  // reads their entries directly instead.
  if (t != TxType::received && t != TxType::swap) return out;
  for (const auto& b : item_.tx().balances()) {
    if (b.amount() > 0) return b;
  }
  return out;
}

std::string TransItemHelper::assetAmountToString(const std::string& assetId, std::int64_t amount) const {
  const AssetUtils utils(assets_);
  return AmountToString::amountToStringNamed(
      {amount, utils.tickerForAssetId(assetId), true, utils.getPrecisionForAssetId(assetId), true, false});
}

std::string TransItemHelper::mainAmountText() const {
  switch (txType()) {
    case TxType::received:
    case TxType::swap:
    case TxType::pegIn: {
      const auto b = getRecvBalance();
      return assetAmountToString(b.asset_id(), b.amount());
    }
    case TxType::unknown: return {};
    // Covers sent, internal and peg-out. getSentBalance returns a positive size, so the minus is
    // put back here.
    default: {
      const auto b = getSentBalance();
      return assetAmountToString(b.asset_id(), -b.amount());
    }
  }
}

std::string TransItemHelper::networkFeeText() const {
  // The fee is stored as a positive number and shown as a cost, so it is negated; the sign is
  // asked for only when the fee is not 0.
  const std::int64_t fee = item_.tx().network_fee();
  return AmountToString::amountToString(
      {-fee, fee != 0, AssetUtils(assets_).getPrecisionForAssetId(policy_), true, false});
}

bool TransItemHelper::getSentMultipleOutputs() const {
  // The fee entry is left out of the count: policy -50 as the fee beside X -100 is one output,
  // while X -100 beside Y -200 is several.
  return txType() == TxType::sent && net_balances().size() > 1;
}

bool TransItemHelper::getRecvMultipleOutputs() const {
  // Counts incoming entries whatever the kind, so an unknown transaction with two of them also
  // shows as several.
  const auto& all = item_.tx().balances();
  return std::count_if(all.begin(), all.end(), [](const auto& b) { return b.amount() > 0; }) > 1;
}

namespace {
std::string cell(const AssetMap& assets, const pb::Balance& b) {
  // Zero also stands for "no such side" in the balances from getSentBalance and getRecvBalance, so
  // the cell stays empty and no asset is looked up.
  if (b.amount() == 0) return {};
  const AssetUtils utils(assets);
  return AmountToString::amountToStringNamed(
      {b.amount(), utils.tickerForAssetId(b.asset_id()), false, utils.getPrecisionForAssetId(b.asset_id()), true, false});
}
}  // namespace

std::string TransItemHelper::sentCell() const {
  if (getSentMultipleOutputs()) return tr("Multiple outputs").toStdString();
  return cell(assets_, getSentBalance());
}

std::string TransItemHelper::recvCell() const {
  if (getRecvMultipleOutputs()) return tr("Multiple outputs").toStdString();
  return cell(assets_, getRecvBalance());
}

std::pair<std::string, std::string> TransItemHelper::txSwapBalancesString() const {
  if (txType() == TxType::unknown) {
    std::string received, delivered;
    for (const auto& b : item_.tx().balances()) {
      // The empty string doubles as "not found yet", so the first entry of each sign wins. The
      // entries keep their own signs here, unlike the sent balance below, which has to be negated.
      if (received.empty() && b.amount() > 0) received = assetAmountToString(b.asset_id(), b.amount());
      if (delivered.empty() && b.amount() < 0) delivered = assetAmountToString(b.asset_id(), b.amount());
    }
    return {received, delivered};
  }
  const auto recv = getRecvBalance();
  const auto sent = getSentBalance();
  return {recv.amount() == 0 ? std::string() : assetAmountToString(recv.asset_id(), recv.amount()),
          assetAmountToString(sent.asset_id(), -sent.amount())};
}

pb::Account TransItemHelper::account() const {
  // One AMP-market asset among the entries is enough to settle the account. Assets missing from
  // the map are passed over, and an item without balances, such as a peg, falls to the regular
  // account.
  for (const auto& b : item_.tx().balances()) {
    const pb::Asset* a = assets_.find(b.asset_id());
    if (a && a->amp_market()) return pb::AMP_;
  }
  return pb::REG;
}

std::string TransItemHelper::txDateTimeStr(const QLocale& locale) const {
  const QDateTime at = QDateTime::fromMSecsSinceEpoch(item_.created_at());
  // Date and time go in with a single arg call, so a translation may swap their places. The time
  // is always in 24-hour form; only the date follows the locale.
  return tr("%1 at %2", "a transaction's date and its time of day")
      .arg(medium_date_text(locale, at.date()), at.time().toString(QStringLiteral("HH:mm")))
      .toStdString();
}

std::string TransItemHelper::getTxImageAssetName() const {
  switch (txType()) {
    case TxType::received: return "assets/tx_icons/recv.svg";
    case TxType::sent: return "assets/tx_icons/sent.svg";
    case TxType::swap: return "assets/tx_icons/swap.svg";
    case TxType::internal: return "assets/tx_icons/internal.svg";
    case TxType::unknown: return "assets/tx_icons/unknown.svg";
    case TxType::pegIn: return "assets/tx_icons/pegin.svg";
    case TxType::pegOut: return "assets/tx_icons/pegout.svg";
  }
  return {};
}

TxLink TransItemHelper::txId() const {
  // The link follows the receiving side of the peg: Liquid for a peg-in, bitcoin for a peg-out.
  // The id is empty until that transaction exists.
  if (item_.has_peg()) return {item_.peg().is_peg_in(), item_.peg().txid_recv(), true};
  return {true, item_.tx().txid(), false};
}

std::vector<TxDetailAmount> TransItemHelper::getBalances(bool withoutFee) const {
  std::vector<TxDetailAmount> out;
  if (!item_.has_tx()) return out;
  const std::int64_t fee = item_.tx().network_fee();
  for (const auto& b : item_.tx().balances()) {
    // Entries of the fee's size are dropped with either sign. With a fee of 50, both -50 and 50
    // go, while -1050 stays whole with the fee in it.
    if (withoutFee && b.asset_id() == policy_ && (b.amount() == fee || b.amount() == -fee)) continue;
    const pb::Asset* a = assets_.find(b.asset_id());
    out.push_back({AmountToString::amountToString({b.amount(), true, a ? static_cast<int>(a->precision()) : 8, true, false}),
                   b.asset_id(), a ? a->ticker() : "???"});
  }
  return out;
}

TxDetailAmount TransItemHelper::getSwapReceivedAmount() const {
  const auto b = getRecvBalance();
  const AssetUtils utils(assets_);
  return {AmountToString::amountToString({b.amount(), true, utils.getPrecisionForAssetId(b.asset_id()), true, false}),
          b.asset_id(), utils.tickerForAssetId(b.asset_id())};
}

TxDetailAmount TransItemHelper::getSwapDeliveredAmount() const {
  const auto b = getSentBalance();
  const AssetUtils utils(assets_);
  return {AmountToString::amountToString({-b.amount(), true, utils.getPrecisionForAssetId(b.asset_id()), true, false}),
          b.asset_id(), utils.tickerForAssetId(b.asset_id())};
}

TxDetailAmount TransItemHelper::getNetworkFee() const {
  const AssetUtils utils(assets_);
  const std::int64_t fee = item_.tx().network_fee();
  return {AmountToString::amountToString({-fee, fee != 0, utils.getPrecisionForAssetId(policy_), true, false}), policy_,
          utils.tickerForAssetId(policy_)};
}

bool TransItemHelper::walletPaidNetworkFee() const {
  // A zero fee has to leave first: the final comparison would hold for a policy total of 0 and
  // report a payment that never happened.
  if (!item_.has_tx() || item_.tx().network_fee() == 0) return false;
  const auto& all = item_.tx().balances();
  // The fee alone in L-BTC, beside another asset the wallet sent.
  if (std::any_of(all.begin(), all.end(), [&](const auto& b) { return is_fee_balance(b); })) return true;
  // Else its L-BTC went down by at least the fee and nothing else went down.
  // A send whose fee asset is another one (payjoin) has the server pay the
  // L-BTC fee and pays the server in that asset: with that asset spent too,
  // the L-BTC fee is not known to be the wallet's.
  std::int64_t policy = 0;
  bool other_spent = false;
  for (const auto& b : all) {
    if (b.asset_id() == policy_) {
      policy += b.amount();
    } else if (b.amount() < 0) {
      other_spent = true;
    }
  }
  // With a fee of 50, policy -1050 alone gives true; with X -100 spent beside it the answer is
  // false. A plain receipt of +1000 fails because 1000 is above -50.
  return !other_spent && policy <= -item_.tx().network_fee();
}

namespace {
// Integer digits grouped by three with blanks, then a blank and the ticker.
std::string grouped_with_ticker(const std::string& number, const std::string& ticker) {
  std::string sign, digits = number, rest;
  // The sign is set aside before grouping, or it would count as a digit: "-123456" would become "-
  // 123 456" instead of "-123 456".
  if (!digits.empty() && digits[0] == '-') sign = "-", digits.erase(0, 1);
  if (auto dot = digits.find('.'); dot != std::string::npos) rest = digits.substr(dot), digits.resize(dot);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // Counts from the right end, so the first group may be short: "1234567" has 7 digits and gets
    // blanks before positions 1 and 4, giving "1 234 567".
    if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(' ');
    out.push_back(digits[i]);
  }
  return sign + out + rest + " " + ticker;
}

// a / b, exact when the quotient ends, else cut to 8 places.
Decimal price_quotient(const Decimal& a, const Decimal& b) {
  // A quotient that ends within 64 places is kept whole, as 1 / 8 = 0.125; one that does not, as 1
  // / 3, is divided again to 8 places.
  bool exact = false;
  Decimal q = Decimal::divide(a, b, 64, &exact);
  return exact ? q : Decimal::divide(a, b, 8);
}
}  // namespace

// The policy asset is the base whenever it is on either side; otherwise the received asset is.
// Sending 2 of the policy asset for 50000 X gives 1 / 2 * 50000, shown as "1 <policy ticker> = 25
// 000 X" with the real tickers. The zero checks keep a zero amount from becoming a divisor.
std::string TransItemHelper::price() const {
  if (txType() != TxType::swap) return {};
  const auto& all = item_.tx().balances();
  const pb::Balance* sent = nullptr;
  const pb::Balance* recv = nullptr;
  for (const auto& b : all) {
    if (!sent && b.amount() < 0) sent = &b;
    if (!recv && b.amount() >= 0) recv = &b;
  }
  if (!sent || !recv) return {};
  const AssetUtils utils(assets_);
  const int sent_precision = utils.getPrecisionForAssetId(sent->asset_id());
  const int recv_precision = utils.getPrecisionForAssetId(recv->asset_id());
  // The price of the amounts the details show as delivered and received: the
  // transaction's network fee is the dealer's in a swap, so it is not taken
  // off what the wallet delivered.
  const Decimal sent_dec(BigInt(boost::multiprecision::abs(BigInt(sent->amount()))), sent_precision);
  const Decimal recv_dec = Decimal::from_units(recv->amount(), recv_precision).abs();
  Decimal value;
  std::string base, quote;
  if (sent->asset_id() == policy_) {
    if (!sent_dec.is_zero()) value = price_quotient(Decimal::from_int(1), sent_dec) * recv_dec;
    base = sent->asset_id(), quote = recv->asset_id();
  } else {
    if (!recv_dec.is_zero()) value = price_quotient(sent_dec, recv_dec);
    base = recv->asset_id(), quote = sent->asset_id();
  }
  const auto units = value.truncate(8).to_units(8);
  const std::string number = AmountToString::amountToString({units.value_or(0), false, 8, true, true});
  return "1 " + utils.tickerForAssetId(base) + " = " + grouped_with_ticker(number, utils.tickerForAssetId(quote));
}

std::string TransItemHelper::detailsId() const { return brevisto_protobuf::details_id(item_); }

// --- the list ---

Transactions::Transactions(state::AfterEventQueue& after_event, std::function<void()> send_load)
    : after_event_(after_event), send_load_(std::move(send_load)) {}

// Merges only: transactions absent from the batch stay, and leaving the map takes remove. The work
// is done on a copy set once, so listeners never see half a batch. Items without a transaction id
// are refused by put.
void Transactions::updateList(const std::vector<pb::TransItem>& items) {
  TxMap copy = allTxs.value();
  for (const auto& i : items) copy.put(i);
  allTxs.set(std::move(copy));
}

void Transactions::setUpdated(const std::vector<pb::TransItem>& items) {
  // Printing every item is costly, so the text is built only when the debug level is on.
  if (base::log::enabled(base::log::Level::Debug, kTransactionsTarget)) {
    std::string text;
    for (const auto& i : items) text += (text.empty() ? "" : ", ") + i.ShortDebugString();
    base::log::debug(kTransactionsTarget, "[UpdatedTxsNotifier] update: [{}]", text);
  }
  // The library lists only the transactions short of final. One that was
  // listed and no longer is has turned final (or left the wallet): the full
  // list brings its final form.
  const auto& held = allTxs->values();
  // Must run before updateList, which replaces the value this reference points into. If the map
  // holds A as unconfirmed and the new list names only B, A has left and the full list is
  // requested.
  const bool left = std::any_of(held.begin(), held.end(), [&](const pb::TransItem& h) {
    return unconfirmed(h) && std::none_of(items.begin(), items.end(), [&](const pb::TransItem& i) {
             return i.tx().txid() == h.tx().txid();
           });
  });
  updated_ = items;
  updateList(items);
  if (left) request_load(false, true);
}

// Works on the list of latest updates, matching by the item's own id and not by the transaction
// id. The map keeps its transactions; remove is what deletes those.
void Transactions::removeUpdated(const std::vector<std::string>& txids) {
  if (txids.empty()) return;
  std::string ids;
  for (const auto& id : txids) ids += (ids.empty() ? "" : ", ") + id;
  base::log::debug(kTransactionsTarget, "[UpdatedTxsNotifier] remove: RemovedTxs(txids: [{}])", ids);
  std::erase_if(updated_, [&](const pb::TransItem& i) {
    return std::find(txids.begin(), txids.end(), i.id()) != txids.end();
  });
  // The list changed here is a plain vector that announces nothing itself, so the map's notifier
  // is fired by hand.
  allTxs.notify();
}

// Ids that are not in the map are ignored, and the whole batch is set as one change.
void Transactions::remove(const std::vector<std::string>& txids) {
  TxMap copy = allTxs.value();
  for (const auto& id : txids) copy.remove(id);
  allTxs.set(std::move(copy));
}

void Transactions::loadTransactions(bool retry) { request_load(retry, false); }

void Transactions::request_load(bool retry, bool again) {
  // The state is read when the deferred step runs, not when the call is made. Of two plain
  // requests in one event, the first sends and the second finds the state at loading and stops;
  // had the second asked for `again`, one more load would follow the reply. The step holds a bare
  // pointer to this object, which must therefore outlive it.
  after_event_.defer([this, retry, again] {
    const auto kind = loadState->kind;
    if (kind == LoadTransactionsState::Kind::loading) {
      // The list on its way may have been read before the news: one more
      // load follows it.
      if (again) reload_after_ = true;
      return;
    }
    if (kind == LoadTransactionsState::Kind::error && !retry) return;
    // The state moves to loading before the request goes out, so a reply handled during the send
    // is not overwritten and later steps see the load as running.
    set_load_state({LoadTransactionsState::Kind::loading, {}});
    send_load_();
  });
}

void Transactions::onLoaded(const pb::From_LoadTransactions& reply) {
  // Taken and cleared before either outcome, so a failed reply does not leave the wish for another
  // load behind for a later one.
  const bool again = std::exchange(reload_after_, false);
  if (reply.has_error_msg()) {
    set_load_state({LoadTransactionsState::Kind::error, reply.error_msg()});
    // With no view showing the state, nobody would ever release the error, and it would block
    // every load without retry. unwatch tolerates the count of 0 and clears the error at once; it
    // acts only on an error state, so the state is set first.
    if (watchers_ == 0) unwatch();
    return;
  }
  // The items go into the map before the state leaves loading, so whoever reacts to the finished
  // load finds them there. The follow-up request comes last, as it would be dropped while the
  // state is still loading.
  updateList({reply.txs().begin(), reply.txs().end()});
  set_load_state({});
  if (again) request_load(false, false);
}

// An unchanged state is neither logged nor announced. The message is part of the comparison, so a
// second error with another text does count as a change.
void Transactions::set_load_state(LoadTransactionsState next) {
  if (next == *loadState) return;
  base::log::debug("app::wallet_state", "[DTxHistory] load state: {}", next.text());
  loadState.set(std::move(next));
}

// Each call adds one watcher and needs one matching setInvisible, or a later error would never be
// released. The count rises at once, while the visible flag and the load wait for the end of the
// event.
void Transactions::setVisible() {
  watch();
  after_event_.defer([this] {
    const bool was_visible = *historyVisible != 0;
    historyVisible.set(1);
    // A history shown anew after a failed load tries once more; while it
    // stays shown, events do not repeat a failing request.
    if (!was_visible || std::exchange(dropped_error_, false)) loadTransactions(true);
  });
}

void Transactions::unwatch() {
  // The count stops at 0 because onLoaded calls this with nobody watching. The error is dropped
  // only when the last watcher is gone; a load still running is left alone.
  if (watchers_ > 0) --watchers_;
  if (watchers_ > 0 || loadState->kind != LoadTransactionsState::Kind::error) return;
  // Remembers that a failure was cleared, so that setVisible loads again even if the history had
  // been shown before.
  dropped_error_ = true;
  set_load_state({});
}

void Transactions::onNewTx() {
  // A new transaction may arrive final already, and the library's updates
  // carry only those short of final: the full list brings it, whether or
  // not the history is on screen (a finished swap or payment waits for its
  // transaction in the map).
  request_load(false, true);
}

void Transactions::onNewBlock() {
  // A counter, so each block is a new value for listeners even though nothing else about the block
  // is kept.
  newBlock.set(*newBlock + 1);
  if (!*historyVisible) return;
  const auto& v = allTxs->values();
  // A block can change only what is still short of final, so the list is read again just when the
  // map holds such a transaction. An earlier error is not retried here.
  if (std::any_of(v.begin(), v.end(), unconfirmed)) loadTransactions();
}

void Transactions::onShowTransaction(const pb::TransItem& item) {
  // A peg item has no transaction id: it is shown, never stored as a row.
  if (item.tx().txid().empty()) return;
  updateList({item});
}

void Transactions::set_peg_items(std::vector<pb::TransItem> items) {
  peg_items_ = std::move(items);
  // Peg items live outside the map, but allSorted and the other lists join them in; without this
  // call, listeners of the map would keep showing the old pegs.
  allTxs.notify();
}

void Transactions::reset() {
  // The flags go along with the shown values, so a follow-up load or a dropped error noted before
  // the reset does not start a load after it.
  updated_.clear();
  reload_after_ = false;
  dropped_error_ = false;
  allTxs.reset();
  loadState.reset();
  historyVisible.reset();
}

std::vector<pb::TransItem> Transactions::allSorted() const {
  std::set<std::string> peg_txids;
  // Both ends of a peg are collected so that its deposit and payout transactions are hidden below.
  // The peg then appears as one row instead of up to three.
  for (const auto& p : peg_items_) {
    if (!p.peg().txid_send().empty()) peg_txids.insert(p.peg().txid_send());
    if (!p.peg().txid_recv().empty()) peg_txids.insert(p.peg().txid_recv());
  }
  // Sort pointers, then copy each item once.
  std::vector<const pb::TransItem*> order;
  order.reserve(allTxs->size() + peg_items_.size());
  for (const auto& i : allTxs->values()) {
    if (peg_txids.empty() || !peg_txids.count(i.tx().txid())) order.push_back(&i);
  }
  for (const auto& p : peg_items_) order.push_back(&p);
  // On equal times the map's transactions stay ahead of the pegs, as they were added first.
  std::stable_sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->created_at() > b->created_at(); });
  std::vector<pb::TransItem> out;
  out.reserve(order.size());
  for (const auto* i : order) out.push_back(*i);
  return out;
}

std::vector<pb::TransItem> Transactions::allNewSorted() const {
  auto all = allSorted();
  // Only items with confirmation data stay, so a peg that merely waits for its payout is missing
  // here; unconfirmedItems keeps it.
  std::erase_if(all, [](const auto& i) { return !unconfirmed(i); });
  return all;
}

std::vector<pb::TransItem> Transactions::unconfirmedItems() const {
  // The map's unconfirmed transactions, as the history lists them: an
  // update carries only the transactions short of final, and an update that
  // changes nothing in the map tells no view.
  std::vector<pb::TransItem> out;
  for (const auto& i : allTxs->values()) {
    if (unconfirmed(i)) out.push_back(i);
  }
  for (const auto& p : peg_items_) {
    if (p.has_confs() || p.peg().has_txid_recv()) continue;
    // If the deposit is already listed as an unconfirmed transaction, the peg is left out: here
    // the transaction's row wins, while allSorted keeps the peg. The test for an empty id stops
    // pegs already added, which have no transaction id, from matching a peg whose deposit id is
    // still empty.
    const bool listed = std::any_of(out.begin(), out.end(), [&](const auto& i) {
      return !i.tx().txid().empty() && i.tx().txid() == p.peg().txid_send();
    });
    if (!listed) out.push_back(p);
  }
  sort_newest_first(out);
  return out;
}

std::vector<TxItem> Transactions::distinct() const {
  auto all = allSorted();
  std::vector<TxItem> rows;
  rows.reserve(all.size());
  for (auto& i : all) {
    // Read before the item is moved into the row: the braces are evaluated left to right, so by
    // the third value the item would already be emptied.
    const auto created = i.created_at();
    rows.push_back({std::move(i), false, created});
  }
  apply_day_separators(rows);
  return rows;
}

std::map<std::string, std::vector<TxItem>> Transactions::byAsset(const std::string& policyAssetId) const {
  std::map<std::string, std::vector<TxItem>> out;
  for (const auto& i : allTxs->values()) {
    // A transaction is listed once for every balance entry, so a payment in X with a separate fee
    // entry shows under X and under the policy asset. Pegs go under the policy asset alone.
    for (const auto& b : i.tx().balances()) out[b.asset_id()].push_back({i, false, i.created_at()});
  }
  for (const auto& p : peg_items_) out[policyAssetId].push_back({p, false, p.created_at()});
  for (auto& [id, rows] : out) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.createdAt > b.createdAt; });
    // The flags depend on the row above, so they are set per asset and only after sorting; each
    // asset's first row opens with a date.
    apply_day_separators(rows);
  }
  return out;
}

std::vector<std::pair<wallet::AccountAsset, std::vector<TxItem>>> Transactions::byAccountAsset(
    const std::string& policyAssetId) const {
  std::vector<std::pair<wallet::AccountAsset, std::vector<TxItem>>> out;
  // Finds or appends the group by a linear search, which keeps the order of first arrival. The
  // reference may dangle once another group is appended, so it is used at once and not kept.
  auto group = [&out](const std::string& assetId) -> std::vector<TxItem>& {
    const wallet::AccountAsset key{pb::REG, assetId};
    for (auto& [k, rows] : out) {
      if (k == key) return rows;
    }
    return out.emplace_back(key, std::vector<TxItem>{}).second;
  };
  for (const auto& i : allTxs->values()) {
    for (const auto& b : i.tx().balances()) group(b.asset_id()).push_back({i, false, i.created_at()});
  }
  for (const auto& p : peg_items_) group(policyAssetId).push_back({p, false, p.created_at()});
  for (auto& [key, rows] : out) {
    // Only the rows inside a group are sorted; the groups stay where they are.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.createdAt > b.createdAt; });
    apply_day_separators(rows);
  }
  return out;
}

}  // namespace app::providers::wallet_state

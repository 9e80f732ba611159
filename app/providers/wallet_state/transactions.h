#pragma once
// The wallet's transactions as the library reports them: the transaction
// map, its load cycle, the derived sorted, unconfirmed and per-asset lists
// with calendar-day separators, and how one item is presented.
#include "app/providers/wallet_state/amounts.h"
#include "app/providers/wallet_state/assets.h"
#include "app/providers/wallet/services.h"
#include "app/state/after_event_queue.h"
#include "app/state/notifier.h"

#include <QCoreApplication>
#include <QLocale>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app::providers::wallet_state {

// Insertion-ordered map from transaction id to item.
class TxMap {
 public:
  // Replaces in place or appends. Items without a transaction id are not
  // transactions of the wallet (a peg shown as a transaction): refused.
  bool put(const pb::TransItem& item);
  bool remove(const std::string& txid);
  const pb::TransItem* find(const std::string& txid) const;
  const std::vector<pb::TransItem>& values() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool operator==(const TxMap& o) const;
  std::string text() const { return "TxMap(" + std::to_string(items_.size()) + ")"; }

 private:
  std::vector<pb::TransItem> items_;
  std::map<std::string, std::size_t> index_;
};

struct LoadTransactionsState {
  enum class Kind { empty, loading, error } kind = Kind::empty;
  std::string errorMsg;
  bool operator==(const LoadTransactionsState&) const = default;
  std::string variant_name() const;
  std::string text() const;
};

enum class TxHistoryState { invisible, visible };
inline std::string value_text_of(TxHistoryState s) {
  return s == TxHistoryState::visible ? "TxHistoryState.visible()" : "TxHistoryState.invisible()";
}

struct TxItem {
  pb::TransItem item;
  bool showDate = false;
  std::int64_t createdAt = 0;
  bool operator==(const TxItem& o) const;
};

// Whether two times (milliseconds) fall on different local calendar days.
bool different_local_days(std::int64_t a_ms, std::int64_t b_ms);
// Marks the first row and every row that opens a new local calendar day;
// the list is sorted newest first.
void apply_day_separators(std::vector<TxItem>& rows);

enum class TxType { received, sent, swap, internal, unknown, pegIn, pegOut };

// One amount of the details views: its text, asset and ticker.
struct TxDetailAmount {
  std::string amount, assetId, ticker;
  bool operator==(const TxDetailAmount&) const = default;
};

// Where a row's explorer link points: the Liquid or the bitcoin explorer,
// the transaction, and whether the link carries the unblinding values.
struct TxLink {
  bool liquid = true;
  std::string txid;
  bool unblinded = false;
  bool operator==(const TxLink&) const = default;
};

class TransItemHelper {
  Q_DECLARE_TR_FUNCTIONS(TransItemHelper)

 public:
  TransItemHelper(const pb::TransItem& item, const AssetMap& assets, std::string policyAssetId)
      : item_(item), assets_(assets), policy_(std::move(policyAssetId)) {}
  TxType txType() const;
  std::string txTypeName() const;
  // The kind's picture ("assets/tx_icons/recv.svg", ...).
  std::string getTxImageAssetName() const;
  // (confirmed, text)
  std::pair<bool, std::string> txStatus() const;
  pb::Balance getSentBalance() const;
  pb::Balance getRecvBalance() const;
  std::string assetAmountToString(const std::string& assetId, std::int64_t amount) const;
  // The main amount of a row: received for incoming kinds, minus sent otherwise.
  std::string mainAmountText() const;
  std::string networkFeeText() const;
  // The creation time in local time, in the words and order of `locale`'s
  // dates ("Nov 14, 2023 at 12:00" in English).
  std::string txDateTimeStr(const QLocale& locale) const;
  // The id the item's details are found by: a transaction's txid, a
  // peg-out's deposit, a peg-in's payout or, until that exists, its deposit.
  std::string detailsId() const;
  TxLink txId() const;
  // Every balance in order (amount with sign and all decimals, "???" for an
  // unlisted asset); `withoutFee` leaves out the policy asset's entries of
  // the fee's size.
  std::vector<TxDetailAmount> getBalances(bool withoutFee) const;
  TxDetailAmount getSwapReceivedAmount() const;
  // Shown negative.
  TxDetailAmount getSwapDeliveredAmount() const;
  TxDetailAmount getNetworkFee() const;
  // Whether the wallet paid the network fee itself: a fee balance, or its
  // L-BTC alone went down by at least the fee. A payjoin send paid it in
  // another asset through the server, so the L-BTC fee is not the wallet's.
  bool walletPaidNetworkFee() const;
  // "1 <base> = <price grouped> <quote>" of a swap; "" for other kinds.
  std::string price() const;
  // Sent and received cells of the tables: the amount with all decimals, no
  // sign, a blank and the ticker; "Multiple outputs" for several; "" for none.
  std::string sentCell() const;
  std::string recvCell() const;
  bool getSentMultipleOutputs() const;
  bool getRecvMultipleOutputs() const;
  // The two sides of a swap or unknown row, each with its sign and ticker:
  // (received, "" when nothing came in; delivered). An unknown item has no
  // sent or received balance of its own, so its row shows the first entry
  // that went out and the first that came in (a payment to an own address:
  // the fee it cost).
  std::pair<std::string, std::string> txSwapBalancesString() const;
  // The account that owns the transaction's payment: the AMP account when
  // it moves an AMP-market asset.
  pb::Account account() const;

 private:
  std::vector<pb::Balance> net_balances() const;
  bool is_fee_balance(const pb::Balance& b) const;
  const pb::TransItem& item_;
  const AssetMap& assets_;
  std::string policy_;
};

// Notifiers of the transaction list. Items of peg orders come from the
// markets state through `set_peg_items`.
class Transactions {
 public:
  // `send_load` asks the library for the full list.
  Transactions(state::AfterEventQueue& after_event, std::function<void()> send_load);

  state::ValueNotifier<TxMap> allTxs{"allTxsProvider", {}};
  state::ValueNotifier<LoadTransactionsState> loadState{"loadTransactionsStateProvider", {}};
  state::ValueNotifier<int> historyVisible{"txHistoryStateProvider", 0};
  state::ValueNotifier<int> newBlock{"newBlockProvider", 0};
  state::ValueNotifier<std::optional<std::string>> currentTxPopupItem{"currentTxPopupItemProvider", std::nullopt};

  void updateList(const std::vector<pb::TransItem>& items);
  // The library's latest updated items, the transactions short of final
  // (replacing the previous list); the map follows them, and an item that
  // left the list is read again from the full list.
  void setUpdated(const std::vector<pb::TransItem>& items);
  void removeUpdated(const std::vector<std::string>& txids);
  const std::vector<pb::TransItem>& updated() const { return updated_; }
  void remove(const std::vector<std::string>& txids);
  // Asks for the full list after the current event; at most one request is
  // outstanding, and none while an error stands unless `retry` is true.
  void loadTransactions(bool retry = false);
  void onLoaded(const pb::From_LoadTransactions& reply);
  // A view that shows the history, and one that no longer does.
  void setVisible();
  void setInvisible() { unwatch(); }
  // Views that show the load state (the history, the export dialog). A
  // failed load stands while one of them is shown; once none is, the error
  // goes and the next trigger (a new transaction, the tab or the export
  // opened) loads again.
  void watch() { ++watchers_; }
  void unwatch();
  // Every new transaction: the full list is asked for.
  void onNewTx();
  void onNewBlock();
  void onShowTransaction(const pb::TransItem& item);
  void set_peg_items(std::vector<pb::TransItem> items);
  void reset();

  // Derived lists, computed on demand from the current values.
  std::vector<pb::TransItem> allSorted() const;
  std::vector<pb::TransItem> allNewSorted() const;
  // The unconfirmed transactions of the map and the pegs still waiting for
  // their receiving transaction, newest first.
  std::vector<pb::TransItem> unconfirmedItems() const;
  std::vector<TxItem> distinct() const;
  std::map<std::string, std::vector<TxItem>> byAsset(const std::string& policyAssetId) const;
  // The same grouped by account asset (the single-signature account and the
  // asset), the groups in the order their first item arrived.
  std::vector<std::pair<wallet::AccountAsset, std::vector<TxItem>>> byAccountAsset(
      const std::string& policyAssetId) const;

 private:
  // Every change of the load state is written to the debug log.
  void set_load_state(LoadTransactionsState next);
  // `again`: a load already on its way is followed by one more.
  void request_load(bool retry, bool again);

  state::AfterEventQueue& after_event_;
  std::function<void()> send_load_;
  std::vector<pb::TransItem> peg_items_;
  std::vector<pb::TransItem> updated_;
  bool reload_after_ = false;
  int watchers_ = 0;
  // An error went with the last view: the next history shown loads again.
  bool dropped_error_ = false;
};

}  // namespace app::providers::wallet_state

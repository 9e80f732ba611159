#include "app/providers/wallet_state/tx_model.h"

#include <QDateTime>
#include <QLocale>

namespace app::providers::wallet_state {

void TxListModel::reset_rows(std::vector<TxItem> rows, const AssetMap& assets, std::string policyAssetId) {
  const bool count_changed = rows.size() != rows_.size();
  beginResetModel();
  rows_ = std::move(rows);
  assets_ = assets;
  policy_ = std::move(policyAssetId);
  endResetModel();
  if (count_changed) emit countChanged();
}

QString TxListModel::txidAt(int row) const {
  if (row < 0 || row >= count()) return {};
  return QString::fromStdString(TransItemHelper(rows_[row].item, assets_, policy_).liquidTxid());
}

QVariant TxListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const TxItem& row = rows_[static_cast<std::size_t>(index.row())];
  const TransItemHelper helper(row.item, assets_, policy_);
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(row.createdAt);
  switch (role) {
    case TxidRole: return QString::fromStdString(helper.liquidTxid());
    case ShowDateRole: return row.showDate;
    case DateRole: return QLocale().toString(when.date(), "MMM d, yyyy");
    case TimeRole: return when.toString("HH:mm");
    case TypeRole: return QString::fromStdString(helper.txTypeName());
    case AmountRole: return QString::fromStdString(helper.mainAmountText());
    case StatusRole: return QString::fromStdString(helper.txStatus().second);
    case ConfirmedRole: return helper.txStatus().first;
    case FeeRole: return QString::fromStdString(helper.networkFeeText());
    case MemoRole: return QString::fromStdString(row.item.tx().memo());
    case CreatedAtRole: return QVariant::fromValue<qint64>(row.createdAt);
  }
  return {};
}

QHash<int, QByteArray> TxListModel::roleNames() const {
  return {{TxidRole, "txid"},     {ShowDateRole, "showDate"}, {DateRole, "dateText"},
          {TimeRole, "timeText"}, {TypeRole, "typeName"},     {AmountRole, "amountText"},
          {StatusRole, "status"}, {ConfirmedRole, "confirmed"}, {FeeRole, "feeText"},
          {MemoRole, "memo"},     {CreatedAtRole, "createdAt"}};
}

}  // namespace app::providers::wallet_state

/*
 * Serves the rows of a transaction list to Qt views: the model keeps the rows, a copy of the asset
 * map and the policy asset id, and answers every role from them. Some roles are worked out from
 * the row on each call, while the formatted texts of a row are built together on first use and
 * kept in texts_, which runs parallel to rows_. New rows or a new locale empty that cache. The
 * free functions at the end turn a locale's long date pattern into the short one used for the day
 * text.
 */
#include "app/providers/wallet_state/tx_model.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

namespace app::providers::wallet_state {

namespace {

// "A, B, C..." from the listed assets of the balances, in their order.
QString received_tickers(const pb::TransItem& item, const AssetMap& assets) {
  QStringList tickers;
  for (const auto& b : item.tx().balances()) {
    const pb::Asset* a = assets.find(b.asset_id());
    if (!a) continue;
    const QString t = QString::fromStdString(a->ticker());
    // Repeats are skipped before the count is tested, so balances of A, B, A, C, D give "A, B,
    // C...". The dots follow even a single ticker; with no listed asset the result is an empty
    // string.
    if (!tickers.contains(t)) tickers << t;
    if (tickers.size() == 3) break;
  }
  return tickers.isEmpty() ? QString() : tickers.join(QStringLiteral(", ")) + QStringLiteral("...");
}

}  // namespace

void TxListModel::reset_rows(std::vector<TxItem> rows, const AssetMap& assets, std::string policyAssetId) {
  // Compared before the move below, after which `rows` no longer holds the new size.
  const bool count_changed = rows.size() != rows_.size();
  beginResetModel();
  rows_ = std::move(rows);
  // One empty slot per row: texts() indexes this vector with the row number and does no range
  // check, so its length must follow rows_.
  texts_.assign(rows_.size(), std::nullopt);
  assets_ = assets;
  policy_ = std::move(policyAssetId);
  endResetModel();
  if (count_changed) emit countChanged();
}

QString TxListModel::txidAt(int row) const {
  if (row < 0 || row >= count()) return {};
  return texts(static_cast<std::size_t>(row)).txid;
}

// The caller has checked that `row` is in range. The reference points into the cache and holds
// until texts_ is assigned again, by reset_rows or set_date_locale.
const TxListModel::Texts& TxListModel::texts(std::size_t row) const {
  auto& slot = texts_[row];
  if (slot) return *slot;
  const TxItem& item = rows_[row];
  const TransItemHelper helper(item.item, assets_, policy_);
  const QDateTime when = QDateTime::fromMSecsSinceEpoch(item.createdAt);
  const auto status = helper.txStatus();
  const auto [swapReceived, swapDelivered] = helper.txSwapBalancesString();
  // The values are matched to the members of Texts by position. `confirmed` is declared last
  // there, so status.first closes the list although status.second stands sixth.
  slot = Texts{QString::fromStdString(helper.detailsId()),
               QLocale().toString(when.date(), "MMM d, yyyy"),
               when.toString("HH:mm"),
               QString::fromStdString(helper.txTypeName()),
               QString::fromStdString(helper.mainAmountText()),
               QString::fromStdString(status.second),
               QString::fromStdString(helper.networkFeeText()),
               QString::fromStdString(item.item.tx().memo()),
               QString::fromStdString(helper.sentCell()),
               QString::fromStdString(helper.recvCell()),
               QString::fromStdString(swapReceived),
               QString::fromStdString(swapDelivered),
               status.first};
  return *slot;
}

// Works in two steps: roles that need no kept text return from the first switch, and the rest fall
// through to texts(), which may build the whole row. Asking for the kind or the day therefore
// formats no amounts.
QVariant TxListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  switch (role) {
    case ShowDateRole: return rows_[row].showDate;
    case CreatedAtRole: return QVariant::fromValue<qint64>(rows_[row].createdAt);
    case IsPegRole: return rows_[row].item.has_peg();
    case KindRole: {
      // Indexed by the numeric value of txType(), so the names must stay in the order of that
      // enum. WalletState::currentTx holds the same table.
      static constexpr const char* kNames[] = {"received", "sent", "swap", "internal", "unknown", "pegIn", "pegOut"};
      return QString::fromLatin1(kNames[static_cast<int>(TransItemHelper(rows_[row].item, assets_, policy_).txType())]);
    }
    case MultipleRole: {
      const TransItemHelper h(rows_[row].item, assets_, policy_);
      return h.txType() == TxType::received ? h.getRecvMultipleOutputs() : h.getSentMultipleOutputs();
    }
    case RecvTickersRole: return received_tickers(rows_[row].item, assets_);
    case PegAddressRole: {
      const auto& item = rows_[row].item;
      if (!item.has_peg()) return QString();
      return QString::fromStdString(item.peg().is_peg_in() ? item.peg().addr_send() : item.peg().addr_recv());
    }
    case DayRole: return medium_date_text(date_locale_, QDateTime::fromMSecsSinceEpoch(rows_[row].createdAt).date());
    case SentAssetRole:
    case RecvAssetRole: {
      const TransItemHelper h(rows_[row].item, assets_, policy_);
      const bool sent = role == SentAssetRole;
      // A side with several outputs has no single asset, and a zero amount means there is nothing
      // to show on that side; both give an empty id.
      if (sent ? h.getSentMultipleOutputs() : h.getRecvMultipleOutputs()) return QString();
      const pb::Balance b = sent ? h.getSentBalance() : h.getRecvBalance();
      return b.amount() != 0 ? QString::fromStdString(b.asset_id()) : QString();
    }
    case LinkTxidRole:
    case LinkLiquidRole:
    case LinkUnblindedRole: {
      const TxLink link = TransItemHelper(rows_[row].item, assets_, policy_).txId();
      if (role == LinkTxidRole) return QString::fromStdString(link.txid);
      return role == LinkLiquidRole ? link.liquid : link.unblinded;
    }
    default: break;
  }
  const Texts& t = texts(row);
  switch (role) {
    case TxidRole: return t.txid;
    case DateRole: return t.date;
    case TimeRole: return t.time;
    case TypeRole: return t.type;
    case AmountRole: return t.amount;
    case StatusRole: return t.status;
    case ConfirmedRole: return t.confirmed;
    case FeeRole: return t.fee;
    case MemoRole: return t.memo;
    case SentRole: return t.sent;
    case RecvRole: return t.recv;
    case SwapReceivedRole: return t.swapReceived;
    case SwapDeliveredRole: return t.swapDelivered;
  }
  return {};
}

QHash<int, QByteArray> TxListModel::roleNames() const {
  return {{TxidRole, "txid"},     {ShowDateRole, "showDate"}, {DateRole, "dateText"},
          {TimeRole, "timeText"}, {TypeRole, "typeName"},     {AmountRole, "amountText"},
          {StatusRole, "status"}, {ConfirmedRole, "confirmed"}, {FeeRole, "feeText"},
          {MemoRole, "memo"},     {CreatedAtRole, "createdAt"},
          {SentRole, "sentText"}, {RecvRole, "recvText"},     {IsPegRole, "isPeg"},
          {KindRole, "kind"},     {MultipleRole, "multipleOutputs"}, {RecvTickersRole, "recvTickers"},
          {PegAddressRole, "pegAddress"}, {LinkTxidRole, "linkTxid"},
          {LinkLiquidRole, "linkLiquid"}, {LinkUnblindedRole, "linkUnblinded"},
          {SentAssetRole, "sentAssetId"}, {RecvAssetRole, "recvAssetId"},
          {DayRole, "dayText"},
          {SwapReceivedRole, "swapReceivedText"}, {SwapDeliveredRole, "swapDeliveredText"}};
}

void TxListModel::set_date_locale(const QLocale& locale) {
  date_locale_ = locale;
  // The kept texts were written in the language before: types, statuses
  // and "Multiple outputs" are looked up again when a row is drawn.
  texts_.assign(rows_.size(), std::nullopt);
  // No roles are named, which Qt reads as a change of all of them. An empty model has no first or
  // last index to report.
  if (count() > 0) emit dataChanged(index(0), index(count() - 1));
}

QString medium_date_pattern(const QLocale& locale) {
  QString p = locale.dateFormat(QLocale::LongFormat);
  // The weekday and what joins it to the rest ("dddd, ", " dddd", the
  // Arabic comma of "dddd، ").
  static const QRegularExpression weekday(QStringLiteral("\\s*[,\u060c]?\\s*dddd[,.\u060c]?\\s*"));
  // "dddd, MMMM d, yyyy" becomes " MMMM d, yyyy", then " MMM d, yyyy", and is trimmed at the end.
  // The weekday gives way to a space, not to nothing, so that parts on both sides of it do not run
  // together.
  p.replace(weekday, QStringLiteral(" "));
  p.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
  return p.trimmed();
}

QString medium_date_text(const QLocale& locale, const QDate& day) {
  QString text = locale.toString(day, medium_date_pattern(locale));
  for (QChar& c : text) {
    // ASCII digits are left alone; another script's digit is replaced by its value, so U+0662
    // (value 2) becomes "2".
    if (c.unicode() >= 0x80 && c.isDigit()) c = QChar(u'0' + c.digitValue());
  }
  return text;
}

QLocale date_locale_for(const QString& code) {
  const QLocale l(code);
  // QLocale turns a name it does not know into the C locale, which is how an unknown code is
  // noticed here.
  if (l.language() == QLocale::C || code.isEmpty()) return QLocale(QLocale::English, QLocale::UnitedStates);
  return l;
}

}  // namespace app::providers::wallet_state

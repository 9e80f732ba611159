#pragma once
// The rows of the transaction lists for the screens: one row per item,
// newest first, with its day header. Texts are made when a row is shown.
#include "app/providers/wallet_state/transactions.h"

#include <QAbstractListModel>
#include <QDate>
#include <QLocale>

#include <optional>
#include <vector>

namespace app::providers::wallet_state {

class TxListModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    TxidRole = Qt::UserRole + 1,
    ShowDateRole,
    DateRole,
    TimeRole,
    TypeRole,
    AmountRole,
    StatusRole,
    ConfirmedRole,
    FeeRole,
    MemoRole,
    CreatedAtRole,
    SentRole,
    RecvRole,
    IsPegRole,
    // The kind as a name: "received", "sent", "swap", "internal", "unknown", "pegIn", "pegOut".
    KindRole,
    // A payment to several recipients, or a receipt of several assets.
    MultipleRole,
    // The tickers of a receipt of several assets: "A, B..." (the first three).
    RecvTickersRole,
    // The other side of a peg: the Bitcoin deposit of a peg-in, the payout address of a peg-out.
    PegAddressRole,
    // The explorer link: the transaction, the Liquid explorer, with the unblinding values.
    LinkTxidRole,
    LinkLiquidRole,
    LinkUnblindedRole,
    // The asset of the sent and of the received amount; empty when the cell
    // shows no single amount.
    SentAssetRole,
    RecvAssetRole,
    // The day in the user's language: abbreviated month, day and year in
    // that language's order ("Nov 14, 2023", "14. Nov. 2023").
    DayRole,
    // The two sides of a swap or unknown row as the phone's cards show
    // them, signed and with their tickers (`txSwapBalancesString`).
    SwapReceivedRole,
    SwapDeliveredRole,
  };

  explicit TxListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}
  // Replaces every row; `rows` are sorted newest first with their headers.
  void reset_rows(std::vector<TxItem> rows, const AssetMap& assets, std::string policyAssetId);
  int count() const { return static_cast<int>(rows_.size()); }
  const std::vector<TxItem>& rows() const { return rows_; }
  Q_INVOKABLE QString txidAt(int row) const;
  // The language the rows are written in: the day texts in `locale`, the
  // type and status words from the tables installed now; the rows shown
  // say so at once.
  void set_date_locale(const QLocale& locale);
  const QLocale& date_locale() const { return date_locale_; }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  // The texts of a row, made the first time it is shown.
  struct Texts {
    QString txid, date, time, type, amount, status, fee, memo, sent, recv, swapReceived, swapDelivered;
    bool confirmed = false;
  };
  const Texts& texts(std::size_t row) const;

  std::vector<TxItem> rows_;
  mutable std::vector<std::optional<Texts>> texts_;
  AssetMap assets_;
  std::string policy_;
  QLocale date_locale_{QLocale::English, QLocale::UnitedStates};
};

// The locale's pattern of a date with the abbreviated month, the day and the
// year: its long date pattern without the weekday and with the short month.
QString medium_date_pattern(const QLocale& locale);
// `day` in that pattern, with the month's name of the locale and its digits
// in Latin figures, as the app writes every other number (Arabic's locale
// would write Arabic-Indic ones).
QString medium_date_text(const QLocale& locale, const QDate& day);
// The locale of a language code of the app ("de", "pt_BR"); English where
// the date formatter knows no such language.
QLocale date_locale_for(const QString& code);

}  // namespace app::providers::wallet_state

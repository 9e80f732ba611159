#pragma once
// The list models of the markets page: the order book (one row per price
// level pair: a bid on the left, an offer on the right), the own working
// orders and the order history. Each takes whole new row lists and sends
// the row changes that turn the old list into the new one, never a reset,
// so a book streaming many updates a second repaints only what changed.
#include "app/providers/market/values.h"

#include <QAbstractListModel>
#include <QTimer>

#include <functional>
#include <set>

namespace app::providers::market {

// A list model that the row-list helper of models.cpp updates.
class RowsModel : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  void begin_remove(int a, int b) { beginRemoveRows({}, a, b); }
  void end_remove() { endRemoveRows(); }
  void begin_insert(int a, int b) { beginInsertRows({}, a, b); }
  void end_insert() { endInsertRows(); }
  void changed_rows(int a, int b) { emit dataChanged(index(a), index(b)); }
};

struct BookSide {
  bool present = false;
  bool own = false;
  bool twoStep = false;
  std::uint64_t orderId = 0;
  std::string amount, price;
  double percent = 0;
  bool operator==(const BookSide&) const = default;
};

struct BookRow {
  BookSide bid, ask;
  bool bidEmptyText = false, askEmptyText = false;  // "No active bids" / "No active offers"
  bool operator==(const BookRow&) const = default;
};

// The rows of a pair's book: bids by falling price, offers by rising price,
// own orders marked, each with its share of the deeper side (0 to 1). The
// phone-style price is the mobile form of the exact price; the desktop's
// goes through the quote asset's minimal units.
std::vector<BookRow> book_rows(const std::vector<pb::PublicOrder>& orders, const std::set<std::uint64_t>& own,
                               const AssetMap& assets, bool phone = false);

class OrderBookModel : public RowsModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    BidPresentRole = Qt::UserRole + 1,
    BidOwnRole,
    BidAmountRole,
    BidPriceRole,
    BidPercentRole,
    BidEmptyTextRole,
    AskPresentRole,
    AskOwnRole,
    AskAmountRole,
    AskPriceRole,
    AskPercentRole,
    AskEmptyTextRole,
  };
  explicit OrderBookModel(QObject* parent = nullptr);
  void set_rows(std::vector<BookRow> rows);
  const std::vector<BookRow>& rows() const { return rows_; }
  int count() const { return static_cast<int>(rows_.size()); }
  // The order of a half-row (0 when the slot is empty).
  Q_INVOKABLE QString orderIdAt(int row, bool bid) const;

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  std::vector<BookRow> rows_;
};

// One working order with the moment it was first seen (its time left counts from there).
struct OwnOrderRow {
  pb::OwnOrder order;
  std::int64_t placed_ms = 0;
};

class OwnOrdersModel : public RowsModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    OrderIdRole = Qt::UserRole + 1,
    ProductRole,
    AmountRole,
    AmountTickerRole,
    PriceRole,
    PriceTickerRole,
    TotalRole,
    SideRole,
    SellRole,
    OrderTypeRole,
    TwoStepRole,
    ExpiryRole,
    ExpiringRole,
    CanCopyRole,
    CanEditRole,
    ExclamationRole,
    QuestionRole,
    IsAmpRole,
    AmountAssetIdRole,
    PriceAssetIdRole,
    // The phone-style texts and the kind of market.
    AmountMobileRole,
    PriceMobileRole,
    TotalMobileRole,
    MarketTypeRole,
  };
  explicit OwnOrdersModel(QObject* parent = nullptr);
  void set_clock(std::function<std::int64_t()> now_ms) { now_ms_ = std::move(now_ms); }
  void set_rows(std::vector<OwnOrderRow> rows, const AssetMap& assets);
  // Re-reads the time left of every row (the 1-second tick).
  void tick();
  const std::vector<OwnOrderRow>& rows() const { return rows_; }
  int count() const { return static_cast<int>(shown_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  struct Shown {
    OwnOrderRow row;
    OwnOrderView view;
    bool operator==(const Shown& o) const {
      return row.order.SerializeAsString() == o.row.order.SerializeAsString() && row.placed_ms == o.row.placed_ms &&
             view.amountTicker == o.view.amountTicker && view.priceTicker == o.view.priceTicker &&
             view.amountString == o.view.amountString && view.priceString == o.view.priceString;
    }
  };
  std::vector<OwnOrderRow> rows_;
  std::vector<Shown> shown_;
  std::function<std::int64_t()> now_ms_;
  QTimer timer_;
};

class HistoryModel : public RowsModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    DateRole = Qt::UserRole + 1,
    TypeRole,
    SentRole,
    SentTickerRole,
    ReceivedRole,
    ReceivedTickerRole,
    StatusRole,
    StatusDescriptionRole,
    TxidRole,
  };
  explicit HistoryModel(QObject* parent = nullptr) : RowsModel(parent) {}
  void set_rows(std::vector<pb::HistoryOrder> rows, const AssetMap& assets);
  int count() const { return static_cast<int>(rows_.size()); }

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

 signals:
  void countChanged();

 private:
  struct Row {
    pb::HistoryOrder o;
    bool operator==(const Row& x) const { return o.SerializeAsString() == x.o.SerializeAsString(); }
  };
  std::vector<Row> rows_;
  AssetMap assets_;
};

}  // namespace app::providers::market

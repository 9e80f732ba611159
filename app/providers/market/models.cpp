/*
 * Turns order data into list rows and keeps three Qt list models up to date without resets.
 * `book_rows` builds rows in the form the order book's `set_rows` takes, own orders are formatted
 * inside their `set_rows`, and history cells are formatted only when `data` reads them. All three
 * `set_rows` pass through `apply_rows`, which compares the old list with the new one and announces
 * the differences. Views then read single cells through `data`, using the names that `roleNames`
 * gives. Own orders also run a timer that makes views re-read the time left.
 */
#include "app/providers/market/models.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace app::providers::market {

namespace {

QString qstr(const std::string& s) { return QString::fromStdString(s); }

// Turns `old` into `fresh` with row changes: changed rows in place, then the
// extra rows added or removed at the end.
template <class Model, class Row, class Apply>
void apply_rows(Model& model, std::vector<Row>& old, std::vector<Row> fresh, Apply&& assign) {
  // Rows are matched by position, not by identity, so an order inserted at the top makes the rows
  // below it differ. With 5 old and 3 fresh rows `common` is 3: rows 0 to 2 are compared, rows 3
  // and 4 are removed.
  const std::size_t common = std::min(old.size(), fresh.size());
  // `first` equal to `common` means that nothing differs. The loop finds one span from the first
  // difference to the last, so equal rows in between are announced too: differences at 1 and 4
  // give 1 to 4.
  std::size_t first = common, last = 0;
  for (std::size_t i = 0; i < common; ++i) {
    if (!(old[i] == fresh[i])) {
      first = std::min(first, i);
      last = i;
    }
  }
  // Qt expects the list to shrink strictly between begin and end, and the last row of the range is
  // inclusive, hence the minus 1.
  if (fresh.size() < old.size()) {
    model.begin_remove(static_cast<int>(fresh.size()), static_cast<int>(old.size()) - 1);
    old.resize(fresh.size());
    model.end_remove();
  }
  // Equal rows are assigned as well: a row's equality may look at only some of its fields, as in
  // `Shown`, and the rest must still be taken over. The comparison has to be finished by now,
  // since `assign` moves out of `fresh`.
  for (std::size_t i = 0; i < common; ++i) assign(old[i], fresh[i]);
  if (first < common) model.changed_rows(static_cast<int>(first), static_cast<int>(last));
  if (fresh.size() > old.size()) {
    // `from` is saved because `old` grows in the loop below. 2 old and 5 fresh rows announce 2 to
    // 4.
    const std::size_t from = old.size();
    model.begin_insert(static_cast<int>(from), static_cast<int>(fresh.size()) - 1);
    for (std::size_t i = from; i < fresh.size(); ++i) old.push_back(std::move(fresh[i]));
    model.end_insert();
  }
}

}  // namespace

std::vector<BookRow> book_rows(const std::vector<pb::PublicOrder>& orders, const std::set<std::uint64_t>& own,
                               const AssetMap& assets, bool phone) {
  // The lists point into `orders`, which has to outlive only this call, as the rows hold their own
  // texts.
  std::vector<const pb::PublicOrder*> bids, asks;
  for (const auto& o : orders) (o.trade_dir() == pb::BUY ? bids : asks).push_back(&o);
  // The sort is stable, so orders at the same price keep the order in which they came in.
  std::stable_sort(bids.begin(), bids.end(), [](auto* a, auto* b) { return a->price() > b->price(); });
  std::stable_sort(asks.begin(), asks.end(), [](auto* a, auto* b) { return a->price() < b->price(); });
  wallet_state::BigInt bid_sum = 0, ask_sum = 0;
  for (auto* o : bids) bid_sum += o->amount();
  for (auto* o : asks) ask_sum += o->amount();
  // Both sides are measured against the larger of the two sums, so their bars can be compared.
  // Bids of 3 and 1 against one offer of 2 give a depth of 4: the bids take 0.75 and 0.25, the
  // offer 0.5.
  const Decimal depth(std::max(bid_sum, ask_sum), 0);
  const AssetUtils utils(assets);
  auto side = [&](const pb::PublicOrder* o) {
    BookSide s;
    s.present = true;
    s.own = own.contains(o->order_id().id());
    s.twoStep = o->two_step();
    s.orderId = o->order_id().id();
    const int bp = utils.getPrecisionForAssetId(o->asset_pair().base());
    const int qp = utils.getPrecisionForAssetId(o->asset_pair().quote());
    s.amount = AmountToString::amountToString({static_cast<std::int64_t>(o->amount()), false, bp, false, false});
    const Decimal price = Decimal::from_double(o->price()).value_or(Decimal{});
    // The desktop price is rounded to the quote precision first: 1.234 at precision 2 becomes 123
    // units. A price that does not fit the unit type shows as 0.
    s.price = phone ? AmountToString::amountToMobileFormatted(price, qp)
                    : AmountToString::amountToString({price.round(qp).to_units(qp).value_or(0), false, qp, false, true});
    if (!depth.is_zero()) {
      // Divided as a percentage with 4 decimals, then scaled down: 1 of 3 gives 33.3333 and ends
      // as 0.333333.
      const Decimal p = Decimal::divide(Decimal(wallet_state::BigInt(o->amount()) * 100, 0), depth, 4);
      s.percent = p.to_double() / 100.0;
    }
    return s;
  };
  // At least one row is made even for an empty book, because row 0 carries the two empty-text
  // flags. The shorter side leaves its slots with `present` false.
  const std::size_t n = std::max<std::size_t>({bids.size(), asks.size(), 1});
  std::vector<BookRow> rows(n);
  for (std::size_t i = 0; i < n; ++i) {
    if (i < bids.size()) rows[i].bid = side(bids[i]);
    if (i < asks.size()) rows[i].ask = side(asks[i]);
  }
  rows[0].bidEmptyText = bids.empty();
  rows[0].askEmptyText = asks.empty();
  return rows;
}

// Starts in the state that `book_rows` gives for no orders: one row without a bid or an offer,
// both empty texts on.
OrderBookModel::OrderBookModel(QObject* parent) : RowsModel(parent) { rows_.resize(1); rows_[0] = {{}, {}, true, true}; }

void OrderBookModel::set_rows(std::vector<BookRow> rows) {
  // The count is taken before the update, so that `countChanged` fires only when the number of
  // rows differs and only after the new rows are in place.
  const int before = count();
  apply_rows(*this, rows_, std::move(rows), [](BookRow& a, BookRow& b) { a = std::move(b); });
  if (count() != before) emit countChanged();
}

// A row out of range and an empty slot both give an empty string, so callers can test for that
// instead of for an id.
QString OrderBookModel::orderIdAt(int row, bool bid) const {
  if (row < 0 || row >= count()) return {};
  const BookSide& s = bid ? rows_[row].bid : rows_[row].ask;
  return s.present ? QString::number(s.orderId) : QString();
}

QVariant OrderBookModel::data(const QModelIndex& index, int role) const {
  // An index may outlive the row it was made for, so the row is checked against the present count.
  if (!index.isValid() || index.row() >= count()) return {};
  const BookRow& r = rows_[index.row()];
  switch (role) {
    case BidPresentRole: return r.bid.present;
    case BidOwnRole: return r.bid.own;
    case BidAmountRole: return qstr(r.bid.amount);
    case BidPriceRole: return qstr(r.bid.price);
    case BidPercentRole: return r.bid.percent;
    case BidEmptyTextRole: return r.bidEmptyText;
    case AskPresentRole: return r.ask.present;
    case AskOwnRole: return r.ask.own;
    case AskAmountRole: return qstr(r.ask.amount);
    case AskPriceRole: return qstr(r.ask.price);
    case AskPercentRole: return r.ask.percent;
    case AskEmptyTextRole: return r.askEmptyText;
  }
  return {};
}

// These names are what delegates bind to; a role missing here cannot be reached by name from QML.
QHash<int, QByteArray> OrderBookModel::roleNames() const {
  return {{BidPresentRole, "bidPresent"}, {BidOwnRole, "bidOwn"},         {BidAmountRole, "bidAmount"},
          {BidPriceRole, "bidPrice"},     {BidPercentRole, "bidPercent"}, {BidEmptyTextRole, "bidEmptyText"},
          {AskPresentRole, "askPresent"}, {AskOwnRole, "askOwn"},         {AskAmountRole, "askAmount"},
          {AskPriceRole, "askPrice"},     {AskPercentRole, "askPercent"}, {AskEmptyTextRole, "askEmptyText"}};
}

// The clock is a function so that `set_clock` can replace it. The timer is only set up here;
// `set_rows` starts it.
OwnOrdersModel::OwnOrdersModel(QObject* parent)
    : RowsModel(parent), now_ms_([] { return QDateTime::currentMSecsSinceEpoch(); }) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &OwnOrdersModel::tick);
}

void OwnOrdersModel::set_rows(std::vector<OwnOrderRow> rows, const AssetMap& assets) {
  std::vector<Shown> fresh;
  fresh.reserve(rows.size());
  // The view is built once per update instead of on each read. This has to come before `rows` is
  // moved away below.
  for (const auto& r : rows) fresh.push_back({r, own_order_view(r.order, assets)});
  rows_ = std::move(rows);
  // `count` reads `shown_`, not `rows_`, so it still gives the old number here.
  const int before = count();
  apply_rows(*this, shown_, std::move(fresh), [](Shown& a, Shown& b) { a = std::move(b); });
  if (count() != before) emit countChanged();
  // The timer runs only while some order has a lifetime. A running timer is left alone, since
  // starting it again on every update would push the next tick back.
  const bool timed = std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r.order.ttl_seconds() != 0; });
  if (timed && !timer_.isActive()) timer_.start();
  if (!timed) timer_.stop();
}

void OwnOrdersModel::tick() {
  // With no rows the last index below would be -1, which is not a valid index.
  if (shown_.empty()) return;
  // Only the two roles that depend on the clock are announced, so a tick does not make views
  // re-read the other texts.
  emit dataChanged(index(0), index(count() - 1), {ExpiryRole, ExpiringRole});
}

QVariant OwnOrdersModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(shown_.size())) return {};
  const Shown& s = shown_[index.row()];
  const auto& o = s.row.order;
  const auto& v = s.view;
  switch (role) {
    case OrderIdRole: return QString::number(o.order_id().id());
    case ProductRole: return qstr(v.productName);
    case AmountRole: return qstr(v.amountString);
    case AmountTickerRole: return qstr(v.amountTicker);
    case PriceRole: return qstr(v.priceString);
    case PriceTickerRole: return qstr(v.priceTicker);
    case TotalRole: return qstr(v.total);
    case SideRole: return o.trade_dir() == pb::SELL ? tr("Sell") : tr("Buy");
    case SellRole: return o.trade_dir() == pb::SELL;
    case OrderTypeRole: return v.isPrivate ? tr("Private") : tr("Public");
    case TwoStepRole: return v.twoStep ? tr("Offline") : tr("Online");
    case ExpiryRole: return qstr(own_order_expiry(o, s.row.placed_ms, now_ms_()));
    case ExpiringRole: {
      // `own_order_ttl` gives nothing both for an order without a lifetime and for one past its
      // end; the test of `ttl_seconds` below tells them apart. 6 seconds left is not marked, 5 is,
      // and an unlimited order never is.
      const auto left = own_order_ttl(o, s.row.placed_ms, now_ms_());
      // An order past its end stays marked until the server removes it.
      return o.ttl_seconds() != 0 && (!left || *left <= 5);
    }
    case CanCopyRole: return v.isPrivate;
    case CanEditRole: return !v.twoStep;
    case ExclamationRole: return v.exclamationMark;
    case QuestionRole: return v.questionMark;
    case IsAmpRole: return v.isAmp;
    case AmountAssetIdRole: return qstr(v.amountAssetId);
    case PriceAssetIdRole: return qstr(v.priceAssetId);
    case AmountMobileRole: return qstr(v.amountMobileString);
    case PriceMobileRole: return qstr(v.priceMobileString);
    case TotalMobileRole: return qstr(v.totalMobileString);
    case MarketTypeRole: return qstr(pb::MarketType_Name(v.marketType));
  }
  return {};
}

QHash<int, QByteArray> OwnOrdersModel::roleNames() const {
  return {{OrderIdRole, "orderId"},   {ProductRole, "productName"}, {AmountRole, "amountString"},
          {AmountTickerRole, "amountTicker"}, {PriceRole, "priceString"}, {PriceTickerRole, "priceTicker"},
          {TotalRole, "total"},       {SideRole, "sideText"},       {SellRole, "sell"},
          {OrderTypeRole, "orderTypeText"}, {TwoStepRole, "twoStepText"}, {ExpiryRole, "expiry"},
          {ExpiringRole, "expiring"}, {CanCopyRole, "canCopy"},     {CanEditRole, "canEdit"},
          {ExclamationRole, "exclamationMark"}, {QuestionRole, "questionMark"},
          {IsAmpRole, "isAmp"}, {AmountAssetIdRole, "amountAssetId"}, {PriceAssetIdRole, "priceAssetId"},
          {AmountMobileRole, "amountMobileString"}, {PriceMobileRole, "priceMobileString"},
          {TotalMobileRole, "totalMobileString"}, {MarketTypeRole, "marketType"}};
}

void HistoryModel::set_rows(std::vector<pb::HistoryOrder> rows, const AssetMap& assets) {
  // Tickers and precisions are looked up in `assets_` when a cell is read, so a new asset map can
  // change the text of rows whose orders are the same.
  const bool assets_changed = !(assets_ == assets);
  // Stored before the rows are updated, because views may read cells while the row signals are
  // sent.
  assets_ = assets;
  std::vector<Row> fresh;
  fresh.reserve(rows.size());
  for (auto& r : rows) fresh.push_back({std::move(r)});
  const int before = count();
  apply_rows(*this, rows_, std::move(fresh), [](Row& a, Row& b) { a = std::move(b); });
  // `apply_rows` announces only differing orders, so after an asset change all rows are announced
  // here. The count test avoids a last row of -1.
  if (assets_changed && count() > 0) changed_rows(0, count() - 1);
  if (count() != before) emit countChanged();
}

namespace {
// The assets of a past order's two amounts, for their icons.
constexpr int kSentAssetIdRole = HistoryModel::TxidRole + 1;
// Both numbers follow the enum's last role. A role added after `TxidRole` would take the same
// value, so these offsets must then move on.
constexpr int kReceivedAssetIdRole = HistoryModel::TxidRole + 2;
}  // namespace

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= count()) return {};
  const auto& o = rows_[index.row()].o;
  const AssetUtils utils(assets_);
  // Either pointer is null when the map does not hold the asset; its ticker is then an empty text.
  const pb::Asset* base = assets_.find(o.asset_pair().base());
  const pb::Asset* quote = assets_.find(o.asset_pair().quote());
  switch (role) {
    // The order id doubles as its time in milliseconds, so no separate time field is read.
    case DateRole: return qstr(history_date(static_cast<std::int64_t>(o.id())));
    case TypeRole: return o.trade_dir() == pb::SELL ? tr("Sell") : tr("Buy");
    case SentRole:
      return qstr(AmountToString::amountToString({static_cast<std::int64_t>(o.base_amount()), false,
                                               utils.getPrecisionForAssetId(o.asset_pair().base()), true, false}));
    case SentTickerRole: return base ? qstr(base->ticker()) : QString();
    case ReceivedRole:
      return qstr(AmountToString::amountToString({static_cast<std::int64_t>(o.quote_amount()), false,
                                               utils.getPrecisionForAssetId(o.asset_pair().quote()), true, false}));
    case ReceivedTickerRole: return quote ? qstr(quote->ticker()) : QString();
    case StatusRole: {
      // An unknown status has an empty key and shows as an empty text without a translation
      // lookup. Translating on each read lets a row follow the language in use at that time.
      const auto t = hist_status_text(o.status());
      return t.empty() ? QString() : QCoreApplication::translate("HistoryModel", t.c_str());
    }
    case StatusDescriptionRole: {
      const auto t = hist_status_description(o.status());
      return t.empty() ? QString() : QCoreApplication::translate("HistoryModel", t.c_str());
    }
    case TxidRole: return qstr(o.txid());
    case kSentAssetIdRole: return qstr(o.asset_pair().base());
    case kReceivedAssetIdRole: return qstr(o.asset_pair().quote());
  }
  return {};
}

QHash<int, QByteArray> HistoryModel::roleNames() const {
  return {{DateRole, "date"},         {TypeRole, "typeText"},         {SentRole, "sentAmount"},
          {SentTickerRole, "sentTicker"}, {ReceivedRole, "receivedAmount"}, {ReceivedTickerRole, "receivedTicker"},
          {StatusRole, "statusText"}, {StatusDescriptionRole, "statusDescription"}, {TxidRole, "txid"},
          {kSentAssetIdRole, "sentAssetId"}, {kReceivedAssetIdRole, "receivedAssetId"}};
}

}  // namespace app::providers::market

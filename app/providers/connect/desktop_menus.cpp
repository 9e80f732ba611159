/*
 * Turns the request store into what the desktop toolbar's two menus show, and passes the user's
 * clicks back to the store and the acceptance. A store change goes through `on_store_changed`,
 * which decides whether the notifications menu opens or closes and then calls `refresh`;
 * acceptance changes and the one-second timer go to `refresh` directly. `refresh` builds a fresh
 * set of rows from the store, and `NotificationListModel::sync` works out the row changes from the
 * old set. The clicks do not touch the rows themselves: they change the store or the acceptance,
 * whose signals bring the rows up to date.
 */
#include "app/providers/connect/desktop_menus.h"

#include <algorithm>
#include <set>

#include "base/log.h"

namespace app::providers::connect {

namespace {
constexpr std::string_view kDesktopMenusTarget = "app::providers::connect::desktop_menus";
// The menu's header and gaps around the newest card, and its empty height.
constexpr int kMenuChrome = 58;
constexpr int kEmptyMenuHeight = 163;
}  // namespace

// Shared by `menu_height` and the `itemHeight` field that `refresh` writes, so the menu is sized
// with the same numbers as the card inside it.
int notification_item_height(NotificationKind kind, bool cancelled) {
  if (kind == NotificationKind::sign) return cancelled ? 110 : 560;
  return cancelled ? 182 : 358;
}

// The list is flat: only the invalid root index has children, so a row asked for its own children
// answers 0.
int NotificationListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

// An index outside the rows or an unlisted role gives an invalid QVariant. The lists and the fee
// texts have typed defaults, so a row without those keys gives an empty list or string instead of
// an undefined value.
QVariant NotificationListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
  const auto& f = rows_[static_cast<std::size_t>(index.row())].fields;
  switch (role) {
    case NotificationIdRole: return f.value("id");
    case KindRole: return f.value("kind");
    case ReqIdRole: return f.value("reqId");
    case OriginRole: return f.value("origin");
    case CancelledRole: return f.value("cancelled");
    case TtlRole: return f.value("ttl");
    case AcceptingRole: return f.value("accepting");
    case BalancesRole: return f.value("balances", QVariantList{});
    case RecipientsRole: return f.value("recipients", QVariantList{});
    case NetworkFeeRole: return f.value("networkFee", QString());
    case NetworkTickerRole: return f.value("networkTicker", QString());
    case PolicyAssetIdRole: return f.value("policyAssetId", QString());
    case ItemHeightRole: return f.value("itemHeight");
    default: return {};
  }
}

// These are the names a QML delegate binds to. The field `id` is published as `notificationId`,
// since `id` is a reserved word in QML.
QHash<int, QByteArray> NotificationListModel::roleNames() const {
  return {{NotificationIdRole, "notificationId"}, {KindRole, "kind"},
          {ReqIdRole, "reqId"},                   {OriginRole, "origin"},
          {CancelledRole, "cancelled"},           {TtlRole, "ttl"},
          {AcceptingRole, "accepting"},           {BalancesRole, "balances"},
          {RecipientsRole, "recipients"},         {NetworkFeeRole, "networkFee"},
          {NetworkTickerRole, "networkTicker"},   {PolicyAssetIdRole, "policyAssetId"},
          {ItemHeightRole, "itemHeight"}};
}

// Works in two passes: rows whose id is gone are removed, then `next` is walked from the front to
// update or insert. With rows 3, 2 and next 4, 3, row 2 is removed, 4 is inserted at 0, and 3 then
// matches at 1 and keeps its delegate. Before step i, the first i rows already carry the ids of
// the first i entries of `next`, which is why inserting at i stays within the list.
void NotificationListModel::sync(std::vector<Row> next) {
  const int before = count();
  std::set<std::int64_t> keep;
  for (const auto& r : next) keep.insert(r.id);
  // Runs from the back so that an erase does not shift the rows still to be checked.
  for (int i = count() - 1; i >= 0; --i) {
    if (!keep.contains(rows_[static_cast<std::size_t>(i)].id)) {
      beginRemoveRows({}, i, i);
      rows_.erase(rows_.begin() + i);
      endRemoveRows();
    }
  }
  for (std::size_t i = 0; i < next.size(); ++i) {
    const int row = static_cast<int>(i);
    if (i < rows_.size() && rows_[i].id == next[i].id) {
      // Unchanged rows emit nothing. This matters because `refresh` may run once a second, when
      // often only the time left differs.
      if (rows_[i].fields != next[i].fields) {
        rows_[i].fields = next[i].fields;
        emit dataChanged(index(row), index(row));
      }
      continue;
    }
    // Looks for the id further down the old rows, which would mean a move and not an arrival. The
    // `min` keeps the start iterator within the list once i has passed its end.
    const bool later = std::any_of(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(i, rows_.size())),
                                   rows_.end(), [&](const Row& r) { return r.id == next[i].id; });
    if (later) {
      // The store never reorders; should it, the rows follow it whole.
      beginResetModel();
      rows_ = std::move(next);
      endResetModel();
      if (count() != before) emit countChanged();
      return;
    }
    beginInsertRows({}, row, row);
    rows_.insert(rows_.begin() + row, next[i]);
    endInsertRows();
  }
  if (count() != before) emit countChanged();
}

DesktopConnectMenus::DesktopConnectMenus(DesktopMenusDeps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)) {
  auto& c = deps_.connect;
  connect(&c.notifications(), &Notifications::changed, this, &DesktopConnectMenus::on_store_changed);
  connect(&c.acceptance(), &SignerAcceptance::changed, this, &DesktopConnectMenus::refresh);
  // The selected id itself is not used here; a selection only opens the menu.
  connect(&c.notifications(), &Notifications::menuSelectionChanged, this, [this] {
    // A clicked desktop notification opens the menu; the order is taken once.
    auto& store = deps_.connect.notifications();
    if (!store.menuSelection()) return;
    // Clearing the selection emits the same signal again, and the nested call ends at the check
    // above. It also lets a later click on the same notification count as a change.
    store.setMenuSelection(std::nullopt);
    set_notifications_open(true);
  });
  connect(&deps_.view, &ConnectView::changed, this, [this] {
    // Keeps the rule of `toggleConnections` that the menu is not open without a session: it closes
    // when the last session goes.
    if (connections_open_ && !has_sessions()) {
      connections_open_ = false;
    }
    emit changed();
  });
  // The time-to-live lines count down once a second while a request has one.
  tick_.setInterval(1000);
  connect(&tick_, &QTimer::timeout, this, &DesktopConnectMenus::refresh);
  refresh();
}

bool DesktopConnectMenus::has_notifications() const { return !deps_.connect.notifications().list().empty(); }

bool DesktopConnectMenus::active() const { return deps_.connect.notifications().active_notifications(); }

int DesktopConnectMenus::pending_count() const { return deps_.connect.notifications().pending_badge_count(); }

// Follows the front entry, which is the newest. A waiting sign request gives 560 + 58 = 618, a
// withdrawn connect request 182 + 58 = 240, and an empty list 163 with no chrome added.
int DesktopConnectMenus::menu_height() const {
  const auto& list = deps_.connect.notifications().list();
  if (list.empty()) return kEmptyMenuHeight;
  return notification_item_height(list.front().kind, list.front().canceled()) + kMenuChrome;
}

bool DesktopConnectMenus::has_sessions() const { return deps_.view.session_count() > 0; }

void DesktopConnectMenus::toggleNotifications() { set_notifications_open(!notifications_open_); }

void DesktopConnectMenus::closeNotifications() { set_notifications_open(false); }

void DesktopConnectMenus::toggleConnections() {
  // Only opening needs a session; closing is possible in any case.
  if (!connections_open_ && !has_sessions()) return;
  connections_open_ = !connections_open_;
  emit changed();
}

void DesktopConnectMenus::closeConnections() {
  if (!connections_open_) return;
  connections_open_ = false;
  emit changed();
}

void DesktopConnectMenus::clearAll() {
  // The menu stays open on its empty list.
  was_active_ = false;
  // The store emits its change during this call. With `was_active_` already false,
  // `on_store_changed` sees no step from waiting to not waiting and leaves the menu open.
  deps_.connect.notifications().clearAll();
}

// Works for a withdrawn card too: the store then sends no answer and just removes the entry.
void DesktopConnectMenus::reject(qint64 id) {
  base::log::info(kDesktopMenusTarget, "request {} refused from the menu", id);
  deps_.connect.notifications().reject(id);
}

void DesktopConnectMenus::accept(qint64 id) {
  // A copy of the entry, so its ids stay valid even if the store's list changes while the
  // acceptance runs. A click on a card that has gone or was withdrawn meanwhile does nothing.
  auto n = deps_.connect.notifications().getNotification(id);
  if (!n || n->canceled()) return;
  deps_.connect.acceptance().accept(n->id, n->reqId);
}

void DesktopConnectMenus::set_notifications_open(bool open) {
  if (notifications_open_ == open) return;
  notifications_open_ = open;
  emit changed();
}

void DesktopConnectMenus::on_store_changed() {
  // The menu opens when a new request arrives and closes when the last
  // one stops; in between only the user opens and closes it.
  const bool now_active = active();
  bool arrived = false;
  for (const auto& n : deps_.connect.notifications().list()) {
    // The store's ids only grow, so an id above `newest_seen_` is a request not met before. With
    // `newest_seen_` at 4 and waiting ids 6 and 5, entry 6 counts as the arrival and raises the
    // mark to 6. A menu the user closed therefore stays closed while older requests change.
    if (!n.canceled() && n.id > newest_seen_) {
      arrived = true;
      newest_seen_ = n.id;
    }
  }
  if (arrived) set_notifications_open(true);
  // Acts on the change from waiting to none, not on the state, so a menu the user opened on
  // withdrawn cards or an empty list is not shut by the next store change.
  if (was_active_ && !now_active) set_notifications_open(false);
  was_active_ = now_active;
  refresh();
}

void DesktopConnectMenus::refresh() {
  auto& store = deps_.connect.notifications();
  const auto assets = deps_.assets ? deps_.assets() : std::map<std::string, pb::Asset>{};
  const auto policy = deps_.policy_asset ? deps_.policy_asset() : std::string();
  std::vector<NotificationListModel::Row> rows;
  bool counting = false;
  for (const auto& n : store.list()) {
    const auto left = store.remainingSeconds(n.id);
    // Withdrawn entries and those without a deadline have no time left to show, so they do not
    // keep the timer going.
    counting = counting || left.has_value();
    auto fields = request_fields(n, assets, policy, left);
    fields.insert("cancelled", n.canceled());
    fields.insert("accepting", deps_.connect.acceptance().inProgress(n.reqId));
    fields.insert("itemHeight", notification_item_height(n.kind, n.canceled()));
    rows.push_back({n.id, std::move(fields)});
  }
  model_.sync(std::move(rows));
  // Starting a running QTimer begins its interval anew, so frequent refreshes would keep pushing
  // the next tick away without this check.
  if (counting && !tick_.isActive()) tick_.start();
  if (!counting) tick_.stop();
  emit changed();
}

}  // namespace app::providers::connect

#include "app/state/navigator.h"

#include <QVariantMap>

namespace app::state {

QString ScreenRegistry::source(const QString& screen) const {
  auto it = sources_.find(screen);
  return it == sources_.end() ? placeholder_ : it->second;
}

namespace {

const char* kind_text(Route::Kind kind) {
  switch (kind) {
    case Route::Kind::page: return "page";
    case Route::Kind::popup: return "popup";
    case Route::Kind::dialog: return "dialog";
  }
  return "page";
}

// The first route that is drawn: everything from the top-most opaque route
// up. Only a dialog lets the route beneath show through.
std::size_t first_shown(const std::vector<Route>& stack) {
  std::size_t first = 0;
  for (std::size_t i = 0; i < stack.size(); ++i) {
    if (stack[i].kind != Route::Kind::dialog) first = i;
  }
  return first;
}

}  // namespace

RouteRows::RouteRows(const ScreenRegistry& screens, QObject* parent) : QAbstractListModel(parent), screens_(screens) {}

int RouteRows::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant RouteRows::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case routeIdRole: return row.id;
    case routeNameRole: return row.route.name;
    case screenRole: return row.route.screen;
    case sourceRole: return screens_.source(row.route.screen);
    case kindRole: return QString::fromLatin1(kind_text(row.route.kind));
    case dismissibleRole: return row.route.barrierDismissible;
    case shownRole: return row.shown;
    case isTopRole: return row.top;
    case enteringRole: return row.entering;
    case leavingRole: return row.leaving;
    default: return {};
  }
}

QHash<int, QByteArray> RouteRows::roleNames() const {
  return {{routeIdRole, "routeId"},   {routeNameRole, "routeName"},     {screenRole, "screen"},
          {sourceRole, "source"},     {kindRole, "kind"},               {dismissibleRole, "dismissible"},
          {shownRole, "shown"},       {isTopRole, "isTop"},             {enteringRole, "entering"},
          {leavingRole, "leaving"}};
}

void RouteRows::remove_row(std::size_t i) {
  const int at = static_cast<int>(i);
  beginRemoveRows({}, at, at);
  rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(i));
  endRemoveRows();
}

void RouteRows::exitEnded(int routeId) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].id != routeId) continue;
    if (!rows_[i].leaving) return;
    remove_row(i);
    emit countChanged();
    return;
  }
}

void RouteRows::follow(const std::vector<Route>& stack) {
  const int before = count();
  // The rows of the current stack, bottom first.
  std::vector<std::size_t> live;
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!rows_[i].leaving) live.push_back(i);
  }
  std::size_t kept = 0;
  while (kept < live.size() && kept < stack.size() && rows_[live[kept]].route == stack[kept]) ++kept;

  // The routes above the shared part leave: drawn ones play their exit,
  // covered ones go now (top down, so the indexes below stay valid).
  for (std::size_t k = live.size(); k-- > kept;) {
    Row& row = rows_[live[k]];
    if (row.shown) {
      row.leaving = true;
      row.top = false;
      row.entering = false;
      const QModelIndex at = index(static_cast<int>(live[k]));
      emit dataChanged(at, at, {leavingRole, isTopRole, enteringRole});
    } else {
      remove_row(live[k]);
    }
  }
  live.resize(kept);

  // The new routes go on top of every row; only the new top comes in with its entrance.
  const std::size_t drawn_from = first_shown(stack);
  if (kept < stack.size()) {
    const int first = count();
    beginInsertRows({}, first, first + static_cast<int>(stack.size() - kept) - 1);
    for (std::size_t i = kept; i < stack.size(); ++i) {
      const bool top = i + 1 == stack.size();
      rows_.push_back(Row{next_id_++, stack[i], i >= drawn_from, top, top, false});
      live.push_back(rows_.size() - 1);
    }
    endInsertRows();
  }

  // What the routes that stayed show now.
  for (std::size_t k = 0; k < live.size(); ++k) {
    Row& row = rows_[live[k]];
    const bool shown = k >= drawn_from;
    const bool top = k + 1 == live.size();
    if (row.shown == shown && row.top == top) continue;
    row.shown = shown;
    row.top = top;
    const QModelIndex at = index(static_cast<int>(live[k]));
    emit dataChanged(at, at, {shownRole, isTopRole});
  }
  if (count() != before) emit countChanged();
}

Navigator::Navigator(QString name, const ScreenRegistry& screens, QObject* parent)
    : QObject(parent), name_(std::move(name)), screens_(screens), rows_(screens, this) {}

void Navigator::set_stack(std::vector<Route> stack) {
  if (stack == stack_) return;
  const std::size_t top = stack.size() - 1;
  top_entering_ = !stack.empty() && (top >= stack_.size() || !(stack_[top] == stack[top]));
  stack_ = std::move(stack);
  rows_.follow(stack_);
  emit stackChanged();
}

void Navigator::push_clear(Route r) { set_stack({std::move(r)}); }

void Navigator::push_keep_first(Route r) {
  std::vector<Route> next;
  if (!stack_.empty()) next.push_back(stack_.front());
  next.push_back(std::move(r));
  set_stack(std::move(next));
}

void Navigator::replace_first(Route r) { set_stack({std::move(r)}); }

void Navigator::push(Route r) {
  stack_.push_back(std::move(r));
  top_entering_ = true;
  rows_.follow(stack_);
  emit stackChanged();
}

void Navigator::pop() {
  if (stack_.size() <= 1) return;
  stack_.pop_back();
  top_entering_ = false;
  rows_.follow(stack_);
  emit stackChanged();
}

QVariantList Navigator::pages() const {
  const std::size_t drawn_from = first_shown(stack_);
  QVariantList out;
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    const Route& r = stack_[i];
    out.push_back(QVariantMap{
        {QStringLiteral("route"), r.name},
        {QStringLiteral("screen"), r.screen},
        {QStringLiteral("source"), screens_.source(r.screen)},
        {QStringLiteral("kind"), QString::fromLatin1(kind_text(r.kind))},
        {QStringLiteral("dismissible"), r.barrierDismissible},
        {QStringLiteral("shown"), i >= drawn_from},
        {QStringLiteral("isTop"), i + 1 == stack_.size()},
        {QStringLiteral("entering"), top_entering_ && i + 1 == stack_.size()},
    });
  }
  return out;
}

}  // namespace app::state

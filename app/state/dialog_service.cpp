#include "app/state/dialog_service.h"

#include <algorithm>

namespace app::state {

Async<QVariant> DialogService::show(const QString& kind, QVariantMap args) {
  return show_route(kind, std::move(args), QString(), Layer::root);
}

Async<QVariant> DialogService::show_route(const QString& kind, QVariantMap args, const QString& route, Layer layer) {
  return open_dialog(kind, std::move(args), route, layer).result;
}

DialogService::Opened DialogService::open_dialog(const QString& kind, QVariantMap args, const QString& route,
                                                 Layer layer) {
  Async<QVariant> result;
  if (!mounted_) {
    result.resolve(QVariant());
    return {0, result};
  }
  if (auto d = defaults_.find(kind); d != defaults_.end()) {
    for (auto it = d->second.begin(); it != d->second.end(); ++it) {
      if (!args.contains(it.key())) args.insert(it.key(), it.value());
    }
  }
  const int id = next_id_++;
  Entry e{id, kind, std::move(args), result, route, layer};
  if (layer == Layer::own) {
    // Above the other own dialogs, beneath every root dialog.
    auto at = std::find_if(open_.begin(), open_.end(), [](const Entry& x) { return x.layer == Layer::root; });
    open_.insert(at, std::move(e));
  } else {
    open_.push_back(std::move(e));
  }
  emit openChanged();
  return {id, result};
}

void DialogService::close_top_routes(Layer layer, const QString& route) {
  std::vector<Async<QVariant>> closed;
  for (;;) {
    auto top = std::find_if(open_.rbegin(), open_.rend(), [&](const Entry& x) { return x.layer == layer; });
    if (top == open_.rend() || top->route != route) break;
    closed.push_back(top->result);
    open_.erase(std::next(top).base());
  }
  if (closed.empty()) return;
  emit openChanged();
  for (auto& r : closed) r.resolve(QVariant());
}

std::vector<QString> DialogService::routes(Layer layer) const {
  std::vector<QString> out;
  for (const auto& e : open_) {
    if (e.layer == layer) out.push_back(e.route);
  }
  return out;
}

void DialogService::close(int id, const QVariant& result) {
  for (auto it = open_.begin(); it != open_.end(); ++it) {
    if (it->id != id) continue;
    auto answer = it->result;
    open_.erase(it);
    emit openChanged();
    answer.resolve(result);
    return;
  }
}

void DialogService::close_all() {
  auto closing = std::move(open_);
  open_.clear();
  if (!closing.empty()) emit openChanged();
  for (auto& e : closing) e.result.resolve(QVariant());
}

QVariantList DialogService::open() const {
  QVariantList out;
  for (const auto& e : open_) {
    QVariantMap m = e.args;
    m.insert("id", e.id);
    m.insert("kind", e.kind);
    m.insert("route", e.route);
    m.insert("layer", e.layer == Layer::own ? QStringLiteral("own") : QStringLiteral("root"));
    auto it = sources_.find(e.kind);
    m.insert("source", it == sources_.end() ? QStringLiteral("qrc:/Brevisto/Dialogs/MessageDialog.qml") : it->second);
    out.push_back(m);
  }
  return out;
}

int DialogRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant DialogRows::data(const QModelIndex& index, int role) const {
  if (role != Qt::UserRole || !index.isValid() || index.row() >= rows_.size()) return {};
  return rows_[index.row()];
}

QHash<int, QByteArray> DialogRows::roleNames() const { return {{Qt::UserRole, "entry"}}; }

void DialogRows::sync(const QVariantList& open) {
  const auto id_of = [](const QVariant& v) { return v.toMap().value(QStringLiteral("id")).toInt(); };
  const auto has = [&](const QVariantList& list, int id) {
    return std::any_of(list.begin(), list.end(), [&](const QVariant& v) { return id_of(v) == id; });
  };
  for (int i = static_cast<int>(rows_.size()) - 1; i >= 0; --i) {
    if (has(open, id_of(rows_[i]))) continue;
    beginRemoveRows({}, i, i);
    rows_.removeAt(i);
    endRemoveRows();
  }
  // The dialogs that stay keep their order, so the new ones go in at their places.
  for (int i = 0; i < open.size(); ++i) {
    if (i < rows_.size() && id_of(rows_[i]) == id_of(open[i])) continue;
    beginInsertRows({}, i, i);
    rows_.insert(i, open[i]);
    endInsertRows();
  }
}

void DialogService::set_mounted(bool m) {
  if (m == mounted_) return;
  mounted_ = m;
  emit mountedChanged();
}

}  // namespace app::state

#include "app/state/dialog_service.h"

namespace app::state {

Async<QVariant> DialogService::show(const QString& kind, QVariantMap args) {
  Async<QVariant> result;
  if (!mounted_) {
    result.resolve(QVariant());
    return result;
  }
  open_.push_back({next_id_++, kind, std::move(args), result});
  emit openChanged();
  return result;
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
    auto it = sources_.find(e.kind);
    m.insert("source", it == sources_.end() ? QStringLiteral("qrc:/Brevisto/Dialogs/MessageDialog.qml") : it->second);
    out.push_back(m);
  }
  return out;
}

void DialogService::set_mounted(bool m) {
  if (m == mounted_) return;
  mounted_ = m;
  emit mountedChanged();
}

}  // namespace app::state

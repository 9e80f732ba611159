#include "app/providers/wallet_state/icon_revisions.h"

#include <QJSEngine>

namespace app::providers::wallet_state {

void IconRevision::set_value(int value) {
  if (value == value_) return;
  value_ = value;
  emit valueChanged();
}

IconRevision* IconRevisions::of(const QString& assetId, QObject* owner) {
  IconRevision*& object = objects_[assetId];
  if (!object) {
    object = new IconRevision(values_.value(assetId), owner);
    // Handed to QML by a call, it would otherwise be the script engine's to delete.
    QJSEngine::setObjectOwnership(object, QJSEngine::CppOwnership);
  }
  return object;
}

void IconRevisions::bump(const QString& assetId) {
  const int next = ++values_[assetId];
  if (auto* object = objects_.value(assetId)) object->set_value(next);
}

}  // namespace app::providers::wallet_state

#pragma once
// The roots' routes as the test drivers find them in a window's item tree:
// the views that build them are not their QObject parents, and a route on
// its way out is named "leaving:" until its exit has played.

#include <QQuickItem>
#include <QString>

namespace app::test_support {

// Whether no route is on its way out and every shown one stands at full
// size and opacity.
inline bool routes_settled(QQuickItem* item) {
  if (!item->isVisible()) return true;
  const QString& name = item->objectName();
  if (name.startsWith(QLatin1String("leaving:"))) return false;
  if (name.startsWith(QLatin1String("route:"))) {
    const QQuickItem* route = item->parentItem();
    if (route && (route->scale() != 1.0 || route->opacity() != 1.0)) return false;
  }
  for (QQuickItem* child : item->childItems()) {
    if (!routes_settled(child)) return false;
  }
  return true;
}

// The visible item of this object name, pages and open popups alike; null
// when none. A route on its way out is still drawn but no longer the user's page.
inline QQuickItem* find_visible(QQuickItem* item, const QString& name) {
  if (!item->isVisible()) return nullptr;
  if (item->objectName() == name) return item;
  if (item->objectName().startsWith(QLatin1String("leaving:"))) return nullptr;
  for (QQuickItem* child : item->childItems()) {
    if (auto* found = find_visible(child, name)) return found;
  }
  return nullptr;
}

}  // namespace app::test_support

#pragma once
// Scroll positions of the long lists (market product lists, the phone-style
// transaction list), kept while the user stays in one main-page tab: the
// bucket empties when the open tab changes, and a new key makes the lists
// start again at the top.
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace app::providers::shell {

// 5 bytes, each 0 to 254, as URL-safe Base64 with padding (8 characters).
QString page_storage_key(const std::function<int()>& random_below_255);

class PageStorage : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString key READ key NOTIFY keyChanged)
 public:
  explicit PageStorage(QObject* parent = nullptr);
  const QString& key() const { return key_; }
  // The stored position of list `id` under the current key, 0 when none.
  Q_INVOKABLE double position(const QString& id) const;
  Q_INVOKABLE void remember(const QString& id, double position);
  // A new key: every list starts at the top.
  Q_INVOKABLE void invalidateKey();
  // The open tab changed: the bucket starts empty.
  void clear() { bucket_.clear(); }

 signals:
  void keyChanged();

 private:
  QString key_;
  QHash<QString, double> bucket_;
};

}  // namespace app::providers::shell

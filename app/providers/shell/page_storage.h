#pragma once
// Scroll positions of the long lists (the market product lists, the
// phone-style transaction list and pair picker). A list stores its position
// in the bucket under a storage key made from the current key text, so a
// new key text makes every list start again at the top; the main page's
// bucket empties whenever the open main-page tab changes.
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

namespace app::providers::shell {

// 5 bytes, each 0 to 254, as URL-safe Base64 with padding (8 characters).
QString page_storage_key(const std::function<int()>& random_below_255);

// The key text of the lists' storage keys; `invalidate` draws a new one.
class PageStorageKeyData : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString key READ key NOTIFY keyChanged)
 public:
  explicit PageStorageKeyData(QObject* parent = nullptr);
  const QString& key() const { return key_; }
  // A fresh text from the secure random source.
  static QString getRandString();
  Q_INVOKABLE void invalidate();

 signals:
  void keyChanged();

 private:
  QString key_;
};

// Stored scroll positions by storage key.
class PageStorageBucket : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  // The position stored under `key`, 0 when none.
  Q_INVOKABLE double readState(const QString& key) const { return states_.value(key, 0.0); }
  Q_INVOKABLE void writeState(const QString& key, double position) { states_.insert(key, position); }
  void clear() { states_.clear(); }

 private:
  QHash<QString, double> states_;
};

}  // namespace app::providers::shell

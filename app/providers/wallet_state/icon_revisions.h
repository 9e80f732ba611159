#pragma once
// The revision of each asset's icon: it moves only when that asset's record
// (its icon with it) is new, replaced or gone. An icon view asks for
// "image://asseticon/<id>?v=<revision>", so the image cache serves a picture
// until its asset changes. Each asset's revision is an object of its own
// that views bind to, so a change tells the views of that asset alone.
#include <QHash>
#include <QObject>
#include <QString>

namespace app::providers::wallet_state {

class IconRevision : public QObject {
  Q_OBJECT
  Q_PROPERTY(int value READ value NOTIFY valueChanged)

 public:
  explicit IconRevision(int value, QObject* parent) : QObject(parent), value_(value) {}
  int value() const { return value_; }
  void set_value(int value);

 signals:
  void valueChanged();

 private:
  int value_ = 0;
};

class IconRevisions {
 public:
  // The asset's revision object, made on first use and kept by `owner`.
  IconRevision* of(const QString& assetId, QObject* owner);
  // The asset's revision now: 0 until its record first changes.
  int value(const QString& assetId) const { return values_.value(assetId); }
  // Moves the asset's revision on and tells its views.
  void bump(const QString& assetId);

 private:
  QHash<QString, int> values_;
  QHash<QString, IconRevision*> objects_;
};

}  // namespace app::providers::wallet_state

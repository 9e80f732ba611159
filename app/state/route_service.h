#pragma once
// Navigation follows the page status. Each navigator (the desktop route
// navigator, the phone page stack) owns one RouteService: screens register the
// page or stack of pages shown for a status, and the root view shows `stack`.
// Dialogs are opened through the DialogService and answered as continuations.
#include "app/providers/page_status.h"
#include "app/state/async.h"

#include <QObject>
#include <QStringList>
#include <QVariant>

#include <map>

namespace app::state {

class RouteService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString navigator READ navigator CONSTANT)
  Q_PROPERTY(QStringList stack READ stack NOTIFY stackChanged)
  Q_PROPERTY(QString current READ current NOTIFY stackChanged)

 public:
  RouteService(QString navigator, providers::PageStatusNotifier& status, QObject* parent = nullptr);

  // The desktop navigator maps a status to one route, the phone navigator to a stack.
  void map(providers::Status status, QStringList pages);
  // Shown for statuses without an entry.
  void set_fallback(QStringList pages);

  const QString& navigator() const { return navigator_; }
  const QStringList& stack() const { return stack_; }
  QString current() const { return stack_.isEmpty() ? QString() : stack_.back(); }

 signals:
  void stackChanged();

 private:
  void update();

  QString navigator_;
  providers::PageStatusNotifier& status_;
  std::map<providers::Status, QStringList> routes_;
  QStringList fallback_;
  QStringList stack_;
};

// Open dialogs, shown by the root view above the pages. `show` answers with
// the result the dialog closes with (an invalid QVariant when closed without one).
class DialogService : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList open READ open NOTIFY openChanged)
  Q_PROPERTY(bool mounted READ mounted WRITE set_mounted NOTIFY mountedChanged)

 public:
  explicit DialogService(QObject* parent = nullptr) : QObject(parent) {}

  Async<QVariant> show(const QString& kind, QVariantMap args);
  Q_INVOKABLE void close(int id, const QVariant& result = {});
  void close_all();

  QVariantList open() const;
  // False until the root view is mounted: dialogs asked for before that are answered at once.
  bool mounted() const { return mounted_; }
  void set_mounted(bool m);

 signals:
  void openChanged();
  void mountedChanged();

 private:
  struct Entry {
    int id;
    QString kind;
    QVariantMap args;
    Async<QVariant> result;
  };
  std::vector<Entry> open_;
  int next_id_ = 1;
  bool mounted_ = false;
};

}  // namespace app::state

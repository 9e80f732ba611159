#pragma once
// A navigator: the stack of routes one root view shows, bottom first. Each
// route names its screen; the screen's QML file comes from the registry of
// built screens, and a screen not built yet shows the placeholder page that
// names it. The root view draws `rows`; `pages` is the stack as a plain list.
// Only C++ changes the stack.
#include <QAbstractListModel>
#include <QObject>
#include <QString>
#include <QVariantList>

#include <map>
#include <vector>

namespace app::state {

struct Route {
  enum class Kind { page, popup, dialog };
  QString name;    // "/noWallet" on the desktop; the screen's name on the phone
  QString screen;  // "DFirstLaunch"
  Kind kind = Kind::page;
  // A click on the dimmed area around a dialog closes it.
  bool barrierDismissible = true;
  bool operator==(const Route&) const = default;
};

// Screen name to the QML file that builds it (relative to the root's folder).
class ScreenRegistry {
 public:
  explicit ScreenRegistry(QString placeholder) : placeholder_(std::move(placeholder)) {}
  void add(const QString& screen, QString source) { sources_[screen] = std::move(source); }
  QString source(const QString& screen) const;
  bool built(const QString& screen) const { return sources_.contains(screen); }

 private:
  QString placeholder_;
  std::map<QString, QString> sources_;
};

// The rows a root view draws, bottom first: the routes of the stack and the
// routes that left it but still play their way out. A route keeps its row
// (and so its view and the state in it) for as long as it stays in the stack;
// a stack change keeps the routes it shares with the old stack from the
// bottom up and replaces the rest. A route that leaves stays a "leaving" row
// until the view reports that its exit has ended; one that was not drawn
// (covered by a later page) goes at once. New rows go on top of every row,
// leaving ones included.
class RouteRows : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ count NOTIFY countChanged)
 public:
  enum Role {
    routeIdRole = Qt::UserRole + 1,  // unique for the navigator's life
    routeNameRole,
    screenRole,
    sourceRole,
    kindRole,  // "page", "popup" or "dialog"
    dismissibleRole,
    shownRole,     // false for a route covered by a later page
    isTopRole,     // the top route of the stack (never a leaving row)
    enteringRole,  // the row came in as the new top: it plays its entrance
    leavingRole,
  };

  explicit RouteRows(const ScreenRegistry& screens, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(rows_.size()); }

  // The view's word that the exit of a leaving row has ended: the row goes.
  // Ids of rows that are not leaving, or gone, are ignored.
  Q_INVOKABLE void exitEnded(int routeId);

  // Follows the navigator's stack (see the class comment).
  void follow(const std::vector<Route>& stack);

 signals:
  void countChanged();

 private:
  struct Row {
    int id = 0;
    Route route;
    bool shown = true;
    bool top = false;
    bool entering = false;
    bool leaving = false;
  };
  void remove_row(std::size_t i);

  const ScreenRegistry& screens_;
  std::vector<Row> rows_;
  int next_id_ = 1;
};

class Navigator : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
  Q_PROPERTY(app::state::RouteRows* rows READ rows CONSTANT)
  // Maps of route, screen, source, kind ("page", "popup", "dialog"),
  // dismissible and shown (false for pages covered by a later page).
  Q_PROPERTY(QVariantList pages READ pages NOTIFY stackChanged)
  Q_PROPERTY(QString top READ top NOTIFY stackChanged)
  Q_PROPERTY(int depth READ depth NOTIFY stackChanged)

 public:
  Navigator(QString name, const ScreenRegistry& screens, QObject* parent = nullptr);

  const QString& name() const { return name_; }
  const std::vector<Route>& stack() const { return stack_; }
  void set_stack(std::vector<Route> stack);
  // Pushes the route and removes every route below it.
  void push_clear(Route r);
  // Pushes the route and removes every route below it but the first.
  void push_keep_first(Route r);
  // Pops until the first route is on top, then replaces it.
  void replace_first(Route r);
  // Pushes the route over the others.
  void push(Route r);
  void pop();

  QVariantList pages() const;
  RouteRows* rows() { return &rows_; }
  const RouteRows& rows() const { return rows_; }
  QString top() const { return stack_.empty() ? QString() : stack_.back().name; }
  int depth() const { return static_cast<int>(stack_.size()); }

 signals:
  void stackChanged();

 private:
  QString name_;
  const ScreenRegistry& screens_;
  std::vector<Route> stack_;
  // Whether the last change brought a new route to the top (a push or a
  // replacement, not a pop): that route comes in with its transition.
  bool top_entering_ = false;
  RouteRows rows_;
};

}  // namespace app::state

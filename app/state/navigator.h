#pragma once
// A navigator: the stack of routes one root view shows, bottom first. Each
// route names its screen; the screen's QML file comes from the registry of
// built screens, and a screen not built yet shows the placeholder page that
// names it. QML reads `pages`; only C++ changes the stack.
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

class Navigator : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString name READ name CONSTANT)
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
};

}  // namespace app::state

#include "app/state/navigator.h"

#include <QVariantMap>

namespace app::state {

QString ScreenRegistry::source(const QString& screen) const {
  auto it = sources_.find(screen);
  return it == sources_.end() ? placeholder_ : it->second;
}

Navigator::Navigator(QString name, const ScreenRegistry& screens, QObject* parent)
    : QObject(parent), name_(std::move(name)), screens_(screens) {}

void Navigator::set_stack(std::vector<Route> stack) {
  if (stack == stack_) return;
  const std::size_t top = stack.size() - 1;
  top_entering_ = !stack.empty() && (top >= stack_.size() || !(stack_[top] == stack[top]));
  stack_ = std::move(stack);
  emit stackChanged();
}

void Navigator::push_clear(Route r) { set_stack({std::move(r)}); }

void Navigator::push_keep_first(Route r) {
  std::vector<Route> next;
  if (!stack_.empty()) next.push_back(stack_.front());
  next.push_back(std::move(r));
  set_stack(std::move(next));
}

void Navigator::replace_first(Route r) { set_stack({std::move(r)}); }

void Navigator::push(Route r) {
  stack_.push_back(std::move(r));
  top_entering_ = true;
  emit stackChanged();
}

void Navigator::pop() {
  if (stack_.size() <= 1) return;
  stack_.pop_back();
  top_entering_ = false;
  emit stackChanged();
}

QVariantList Navigator::pages() const {
  // Everything from the top-most opaque route up is drawn; routes below it
  // are hidden. Only a dialog lets the route beneath show through.
  std::size_t first_shown = 0;
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    if (stack_[i].kind != Route::Kind::dialog) first_shown = i;
  }
  QVariantList out;
  for (std::size_t i = 0; i < stack_.size(); ++i) {
    const Route& r = stack_[i];
    const char* kind = r.kind == Route::Kind::page ? "page" : r.kind == Route::Kind::popup ? "popup" : "dialog";
    out.push_back(QVariantMap{
        {QStringLiteral("route"), r.name},
        {QStringLiteral("screen"), r.screen},
        {QStringLiteral("source"), screens_.source(r.screen)},
        {QStringLiteral("kind"), QString::fromLatin1(kind)},
        {QStringLiteral("dismissible"), r.barrierDismissible},
        {QStringLiteral("shown"), i >= first_shown},
        {QStringLiteral("isTop"), i + 1 == stack_.size()},
        {QStringLiteral("entering"), top_entering_ && i + 1 == stack_.size()},
    });
  }
  return out;
}

}  // namespace app::state

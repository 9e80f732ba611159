#pragma once
// One ordered queue for work deferred "after the current event". Work is run
// in the order it was deferred; the queue is drained by a queued call on the
// UI loop and, explicitly, before each reply of the library is dispatched, so
// the order of reactions never depends on timing.
#include <QObject>

#include <deque>
#include <functional>

namespace app::state {

class AfterEventQueue : public QObject {
  Q_OBJECT
 public:
  explicit AfterEventQueue(QObject* parent = nullptr);

  void defer(std::function<void()> work);
  // Runs every queued piece of work, also work deferred while draining.
  void drain();
  bool empty() const { return queue_.empty(); }

 private:
  std::deque<std::function<void()>> queue_;
  bool scheduled_ = false;
  bool draining_ = false;
};

}  // namespace app::state

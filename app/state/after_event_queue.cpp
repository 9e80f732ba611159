#include "app/state/after_event_queue.h"

#include <QMetaObject>

namespace app::state {

AfterEventQueue::AfterEventQueue(QObject* parent) : QObject(parent) {}

void AfterEventQueue::defer(std::function<void()> work) {
  queue_.push_back(std::move(work));
  if (!scheduled_) {
    scheduled_ = true;
    QMetaObject::invokeMethod(this, [this] { drain(); }, Qt::QueuedConnection);
  }
}

void AfterEventQueue::drain() {
  scheduled_ = false;
  if (draining_) return;
  draining_ = true;
  while (!queue_.empty()) {
    auto work = std::move(queue_.front());
    queue_.pop_front();
    work();
  }
  draining_ = false;
}

}  // namespace app::state

#pragma once
// Timers of the injectable clocks fire on a thread of the clock's own; the
// state they touch lives on the UI thread.
#include <QCoreApplication>
#include <QMetaObject>

#include <functional>
#include <memory>

namespace app::state {

// A callback for a clock timer: it queues `work` on the UI thread, where it
// runs unless its owner has gone meanwhile (`alive` expired).
inline std::function<void()> on_ui_thread(std::weak_ptr<int> alive, std::function<void()> work) {
  return [alive = std::move(alive), work = std::move(work)] {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [alive, work] {
          if (!alive.expired()) work();
        },
        Qt::QueuedConnection);
  };
}

}  // namespace app::state

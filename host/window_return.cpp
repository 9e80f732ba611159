#include "host/window_return.h"

namespace host {

WindowReturn::WindowReturn(QWindow* window) : QObject(window), window_(window) {
  if (!window) return;
  was_maximized_ = (window->windowStates() & Qt::WindowMaximized) != 0;
  connect(window, &QWindow::windowStateChanged, this, &WindowReturn::on_state);
}

void WindowReturn::on_state(Qt::WindowState) {
  if (!window_) return;
  const Qt::WindowStates states = window_->windowStates();
  // A minimised window may or may not keep its maximised flag, depending on
  // the window manager: only a state without Minimized says what to return to.
  if (states & Qt::WindowMinimized) return;
  was_maximized_ = (states & Qt::WindowMaximized) != 0;
}

void WindowReturn::bring_back() {
  if (!window_) return;
  if (window_->windowStates() & Qt::WindowMinimized) {
    if (was_maximized_ || (window_->windowStates() & Qt::WindowMaximized)) {
      window_->showMaximized();
    } else {
      window_->showNormal();
    }
  } else {
    window_->setVisible(true);  // show() would drop the maximised state
  }
  window_->raise();
  window_->requestActivate();
}

}  // namespace host

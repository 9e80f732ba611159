#pragma once
// Brings the running program's window back when a later start hands over
// to it: a minimised window returns to the state it had before it was
// minimised (maximised stays maximised), then it is shown, raised and
// activated.
#include <QObject>
#include <QPointer>
#include <QWindow>

namespace host {

class WindowReturn : public QObject {
  Q_OBJECT

 public:
  explicit WindowReturn(QWindow* window);

  void bring_back();
  // Whether the window was maximised when it was last not minimised.
  bool was_maximized() const { return was_maximized_; }

 private:
  void on_state(Qt::WindowState state);

  QPointer<QWindow> window_;
  bool was_maximized_ = false;
};

}  // namespace host

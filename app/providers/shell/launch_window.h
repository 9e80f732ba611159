#pragma once
// Where the launch window opens and how small it may get: the app's side of
// the host's launch-placement channel, the start-up placement of both
// interfaces, and the desktop window's minimum, measured once the window
// manager has framed it.
#include "app/providers/shell/window_size.h"

#include "brevisto_common/ws/clock.h"

#include <QObject>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <QVariant>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace app::providers::shell {

// The channel "brevisto/launch_placement": an object whose `call(method,
// argument)` answers {"ok": value}, {"error": code, "message": text} or
// {"notImplemented": true}. Errors read "<code>: <message>".
class LaunchPlacementClient {
 public:
  explicit LaunchPlacementClient(QObject* channel) : channel_(channel) {}
  // The work area under the cursor; none for a reply without a usable size.
  std::expected<std::optional<QSizeF>, QString> read_launch_work_area() const;
  // True only when the host answered that it placed the window.
  std::expected<bool, QString> place_launch_window(QSizeF size) const;

 private:
  std::expected<QVariant, QString> invoke(const QString& method, const QVariant& argument) const;
  QPointer<QObject> channel_;
};

// What the desktop start-up leaves for the minimum measurement.
struct LaunchWindow {
  std::optional<QSizeF> chrome;
  std::optional<QSizeF> workArea;
};

// Restores the stored geometry when it fits one work area of today's
// screens; otherwise sizes the window for the work area under the cursor and
// has the host place it there, centring it here when the host cannot. Sets
// the launch minimum and logs the sizes. `stored`: the settings record's
// window geometry.
LaunchWindow place_desktop_window(QWindow* window, const LaunchPlacementClient& client,
                                  const std::optional<DesktopWindowGeometry>& stored = std::nullopt);

// The phone-style window: 400 by 800, placed by the host under the cursor,
// else centred.
void place_phone_window(QWindow* window, const LaunchPlacementClient& client);

// What the minimum measurement asks of the window.
class DesktopWindowMetrics {
 public:
  virtual ~DesktopWindowMetrics() = default;
  virtual bool isMinimized() const = 0;
  virtual bool isMaximized() const = 0;
  virtual bool isFullScreen() const = 0;
  virtual QSizeF outerSize() const = 0;
  virtual QSizeF clientSize() const = 0;
  virtual void setMinimumSize(QSizeF size) = 0;
};

class QtDesktopWindowMetrics : public DesktopWindowMetrics {
 public:
  explicit QtDesktopWindowMetrics(QWindow* window) : window_(window) {}
  bool isMinimized() const override;
  bool isMaximized() const override;
  bool isFullScreen() const override;
  QSizeF outerSize() const override;
  QSizeF clientSize() const override;
  void setMinimumSize(QSizeF size) override;

 private:
  QPointer<QWindow> window_;
};

// Measures the window frame: up to 40 attempts, the first at once and then
// one every 250 ms, until two samples in a row agree; then sets the minimum
// for that frame and the work area. `done` gets the frame, or none when the
// attempts ran out or the measurement was cancelled (by cancel() or by
// destroying it).
class DesktopWindowMinimum : public QObject {
  Q_OBJECT
 public:
  using Clock = brevisto_common::ws::Clock;
  DesktopWindowMinimum(DesktopWindowMetrics& metrics, std::optional<QSizeF> work_area, std::shared_ptr<Clock> clock,
                       std::function<void(std::optional<QSizeF>)> done = {}, QObject* parent = nullptr);
  ~DesktopWindowMinimum() override;
  void cancel();

 private:
  void attempt();
  void finish(std::optional<QSizeF> chrome);

  DesktopWindowMetrics& metrics_;
  std::optional<QSizeF> work_area_;
  std::shared_ptr<Clock> clock_;
  std::function<void(std::optional<QSizeF>)> done_;
  std::optional<QSizeF> previous_;
  int attempts_ = 0;
  bool cancelled_ = false;
  std::optional<std::uint64_t> timer_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// Starts the measurement for the desktop window unless the start-up already
// knew its frame; stops it when the listener goes.
class DesktopWindowMinimumListener : public QObject {
  Q_OBJECT
 public:
  DesktopWindowMinimumListener(QWindow* window, const LaunchWindow& launch,
                               std::shared_ptr<brevisto_common::ws::Clock> clock, QObject* parent = nullptr);
  ~DesktopWindowMinimumListener() override;

 private:
  QtDesktopWindowMetrics metrics_;
  std::unique_ptr<DesktopWindowMinimum> measurement_;
};

}  // namespace app::providers::shell

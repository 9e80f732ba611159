#pragma once
// Records the desktop window's geometry while the app runs, so the next start
// reopens it where the user left it. Events are debounced (500 ms) and capped
// (a capture at the latest 2 s after the first event of a burst); only a
// changed geometry is written. A failed window query skips that one step;
// later events are recorded again.
#include "app/providers/shell/window_size.h"

#include "brevisto_common/ws/clock.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QWindow>

#include <functional>
#include <memory>
#include <optional>


namespace app::providers::shell {

class WindowGeometrySource {
 public:
  virtual ~WindowGeometrySource() = default;
  // Each answer is none when the window cannot be asked.
  virtual std::optional<QRectF> bounds() const = 0;
  virtual std::optional<bool> isMaximized() const = 0;
  virtual std::optional<bool> isFullScreen() const = 0;
  virtual std::optional<bool> isMinimized() const = 0;
};

// The source over a Qt window (its client area, as the restore sets it).
class QtWindowGeometrySource : public WindowGeometrySource {
 public:
  explicit QtWindowGeometrySource(QWindow* window) : window_(window) {}
  std::optional<QRectF> bounds() const override;
  std::optional<bool> isMaximized() const override;
  std::optional<bool> isFullScreen() const override;
  std::optional<bool> isMinimized() const override;

 private:
  QPointer<QWindow> window_;
};

class DesktopWindowGeometryRecorder : public QObject {
  Q_OBJECT
 public:
  using Read = std::function<std::optional<DesktopWindowGeometry>()>;
  using Write = std::function<void(const DesktopWindowGeometry&)>;
  using Clock = brevisto_common::ws::Clock;

  DesktopWindowGeometryRecorder(const WindowGeometrySource& source, Read read, Write write,
                                std::shared_ptr<Clock> clock,
                                std::chrono::milliseconds debounce = std::chrono::milliseconds(500),
                                std::chrono::milliseconds cap = std::chrono::seconds(2), QObject* parent = nullptr);
  ~DesktopWindowGeometryRecorder() override;

  // The geometry may have changed.
  void schedule();
  // Captures now.
  void flush();
  void dispose();

 private:
  void fire();
  void sample();
  void capture();
  void save(const QRectF& r, bool maximized);
  void cancel_timers();
  // Runs `f` on this object's thread.
  std::function<void()> on_my_thread(void (DesktopWindowGeometryRecorder::*f)());

  const WindowGeometrySource& source_;
  Read read_;
  Write write_;
  std::shared_ptr<Clock> clock_;
  std::chrono::milliseconds debounce_, cap_;
  std::optional<std::uint64_t> debounce_timer_, cap_timer_;
  std::optional<QRectF> last_normal_;
  bool disposed_ = false;
  // Timers that fire after the recorder is gone find this expired.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The stored geometry: the settings record's "desktop_window_geometry",
// its JSON text. Text that does not decode is logged and reads none.
std::optional<DesktopWindowGeometry> read_stored_geometry(const std::optional<std::string>& text);
std::string stored_geometry_text(const DesktopWindowGeometry& g);

// Follows a window's moves, resizes and state changes for the recorder,
// and captures once more when the window closes.
class DesktopWindowGeometryListener : public QObject {
  Q_OBJECT
 public:
  DesktopWindowGeometryListener(QWindow* window, DesktopWindowGeometryRecorder::Read read,
                                DesktopWindowGeometryRecorder::Write write,
                                std::shared_ptr<brevisto_common::ws::Clock> clock, QObject* parent = nullptr);
  ~DesktopWindowGeometryListener() override;

 private:
  QtWindowGeometrySource source_;
  DesktopWindowGeometryRecorder recorder_;
};

// The logical work-area size of a "readLaunchWorkArea" reply; none unless it
// holds finite "width" and "height" numbers above 0.
std::optional<QSizeF> launch_work_area(const QVariantMap& reply);

}  // namespace app::providers::shell

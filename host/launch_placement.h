#pragma once
// The launch-placement channel "brevisto/launch_placement": the app asks for
// the work area of the screen under the cursor ("readLaunchWorkArea", logical
// units) and has its window sized and centred there ("placeLaunchWindow").
// The channel is an object named after it, a child of the QML engine; the app
// calls `call(method, argument)` and gets a reply map: {"ok": value},
// {"error": code, "message": text} or {"notImplemented": true}.
#include <QObject>
#include <QRect>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

class QWindow;

namespace host {

inline constexpr const char* kLaunchPlacementChannel = "brevisto/launch_placement";

struct Monitor {
  QString id;
  QRect work_area;  // physical pixels
  double dpi = 96;
};

// What the channel reads of the screens and does to the window.
class PlacementPlatform {
 public:
  virtual ~PlacementPlatform() = default;
  virtual std::optional<Monitor> cursor_monitor() const = 0;
  virtual std::optional<Monitor> monitor(const QString& id) const = 0;
  virtual bool has_window() const = 0;
  virtual void set_window_rect(const QRect& physical) = 0;
  virtual std::optional<QRect> window_rect() const = 0;
};

// True, with the value stored, when `argument` is a map holding `key` as a
// floating-point number that is finite and above 0 (an integer does not count).
bool read_positive_double(const QVariant& argument, const QString& key, double& out);

// Where "placeLaunchWindow" puts a window of a logical size on a work area:
// the physical size (rounded half away from zero), no larger than the work
// area, centred in it.
QRect launch_window_rect(const QRect& work_area, double scale, double width, double height);

class LaunchPlacementChannel : public QObject {
  Q_OBJECT
 public:
  explicit LaunchPlacementChannel(std::unique_ptr<PlacementPlatform> platform, QObject* parent = nullptr);
  Q_INVOKABLE QVariantMap call(const QString& method, const QVariant& argument = {});

 private:
  std::unique_ptr<PlacementPlatform> platform_;
  std::optional<QString> remembered_;
};

// The screens of the toolkit and the window `window()` gives at each call.
class QtPlacementPlatform : public PlacementPlatform {
 public:
  explicit QtPlacementPlatform(std::function<QWindow*()> window) : window_(std::move(window)) {}
  std::optional<Monitor> cursor_monitor() const override;
  std::optional<Monitor> monitor(const QString& id) const override;
  bool has_window() const override { return window_() != nullptr; }
  void set_window_rect(const QRect& physical) override;
  std::optional<QRect> window_rect() const override;

 private:
  std::function<QWindow*()> window_;
};

}  // namespace host

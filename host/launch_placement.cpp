/*
 * Answers the app's two placement requests, taking sizes in logical units and placing the window
 * in physical pixels. A read remembers the id of the monitor it measured, and a later placement
 * goes back to that monitor, so a size chosen from the reply lands on the same screen even if the
 * cursor has moved. Screens and window are reached through the platform object, whose Qt version
 * converts with the device pixel ratio.
 */
#include "host/launch_placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace host {

namespace {

QVariantMap ok(const QVariant& value) { return {{QStringLiteral("ok"), value}}; }
QVariantMap error(const char* code, const char* message) {
  return {{QStringLiteral("error"), QString::fromLatin1(code)}, {QStringLiteral("message"), QString::fromLatin1(message)}};
}
int round_away(double v) { return static_cast<int>(std::round(v)); }

}  // namespace

bool read_positive_double(const QVariant& argument, const QString& key, double& out) {
  if (argument.typeId() != QMetaType::QVariantMap) return false;
  const QVariantMap map = argument.toMap();
  const auto it = map.find(key);
  if (it == map.end() || it->typeId() != QMetaType::Double) return false;
  const double v = it->toDouble();
  if (!std::isfinite(v) || !(v > 0)) return false;
  out = v;
  return true;
}

QRect launch_window_rect(const QRect& work_area, double scale, double width, double height) {
  // No larger than the work area, so no part of the window lies outside it.
  const int cx = std::min(round_away(width * scale), work_area.width());
  const int cy = std::min(round_away(height * scale), work_area.height());
  // Half the free space is added to the area's own origin, which may be negative: a window 1632
  // wide on an area 1920 wide starting at -1920 gets x = -1776.
  const int x = std::max(work_area.left() + (work_area.width() - cx) / 2, work_area.left());
  const int y = std::max(work_area.top() + (work_area.height() - cy) / 2, work_area.top());
  return QRect(x, y, cx, cy);
}

LaunchPlacementChannel::LaunchPlacementChannel(std::unique_ptr<PlacementPlatform> platform, QObject* parent)
    : QObject(parent), platform_(std::move(platform)) {
  setObjectName(QString::fromLatin1(kLaunchPlacementChannel));
}

QVariantMap LaunchPlacementChannel::call(const QString& method, const QVariant& argument) {
  const bool read = method == QLatin1String("readLaunchWorkArea");
  const bool place = method == QLatin1String("placeLaunchWindow");
  if (!read && !place) return {{QStringLiteral("notImplemented"), true}};
  std::optional<Monitor> monitor;
  if (place && remembered_) monitor = platform_->monitor(*remembered_);
  if (!monitor) monitor = platform_->cursor_monitor();
  if (!monitor) return error("no_monitor", "Windows reported no monitor under the cursor");
  // 96 dpi is scale 1, so 144 dpi gives 1.5 and a work area 1040 pixels high is reported as 693.
  const double scale = monitor->dpi / 96.0;
  if (read) {
    remembered_ = monitor->id;
    return ok(QVariantMap{{QStringLiteral("width"), static_cast<double>(round_away(monitor->work_area.width() / scale))},
                          {QStringLiteral("height"), static_cast<double>(round_away(monitor->work_area.height() / scale))}});
  }
  double width = 0, height = 0;
  if (!read_positive_double(argument, QStringLiteral("width"), width) ||
      !read_positive_double(argument, QStringLiteral("height"), height)) {
    return error("bad_argument", "placeLaunchWindow needs a logical window size");
  }
  if (!platform_->has_window()) return error("no_window", "The app has no top-level window");
  const QRect target = launch_window_rect(monitor->work_area, scale, width, height);
  // The window may not take the rectangle as asked, for instance because of a minimum size, so it
  // is read back and set again, up to three times. A mismatch that stays is replied as ok with
  // false, not as an error.
  for (int attempt = 0; attempt < 3; ++attempt) {
    platform_->set_window_rect(target);
    const auto placed = platform_->window_rect();
    if (!placed) return ok(false);
    if (*placed == target) return ok(true);
  }
  return ok(false);
}

namespace {
std::optional<Monitor> monitor_of(QScreen* s) {
  if (!s) return std::nullopt;
  const double dpr = s->devicePixelRatio();
  const QRect a = s->availableGeometry();
  // The dpi is derived from the pixel ratio so that the channel's division by 96 gives that ratio
  // back.
  return Monitor{s->name(), QRect(QPoint(round_away(a.x() * dpr), round_away(a.y() * dpr)),
                                  QSize(round_away(a.width() * dpr), round_away(a.height() * dpr))),
                 96.0 * dpr};
}
}  // namespace

std::optional<Monitor> QtPlacementPlatform::cursor_monitor() const {
  QScreen* s = QGuiApplication::screenAt(QCursor::pos());
  // A cursor outside every screen falls back to the primary one; the result is empty only when
  // there is none.
  return monitor_of(s ? s : QGuiApplication::primaryScreen());
}

std::optional<Monitor> QtPlacementPlatform::monitor(const QString& id) const {
  for (QScreen* s : QGuiApplication::screens()) {
    if (s->name() == id) return monitor_of(s);
  }
  return std::nullopt;
}

void QtPlacementPlatform::set_window_rect(const QRect& physical) {
  QWindow* w = window_();
  if (!w) return;
  // The ratio is read anew at each call, so a retry after the window has changed screens converts
  // with the new one.
  const double dpr = w->devicePixelRatio();
  w->setGeometry(QRect(QPoint(round_away(physical.x() / dpr), round_away(physical.y() / dpr)),
                       QSize(round_away(physical.width() / dpr), round_away(physical.height() / dpr))));
}

std::optional<QRect> QtPlacementPlatform::window_rect() const {
  QWindow* w = window_();
  if (!w) return std::nullopt;
  const double dpr = w->devicePixelRatio();
  const QRect g = w->geometry();
  return QRect(QPoint(round_away(g.x() * dpr), round_away(g.y() * dpr)),
               QSize(round_away(g.width() * dpr), round_away(g.height() * dpr)));
}

}  // namespace host

/*
 * Works out the desktop window's launch size, minimum size and restored position from plain
 * numbers, and converts a stored geometry to JSON and back. The size and restore rules test their
 * inputs first, so a missing, zero or non-finite measurement leads to a fallback size or to no
 * result. Chrome is the outer size minus the client size, and a reading settles once two in a row
 * agree. Nothing is kept between calls.
 */
#include "app/providers/shell/window_size.h"

#include <QJsonValue>

#include <algorithm>
#include <cmath>

namespace app::providers::shell {

bool usable(const QSizeF& s) {
  return std::isfinite(s.width()) && std::isfinite(s.height()) && s.width() > 0 && s.height() > 0;
}

bool usable(const QRectF& r) { return std::isfinite(r.left()) && std::isfinite(r.top()) && usable(r.size()); }

// Caps the work area at kLaunchCap and takes the chrome off: 1920 by 1040 with 16 by 39 chrome
// gives 1088 by 880, then 1072 by 841. Without a usable work area the chrome comes off
// kFallbackSize; if nothing usable is left, kFallbackSize is returned whole.
QSizeF desktop_window_size_for(std::optional<QSizeF> work_area, QSizeF chrome) {
  const QSizeF base = work_area && usable(*work_area)
                          ? QSizeF(std::min(work_area->width(), kLaunchCap.width()),
                                   std::min(work_area->height(), kLaunchCap.height()))
                          : kFallbackSize;
  const QSizeF launch(base.width() - chrome.width(), base.height() - chrome.height());
  return usable(launch) ? launch : kFallbackSize;
}

bool is_plausible_chrome(const QSizeF& c) {
  return std::isfinite(c.width()) && std::isfinite(c.height()) && c.width() >= 0 && c.width() <= 64 &&
         c.height() >= 0 && c.height() <= 128;
}

// Chrome of 16 by 39 asks for a minimum of 1088 by 659. A 1024 by 768 work area cuts that to 1024
// by 659 and sets capped. Unknown or implausible chrome starts from kFallbackSize instead.
MinimumSize desktop_minimum_size_for(std::optional<QSizeF> chrome, std::optional<QSizeF> work_area) {
  const QSizeF desired = chrome && is_plausible_chrome(*chrome)
                             ? QSizeF(kContentFloor.width() + chrome->width(), kContentFloor.height() + chrome->height())
                             : kFallbackSize;
  if (work_area && usable(*work_area)) {
    const QSizeF m(std::min(desired.width(), work_area->width()), std::min(desired.height(), work_area->height()));
    return {m != desired, m};
  }
  return {false, desired};
}

ChromeSample desktop_chrome_sample(QSizeF client, QSizeF window, std::optional<QSizeF> previous) {
  const QSizeF sample(window.width() - client.width(), window.height() - client.height());
  // An implausible reading empties both fields, so a caller that passes the sample back as
  // previous needs two equal readings again before one settles.
  if (!is_plausible_chrome(sample)) return {};
  if (previous && previous->width() == sample.width() && previous->height() == sample.height()) {
    return {sample, sample};
  }
  return {std::nullopt, sample};
}

// The result refers into displays or to fallback, so both must outlive its use. The first display
// that holds the point wins.
const DisplayReport& desktop_display_for(const std::vector<DisplayReport>& displays, QPointF p,
                                         const DisplayReport& fallback) {
  for (const auto& d : displays) {
    if (!d.visiblePosition) continue;
    const QPointF o = *d.visiblePosition;
    // Left and top edges inside, right and bottom edges outside.
    if (p.x() >= o.x() && p.y() >= o.y() && p.x() < o.x() + d.size.width() && p.y() < o.y() + d.size.height()) {
      return d;
    }
  }
  return fallback;
}

std::optional<QSizeF> desktop_work_area_of(const DisplayReport& d) {
  if (d.visibleSize && usable(*d.visibleSize)) return d.visibleSize;
  return std::nullopt;
}

QString size_text(const QSizeF& s) {
  return QStringLiteral("Size(%1, %2)").arg(s.width(), 0, 'f', 1).arg(s.height(), 0, 'f', 1);
}

QString DesktopWindowGeometry::text() const {
  return QStringLiteral("DesktopWindowGeometry(left: %1, top: %2, width: %3, height: %4, maximized: %5, displayId: %6)")
      .arg(left)
      .arg(top)
      .arg(width)
      .arg(height)
      .arg(maximized ? QStringLiteral("true") : QStringLiteral("false"))
      .arg(displayId.value_or(QStringLiteral("null")));
}

QJsonObject DesktopWindowGeometry::to_json() const {
  return QJsonObject{
      {QStringLiteral("left"), left},
      {QStringLiteral("top"), top},
      {QStringLiteral("width"), width},
      {QStringLiteral("height"), height},
      {QStringLiteral("maximized"), maximized},
      {QStringLiteral("displayId"), displayId ? QJsonValue(*displayId) : QJsonValue(QJsonValue::Null)},
  };
}

// The four numbers are required. maximized and displayId may be missing or null, since to_json()
// writes null for no display, but another type rejects the whole record. Ranges are not checked: a
// width of -5 decodes, and desktop_restore_placement() refuses it.
std::optional<DesktopWindowGeometry> DesktopWindowGeometry::from_json(const QJsonObject& o) {
  DesktopWindowGeometry g;
  double* fields[] = {&g.left, &g.top, &g.width, &g.height};
  const char* keys[] = {"left", "top", "width", "height"};
  for (int i = 0; i < 4; ++i) {
    const QJsonValue v = o.value(QLatin1String(keys[i]));
    if (!v.isDouble()) return std::nullopt;
    *fields[i] = v.toDouble();
  }
  const QJsonValue m = o.value(QStringLiteral("maximized"));
  if (m.isBool()) {
    g.maximized = m.toBool();
  } else if (!m.isUndefined() && !m.isNull()) {
    return std::nullopt;
  }
  const QJsonValue d = o.value(QStringLiteral("displayId"));
  if (d.isString()) {
    g.displayId = d.toString();
  } else if (!d.isUndefined() && !d.isNull()) {
    return std::nullopt;
  }
  return g;
}

std::optional<RestorePlacement> desktop_restore_placement(const std::vector<DisplayGeometry>& displays,
                                                          const QRectF& bounds, bool maximized) {
  if (!usable(bounds) || displays.empty()) return std::nullopt;
  const double scale = displays.front().scaleFactor;
  for (const auto& d : displays) {
    if (!std::isfinite(d.scaleFactor) || d.scaleFactor <= 0 || d.scaleFactor != scale) return std::nullopt;
  }
  for (const auto& d : displays) {
    if (!usable(d.workArea)) continue;
    const QRectF& w = d.workArea;
    // The whole window must lie in one work area, touching edges included; it is not moved to fit.
    // In a work area 1040 high at the origin, a window 880 high fits at top 100 but not at top
    // 200, where it would end at 1080.
    if (w.left() <= bounds.left() && w.top() <= bounds.top() && bounds.right() <= w.right() &&
        bounds.bottom() <= w.bottom()) {
      return RestorePlacement{bounds, maximized, w};
    }
  }
  return std::nullopt;
}

}  // namespace app::providers::shell

namespace app::providers::shell {

QRectF centred_in_work_area(QSizeF size, const QRectF& work_area) {
  // Cutting the size first keeps the upper bounds of the clamps below from falling under the lower
  // ones, which std::clamp does not allow.
  const QSizeF fitted(std::min(size.width(), work_area.width()), std::min(size.height(), work_area.height()));
  QRectF r(QPointF(0, 0), fitted);
  r.moveCenter(work_area.center());
  // Centring whole pixels may round a pixel out: keep the edges inside.
  r.moveLeft(std::clamp(r.left(), work_area.left(), work_area.right() - r.width()));
  r.moveTop(std::clamp(r.top(), work_area.top(), work_area.bottom() - r.height()));
  return r;
}

}  // namespace app::providers::shell

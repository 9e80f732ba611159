#pragma once
// The desktop window's launch size, minimum size and restore rules, in
// logical pixels. Pure functions; the start-up and the window listeners
// apply them.
#include <QJsonObject>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

namespace app::providers::shell {

inline constexpr QSizeF kLaunchCap{1088, 880};
inline constexpr QSizeF kFallbackSize{1088, 660};
inline constexpr QSizeF kContentFloor{1072, 620};

// Both sides finite and greater than 0.
bool usable(const QSizeF& s);
bool usable(const QRectF& r);

QSizeF desktop_window_size_for(std::optional<QSizeF> work_area, QSizeF chrome);

struct MinimumSize {
  bool capped = false;
  QSizeF size;
  bool operator==(const MinimumSize&) const = default;
};
MinimumSize desktop_minimum_size_for(std::optional<QSizeF> chrome, std::optional<QSizeF> work_area);

bool is_plausible_chrome(const QSizeF& chrome);

struct ChromeSample {
  std::optional<QSizeF> settled;
  std::optional<QSizeF> sample;
  bool operator==(const ChromeSample&) const = default;
};
ChromeSample desktop_chrome_sample(QSizeF client, QSizeF window, std::optional<QSizeF> previous);

struct DisplayReport {
  QSizeF size;
  std::optional<QPointF> visiblePosition;
  std::optional<QSizeF> visibleSize;
};
const DisplayReport& desktop_display_for(const std::vector<DisplayReport>& displays, QPointF point,
                                         const DisplayReport& fallback);
std::optional<QSizeF> desktop_work_area_of(const DisplayReport& display);

// "Size(1072.0, 620.0)".
QString size_text(const QSizeF& s);

// --- the stored geometry ---

struct DesktopWindowGeometry {
  double left = 0, top = 0, width = 0, height = 0;
  bool maximized = false;
  std::optional<QString> displayId;
  bool operator==(const DesktopWindowGeometry&) const = default;
  QString text() const;
  QJsonObject to_json() const;
  // None when a required key is missing or a value has the wrong type.
  static std::optional<DesktopWindowGeometry> from_json(const QJsonObject& o);
};

struct DisplayGeometry {
  double scaleFactor = 0;  // not a number when the display reports none
  QRectF workArea;
};
struct RestorePlacement {
  QRectF bounds;
  bool maximized = false;
  QRectF workArea;
  bool operator==(const RestorePlacement&) const = default;
};
// Where a stored geometry may be put back; none when it must not.
std::optional<RestorePlacement> desktop_restore_placement(const std::vector<DisplayGeometry>& displays,
                                                          const QRectF& bounds, bool maximized);

}  // namespace app::providers::shell

namespace app::providers::shell {

// The window of `size` centred in `work_area`, shrunk first where it is
// larger, so no part of it lies outside the work area.
QRectF centred_in_work_area(QSizeF size, const QRectF& work_area);

}  // namespace app::providers::shell

/*
 * Sizes and places the launch window, then corrects its minimum size once the frame can be
 * measured. At start-up a stored geometry that still fits wins; otherwise the work area comes from
 * the host's channel or, failing that, from Qt's screens. The frame is unknown at that point, so
 * place_desktop_window() sets a provisional minimum and returns the work area it used.
 * DesktopWindowMinimumListener takes that result and samples the window on a timer until the frame
 * settles, then sets the final minimum.
 */
#include "app/providers/shell/launch_window.h"

#include "app/providers/shell/window_geometry.h"

#include "base/log.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QStringList>
#include <QVariantMap>
#include <QWindow>

#include <cmath>

namespace app::providers::shell {

namespace {
constexpr std::string_view kLaunchWindowTarget = "app::providers::shell::launch_window";
// The first attempt has no delay, so 40 attempts span 39 waits of 250 ms, about 9.75 seconds,
// before the measurement gives up.
constexpr int kChromeTries = 40;
constexpr auto kChromeRetry = std::chrono::milliseconds(250);
constexpr QSizeF kPhoneSize{400, 800};

std::string str(const QString& s) { return s.toStdString(); }
std::string str(const QSizeF& s) { return size_text(s).toStdString(); }

// screenAt() gives null when the cursor lies on no screen. The primary screen can be null as well,
// so callers must check the result.
QScreen* cursor_screen() {
  QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
  return screen ? screen : QGuiApplication::primaryScreen();
}

// The window of `size` centred on the screen under the cursor.
void centre(QWindow* window, QSizeF size) {
  if (QScreen* screen = cursor_screen()) {
    // availableGeometry() leaves out space reserved by panels and docks, and its origin may be
    // nonzero on a second screen. With no screen at all, the window is resized but not moved.
    window->setGeometry(centred_in_work_area(size, QRectF(screen->availableGeometry())).toRect());
  } else {
    window->resize(size.toSize());
  }
}

// Has the host place the window, else centres it here.
void place_or_centre(QWindow* window, const LaunchPlacementClient& client, QSizeF size) {
  // There are three outcomes: an error, a reply of false, and true. The first two are logged
  // differently and both end in centring, so a refusal by the host still leaves the window placed.
  const auto placed = client.place_launch_window(size);
  if (placed && *placed) return;
  if (placed) {
    base::log::warn(kLaunchWindowTarget, "The placement channel did not place the window; centring it instead");
  } else {
    base::log::warn(kLaunchWindowTarget, "Cannot place the window under the cursor: {}", str(placed.error()));
  }
  centre(window, size);
}

// A failed call and a reply without a usable area both come back as none, after a warning. The
// caller then needs a single test to fall back to Qt's screens.
std::optional<QSizeF> native_launch_work_area(const LaunchPlacementClient& client) {
  const auto area = client.read_launch_work_area();
  if (!area) {
    base::log::warn(kLaunchWindowTarget, "Cannot read the work area under the cursor: {}", str(area.error()));
    return std::nullopt;
  }
  if (!*area) {
    // clang-format off
    base::log::warn(kLaunchWindowTarget, "The placement channel reported no usable work area; sizing and centring the window through the display layout instead");
    // clang-format on
  }
  return *area;
}

// Pairs the full size of the screen with the position and size of its work area; the screen's own
// origin is not reported.
DisplayReport report_of(const QScreen* s) {
  const QRect work = s->availableGeometry();
  return {QSizeF(s->geometry().size()), QPointF(work.topLeft()), QSizeF(work.size())};
}

// The work area of the display under the cursor, the primary display's when none is.
std::optional<QSizeF> launch_work_area_of_displays() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary) {
    base::log::warn(kLaunchWindowTarget, "Cannot read the display layout: no display");
    return std::nullopt;
  }
  std::vector<DisplayReport> reports;
  for (const QScreen* s : QGuiApplication::screens()) reports.push_back(report_of(s));
  // The primary display's report stands in when the cursor matches none of the reports, which is
  // why a missing primary display ends the function earlier.
  const DisplayReport fallback = report_of(primary);
  return desktop_work_area_of(desktop_display_for(reports, QPointF(QCursor::pos()), fallback));
}

// Used for the log. QRectF's right and bottom are left plus width and top plus height, so a work
// area at (0, 40) of 1920 by 1040 prints as Rect.fromLTRB(0.0, 40.0, 1920.0, 1080.0).
QString displays_text(const std::vector<DisplayGeometry>& displays) {
  QStringList items;
  for (const auto& d : displays) {
    const QRectF& r = d.workArea;
    items << QStringLiteral("DisplayGeometry(scaleFactor: %1, workArea: Rect.fromLTRB(%2, %3, %4, %5))")
                 .arg(d.scaleFactor)
                 .arg(r.left(), 0, 'f', 1)
                 .arg(r.top(), 0, 'f', 1)
                 .arg(r.right(), 0, 'f', 1)
                 .arg(r.bottom(), 0, 'f', 1);
  }
  return QStringLiteral("[%1]").arg(items.join(QStringLiteral(", ")));
}

std::optional<RestorePlacement> restore_placement(const std::optional<DesktopWindowGeometry>& stored) {
  // Nothing stored is the normal first start and is not logged; a stored geometry that gets
  // rejected is.
  if (!stored) return std::nullopt;
  std::vector<DisplayGeometry> displays;
  for (const QScreen* s : QGuiApplication::screens()) {
    const double scale = s->devicePixelRatio();
    // NaN compares unequal to every number and to itself, so a display without a usable scale
    // factor cannot pass for one that shares its scale with the others.
    displays.push_back({std::isfinite(scale) && scale > 0 ? scale : std::nan(""), QRectF(s->availableGeometry())});
  }
  const QRectF bounds(stored->left, stored->top, stored->width, stored->height);
  auto placement = desktop_restore_placement(displays, bounds, stored->maximized);
  if (!placement) {
    // clang-format off
    base::log::info(kLaunchWindowTarget,
                    "The stored window geometry {} is not restored on the displays {}"
                    ": the whole window must lie inside one work area, and every display must report the same scale factor. Centring the window instead",
                    str(stored->text()), str(displays_text(displays)));
    // clang-format on
  }
  return placement;
}
}  // namespace

// Calls the channel object by method name and unwraps its reply map. A destroyed channel clears
// the QPointer and gives the same error as an object without a matching "call" method. The "error"
// key is tested first, then "notImplemented"; a reply with none of the known keys yields an
// invalid QVariant, not an error, so callers must check the value.
std::expected<QVariant, QString> LaunchPlacementClient::invoke(const QString& method, const QVariant& argument) const {
  QVariantMap reply;
  if (!channel_ || !QMetaObject::invokeMethod(channel_.data(), "call", Q_RETURN_ARG(QVariantMap, reply),
                                              Q_ARG(QString, method), Q_ARG(QVariant, argument))) {
    return std::unexpected(QStringLiteral("no handler for the channel brevisto/launch_placement"));
  }
  if (reply.contains(QStringLiteral("error"))) {
    return std::unexpected(QStringLiteral("%1: %2").arg(reply.value(QStringLiteral("error")).toString(),
                                                         reply.value(QStringLiteral("message")).toString()));
  }
  if (reply.contains(QStringLiteral("notImplemented"))) {
    return std::unexpected(QStringLiteral("%1 is not implemented by the host").arg(method));
  }
  return reply.value(QStringLiteral("ok"));
}

std::expected<std::optional<QSizeF>, QString> LaunchPlacementClient::read_launch_work_area() const {
  auto value = invoke(QStringLiteral("readLaunchWorkArea"), QVariant());
  if (!value) return std::unexpected(value.error());
  // invoke() has already taken the value out of the reply, so it is wrapped under "ok" again for
  // launch_work_area(), which reads the reply form.
  return launch_work_area(QVariantMap{{QStringLiteral("ok"), *value}});
}

std::expected<bool, QString> LaunchPlacementClient::place_launch_window(QSizeF size) const {
  const QVariantMap arg{{QStringLiteral("width"), size.width()}, {QStringLiteral("height"), size.height()}};
  auto value = invoke(QStringLiteral("placeLaunchWindow"), arg);
  if (!value) return std::unexpected(value.error());
  // The type is checked before the value because toBool() also converts numbers and strings; a
  // reply of 1 counts as not placed.
  return value->typeId() == QMetaType::Bool && value->toBool();
}

// Chooses a work area, then a size, then a minimum, and applies them in the order minimum,
// geometry, window state. A null window returns an empty LaunchWindow.
LaunchWindow place_desktop_window(QWindow* window, const LaunchPlacementClient& client,
                                  const std::optional<DesktopWindowGeometry>& stored) {
  if (!window) return {};
  const std::optional<QSizeF> channel_area = native_launch_work_area(client);
  const std::optional<QSizeF> work_area = channel_area ? channel_area : launch_work_area_of_displays();
  const std::optional<QSizeF> chrome;  // not known before the window manager frames the window
  const auto restore = restore_placement(stored);
  // A restored window may sit on another display than the cursor, so its minimum is capped by the
  // work area it is restored to. With the cursor on a small laptop panel and the window restored
  // to a large monitor, the monitor's area counts.
  const std::optional<QSizeF> minimum_area = restore ? std::optional(restore->workArea.size()) : work_area;
  // A restored window keeps its stored size. Otherwise the size is worked out with a frame of zero
  // by zero, since the real one is not known yet.
  const QSizeF size =
      restore ? restore->bounds.size() : desktop_window_size_for(work_area, chrome.value_or(QSizeF(0, 0)));
  const MinimumSize minimum = desktop_minimum_size_for(chrome, minimum_area);
  const QString area_text = minimum_area ? size_text(*minimum_area) : QStringLiteral("null");
  if (minimum.capped) {
    base::log::warn(kLaunchWindowTarget,
                    "Work area {} is below the supported floor: the window minimum is {} rather than {}"
                    " plus the chrome",
                    str(area_text), str(minimum.size), str(kContentFloor));
  }
  base::log::info(kLaunchWindowTarget, "Work area {}, window {}, minimum {}", str(area_text), str(size), str(minimum.size));
  window->setMinimumSize(minimum.size.toSize());
  if (restore) {
    // The stored bounds are applied before maximizing, so the window has a normal geometry to
    // return to when it is unmaximized.
    window->setGeometry(restore->bounds.toRect());
    if (restore->maximized) window->setWindowStates(Qt::WindowMaximized);
  } else if (channel_area) {
    window->resize(size.toSize());
    place_or_centre(window, client, size);
  } else {
    centre(window, size);
  }
  // The empty chrome tells DesktopWindowMinimumListener to measure the frame, and the area is the
  // one its final minimum will be computed against.
  return {chrome, minimum_area};
}

void place_phone_window(QWindow* window, const LaunchPlacementClient& client) {
  if (!window) return;
  window->setMinimumSize(kPhoneSize.toSize());
  window->resize(kPhoneSize.toSize());
  place_or_centre(window, client, kPhoneSize);
}

// windowStates() is a set of flags, so a minimized window can also carry the maximized flag; each
// query tests a single bit. Once the window is destroyed, the state queries answer false and the
// sizes are invalid QSizeF values.
bool QtDesktopWindowMetrics::isMinimized() const {
  return window_ && (window_->windowStates() & Qt::WindowMinimized);
}
bool QtDesktopWindowMetrics::isMaximized() const {
  return window_ && (window_->windowStates() & Qt::WindowMaximized);
}
bool QtDesktopWindowMetrics::isFullScreen() const {
  return window_ && (window_->windowStates() & Qt::WindowFullScreen);
}
// frameGeometry() includes the window manager's frame and size() does not; the difference between
// this and clientSize() is the chrome being measured.
QSizeF QtDesktopWindowMetrics::outerSize() const {
  return window_ ? QSizeF(window_->frameGeometry().size()) : QSizeF();
}
QSizeF QtDesktopWindowMetrics::clientSize() const { return window_ ? QSizeF(window_->size()) : QSizeF(); }
void QtDesktopWindowMetrics::setMinimumSize(QSizeF size) {
  if (window_) window_->setMinimumSize(size.toSize());
}

// Takes the first sample inside the constructor. The metrics are held by reference and must
// outlive this object, and the clock must not be null because later attempts are scheduled on it.
DesktopWindowMinimum::DesktopWindowMinimum(DesktopWindowMetrics& metrics, std::optional<QSizeF> work_area,
                                           std::shared_ptr<Clock> clock,
                                           std::function<void(std::optional<QSizeF>)> done, QObject* parent)
    : QObject(parent),
      metrics_(metrics),
      work_area_(work_area),
      clock_(std::move(clock)),
      done_(std::move(done)) {
  attempt();
}

DesktopWindowMinimum::~DesktopWindowMinimum() { cancel(); }

// Can be called repeatedly, and the destructor calls it too. The flag stops an attempt that was
// already queued when the timer was cancelled.
void DesktopWindowMinimum::cancel() {
  if (cancelled_) return;
  cancelled_ = true;
  if (timer_) clock_->cancel(*timer_);
  timer_.reset();
}

// No timer is scheduled after this, so the measurement ends here. An empty done_ is allowed.
void DesktopWindowMinimum::finish(std::optional<QSizeF> chrome) {
  timer_.reset();
  if (done_) done_(chrome);
}

void DesktopWindowMinimum::attempt() {
  timer_.reset();
  if (cancelled_) return;
  // Attempts made while the window is minimized, maximized or full screen count too, so a window
  // left maximized uses up the tries and keeps its launch minimum.
  ++attempts_;
  if (metrics_.isMinimized() || metrics_.isMaximized() || metrics_.isFullScreen()) {
    // A sample across a state change would pair two different frames.
    previous_.reset();
  } else {
    // The previous sample is passed in so that a frame is accepted once it repeats; early samples
    // may predate the window manager's frame.
    const ChromeSample sample = desktop_chrome_sample(metrics_.clientSize(), metrics_.outerSize(), previous_);
    if (sample.settled) {
      const QSizeF chrome = *sample.settled;
      const MinimumSize minimum = desktop_minimum_size_for(chrome, work_area_);
      metrics_.setMinimumSize(minimum.size);
      if (minimum.capped) {
        base::log::warn(kLaunchWindowTarget,
                        "Work area {} is below the supported floor: the window minimum is {} rather than {} plus {}",
                        str(work_area_ ? size_text(*work_area_) : QStringLiteral("null")), str(minimum.size),
                        str(kContentFloor), str(chrome));
      } else {
        base::log::info(kLaunchWindowTarget, "Window chrome {}, minimum {}", str(chrome), str(minimum.size));
      }
      finish(chrome);
      return;
    }
    // Kept for comparison with the next attempt.
    previous_ = sample.sample;
  }
  if (attempts_ >= kChromeTries) {
    // The message spells out the number of attempts, so it has to change together with
    // kChromeTries.
    base::log::warn(kLaunchWindowTarget, "Window chrome not measured in 40 attempts; the launch minimum stands");
    finish(std::nullopt);
    return;
  }
  std::weak_ptr<int> alive = alive_;
  QPointer<DesktopWindowMinimum> self(this);
  // The delay counts from the end of this attempt. The callback may run on the clock's thread, so
  // it only posts attempt() to this object's thread: a direct call if that is the current thread,
  // a queued one otherwise.
  timer_ = clock_->schedule(clock_->now() + kChromeRetry, [alive, self] {
    if (alive.expired() || !self) return;
    // The system clock fires on a thread of its own.
    QMetaObject::invokeMethod(
        self.data(),
        [alive, self] {
          // Checked again because the object may be destroyed between the clock firing and the
          // queued call running.
          if (!alive.expired() && self) self->attempt();
        },
        Qt::AutoConnection);
  });
}

// Passes no done callback, as the measurement sets the window minimum itself through metrics_. If
// the frame was already known, measurement_ stays null.
DesktopWindowMinimumListener::DesktopWindowMinimumListener(QWindow* window, const LaunchWindow& launch,
                                                           std::shared_ptr<brevisto_common::ws::Clock> clock,
                                                           QObject* parent)
    : QObject(parent), metrics_(window) {
  if (launch.chrome) return;  // the start-up knew the frame
  measurement_ = std::make_unique<DesktopWindowMinimum>(metrics_, launch.workArea, std::move(clock));
}

// Members are destroyed in reverse order of declaration, so measurement_ cancels its timer while
// the metrics_ it refers to still exists. Keep metrics_ declared first.
DesktopWindowMinimumListener::~DesktopWindowMinimumListener() = default;

}  // namespace app::providers::shell

/*
 * Watches a window's position, size and state and hands its last normal geometry to a store. The
 * listener turns window signals into schedule or flush calls; the recorder waits for changes to
 * settle, asks the source for the state and writes only when the result differs from what is
 * stored. Bounds seen in the normal state are remembered along the way, since a maximised window
 * no longer shows them. Helpers convert the stored text and read a work area from a reply.
 */
#include "app/providers/shell/window_geometry.h"

#include "base/log.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QMetaObject>

#include <cmath>
#include <QWindow>

namespace app::providers::shell {

namespace {
constexpr std::string_view kWindowGeometryTarget = "app::providers::shell::window_geometry";
}  // namespace

std::optional<QRectF> QtWindowGeometrySource::bounds() const {
  if (!window_) return std::nullopt;
  return QRectF(window_->geometry());
}
std::optional<bool> QtWindowGeometrySource::isMaximized() const {
  if (!window_) return std::nullopt;
  return (window_->windowStates() & Qt::WindowMaximized) != 0;
}
std::optional<bool> QtWindowGeometrySource::isFullScreen() const {
  if (!window_) return std::nullopt;
  return (window_->windowStates() & Qt::WindowFullScreen) != 0;
}
std::optional<bool> QtWindowGeometrySource::isMinimized() const {
  if (!window_) return std::nullopt;
  return (window_->windowStates() & Qt::WindowMinimized) != 0;
}

DesktopWindowGeometryRecorder::DesktopWindowGeometryRecorder(const WindowGeometrySource& source, Read read,
                                                             Write write, std::shared_ptr<Clock> clock,
                                                             std::chrono::milliseconds debounce,
                                                             std::chrono::milliseconds cap, QObject* parent)
    : QObject(parent),
      source_(source),
      read_(std::move(read)),
      write_(std::move(write)),
      clock_(std::move(clock)),
      debounce_(debounce),
      cap_(cap) {}

DesktopWindowGeometryRecorder::~DesktopWindowGeometryRecorder() { dispose(); }

std::function<void()> DesktopWindowGeometryRecorder::on_my_thread(void (DesktopWindowGeometryRecorder::*f)()) {
  std::weak_ptr<int> alive = alive_;
  QPointer<DesktopWindowGeometryRecorder> self(this);
  return [alive, self, f] {
    if (alive.expired() || !self) return;
    // The system clock fires on a thread of its own; the recorder works on its own thread.
    QMetaObject::invokeMethod(
        self.data(),
        [alive, self, f] {
          if (!alive.expired() && self) (self.data()->*f)();
        },
        Qt::AutoConnection);
  };
}

// Each change restarts the debounce timer but not the cap timer. With, say, a 300 ms debounce and
// a 2000 ms cap, changes every 100 ms would keep putting off the debounce, yet a capture still
// comes 2000 ms after the first change.
void DesktopWindowGeometryRecorder::schedule() {
  if (disposed_) return;
  // Sampled now and not when the timer fires, because the window may be maximised by then and its
  // normal bounds lost.
  sample();
  if (debounce_timer_) clock_->cancel(*debounce_timer_);
  debounce_timer_ = clock_->schedule(clock_->now() + debounce_, on_my_thread(&DesktopWindowGeometryRecorder::fire));
  if (!cap_timer_) {
    cap_timer_ = clock_->schedule(clock_->now() + cap_, on_my_thread(&DesktopWindowGeometryRecorder::fire));
  }
}

void DesktopWindowGeometryRecorder::cancel_timers() {
  if (debounce_timer_) clock_->cancel(*debounce_timer_);
  if (cap_timer_) clock_->cancel(*cap_timer_);
  debounce_timer_.reset();
  cap_timer_.reset();
}

void DesktopWindowGeometryRecorder::fire() {
  // Both timers are cleared whichever of them fired, so the next change starts a new cap period.
  cancel_timers();
  capture();
}

void DesktopWindowGeometryRecorder::flush() { fire(); }

void DesktopWindowGeometryRecorder::dispose() {
  if (disposed_) return;
  disposed_ = true;
  cancel_timers();
}

void DesktopWindowGeometryRecorder::sample() {
  if (disposed_) return;
  // Stops at the first state that is true, or that cannot be asked.
  for (auto state : {source_.isMinimized(), source_.isFullScreen(), source_.isMaximized()}) {
    if (!state || *state) return;
  }
  const auto b = source_.bounds();
  if (b && usable(*b)) last_normal_ = *b;
}

void DesktopWindowGeometryRecorder::capture() {
  if (disposed_) return;
  const auto minimized = source_.isMinimized();
  const auto full_screen = source_.isFullScreen();
  // While the window is minimised or full screen, or when that cannot be told, the stored geometry
  // stays as it was.
  if (!minimized || *minimized || !full_screen || *full_screen) return;
  const auto maximized = source_.isMaximized();
  if (!maximized) return;
  // The bounds of a maximised window are not the ones to return to, so the last normal ones are
  // saved with the flag, or failing that the stored ones; with neither, nothing is written.
  if (*maximized) {
    std::optional<QRectF> r = last_normal_;
    if (!r) {
      if (auto stored = read_()) r = QRectF(stored->left, stored->top, stored->width, stored->height);
    }
    if (r) save(*r, true);
    return;
  }
  const auto b = source_.bounds();
  if (!b || !usable(*b)) return;
  // Asked again after the bounds were read: had the window changed state in between, full-screen
  // or maximised bounds could be kept as normal ones.
  const auto again_full = source_.isFullScreen();
  const auto again_max = source_.isMaximized();
  if (!again_full || *again_full || !again_max || *again_max) return;
  last_normal_ = *b;
  save(*b, false);
}

void DesktopWindowGeometryRecorder::save(const QRectF& r, bool maximized) {
  if (disposed_) return;
  const DesktopWindowGeometry g{r.left(), r.top(), r.width(), r.height(), maximized, std::nullopt};
  if (read_() == g) return;
  write_(g);
}

// Absent or empty text passes silently; text that is not a JSON object, or that from_json refuses,
// is logged and also gives nothing.
std::optional<DesktopWindowGeometry> read_stored_geometry(const std::optional<std::string>& text) {
  if (!text || text->empty()) return std::nullopt;
  QJsonParseError error{};
  const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(*text), &error);
  std::optional<DesktopWindowGeometry> g;
  if (doc.isObject()) g = DesktopWindowGeometry::from_json(doc.object());
  if (!g) base::log::warn(kWindowGeometryTarget, "the stored window geometry cannot be read; it is ignored");
  return g;
}

std::string stored_geometry_text(const DesktopWindowGeometry& g) {
  return QJsonDocument(g.to_json()).toJson(QJsonDocument::Compact).toStdString();
}

DesktopWindowGeometryListener::DesktopWindowGeometryListener(QWindow* window,
                                                             DesktopWindowGeometryRecorder::Read read,
                                                             DesktopWindowGeometryRecorder::Write write,
                                                             std::shared_ptr<brevisto_common::ws::Clock> clock,
                                                             QObject* parent)
    : QObject(parent), source_(window), recorder_(source_, std::move(read), std::move(write), std::move(clock)) {
  for (auto signal : {&QWindow::xChanged, &QWindow::yChanged, &QWindow::widthChanged, &QWindow::heightChanged}) {
    connect(window, signal, this, [this] { recorder_.schedule(); });
  }
  connect(window, &QWindow::windowStateChanged, this, [this] { recorder_.schedule(); });
  // Hiding the window captures at once, as the program may end before the debounce runs out.
  connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
    if (!visible) recorder_.flush();
  });
  connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { recorder_.flush(); });
  // Takes in the starting bounds, even if the window is never moved.
  recorder_.schedule();
}

DesktopWindowGeometryListener::~DesktopWindowGeometryListener() { recorder_.dispose(); }

// Both numbers must be present, finite and above zero. An "ok" map with width 1920 and height 1040
// gives 1920 by 1040; with height 0, or without "ok", the answer is nothing.
std::optional<QSizeF> launch_work_area(const QVariantMap& reply) {
  const QVariantMap size = reply.value(QStringLiteral("ok")).toMap();
  auto number = [&](const char* key) -> std::optional<double> {
    const QVariant v = size.value(QLatin1String(key));
    const auto type = v.typeId();
    if (type != QMetaType::Double && type != QMetaType::Int && type != QMetaType::LongLong) return std::nullopt;
    const double d = v.toDouble();
    if (!std::isfinite(d) || !(d > 0)) return std::nullopt;
    return d;
  };
  const auto w = number("width");
  const auto h = number("height");
  if (!w || !h) return std::nullopt;
  return QSizeF(*w, *h);
}

}  // namespace app::providers::shell

#include "app/providers/shell/scene_graph.h"

#include "base/log.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace app::providers::shell {

namespace {
constexpr std::string_view kSceneGraphTarget = "app::shell::scene_graph";

// Renderer names of OpenGL implementations that rasterise on the CPU.
constexpr std::array<const char*, 5> kSoftwareRenderers{"llvmpipe", "softpipe", "swrast", "software rasterizer",
                                                        "gdi generic"};

bool is_software_renderer(const QString& renderer) {
  const QString lower = renderer.toLower();
  for (const char* name : kSoftwareRenderers) {
    if (lower.contains(QLatin1String(name))) return true;
  }
  return false;
}

QString user_setting() {
  for (const char* name : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
    if (const QString value = qEnvironmentVariable(name); !value.isEmpty()) {
      return QStringLiteral("%1=%2").arg(QLatin1String(name), value);
    }
  }
  return {};
}
}  // namespace

SceneGraphChoice scene_graph_choice(const QString& user, const std::optional<QString>& gl_renderer) {
  if (!user.isEmpty()) return {SceneGraphBackend::platformDefault, QStringLiteral("set by the user (%1)").arg(user)};
  if (!gl_renderer) return {SceneGraphBackend::software, QStringLiteral("no OpenGL context")};
  if (is_software_renderer(*gl_renderer)) {
    return {SceneGraphBackend::software, QStringLiteral("OpenGL renders in software (%1)").arg(*gl_renderer)};
  }
  return {SceneGraphBackend::platformDefault, QStringLiteral("OpenGL renderer %1").arg(*gl_renderer)};
}

std::optional<QString> probe_gl_renderer_here() {
  if (!QGuiApplication::instance()) return std::nullopt;
  QOpenGLContext context;
  if (!context.create()) return std::nullopt;
  QOffscreenSurface surface;
  surface.setFormat(context.format());
  surface.create();
  if (!surface.isValid() || !context.makeCurrent(&surface)) return std::nullopt;
  const auto* text = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  std::optional<QString> renderer = text ? std::optional(QString::fromLatin1(text)) : std::nullopt;
  context.doneCurrent();
  return renderer;
}

namespace {
// Set in the environment of the probe process only.
constexpr const char* kProbeVariable = "BREVISTO_GL_PROBE";
// Exit codes of the probe process besides 0 (the renderer's name on standard output).
constexpr int kProbeNoContext = 3;
// The longest wait for the probe: a driver that hangs costs the probe, not the start.
constexpr int kProbeWaitMs = 15000;

// The probe process: this same program started with kProbeVariable set
// runs this before anything of its own, prints the renderer's name and ends.
__attribute__((constructor)) void run_gl_probe_process() {
  if (std::getenv(kProbeVariable) == nullptr) return;
  static int argc = 1;
  static char name[] = "gl-probe";
  static char* argv[] = {name, nullptr};
  int code = kProbeNoContext;
  {
    QGuiApplication application(argc, argv);
    if (const auto renderer = probe_gl_renderer_here()) {
      std::fputs(renderer->toUtf8().constData(), stdout);
      code = 0;
    }
  }
  std::fflush(stdout);
  ::_exit(code);
}
}  // namespace

std::optional<QString> probe_gl_renderer() {
  if (!QGuiApplication::instance()) return std::nullopt;
  // The driver is loaded in a process of its own: a software rasteriser
  // brings its whole code generator (some 50 MiB resident), which would stay
  // mapped in this process for as long as it runs, however the choice falls.
  QProcess probe;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(kProbeVariable), QStringLiteral("1"));
  probe.setProcessEnvironment(environment);
  probe.setProcessChannelMode(QProcess::SeparateChannels);
  probe.setStandardErrorFile(QProcess::nullDevice());
  probe.start(QCoreApplication::applicationFilePath(), {});
  const bool finished = probe.waitForStarted(kProbeWaitMs) && probe.waitForFinished(kProbeWaitMs);
  if (finished && probe.exitStatus() == QProcess::NormalExit) {
    if (probe.exitCode() == kProbeNoContext) return std::nullopt;
    const QString renderer = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
    if (probe.exitCode() == 0 && !renderer.isEmpty()) return renderer;
  }
  if (!finished) {
    probe.kill();
    probe.waitForFinished(kProbeWaitMs);
  }
  base::log::warn(kSceneGraphTarget, "the OpenGL probe process gave no answer; probing here");
  return probe_gl_renderer_here();
}

SceneGraphChoice choose_scene_graph_backend() {
  static const SceneGraphChoice chosen = [] {
    const QString user = user_setting();
    SceneGraphChoice choice;
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    // Qt Quick renders through OpenGL here; elsewhere its default is
    // Direct3D or Metal, which an OpenGL probe says nothing about.
    choice = scene_graph_choice(user, user.isEmpty() ? probe_gl_renderer() : std::nullopt);
#else
    choice = {SceneGraphBackend::platformDefault,
              user.isEmpty() ? QStringLiteral("platform default") : QStringLiteral("set by the user (%1)").arg(user)};
#endif
    if (choice.backend == SceneGraphBackend::software) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    base::log::info(kSceneGraphTarget, "scene graph: {} ({})",
                    choice.backend == SceneGraphBackend::software ? "software" : "platform default",
                    choice.reason.toStdString());
    return choice;
  }();
  return chosen;
}

}  // namespace app::providers::shell

#include "app/providers/shell/scene_graph.h"

#include "base/log.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <array>
#include <memory>

namespace app::providers::shell {

namespace {
constexpr std::string_view kTarget = "app::shell::scene_graph";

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

std::optional<QString> probe_gl_renderer() {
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
    base::log::info(kTarget, "scene graph: {} ({})",
                    choice.backend == SceneGraphBackend::software ? "software" : "platform default",
                    choice.reason.toStdString());
    return choice;
  }();
  return chosen;
}

}  // namespace app::providers::shell

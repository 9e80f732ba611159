#pragma once
// The scene-graph backend the windows render with. Where OpenGL is a
// software rasteriser (llvmpipe and its kin under a virtual display or a
// machine without a GPU driver), Qt Quick's own software renderer draws the
// same pages at a fraction of the CPU and memory: it repaints only what
// changed, where the OpenGL path rasterises the whole window every frame.
#include <QString>

#include <optional>

namespace app::providers::shell {

enum class SceneGraphBackend { platformDefault, software };

struct SceneGraphChoice {
  SceneGraphBackend backend = SceneGraphBackend::platformDefault;
  QString reason;
};

// The choice for the user's own backend setting (QT_QUICK_BACKEND or
// QSG_RHI_BACKEND, empty when unset: a setting always wins) and the OpenGL
// renderer a probe context reported (nullopt when none could be made).
SceneGraphChoice scene_graph_choice(const QString& user_setting, const std::optional<QString>& gl_renderer);

// The renderer string of a short-lived OpenGL context, or nullopt when the
// platform makes none. Needs the application object. The context is made
// in a short-lived copy of this program, so the driver's libraries never
// enter this process; where that copy cannot run, it is made here.
std::optional<QString> probe_gl_renderer();

// The same, with the context made in this process.
std::optional<QString> probe_gl_renderer_here();

// Chooses once per process, before the first window: reads the user's
// setting, probes OpenGL where Qt Quick would render with it, applies and
// logs the choice. Later calls return the first choice.
SceneGraphChoice choose_scene_graph_backend();

}  // namespace app::providers::shell

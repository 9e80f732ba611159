// Which scene-graph backend the windows render with.
#include "app/providers/shell/scene_graph.h"

#include <QFile>

#include <gtest/gtest.h>

namespace app::providers::shell {
namespace {

TEST(SceneGraph, SoftwareWhereOpenGlRastersOnTheCpu) {
  using B = SceneGraphBackend;
  const struct {
    QString user;
    std::optional<QString> renderer;
    B backend;
  } cases[] = {
      {"", QString("llvmpipe (LLVM 15.0.6, 256 bits)"), B::software},
      {"", QString("softpipe"), B::software},
      {"", QString("Software Rasterizer"), B::software},
      {"", QString("GDI Generic"), B::software},
      {"", std::nullopt, B::software},
      {"", QString("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"), B::platformDefault},
      {"", QString("NVIDIA GeForce RTX 3060/PCIe/SSE2"), B::platformDefault},
      // The user's own setting wins over any probe.
      {"QT_QUICK_BACKEND=rhi", QString("llvmpipe (LLVM 15.0.6, 256 bits)"), B::platformDefault},
      {"QSG_RHI_BACKEND=opengl", std::nullopt, B::platformDefault},
  };
  for (const auto& c : cases) {
    const SceneGraphChoice choice = scene_graph_choice(c.user, c.renderer);
    EXPECT_EQ(choice.backend, c.backend) << c.renderer.value_or("(no context)").toStdString();
    EXPECT_FALSE(choice.reason.isEmpty());
  }
  EXPECT_TRUE(scene_graph_choice("QT_QUICK_BACKEND=rhi", std::nullopt).reason.contains("QT_QUICK_BACKEND=rhi"));
}

// The mappings of OpenGL drivers (Mesa's and the code generator of its
// software rasteriser) in this process.
QStringList driver_mappings() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QStringList found;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    if (line.contains("_dri.so") || line.contains("libLLVM")) found << QString::fromUtf8(line.mid(line.lastIndexOf(' ') + 1));
  }
  found.removeDuplicates();
  return found;
}

TEST(SceneGraph, ProbesOpenGlInAProcessOfItsOwn) {
  const QStringList before = driver_mappings();
  const std::optional<QString> renderer = probe_gl_renderer();
  // The driver never came into this process, and the answer is the one a
  // context made here gives.
  EXPECT_EQ(driver_mappings(), before);
  EXPECT_EQ(renderer, probe_gl_renderer_here());
}

}  // namespace
}  // namespace app::providers::shell

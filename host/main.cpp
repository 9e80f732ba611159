// The desktop program: creates the application and the QML engine and starts
// the UI application in it.
//
// BREVISTO_SCREENSHOT=<file.png> saves the window's contents to that file
// after BREVISTO_SCREENSHOT_DELAY_MS (default 4000) and quits (for checks
// under a virtual display).
#include "app/app_entry.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>

namespace {

void schedule_screenshot(QQmlApplicationEngine& engine) {
  const QString path = qEnvironmentVariable("BREVISTO_SCREENSHOT");
  if (path.isEmpty()) return;
  bool ok = false;
  int delay = qEnvironmentVariableIntValue("BREVISTO_SCREENSHOT_DELAY_MS", &ok);
  if (!ok) delay = 4000;
  QTimer::singleShot(delay, &engine, [&engine, path] {
    int rc = 1;
    const auto roots = engine.rootObjects();
    if (!roots.isEmpty()) {
      if (auto* window = qobject_cast<QQuickWindow*>(roots.front())) {
        rc = window->grabWindow().save(path) ? 0 : 1;
      }
    }
    if (rc != 0) std::fprintf(stderr, "cannot save the window to %s\n", qPrintable(path));
    QCoreApplication::exit(rc);
  });
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  application.setApplicationName("BreVisto");
  application.setOrganizationName("BreVisto");
  QQmlApplicationEngine engine;
  if (int rc = brevisto_app_start(&engine, argc, argv); rc != 0) return rc;
  if (engine.rootObjects().isEmpty()) {
    std::fprintf(stderr, "the window could not be created\n");
    return 1;
  }
  schedule_screenshot(engine);
  return QGuiApplication::exec();
}

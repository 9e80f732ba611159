// The desktop program: creates the application and the QML engine and starts
// the UI application in it.
//
// A second start hands its links to the running program and ends with 0; a
// window that cannot be built ends the program with 1.
//
// BREVISTO_SCREENSHOT=<file.png> saves the window's contents to that file
// after BREVISTO_SCREENSHOT_DELAY_MS (default 4000) and quits (for checks
// under a virtual display).
#include "app/app_entry.h"
#include "host/launch_placement.h"
#include "host/single_instance.h"
#include "host/window_return.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>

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

// The links a start was given: its arguments that are not options.
QStringList links_of(int argc, char** argv) {
  QStringList links;
  bool options_end = false;
  for (int i = 1; i < argc; ++i) {
    const QString a = QString::fromLocal8Bit(argv[i]);
    // After "--" every argument is a link, even one that starts with "-".
    if (!options_end && a == QLatin1String("--")) {
      options_end = true;
    } else if (options_end || !a.startsWith(QLatin1Char('-'))) {
      links.push_back(a);
    }
  }
  return links;
}

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("BreVisto");
  application.setOrganizationName("BreVisto");

  // A later start hands its links to the running program and ends.
  // BREVISTO_INSTANCE_DIR: another per-user folder (checks that run beside a running program).
  host::SingleInstance instance(qEnvironmentVariable("BREVISTO_INSTANCE_DIR"));
  const auto role = instance.start(links_of(argc, argv));
  if (role && *role == host::SingleInstance::Role::handedOver) return 0;
  if (!role) std::fprintf(stderr, "running without the single-instance check: %s\n", qPrintable(role.error()));

  QQmlApplicationEngine engine;
  // The app asks it to size and centre its first window on the screen under the cursor.
  new host::LaunchPlacementChannel(std::make_unique<host::QtPlacementPlatform>([&engine]() -> QWindow* {
                                     const auto roots = engine.rootObjects();
                                     return roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.front());
                                   }),
                                   &engine);
  if (int rc = brevisto_app_start(&engine, argc, argv); rc != 0) return rc;
  if (engine.rootObjects().isEmpty()) {
    std::fprintf(stderr, "the window could not be created\n");
    return 1;
  }
  auto* window_return = new host::WindowReturn(qobject_cast<QWindow*>(engine.rootObjects().front()));
  QObject::connect(&instance, &host::SingleInstance::activated, &engine,
                   [&engine, window_return](const QStringList& links) {
                     window_return->bring_back();
                     for (const QString& link : links) brevisto_app_open_link(&engine, link.toUtf8().constData());
                   });
  schedule_screenshot(engine);
  return QApplication::exec();
}

#include "host/program.h"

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

namespace host {

namespace {

// BREVISTO_SCREENSHOT=<file.png> saves the window's contents to that file
// after BREVISTO_SCREENSHOT_DELAY_MS (default 4000) and quits (for checks
// under a virtual display).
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

int run(int argc, char** argv, const QUrl& root) {
  // A later start hands its links to the running program and ends.
  // BREVISTO_INSTANCE_DIR: another per-user folder (checks that run beside a running program).
  SingleInstance instance(qEnvironmentVariable("BREVISTO_INSTANCE_DIR"));
  const auto role = instance.start(links_of(argc, argv));
  if (role && *role == SingleInstance::Role::handedOver) return 0;
  if (!role) std::fprintf(stderr, "running without the single-instance check: %s\n", qPrintable(role.error()));

  QQmlApplicationEngine engine;
  // The app asks it to size and centre its first window on the screen under the cursor.
  new LaunchPlacementChannel(std::make_unique<QtPlacementPlatform>([&engine]() -> QWindow* {
                               const auto roots = engine.rootObjects();
                               return roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.front());
                             }),
                             &engine);
  const QByteArray root_url = root.toString(QUrl::FullyEncoded).toUtf8();
  if (int rc = brevisto_app_start(&engine, argc, argv, root_url.constData()); rc != 0) return rc;
  // A window that could not be built ends the program with 1; the engine
  // and the app have said why.
  if (engine.rootObjects().isEmpty()) return 1;
  auto* window_return = new WindowReturn(qobject_cast<QWindow*>(engine.rootObjects().front()));
  QObject::connect(&instance, &SingleInstance::activated, &engine,
                   [&engine, window_return](const QStringList& links) {
                     window_return->bring_back();
                     for (const QString& link : links) brevisto_app_open_link(&engine, link.toUtf8().constData());
                   });
  schedule_screenshot(engine);
  return QApplication::exec();
}

}  // namespace host

#pragma once
// What a test program sets up first: the folders it keeps its settings and
// data in.
//
// Test programs run side by side, and a settings file they all shared let
// one test's PIN or wallet show up in another's. Each program gets a home
// folder of its own, removed when it ends, with Qt's test folders in it; the
// compiled-QML cache stays shared, as it only speeds the start up.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace app::test_support {

inline void use_private_test_folders() {
  static QTemporaryDir root;
  if (!root.isValid()) qFatal("no folder for the test's settings: %s", qPrintable(root.errorString()));
  const QString shared_cache = QDir::homePath() + QStringLiteral("/.qttest/cache");
  const QString home = root.path() + QStringLiteral("/home");
  QDir().mkpath(shared_cache);
  QDir().mkpath(home + QStringLiteral("/.qttest"));
  QFile::link(shared_cache, home + QStringLiteral("/.qttest/cache"));
  qputenv("HOME", home.toUtf8());
  QStandardPaths::setTestModeEnabled(true);
}

}  // namespace app::test_support

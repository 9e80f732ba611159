#pragma once
// What a test program sets up first: the folders it keeps its settings and
// data in, and OpenSSL kept up past the exit.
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

#include <openssl/crypto.h>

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

// The client library's worker threads are never joined and may still hash or
// connect while the process exits. The library takes OpenSSL up without its
// exit handler when it is loaded, but a test program's own peers use OpenSSL
// first: the program must do the same before them, or the handler frees
// OpenSSL's locks under a running worker.
inline void keep_openssl_past_exit() {
  OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
}

}  // namespace app::test_support

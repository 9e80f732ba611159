// The program's start-up with a root component that cannot be built: the
// start ends with exit code 1 and leaves no window, and what it writes is
// the engine's reason and the app's line, no message of the program's own.
#include "host/program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace host {
namespace {

QTemporaryDir* g_home = nullptr;

// A root component in the test's folder; no text: no file at all.
QUrl root_file(const QString& name, const char* text) {
  const QString path = g_home->filePath(name);
  if (text) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
  }
  return QUrl::fromLocalFile(path);
}

TEST(ProgramStart, ARootThatCannotBeBuiltEndsWithOneAndNoWindow) {
  struct Case {
    const char* name;
    const char* file;
    const char* text;  // none: the file is missing
  };
  const Case cases[] = {
      {"missing", "absent.qml", nullptr},
      {"not QML", "garbled.qml", "import QtQuick\nWindow {\n  width: \n"},
      {"unknown type", "unknown.qml", "import QtQuick\nimport QtQuick.Window\nWindow { NoSuchItem {} }\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QUrl root = root_file(QString::fromLatin1(c.file), c.text);
    std::string program = "brevisto";
    char* argv[] = {program.data(), nullptr};
    ::testing::internal::CaptureStderr();
    const int rc = run(1, argv, root);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(rc, 1) << said;
    EXPECT_TRUE(QGuiApplication::topLevelWindows().isEmpty());
    // The engine names the root it could not load; the app says what that means.
    EXPECT_NE(said.find(c.file), std::string::npos) << said;
    EXPECT_NE(said.find("the window could not be built"), std::string::npos) << said;
    // Nothing else: every line is the engine's or the app's.
    for (const QString& line : QString::fromStdString(said).split('\n', Qt::SkipEmptyParts)) {
      const bool engine = line.startsWith(QLatin1String("QQmlApplicationEngine failed to load component")) ||
                          line.contains(root.toString());
      EXPECT_TRUE(engine || line == QLatin1String("the window could not be built")) << line.toStdString();
    }
  }
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The folders of a user of its own: settings, data, the single-instance
  // lock and the link registration stay in the test's folder.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  host::g_home = &home;
  for (const char* sub : {"config", "data", "cache", "runtime"}) QDir(home.path()).mkpath(QString::fromLatin1(sub));
  QFile::setPermissions(home.filePath("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
  qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
  qputenv("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
  qputenv("XDG_RUNTIME_DIR", home.filePath("runtime").toUtf8());
  qputenv("BREVISTO_INSTANCE_DIR", home.filePath("instance").toUtf8());
  qputenv("BREVISTO_RELEASE_HOST", "");
  // No window is shown; the engine's messages go to standard error.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_FORCE_STDERR_LOGGING", "1");
  QApplication application(argc, argv);
  application.setApplicationName("BreVisto");
  application.setOrganizationName("BreVisto");
  return RUN_ALL_TESTS();
}

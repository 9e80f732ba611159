// Runs the app's tests with a Qt application object on the offscreen platform.
#include <QGuiApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
  QGuiApplication application(argc, argv);
  // Settings files of the tests go to a test folder, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  return RUN_ALL_TESTS();
}

// Runs the app's tests with a Qt application object on the offscreen platform.
#include "app/tests/private_folders.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
  QGuiApplication application(argc, argv);
  // Settings files of the tests go to a folder of the program's own, never the user's.
  app::test_support::use_private_test_folders();
  return RUN_ALL_TESTS();
}

// The desktop program: creates the application and starts the UI
// application in it from the app's compiled-in root (host/program.h).
//
// A second start hands its links to the running program and ends with 0; a
// window that cannot be built ends the program with 1.
//
// BREVISTO_SCREENSHOT=<file.png> saves the window's contents to that file
// after BREVISTO_SCREENSHOT_DELAY_MS (default 4000) and quits (for checks
// under a virtual display).
#include "app/app_entry.h"
#include "host/program.h"

#include <QApplication>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  application.setApplicationName("BreVisto");
  application.setOrganizationName("BreVisto");
  return host::run(argc, argv, QUrl(QString::fromLatin1(kBrevistoAppRoot)));
}

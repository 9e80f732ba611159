#pragma once
// The desktop program once its application object exists: a later start
// hands its links to the running program and ends with 0; the first start
// builds the app's window from a root component and runs the event loop.
#include <QStringList>
#include <QUrl>

namespace host {

// The links a start was given: its arguments that are not options.
QStringList links_of(int argc, char** argv);

// Runs the program in the QApplication that exists, with the program's
// arguments (argv[0] first) and the app's window built from `root` (the
// program passes the app's compiled-in root). Returns the exit code: 0
// after a hand-off or a normal end, 1 when the window cannot be built, the
// app's own code for a command line it refuses.
int run(int argc, char** argv, const QUrl& root);

}  // namespace host

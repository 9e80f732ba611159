#pragma once
// What the host program calls to start the UI application.
class QQmlApplicationEngine;

extern "C" {
// Starts the application in `engine` with the program's arguments (argv[0]
// first). Returns 0 when the window is loading, else the exit code to end with.
__attribute__((visibility("default"))) int brevisto_app_start(QQmlApplicationEngine* engine, int argc,
                                                              char** argv);
// Hands the app a link that a later start of the program received (UTF-8,
// NUL-terminated); the app takes it as an incoming link.
__attribute__((visibility("default"))) void brevisto_app_open_link(QQmlApplicationEngine* engine,
                                                                   const char* link);
}

#pragma once
// What the host program calls to start the UI application.
class QQmlApplicationEngine;

// The app's root component, compiled into it: the window the program builds.
inline constexpr char kBrevistoAppRoot[] = "qrc:/Brevisto/Main.qml";

extern "C" {
// Starts the application in `engine` with the program's arguments (argv[0]
// first) and its window built from `root_url` (UTF-8; the program passes
// kBrevistoAppRoot). Returns 0 when the window is loading, else the exit
// code to end with.
__attribute__((visibility("default"))) int brevisto_app_start(QQmlApplicationEngine* engine, int argc,
                                                              char** argv, const char* root_url);
// Hands the app a link that a later start of the program received (UTF-8,
// NUL-terminated); the app takes it as an incoming link.
__attribute__((visibility("default"))) void brevisto_app_open_link(QQmlApplicationEngine* engine,
                                                                   const char* link);
}

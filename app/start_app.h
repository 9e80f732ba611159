#pragma once
// The entry of the UI application: command line, flavour, window, the
// 2-second wait, then the root view and the client start.
#include <QString>
#include <QStringList>

#include <chrono>
#include <string>
#include <expected>

class QQmlApplicationEngine;

namespace app {

class AppContext;

struct StartFlags {
  bool mobileMode = false;
  bool localEndpoint = false;
  bool networkSettings = true;
  bool enableJade = true;
  bool operator==(const StartFlags&) const = default;
};

// Parses the command line (the program name first). Unknown options and
// values given to a flag are errors; positional arguments are ignored.
std::expected<StartFlags, QString> parse_start_flags(const QStringList& arguments);

// Pins the Controls style the screens are drawn for (the program and the QML
// tests); the platform's default differs between machines.
void use_controls_style();

struct StartOptions {
  std::chrono::milliseconds start_wait{2000};
  // Full path of the client library; empty: beside the program.
  QString library_path;
  // Registers the program as the opener of the scheme's links (off in checks).
  bool register_url_scheme = true;
  // The host of the release file the desktop checks daily ("" turns it off).
  std::string release_host = qEnvironmentVariable("BREVISTO_RELEASE_HOST", QStringLiteral("https://brevisto.app")).toStdString();
};

// Loads the window into `engine` and schedules the root view. Returns the
// context (owned by the engine), or the parse error of the command line.
std::expected<AppContext*, QString> start_app(QQmlApplicationEngine& engine, const QStringList& arguments,
                                              StartOptions options = {});

}  // namespace app

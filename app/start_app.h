#pragma once
// The entry of the UI application: command line, flavour, window, the
// 2-second wait, then the root view and the client start.
#include <QString>
#include <QStringList>
#include <QUrl>

#include "app/app_entry.h"
#include "app/common/utils/build_config.h"

#include <chrono>
#include <optional>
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

// The flavour the flags choose: the phone-style interface fixes its three
// switches (network settings and Jade on, the local endpoint off).
common::utils::FlavorValues flavour_of(const StartFlags& flags);

// The link the program was started with: the last positional argument
// with a scheme, if any (after "--" every argument is positional).
std::optional<QString> start_link_of(const QStringList& arguments);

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
  // The window's component.
  QUrl root = QUrl(QString::fromLatin1(kBrevistoAppRoot));
};

// The error of a start whose window could not be built.
inline const QString kWindowNotBuilt = QStringLiteral("the window could not be built");

// Loads the window into `engine` and schedules the root view. Returns the
// context (owned by the engine), the parse error of the command line, or
// kWindowNotBuilt.
std::expected<AppContext*, QString> start_app(QQmlApplicationEngine& engine, const QStringList& arguments,
                                              StartOptions options = {});

}  // namespace app

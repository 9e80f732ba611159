#include "app/start_app.h"

#include "app/app_context.h"
#include "app/common/custom_logger.h"
#include "app/common/utils/build_config.h"
#include "app/components/text_field_formatter.h"
#include "app/providers/shell/launch_window.h"
#include "app/providers/shell/scene_graph.h"
#include "app/providers/shell/url_scheme.h"
#include "app/providers/shell/window_geometry.h"
#include "app/providers/wallet_state/images.h"

#include "base/log.h"

#include <QCommandLineParser>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QtQml>

namespace app {

namespace {
constexpr std::string_view kStartAppTarget = "app::start_app";
}

std::expected<StartFlags, QString> parse_start_flags(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
  const QCommandLineOption mobile({"m", "mobileMode"}, "Phone-style interface in a 400 by 800 window.");
  const QCommandLineOption endpoint({"E", "localEndpoint"}, "Allow the local endpoint.");
  const QCommandLineOption network({"n", "networkSettings"}, "Offer the network settings (default).");
  const QCommandLineOption no_network("no-networkSettings", "Do not offer the network settings.");
  const QCommandLineOption jade({"j", "enableJade"}, "Offer the Jade hardware wallet (default).");
  const QCommandLineOption no_jade("no-enableJade", "Do not offer the Jade hardware wallet.");
  parser.addOptions({mobile, endpoint, network, no_network, jade, no_jade});
  parser.addPositionalArgument("args", "Ignored.", "[args...]");
  if (!parser.parse(arguments)) return std::unexpected(parser.errorText());

  StartFlags flags;
  flags.mobileMode = parser.isSet(mobile);
  flags.localEndpoint = parser.isSet(endpoint);
  // The last of a flag and its negated form wins.
  const auto last_of = [&](const QCommandLineOption& on, const QCommandLineOption& off, bool dflt) {
    bool value = dflt;
    for (const QString& name : parser.optionNames()) {
      if (on.names().contains(name)) value = true;
      if (off.names().contains(name)) value = false;
    }
    return value;
  };
  flags.networkSettings = last_of(network, no_network, true);
  flags.enableJade = last_of(jade, no_jade, true);
  return flags;
}

common::utils::FlavorValues flavour_of(const StartFlags& flags) {
  if (flags.mobileMode) {
    return {.enableNetworkSettings = true, .enableJade = true, .enableLocalEndpoint = false, .isDesktop = false};
  }
  return {.enableNetworkSettings = flags.networkSettings,
          .enableJade = flags.enableJade,
          .enableLocalEndpoint = flags.localEndpoint,
          .isDesktop = true};
}

std::optional<QString> start_link_of(const QStringList& arguments) {
  std::optional<QString> link;
  bool options_end = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& a = arguments[i];
    if (!options_end && a == QLatin1String("--")) {
      options_end = true;
    } else if ((options_end || !a.startsWith(QLatin1Char('-'))) && a.contains(QLatin1Char(':'))) {
      link = a;
    }
  }
  return link;
}

void use_controls_style() { QQuickStyle::setStyle(QStringLiteral("Basic")); }

std::expected<AppContext*, QString> start_app(QQmlApplicationEngine& engine, const QStringList& arguments,
                                              StartOptions options) {
  // The app's own lines, beside the library's log; a logger already in
  // place (a test's) stays.
  if (base::log::logger() == nullptr) {
    common::install_app_logger(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
                               QString::fromUtf8(common::kAppLogFileName.data(),
                                                 static_cast<qsizetype>(common::kAppLogFileName.size())));
  }
  base::log::debug(kStartAppTarget, "Starting app");
  // Links of the scheme open this program; a failed registration only costs the links.
  if (options.register_url_scheme) {
    if (auto registered = providers::shell::register_url_scheme(QCoreApplication::applicationFilePath()); !registered) {
      base::log::warn(kStartAppTarget, "the {} links are not registered: {}", providers::shell::kUrlScheme,
                      registered.error().toStdString());
    }
  }
  auto flags = parse_start_flags(arguments);
  if (!flags) return std::unexpected(flags.error());

  // Before the first window: the backend is fixed once one exists.
  providers::shell::choose_scene_graph_backend();
  use_controls_style();
  auto* context = new AppContext(options.library_path, &engine);
  if (!flags->mobileMode) context->settings().set_release_host(options.release_host);
  providers::wallet_state::install_image_providers(engine, context->wallet_state());
  // Registered once per process; each engine gets the context it owns, so a
  // second start in the same process (a restart) never reaches a gone one.
  static const int app_type = qmlRegisterSingletonType<AppContext>(
      "Brevisto", 1, 0, "App", [](QQmlEngine* e, QJSEngine*) -> QObject* {
        auto* own = e->findChild<AppContext*>(QString(), Qt::FindDirectChildrenOnly);
        if (own) QJSEngine::setObjectOwnership(own, QJSEngine::CppOwnership);
        return own;
      });
  (void)app_type;
  components::register_qml_types();

  const bool mobile = flags->mobileMode;
  engine.setInitialProperties({
      {"width", mobile ? 400 : 1280},
      {"height", mobile ? 800 : 720},
      {"minimumWidth", mobile ? 400 : 1072},
      {"minimumHeight", mobile ? 800 : 620},
      // The window shows once it is placed.
      {"visible", false},
  });
  engine.load(options.root);
  // Without a window there is nothing to show a message in: the caller reports it.
  if (engine.rootObjects().isEmpty()) return std::unexpected(kWindowNotBuilt);
  if (auto* window = qobject_cast<QWindow*>(engine.rootObjects().front())) {
    const providers::shell::LaunchPlacementClient placement(
        engine.findChild<QObject*>(QStringLiteral("brevisto/launch_placement")));
    if (mobile) {
      providers::shell::place_phone_window(window, placement);
      window->show();
    } else {
      // The desktop window reopens where it was left, or fits the screen under the cursor.
      // Its geometry lives in the settings record, written with the rest of it.
      QPointer<providers::settings::AppSettings> settings(&context->settings());
      const auto launch = providers::shell::place_desktop_window(
          window, placement, providers::shell::read_stored_geometry(settings->config().record().desktopWindowGeometry));
      window->show();
      context->set_attention_window(window);
      new providers::shell::DesktopWindowGeometryListener(
          window,
          [settings]() -> std::optional<providers::shell::DesktopWindowGeometry> {
            if (!settings) return std::nullopt;
            return providers::shell::read_stored_geometry(settings->config().record().desktopWindowGeometry);
          },
          [settings](const providers::shell::DesktopWindowGeometry& g) {
            if (settings) settings->config().setDesktopWindowGeometry(providers::shell::stored_geometry_text(g));
          },
          brevisto_common::ws::system_clock(), context);
      new providers::shell::DesktopWindowMinimumListener(window, launch, brevisto_common::ws::system_clock(), context);
    }
  }

  // The command line stands for the platform's start link: it always answers.
  context->set_start_link_source([link = start_link_of(arguments)]()
                                     -> std::expected<std::optional<QString>, std::string> { return link; });
  const StartFlags chosen = *flags;
  QTimer::singleShot(options.start_wait, context, [context, chosen] {
    common::utils::FlavorConfig(flavour_of(chosen));
    context->mount_root();
    // A preferences store that cannot be read or written is said, not waited on.
    if (!context->settings().config().store_usable()) {
      base::log::error("app::start_app", "the preferences store cannot be used");
      context->dialogs().show(QStringLiteral("error"),
                              {{QStringLiteral("text"), QCoreApplication::translate(
                                    "app", "The preferences cannot be read; the app starts with its defaults.")},
                               {QStringLiteral("button"), QCoreApplication::translate("app", "CONTINUE")}});
    }
  });
  return context;
}

}  // namespace app

// What a waiting page costs while it waits: the desktop Jade page ("Please
// connect your Jade device", a busy indicator that runs until a device comes),
// the pre-launch loading page (its pulsing dots), and the wallet home page
// while the server cannot be reached (its sync spinner and "Connecting ...",
// the library retrying a closed port), each shown in the real window with
// the real client library, on whatever display the program is given (run it
// under a virtual display without a GPU: xvfb-run -a -s "-screen 0 1600x1000x24").
// The phone-style interface's waiting pages follow, in a second run of the
// program (`--phone`, which the first run starts by itself with its own
// arguments): the Jade connecting page (its turning arc), the loading page,
// and the wallet's home and assets tabs while the server cannot be reached
// (the assets tab's sync spinner runs until a sync completes).
// The client runs on the local test network with the Electrum server set to
// that closed port, so no page reaches a public server.
//
// Counters: cpu_pct_one_core (the process's CPU time over the wait, every
// thread, as percent of one core) and rss_mib (resident memory at the end).
// The first page measured is the one the app starts on (the first-launch
// page): its rss_mib is the window's memory at rest.
// The scene-graph backend is the one the program chooses; QT_QUICK_BACKEND
// set in the environment still wins, so `QT_QUICK_BACKEND=opengl` gives the
// figure the choice saves.
// BREVISTO_BENCH_WAIT_MS: how long each page is measured (default 5000).
// BREVISTO_BENCH_SHOTS: a folder for a picture of each page as measured (the
// scene drawn again, <page>.png, and the display's pixels, <page>-screen.png).
#include "app/app_context.h"
#include "app/providers/page_status.h"
#include "app/providers/settings/app_settings.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/start_app.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using app::providers::Status;

QQmlApplicationEngine* g_engine = nullptr;
app::AppContext* g_context = nullptr;

double process_cpu_seconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

double rss_mib() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
  }
  return 0;
}

// Runs the event loop for `ms`, as the program's own would.
void run_for(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Runs the event loop until `done` holds or `ms` have passed.
template <class Done>
bool run_until(Done done, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    run_for(20);
  }
  return true;
}

int wait_ms() {
  bool ok = false;
  const int ms = qEnvironmentVariableIntValue("BREVISTO_BENCH_WAIT_MS", &ok);
  return ok && ms > 0 ? ms : 5000;
}

void save_shot(const char* name) {
  const QString folder = qEnvironmentVariable("BREVISTO_BENCH_SHOTS");
  if (folder.isEmpty() || !g_engine || g_engine->rootObjects().isEmpty()) return;
  if (auto* window = qobject_cast<QQuickWindow*>(g_engine->rootObjects().front())) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    // The scene drawn again into a picture, and the window's pixels as the
    // display holds them (what was on the screen while it was measured).
    window->grabWindow().save(path + QStringLiteral(".png"));
    if (QScreen* screen = window->screen())
      screen->grabWindow(window->winId()).save(path + QStringLiteral("-screen.png"));
  }
}

void measure_page(benchmark::State& state, std::optional<Status> page, const char* name) {
  if (!g_context) {
    state.SkipWithError("the app did not start");
    return;
  }
  if (page) g_context->page_status().set(*page);
  run_for(2000);  // the route's transition and the first frames
  const int ms = wait_ms();
  for (auto _ : state) {
    const double cpu0 = process_cpu_seconds();
    const auto t0 = std::chrono::steady_clock::now();
    run_for(ms);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    state.SetIterationTime(wall);
    state.counters["cpu_pct_one_core"] = 100.0 * (process_cpu_seconds() - cpu0) / wall;
    state.counters["rss_mib"] = rss_mib();
  }
  save_shot(name);
}

// The standard test phrase: its wallet is empty and never used here.
constexpr const char* kPhrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

void login_once() {
  static bool done = false;
  if (!done && g_context) g_context->wallet().login({}, kPhrase);
  done = true;
}

void register_page(const char* name, std::optional<Status> page, const char* shot, bool login = false) {
  benchmark::RegisterBenchmark(name, [page, shot, login](benchmark::State& state) {
    if (login) login_once();
    measure_page(state, page, shot);
  })->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

// The first page is the one the app starts on, as it rests before anything
// is asked of it: its rss_mib is the window's memory at rest.
void register_desktop_pages() {
  register_page("BM_FirstPage", std::nullopt, "first_page");
  register_page("BM_JadeConnectPage", Status::jadeImport, "jade_connect");
  register_page("BM_LoadingPage", Status::walletLoading, "loading");
  register_page("BM_HomePageServerUnreachable", Status::registered, "home_unreachable", true);
}

void register_phone_pages() {
  register_page("BM_PhoneFirstPage", std::nullopt, "phone_first_page");
  register_page("BM_PhoneJadeConnectingPage", Status::jadeConnecting, "phone_jade_connecting");
  register_page("BM_PhoneLoadingPage", Status::walletLoading, "phone_loading");
  register_page("BM_PhoneHomeTabServerUnreachable", Status::registered, "phone_home_unreachable", true);
  // The assets tab of the same home page.
  benchmark::RegisterBenchmark("BM_PhoneAssetsTabServerUnreachable", [](benchmark::State& state) {
    login_once();
    if (g_context) g_context->page_status().set(Status::registered);
    if (g_context) g_context->phone_wallet().tap(1);
    measure_page(state, std::nullopt, "phone_assets_unreachable");
  })->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
}

// A port on the loopback that nobody listens on.
int closed_port() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  int port = 1;
  if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
    port = ntohs(a.sin_port);
  if (fd >= 0) ::close(fd);
  return port;
}

}  // namespace

int main(int argc, char** argv) {
  // `--phone`: the phone-style interface's pages (the flavour is fixed for
  // the process). The other arguments are the benchmark library's.
  bool phone = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::string(argv[i]) == "--phone") phone = true;
    else args.push_back(argv[i]);
  }
  QStringList forwarded;
  for (std::size_t i = 1; i < args.size(); ++i) forwarded << QString::fromLocal8Bit(args[i]);
  argc = static_cast<int>(args.size());
  args.push_back(nullptr);
  argv = args.data();

  // A home of its own: the user's wallet and settings are never touched.
  QTemporaryDir home;
  if (!home.isValid()) return 1;
  for (const char* sub : {"runtime", "config", "data", "cache"}) QDir(home.path()).mkpath(sub);
  QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toUtf8());

  QApplication application(argc, argv);
  application.setApplicationName("BreVisto");
  application.setOrganizationName("BreVisto");
  benchmark::Initialize(&argc, argv);

  QQmlApplicationEngine engine;
  app::StartOptions options;
  options.start_wait = std::chrono::milliseconds(0);
  options.library_path = QStringLiteral(BREVISTO_CLIENT_LIBRARY);
  options.register_url_scheme = false;
  options.release_host = "";
  QStringList app_args{QStringLiteral("brevisto")};
  if (phone) app_args << QStringLiteral("--mobileMode");
  auto started = app::start_app(engine, app_args, options);
  if (started) {
    // Before the root mounts and the client starts with these settings.
    const int port = closed_port();
    (*started)->settings().config().update([&](auto& s) {
      s.env = 6;  // the local test network
      s.settingsNetworkType = app::providers::wallet::SettingsNetworkType::personal;
      s.networkHost = "127.0.0.1";
      s.networkPort = port;
      s.networkUseTLS = false;
    });
  }
  if (!started) {
    std::fprintf(stderr, "the app did not start: %s\n", qPrintable(started.error()));
  } else if (!run_until([&] { return (*started)->root_mounted(); }, 30000)) {
    std::fprintf(stderr, "the app's root view was not mounted\n");
  } else {
    // The start leaves the loading page by itself once it has decided where
    // to go: a page set before then would be replaced under the measurement.
    if (!run_until([&] { return (*started)->page_status().value() != Status::walletLoading; }, 30000))
      std::fprintf(stderr, "the app stayed on its loading page\n");
    g_engine = &engine;
    g_context = *started;
  }
  if (phone) register_phone_pages();
  else register_desktop_pages();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!phone) {
    // The phone pages in a process of their own, on the same display.
    std::fflush(stdout);
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--phone")} + forwarded);
    run.waitForFinished(-1);
  }
  return 0;
}

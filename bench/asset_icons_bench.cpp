// Asset icons on screen while the registry's records arrive: a window with
// 30 icons (the desktop icon, the phone-style icon and the cached picture,
// ten of each, as the lists and pickers show them) over the real state
// container with 3,000 known assets, then 1,000 announcements of changed
// records (new icons), ten of them of assets on screen. Each announcement
// is delivered as the bridge does (the reactions it deferred and the
// window's events run before the next).
// Counter: ms_per_announcement, the wall time of one announcement with
// every view's reaction to it.
#include "app/app_context.h"
#include "app/components/text_field_formatter.h"
#include "app/providers/wallet_state/images.h"
#include "app/providers/wallet_state/wallet_state.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "bench/noise_icon.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

namespace pb = brevisto::proto;

constexpr int kKnownAssets = 3000;
constexpr int kAnnouncements = 1000;
constexpr int kIconsPerKind = 10;
constexpr int kOnScreenStride = 100;  // the icons show assets 0, 100, 200, ...
constexpr const char* kIconsPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";


std::string icon_asset_id(int i) {
  if (i == 0) return kIconsPolicy;
  char id[65];
  std::snprintf(id, sizeof id, "%08x%056d", static_cast<unsigned>(i * 2654435761u), i);
  return id;
}

pb::Asset icon_asset(int i, const std::string& icon) {
  pb::Asset a;
  a.set_asset_id(icon_asset_id(i));
  a.set_ticker(i == 0 ? "L-BTC" : "T" + std::to_string(i));
  a.set_name("Token " + std::to_string(i));
  a.set_precision(i == 0 ? 8 : static_cast<unsigned>(i % 9));
  a.set_icon(icon);
  a.set_domain("token" + std::to_string(i) + ".example");
  return a;
}

// The window: three rows of icons, each row one kind.
QByteArray icons_window_qml() {
  QStringList ids;
  for (int i = 0; i < kIconsPerKind * 3; ++i) ids << QStringLiteral("\"%1\"").arg(QString::fromStdString(icon_asset_id(i * kOnScreenStride)));
  return QStringLiteral(R"(
import QtQuick
import QtQuick.Window
import "qrc:/Brevisto/Controls"
import "qrc:/Brevisto/Desktop/Wallet" as D
import "qrc:/Brevisto/Phone/Wallet" as P
Window {
    width: 640; height: 240; visible: true
    readonly property var ids: [%1]
    Column {
        spacing: 8
        Row { spacing: 8; Repeater { model: 10; D.AssetIcon { required property int index; assetId: ids[index]; ticker: "T" } } }
        Row { spacing: 8; Repeater { model: 10; P.PhoneAssetIcon { required property int index; size: 32; assetId: ids[10 + index]; ticker: "T" } } }
        Row { spacing: 8; Repeater { model: 10; BrevistoCachedMemoryImage { required property int index; width: 32; height: 32; uniqueKey: ids[20 + index] } } }
    }
}
)")
      .arg(ids.join(QLatin1Char(',')))
      .toUtf8();
}

// The pictures under `item` that show an asset's icon.
int count_icon_pictures(QQuickItem* item) {
  int n = item->property("source").toString().startsWith(QStringLiteral("image://asseticon/")) ? 1 : 0;
  for (QQuickItem* child : item->childItems()) n += count_icon_pictures(child);
  return n;
}

void run_events(app::AppContext& context) {
  context.after_event().drain();
  QCoreApplication::processEvents();
}

void BM_IconsOnScreenWhileAssetsArrive(benchmark::State& s) {
  // Every announcement brings a new icon: the records alternate between two.
  const std::string icons[2] = {bench_support::noise_icon(7), bench_support::noise_icon(8)};
  QQmlEngine engine;
  auto* context = new app::AppContext(QString(), &engine);
  app::providers::wallet_state::install_image_providers(engine, context->wallet_state());
  qmlRegisterSingletonInstance("Brevisto", 1, 0, "App", context);
  app::components::register_qml_types();
  context->wallet_state().setLiquidAssetId(kIconsPolicy);
  for (int i = 0; i < kKnownAssets; ++i) {
    context->wallet_state().addAsset(icon_asset(i, icons[0]));
    context->after_event().drain();
  }
  QQmlComponent component(&engine);
  component.setData(icons_window_qml(), QUrl(QStringLiteral("qrc:/bench/Icons.qml")));
  std::unique_ptr<QObject> window(component.create());
  if (!window) {
    s.SkipWithError(component.errorString().toStdString().c_str());
    return;
  }
  for (int i = 0; i < 20; ++i) run_events(*context);
  // Every icon asks for its asset's picture at its revision.
  auto* shown = qobject_cast<QQuickWindow*>(window.get());
  if (!shown || count_icon_pictures(shown->contentItem()) != kIconsPerKind * 3) {
    s.SkipWithError("the window does not show its 30 icons");
    return;
  }

  int round = 0;
  double wall = 0;
  for (auto _ : s) {
    ++round;
    std::vector<pb::Asset> changed;
    for (int i = 0; i < kAnnouncements; ++i) changed.push_back(icon_asset(i, icons[round % 2]));
    const auto start = std::chrono::steady_clock::now();
    for (const auto& a : changed) {
      context->wallet_state().addAsset(a);
      run_events(*context);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    s.SetIterationTime(seconds);
    wall += seconds;
  }
  window.reset();
  s.counters["icons_on_screen"] = kIconsPerKind * 3;
  s.counters["known_assets"] = kKnownAssets;
  s.counters["announcements"] = kAnnouncements;
  s.counters["ms_per_announcement"] = 1e3 * wall / (static_cast<double>(s.iterations()) * kAnnouncements);
}
BENCHMARK(BM_IconsOnScreenWhileAssetsArrive)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

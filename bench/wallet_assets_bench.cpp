// The wallet state with thousands of announced assets, each with an icon of
// a few kilobytes as the asset registry serves them:
// - a login that announces 3,000 assets, one reply at a time as the bridge
//   delivers them (the reactions deferred by each reply run before the
//   next), with the asset-icon provider kept in step as in the window;
// - 100 keystrokes in the send form's amount field over those assets, each
//   read back through the properties the form binds to.
// Counters: per_asset_us / per_key_us, the wall time of one announcement or
// one keystroke.
#include "app/providers/wallet_state/images.h"
#include "app/providers/wallet_state/wallet_state.h"
#include "app/state/after_event_queue.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>

#include "bench/noise_icon.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace app::providers::wallet_state;

constexpr int kAssets = 3000;
constexpr int kKeystrokes = 100;
constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";


std::vector<pb::Asset> announced() {
  const std::string icon = bench_support::noise_icon(7);
  std::vector<pb::Asset> out;
  out.reserve(kAssets);
  for (int i = 0; i < kAssets; ++i) {
    char id[65];
    std::snprintf(id, sizeof id, "%08x%056d", static_cast<unsigned>(i * 2654435761u), i);
    pb::Asset a;
    a.set_asset_id(i == 0 ? std::string(kPolicy) : std::string(id));
    a.set_ticker(i == 0 ? "L-BTC" : "T" + std::to_string(i));
    a.set_name("Token " + std::to_string(i));
    a.set_precision(i == 0 ? 8 : static_cast<unsigned>(i % 9));
    a.set_icon(icon);
    a.set_domain("token" + std::to_string(i) + ".example");
    a.set_swap_market(i % 3 == 0);
    a.set_amp_market(i % 3 == 1);
    out.push_back(std::move(a));
  }
  return out;
}

const std::vector<pb::Asset>& assets() {
  static const auto* list = new std::vector<pb::Asset>(announced());
  return *list;
}

// A wallet state as the window has it: the icons kept in step through the engine.
struct Window {
  app::state::AfterEventQueue queue;
  WalletState state{queue};
  QQmlEngine engine;
  Window() {
    install_image_providers(engine, state);
    state.setLiquidAssetId(kPolicy);
  }
  void announce(const pb::Asset& a) {
    queue.drain();
    state.addAsset(a);
  }
};

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_LoginAnnouncesAssets(benchmark::State& s) {
  const auto& list = assets();
  double wall = 0;
  for (auto _ : s) {
    const auto start = std::chrono::steady_clock::now();
    Window w;
    for (const auto& a : list) w.announce(a);
    w.queue.drain();
    benchmark::DoNotOptimize(w.state.assets().find(list.back().asset_id()));
    wall += seconds_since(start);
  }
  s.counters["assets"] = kAssets;
  s.counters["icon_bytes"] = static_cast<double>(list.front().icon().size());
  s.counters["per_asset_us"] = 1e6 * wall / (static_cast<double>(s.iterations()) * kAssets);
}
BENCHMARK(BM_LoginAnnouncesAssets)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_SendFormKeystrokes(benchmark::State& s) {
  const auto& list = assets();
  Window w;
  for (const auto& a : list) w.announce(a);
  w.queue.drain();
  const std::string digits = "1234567890";
  double wall = 0;
  for (auto _ : s) {
    const auto start = std::chrono::steady_clock::now();
    w.state.resetSendForm();
    for (int k = 0; k < kKeystrokes; ++k) {
      // Typing, then erasing: the field holds 1 to 10 digits.
      const int length = 1 + (k % 20 < 10 ? k % 10 : 9 - k % 10);
      w.state.setSendAmount(QString::fromStdString(digits.substr(0, length)));
      w.queue.drain();
      benchmark::DoNotOptimize(w.state.sendAmount());
      benchmark::DoNotOptimize(w.state.sendPrecision());
      benchmark::DoNotOptimize(w.state.sendTicker());
      benchmark::DoNotOptimize(w.state.sendOfferedAssets());
    }
    wall += seconds_since(start);
  }
  s.counters["keystrokes"] = kKeystrokes;
  s.counters["per_key_us"] = 1e6 * wall / (static_cast<double>(s.iterations()) * kKeystrokes);
}
BENCHMARK(BM_SendFormKeystrokes)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

// The wallet kit's full scan of a generated wallet with 1,000 transactions
// served by the Electrum test peer on loopback: first start (every own
// confidential output rewound, on one thread or spread over the cores) and a
// second start that reuses the store (nothing rewound or fetched again). The
// run on every core reports `of_ideal`: its time over (one thread's time /
// cores); 1.5 at most is the goal.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>

#include "elements/descriptor.h"
#include "elements/encoding.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/fixture.h"
#include "wallet_kit/wallet.h"

namespace {

namespace peer = brevisto_testing::electrum;
using wallet_kit::Wallet;

constexpr std::size_t kTransactions = 1000;

std::string descriptor() {
  const std::string text =
      "ct(slip77(4f38d710be4fedad73513093266bd9ce5d02bcc2abbcde9ac63fa043acbf6f0f),elwpkh([b8688df1/84h/1h/0h]"
      "tpubDDA3frU31t8hSUKpX7UmhvJuDGG1r7UNzx85fQ49Xa15ax6Yby2sLQYCwCDWgdXQeb4iK8EZGKwRHDdKZTgvpHNi5WeUQn5ZBpEFSnM8FkE"
      "/<0;1>/*))";
  return text + "#" + *elements::descriptor_checksum(text);
}

// A field of /proc/self/status in MiB ("VmRSS", "VmHWM"); 0 when unknown.
double status_mib(const std::string& field) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) / 1024.0;
  return 0;
}

// Resets the peak resident size so that VmHWM covers what follows.
void reset_peak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double peak_rss_mib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

struct World {
  elements::Hash256 policy{};
  std::unique_ptr<peer::ChainBuilder> builder;
  std::unique_ptr<peer::Server> server;
  std::filesystem::path root;

  World() {
    policy[0] = 0x23;
    builder = std::make_unique<peer::ChainBuilder>(descriptor(), policy, 42);
    const auto usd = builder->new_asset(), gold = builder->new_asset();
    std::mt19937_64& rng = builder->rng();
    std::uint32_t change = 0;
    for (std::size_t i = 0; i < kTransactions; ++i) {
      const auto index = static_cast<std::uint32_t>(i % 300);
      if (i % 10 == 9 && builder->coins().size() > 4) {
        std::vector<peer::Coin> lbtc;
        for (const auto& c : builder->coins())
          if (c.asset == policy && c.value > 10'000) lbtc.push_back(c);
        if (lbtc.size() >= 2) {
          builder->spend({lbtc[0], lbtc[1]}, 1'000, change++);
          continue;
        }
      }
      if (i % 7 == 3)
        builder->receive(0, index, {{usd, 100 + rng() % 1000, true}, {policy, 50'000, true}});
      else if (i % 11 == 5)
        builder->receive(0, index, {{gold, 1 + rng() % 5, false}});
      else
        builder->receive(0, index, {{policy, 20'000 + rng() % 100'000, true}});
      if (i % 20 == 19) builder->mine();
    }
    builder->mine();
    server = std::make_unique<peer::Server>(builder->chain());
    root = std::filesystem::temp_directory_path() / ("wkit-bench-" + std::to_string(std::random_device{}()));
  }
  ~World() {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::unique_ptr<wallet_kit::ElectrumClient> connect() const {
    return std::move(*wallet_kit::ElectrumClient::connect({.host = "127.0.0.1", .port = server->port()}));
  }
  wallet_kit::Network network() const { return wallet_kit::Network::regtest(policy); }
};

World& world() {
  static World* w = new World();  // shared by the benchmarks, built once
  return *w;
}

void BM_FirstStartFullScan(benchmark::State& state) {
  auto& w = world();
  const unsigned threads = state.range(0) == 0 ? std::thread::hardware_concurrency() : static_cast<unsigned>(state.range(0));
  std::uint64_t rewinds = 0;
  double rewind_seconds = 0;
  double scan_peak = 0;  // peak resident growth during one scan and apply
  std::size_t n = 0;
  double scan_seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto dir = w.root / ("first-" + std::to_string(threads) + "-" + std::to_string(n++));
    const double base = status_mib("VmRSS");
    reset_peak();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    auto wallet = Wallet::create(w.network(), descriptor(), dir);
    auto client = w.connect();
    auto u = wallet_kit::full_scan(*client, *wallet, {.gap_limit = 20, .unblind_threads = threads});
    if (!u || !*u) {
      state.SkipWithError(u ? "no update" : u.error().text().c_str());
      break;
    }
    rewinds += (*u)->rewinds;
    rewind_seconds += std::chrono::duration<double>((*u)->rewind_time).count();
    if (!wallet->apply_update(std::move(**u))) state.SkipWithError("apply failed");
    scan_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (wallet->transactions().size() != w.builder->wallet_transactions()) state.SkipWithError("wrong count");
    scan_peak = std::max(scan_peak, status_mib("VmHWM") - base);
  }
  state.counters["threads"] = threads;
  state.counters["transactions"] = static_cast<double>(w.builder->wallet_transactions());
  state.counters["rewinds"] = benchmark::Counter(static_cast<double>(rewinds), benchmark::Counter::kAvgIterations);
  // Outputs rewound per second of rewinding (the scan's other work apart).
  state.counters["unblinded_per_s"] = rewind_seconds > 0 ? static_cast<double>(rewinds) / rewind_seconds : 0;
  state.counters["peak_rss_MiB"] = peak_rss_mib();
  state.counters["scan_peak_extra_MiB"] = scan_peak;
  // The one-thread run goes first; the run on every core is set against it.
  static double one_thread_seconds = 0;
  const double per_scan = n ? scan_seconds / static_cast<double>(n) : 0;
  if (threads == 1) one_thread_seconds = per_scan;
  if (threads > 1 && one_thread_seconds > 0) state.counters["of_ideal"] = per_scan / (one_thread_seconds / threads);
}
BENCHMARK(BM_FirstStartFullScan)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_SecondStartReusesStore(benchmark::State& state) {
  auto& w = world();
  const auto dir = w.root / "second";
  {
    auto wallet = Wallet::create(w.network(), descriptor(), dir);
    auto client = w.connect();
    auto u = wallet_kit::full_scan(*client, *wallet);
    if (!u || !*u || !wallet->apply_update(std::move(**u))) {
      state.SkipWithError("first scan failed");
      return;
    }
  }
  std::uint64_t rewinds = 0, updates = 0;
  for (auto _ : state) {
    auto wallet = Wallet::create(w.network(), descriptor(), dir);
    auto client = w.connect();
    auto u = wallet_kit::full_scan(*client, *wallet);
    if (!u) {
      state.SkipWithError("scan failed");
      break;
    }
    if (*u) {
      if ((*u)->has_transactions()) ++updates;
      rewinds += (*u)->rewinds;
      if (!wallet->apply_update(std::move(**u))) state.SkipWithError("apply failed");
    }
    benchmark::DoNotOptimize(wallet->balance());
  }
  state.counters["rewinds"] = static_cast<double>(rewinds);
  state.counters["tx_updates"] = static_cast<double>(updates);
  state.counters["peak_rss_MiB"] = peak_rss_mib();
}
BENCHMARK(BM_SecondStartReusesStore)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();

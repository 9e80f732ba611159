// The wallet kit's full scan of a generated wallet with 1,000 transactions
// served by the Electrum test peer on loopback: first start (every own
// confidential output rewound, on one thread or spread over the cores) and a
// second start that reuses the store (nothing rewound or fetched again).
// "Every core" is every core this process may run on: under `taskset` the
// pinned ones. The scaling benchmark also runs on 2 and 4 of them, the whole
// process (the test peer's threads included) pinned as `taskset` would.

#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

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

// The cores this process may run on (so that `taskset -c 0-3` makes it four).
unsigned cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// The cores this process may run on when the benchmarks start.
const cpu_set_t& allowed() {
  static const cpu_set_t set = [] {
    cpu_set_t s;
    CPU_ZERO(&s);
    if (sched_getaffinity(0, sizeof s, &s) != 0) CPU_ZERO(&s);
    return s;
  }();
  return set;
}

// Every thread of the process on `set` (as `taskset -a -p` does); threads
// started later inherit it from the thread that starts them.
bool pin_process(const cpu_set_t& set) {
  bool ok = true;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    const pid_t tid = static_cast<pid_t>(std::stol(task.path().filename().string()));
    if (sched_setaffinity(tid, sizeof set, &set) != 0 && errno != ESRCH) ok = false;
  }
  return ok;
}

// The first `n` of the allowed cores; false when fewer are allowed.
bool pin_to(unsigned n, cpu_set_t& out) {
  CPU_ZERO(&out);
  unsigned taken = 0;
  for (int c = 0; c < CPU_SETSIZE && taken < n; ++c)
    if (CPU_ISSET(c, &allowed())) CPU_SET(c, &out), ++taken;
  return taken == n;
}

unsigned threads_of(const benchmark::State& state) {
  return state.range(0) == 0 ? cores() : static_cast<unsigned>(state.range(0));
}

// One first start into a fresh store: scan, apply, check.
struct FirstScan {
  double seconds = 0;       // wall time of the scan and apply
  std::uint64_t rewinds = 0;
  double rewind_busy = 0;   // CPU seconds inside the rewinds, summed over the threads
  double peak_extra = 0;    // peak resident growth in MiB
  unsigned threads = 0;     // the threads the scan shared its rewinds among
  std::string error;
};

FirstScan first_scan(unsigned threads) {
  auto& w = world();
  static std::size_t n = 0;
  const auto dir = w.root / ("first-" + std::to_string(threads) + "-" + std::to_string(n++));
  FirstScan r;
  const double base = status_mib("VmRSS");
  reset_peak();
  const auto start = std::chrono::steady_clock::now();
  {
    auto wallet = Wallet::create(w.network(), descriptor(), dir);
    auto client = w.connect();
    auto u = wallet_kit::full_scan(*client, *wallet, {.gap_limit = 20, .unblind_threads = threads});
    if (!u || !*u) {
      r.error = u ? "no update" : u.error().text();
      return r;
    }
    r.rewinds = (*u)->rewinds;
    r.threads = (*u)->rewind_threads;
    r.rewind_busy = std::chrono::duration<double>((*u)->rewind_busy).count();
    if (!wallet->apply_update(std::move(**u))) r.error = "apply failed";
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (wallet->transactions().size() != w.builder->wallet_transactions()) r.error = "wrong count";
  }
  r.peak_extra = status_mib("VmHWM") - base;
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return r;
}

void BM_FirstStartFullScan(benchmark::State& state) {
  world();
  const unsigned threads = threads_of(state);
  std::uint64_t rewinds = 0;
  double busy = 0, wall = 0, scan_peak = 0;
  for (auto _ : state) {
    const FirstScan r = first_scan(threads);
    if (!r.error.empty()) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    state.SetIterationTime(r.seconds);
    rewinds += r.rewinds;
    busy += r.rewind_busy;
    wall += r.seconds;
    scan_peak = std::max(scan_peak, r.peak_extra);
  }
  state.counters["threads"] = threads;
  state.counters["transactions"] = static_cast<double>(world().builder->wallet_transactions());
  state.counters["rewinds"] = benchmark::Counter(static_cast<double>(rewinds), benchmark::Counter::kAvgIterations);
  // Outputs rewound per CPU second of rewinding: the rewinds' own speed,
  // whatever else the scan does, however many threads share it and however
  // loaded the machine is.
  state.counters["unblinded_per_s"] = busy > 0 ? static_cast<double>(rewinds) / busy : 0;
  // The rewinding threads' CPU time over their wall time: what is missing
  // went to fetching, to waiting for work, or to other processes.
  state.counters["busy_share"] = wall > 0 ? busy / (wall * threads) : 0;
  state.counters["peak_rss_MiB"] = peak_rss_mib();
  state.counters["scan_peak_extra_MiB"] = scan_peak;
}
BENCHMARK(BM_FirstStartFullScan)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One thread against every core, in turn within each iteration so that both
// see the same load: `of_ideal` is the every-core time over (one thread's
// time / cores), the medians of the runs; 1.2 at most is the goal. The
// argument is the number of cores the process is pinned to (0: all it may
// use); the scan then sizes its pool itself, as the app's scan does.
void BM_FirstStartScaling(benchmark::State& state) {
  world();
  allowed();
  const auto want = static_cast<unsigned>(state.range(0));
  cpu_set_t set;
  if (want != 0 && !pin_to(want, set)) {
    state.SkipWithError("fewer cores allowed");
    return;
  }
  if (want != 0 && !pin_process(set)) {
    state.SkipWithError("cannot pin the process");
    return;
  }
  struct Unpin {
    bool pinned;
    ~Unpin() {
      if (pinned) pin_process(allowed());
    }
  } unpin{want != 0};
  const unsigned n = cores();
  std::vector<double> one, all;
  unsigned pool = 0;
  for (auto _ : state) {
    const bool one_first = one.size() % 2 == 0;
    for (int k = 0; k < 2; ++k) {
      const bool single = (k == 0) == one_first;
      // Pinned again before every scan: the system may reset a young
      // process's cores (a CPU set applied to it after its start).
      if (want != 0) pin_process(set);
      const FirstScan r = first_scan(single ? 1 : 0);
      if (!r.error.empty()) {
        state.SkipWithError(r.error.c_str());
        return;
      }
      (single ? one : all).push_back(r.seconds);
      if (!single) pool = r.threads;
    }
    state.SetIterationTime(all.back());
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  };
  const double m1 = median(one), mn = median(all);
  state.counters["cores"] = n;
  state.counters["threads"] = pool;
  state.counters["one_thread_ms"] = 1e3 * m1;
  state.counters["all_cores_ms"] = 1e3 * mn;
  state.counters["of_ideal"] = m1 > 0 ? mn / (m1 / n) : 0;
}
BENCHMARK(BM_FirstStartScaling)->Arg(2)->Arg(4)->Arg(0)->ArgName("cores")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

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

// The wallet's transaction list with 10,000 transactions: merging the
// library's full list into the map, building the rows with their day
// headers, and reading every row's texts as a scrolling list does.
#include "app/providers/wallet_state/transactions.h"
#include "app/providers/wallet_state/tx_model.h"

#include <benchmark/benchmark.h>

namespace {

using namespace app::providers::wallet_state;

constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

std::vector<pb::TransItem> make_txs(int n) {
  std::vector<pb::TransItem> out;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    pb::TransItem t;
    // Seven digits and 57 letters make 64 characters, the length of a hex transaction id; the
    // number in front keeps each id distinct.
    const std::string id = std::to_string(1000000 + i) + std::string(57, 'a');
    t.set_id(id);
    // The cast comes before the multiplication so that it runs in 64 bits: 9,999 * 3,600,000
    // overflows an int. Each step is 20 minutes, so 10,000 items spread over about 139 days.
    t.set_created_at(1700000000000LL + static_cast<std::int64_t>(i) * 3'600'000 / 3);  // 3 a hour
    t.mutable_tx()->set_txid(id);
    t.mutable_tx()->set_network_fee(250);
    auto* b = t.mutable_tx()->add_balances();
    b->set_asset_id(kPolicy);
    // Odd items spend and even ones receive, with the fee counted into what is spent: i = 1 gives
    // -1251, i = 2 gives 1002.
    b->set_amount(i % 2 ? -(1000 + i) - 250 : 1000 + i);
    if (i % 7 == 0) {
      auto* s = t.mutable_tx()->add_balances();
      s->set_asset_id(kUsdt);
      s->set_amount(5000 + i);
    }
    if (i % 50 == 0) t.mutable_confs()->set_total(2);
    out.push_back(std::move(t));
  }
  return out;
}

AssetMap assets() {
  AssetMap m;
  pb::Asset a;
  a.set_asset_id(kPolicy);
  a.set_ticker("L-BTC");
  a.set_precision(8);
  m.put(a);
  // The one message is filled twice, so the second asset keeps the precision of 8 set for the
  // first.
  a.set_asset_id(kUsdt);
  a.set_ticker("USDt");
  m.put(a);
  return m;
}

void BM_MergeFullList(benchmark::State& state) {
  const auto txs = make_txs(static_cast<int>(state.range(0)));
  app::state::AfterEventQueue queue;
  for (auto _ : state) {
    // A new list for each pass makes every merge start from empty; its construction and
    // destruction are timed too.
    Transactions list(queue, [] {});
    list.updateList(txs);
    benchmark::DoNotOptimize(list.allTxs->size());
  }
}
BENCHMARK(BM_MergeFullList)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_BuildModel(benchmark::State& state) {
  const auto txs = make_txs(static_cast<int>(state.range(0)));
  app::state::AfterEventQueue queue;
  Transactions list(queue, [] {});
  list.updateList(txs);
  const auto map = assets();
  TxListModel model;
  for (auto _ : state) {
    // distinct() is timed along with the row building, and from the second pass on the reset also
    // replaces the previous rows.
    model.reset_rows(list.distinct(), map, kPolicy);
    benchmark::DoNotOptimize(model.count());
  }
}
BENCHMARK(BM_BuildModel)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every row's texts once, top to bottom: what a list shows while it is scrolled through.
void BM_ScrollModel(benchmark::State& state) {
  const auto txs = make_txs(static_cast<int>(state.range(0)));
  app::state::AfterEventQueue queue;
  Transactions list(queue, [] {});
  list.updateList(txs);
  TxListModel model;
  // Taken once ahead of the loop, so that neither distinct() nor the asset map counts as
  // scrolling.
  const auto rows = list.distinct();
  const auto map = assets();
  const auto roles = model.roleNames().keys();
  for (auto _ : state) {
    state.PauseTiming();
    model.reset_rows(rows, map, kPolicy);  // no texts made yet
    state.ResumeTiming();
    for (int r = 0; r < model.count(); ++r) {
      const auto index = model.index(r);
      for (int role : roles) benchmark::DoNotOptimize(model.data(index, role));
    }
  }
}
BENCHMARK(BM_ScrollModel)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

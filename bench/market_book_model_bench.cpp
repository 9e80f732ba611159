// The markets page's list models under a streaming book: each update (an
// order's amount changed, an order added and one removed) rebuilds the rows
// of a 400-order book and sends the row changes to the order-book model,
// and each own-order change rebuilds the working-orders rows. A peer that
// streams 50 updates a second leaves 20 ms for each; the counters give the
// updates one core keeps up with.
#include "app/providers/market/models.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace app::providers::market;

constexpr const char* kPolicy = "6f0279e9ed041c3d710a9f57d0c02928416460c4b722ae3457a11eec381c526d";
constexpr const char* kUsdt = "ce091c998b83c78bb71a632313ba3760f1763d9cfcffae02258ffa9865a37bd2";

AssetMap assets() {
  AssetMap m;
  pb::Asset a;
  a.set_asset_id(kPolicy);
  a.set_ticker("L-BTC");
  a.set_precision(8);
  m.put(a);
  a.set_asset_id(kUsdt);
  a.set_ticker("USDt");
  m.put(a);
  return m;
}

pb::PublicOrder order(std::uint64_t id, std::uint64_t amount, double price) {
  pb::PublicOrder o;
  o.mutable_order_id()->set_id(id);
  o.mutable_asset_pair()->set_base(kPolicy);
  o.mutable_asset_pair()->set_quote(kUsdt);
  o.set_trade_dir(id % 2 ? pb::BUY : pb::SELL);
  o.set_amount(amount);
  o.set_price(price);
  o.set_two_step(false);
  return o;
}

void BM_BookUpdate(benchmark::State& state) {
  const auto n = static_cast<std::uint64_t>(state.range(0));
  const AssetMap a = assets();
  std::vector<pb::PublicOrder> book;
  for (std::uint64_t i = 0; i < n; ++i) book.push_back(order(i, 10'000 + i * 37, 25'000.0 + (i % 2 ? -1.0 : 1.0) * i));
  const std::set<std::uint64_t> own{3, 8, 21};
  OrderBookModel model;
  int changed = 0;
  QObject::connect(&model, &QAbstractItemModel::dataChanged, [&] { ++changed; });
  model.set_rows(book_rows(book, own, a));
  std::uint64_t step = 0, next_id = n;
  for (auto _ : state) {
    // An amount changes, a new order comes and the oldest goes.
    auto& o = book[step % book.size()];
    o.set_amount(o.amount() + 1);
    if (step % 3 == 0) {
      book.erase(book.begin());
      book.push_back(order(next_id++, 20'000, 25'000.5));
    }
    model.set_rows(book_rows(book, own, a));
    ++step;
  }
  state.counters["updates_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["data_changed"] = changed;
}
BENCHMARK(BM_BookUpdate)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

void BM_OwnOrdersUpdate(benchmark::State& state) {
  const auto n = static_cast<std::uint64_t>(state.range(0));
  const AssetMap a = assets();
  std::vector<OwnOrderRow> rows;
  for (std::uint64_t i = 0; i < n; ++i) {
    pb::OwnOrder o;
    o.mutable_order_id()->set_id(i);
    o.mutable_asset_pair()->set_base(kPolicy);
    o.mutable_asset_pair()->set_quote(kUsdt);
    o.set_trade_dir(i % 2 ? pb::BUY : pb::SELL);
    o.set_orig_amount(100'000 + i);
    o.set_active_amount(100'000 + i);
    o.set_price(25'000.0 + i);
    o.set_ttl_seconds(3600);
    o.set_two_step(false);
    rows.push_back({o, 1'700'000'000'000});
  }
  OwnOrdersModel model;
  model.set_clock([] { return std::int64_t{1'700'000'100'000}; });
  model.set_rows(rows, a);
  std::uint64_t step = 0;
  for (auto _ : state) {
    auto& o = rows[step++ % rows.size()].order;
    o.set_active_amount(o.active_amount() - 1);
    model.set_rows(rows, a);
    // What a shown row reads: its texts and its time left.
    benchmark::DoNotOptimize(model.data(model.index(0), OwnOrdersModel::ExpiryRole));
  }
  state.counters["updates_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_OwnOrdersUpdate)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

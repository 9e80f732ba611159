// The demo's peers: the test peers of testing/ started together on loopback
// for people who want to see the wallet work without the maker's servers.
// Electrum serves the regtest chain fixture (whose wallet comes from a
// published recovery phrase), the trading server answers the login and runs
// one market of the chain's policy asset against FXUSD (a book of resting
// orders that can be taken, the client's own public orders listed in it, a
// chart of daily candles up to the demo's start, history, a dealer quoting
// the asked amount at the book's price and paying what it quotes) and opens
// peg-in and peg-out orders, the PIN server, the asset registry with the fixture's assets and
// their icons, the payjoin server (paying network fees in L-BTC of the chain
// for FXUSD) and the release file. It names no AMP backend and no VIZa
// service, so the program makes neither connection. A SOCKS5 relay that
// reaches loopback only carries every connection of the program, so nothing
// the demo does leaves the machine.
//
//   brevisto_demo_peers --chain testing/data/chain --settings DIR/settings.json
//                       [--start UNIX_SECONDS]
//
// The demo's start (now unless --start names it) dates the chart, the
// history and the peg orders.
//
// prints the program's environment as KEY=VALUE lines, then "ready", and
// serves until standard input closes or SIGTERM/SIGINT arrives; then it
// prints each target the relay was asked for ("connect=host:port", or
// "refused=host:port" for one off the machine) and "stopped".
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/fs.h"
#include "elements/address.h"
#include "brevisto_api/codec.h"
#include "brevisto_api/market.h"
#include "brevisto_api/responses.h"
#include "brevisto_types/env.h"
#include "elements/encoding.h"
#include "elements/transaction.h"
#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"
#include "testing/http/server.h"
#include "testing/payjoin/payjoin_server.h"
#include "testing/pin_server/pin_server.h"
#include "testing/registry/registry_server.h"
#include "testing/ws/market_peer.h"
#include "testing/ws/trading_server.h"

namespace {

using json = nlohmann::json;
namespace peers = brevisto_testing;
namespace mkt = brevisto_api::mkt;

constexpr auto kEnv = brevisto_types::Env::LocalTestnet;
constexpr int kAppEnvId = 6;  // Local Testnet in the app's settings
// The market's price in FXUSD per L-BTC: the book's bid, the dealer's quotes
// and the chart's last close.
constexpr double kPrice = 25'000.0;

std::string base64(const std::string& bytes) {
  return elements::base64_encode(
      elements::ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// ---- icons --------------------------------------------------------------------

void put_u32(std::string& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>((v >> s) & 0xff));
}

void put_chunk(std::string& out, const char* type, const std::string& data) {
  put_u32(out, static_cast<std::uint32_t>(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  put_u32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
}

// A round icon of one colour with a lighter ring, as a PNG image.
std::string disc_png(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  constexpr int kSize = 64;
  std::string raw;
  for (int y = 0; y < kSize; ++y) {
    raw.push_back(0);  // filter: none
    for (int x = 0; x < kSize; ++x) {
      const double dx = x + 0.5 - kSize / 2.0, dy = y + 0.5 - kSize / 2.0;
      const double d = std::sqrt(dx * dx + dy * dy);
      const double alpha = std::clamp(kSize / 2.0 - d, 0.0, 1.0);
      const bool ring = d > kSize / 2.0 - 6;
      auto light = [&](std::uint8_t c) { return static_cast<char>(ring ? c + (255 - c) / 3 : c); };
      raw += {light(r), light(g), light(b), static_cast<char>(std::lround(alpha * 255))};
    }
  }
  uLongf packed_size = compressBound(static_cast<uLong>(raw.size()));
  std::string packed(packed_size, '\0');
  compress(reinterpret_cast<Bytef*>(packed.data()), &packed_size, reinterpret_cast<const Bytef*>(raw.data()),
           static_cast<uLong>(raw.size()));
  packed.resize(packed_size);
  std::string png("\x89PNG\r\n\x1a\n", 8);
  std::string header;
  put_u32(header, kSize);
  put_u32(header, kSize);
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
  put_chunk(png, "IHDR", header);
  put_chunk(png, "IDAT", packed);
  put_chunk(png, "IEND", "");
  return png;
}

// ---- the fixture's assets -------------------------------------------------------

struct DemoAsset {
  std::string id;
  std::string ticker;
  std::string name;
  int precision;
  std::string icon;  // base64 PNG
  json registry;     // the registry's record
};

std::vector<DemoAsset> fixture_assets(const json& blocks) {
  std::vector<DemoAsset> out;
  const std::map<std::string, std::array<std::uint8_t, 3>> colours = {{"FXUSD", {0x2e, 0x9e, 0x6b}},
                                                                      {"FXGLD", {0xd4, 0xa0, 0x17}}};
  for (const auto& [ticker, a] : blocks.at("issued_assets").items()) {
    DemoAsset d;
    d.id = a.at("asset").get<std::string>();
    d.ticker = a.at("ticker").get<std::string>();
    d.name = a.at("name").get<std::string>();
    d.precision = a.at("precision").get<int>();
    const auto c = colours.contains(ticker) ? colours.at(ticker) : std::array<std::uint8_t, 3>{0x55, 0x77, 0xcc};
    d.icon = base64(disc_png(c[0], c[1], c[2]));
    const json contract = json::parse(a.at("contract_json").get<std::string>());
    d.registry = {{"asset_id", d.id},
                  {"contract", contract},
                  {"entity", contract.at("entity")},
                  {"issuance_prevout", a.at("issuance_prevout")},
                  {"issuance_txin", {{"txid", a.at("issuance_txid")}, {"vin", a.at("issuance_vin")}}},
                  {"issuer_pubkey", contract.at("issuer_pubkey")},
                  {"name", d.name},
                  {"precision", d.precision},
                  {"ticker", d.ticker},
                  {"version", contract.at("version")}};
    out.push_back(std::move(d));
  }
  return out;
}

// ---- the market -------------------------------------------------------------------

constexpr std::int64_t kDay = 86'400;

// The day's midnight (UTC) as "YYYY-MM-DDT00:00:00Z".
std::string day_text(std::int64_t unix_seconds) {
  const std::time_t t = static_cast<std::time_t>(unix_seconds);
  std::tm tm{};
  gmtime_r(&t, &tm);
  return fmt::format("{:04}-{:02}-{:02}T00:00:00Z", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

peers::ws::MarketPeer::Config market_config(const brevisto_api::AssetPair& pair, std::int64_t start) {
  peers::ws::MarketPeer::Config config;
  config.markets.markets = {mkt::MarketInfo{pair, brevisto_api::AssetType::Quote, brevisto_api::MarketType::Stablecoin}};
  // Resting orders on both sides around the price: bids at and below it,
  // asks above it. The dealer fills each at its price, whole or in part;
  // the asks are small enough for the demo wallet's FXUSD to take.
  std::uint64_t id = 40;
  for (auto [dir, offset, amount] : {std::tuple{brevisto_api::TradeDir::Buy, 0.0, 5'000'000ull},
                                     std::tuple{brevisto_api::TradeDir::Buy, -50.0, 20'000'000ull},
                                     std::tuple{brevisto_api::TradeDir::Sell, 50.0, 2'000'000ull},
                                     std::tuple{brevisto_api::TradeDir::Sell, 120.0, 3'000'000ull}}) {
    mkt::PublicOrder o;
    o.order_id = brevisto_api::OrdId{id++};
    o.asset_pair = pair;
    o.trade_dir = dir;
    o.amount = amount;
    o.price = *brevisto_api::NormalFloat::make(kPrice + offset);
    o.online = true;
    config.book.push_back(o);
  }
  // A week of daily candles that ends at the price on the demo's first day.
  const double closes[] = {24'420, 24'610, 24'380, 24'750, 24'900, 24'820, kPrice};
  const std::int64_t today = start - start % kDay;
  double open = 24'300;
  for (int day = 0; day < 7; ++day) {
    const double close = closes[day];
    config.chart.push_back({day_text(today - (6 - day) * kDay), open, close, std::max(open, close) + 90,
                            std::min(open, close) - 80, 1.5 + day * 0.25});
    open = close;
  }
  // A trade at the close of two days before.
  mkt::HistoryOrder past;
  past.id = brevisto_api::HistId{static_cast<std::uint64_t>(today - 2 * kDay) * 1000};
  past.order_id = brevisto_api::OrdId{8};
  past.asset_pair = pair;
  past.base_amount = 100'000;  // 0.001 L-BTC for 24.9 FXUSD
  past.quote_amount = 2'490'000'000;
  past.price = *brevisto_api::NormalFloat::make(24'900.0);
  config.history = {{past}, 1};
  config.min_order_amounts = mkt::MinOrderAmounts{1000, 100'000, 100'000};
  brevisto_api::QuoteSuccess quote;
  quote.quote_id = brevisto_api::QuoteId{5};
  quote.server_fee = 2'000'000;  // 0.02 FXUSD
  quote.fixed_fee = 500'000;     // 0.005 FXUSD
  quote.ttl = brevisto_types::DurationMs{60'000};
  config.quote = quote;
  config.quote_price = kPrice;
  config.list_own_orders = true;
  return config;
}

// The outputs the dealer's swaps spend: those of the chain and of every
// transaction broadcast since.
class Prevouts {
 public:
  explicit Prevouts(const peers::electrum::Chain& chain) {
    for (const auto& [txid, raw] : chain.txs) add_raw(raw);
  }
  void add(const elements::Transaction& tx) {
    std::lock_guard lock(mutex_);
    txs_[elements::hex_encode_reversed(tx.txid())] = tx;
  }
  void add_raw(const elements::Bytes& raw) {
    if (auto tx = elements::Transaction::parse(raw)) add(*tx);
  }
  std::optional<elements::TxOut> find(const elements::OutPoint& o, const peers::electrum::Server& electrum) {
    for (const auto& raw : electrum.broadcasts()) add_raw(raw);
    std::lock_guard lock(mutex_);
    const auto it = txs_.find(elements::hex_encode_reversed(o.txid));
    if (it == txs_.end() || o.index >= it->second.outputs.size()) return std::nullopt;
    return it->second.outputs[o.index];
  }

 private:
  std::mutex mutex_;
  std::map<std::string, elements::Transaction> txs_;
};

// ---- pegs -------------------------------------------------------------------------

// The server's bitcoin address for peg-in deposits (a testnet address the
// program accepts in this environment).
constexpr const char* kPegInAddress = "tb1qw508d6qejxtdg4y5r3zarvary0c5xw7kxpjzsx";

// The server's Liquid address for peg-out deposits: a witness program of its
// own, blinded to the generator point.
std::string peg_out_deposit() {
  elements::Address a;
  a.kind = elements::AddressKind::Segwit;
  a.witness_version = 0;
  a.payload = elements::Bytes(20, 0x7e);
  a.blinding_pubkey = elements::BlindingPubkey{};
  const auto g = *elements::hex_decode("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798");
  std::copy(g.begin(), g.end(), a.blinding_pubkey->begin());
  a.params = brevisto_types::env_address_params(kEnv);
  return a.to_string();
}

// The peg orders the demo's trading server opens: each Peg request gets an
// order of its own, a PegStatus request the order's status, and a peg-out
// whose deposit reaches the chain is reported with that deposit (as the
// maker's server reports the deposits it sees), to be paid out later.
class PegOrders {
 public:
  PegOrders(peers::ws::TradingServer& trading, std::string peg_in_address, std::string peg_out_deposit,
            std::int64_t created_at, std::int64_t expires_at)
      : trading_(trading),
        peg_in_address_(std::move(peg_in_address)),
        deposit_script_(elements::parse_address(peg_out_deposit, brevisto_types::env_address_params(kEnv))
                            ->script_pubkey()),
        peg_out_deposit_(std::move(peg_out_deposit)),
        created_at_(created_at),
        expires_at_(expires_at) {
    trading.answer_ok("PegEdit", R"({"PegEdit":null})");
    trading.handle_with("Peg", [this](const std::string& id, const std::string& body) { return open(id, body); });
    trading.handle_with("PegStatus", [this](const std::string& id, const std::string& body) { return status(id, body); });
  }

  // Reports the deposits among the transactions broadcast since the last call.
  void watch(const peers::electrum::Server& electrum) {
    const auto sent = electrum.broadcasts();
    std::vector<std::string> notes;
    {
      std::lock_guard lock(mutex_);
      for (; seen_ < sent.size(); ++seen_) {
        const auto tx = elements::Transaction::parse(sent[seen_]);
        if (!tx) continue;
        for (std::uint32_t vout = 0; vout < tx->outputs.size(); ++vout) {
          if (tx->outputs[vout].script_pubkey != deposit_script_) continue;
          // The oldest peg-out still waiting for its deposit.
          auto it = std::find_if(orders_.begin(), orders_.end(),
                                 [](const auto& o) { return !o.status.peg_in && o.status.list.empty(); });
          if (it == orders_.end()) continue;
          brevisto_api::TxStatus deposit;
          deposit.tx_hash = *brevisto_api::Hash32::from_hex(elements::hex_encode_reversed(tx->txid()));
          deposit.vout = static_cast<std::int32_t>(vout);
          deposit.status = "Detected";
          deposit.amount = it->send_amount;
          deposit.payout = it->payout;
          deposit.created_at = static_cast<std::int64_t>(std::time(nullptr)) * 1000;
          it->status.list.push_back(deposit);
          notes.push_back(brevisto_api::to_json(brevisto_api::Notification{it->status}));
        }
      }
    }
    for (const auto& n : notes) trading_.push_notification(n);
  }

 private:
  struct Order {
    brevisto_api::PegStatus status;
    std::int64_t send_amount = 0;
    std::int64_t payout = 0;
  };

  std::vector<std::string> open(const std::string& id, const std::string& body) {
    const auto request = json::parse(body, nullptr, false);
    Order order;
    order.status.peg_in = request.is_object() && request.value("peg_in", false);
    order.status.addr = order.status.peg_in ? peg_in_address_ : peg_out_deposit_;
    order.status.addr_recv = request.is_object() ? request.value("recv_addr", std::string()) : std::string();
    order.status.created_at = created_at_;
    order.status.expires_at = expires_at_;
    if (request.is_object() && request.contains("peg_out_amounts") && request["peg_out_amounts"].is_object()) {
      order.send_amount = request["peg_out_amounts"].value("send_amount", std::int64_t{0});
      order.payout = request["peg_out_amounts"].value("recv_amount", std::int64_t{0});
    }
    if (request.is_object() && request.contains("fee_rate") && request["fee_rate"].is_number())
      order.status.fee_rate = brevisto_types::FeeRateSats{request["fee_rate"].get<double>()};
    std::lock_guard lock(mutex_);
    order.status.order_id = *brevisto_api::Hash32::from_hex(fmt::format("{:064x}", orders_.size() + 1));
    const json ok{{"Peg",
                   {{"order_id", order.status.order_id.to_hex()},
                    {"peg_addr", order.status.addr},
                    {"created_at", created_at_},
                    {"expires_at", expires_at_}}}};
    orders_.push_back(std::move(order));
    return {peers::ws::TradingServer::response_frame(id, json{{"Ok", ok}}.dump())};
  }

  std::vector<std::string> status(const std::string& id, const std::string& body) {
    const auto request = json::parse(body, nullptr, false);
    const auto order_id = request.is_object() && request.contains("order_id") && request["order_id"].is_string()
                              ? brevisto_api::Hash32::from_hex(request["order_id"].get<std::string>())
                              : std::nullopt;
    std::lock_guard lock(mutex_);
    const auto it = std::find_if(orders_.begin(), orders_.end(),
                                 [&](const auto& o) { return order_id && o.status.order_id == *order_id; });
    if (it == orders_.end()) {
      return {peers::ws::TradingServer::response_frame(
          id, json{{"Err", {{"code", "InvalidRequest"}, {"message", "unknown peg order"}}}}.dump())};
    }
    return {peers::ws::TradingServer::response_frame(
        id, "{\"Ok\":" + brevisto_api::to_json(brevisto_api::Notification{it->status}) + "}")};
  }

  peers::ws::TradingServer& trading_;
  const std::string peg_in_address_;
  const elements::Bytes deposit_script_;
  const std::string peg_out_deposit_;
  const std::int64_t created_at_, expires_at_;
  std::mutex mutex_;
  std::vector<Order> orders_;
  std::size_t seen_ = 0;
};

// ---- the program's settings ----------------------------------------------------------

// A new install's settings in the Local Testnet environment with the demo's
// Electrum server, holding the fixture wallet's published phrase.
json program_settings(const std::string& phrase, std::uint16_t electrum_port) {
  const json network = {{"runtimeType", "apply"}, {"settingsNetworkType", "personal"}, {"env", kAppEnvId},
                        {"host", "127.0.0.1"},    {"port", electrum_port},            {"useTls", false}};
  return {{"env", kAppEnvId},
          {"license_accepted", true},
          {"backup_confirmed", true},
          // The stored form of a phrase kept without protection: the demo's
          // phrase is public, and the program moves it to the secret store
          // when one answers.
          {"mnemonic_encrypted", base64(phrase)},
          {"settingsNetworkType", "personal"},
          {"settingsNetworkTypeFieldNew", "personal"},
          {"settingsHostFieldNew", "127.0.0.1"},
          {"settingsPortFieldNew", electrum_port},
          {"settingsUseTLSFieldNew", false},
          {"network_settings_model", network.dump()}};
}

volatile sig_atomic_t g_stop = 0;
void on_signal(int) { g_stop = 1; }

std::optional<json> read_json(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded()) return std::nullopt;
  return j;
}

int usage() {
  std::cerr << "usage: brevisto_demo_peers [--chain DIR] [--settings FILE] [--start UNIX_SECONDS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string chain_dir = "testing/data/chain";  // from the source folder
  std::string settings_path;
  std::int64_t start = static_cast<std::int64_t>(std::time(nullptr));
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--chain" && i + 1 < argc) {
      chain_dir = argv[++i];
    } else if (a == "--settings" && i + 1 < argc) {
      settings_path = argv[++i];
    } else if (a == "--start" && i + 1 < argc) {
      const std::string v = argv[++i];
      char* end = nullptr;
      errno = 0;
      const long long t = std::strtoll(v.c_str(), &end, 10);
      if (v.empty() || *end != '\0' || errno != 0 || t < 0) return usage();
      start = t;
    } else {
      return usage();
    }
  }
  auto chain = peers::electrum::Chain::load_fixture(chain_dir);
  const auto wallet = read_json(chain_dir + "/wallet.json");
  const auto blocks = read_json(chain_dir + "/blocks.json");
  if (!chain || !wallet || !blocks) {
    std::cerr << "brevisto_demo_peers: cannot read the chain fixture in " << chain_dir << "\n";
    return 1;
  }
  const std::string policy_hex = wallet->at("policy_asset").get<std::string>();
  const auto policy = *brevisto_types::AssetId::from_hex(policy_hex);
  const auto assets = fixture_assets(*blocks);
  const auto fxusd = std::find_if(assets.begin(), assets.end(), [](const auto& a) { return a.ticker == "FXUSD"; });
  if (fxusd == assets.end()) {
    std::cerr << "brevisto_demo_peers: the fixture has no FXUSD\n";
    return 1;
  }

  ::signal(SIGTERM, on_signal);
  ::signal(SIGINT, on_signal);
  ::signal(SIGPIPE, SIG_IGN);

  // Electrum over the chain.
  peers::electrum::Server electrum(*chain);
  Prevouts prevouts(*chain);

  // The trading server behind the environment's host and port, reached
  // through the relay.
  peers::ws::TradingServer trading;
  trading.answer_login_sequence(policy_hex, std::string(64, '5'));
  trading.answer_ok("RegisterAddresses", R"({"RegisterAddresses":null})");
  // Peg orders opened at the demo's start, open for a day.
  PegOrders pegs(trading, kPegInAddress, peg_out_deposit(), start * 1000, (start + kDay) * 1000);
  {
    brevisto_api::AssetsResponse listed;
    for (const auto& a : assets) {
      brevisto_api::Asset r;
      r.asset_id = *brevisto_types::AssetId::from_hex(a.id);
      r.name = a.name;
      r.ticker = brevisto_api::Ticker{a.ticker};
      r.icon = a.icon;
      r.precision = *brevisto_types::AssetPrecision::make(static_cast<std::uint8_t>(a.precision));
      r.instant_swaps = a.ticker == "FXUSD";
      // The payjoin server takes FXUSD for a send's network fee.
      r.payjoin = a.ticker == "FXUSD";
      r.always_show = true;
      if (a.ticker == "FXUSD") r.market_type = brevisto_api::MarketType::Stablecoin;
      r.domain = a.registry.at("entity").at("domain").get<std::string>();
      listed.assets.push_back(std::move(r));
    }
    trading.answer_ok("Assets", R"({"Assets":)" + brevisto_api::to_json(listed) + "}");
  }
  {
    // Dollar prices that agree with the market: FXUSD at a dollar, L-BTC at
    // the market's price, a unit of FXGLD at a gram of gold.
    brevisto_api::PortfolioPricesResponse prices;
    prices.prices_usd[policy] = kPrice;
    for (const auto& a : assets) {
      prices.prices_usd[*brevisto_types::AssetId::from_hex(a.id)] = a.ticker == "FXUSD" ? 1.0 : 85.0;
    }
    trading.answer_ok("PortfolioPrices", R"({"PortfolioPrices":)" + brevisto_api::to_json(prices) + "}");
    brevisto_api::ConversionRatesResponse rates;
    rates.usd_conversion_rates = {{"USD", 1.0}, {"EUR", 0.95}, {"GBP", 0.79}, {"BRL", 5.4}};
    trading.answer_ok("ConversionRates", R"({"ConversionRates":)" + brevisto_api::to_json(rates) + "}");
  }
  const brevisto_api::AssetPair pair{policy, *brevisto_types::AssetId::from_hex(fxusd->id)};
  peers::ws::MarketPeer market(trading, kEnv, policy.bytes);
  market.configure(market_config(pair, start));
  market.set_prevouts([&](const elements::OutPoint& o) { return prevouts.find(o, electrum); });
  // The server broadcasts each swap it completes.
  market.on_swap([&](const elements::Transaction& tx) {
    prevouts.add(tx);
    electrum.push_transaction(tx.serialize());
  });

  peers::pin_server::PinServer pin;

  peers::registry::RegistryServer registry;
  {
    json index = json::object(), icons = json::object();
    for (const auto& a : assets) {
      index[a.id] = a.registry;
      icons[a.id] = a.icon;
    }
    const std::string stamp = "Tue, 15 Dec 2026 08:00:00 GMT";
    registry.set_document(peers::registry::Document::Assets, index.dump(), stamp);
    registry.set_document(peers::registry::Document::Icons, icons.dump(), stamp);
  }

  peers::payjoin::ServerOptions payjoin_options;
  payjoin_options.policy_asset = policy.bytes;
  payjoin_options.params = brevisto_types::env_address_params(kEnv);
  payjoin_options.price = kPrice;
  payjoin_options.accepted_assets = {pair.quote.bytes};
  peers::payjoin::Server payjoin(payjoin_options);

  peers::http::Server releases;
  releases.route("GET", "/app_releases.json", [](const auto&) {
    return peers::http::Response::json(R"({"desktop": {"version": "0.0.1", "build": 1}})");
  });

  peers::electrum::Socks5Relay relay;
  const std::string server = fmt::format("127.0.0.1:{}", brevisto_types::env_data(kEnv).port);
  relay.route(server, trading.port());

  if (!settings_path.empty()) {
    const auto text = program_settings(wallet->at("mnemonic").get<std::string>(), electrum.port()).dump(1);
    if (auto w = base::write_file_atomic(settings_path, text); !w) {
      std::cerr << "brevisto_demo_peers: cannot write " << settings_path << "\n";
      return 1;
    }
  }

  const std::vector<std::pair<std::string, std::string>> environment = {
      {"SOCKS_SERVER", fmt::format("127.0.0.1:{}", relay.port())},
      {"BREVISTO_LOCAL_SERVER_HOST", "127.0.0.1"},
      {"BREVISTO_LOCAL_POLICY_ASSET", policy_hex},
      {"BREVISTO_LOCAL_REGISTRY_URL", registry.base_url()},
      {"BREVISTO_LOCAL_PAYJOIN_URL", payjoin.base_url()},
      // The environment's own Electrum server: a wallet restored after a
      // deletion (the settings back at the built-in server) finds its coins.
      {"BREVISTO_LOCAL_ELECTRUM_SERVER", fmt::format("127.0.0.1:{}", electrum.port())},
      {"BREVISTO_PIN_SERVER_URL", pin.url()},
      {"BREVISTO_PIN_SERVER_PUBLIC_KEY", pin.public_key_hex()},
      {"BREVISTO_PIN_SERVER_CA_FILE", pin.ca_file()},
      {"BREVISTO_RELEASE_HOST", releases.base_url()},
      {"BREVISTO_DEMO_ELECTRUM", fmt::format("127.0.0.1:{}", electrum.port())},
      {"BREVISTO_DEMO_TRADING_SERVER", fmt::format("ws://{} (at 127.0.0.1:{})", server, trading.port())},
  };
  for (const auto& [key, value] : environment) std::cout << key << "=" << value << "\n";
  std::cout << "ready" << std::endl;

  // Serves until standard input closes or a signal asks to stop.
  pollfd in{STDIN_FILENO, POLLIN, 0};
  char buf[256];
  while (!g_stop) {
    const int r = ::poll(&in, 1, 500);
    pegs.watch(electrum);
    if (r < 0) continue;  // EINTR: g_stop decides
    if (r == 0) continue;
    const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n <= 0) break;
  }
  // What the program asked the relay to reach, for anyone who checks that
  // it stayed on this machine.
  relay.stop();
  const std::string routed = server;
  for (const auto& target : relay.requests()) {
    const bool loopback = target == routed || target.starts_with("127.0.0.1:") || target.starts_with("localhost:");
    std::cout << (loopback ? "connect=" : "refused=") << target << "\n";
  }
  std::cout << "stopped" << std::endl;
  return 0;
}

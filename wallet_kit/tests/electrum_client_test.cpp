/*
 * Runs the ElectrumClient over real loopback sockets against a scripted peer that serves a chain
 * fixture, and compares replies with JSON descriptions of the same chain. A test typically starts
 * a Server, connects through connect_to, makes calls, and then looks at the returned value or
 * error kind and at what the server recorded. Faults set on the server by method name delay, drop,
 * edit or replace a reply. Request ids count up from 1 on a new client, so tests that supply a raw
 * reply depend on how many requests went before it. The fixture data is loaded once and shared
 * read-only, while servers, relays and clients are made afresh inside the tests.
 */
#include "testing/paths/test_paths.h"
#include "wallet_kit/electrum_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "testing/electrum/electrum_server.h"
#include "testing/electrum/socks5_relay.h"

namespace wallet_kit {
namespace {

using PeerChain = brevisto_testing::electrum::Chain;
using brevisto_testing::electrum::Fault;
using brevisto_testing::electrum::Server;
using json = nlohmann::json;

const std::string kFixtureChainDir = std::string(BREVISTO_TEST_DATA_DIR) + "/chain";

// Loaded on the first call and kept for the whole run, so callers may hold references into it. If
// loading throws, the static stays uninitialised and the next call tries again.
const PeerChain& fixture_chain() {
  static const PeerChain chain = [] {
    auto c = PeerChain::load_fixture(kFixtureChainDir);
    if (!c) throw std::runtime_error("cannot load the chain fixture");
    return *c;
  }();
  return chain;
}

// Parses a file on its first use and answers later calls from the cache. Tests hold references to
// two files at once, which works because inserting into a std::map doesn't move the entries
// already there. A file that can't be parsed throws before anything is cached.
const json& read_fixture_json(const std::string& name) {
  static std::map<std::string, json> cache;
  auto it = cache.find(name);
  if (it == cache.end()) {
    std::ifstream in(kFixtureChainDir + "/" + name);
    it = cache.emplace(name, json::parse(in)).first;
  }
  return it->second;
}

// Turns an id in display order, which is byte-reversed, into the order the client uses. The decode
// result is used without a test, so pass only valid hex of a full hash, as the fixture ids are.
elements::Hash256 hash_from_hex(const std::string& display_hex) {
  auto b = elements::hex_decode_reversed(display_hex);
  elements::Hash256 h{};
  std::copy(b->begin(), b->end(), h.begin());
  return h;
}

// Steady time until started; then every reading moves one second on, so a
// time-out passes after a handful of waits whatever the machine's speed.
class TickingClock final : public Clock {
 public:
  // fetch_add returns the old count, so the first reading after start() is 1 s ahead of the real
  // clock, the second 2 s, and the fifteenth 15 s. The count changes in a const method, hence the
  // mutable member.
  std::chrono::steady_clock::time_point now() const override {
    if (!ticking_) return base_.now();
    return base_.now() + std::chrono::seconds(ticks_.fetch_add(1) + 1);
  }
  // Call this once the client is connected; otherwise the readings taken during the connect would
  // use up the time-out too.
  void start() { ticking_ = true; }

 private:
  SteadyClock base_;
  std::atomic<bool> ticking_{false};
  mutable std::atomic<std::int64_t> ticks_{0};
};

// Overwrites host and port in the given options and leaves the rest as passed. A failed connect is
// recorded as a test failure and gives a null pointer, because gtest's ASSERT macros can't be used
// in a function that returns a value. Callers therefore assert on the pointer before using it.
std::unique_ptr<ElectrumClient> connect_to(const Server& server, ElectrumOptions extra = {}) {
  extra.host = "127.0.0.1";
  extra.port = server.port();
  auto c = ElectrumClient::connect(std::move(extra));
  if (!c) ADD_FAILURE() << c.error().text();
  return c ? std::move(*c) : nullptr;
}

// The tls flag sets both ends alike. The other two are separate ways for the client to accept the
// server's certificate: use_ca hands it the server's CA file, self_signed lets it through without
// one.
struct TransportCase {
  const char* name;
  bool tls;
  bool use_ca;
  bool self_signed;
};

class Transport : public ::testing::TestWithParam<TransportCase> {};

TEST_P(Transport, HandshakeVersionPingAndTip) {
  const auto& p = GetParam();
  Server server(fixture_chain(), {.tls = p.tls});
  ElectrumOptions o{.tls = p.tls, .accept_self_signed = p.self_signed};
  if (p.use_ca) o.extra_ca_file = server.ca_file();
  auto client = connect_to(server, o);
  ASSERT_TRUE(client);
  auto version = client->server_version("brevisto", "1.4");
  ASSERT_TRUE(version) << version.error().text();
  EXPECT_EQ(version->first, "BrevistoTestPeer 1.0");
  EXPECT_EQ(version->second, "1.4");
  EXPECT_TRUE(client->ping());

  const auto& blocks = read_fixture_json("blocks.json");
  auto tip = client->subscribe_headers();
  ASSERT_TRUE(tip) << tip.error().text();
  EXPECT_EQ(tip->height, blocks["tip_height"].get<int>());
  EXPECT_EQ(elements::hex_encode(tip->header), blocks["blocks"].back()["header_hex"].get<std::string>());

  // Several heights go in one call and the results come back in the order asked. The header at
  // height 0 is 79 bytes and those at 1 and 10 are 214, so a result for height 0 in the wrong
  // place would show.
  auto headers = client->block_headers({0, 1, 10});
  ASSERT_TRUE(headers);
  EXPECT_EQ(headers->at(0).size(), 79u);
  EXPECT_EQ(headers->at(1).size(), 214u);
  EXPECT_EQ(headers->at(2).size(), 214u);
}

// The last argument makes the case name part of the test name, so names may hold only letters,
// digits and underscores and must differ from each other.
INSTANTIATE_TEST_SUITE_P(Electrum, Transport,
                         ::testing::Values(TransportCase{"tcp", false, false, false},
                                           TransportCase{"tls_extra_ca", true, true, false},
                                           TransportCase{"tls_self_signed_allowed", true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Neither a CA file nor accept_self_signed is given, so the handshake fails inside connect() and
// no client is returned.
TEST(ElectrumTls, UntrustedCertificateIsRefused) {
  Server server(fixture_chain(), {.tls = true});
  auto c = ElectrumClient::connect({.host = "127.0.0.1", .port = server.port(), .tls = true});
  ASSERT_FALSE(c);
  EXPECT_EQ(c.error().kind, ElectrumErrorKind::Tls);
  // A plain client speaking to the TLS port gets no valid reply either.
  auto plain = ElectrumClient::connect({.host = "127.0.0.1", .port = server.port(),
                                        .timeout = std::chrono::milliseconds(2000)});
  // Without TLS, connect() only has to open the socket, so it succeeds here and the mismatch
  // appears at the first request. The two-second time-out bounds the wait should the server stay
  // silent.
  ASSERT_TRUE(plain);
  EXPECT_FALSE((*plain)->ping());
}

TEST(ElectrumClientOptions, InvalidOptionsAndRefusedConnect) {
  EXPECT_EQ(ElectrumClient::connect({.host = "", .port = 1}).error().kind, ElectrumErrorKind::InvalidOptions);
  EXPECT_EQ(ElectrumClient::connect({.host = "127.0.0.1", .port = 0}).error().kind, ElectrumErrorKind::InvalidOptions);
  std::uint16_t closed_port;
  {
    // The server lives just long enough to be given a port. Once it is destroyed nothing listens
    // there, which gives a port number that refuses connections.
    Server s(fixture_chain());
    closed_port = s.port();
  }
  EXPECT_EQ(ElectrumClient::connect({.host = "127.0.0.1", .port = closed_port}).error().kind,
            ElectrumErrorKind::Connect);
}

// Goes from script to script hash to history and then to unspent outputs, checking each stage
// against the wallet fixture. The hashes and the used flags are filled in the same loop, so index
// i means the same address in both and in the returned histories.
TEST(ElectrumHistory, ScriptHashesMatchAndOneBatchGivesEveryHistory) {
  const auto& wallet = read_fixture_json("wallet.json");
  std::vector<elements::Hash256> hashes;
  std::vector<bool> used;
  for (const auto& a : wallet["addresses"]) {
    auto script = elements::hex_decode(a["scriptPubKey"].get<std::string>());
    ASSERT_TRUE(script);
    auto h = script_hash(*script);
    EXPECT_EQ(script_hash_hex(h), a["electrum_scripthash"].get<std::string>());
    hashes.push_back(h);
    used.push_back(!a["outputs"].empty());
  }
  Server server(fixture_chain());
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  auto histories = client->get_histories(hashes);
  ASSERT_TRUE(histories) << histories.error().text();
  ASSERT_EQ(histories->size(), hashes.size());
  for (std::size_t i = 0; i < hashes.size(); ++i) EXPECT_EQ(!(*histories)[i].empty(), used[i]) << i;

  // Every wallet output's transaction is in its address's history, with the
  // right height (0 for the mempool).
  std::map<std::string, std::size_t> index_by_script;
  for (std::size_t i = 0; i < wallet["addresses"].size(); ++i)
    index_by_script[wallet["addresses"][i]["scriptPubKey"].get<std::string>()] = i;
  for (const auto& out : wallet["outputs"]) {
    const auto& h = (*histories)[index_by_script.at(out["scriptPubKey"].get<std::string>())];
    auto txid = hash_from_hex(out["txid"].get<std::string>());
    auto it = std::find_if(h.begin(), h.end(), [&](const HistoryItem& x) { return x.txid == txid; });
    ASSERT_NE(it, h.end()) << out["txid"];
    // An output without a numeric height is unconfirmed and expected at 0. The Electrum protocol
    // also reports -1, for a mempool transaction that has unconfirmed inputs, so both values pass
    // in that case.
    std::int64_t expected = out["blockheight"].is_number() ? out["blockheight"].get<std::int64_t>() : 0;
    EXPECT_TRUE(it->height == expected || (expected == 0 && it->height == -1)) << out["txid"];
  }
  // The server counts one method for each hash, all on one connection, so connecting sends no
  // request of its own. This has to be checked before list_unspent, which sends more.
  EXPECT_EQ(server.methods().size(), hashes.size());
  EXPECT_EQ(server.connection_count(), 1u);

  // Unspent outputs are the wallet's unspent ones.
  auto unspent = client->list_unspent(hashes);
  ASSERT_TRUE(unspent);
  // Sets are compared because the server lists outputs by address and the fixture has its own
  // order. The txid is turned back into display hex to match the fixture.
  std::set<std::pair<std::string, std::uint32_t>> got, want;
  for (const auto& list : *unspent)
    for (const auto& u : list) got.insert({elements::hex_encode_reversed(u.txid), u.vout});
  for (const auto& out : wallet["outputs"])
    if (!out["spent"].get<bool>()) want.insert({out["txid"].get<std::string>(), out["vout"].get<std::uint32_t>()});
  EXPECT_EQ(got, want);
}

// The steps share one client, and their order matters: the last one needs the exact number of
// requests sent before it.
TEST(ElectrumTransactions, FetchChecksTxidAndBroadcastReportsIt) {
  Server server(fixture_chain());
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  std::vector<elements::Hash256> txids;
  for (const auto& [id, raw] : fixture_chain().txs) txids.push_back(hash_from_hex(id));
  auto txs = client->get_transactions(txids);
  ASSERT_TRUE(txs) << txs.error().text();
  ASSERT_EQ(txs->size(), txids.size());
  for (std::size_t i = 0; i < txids.size(); ++i) EXPECT_EQ((*txs)[i].txid(), txids[i]);

  // An error reply from the server concerns this request alone, so the connection stays usable,
  // unlike after a malformed reply.
  auto unknown = client->get_transactions({elements::Hash256{}});
  ASSERT_FALSE(unknown);
  EXPECT_EQ(unknown.error().kind, ElectrumErrorKind::Server);
  EXPECT_TRUE(client->connected());

  // Index 3 needs a fixture with at least four transactions. The server must receive exactly the
  // serialised bytes, and the id returned must be the transaction's own.
  auto sent = client->broadcast((*txs)[3]);
  ASSERT_TRUE(sent) << sent.error().text();
  EXPECT_EQ(*sent, txids[3]);
  ASSERT_EQ(server.broadcasts().size(), 1u);
  EXPECT_EQ(server.broadcasts()[0], (*txs)[3].serialize());

  // A server handing out another transaction than the one asked for (the
  // ids so far: one per fetched transaction, the unknown one, the broadcast).
  const std::size_t next_id = txids.size() + 3;
  // The first transaction of the container is sent when the last is asked for. It is well formed,
  // so only comparing its txid with the requested one can reveal the swap.
  const auto& other = fixture_chain().txs.begin()->second;
  server.set_fault("blockchain.transaction.get",
                   {.raw = json{{"jsonrpc", "2.0"}, {"id", next_id}, {"result", elements::hex_encode(other)}}.dump()});
  auto swapped = client->get_transactions({txids.back()});
  ASSERT_FALSE(swapped);
  EXPECT_EQ(swapped.error().kind, ElectrumErrorKind::InvalidTransaction);
}

TEST(ElectrumSubscriptions, PushedHeaderAndScriptHashNotifications) {
  const auto& blocks = read_fixture_json("blocks.json");
  const auto& wallet = read_fixture_json("wallet.json");
  std::string mempool_txid = blocks["mempool"][0]["txid"].get<std::string>();
  // Finds a wallet script that the first mempool transaction pays. Confirming that transaction
  // later must change this script's status.
  std::string paid_script;
  for (const auto& out : wallet["outputs"])
    if (out["txid"] == mempool_txid) paid_script = out["scriptPubKey"].get<std::string>();
  ASSERT_FALSE(paid_script.empty());
  auto sh = script_hash(*elements::hex_decode(paid_script));

  Server server(fixture_chain());
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  ASSERT_TRUE(client->subscribe_headers());
  auto status = client->subscribe_script_hashes({sh});
  ASSERT_TRUE(status);
  ASSERT_TRUE((*status)[0].has_value());

  // Running out of time here is not an error: the call succeeds with an empty optional and the
  // connection stays open. It also shows that subscribing leaves no notification behind.
  auto none = client->wait_notification(std::chrono::milliseconds(50));
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());

  elements::Bytes header = *elements::hex_decode(blocks["blocks"].back()["header_hex"].get<std::string>());
  // Mines the mempool transaction into a new block at tip + 1. Two notifications follow, the
  // header first and then the script hash, and the checks below rely on that order.
  server.push_block(header, {mempool_txid});
  std::vector<Notification> got;
  while (got.size() < 2) {
    auto n = client->wait_notification(std::chrono::seconds(10));
    ASSERT_TRUE(n) << n.error().text();
    ASSERT_TRUE(n->has_value());
    got.push_back(**n);
  }
  EXPECT_EQ(got[0].kind, Notification::Kind::Header);
  EXPECT_EQ(got[0].header.height, blocks["tip_height"].get<int>() + 1);
  EXPECT_EQ(got[1].kind, Notification::Kind::ScriptHash);
  EXPECT_EQ(got[1].script_hash, sh);
  EXPECT_NE(got[1].status, (*status)[0]);

  // A notification that arrives while a reply is awaited is queued.
  server.push_block(header);
  // This block carries no transactions, so a header alone is pushed, at tip + 2. Delaying the ping
  // reply by 200 ms gives the header time to arrive while ping() is still waiting; ping() must set
  // it aside and go on to its own reply.
  server.set_fault("server.ping", {.delay = std::chrono::milliseconds(200)});
  ASSERT_TRUE(client->ping());
  auto queued = client->take_notifications();
  ASSERT_EQ(queued.size(), 1u);
  EXPECT_EQ(queued[0].header.height, blocks["tip_height"].get<int>() + 2);
}

TEST(ElectrumSubscriptions, QueuedNotificationsAreBoundedByTheirBytes) {
  // 40 header notifications of 128 KiB each in front of a reply: 5 MiB.
  const std::string hex(256 * 1024, 'a');
  std::string flood;
  for (int i = 0; i < 40; ++i)
    flood += R"({"jsonrpc":"2.0","method":"blockchain.headers.subscribe","params":[{"height":)" + std::to_string(i) +
             R"(,"hex":")" + hex + "\"}]}\n";
  Server server(fixture_chain());
  // The flood is put in front of the ping reply, so the client has to read all 40 notifications
  // before ping() can return.
  server.set_fault("server.ping", {.edit = [flood](const std::string& reply) { return flood + reply; }});
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  ASSERT_TRUE(client->ping());
  auto queued = client->take_notifications();
  ASSERT_FALSE(queued.empty());
  std::size_t bytes = 0;
  for (const auto& n : queued) bytes += n.header.header.size();
  // The limit of 4 MiB holds at most 32 headers of 128 KiB, so at least 8 of the 40 must go. With
  // exactly 32 left, the heights would run from 8 to 39.
  EXPECT_LE(bytes, std::size_t{4} << 20);
  EXPECT_GT(queued.front().header.height, 0);  // the oldest went
  EXPECT_EQ(queued.back().header.height, 39);  // the newest stayed
  // Taking the notifications empties the queue, so a second call finds nothing.
  EXPECT_TRUE(client->take_notifications().empty());
}

// Subscribes to a script paid in the block at the fork height, replaces the chain from there, and
// expects the notifications first and an unconfirmed history entry afterwards.
TEST(ElectrumSubscriptions, ReorgMovesTransactionsBackToTheMempool) {
  const auto& blocks = read_fixture_json("blocks.json");
  const auto& wallet = read_fixture_json("wallet.json");
  // The latest block that pays the wallet is replaced, with every block after it.
  std::int64_t fork = 0;
  std::string txid, script;
  for (const auto& out : wallet["outputs"])
    if (out["blockheight"].is_number() && out["blockheight"].get<std::int64_t>() > fork) {
      fork = out["blockheight"].get<std::int64_t>();
      txid = out["txid"].get<std::string>();
      script = out["scriptPubKey"].get<std::string>();
    }
  // The loop accepts only heights above 0, so a txid found here also means fork is at least 1 and
  // fork - 1 below is a valid index.
  ASSERT_FALSE(txid.empty());
  auto sh = script_hash(*elements::hex_decode(script));

  Server server(fixture_chain());
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  ASSERT_TRUE(client->subscribe_headers());
  ASSERT_TRUE(client->subscribe_script_hashes({sh}));

  elements::Bytes other_tip = *elements::hex_decode(blocks["blocks"][fork - 1]["header_hex"].get<std::string>());
  // The chain is cut at fork and gets one new header, so the new tip is at height fork itself. The
  // header's bytes are borrowed from another block of the fixture, since the test just compares
  // them with what arrives.
  server.reorg(fork, {other_tip});
  bool saw_header = false, saw_status = false;
  // Either notification may come first, and repeats are allowed as long as their contents match. A
  // wait that gives nothing for 10 seconds ends the test, so the loop can't hang.
  while (!saw_header || !saw_status) {
    auto n = client->wait_notification(std::chrono::seconds(10));
    ASSERT_TRUE(n && n->has_value());
    if ((*n)->kind == Notification::Kind::Header) {
      EXPECT_EQ((*n)->header.height, fork);
      EXPECT_EQ((*n)->header.header, other_tip);
      saw_header = true;
    } else {
      EXPECT_EQ((*n)->script_hash, sh);
      saw_status = true;
    }
  }
  auto history = client->get_histories({sh});
  ASSERT_TRUE(history);
  auto it = std::find_if((*history)[0].begin(), (*history)[0].end(),
                         [&](const HistoryItem& h) { return h.txid == hash_from_hex(txid); });
  ASSERT_NE(it, (*history)[0].end());
  // The transaction stays in the history but no longer has a block: 0, or -1 if it has unconfirmed
  // inputs.
  EXPECT_LE(it->height, 0);
}

TEST(ElectrumFailures, TimeoutClosesTheConnection) {
  Server server(fixture_chain());
  auto clock = std::make_shared<TickingClock>();
  // The clock is handed over while it still runs in real time and begins to tick only after the
  // connect. From then on each reading adds a second, so the 15-second limit is passed after about
  // 15 readings and not after 15 real seconds.
  auto client = connect_to(server, {.timeout = std::chrono::seconds(15), .clock = clock});
  ASSERT_TRUE(client);
  server.set_fault("server.ping", {.delay = std::chrono::hours(1)});
  clock->start();
  auto r = client->ping();
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, ElectrumErrorKind::Timeout);
  EXPECT_FALSE(client->connected());
  // A late reply to the first ping could otherwise be read as the answer to a later request. With
  // the connection closed, the next call reports Disconnected and doesn't wait for another
  // time-out.
  EXPECT_EQ(client->ping().error().kind, ElectrumErrorKind::Disconnected);
}

TEST(ElectrumFailures, DroppedConnection) {
  Server server(fixture_chain());
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  // The server closes the connection in place of answering, so the loss is met in the middle of a
  // request.
  server.set_fault("blockchain.scripthash.get_history", {.drop = true});
  auto r = client->get_histories({elements::Hash256{}});
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().kind, ElectrumErrorKind::Disconnected);

  auto again = connect_to(server);
  ASSERT_TRUE(again);
  // Shows that the new connection works, so the failure after drop_connections() comes from the
  // drop. Here the connection is lost between requests, and the next call has to report it.
  ASSERT_TRUE(again->ping());
  server.drop_connections();
  EXPECT_EQ(again->ping().error().kind, ElectrumErrorKind::Disconnected);
}

TEST(ElectrumProxy, NamesReachTheProxyUnresolvedOverTcpAndTls) {
  for (bool tls : {false, true}) {
    SCOPED_TRACE(tls ? "tls" : "tcp");
    Server server(fixture_chain(), {.tls = tls});
    brevisto_testing::electrum::Socks5Relay relay;
    // The target is given by name and the proxy by address. The TLS round also has to complete its
    // handshake through the relay.
    auto c = ElectrumClient::connect({.host = "localhost",
                                      .port = server.port(),
                                      .tls = tls,
                                      .extra_ca_file = server.ca_file(),
                                      .proxy = Socks5Proxy{"127.0.0.1", relay.port()}});
    ASSERT_TRUE(c) << c.error().text();
    auto version = (*c)->server_version("brevisto", "1.4");
    ASSERT_TRUE(version) << version.error().text();
    EXPECT_EQ(relay.requests(), std::vector<std::string>{"localhost:" + std::to_string(server.port())});
  }
}

TEST(ElectrumProxy, RefusalAndMissingProxy) {
  Server server(fixture_chain());
  // The argument makes the relay turn down requests, yet it still records them, which the check on
  // requests() below uses. The server is running, so the error can come only from the proxy.
  brevisto_testing::electrum::Socks5Relay refusing(true);
  auto refused = ElectrumClient::connect(
      {.host = "127.0.0.1", .port = server.port(), .proxy = Socks5Proxy{"127.0.0.1", refusing.port()}});
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind, ElectrumErrorKind::Proxy);
  EXPECT_NE(refused.error().text().find("connection refused"), std::string::npos);
  EXPECT_EQ(refusing.requests(), std::vector<std::string>{"127.0.0.1:" + std::to_string(server.port())});

  // The relay only reaches loopback targets: any other name is refused.
  brevisto_testing::electrum::Socks5Relay relay;
  // The .invalid domain is reserved and never resolves, so this needs no outside network.
  auto other = ElectrumClient::connect(
      {.host = "electrum.invalid", .port = 50001, .proxy = Socks5Proxy{"127.0.0.1", relay.port()}});
  ASSERT_FALSE(other);
  EXPECT_EQ(other.error().kind, ElectrumErrorKind::Proxy);

  // The port is read while the relay runs and is unused after stop(). An unreachable proxy gives
  // the Proxy kind, not Connect, so a caller can tell it from an Electrum server that refuses.
  std::uint16_t closed_port = relay.port();
  relay.stop();
  auto missing = ElectrumClient::connect(
      {.host = "127.0.0.1", .port = server.port(), .proxy = Socks5Proxy{"127.0.0.1", closed_port}});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind, ElectrumErrorKind::Proxy);
}

// One reply and the error it must cause. The raw text is sent in place of the server's answer to
// the named method.
struct MalformedCase {
  const char* name;
  const char* method;
  std::string raw;
  ElectrumErrorKind kind;
};

class Malformed : public ::testing::TestWithParam<MalformedCase> {};

// Every first call of a fresh client has request id 1.
TEST_P(Malformed, GivesAnErrorValue) {
  const auto& p = GetParam();
  Server server(fixture_chain());
  // The fault is in place before the client connects, so it meets the client's first request.
  server.set_fault(p.method, {.raw = p.raw});
  auto client = connect_to(server);
  ASSERT_TRUE(client);
  // Starts as a kind that no case expects. A case whose method has no branch below then fails the
  // comparison and doesn't pass unnoticed.
  ElectrumError e{ElectrumErrorKind::InvalidOptions};
  std::string method = p.method;
  if (method == "server.version") {
    e = client->server_version("brevisto", "1.4").error();
  } else if (method == "blockchain.headers.subscribe") {
    e = client->subscribe_headers().error();
  } else if (method == "blockchain.scripthash.get_history") {
    e = client->get_histories({elements::Hash256{}}).error();
  } else if (method == "blockchain.transaction.get") {
    e = client->get_transactions({elements::Hash256{}}).error();
  }
  EXPECT_EQ(e.kind, p.kind) << e.text();
  // After a malformed reply the client can't rely on what follows in the stream, so it must have
  // closed the connection. The other kinds aren't checked for this here.
  if (p.kind == ElectrumErrorKind::Malformed) EXPECT_FALSE(client->connected());
}

// Deep enough to exhaust the stack of a reader that recurses once per level, so depth has to be
// limited while parsing.
const std::string kDeep = std::string(100000, '[') + std::string(100000, ']');
// Written out in full, an error this deep overflows the stack.
const std::string kDeepError =
    R"({"jsonrpc":"2.0","id":1,"error":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
// Puts the nesting inside a field that the history reader looks at, where kDeepError has it in the
// error member.
const std::string kDeepResult =
    R"({"jsonrpc":"2.0","id":1,"result":[{"tx_hash":)" + std::string(200000, '{') + std::string(200000, '}') + "}]}";

// Apart from unknown_id and string_id, replies that carry an id use 1, so they get past the id
// check and fail on the part under test. In string_id the text "1" must not match the number 1.
// The height_as_text case has a full 64-digit hash so that only its height is wrong. "0200" is
// valid hex but too short for a transaction and gives InvalidTransaction, while "0g" already fails
// as hex and gives Malformed.
INSTANTIATE_TEST_SUITE_P(
    Electrum, Malformed,
    ::testing::Values(
        MalformedCase{"not_json", "server.version", "this is not json", ElectrumErrorKind::Malformed},
        MalformedCase{"deep_nesting", "server.version", kDeep, ElectrumErrorKind::Malformed},
        MalformedCase{"deep_error", "server.version", kDeepError, ElectrumErrorKind::Malformed},
        MalformedCase{"deep_result", "blockchain.scripthash.get_history", kDeepResult, ElectrumErrorKind::Malformed},
        MalformedCase{"unknown_id", "server.version", R"({"jsonrpc":"2.0","id":77,"result":[]})",
                      ElectrumErrorKind::Malformed},
        MalformedCase{"string_id", "server.version", R"({"jsonrpc":"2.0","id":"1","result":[]})",
                      ElectrumErrorKind::Malformed},
        MalformedCase{"no_result", "server.version", R"({"jsonrpc":"2.0","id":1})", ElectrumErrorKind::Malformed},
        MalformedCase{"wrong_shape", "server.version", R"({"jsonrpc":"2.0","id":1,"result":{"a":1}})",
                      ElectrumErrorKind::Malformed},
        MalformedCase{"empty_batch", "server.version", "[]", ElectrumErrorKind::Malformed},
        MalformedCase{"server_error", "server.version",
                      R"({"jsonrpc":"2.0","id":1,"error":{"code":1,"message":"boom"}})", ElectrumErrorKind::Server},
        MalformedCase{"negative_height", "blockchain.headers.subscribe",
                      R"({"jsonrpc":"2.0","id":1,"result":{"height":-4,"hex":"00"}})", ElectrumErrorKind::Malformed},
        MalformedCase{"header_not_hex", "blockchain.headers.subscribe",
                      R"({"jsonrpc":"2.0","id":1,"result":{"height":4,"hex":"zz"}})", ElectrumErrorKind::Malformed},
        MalformedCase{"short_tx_hash", "blockchain.scripthash.get_history",
                      R"({"jsonrpc":"2.0","id":1,"result":[{"tx_hash":"abcd","height":3}]})",
                      ElectrumErrorKind::Malformed},
        MalformedCase{"height_as_text", "blockchain.scripthash.get_history",
                      R"({"jsonrpc":"2.0","id":1,"result":[{"tx_hash":")" + std::string(64, 'a') +
                          R"(","height":"3"}]})",
                      ElectrumErrorKind::Malformed},
        MalformedCase{"truncated_tx", "blockchain.transaction.get", R"({"jsonrpc":"2.0","id":1,"result":"0200"})",
                      ElectrumErrorKind::InvalidTransaction},
        MalformedCase{"tx_not_hex", "blockchain.transaction.get", R"({"jsonrpc":"2.0","id":1,"result":"0g"})",
                      ElectrumErrorKind::Malformed}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wallet_kit

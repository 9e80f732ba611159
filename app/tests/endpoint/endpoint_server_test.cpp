// The local endpoint with a real WebSocket client over a loopback socket:
// browser origins refused, the keep-alive, the pairing asked once per key,
// encrypted replies in order, UTF-8 text kept, the refusals that close a
// connection, and a stop with connections open.
#include "app/providers/endpoint/endpoint_server.h"
#include "app/tests/endpoint/endpoint_client.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

#include <chrono>

#include <unistd.h>

namespace app::providers::endpoint {
namespace {

struct EndpointFixture : ::testing::Test {
  std::vector<QString> asked;
  std::optional<state::Async<bool>> approval;
  bool connected = true;
  std::optional<state::Async<Outcome>> address;
  std::vector<std::vector<std::string>> payments;
  Outcome payment_outcome = std::string();
  std::uint64_t descriptor_limit = 1u << 20;
  int withdrawn = 0;
  std::unique_ptr<EndpointServer> server;
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();

  void SetUp() override {
    EndpointDeps d;
    d.clock = clock;
    d.addresses = {QHostAddress(QHostAddress::LocalHost)};
    d.port = 0;
    d.key_bits = 1024;  // quick to generate
    d.approve = [this](const QString& fingerprint, const QString&) {
      asked.push_back(fingerprint);
      approval = state::Async<bool>();
      return *approval;
    };
    d.connected = [this] { return connected; };
    d.descriptor_limit = [this] { return descriptor_limit; };
    d.withdraw_question = [this] { ++withdrawn; };
    d.new_address = [this] {
      address = state::Async<Outcome>();
      return *address;
    };
    d.create_transaction = [this](const std::string& a, const std::string& asset, const std::string& amount) {
      payments.push_back({a, asset, amount});
      return state::Async<Outcome>::ready(payment_outcome);
    };
    server = std::make_unique<EndpointServer>(std::move(d));
    server->start();
    ASSERT_TRUE(until([&] { return server->listening(); }));
    EXPECT_TRUE(server->address().isLoopback());
  }

  RsaKey server_key() { return *RsaKey::from_public_der(server->public_der()); }

  // Opens a connection and pairs its key (approved by the user when new).
  void pair(Client& c, bool known = false) {
    ASSERT_TRUE(c.open(server->port()));
    const auto asked_before = asked.size();
    c.init("1", c.key.public_der());
    if (!known) {
      ASSERT_TRUE(until([&] { return asked.size() == asked_before + 1; }));
      EXPECT_TRUE(c.frames.empty());  // nothing before the user agreed
      approval->resolve(true);
    }
    auto pk = c.reply();
    ASSERT_TRUE(pk);
    EXPECT_EQ((*pk)["reply"]["type"], "pk");
    EXPECT_EQ(*base64_decode((*pk)["reply"]["data"]["pk"].get<std::string>()), server->public_der());
  }
};

TEST_F(EndpointFixture, BrowserOriginsAreRefusedAndPingIsAnswered) {
  brevisto_client::testing::CaptureLogger log;
  Client browser(QStringLiteral("https://evil.example"));
  EXPECT_FALSE(browser.open(server->port(), "https://evil.example"));
  Client local;
  ASSERT_TRUE(local.open(server->port()));
  local.socket.sendTextMessage("ping");
  ASSERT_TRUE(until([&] { return !local.frames.empty(); }));
  EXPECT_EQ(local.frames.front(), "ping");
  EXPECT_TRUE(log.has_at(base::log::Level::Debug, "Incoming event: ping")) << log.dump();

  // Every frame sent is logged as it leaves (the pk reply here).
  Client c;
  pair(c);
  const auto sent = log.messages(base::log::Level::Debug);
  const auto raw = std::find_if(sent.begin(), sent.end(), [](const auto& m) { return m.starts_with("Sending raw: "); });
  ASSERT_NE(raw, sent.end()) << log.dump();
  EXPECT_TRUE(base64_decode(raw->substr(13))) << *raw;
}

// A client that makes the WebSocket opening handshake and then never
// answers anything, as a program that hung or a peer whose link died.
struct SilentClient {
  QTcpSocket socket;
  QByteArray received;  // the frames after the handshake's answer
  bool open(quint16 port) {
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!until([&] { return socket.state() == QAbstractSocket::ConnectedState; })) return false;
    socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray answer;
    const bool upgraded = until([&] {
      answer += socket.readAll();
      return answer.contains("\r\n\r\n");
    });
    received = answer.mid(answer.indexOf("\r\n\r\n") + 4);
    QObject::connect(&socket, &QTcpSocket::readyRead, [this] { received += socket.readAll(); });
    return upgraded && answer.startsWith("HTTP/1.1 101");
  }
};

TEST_F(EndpointFixture, KeepAlivePingsEveryConnectionAndClosesTheSilentOnes) {
  using namespace std::chrono_literals;
  int kept = 0;
  QObject::connect(server.get(), &EndpointServer::keptAlive, [&] { ++kept; });
  Client live;
  ASSERT_TRUE(live.open(server->port()));
  SilentClient silent;
  ASSERT_TRUE(silent.open(server->port()));
  ASSERT_TRUE(until([&] { return server->connection_count() == 2; }));
  EXPECT_TRUE(silent.received.isEmpty()) << "no ping before a second has passed";

  clock->advance(1s);
  ASSERT_TRUE(until([&] { return kept == 1 && silent.received.startsWith("\x89"); }));
  EXPECT_EQ(server->connection_count(), 2u);

  // The ping is not answered within the next second: going away (1001).
  clock->advance(1s);
  ASSERT_TRUE(until([&] { return server->connection_count() == 1 && kept == 2; }));
  ASSERT_TRUE(until([&] { return silent.received.contains(QByteArray("\x88\x02\x03\xe9", 4)); }))
      << silent.received.toHex().toStdString();
  // The live client goes on answering and stays.
  for (int round = 3; round <= 5; ++round) {
    clock->advance(1s);
    ASSERT_TRUE(until([&] { return kept == round; }));
  }
  EXPECT_FALSE(live.closed);
  EXPECT_EQ(server->connection_count(), 1u);
  // The closed socket is let go even though its peer never finishes the close.
  clock->advance(1s);
  EXPECT_TRUE(until([&] { return silent.socket.state() == QAbstractSocket::UnconnectedState; }));
}

TEST_F(EndpointFixture, PairedClientGetsSuccessThenTheOutcome) {
  Client c;
  pair(c);
  EXPECT_EQ(asked, std::vector<QString>{QString::fromStdString(c.key.fingerprint())});
  const RsaKey skey = server_key();
  auto message = [](const std::optional<nlohmann::ordered_json>& r) {
    return r ? (*r)["reply"]["data"].value("message", std::string("-")) : std::string("no reply");
  };

  // "success" as soon as the request is read, the address once the wallet has it.
  c.request("2", skey, {{"request", {{"type", "new_address"}}}});
  auto success = c.reply();
  ASSERT_TRUE(success);
  EXPECT_EQ(success->dump(), R"({"reply":{"id":"2","type":"success","data":{"type":"server"}}})");
  ASSERT_TRUE(until([&] { return address.has_value(); }));
  address->resolve(std::string("el1qqaddress"));
  auto addr = c.reply();
  ASSERT_TRUE(addr);
  EXPECT_EQ(addr->dump(), R"({"reply":{"id":"2","type":"new_address","data":{"address":"el1qqaddress"}}})");

  // A request that cannot be carried out gets its error after the "success".
  c.request("3", skey, {{"request", {{"type", "new_address"}}}});
  ASSERT_EQ((*c.reply())["reply"]["type"], "success");
  ASSERT_TRUE(until([&] { return address && !address->resolved(); }));
  address->resolve(std::unexpected(std::string("wallet not found")));
  auto failed = c.reply();
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->dump(), R"({"reply":{"id":"3","type":"error","data":{"message":"wallet not found","type":"handler"}}})");

  // UTF-8 stays UTF-8 on the way in; the payment only opens for review.
  const std::string label = "caf\xc3\xa9 \xe2\x82\xac";
  const nlohmann::json pay = {{"request", {{"type", "create_transaction"},
                                           {"data", {{"address", label}, {"asset_id", std::string(64, 'a')}, {"amount", "0.5"}}}}}};
  c.request("4", skey, pay);
  EXPECT_EQ((*c.reply())["reply"]["type"], "success");
  ASSERT_EQ(payments.size(), 1u);
  EXPECT_EQ(payments[0], (std::vector<std::string>{label, std::string(64, 'a'), "0.5"}));
  payment_outcome = std::unexpected(std::string("Balance is zero"));
  c.request("5", skey, pay);
  EXPECT_EQ((*c.reply())["reply"]["type"], "success");
  EXPECT_EQ(message(c.reply()), "Balance is zero");
  c.request("6", skey, {{"request", {{"type", "create_transaction"}, {"data", {{"address", label}}}}}});
  EXPECT_EQ((*c.reply())["reply"]["type"], "success");
  EXPECT_EQ(message(c.reply()), "Invalid request data");
  EXPECT_EQ(payments.size(), 2u);

  connected = false;
  c.request("7", skey, {{"request", {{"type", "new_address"}}}});
  EXPECT_EQ((*c.reply())["reply"]["type"], "success");
  EXPECT_EQ(message(c.reply()), "Unable to execute request right now, try again later");

  // A request that does not decode is answered so, and the connection closes.
  c.request("8", skey, {{"request", nullptr}});
  EXPECT_EQ(message(c.reply()), "Invalid or missing type parameter");
  EXPECT_EQ(message(c.reply()), "Unable to decode json request");
  EXPECT_TRUE(until([&] { return c.closed; }));
}

TEST_F(EndpointFixture, StopClosesEveryConnectionAndARestartMakesANewKey) {
  Client a, b;
  pair(a);
  pair(b);
  const Bytes before = server->public_der();
  server->stop();
  EXPECT_FALSE(server->listening());
  EXPECT_TRUE(until([&] { return a.closed && b.closed; }));
  server->start();
  ASSERT_TRUE(until([&] { return server->listening(); }));
  EXPECT_NE(server->public_der(), before);
  // The user's approval holds for the run: the same program is not asked again.
  Client again;
  again.key = a.key;
  pair(again, true);
  EXPECT_EQ(asked.size(), 2u);
}

// A stop while the user is asked withdraws the question; an answer that
// comes anyway counts for nothing, so the same program is asked again.
TEST_F(EndpointFixture, StopWithdrawsThePairingQuestion) {
  Client c;
  ASSERT_TRUE(c.open(server->port()));
  c.init("1", c.key.public_der());
  ASSERT_TRUE(until([&] { return asked.size() == 1; }));
  const auto old_answer = *approval;
  server->stop();
  EXPECT_EQ(withdrawn, 1);
  old_answer.resolve(true);
  server->start();
  ASSERT_TRUE(until([&] { return server->listening(); }));
  Client again;
  again.key = c.key;
  pair(again);
  EXPECT_EQ(asked.size(), 2u);
  server->stop();
  EXPECT_EQ(withdrawn, 1);  // nothing was being asked
}

// Every way a pairing question can end: its answer (either), the server
// stopping, or its client going. The next question is asked and its answer
// counts; the late answer of one withdrawn pairs nothing (its key is asked
// about again): ALLOW never pairs a connection that is gone.
TEST_F(EndpointFixture, EveryEndOfAPairingQuestionLeavesTheNextOneWorking) {
  enum class End { yes, no, stop, client_gone };
  for (const End end : {End::yes, End::no, End::stop, End::client_gone}) {
    SCOPED_TRACE(static_cast<int>(end));
    Client c;
    ASSERT_TRUE(c.open(server->port()));
    const auto asked_before = asked.size();
    const int withdrawn_before = withdrawn;
    c.init("1", c.key.public_der());
    ASSERT_TRUE(until([&] { return asked.size() == asked_before + 1; }));
    const auto answer = *approval;
    Client next;
    switch (end) {
      case End::yes: {
        answer.resolve(true);
        const auto pk = c.reply();
        ASSERT_TRUE(pk);
        EXPECT_EQ((*pk)["reply"]["type"], "pk");
        break;
      }
      case End::no:
        answer.resolve(false);
        ASSERT_TRUE(until([&] { return c.closed; }));
        break;
      case End::stop:
        server->stop();
        EXPECT_EQ(withdrawn, withdrawn_before + 1);
        answer.resolve(true);  // late: pairs nothing
        server->start();
        ASSERT_TRUE(until([&] { return server->listening(); }));
        next.key = c.key;
        break;
      case End::client_gone:
        c.socket.close();
        ASSERT_TRUE(until([&] { return withdrawn == withdrawn_before + 1; })) << "the question goes with its client";
        answer.resolve(true);  // late: pairs nothing
        next.key = c.key;
        break;
    }
    if (end != End::stop && end != End::client_gone) EXPECT_EQ(withdrawn, withdrawn_before);
    pair(next);
    EXPECT_EQ(asked.size(), asked_before + 2);
  }
}

// A local program that opens sockets and never makes its handshake: only a
// few wait at once, each for a short while, and none may take the
// descriptors the rest of the app needs. An honest program gets in again.
TEST_F(EndpointFixture, SocketsWithoutAHandshakeAreBoundedAndClosed) {
  std::vector<std::unique_ptr<QTcpSocket>> idle;
  auto open_idle = [&] {
    idle.push_back(std::make_unique<QTcpSocket>());
    auto reached = std::make_shared<bool>(false);
    QObject::connect(idle.back().get(), &QTcpSocket::connected, [reached] { *reached = true; });
    idle.back()->connectToHost(QHostAddress::LocalHost, server->port());
    return until([&] { return *reached; });
  };
  auto open_count = [&] {
    return std::count_if(idle.begin(), idle.end(),
                         [](const auto& s) { return s->state() == QAbstractSocket::ConnectedState; });
  };
  const std::size_t extra = 4;
  for (std::size_t i = 0; i < EndpointServer::kMaxHandshakes + extra; ++i) ASSERT_TRUE(open_idle());
  // Past the bound the longest waiting ones are closed at once; the newest wait.
  ASSERT_TRUE(until([&] { return open_count() == static_cast<long>(EndpointServer::kMaxHandshakes); }));
  EXPECT_EQ(server->handshake_count(), EndpointServer::kMaxHandshakes);
  for (std::size_t i = 0; i < extra; ++i) EXPECT_NE(idle[i]->state(), QAbstractSocket::ConnectedState) << i;
  for (std::size_t i = extra; i < idle.size(); ++i) EXPECT_EQ(idle[i]->state(), QAbstractSocket::ConnectedState) << i;

  // Their wait runs out: every one is closed.
  clock->advance(EndpointServer::kHandshakeWait);
  ASSERT_TRUE(until([&] { return open_count() == 0; }));
  EXPECT_EQ(server->handshake_count(), 0u);
  Client honest;
  pair(honest);
  EXPECT_EQ(server->handshake_count(), 0u);
  EXPECT_EQ(server->connection_count(), 1u);

  // Past the handshake the wait no longer applies.
  clock->advance(EndpointServer::kHandshakeWait);
  honest.socket.sendTextMessage("ping");
  ASSERT_TRUE(until([&] { return !honest.frames.empty() || honest.closed; }));
  EXPECT_FALSE(honest.closed);

  // Near the process's descriptor limit a new socket is refused at once.
  idle.clear();
  const int probe = ::dup(0);
  ASSERT_GE(probe, 0);
  ::close(probe);
  descriptor_limit = static_cast<std::uint64_t>(probe) + EndpointServer::kDescriptorReserve;
  Client starved;
  EXPECT_FALSE(starved.open(server->port()));
  descriptor_limit = 1u << 20;
  Client fed;
  EXPECT_TRUE(fed.open(server->port()));
}

// A local program holds idle sockets open (as many as the endpoint lets
// wait, then far more) and opens a new one for each the endpoint closes. A
// program that makes its handshake at once is served among them every time.
TEST_F(EndpointFixture, IdleSocketsHeldOpenNeverKeepOutAPromptHandshake) {
  for (const std::size_t held : {EndpointServer::kMaxHandshakes, std::size_t{200}}) {
    SCOPED_TRACE(held);
    std::vector<std::unique_ptr<QTcpSocket>> idle(held);
    auto closed_count = [&] {
      return std::count_if(idle.begin(), idle.end(),
                           [](const auto& s) { return s->state() != QAbstractSocket::ConnectedState; });
    };
    // Opens a socket in each free place and waits until the endpoint has
    // taken them all: every one past the waiting slots closes another.
    auto renew = [&] {
      for (auto& s : idle) {
        if (s && s->state() == QAbstractSocket::ConnectedState) continue;
        s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, server->port());
        ASSERT_TRUE(until([&] { return s->state() == QAbstractSocket::ConnectedState; }));
      }
      const auto waiting = static_cast<long>(std::min(held, EndpointServer::kMaxHandshakes));
      ASSERT_TRUE(until([&] { return closed_count() == static_cast<long>(held) - waiting; }));
      EXPECT_EQ(server->handshake_count(), static_cast<std::size_t>(waiting));
    };
    std::vector<std::unique_ptr<Client>> served;
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(round);
      ASSERT_NO_FATAL_FAILURE(renew());
      served.push_back(std::make_unique<Client>());
      ASSERT_NO_FATAL_FAILURE(pair(*served.back()));
      // The slow ones' wait runs out; they are opened again at once.
      clock->advance(EndpointServer::kHandshakeWait);
      ASSERT_TRUE(until([&] { return closed_count() == static_cast<long>(held); }));
    }
    // Every one that made its handshake is still served.
    ASSERT_NO_FATAL_FAILURE(renew());
    const RsaKey skey = server_key();
    for (std::size_t i = 0; i < served.size(); ++i) {
      served[i]->request(std::to_string(10 + i), skey, {{"request", {{"type", "new_address"}}}});
      auto success = served[i]->reply();
      ASSERT_TRUE(success) << i;
      EXPECT_EQ((*success)["reply"]["type"], "success") << i;
      ASSERT_TRUE(until([&] { return address && !address->resolved(); }));
      address->resolve(std::string("el1qqaddress"));
      EXPECT_EQ((*served[i]->reply())["reply"]["data"]["address"], "el1qqaddress") << i;
    }
    idle.clear();
    ASSERT_TRUE(until([&] { return server->handshake_count() == 0; }));
  }
}

TEST_F(EndpointFixture, PairingIsAskedOncePerKeyAndUnpairedClientsAreRefused) {
  Client first;
  pair(first);
  // The same program again: no question.
  Client again;
  again.key = first.key;
  pair(again, true);
  EXPECT_EQ(asked.size(), 1u);

  // A key given in its bare PKCS #1 form reads the same.
  Client bare;
  const Bytes spki = bare.key.public_der();
  ASSERT_EQ(spki.at(24), 0x30);
  ASSERT_TRUE(bare.open(server->port()));
  bare.init("1", Bytes(spki.begin() + 24, spki.end()));
  ASSERT_TRUE(until([&] { return asked.size() == 2; }));
  approval->resolve(true);
  ASSERT_TRUE(bare.reply());

  // Declined: closed. Never paired: its request is refused and it closes.
  Client declined;
  ASSERT_TRUE(declined.open(server->port()));
  declined.init("1", declined.key.public_der());
  ASSERT_TRUE(until([&] { return asked.size() == 3; }));
  approval->resolve(false);
  EXPECT_TRUE(until([&] { return declined.closed; }));
  Client stranger;
  ASSERT_TRUE(stranger.open(server->port()));
  stranger.request("2", server_key(), {{"request", {{"type", "new_address"}}}});
  EXPECT_TRUE(until([&] { return stranger.closed; }));
  EXPECT_FALSE(address.has_value());

  // A tiny modulus is refused outright: no question, no reply.
  Client weak;
  weak.key = *RsaKey::generate(768);
  ASSERT_TRUE(weak.open(server->port()));
  weak.init("1", weak.key.public_der());
  weak.socket.sendTextMessage("ping");
  ASSERT_TRUE(until([&] { return !weak.frames.empty(); }));
  EXPECT_EQ(weak.frames.front(), "ping");
  EXPECT_EQ(asked.size(), 3u);
}

// Many programs asking at once meet one question at a time; a declined key
// is not asked about again before its wait; too many waiting are turned away.
TEST_F(EndpointFixture, PairingQuestionsComeOneAtATimeAndADeclinedKeyWaits) {
  std::vector<std::unique_ptr<Client>> clients;
  for (std::size_t i = 0; i < EndpointServer::kMaxWaitingPairings + 2; ++i) {
    clients.push_back(std::make_unique<Client>());
    ASSERT_TRUE(clients.back()->open(server->port()));
    clients.back()->init("1", clients.back()->key.public_der());
  }
  // One asked, the limit waiting, the one past it closed without a question.
  ASSERT_TRUE(until([&] { return clients.back()->closed; }));
  EXPECT_EQ(asked.size(), 1u);
  for (std::size_t i = 0; i + 1 < clients.size(); ++i) EXPECT_FALSE(clients[i]->closed) << i;

  // Declined: closed; the next question follows, for the next program.
  const QString first = asked[0];
  approval->resolve(false);
  ASSERT_TRUE(until([&] { return asked.size() == 2; }));
  EXPECT_TRUE(until([&] { return clients[0]->closed; }));
  EXPECT_NE(asked[1], first);
  approval->resolve(true);
  ASSERT_TRUE(clients[1]->reply());
  ASSERT_TRUE(until([&] { return asked.size() == 3; }));

  // The declined program at once again: closed, not asked.
  Client again;
  again.key = clients[0]->key;
  ASSERT_TRUE(again.open(server->port()));
  again.init("1", again.key.public_der());
  ASSERT_TRUE(until([&] { return again.closed; }));
  EXPECT_EQ(asked.size(), 3u);
  // After its wait it may ask once more (behind the ones already waiting).
  for (std::size_t i = 2; i + 1 < clients.size(); ++i) {
    ASSERT_TRUE(until([&] { return asked.size() == i + 1; })) << i;
    approval->resolve(true);
  }
  clock->advance(EndpointServer::kDeclinedWait);
  Client later;
  later.key = clients[0]->key;
  ASSERT_TRUE(later.open(server->port()));
  later.init("1", later.key.public_der());
  ASSERT_TRUE(until([&] { return asked.size() == clients.size(); }));
  EXPECT_EQ(asked.back(), first);
}

// A program that sends faster than it is answered, or too much at once,
// is closed; the others go on.
TEST_F(EndpointFixture, FloodsCloseTheirOwnConnectionOnly) {
  Client calm;
  pair(calm);
  // Its pairing question stays open, so nothing of it is handled meanwhile.
  Client flood;
  ASSERT_TRUE(flood.open(server->port()));
  flood.init("1", flood.key.public_der());
  ASSERT_TRUE(until([&] { return asked.size() == 2; }));
  for (std::size_t i = 0; i <= EndpointServer::kMaxQueuedFrames; ++i) flood.send({{"id", "x"}});
  EXPECT_TRUE(until([&] { return flood.closed; }));
  approval->resolve(true);
  Client big;
  pair(big);
  big.socket.sendTextMessage(QString(EndpointServer::kMaxFrameBytes + 1, QLatin1Char('a')));
  EXPECT_TRUE(until([&] { return big.closed; }));
  calm.socket.sendTextMessage("ping");
  ASSERT_TRUE(until([&] { return !calm.frames.empty(); }));
  EXPECT_EQ(calm.frames.front(), "ping");
  EXPECT_FALSE(calm.closed);
}

// A local program that keeps making the endpoint close its sockets writes
// one warning of the kind per interval, then one that says how many were
// left out.
TEST_F(EndpointFixture, WarningsForClosedSocketsAreBounded) {
  brevisto_client::testing::CaptureLogger log;
  const auto refusals = [&] {
    std::size_t n = 0;
    for (const auto& m : log.messages(base::log::Level::Warn))
      if (m.find("file descriptors are running out") != std::string::npos) ++n;
    return n;
  };
  descriptor_limit = 0;
  for (int i = 0; i < 6; ++i) {
    Client refused;
    EXPECT_FALSE(refused.open(server->port()));
  }
  EXPECT_EQ(refusals(), 1u);
  clock->advance(EndpointServer::kWarningInterval);
  Client again;
  EXPECT_FALSE(again.open(server->port()));
  EXPECT_EQ(refusals(), 2u);
  EXPECT_TRUE(log.has_at(base::log::Level::Warn, "(5 more like it left out)"));
  descriptor_limit = 1u << 20;
  Client fed;
  EXPECT_TRUE(fed.open(server->port()));
}

TEST(EndpointCrypto, BlocksFollowTheModulus) {
  const auto key = *RsaKey::generate(2048);
  const Bytes plain(500, 'x');
  const auto cipher = key.encrypt(plain);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(cipher->size(), 3u * 256);  // 190 + 190 + 120 bytes
  EXPECT_EQ(*key.decrypt(*cipher), plain);
  EXPECT_FALSE(key.decrypt(Bytes(255, 0)));
  EXPECT_FALSE(RsaKey::from_public_der(Bytes{0x30, 0x00}));
  EXPECT_EQ(*RsaKey::from_public_der(key.public_der())->encrypt(Bytes{}), Bytes{});
}

}  // namespace
}  // namespace app::providers::endpoint

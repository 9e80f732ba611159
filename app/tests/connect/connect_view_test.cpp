// The phone-style request dialog over the request store: it opens for the
// next pending request, answers each request once, closes only its own
// dialog, removes itself when the request stops waiting, and the sessions
// view sends stop requests.
#include "app/providers/connect/connect_view.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <deque>

namespace app::providers::connect {
namespace {

pb::From_SignerRequest view_connect_request(const std::string& id) {
  pb::From_SignerRequest r;
  r.set_req_id(id);
  r.set_origin("dex.example");
  r.set_ttl_milliseconds(60'000);
  r.mutable_connect();
  return r;
}

struct ViewFixture : ::testing::Test {
  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  std::vector<std::pair<std::string, bool>> answers;
  std::vector<std::string> stopped;
  std::vector<std::string> hashes;  // the pset_hash of every accept sent
  std::deque<std::function<void()>> later;
  state::Async<bool> gate = state::Async<bool>::ready(true);
  state::DialogService dialogs;
  std::unique_ptr<ConnectState> connect;
  std::unique_ptr<ConnectView> view;

  void SetUp() override {
    dialogs.set_mounted(true);
    ConnectDeps d;
    d.clock = clock;
    d.send = [this](const pb::To& to) {
      if (to.has_signer_response()) answers.emplace_back(to.signer_response().req_id(), to.signer_response().accept());
      if (to.has_signer_response() && to.signer_response().accept()) hashes.push_back(to.signer_response().pset_hash());
    };
    d.after_event = [this](std::function<void()> f) { later.push_back(std::move(f)); };
    d.gate = [this] { return gate; };
    connect = std::make_unique<ConnectState>(std::move(d));
    view = std::make_unique<ConnectView>(ConnectViewDeps{
        *connect, dialogs,
        [this](const pb::To& to) {
          if (to.has_stop_session()) stopped.push_back(to.stop_session().session_id());
        },
        [] { return std::map<std::string, pb::Asset>{}; }, [] { return std::string(); }, [] { return true; }});
  }
  void settle() {
    for (int i = 0; i < 3; ++i) {
      while (!later.empty()) {
        auto f = std::move(later.front());
        later.pop_front();
        f();
      }
      QCoreApplication::processEvents();
    }
  }
  int open_of(const QString& kind) const {
    int n = 0;
    for (const auto& e : dialogs.open()) n += e.toMap().value("kind").toString() == kind;
    return n;
  }
  int id_of(const QString& kind) const {
    for (const auto& e : dialogs.open()) {
      if (e.toMap().value("kind").toString() == kind) return e.toMap().value("id").toInt();
    }
    return 0;
  }
};

TEST_F(ViewFixture, RejectAnswersOnceAndClosesOnlyItsOwnDialog) {
  connect->notifications().addNotification(view_connect_request("r1"));
  settle();
  ASSERT_EQ(open_of("VuziruvaDialog"), 1);
  EXPECT_EQ(view->request().value("reqId").toString(), "r1");
  EXPECT_EQ(view->request().value("ttl").toInt(), 60);
  // A PIN entry stands above the request dialog: it stays.
  dialogs.show("pin", {});
  view->reject();
  settle();
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"r1", false}}));
  EXPECT_EQ(open_of("VuziruvaDialog"), 0);
  EXPECT_EQ(open_of("pin"), 1);
  EXPECT_TRUE(view->request().isEmpty());
}

TEST_F(ViewFixture, ClosingTheDialogRefusesTheRequestOnceAndTheNextOneOpens) {
  connect->notifications().addNotification(view_connect_request("r1"));
  connect->notifications().addNotification(view_connect_request("r2"));
  settle();
  ASSERT_EQ(open_of("VuziruvaDialog"), 1);
  const QString first = view->request().value("reqId").toString();
  // Back (or Escape) closes the dialog through the dialog host.
  dialogs.close(id_of("VuziruvaDialog"));
  settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (std::pair<std::string, bool>{first.toStdString(), false}));
  ASSERT_EQ(open_of("VuziruvaDialog"), 1);
  EXPECT_NE(view->request().value("reqId").toString(), first);
}

TEST_F(ViewFixture, AcceptWaitsForTheGateOnceAndTheDialogRemovesItself) {
  gate = state::Async<bool>();
  connect->notifications().addNotification(view_connect_request("r1"));
  settle();
  view->accept();
  EXPECT_TRUE(view->accepting());
  view->accept();  // a second tap while the PIN is asked for
  gate.resolve(true);
  settle();
  EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"r1", true}}));
  EXPECT_EQ(open_of("VuziruvaDialog"), 0);
}

TEST_F(ViewFixture, AWithdrawnRequestTakesItsDialogWithoutAnAnswer) {
  connect->notifications().addNotification(view_connect_request("r1"));
  settle();
  ASSERT_EQ(open_of("VuziruvaDialog"), 1);
  connect->notifications().cancelNotification("r1");
  settle();
  EXPECT_EQ(open_of("VuziruvaDialog"), 0);
  EXPECT_TRUE(answers.empty());
}

// The dialog a request shows is known by the id its opening answered: one
// closed while it opened (every popup closed for a link) refuses its
// request once and leaves nothing open, and the next request's dialog is
// the one its withdrawal closes.
TEST_F(ViewFixture, ADialogClosedWhileItOpensLeavesNoDialogAndTheNextOneClosesWithItsRequest) {
  bool close_next = true;
  QObject::connect(&dialogs, &state::DialogService::openChanged, [&] {
    if (!close_next || open_of("VuziruvaDialog") == 0) return;
    close_next = false;
    dialogs.close_all();
  });
  connect->notifications().addNotification(view_connect_request("r1"));
  connect->notifications().addNotification(view_connect_request("r2"));
  settle();
  ASSERT_EQ(answers.size(), 1u) << "the request whose dialog went is refused once";
  EXPECT_FALSE(answers[0].second);
  ASSERT_EQ(open_of("VuziruvaDialog"), 1) << "the next request opens its own dialog";
  const std::string shown = view->request().value("reqId").toString().toStdString();
  EXPECT_NE(shown, answers[0].first);
  connect->notifications().cancelNotification(shown);
  settle();
  EXPECT_EQ(open_of("VuziruvaDialog"), 0) << "no dialog is left whose request is gone";
  EXPECT_EQ(answers.size(), 1u);
}

pb::From_SignerRequest view_sign_request(const std::string& id) {
  pb::From_SignerRequest r;
  r.set_req_id(id);
  r.set_origin("dex.example");
  r.set_ttl_milliseconds(60'000);
  r.mutable_sign()->set_pset_hash("hash-" + id);
  return r;
}

// The accept of each prompt kind is a wait of its own, ended once by the
// first of its check's outcome, a refusal, the library's withdrawal, a
// client restart or its dialog closing. Whatever ended it, a check that
// finishes later sends nothing, nothing stays marked as being accepted, and
// the next prompt is accepted as usual.
TEST_F(ViewFixture, EveryEndOfAnAcceptLeavesTheNextOneWorking) {
  enum class Kind { connect, sign };
  enum class End { answered, rejected, removed, restart, view_gone };
  struct Case {
    End end;
    const char* name;
    std::vector<std::pair<std::string, bool>> sent;  // once the late check is in
    bool still_pending;                               // the request waits on
  };
  const std::vector<Case> cases{
      {End::answered, "answered", {{"r1", true}}, false},
      {End::rejected, "rejected", {{"r1", false}}, false},
      {End::removed, "removed by the library", {}, false},
      {End::restart, "client restart", {}, true},
      {End::view_gone, "dialog gone", {}, true},
  };
  for (const Kind kind : {Kind::connect, Kind::sign}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind == Kind::sign ? "sign, " : "connect, ") + c.name);
      SetUp();
      answers.clear();
      hashes.clear();
      const auto request = [&](const std::string& id) {
        return kind == Kind::sign ? view_sign_request(id) : view_connect_request(id);
      };
      auto check = state::Async<bool>();
      gate = check;
      connect->notifications().addNotification(request("r1"));
      settle();
      ASSERT_EQ(view->request().value("reqId").toString(), "r1");
      view->accept();
      ASSERT_TRUE(view->accepting());
      switch (c.end) {
        case End::answered: check.resolve(true); break;
        case End::rejected: view->reject(); break;
        case End::removed: connect->notifications().cancelNotification("r1"); break;
        case End::restart: connect->clientStarting(); break;
        case End::view_gone: dialogs.close(id_of("VuziruvaDialog")); break;
      }
      settle();
      EXPECT_FALSE(connect->acceptance().inProgress("r1"));
      EXPECT_FALSE(view->accepting());
      // The check finishing after its wait ended sends nothing.
      if (c.end != End::answered) check.resolve(true);
      settle();
      EXPECT_EQ(answers, c.sent);
      EXPECT_EQ(connect->notifications().nextPendingRequest().has_value(), c.still_pending);
      if (c.end == End::answered && kind == Kind::sign) EXPECT_EQ(hashes, std::vector<std::string>{"hash-r1"});
      if (c.still_pending) {
        // The request shows again and is accepted anew.
        ASSERT_EQ(view->request().value("reqId").toString(), "r1");
        gate = state::Async<bool>::ready(true);
        view->accept();
        settle();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers.back(), (std::pair<std::string, bool>{"r1", true}));
      }
      // The next prompt works.
      answers.clear();
      hashes.clear();
      gate = state::Async<bool>::ready(true);
      connect->notifications().addNotification(request("r2"));
      settle();
      ASSERT_EQ(view->request().value("reqId").toString(), "r2");
      view->accept();
      settle();
      EXPECT_EQ(answers, (std::vector<std::pair<std::string, bool>>{{"r2", true}}));
      if (kind == Kind::sign) EXPECT_EQ(hashes, std::vector<std::string>{"hash-r2"});
      EXPECT_EQ(open_of("VuziruvaDialog"), 0);
      EXPECT_FALSE(view->accepting());
      view.reset();
      connect.reset();
    }
  }
}

TEST_F(ViewFixture, DisconnectAllStopsEverySessionInOrder) {
  pb::From_SessionList list;
  for (const char* id : {"s1", "s2", "s3"}) {
    auto* s = list.add_sessions();
    s->set_session_id(id);
    s->set_domain("dex.example");
    s->set_is_local(false);
  }
  connect->replaceSessions(list);
  EXPECT_EQ(view->session_count(), 3);
  view->openSessions();
  EXPECT_EQ(open_of("VuziruvaSessionsDialog"), 1);
  view->disconnectAll();
  EXPECT_EQ(stopped, (std::vector<std::string>{"s1", "s2", "s3"}));
}

}  // namespace
}  // namespace app::providers::connect

// The AMP-ID registration state: the services' securities from the wallet's
// assets in their arrival order, the status check (loading, and sent where
// it can be asked), the library's answers and the text forms.
#include "app/providers/amp/amp_id_state.h"
#include "app/providers/amp/amp_registration.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace app::providers::amp {
namespace {

using GK = GaidState::Kind;

brevisto::proto::Asset asset(const std::string& id, const std::string& ticker, const char* agent) {
  brevisto::proto::Asset a;
  a.set_asset_id(id);
  a.set_ticker(ticker);
  if (agent) a.set_domain_agent(agent);
  return a;
}

struct IdStateFixture {
  IdStateFixture() {
    // In arrival order, which is not the order of the ids.
    assets = {asset("a1", "TAVO", nullptr),  // no domainAgent: in no list, even as TAVO
              asset("a9", "VZ1", "issuer.viza.example"), asset("a3", "TAVO", "viza.example"),
              asset("a5", "STK2", "stokr.example"), asset("a4", "STK", "stokr.example")};
  }
  std::vector<brevisto::proto::Asset> assets;
  std::vector<std::pair<std::string, std::string>> sent;
  std::vector<state::RequestId> ids;  // of the checks sent, in order
  bool hand_over = true;              // whether a check reaches the library
  AmpIdState state{{"viza.example", "stokr.example"},
                   [this](const std::string& g, const std::string& a, state::RequestId id) {
                     sent.emplace_back(g, a);
                     ids.push_back(id);
                     return hand_over;
                   },
                   [this] { return assets; }};
  // The library's answer to the check `id`.
  static brevisto::proto::From_GaidStatus answer(state::RequestId id, const std::string& asset,
                                                 const std::string& error = {}) {
    brevisto::proto::From_GaidStatus g;
    g.set_gaid("GA1");
    g.set_asset_id(asset);
    if (!error.empty()) g.set_error(error);
    g.set_request_id(id);
    return g;
  }
};

TEST(AmpIdState, SecuritiesOfEachService) {
  IdStateFixture f;
  EXPECT_EQ(f.state.viza_securities(),
            (std::vector<SecuritiesItem>{{"VZ1", "", "a9"}, {"TAVO", "", "a3"}}));
  EXPECT_EQ(f.state.viza_asset_id(), "a3");
  EXPECT_EQ(f.state.stokr_asset_id(), "a5") << "the first STOKR security to arrive";
  EXPECT_EQ(f.state.viza_securities()[0].text(), "SecuritiesItem(token: VZ1, icon: , assetId: a9)");
  EXPECT_EQ((SecuritiesItem{"T", "x", "id"}), (SecuritiesItem{"T", "y", "id"}));
}

// A refresh shows both services loading and sends a check for each one it
// can ask; the others wait in loading for a later refresh.
TEST(AmpIdState, RefreshLoadsAndSendsWhatItCan) {
  struct Case {
    const char* name;
    bool logged_in;
    std::string amp_id;
    bool with_stokr;
    std::vector<std::pair<std::string, std::string>> sent;
    GK viza, stokr;
  };
  const std::vector<Case> cases{
      {"both", true, "GA1", true, {{"GA1", "a3"}, {"GA1", "a5"}}, GK::loading, GK::loading},
      {"not logged in", false, "GA1", true, {}, GK::loading, GK::loading},
      {"no AMP ID", true, "", true, {}, GK::loading, GK::loading},
      {"no STOKR security", true, "GA1", false, {{"GA1", "a3"}}, GK::loading, GK::loading},
  };
  for (const auto& c : cases) {
    IdStateFixture f;
    if (!c.with_stokr) {
      f.assets = {asset("a3", "TAVO", "viza.example")};
    }
    f.state.amp_id().set(c.amp_id);
    StokrGaidState reg;
    reg.kind = GK::registered;
    f.state.stokr_gaid().set(reg);
    f.state.refresh_amp_status(c.logged_in);
    EXPECT_EQ(f.sent, c.sent) << c.name;
    EXPECT_EQ(f.state.viza_gaid()->kind, c.viza) << c.name;
    EXPECT_EQ(f.state.stokr_gaid()->kind, c.stokr) << c.name;
  }
}

TEST(AmpIdState, AnswersSetTheServiceOfTheCheck) {
  IdStateFixture f;
  f.state.amp_id().set("GA1");
  f.state.refresh_amp_status(true);
  ASSERT_EQ(f.ids.size(), 2u);
  const auto viza = f.ids[0], stokr = f.ids[1];
  f.state.on_gaid_status(f.answer(stokr, "a5", "not registered"));
  EXPECT_EQ(f.state.stokr_gaid()->text(), "StokrGaidState.unregistered()");
  EXPECT_EQ(f.state.viza_gaid()->text(), "VizaGaidState.loading()");
  EXPECT_FALSE(f.state.stokr_checking());
  f.state.on_gaid_status(f.answer(viza, "a3"));
  EXPECT_EQ(f.state.viza_gaid()->text(), "VizaGaidState.registered()");
  // A second answer to a check that was answered, and one that names no check, change nothing.
  f.state.on_gaid_status(f.answer(stokr, "a5"));
  f.state.on_gaid_status(f.answer(0, "a5"));
  EXPECT_EQ(f.state.stokr_gaid()->kind, GK::unregistered);

  f.state.clean();
  EXPECT_EQ(*f.state.amp_id(), "");
  EXPECT_EQ(f.state.viza_gaid()->kind, GK::empty);
  EXPECT_EQ(f.state.stokr_gaid()->kind, GK::empty);
}

// Each service's check through every way it can end: the late answer of a
// check that ended sets nothing, even once the next check of the same
// service waits; a check that could not be handed over leaves the service
// loading and waits for nothing; the next check ends on its own answer.
TEST(AmpIdState, EveryEndOfAStatusCheckLeavesTheNextOneWorking) {
  enum class End { reply, error_reply, connection_lost, restart, view_gone, logout, unsent, replaced };
  for (const bool stokr : {false, true}) {
    for (const End end : {End::reply, End::error_reply, End::connection_lost, End::restart, End::view_gone,
                          End::logout, End::unsent, End::replaced}) {
      SCOPED_TRACE(std::string(stokr ? "STOKR" : "VIZa") + " / " + std::to_string(static_cast<int>(end)));
      IdStateFixture f;
      const std::string asset = stokr ? "a5" : "a3";
      const auto kind = [&] { return stokr ? f.state.stokr_gaid()->kind : f.state.viza_gaid()->kind; };
      const auto checking = [&] { return stokr ? f.state.stokr_checking() : f.state.viza_checking(); };
      const auto last = [&] { return f.ids.empty() ? 0 : f.ids[stokr ? f.ids.size() - 1 : f.ids.size() - 2]; };
      f.state.amp_id().set("GA1");
      f.hand_over = end != End::unsent;
      f.state.refresh_amp_status(true);
      const auto first = last();
      ASSERT_NE(first, 0u);
      if (end == End::unsent) {
        EXPECT_FALSE(checking()) << "nothing waits for a check the library never had";
        EXPECT_EQ(kind(), GK::loading);
        f.hand_over = true;
      } else {
        ASSERT_TRUE(checking());
        // The other service's answer is not this one's.
        f.state.on_gaid_status(f.answer(stokr ? f.ids[0] : f.ids[1], asset));
        EXPECT_TRUE(checking());
        EXPECT_EQ(kind(), GK::loading);
      }
      switch (end) {
        case End::reply:
          f.state.on_gaid_status(f.answer(first, asset));
          EXPECT_EQ(kind(), GK::registered);
          break;
        case End::error_reply:
          f.state.on_gaid_status(f.answer(first, asset, "not registered"));
          EXPECT_EQ(kind(), GK::unregistered);
          break;
        case End::connection_lost:
          f.state.refresh_amp_status(false);
          EXPECT_EQ(kind(), GK::loading) << "until a logged-in refresh asks again";
          break;
        case End::restart: f.state.client_restarted(); break;
        case End::view_gone:
          f.state.reset_status();
          EXPECT_EQ(kind(), GK::empty);
          break;
        case End::logout:
          f.state.clean();
          f.state.amp_id().set("GA2");
          break;
        case End::unsent:
        case End::replaced: break;
      }
      EXPECT_FALSE(checking() && end != End::replaced);
      f.state.refresh_amp_status(true);
      const auto next = last();
      EXPECT_NE(next, first);
      EXPECT_TRUE(checking());
      // The answer of the check that ended, registered, comes late.
      f.state.on_gaid_status(f.answer(first, asset));
      EXPECT_EQ(kind(), GK::loading) << "a late answer sets nothing";
      EXPECT_TRUE(checking());
      f.state.on_gaid_status(f.answer(next, asset, "not registered"));
      EXPECT_EQ(kind(), GK::unregistered);
      EXPECT_FALSE(checking());
    }
  }
}

TEST(AmpIdState, LoginStateTexts) {
  EXPECT_EQ(VizaLoginState{}.text(), "VizaLoginState.loading()");
  EXPECT_EQ(VizaLoginState::of(VizaLoginState::Kind::gaidError).text(), "VizaLoginState.gaidError()");
  EXPECT_EQ(VizaLoginState::login("abc"), VizaLoginState::login("abc"));
  EXPECT_NE(VizaLoginState::login("abc"), VizaLoginState::login("abd"));
}

}  // namespace
}  // namespace app::providers::amp

namespace app::providers::amp {
namespace {

TEST(AutheidLink, RequestIdStaysOneEscapedQueryValue) {
  struct Case {
    std::string id;
    const char* link;
  };
  for (const Case& c : {
           Case{"5f3a-77", "autheid://autheid.example/app/requests/?request_id=5f3a-77"},
           Case{"a&next=https://evil.example/#x", "autheid://autheid.example/app/requests/?request_id=a%26next%3Dhttps%3A%2F%2Fevil.example%2F%23x"},
           Case{"a b/../c?d", "autheid://autheid.example/app/requests/?request_id=a%20b%2F..%2Fc%3Fd"},
       }) {
    const QUrl link = autheid_request_link(QStringLiteral("autheid.example"), c.id);
    ASSERT_TRUE(link.isValid()) << c.id;
    EXPECT_EQ(link.toString(QUrl::FullyEncoded).toStdString(), c.link);
    EXPECT_EQ(link.host().toStdString(), "autheid.example") << c.id;
    EXPECT_EQ(QUrlQuery(link).queryItemValue("request_id", QUrl::FullyDecoded).toStdString(), c.id);
  }
}

}  // namespace
}  // namespace app::providers::amp

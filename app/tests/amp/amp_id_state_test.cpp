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
  AmpIdState state{{"viza.example", "stokr.example"},
                   [this](const std::string& g, const std::string& a) { sent.emplace_back(g, a); },
                   [this] { return assets; }};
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

TEST(AmpIdState, AnswersSetTheServiceOfTheAsset) {
  IdStateFixture f;
  f.state.amp_id().set("GA1");
  f.state.refresh_amp_status(true);
  f.state.on_gaid_status("a4", "not registered");
  EXPECT_EQ(f.state.stokr_gaid()->text(), "StokrGaidState.unregistered()");
  EXPECT_EQ(f.state.viza_gaid()->text(), "VizaGaidState.loading()");
  f.state.on_gaid_status("a3", "");
  EXPECT_EQ(f.state.viza_gaid()->text(), "VizaGaidState.registered()");
  f.state.on_gaid_status("zz", "");  // neither service's asset
  EXPECT_EQ(f.state.stokr_gaid()->kind, GK::unregistered);

  f.state.clean();
  EXPECT_EQ(*f.state.amp_id(), "");
  EXPECT_EQ(f.state.viza_gaid()->kind, GK::empty);
  EXPECT_EQ(f.state.stokr_gaid()->kind, GK::empty);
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

/*
 * Drives a WalletConnectState through scripted relay frames, app links and user answers, and
 * checks both the effects that come back and the state left behind. Small builders produce the
 * inputs as raw JSON, run() feeds one to wallet_connect_process, and describe() turns each effect
 * into a short text, so expectations are plain string lists. A login takes three inputs in this
 * order: connected, challenge, login reply; logged_in() bundles them. Tests begin with fresh(), so
 * action ids count from 0, and the expected frames rely on that. After the table of single
 * transitions come the limits on open requests and unconfirmed answers, and last the signature in
 * the login frame.
 */
#include "brevisto_common/wallet_connect.h"

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>
#include <secp256k1_extrakeys.h>
#include <secp256k1_schnorrsig.h>

#include "elements/encoding.h"
#include "base/secp_context.h"

namespace brevisto_common {
namespace {

using In = WalletConnectInput;
using Ev = ws::WsClientEvent;

// Pasted unescaped into the expected AcceptLoginRequest frame, so it must hold no character that
// JSON would escape, such as a quote or a backslash.
constexpr std::string_view kDescriptor = "ct(slip77(ab),elwpkh(xpub/<0;1>/*))";

// Fixed inputs make the outcome repeatable. A secret of 32 bytes of 2 is a valid secp256k1 key, so
// the result of from_secret can be dereferenced unchecked. The install bytes 0 to 15 reappear as
// the hex text "000102...0e0f" in the login frame test.
WalletConnectState fresh() {
  elements::SecretKey secret;
  secret.fill(2);
  std::array<std::uint8_t, 16> install{};
  for (std::size_t i = 0; i < install.size(); ++i) install[i] = static_cast<std::uint8_t>(i);
  return wallet_connect_new(install, std::string(kDescriptor), *ConnectKeyPair::from_secret(secret));
}

In connected() { return In{In::Transport{Ev{Ev::Connected{}}}}; }
In disconnected() { return In{In::Transport{Ev{Ev::Disconnected{}}}}; }
In frame(std::string text) { return In{In::Transport{Ev{Ev::Message{std::move(text)}}}}; }
// The nonce "c-1" is repeated in the text that LoginFrameSignsTheChallenge hashes; change both
// together.
In challenge() { return frame(R"({"Resp":{"id":0,"resp":{"Challenge":{"challenge":"c-1"}}}})"); }
// Both arguments are the raw inside of a JSON array: an empty string gives [], and several entries
// need their own commas between them. The reply states the relay's whole list, so a test that
// leaves out a held request is telling the wallet that it is gone.
In login_reply(std::string sign_requests = "", std::string sessions = "") {
  return frame(R"({"Resp":{"id":0,"resp":{"Login":{"sessions":[)" + sessions + R"(],"sign_requests":[)" +
               sign_requests + "]}}}}");
}
// Arguments go in without escaping. The default pset matters to the duplicate-id case, which
// expects exactly this value to survive a second request that carries another one.
std::string sign_request(std::string_view id, std::string_view domain = "dex.example",
                         std::string_view pset = "cHNldP8=") {
  return R"({"request_id":")" + std::string(id) + R"(","domain":")" + std::string(domain) + R"(","pset":")" +
         std::string(pset) + R"(","ttl":60000})";
}
In sign_created(std::string_view id, std::string_view domain = "dex.example", std::string_view pset = "cHNldP8=") {
  return frame(R"({"Notif":{"notif":{"SignRequestCreated":{"request":)" + sign_request(id, domain, pset) + "}}}}");
}
In sign_removed(std::string_view id) {
  return frame(R"({"Notif":{"notif":{"SignRequestRemoved":{"request_id":")" + std::string(id) + R"("}}}})");
}
In login_created(std::string_view id, std::string_view domain) {
  return frame(R"({"Notif":{"notif":{"LoginRequestCreated":{"request":{"request_id":")" + std::string(id) +
               R"(","domain":")" + std::string(domain) + R"(","ttl":5}}}}})");
}
// The mobile flag decides whether the link counts: with false the table expects no effect and no
// remembered request, with true the id is kept so that the answer can end in "minimize".
In link(std::string id, AppLinkType type, bool mobile) { return In{In::AppLink{AppLink{std::move(id), type, mobile}}}; }

// One short text per effect, so a case lists what it expects on one line.
std::string describe(const WalletConnectEffect& e) {
  using E = WalletConnectEffect;
  // Picks a branch at compile time by the type held in the variant. The visitor takes a const
  // reference, so decay_t strips that off first; without it no is_same_v test would match.
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, E::Transport>) {
          // A login frame carries a fresh signature each time: named, checked elsewhere.
          if (v.command.text.find(R"("req":{"Login":)") != std::string::npos) return "login frame";
          // The frame is returned whole, so expected strings must match the serialised JSON byte
          // for byte, key order and spacing included.
          return v.command.text;
        } else if constexpr (std::is_same_v<T, E::AddLoginRequest>) {
          return "+login " + v.request.request_id;
        } else if constexpr (std::is_same_v<T, E::RemoveLoginRequest>) {
          return "-login " + v.request_id;
        } else if constexpr (std::is_same_v<T, E::AddSignRequest>) {
          return "+sign " + v.request.request_id;
        } else if constexpr (std::is_same_v<T, E::RemoveSignRequest>) {
          return "-sign " + v.request_id;
        } else if constexpr (std::is_same_v<T, E::SessionList>) {
          std::string out = "sessions [";
          // Each id is followed by a semicolon, also the last: one session reads "sessions [s1;]"
          // and none reads "sessions []".
          for (const auto& s : v.sessions) out += s.session_id + ";";
          return out + "]";
        } else if constexpr (std::is_same_v<T, E::SessionCreated>) {
          return "+session " + v.session.session_id + " " + v.session.domain;
        } else if constexpr (std::is_same_v<T, E::SessionRemoved>) {
          return "-session " + v.session_id;
        } else {
          // Whatever has no branch above ends up here, so a new effect type needs its own branch
          // to be told apart from minimising.
          return "minimize";
        }
      },
      e.value);
}

// Advances the state as well as collecting the texts, so calling it twice with one input tests two
// different transitions. The order of the effects is kept and is part of what the tests compare.
std::vector<std::string> run(WalletConnectState& s, In input) {
  std::vector<std::string> out;
  for (const auto& e : wallet_connect_process(s, std::move(input))) out.push_back(describe(e));
  return out;
}

// The action is raw JSON placed inside the envelope. The id is the key the action has in
// pending_actions, and a UserAction reply with that id confirms it.
std::string action_frame(int id, std::string action) {
  return R"({"Req":{"id":)" + std::to_string(id) + R"(,"req":{"UserAction":{"action":)" + action + "}}}}";
}

// The id 0 here does not come out of the action counter: after a complete login the first user
// action still gets id 0.
const std::string kChallengeFrame = R"({"Req":{"id":0,"req":{"Challenge":{}}}})";

// One row of the table: "before" brings a fresh state into position and its effects are ignored,
// then the effects of "input" must equal the list exactly. An empty list therefore means that
// nothing may be sent or shown.
struct Case {
  std::string name;
  std::vector<In> before;
  In input;
  std::vector<std::string> effects;
  std::function<void(const WalletConnectState&)> check = nullptr;
};

// The login reply used here lists no sessions and no requests, so whatever a case holds afterwards
// came from the inputs in "more".
std::vector<In> logged_in(std::vector<In> more = {}) {
  std::vector<In> v{connected(), challenge(), login_reply()};
  for (auto& m : more) v.push_back(std::move(m));
  return v;
}

TEST(WalletConnect, TransitionTable) {
  const std::string cancel_r1 = R"({"CancelLoginRequest":{"request_id":"r1"}})";
  const std::vector<Case> cases = {
      {"connected on a fresh state", {}, connected(), {kChallengeFrame},
       [](const auto& s) { EXPECT_TRUE(s.relay_connected && !s.logged_in); }},
      {"challenge answered with a login", {connected()}, challenge(), {"login frame"}},
      {"login reply", {connected(), challenge()}, login_reply("", R"({"session_id":"s1","domain":"a","is_local":false})"),
       {"sessions [s1;]"}, [](const auto& s) { EXPECT_TRUE(s.logged_in); }},
      {"disconnect keeps what is known", logged_in({sign_created("r1")}), disconnected(), {},
       [](const auto& s) {
         // One check covers two flags: the disjunction is false only if both were cleared by the
         // disconnect.
         EXPECT_FALSE(s.relay_connected || s.logged_in);
         // The request has to outlive the link, because the next login reply is compared with what
         // is held: a request it repeats causes no effect, one it omits is removed.
         EXPECT_TRUE(s.sign_requests.contains("r1"));
       }},
      {"action while disconnected waits", {}, In{In::LoginRejected{"r1"}}, {},
       [](const auto& s) {
         // The action takes its id when the user answers, not when a frame goes out. Nothing is
         // sent here, yet id 0 is used up and the counter stands at 1; the next case sees the same
         // id 0 on the wire after login.
         EXPECT_TRUE(s.pending_actions.contains(0));
         EXPECT_EQ(s.next_action_id, 1);
       }},
      {"waiting action goes out after the next login with its id",
       {In{In::LoginRejected{"r1"}}, connected(), challenge()}, login_reply(), {action_frame(0, cancel_r1), "sessions []"}},
      {"action before the login reply is sent now", {connected()}, In{In::LoginRejected{"r1"}}, {action_frame(0, cancel_r1)}},
      {"... and again after the login reply", {connected(), In{In::LoginRejected{"r1"}}, challenge()}, login_reply(),
       {action_frame(0, cancel_r1), "sessions []"}},
      {"login reply drops unknown requests first", logged_in({sign_created("r1"), disconnected(), connected(), challenge()}),
       login_reply(sign_request("r2")), {"-sign r1", "+sign r2", "sessions []"},
       [](const auto& s) {
         // The reply replaces the held set: r1 is held but not listed, r2 is listed but not held.
         // The removal is reported before the addition, and the session list comes last.
         EXPECT_FALSE(s.sign_requests.contains("r1"));
         EXPECT_TRUE(s.sign_requests.contains("r2"));
       }},
      {"login reply repeating a known request", logged_in({sign_created("r1"), disconnected(), connected(), challenge()}),
       login_reply(sign_request("r1")), {"sessions []"}},
      {"sign link from a desktop browser does nothing", logged_in(), link("r1", AppLinkType::Sign, false), {},
       [](const auto& s) {
         // An ignored link leaves no trace: nothing is remembered that could minimise the app
         // later, and no action id is spent. The mobile login link in the next case does both,
         // which is why the accept after it carries id 1.
         EXPECT_TRUE(s.mobile_requests.empty());
         EXPECT_EQ(s.next_action_id, 0);
       }},
      {"login link", logged_in(), link("r1", AppLinkType::Login, true),
       {action_frame(0, R"({"LinkLoginRequest":{"request_id":"r1"}})")},
       [](const auto& s) { EXPECT_TRUE(s.mobile_requests.contains("r1")); }},
      {"mobile login accepted hands back to the browser", logged_in({link("r1", AppLinkType::Login, true)}),
       In{In::LoginAccepted{"r1"}},
       {action_frame(1, R"({"AcceptLoginRequest":{"request_id":"r1","descriptor":")" + std::string(kDescriptor) + "\"}}"),
        "minimize"}},
      {"a second answer does not minimise again",
       logged_in({link("r1", AppLinkType::Login, true), In{In::LoginAccepted{"r1"}}}), In{In::LoginRejected{"r1"}},
       {action_frame(2, cancel_r1)}},
      {"sign accepted", logged_in({sign_created("r1"), link("r1", AppLinkType::Sign, true)}),
       In{In::SignAccepted{"r1", "c2lnbmVk"}},
       {action_frame(0, R"({"AcceptSignRequest":{"request_id":"r1","pset":"c2lnbmVk"}})"), "minimize"}},
      {"sign rejected", logged_in(), In{In::SignRejected{"r9"}},
       {action_frame(0, R"({"CancelSignRequest":{"request_id":"r9"}})")}},
      {"stop session never minimises", logged_in(), In{In::StopSession{"s1"}},
       {action_frame(0, R"({"StopSession":{"session_id":"s1"}})")}},
      {"push token before login is only kept", {connected()}, In{In::RegisterFcmToken{"tok"}}, {},
       [](const auto& s) { EXPECT_EQ(s.fcm_token, "tok"); }},
      {"push token follows the login reply", {connected(), In{In::RegisterFcmToken{"tok"}}, challenge()}, login_reply(),
       {"sessions []", R"({"Req":{"id":0,"req":{"RegisterFcm":{"token":"tok"}}}})"}},
      {"push token while logged in", logged_in(), In{In::RegisterFcmToken{"t2"}},
       {R"({"Req":{"id":0,"req":{"RegisterFcm":{"token":"t2"}}}})"}},
      {"user action reply confirms by id", logged_in({In{In::LoginRejected{"r1"}}}),
       frame(R"({"Resp":{"id":0,"resp":{"UserAction":{}}}})"), {},
       [](const auto& s) { EXPECT_TRUE(s.pending_actions.empty()); }},
      {"user action reply with an unknown id", logged_in({In{In::LoginRejected{"r1"}}}),
       frame(R"({"Resp":{"id":7,"resp":{"UserAction":{}}}})"), {},
       [](const auto& s) { EXPECT_TRUE(s.pending_actions.contains(0)); }},
      {"error reply keeps the action", logged_in({In{In::LoginRejected{"r1"}}}),
       frame(R"({"Error":{"id":0,"err":{"code":"Whatever","message":"no"}}})"), {},
       [](const auto& s) { EXPECT_TRUE(s.pending_actions.contains(0)); }},
      {"bad frame is dropped", logged_in(), frame(R"({"Resp":{"id":0,"resp":{"Nope":{}}}})"), {},
       [](const auto& s) { EXPECT_TRUE(s.logged_in); }},
      {"not json", logged_in(), frame("\x01 not json"), {}},
      {"register-push reply", logged_in(), frame(R"({"Resp":{"id":0,"resp":{"RegisterFcm":{}}}})"), {}},
      {"session created", logged_in(),
       frame(R"({"Notif":{"notif":{"SessionCreated":{"session":{"session_id":"s1","domain":"dex.example","is_local":true}}}}})"),
       {"+session s1 dex.example"}},
      {"session removed", logged_in(), frame(R"({"Notif":{"notif":{"SessionRemoved":{"session_id":"s1"}}}})"),
       {"-session s1"}},
      {"login request created", logged_in(),
       frame(R"({"Notif":{"notif":{"LoginRequestCreated":{"request":{"request_id":"l1","domain":"d","ttl":5}}}}})"),
       {"+login l1"}, [](const auto& s) { EXPECT_TRUE(s.login_requests.contains("l1")); }},
      {"unknown login request removed still tells the app", logged_in(),
       frame(R"({"Notif":{"notif":{"LoginRequestRemoved":{"request_id":"zz"}}}})"), {"-login zz"}},
      {"sign request created", logged_in(), sign_created("r1"), {"+sign r1"}},
      {"a second request under a held id leaves the first as shown", logged_in({sign_created("r1")}),
       sign_created("r1", "dex.example", "b3RoZXI="), {},
       [](const auto& s) { EXPECT_EQ(s.sign_requests.at("r1").pset, "cHNldP8="); }},
      {"an id that left does not come back", logged_in({sign_created("r1"), sign_removed("r1")}),
       sign_created("r1", "dex.example", "b3RoZXI="), {}, [](const auto& s) { EXPECT_TRUE(s.sign_requests.empty()); }},
      {"... nor through the next login reply",
       logged_in({sign_created("r1"), sign_removed("r1"), disconnected(), connected(), challenge()}),
       login_reply(sign_request("r1")), {"sessions []"}, [](const auto& s) { EXPECT_TRUE(s.sign_requests.empty()); }},
      {"sign request removed", logged_in({sign_created("r1")}),
       frame(R"({"Notif":{"notif":{"SignRequestRemoved":{"request_id":"r1"}}}})"), {"-sign r1"},
       [](const auto& s) { EXPECT_TRUE(s.sign_requests.empty()); }},
      {"an unconfirmed answer goes with the sign request the relay removed",
       logged_in({sign_created("r1"), In{In::SignRejected{"r1"}}, In{In::SignRejected{"r2"}}}), sign_removed("r1"),
       {"-sign r1"},
       [](const auto& s) {
         // The two answers got ids 0 and 1. Removing r1 discards only the answer that names r1, so
         // id 1, the answer for r2, still waits for its confirmation.
         EXPECT_EQ(s.pending_actions.size(), 1u);
         EXPECT_TRUE(s.pending_actions.contains(1));
       }},
      {"... with the login request", logged_in({login_created("l1", "d"), In{In::LoginAccepted{"l1"}}}),
       frame(R"({"Notif":{"notif":{"LoginRequestRemoved":{"request_id":"l1"}}}})"), {"-login l1"},
       [](const auto& s) { EXPECT_TRUE(s.pending_actions.empty()); }},
      {"... with the session", logged_in({In{In::StopSession{"s1"}}}),
       frame(R"({"Notif":{"notif":{"SessionRemoved":{"session_id":"s1"}}}})"), {"-session s1"},
       [](const auto& s) { EXPECT_TRUE(s.pending_actions.empty()); }},
      {"... and with what the next login reply no longer lists",
       {sign_created("r1"), In{In::SignRejected{"r1"}}, In{In::StopSession{"s1"}}, In{In::StopSession{"s2"}},
        In{In::LoginRejected{"l1"}}, connected(), challenge()},
       login_reply("", R"({"session_id":"s2","domain":"a","is_local":false})"),
       {action_frame(0, R"({"CancelSignRequest":{"request_id":"r1"}})"),
        action_frame(1, R"({"StopSession":{"session_id":"s1"}})"),
        action_frame(2, R"({"StopSession":{"session_id":"s2"}})"), action_frame(3, R"({"CancelLoginRequest":{"request_id":"l1"}})"), "-sign r1",
        "sessions [s2;]"},
       [](const auto& s) {
         // The four answers have ids 0 to 3 and are all sent before the reply's lists take effect.
         // Then 0 goes because r1 is not listed and 1 because s1 is not, while 2 stays since s2 is
         // listed. Id 3 stays too: it concerns a login request, and this reply lists only sessions
         // and sign requests. The comparison expects the ids in ascending order.
         std::vector<std::int32_t> kept;
         for (const auto& [id, a] : s.pending_actions) kept.push_back(id);
         EXPECT_EQ(kept, (std::vector<std::int32_t>{2, 3}));
       }},
  };
  // Every case gets its own state, so ids and held requests never carry over and rows can be added
  // or moved freely.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WalletConnectState s = fresh();
    for (const auto& in : c.before) wallet_connect_process(s, in);
    EXPECT_EQ(run(s, c.input), c.effects);
    // A case without a check leaves the std::function empty, and calling an empty one would throw.
    if (c.check) c.check(s);
  }
}

// A relay that floods the wallet: past the open bounds each request is
// refused to the relay at once, once, and never shown.
TEST(WalletConnect, OpenRequestsAreBoundedPerDomainAndInAll) {
  WalletConnectState s = fresh();
  for (const auto& in : logged_in()) wallet_connect_process(s, in);
  // One counter serves both prefixes, so no number is used twice and the id of the next request
  // can be predicted from it.
  int serial = 0;
  // Sends n creation notices for one domain and gathers all their effects: "+login" or "+sign" for
  // a request that is shown, a cancel frame for one that is refused. Refused requests use up a
  // serial number too.
  auto add = [&](std::size_t n, std::string_view domain, bool login) {
    std::vector<std::string> effects;
    for (std::size_t i = 0; i < n; ++i) {
      const std::string id = (login ? "l" : "s") + std::to_string(serial++);
      for (auto& e : run(s, login ? login_created(id, domain) : sign_created(id, domain))) effects.push_back(e);
    }
    return effects;
  };
  const auto per_domain = kMaxOpenRequestsPerDomain;
  // Login and sign requests of one domain count together.
  EXPECT_EQ(add(per_domain / 2, "a.example", true).size(), per_domain / 2);
  // The two halves fill the domain exactly only if the per-domain bound is even; with a bound of 5
  // they would make 4 and the next request would still be shown. Logins took the serials from 0,
  // so the first sign request has serial per_domain / 2.
  EXPECT_EQ(add(per_domain / 2, "a.example", false).size(), per_domain / 2);
  // Read before the refusals, since each of them takes an action id: the sign refusal gets this
  // one and the login refusal the one after it.
  const std::int32_t next = s.next_action_id;
  // Both ids are worked out before add() moves the counter, so the sign request must be sent first
  // and the login request second, as below.
  const std::string over_sign = "s" + std::to_string(serial), over_login = "l" + std::to_string(serial + 1);
  auto refused_sign = add(1, "a.example", false);
  auto refused_login = add(1, "a.example", true);
  EXPECT_EQ(refused_sign, (std::vector<std::string>{action_frame(
                              next, R"({"CancelSignRequest":{"request_id":")" + over_sign + "\"}}")}));
  EXPECT_EQ(refused_login, (std::vector<std::string>{action_frame(
                               next + 1, R"({"CancelLoginRequest":{"request_id":")" + over_login + "\"}}")}));
  // A refusal spends an action id but is not stored as pending, so it is not sent again at the
  // next login.
  EXPECT_TRUE(s.pending_actions.empty());
  EXPECT_EQ(s.sign_requests.size() + s.login_requests.size(), per_domain);

  // Other domains fill up to the bound in all.
  std::size_t shown = per_domain;
  // Each round opens one new domain and fills it, the last one perhaps only in part. With bounds
  // of, say, 4 per domain and 10 in all, a.example holds 4, d0 takes 4 and d1 takes the remaining
  // 2. The loop condition keeps the subtraction below from wrapping around.
  for (int d = 0; shown < kMaxOpenRequests; ++d) {
    const std::string domain = "d" + std::to_string(d) + ".example";
    const auto n = std::min(per_domain, kMaxOpenRequests - shown);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test; a
    // refusal would start with a brace instead.
    for (const auto& e : add(n, domain, false)) EXPECT_EQ(e.rfind("+sign ", 0), 0u) << e;
    shown += n;
  }
  // This domain has no open request yet, so only the bound in all can be the cause of these
  // refusals.
  const auto refused = add(3, "fresh.example", false);
  ASSERT_EQ(refused.size(), 3u);
  for (const auto& e : refused) EXPECT_NE(e.find("CancelSignRequest"), std::string::npos) << e;
  EXPECT_EQ(s.sign_requests.size() + s.login_requests.size(), kMaxOpenRequests);

  // A request that leaves makes room for one more.
  run(s, sign_removed("s" + std::to_string(per_domain / 2)));  // the first sign request of a.example
  // Taken before add() advances the counter. The removal just above freed one place in all, and
  // late.example is a new domain, so neither bound stands in the way.
  const std::string late = "s" + std::to_string(serial);
  EXPECT_EQ(add(1, "late.example", false), (std::vector<std::string>{"+sign " + late}));
}

// A relay that never confirms the user's answers: the wallet keeps the
// newest of them and re-sends those at the next login, no more.
TEST(WalletConnect, UnconfirmedAnswersAreBounded) {
  WalletConnectState s = fresh();
  for (const auto& in : logged_in()) wallet_connect_process(s, in);
  const std::size_t extra = 5;
  // The state is new, so the number in each request id equals the action id its answer gets: "x5"
  // is answered under id 5. The checks below use one number for both.
  for (std::size_t i = 0; i < kMaxPendingActions + extra; ++i) {
    // Even past the bound an answer still goes out at once as one frame; dropping the oldest
    // stored one produces no effect of its own.
    EXPECT_EQ(run(s, In{In::SignRejected{"x" + std::to_string(i)}}).size(), 1u);
  }
  ASSERT_EQ(s.pending_actions.size(), kMaxPendingActions);
  // With 5 answers too many, ids 0 to 4 were dropped and 5 is now the lowest key. Dropping from
  // the other end would leave 0 here.
  EXPECT_EQ(s.pending_actions.begin()->first, static_cast<std::int32_t>(extra));
  // The full sequence is needed: the disconnect ends the old login, and the stored answers go out
  // again only when the login reply arrives.
  for (const auto& in : {disconnected(), connected(), challenge()}) wallet_connect_process(s, in);
  const auto resent = run(s, login_reply());
  // One frame per stored answer, plus the session list that ends the handling of the reply.
  ASSERT_EQ(resent.size(), kMaxPendingActions + 1);
  EXPECT_EQ(resent.front(), action_frame(extra, R"({"CancelSignRequest":{"request_id":"x)" + std::to_string(extra) + "\"}}"));
  const auto last = kMaxPendingActions + extra - 1;
  EXPECT_EQ(resent[kMaxPendingActions - 1],
            action_frame(last, R"({"CancelSignRequest":{"request_id":"x)" + std::to_string(last) + "\"}}"));
  EXPECT_EQ(resent.back(), "sessions []");
}

TEST(WalletConnect, LoginFrameSignsTheChallenge) {
  WalletConnectState s = fresh();
  wallet_connect_process(s, connected());
  std::vector<std::string> signatures;
  // Two rounds with the same state, key and nonce: both signatures must verify, yet they must
  // differ, which the comparison after the loop checks.
  for (int i = 0; i < 2; ++i) {
    auto effects = wallet_connect_process(s, challenge());
    ASSERT_EQ(effects.size(), 1u);
    const auto& text = std::get<WalletConnectEffect::Transport>(effects[0].value).command.text;
    // ordered_json keeps the keys in the order of the text. The default json type sorts them, so
    // the key order checked below would be lost.
    const auto j = nlohmann::ordered_json::parse(text);
    const auto& login = j.at("Req").at("req").at("Login");
    EXPECT_EQ(j.at("Req").at("id"), 0);
    std::vector<std::string> keys;
    for (auto it = login.begin(); it != login.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"public_key", "signature", "install_id"}));
    EXPECT_EQ(login.at("install_id"), "000102030405060708090a0b0c0d0e0f");

    const auto pub = elements::hex_decode(login.at("public_key").get<std::string>());
    const auto sig = elements::hex_decode(login.at("signature").get<std::string>());
    // Stops the test before a failed decode is dereferenced; the size checks after it guard the
    // fixed-length reads by the secp256k1 calls, 32 bytes for an x-only key and 64 for a Schnorr
    // signature.
    ASSERT_TRUE(pub && sig);
    ASSERT_EQ(pub->size(), 32u);
    ASSERT_EQ(sig->size(), 64u);
    // The digest restated as one SHA-256 over prefix || message.
    elements::Bytes message(s.tag_prefix.begin(), s.tag_prefix.end());
    // Must match the signed text exactly, with the nonce from challenge() at its end. A single
    // changed byte gives another digest and the verification fails.
    const std::string text_part = "brevisto login, nonce: c-1";
    message.insert(message.end(), text_part.begin(), text_part.end());
    const auto digest = elements::sha256(message);
    secp256k1_xonly_pubkey xonly;
    ASSERT_EQ(secp256k1_xonly_pubkey_parse(base::secp_context(), &xonly, pub->data()), 1);
    // The signature covers the 32-byte digest, not the text itself. Checking it against the public
    // key from the same frame shows that the frame is consistent in itself, as a relay would see
    // it.
    EXPECT_EQ(secp256k1_schnorrsig_verify(base::secp_context(), sig->data(), digest.data(), 32, &xonly), 1);
    signatures.push_back(login.at("signature"));
  }
  EXPECT_NE(signatures[0], signatures[1]);  // fresh auxiliary randomness each time
}

}  // namespace
}  // namespace brevisto_common

// The bridge against a stand-in library with the same exports: start and
// login order, the reply pump, the dispatcher cases and back navigation.
#include "app/tests/client_libraries.h"
#include "app/common/utils/build_config.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>

#include <gtest/gtest.h>

#include <utility>

namespace app::providers::wallet {
namespace {

using Lines = std::vector<std::string>;

// Turns one entry of an operation list into an override that appends its name and argument text to
// `lines`. A call that changes nothing else can thus be checked as text: an operation whose
// argument has an empty text shows up as "newBlock()".
#define BREVISTO_RECORD_OP(name, Arg) \
  void name(const Arg& a) override { lines.push_back(std::string(#name) + "(" + arg_text(a) + ")"); }

struct Recorder {
  Lines lines;
};

// Holds a reference to the fixture's `lines`, as the other three recorders do, so calls to
// different services land in one list and their relative order can be checked. The list has to
// outlive the recorder.
struct RecWallet : WalletServices {
  Lines& lines;
  explicit RecWallet(Lines& l) : lines(l) {}
  BREVISTO_WALLET_OPS(BREVISTO_RECORD_OP)
};
// Besides recording, it decides what counts as a peg: the txid "known" does and other txids do
// not. The send result rows in DispatcherCases rest on that answer.
struct RecMarket : MarketServices {
  Lines& lines;
  explicit RecMarket(Lines& l) : lines(l) {}
  BREVISTO_MARKET_OPS(BREVISTO_RECORD_OP)
  bool knownPeg(const std::string& txid) const override { return txid == "known"; }
};
// Stands in for the settings: tests change the stored values through edit() before a start, and
// the wallet's calls come back as lines. The query methods below answer from fields or fixed ids
// and record nothing.
struct RecSettings : SettingsServices {
  Lines& lines;
  // The text a decryption yields, whatever the stored bytes are. A test sets it apart from
  // mnemonicEncrypted, so "stored" can decrypt to a good or a bad phrase.
  std::string stored_phrase;
  // The holder gives its waiting link once.
  mutable std::optional<std::string> link;
  // Empty unless a test fills it, which is why a sign request from "x.example" finds no session.
  std::vector<pb::Session> session_list;
  explicit RecSettings(Lines& l) : lines(l) {}
  BREVISTO_SETTINGS_OPS(BREVISTO_RECORD_OP)
  BrevistoSettings& edit() { return settings_; }
  // The result is ready on return, so code waiting for the phrase needs no user and no further
  // event. Empty bytes give an empty phrase even when stored_phrase is set.
  Async<std::string> decryptBiometric(const std::string& bytes) override {
    return Async<std::string>::ready(bytes.empty() ? std::string() : stored_phrase);
  }
  // The exchange hands out the link and leaves nullopt behind, so a second call gets nothing. The
  // method is const, hence the mutable field.
  std::optional<std::string> initialLink() const override { return std::exchange(link, std::nullopt); }
  std::string handleAppUri(const std::string& l) override { return "handled " + l; }
  std::vector<pb::Session> sessions() const override { return session_list; }
  // The id "both" is accepted here and by vizaHasAsset, which gives the dispatcher an asset that
  // belongs to the two lists at once.
  bool stokrHasAsset(const std::string& id) const override { return id == "stokr" || id == "both"; }
  bool vizaHasAsset(const std::string& id) const override { return id == "viza" || id == "both"; }
};
// Records the dialogs and returns finished results, so code that waits for a dialog to close
// carries on without a user.
struct RecUi : UiServices {
  Lines& lines;
  explicit RecUi(Lines& l) : lines(l) {}
  // A missing button is written as empty text: "showErrorDialog(x, )" means that no button text,
  // or an empty one, was passed.
  Async<Done> showErrorDialog(const std::string& text, std::optional<std::string> button) override {
    lines.push_back("showErrorDialog(" + text + ", " + button.value_or("") + ")");
    return state::done();
  }
  Async<Done> desktopShowTx(const pb::TransItem& item, bool peg) override {
    lines.push_back(std::string("desktopShowTx(") + (peg ? "peg" : "tx") + ")");
    return state::done();
  }
};

// The stand-in's control functions.
struct Fake {
  // Opens the same path as the fixture's `lib`. The system loader keeps one instance per library
  // in a process, so these control functions act on the state that the wallet's calls reach.
  QLibrary lib{BREVISTO_FAKE_CLIENT};
  // F is the full function pointer type and must match the exported function exactly: the cast
  // checks nothing, and a wrong signature would still build.
  template <class F>
  F fn(const char* name) {
    auto* f = reinterpret_cast<F>(lib.resolve(name));
    EXPECT_NE(f, nullptr) << name;
    return f;
  }
  void reset() { fn<void (*)()>("fake_reset")(); }
  void set_next_handle(std::uint64_t h) { fn<void (*)(std::uint64_t)>("fake_set_next_handle")(h); }
  // Reads the recorded requests in the order they were sent and leaves them in place, so repeated
  // calls return the earlier ones again until reset().
  std::vector<pb::To> requests() {
    std::vector<pb::To> out;
    const int n = fn<int (*)()>("fake_request_count")();
    for (int i = 0; i < n; ++i) {
      // Room for 65536 bytes per request; `len` then tells how many of them to parse.
      std::vector<std::uint8_t> buf(1 << 16);
      auto len = fn<std::uint64_t (*)(int, std::uint8_t*, std::uint64_t)>("fake_request")(i, buf.data(), buf.size());
      pb::To to;
      // Partial parsing accepts a message whose required fields are unset, so a test can send a
      // request with just the fields it cares about.
      EXPECT_TRUE(to.ParsePartialFromArray(buf.data(), static_cast<int>(len)));
      out.push_back(to);
    }
    return out;
  }
  // Partial for the same reason as in requests(): replies such as a bare sync_complete are built
  // without filling in their fields.
  static std::string bytes(const pb::From& f) { return f.SerializePartialAsString(); }
  // Takes bytes instead of a message so that a test can also queue something that does not parse.
  void queue_on_start(const std::string& b) {
    fn<void (*)(const std::uint8_t*, std::uint64_t)>("fake_queue_on_start")(
        reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
  }
  void post(const std::string& b) {
    fn<std::int8_t (*)(const std::uint8_t*, std::uint64_t)>("fake_post")(
        reinterpret_cast<const std::uint8_t*>(b.data()), b.size());
  }
  // Read after a pump, 0 shows that the messages handed over were given back, including those that
  // could not be parsed.
  int live_messages() { return fn<int (*)()>("fake_live_messages")(); }
};

class Bridge : public ::testing::Test {
 protected:
  void SetUp() override {
    common::utils::FlavorConfig({.isDesktop = true});
    // Clears what an earlier test left in the library; without it request counts and indexes would
    // depend on the test order.
    fake.reset();
  }
  // The library is a parameter so that a test can swap in a missing or a real one while keeping
  // the recorders.
  BrevistoWallet::Deps deps(models::Lib& l) {
    return {queue, status, args, l, wallet, market, settings, ui, QString::fromStdString(testing::TempDir() + "/work")};
  }
  // Replies reach the wallet through the event loop, and handling one event may post another,
  // hence several passes. The queue is drained last; events posted by that drain wait for the next
  // pump.
  void pump() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    queue.drain();
  }
  // Names each request by its case. A oneof case has the number of its field, so the descriptor
  // can turn it into text such as "login". It needs a request with a case set: 0 matches no field.
  std::vector<std::string> request_cases() {
    std::vector<std::string> out;
    for (const auto& to : fake.requests()) {
      out.push_back(to.GetDescriptor()->FindFieldByNumber(static_cast<int>(to.msg_case()))->name());
    }
    return out;
  }
  // Gives a started wallet with an empty `lines`, so a test sees just its own calls. The library's
  // request list is not cleared: the proxy request of the start stays at index 0, and tests count
  // from there.
  std::unique_ptr<BrevistoWallet> started() {
    auto w = std::make_unique<BrevistoWallet>(deps(lib));
    auto r = w->startClient();
    pump();
    EXPECT_TRUE(r.resolved());
    lines.clear();
    return w;
  }

  Fake fake;
  // Declared before the recorders because they bind to it in their initializers, and members are
  // built in declaration order.
  Lines lines;
  state::AfterEventQueue queue;
  PageStatusNotifier status;
  UiStateArgsProvider args{[] { return std::make_unique<UiStateArgsNotifier>(); }};
  models::Lib lib{BREVISTO_FAKE_CLIENT};
  RecWallet wallet{lines};
  RecMarket market{lines};
  RecSettings settings{lines};
  RecUi ui{lines};
};

TEST_F(Bridge, SendBeforeStartFailsAndReachesNothing) {
  BrevistoWallet w(deps(lib));
  pb::To to;
  to.mutable_logout();
  EXPECT_EQ(w.sendMsg(to).error(), "client is not initialized");
  EXPECT_TRUE(fake.requests().empty());
  EXPECT_EQ(w.client_state().text(), "LibClientState.empty()");
}

TEST_F(Bridge, MissingLibraryIsReportedAndTriedAgain) {
  models::Lib missing("/nonexistent/libbrevisto_client.so");
  BrevistoWallet w(deps(missing));
  auto r = w.startClient();
  // Nothing was pumped before this check: a library that cannot be loaded resolves the start
  // within the call itself. The value holds the error text, and an empty optional means success.
  ASSERT_TRUE(r.resolved());
  EXPECT_EQ(r.value()->value_or(""), "Unable to load brevisto_client library");
  EXPECT_EQ(status.value(), Status::walletLoading);
  EXPECT_FALSE(missing.dynLib().has_value());
  // A bare name would go through the search path: it is never opened.
  models::Lib bare("libbrevisto_client.so");
  EXPECT_FALSE(bare.dynLib().has_value());
}

// A library that started nothing (another running copy holds the work
// folder) answers the start with handle 0: the start says so, and nothing
// is sent to that handle.
TEST_F(Bridge, AStartTheLibraryRefusedIsReportedAndSendsNothing) {
  // Must come before the start, since the handle is handed out there.
  fake.set_next_handle(0);
  BrevistoWallet w(deps(lib));
  auto r = w.startClient();
  pump();
  // Affects just the handle of a later start. This wallet was already refused, so its sendMsg
  // below still fails.
  fake.set_next_handle(0x5000);
  ASSERT_TRUE(r.resolved());
  EXPECT_EQ(r.value()->value_or(""), "The wallet is open in another running copy of the app");
  EXPECT_TRUE(fake.requests().empty());
  pb::To to;
  to.mutable_logout();
  EXPECT_EQ(w.sendMsg(to).error(), "client is not initialized");
}

TEST_F(Bridge, StartSendsProxyNetworkLoginInOrder) {
  // One row per way a start can end. The "jade" row also has a stored phrase, which shows that the
  // Jade id wins. When a login follows, the proxy settings go out twice: once for the start and
  // once ahead of the network settings.
  struct Case {
    const char* name;
    std::string jade, stored, phrase;
    std::vector<std::string> cases;
    pb::To_Login::WalletCase wallet;
    Status page;
  };
  // Twelve single letters are accepted as a phrase, so this step does not depend on real mnemonic
  // words. "a bad phrase" has three words and is refused: no login is sent and the page stays at
  // walletLoading.
  const std::string good = "a b c d e f g h i j k l";
  // The proxy is the first request of every start, whether a login follows or not.
  const Case cases[] = {
      {"jade", "tcp:127.0.0.1:1", "stored", good, {"proxy_settings", "proxy_settings", "network_settings", "login"},
       pb::To_Login::kJadeId, Status::walletLoading},
      {"phrase", "", "stored", good, {"proxy_settings", "proxy_settings", "network_settings", "login"},
       pb::To_Login::kMnemonic, Status::walletLoading},
      {"refused phrase", "", "stored", "a bad phrase", {"proxy_settings"}, pb::To_Login::WALLET_NOT_SET,
       Status::walletLoading},
      {"no wallet", "", "", "", {"proxy_settings"}, pb::To_Login::WALLET_NOT_SET, Status::noWallet},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fake.reset();
    // The notifier belongs to the fixture and keeps its page between rows, so it is set back for
    // each one.
    status.set(Status::walletLoading);
    settings.edit().jadeId = c.jade;
    settings.edit().mnemonicEncrypted = c.stored;
    // The personal network makes the network request carry the custom server, whose port 50001 is
    // read back below.
    settings.edit().settingsNetworkType = SettingsNetworkType::personal;
    settings.edit().networkHost = "127.0.0.1";
    settings.edit().networkPort = 50001;
    settings.stored_phrase = c.phrase;
    BrevistoWallet w(deps(lib));
    w.startClient();
    pump();
    EXPECT_EQ(request_cases(), c.cases);
    EXPECT_EQ(status.value(), c.page);
    EXPECT_EQ(w.client_state().text(), "LibClientState.initialized()");
    // Rows without a login recorded one request, so indexes 2 and 3 exist only for the longer
    // ones: 0 and 1 are the proxy, 2 the network and 3 the login.
    if (c.cases.size() > 1) {
      auto reqs = fake.requests();
      EXPECT_EQ(reqs[2].network_settings().custom().port(), 50001);
      EXPECT_EQ(reqs[3].login().wallet_case(), c.wallet);
    }
    EXPECT_STREQ(fake.fn<const char* (*)()>("fake_last_version")(), "1.9.2+5033");
  }
}

TEST_F(Bridge, RepliesPostedDuringStartFollowTheBitcoinAssetInOrder) {
  pb::From a, b;
  a.mutable_sync_complete();
  b.set_swap_failed("x");
  fake.queue_on_start(Fake::bytes(a));
  // Both bytes have the continuation bit set, so the first tag never ends and parsing fails. The
  // reply queued after it must still arrive.
  fake.queue_on_start("\xff\xff");  // not a From: logged, freed, skipped
  fake.queue_on_start(Fake::bytes(b));
  BrevistoWallet w(deps(lib));
  w.startClient();
  pump();
  ASSERT_GE(lines.size(), 4u);
  // rfind with position 0 tests for a prefix. The start itself writes two lines before this one,
  // and the queued replies may only act after it.
  EXPECT_EQ(lines[2].rfind("addAsset(asset_id: \"0000", 0), 0u) << lines[2];
  EXPECT_TRUE(w.sync_complete().value());
  EXPECT_EQ(lines.back(), "showErrorDialog(x, )");
  EXPECT_EQ(fake.live_messages(), 0);
  // Posts a message that is not the integer the pump expects. It must be passed over without
  // upsetting the count or the valid reply that follows.
  fake.fn<std::int8_t (*)()>("fake_post_non_integer")();
  fake.post(Fake::bytes(a));
  pump();
  EXPECT_EQ(fake.live_messages(), 0);
}

TEST_F(Bridge, SecondStartDispatchesEachReplyOnce) {
  BrevistoWallet w(deps(lib));
  w.startClient();
  pump();
  // A second start must not add a second receiver beside the first, or the one block posted below
  // would be recorded twice.
  w.startClient();
  pump();
  lines.clear();
  pb::From f;
  f.mutable_new_block();
  fake.post(Fake::bytes(f));
  pump();
  EXPECT_EQ(lines, Lines{"newBlock()"});
}

// Parses no text: it runs `fill` on an empty message and returns it, so a table row can build its
// reply in place.
pb::From from_text(const std::function<void(pb::From&)>& fill) {
  pb::From f;
  fill(f);
  return f;
}

TEST_F(Bridge, DispatcherCases) {
  struct Case {
    const char* name;
    pb::From from;
    Lines expected;
    // Set when recvMsg must return an error. That does not rule out effects: a create result
    // without a result first puts the page into its error state and then fails.
    bool fails = false;
  };
  // Lines are compared exactly and in order, and an empty list means no service was called. Empty
  // error texts differ by reply: for load_utxos an error set to "" is still an error, while for
  // load_addresses it counts as data.
  const Case cases[] = {
      {"asset with a bad icon is kept without it",
       from_text([](pb::From& f) {
         f.mutable_new_asset()->set_asset_id("aa");
         f.mutable_new_asset()->set_icon("not base64!");
         f.mutable_new_asset()->set_swap_market(true);
       }),
       {"insertAccountAsset(AccountAsset(account: REG, assetId: aa))", "addAsset(asset_id: \"aa\" swap_market: true)"}},
      {"env settings", from_text([](pb::From& f) {
         // The three ids are passed on in a fixed order, and the policy asset is then also added
         // to the regular account.
         auto* e = f.mutable_env_settings();
         e->set_policy_asset_id("p");
         e->set_usdt_asset_id("u");
         e->set_eurx_asset_id("e");
       }),
       {"setLiquidAssetId(p)", "setTetherAssetId(u)", "setEurxAssetId(e)",
        "insertAccountAsset(AccountAsset(account: REG, assetId: p))"}},
      {"server status without peg-in minimum", from_text([](pb::From& f) {
         // The peg-in minimum is left unset, and no line for it is expected: an absent field is
         // skipped, not passed on as 0.
         f.mutable_server_status()->set_min_peg_out_amount(5);
       }),
       {"setPegOutMinimumAmount(5)", "setBitcoinFeeRates(min_peg_out_amount: 5)", "getPegOutAmount()"}},
      {"create result without result ends as an error",
       from_text([](pb::From& f) { f.mutable_create_tx_result(); }),
       {"setCreateTxState(CreateTxState.error(errorMsg: invalid send result message))"}, true},
      {"send result error", from_text([](pb::From& f) { f.mutable_send_result()->set_error_msg("e"); }),
       {"showErrorDialog(e, CONTINUE)"}},
      {"send result of a known peg", from_text([](pb::From& f) {
         auto* p = f.mutable_send_result()->mutable_tx_item()->mutable_peg();
         p->set_is_peg_in(true);
         p->set_txid_recv("known");
       }),
       {"desktopShowTx(peg)"}},
      {"send result of a peg-out's deposit", from_text([](pb::From& f) {
         // A plain transaction, but its txid is one the market knows as a peg, so it has to be
         // shown as a peg. The next row, with "paid", is the counterpart.
         f.mutable_send_result()->mutable_tx_item()->mutable_tx()->set_txid("known");
       }),
       {"desktopShowTx(peg)"}},
      {"send result of a payment", from_text([](pb::From& f) {
         f.mutable_send_result()->mutable_tx_item()->mutable_tx()->set_txid("paid");
       }),
       {"desktopShowTx(tx)"}},
      {"send result without result", from_text([](pb::From& f) { f.mutable_send_result(); }),
       {"showErrorDialog(invalid send result message, CONTINUE)"}, true},
      {"outputs with an empty error", from_text([](pb::From& f) { f.mutable_load_utxos()->set_error_msg(""); }),
       {"setLoadUtxosState(LoadUtxosState.error(errorMsg: ))"}},
      {"addresses with an empty error", from_text([](pb::From& f) { f.mutable_load_addresses()->set_error_msg(""); }),
       {"setLoadAddressesState(LoadAddressesState.data())"}},
      {"jade ports empty", from_text([](pb::From& f) { f.mutable_jade_ports(); }),
       {"setJadeDevices(JadeDevicesState.unavailable())"}},
      {"jade unlock false", from_text([](pb::From& f) { f.mutable_jade_unlock()->set_success(false); }),
       {"setJadeLockState(JadeLockState.locked())"}},
      {"gaid in both lists", from_text([](pb::From& f) { f.mutable_gaid_status()->set_asset_id("both"); }),
       {"setGaidStatus(asset_id: \"both\")"}},
      {"gaid error for viza", from_text([](pb::From& f) {
         f.mutable_gaid_status()->set_asset_id("viza");
         f.mutable_gaid_status()->set_error("no");
       }),
       {"setGaidStatus(asset_id: \"viza\" error: \"no\")"}},
      {"sign request without session", from_text([](pb::From& f) {
         f.mutable_signer_request()->set_origin("x.example");
         f.mutable_signer_request()->mutable_sign();
       }),
       {}},
      {"connect request", from_text([](pb::From& f) { f.mutable_signer_request()->mutable_connect(); }),
       {"addNotification(connect { })"}},
      {"start order error", from_text([](pb::From& f) {
         f.mutable_start_order()->set_order_id(7);
         f.mutable_start_order()->set_error("bad");
       }),
       {"setStartOrder(error: \"bad\" order_id: 7)"}},
      {"session removed unknown", from_text([](pb::From& f) { f.mutable_session_removed()->set_session_id("s"); }),
       {"removeSessions(s)"}},
      {"order edit success", from_text([](pb::From& f) { f.mutable_order_edit()->set_success(true); }),
       {"setOrderEdit(success: true)"}},
      {"signer return", from_text([](pb::From& f) { f.mutable_signer_return(); }), {}},
      {"no case set", pb::From{}, {}, true},
  };
  auto w = started();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One wallet serves the whole table, so the lines of the row before have to go.
    lines.clear();
    auto r = w->recvMsg(c.from);
    EXPECT_EQ(lines, c.expected);
    EXPECT_EQ(!r.has_value(), c.fails);
  }
  EXPECT_EQ(w->recvMsg(pb::From{}).error().rfind("invalid message: ", 0), 0u);
}

TEST_F(Bridge, SignRequestWithoutSessionIsIgnoredWithAWarning) {
  auto w = started();
  // Created after the start so that it captures just what the sign request logs.
  brevisto_client::testing::CaptureLogger logs;
  const auto sent_before = fake.requests().size();
  pb::From from;
  from.mutable_signer_request()->set_req_id("q9");
  from.mutable_signer_request()->set_origin("x.example");
  from.mutable_signer_request()->mutable_sign();
  // Ignoring the request counts as handled: recvMsg succeeds, and neither a request nor a service
  // call results.
  ASSERT_TRUE(w->recvMsg(from));
  EXPECT_EQ(fake.requests().size(), sent_before);
  EXPECT_TRUE(lines.empty());
  EXPECT_TRUE(logs.has_at(base::log::Level::Warn,
                          "Ignoring signer request: origin \"x.example\" has no matching session"));
}

TEST_F(Bridge, NotifyListenersWritesItsDebugLine) {
  BrevistoWallet w(deps(lib));
  brevisto_client::testing::CaptureLogger logs;
  int changes = 0;
  QObject::connect(&w, &BrevistoWallet::changed, [&] { ++changes; });
  w.notifyListeners();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(logs.has_at(base::log::Level::Debug, "BrevistoWallet::notifyListeners() called"));
}

TEST_F(Bridge, StartupLinkIsHandledAtTheFirstWalletLoadOnly) {
  // Set before the start, as a real launch link would be waiting by then. The start leaves it
  // alone; the first wallet_loaded takes it.
  settings.link = "corvalink://x";
  auto w = started();
  pb::From loaded;
  loaded.mutable_wallet_loaded();
  ASSERT_TRUE(w->recvMsg(loaded));
  ASSERT_TRUE(w->recvMsg(loaded));
  EXPECT_EQ(lines, Lines{"setUniversalLinkResult(handled corvalink://x)"});
  EXPECT_EQ(status.value(), Status::registered);
}

TEST_F(Bridge, LoginRepliesAndTheJadeErrorTexts) {
  auto w = started();
  // The match is on exact text, including case: "write failed" drops the Jade id and "Write
  // failed" does not. Dropping it means setting an empty id, recorded as "setJadeId()". In either
  // case the error reaches server_login.
  const struct {
    const char* error;
    bool forgets_jade;
  } cases[] = {{"write failed", true}, {"Write failed", false}, {"open failed", true}, {"timeout", false},
                 {"Jade is not available yet", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    lines.clear();
    pb::From_Login reply;
    reply.set_error_msg(c.error);
    w->handleLogin(reply);
    EXPECT_EQ(lines == Lines{"setJadeId()"}, c.forgets_jade);
    EXPECT_EQ(w->server_login().text(), QString("ServerLoginState.error(message: %1)").arg(c.error));
  }
  // Given both a Jade id and a phrase, login uses the Jade id.
  w->login("tcp:1", "a b c");
  EXPECT_EQ(w->login_state().text(), "LoginState.login(jadeId: tcp:1)");
  EXPECT_EQ(fake.requests().back().login().wallet_case(), pb::To_Login::kJadeId);
}

TEST_F(Bridge, GoBackTable) {
  auto w = started();
  auto watched = args.acquire();  // the main-page listener watches the tab arguments
  // The result is not the same as "the page stayed": ampRegister and pinSetup keep their page and
  // return false, while noWallet and lockedWalet keep theirs and return true.
  const struct {
    Status from, to;
    bool result;
  } cases[] = {
      {Status::importWalletError, Status::importWallet, false},
      {Status::txEditMemo, Status::txDetails, false},
      {Status::paymentPage, Status::assetDetails, false},
      {Status::noWallet, Status::noWallet, true},
      {Status::lockedWalet, Status::lockedWalet, true},
      {Status::ampRegister, Status::ampRegister, false},
      {Status::pinSetup, Status::pinSetup, false},
      {Status::jadeDevices, Status::jadeBluetoothPermission, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(status_text(c.from));
    status.set(c.from);
    EXPECT_EQ(w->goBack(), c.result);
    EXPECT_EQ(status.value(), c.to);
  }
  // Going back from here has two effects: the tab arguments select the pegs entry, and the page
  // becomes registered.
  status.set(Status::swapWaitPegTx);
  w->goBack();
  EXPECT_EQ(args.peek()->value(), (WalletMainArguments{4, WalletMainNavigationItemEnum::pegs}));
  EXPECT_EQ(status.value(), Status::registered);
}

TEST_F(Bridge, BackupCheckAsksFourPositionsWithOneRightWord) {
  auto w = started();
  // "w0" stands at positions 0 and 10 on purpose. When position 0 is asked, the wrong choices must
  // not include the "w0" from position 10, or two of the three answers would be right.
  w->mnemonic().set("w0 w1 w2 w3 w4 w5 w6 w7 w8 w9 w0 w11");
  // Fixed seeds keep the drawn positions and choices repeatable while trying twenty different
  // draws.
  for (unsigned seed = 0; seed < 20; ++seed) {
    w->backupNewWalletCheck(seed);
    const auto words = w->getMnemonicWords();
    ASSERT_EQ(w->backupCheckChoices().size(), 4u);
    for (const auto& [pos, choices] : w->backupCheckChoices()) {
      EXPECT_EQ(choices.size(), 3u);
      EXPECT_EQ(std::count(choices.begin(), choices.end(), words[pos]), 1);
      // The selection is made by index into the choices, so the right word is first turned into
      // its place in the list.
      const auto right = std::find(choices.begin(), choices.end(), words[pos]) - choices.begin();
      w->backupNewWalletSelect(pos, static_cast<int>(right));
    }
    w->backupNewWalletVerify();
    EXPECT_EQ(status.value(), Status::newWalletBackupCheckSucceed);
  }
  // A new check must drop the picks of the last round, which passed; verifying straight away
  // therefore fails.
  w->backupNewWalletCheck(1);
  w->backupNewWalletVerify();  // no picks
  EXPECT_EQ(status.value(), Status::newWalletBackupCheckFailed);
  w->mnemonic().clear();
  // A cleared phrase gives no words at all, not a single empty one.
  EXPECT_TRUE(w->getMnemonicWords().empty());
}

TEST_F(Bridge, AuthenticationGateWithoutPin) {
  auto w = started();
  // Nothing stored (a Jade wallet): the gate passes without asking.
  EXPECT_EQ(w->isAuthenticated().value(), true);
  // With something stored, the gate decrypts it and checks the phrase: "a bad phrase" does not
  // pass, so the answer is false.
  settings.edit().mnemonicEncrypted = "stored";
  settings.stored_phrase = "a bad phrase";
  EXPECT_EQ(w->isAuthenticated().value(), false);
}

TEST_F(Bridge, LoadAddressesSetsLoadingBeforeTheReply) {
  auto w = started();
  // The loading line comes from this call itself. The reply is posted by hand afterwards, and an
  // empty one ends as data.
  w->loadAddresses(pb::REG);
  pb::From f;
  f.mutable_load_addresses();
  fake.post(Fake::bytes(f));
  pump();
  EXPECT_EQ(lines, (Lines{"setLoadAddressesState(LoadAddressesState.loading())",
                          "setLoadAddressesState(LoadAddressesState.data())"}));
}

TEST_F(Bridge, AddressCheckAsksTheLibraryForALiquidAddress) {
  {
    BrevistoWallet before(deps(lib));
    EXPECT_FALSE(before.isAddrTypeValid("lq1abc", 2));  // no client yet
  }
  auto w = started();
  // An empty text is no error, so a field the user has not filled in yet shows none.
  EXPECT_EQ(w->commonAddrErrorStr(""), "");
  EXPECT_EQ(w->commonAddrErrorStr("lq1abc"), "");
  EXPECT_EQ(w->commonAddrErrorStr("bc1abc"), "Invalid address");
}

TEST_F(Bridge, LifecycleAndPinRequestsSendOnlyWhatTheyMay) {
  {
    BrevistoWallet before(deps(lib));
    // Without a client the state change is dropped quietly.
    before.handleAppStateChange(AppLifecycleState::resumed);
    EXPECT_TRUE(fake.requests().empty());
  }
  auto w = started();
  // Five states lead to two requests, one active and one not; the remaining changes send nothing.
  for (auto st : {AppLifecycleState::resumed, AppLifecycleState::inactive, AppLifecycleState::hidden,
                  AppLifecycleState::paused, AppLifecycleState::detached}) {
    w->handleAppStateChange(st);
  }
  EXPECT_FALSE(w->sendDecryptPin("123456", 1));  // no stored PIN data: nothing sent
  EXPECT_FALSE(w->sendEncryptPin("123456", 2));  // no phrase in memory
  auto reqs = fake.requests();
  // One request from the start and two from the state changes. A PIN call that sent something
  // would make it more.
  ASSERT_EQ(reqs.size(), 3u);
  EXPECT_TRUE(reqs[0].has_proxy_settings()) << "the start's first request";
  EXPECT_TRUE(reqs[1].app_state().active());
  EXPECT_FALSE(reqs[2].app_state().active());
}

#ifdef BREVISTO_REAL_CLIENT
TEST_F(Bridge, RealLibraryStartsAndAnswers) {
  models::Lib real(BREVISTO_REAL_CLIENT);
  BrevistoWallet w(deps(real));
  std::vector<std::string> seen;
  // Subscribed before the start so that no early reply is missed.
  w.replies().subscribe([&](const pb::From& f) { seen.push_back(brevisto_protobuf::from_msg_text(f)); });
  // With neither wallet stored, the start sends no login of its own, and the explicit one below is
  // the first.
  settings.edit().jadeId.clear();
  settings.edit().mnemonicEncrypted.clear();
  auto r = w.startClient();
  pump();
  ASSERT_TRUE(r.resolved());
  EXPECT_FALSE(r.value()->has_value());
  EXPECT_EQ(w.client_state().text(), "LibClientState.initialized()");
  // The widely used BIP39 test phrase: its checksum is valid, so a real library can accept it.
  w.login({}, "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about");
  // Replies come from the library in its own time, so the loop pumps until the first one arrives
  // or 30 seconds have passed.
  QElapsedTimer t;
  t.start();
  while (seen.empty() && t.elapsed() < 30000) pump();
  EXPECT_FALSE(seen.empty());
  for (const auto& s : seen) std::printf("reply: %s\n", s.c_str());
}
#endif

}  // namespace
}  // namespace app::providers::wallet

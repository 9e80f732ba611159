// The Jade state over the stand-in library: the activity and its dialog
// flag, the lock state with its 300-second timer, the rescan while a device
// list is shown, the registration of a new Jade wallet and its way back
// after a failed login, the address check and the one-time authorisation.
#include "app/providers/jade/jade_state.h"
#include "app/providers/shell/permissions.h"
#include "app/tests/wallet_fixture.h"
#include "brevisto_client/tests/capture_logger.h"

#include <QSignalSpy>

namespace app::providers::jade {
namespace {

using namespace std::chrono_literals;
using wallet::JadeLockState;
using wallet::JadeOnboardingRegistrationState;
using Case = pb::To::MsgCase;

pb::From_JadeStatus status_msg(pb::From_JadeStatus::Status s) {
  pb::From_JadeStatus m;
  m.set_status(s);
  return m;
}

class JadeStateTest : public wallet::WalletFixture {
 protected:
  void SetUp() override {
    WalletFixture::SetUp();
    fake.reset();
    jade.attach(*wallet, status);
    jade.set_dialogs(dialogs);
  }
  std::vector<std::string> dialog_kinds() const {
    std::vector<std::string> out;
    for (const QVariant& v : dialogs.open()) out.push_back(v.toMap()["kind"].toString().toStdString());
    return out;
  }
  pb::From_JadePorts_Port port(const std::string& id, const std::string& name) {
    pb::From_JadePorts_Port p;
    p.set_jade_id(id);
    p.set_port(name);
    return p;
  }
  // The requests sent since the last call.
  std::vector<Case> sent() {
    const auto all = fake.cases();
    std::vector<Case> out(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return out;
  }
  void advance(std::chrono::seconds d) {
    for (auto i = 0s; i < d; i += 1s) {
      clock->advance(1s);
      pump();
    }
  }

  std::shared_ptr<brevisto_common::ws::ManualClock> clock = std::make_shared<brevisto_common::ws::ManualClock>();
  bool jade_wallet = true;
  bool amp_onboarding = false;
  bool desktop = true;
  JadeState jade{{clock, [this] { return jade_wallet; }, [this] { return amp_onboarding; }, [this] { return desktop; }}};
  std::size_t seen = 0;
};

TEST_F(JadeStateTest, StatusFollowsTheDeviceAndKeepsItsValueForAnUnknownOne) {
  QSignalSpy changed(&jade, &JadeState::statusChanged);
  EXPECT_EQ(jade.status_value(), "idle");
  EXPECT_FALSE(jade.working());
  const std::vector<std::pair<pb::From_JadeStatus::Status, std::string>> table = {
      {pb::From_JadeStatus::CONNECTING, "connecting"},   {pb::From_JadeStatus::READ_STATUS, "readStatus"},
      {pb::From_JadeStatus::AUTH_USER, "authUser"},      {pb::From_JadeStatus::SIGN_TX, "signTx"},
      {pb::From_JadeStatus::MASTER_BLINDING_KEY, "masterBlindingKey"},
      {pb::From_JadeStatus::SIGN_SWAP_OUTPUT, "signSwapOutput"},
      {pb::From_JadeStatus::SIGN_OFFLINE_SWAP, "signOfflineSwap"},
      {pb::From_JadeStatus::SIGN_SWAP, "signSwap"},      {pb::From_JadeStatus::SIGN_MESSAGE, "signMessage"},
  };
  for (const auto& [value, name] : table) {
    jade.set_status(status_msg(value));
    EXPECT_EQ(jade.status_value().toStdString(), name);
    EXPECT_TRUE(jade.working()) << name;
  }
  pb::From_JadeStatus unknown;
  unknown.set_status(static_cast<pb::From_JadeStatus::Status>(42));
  jade.set_status(unknown);
  EXPECT_EQ(jade.status_value(), "signMessage");
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  EXPECT_FALSE(jade.working());
  EXPECT_EQ(changed.count(), static_cast<int>(table.size()) + 1);
  EXPECT_EQ(status_text(JadeStatus::signTx), "JadeStatus.signTx()");
}

TEST_F(JadeStateTest, LockStateFallsBackToLockedThreeHundredSecondsAfterTheLastUnlockRequest) {
  EXPECT_EQ(jade.lock_state_name(), "locked");
  jade.refreshLockState();
  EXPECT_TRUE(sent().empty());  // sent after the caller's step
  pump();
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeUnlock});
  jade.set_lock_state({JadeLockState::Kind::unlocked, {}});
  EXPECT_EQ(jade.lock_state_name(), "unlocked");

  advance(200s);
  jade.refreshLockState();
  pump();
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeUnlock});
  advance(299s);  // second 499
  EXPECT_EQ(jade.lock_state_name(), "unlocked");
  advance(1s);
  EXPECT_EQ(jade.lock_state_name(), "locked");

  // Replies: not unlocked without a text is locked; an error keeps its
  // text until the user has seen it.
  jade.set_lock_state({JadeLockState::Kind::locked, {}});
  EXPECT_EQ(jade.lock_state_name(), "locked");
  jade.set_lock_state({JadeLockState::Kind::error, "unlock failed"});
  EXPECT_EQ(jade.lock_state_name(), "error");
  EXPECT_EQ(jade.lock_error(), "unlock failed");
  jade.dismissUnlockError();
  EXPECT_EQ(jade.lock_state_name(), "locked");
  EXPECT_EQ(jade.lock_error(), "");
}

TEST_F(JadeStateTest, ASoftwareWalletIsAlwaysUnlockedAndSendsNoUnlock) {
  brevisto_client::testing::CaptureLogger log;
  jade_wallet = false;
  jade.rebuild_lock();
  EXPECT_EQ(jade.lock_state_name(), "unlocked");
  jade.refreshLockState();
  pump();
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(log.has_at(base::log::Level::Warn, "Its not a jade wallet!"));
  advance(301s);
  EXPECT_EQ(jade.lock_state_name(), "unlocked");
}

// Signing code reads the repository: unlocked for every wallet that is not
// a Jade wallet, whatever the last answer said; a Jade wallet's state as the
// device answered, its request sent after the caller's step.
TEST_F(JadeStateTest, TheLockRepositoryIsWhatSigningCodeReads) {
  auto& repo = jade.lock_repository();
  using Kind = JadeLockState::Kind;
  EXPECT_EQ(repo.lockState().kind, Kind::locked);
  EXPECT_FALSE(repo.unlocked());
  repo.refreshJadeLockState();
  EXPECT_TRUE(sent().empty());
  pump();
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeUnlock});
  jade.set_lock_state({Kind::unlocked, {}});
  EXPECT_TRUE(repo.unlocked());
  EXPECT_FALSE(jade.locked());
  jade.set_lock_state({Kind::locked, {}});
  EXPECT_EQ(repo.lockState().kind, Kind::locked);
  jade.set_lock_state({Kind::error, "jade response timeout"});
  EXPECT_EQ(repo.lockState().kind, Kind::error);
  EXPECT_EQ(repo.lockState().message, "jade response timeout");
  // The wallet stops being a Jade wallet: unlocked, even before a rebuild.
  jade_wallet = false;
  EXPECT_TRUE(repo.unlocked());
  EXPECT_FALSE(jade.locked());
  jade.rebuild_lock();
  EXPECT_EQ(jade.lock_state_name(), "unlocked");
}

// The authorisation of trading actions: one yes lasts while a trading
// screen watches it; a no, or a yes nobody waits for any more, is asked
// again. The Jade state's own asks with the in-progress flag raised.
TEST_F(JadeStateTest, OneTimeAuthorisationAsksOnceWhileWatched) {
  std::vector<state::Async<bool>> asked;
  JadeOneTimeAuthorization once([&] {
    asked.emplace_back();
    return asked.back();
  });
  QSignalSpy granted(&once, &JadeOneTimeAuthorization::changed);
  once.watch();
  auto first = once.authorize();
  auto second = once.authorize();  // before the first answer: asked again
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_FALSE(first.resolved());
  asked[0].resolve(false);
  EXPECT_EQ(first.value(), false);
  EXPECT_FALSE(once.granted());
  asked[1].resolve(true);
  EXPECT_EQ(second.value(), true);
  EXPECT_TRUE(once.granted());
  EXPECT_EQ(once.authorize().value(), true);
  EXPECT_EQ(asked.size(), 2u) << "granted: not asked again";
  once.unwatch();
  EXPECT_FALSE(once.granted());
  EXPECT_EQ(granted.count(), 2);
  // Asked while nobody watches: answered, not kept.
  auto unwatched = once.authorize();
  ASSERT_EQ(asked.size(), 3u);
  asked[2].resolve(true);
  EXPECT_EQ(unwatched.value(), true);
  EXPECT_FALSE(once.granted());

  QSignalSpy flag(&jade, &JadeState::authChanged);
  auto& own = jade.one_time_authorization();
  own.watch();
  EXPECT_EQ(own.authorize().value(), true);  // no PIN: the check passes
  EXPECT_EQ(flag.count(), 2) << "raised, then lowered";
  EXPECT_FALSE(jade.auth_in_progress());
  EXPECT_TRUE(own.granted());
  EXPECT_EQ(own.authorize().value(), true);
  EXPECT_EQ(flag.count(), 2) << "granted: no second check";
  own.unwatch();
}

TEST_F(JadeStateTest, RescansEverySecondWhileADeviceListIsShown) {
  jade.watchRescan();
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeRescan});
  jade.watchRescan();  // a second list: no extra request
  EXPECT_TRUE(sent().empty());
  advance(3s);
  EXPECT_EQ(sent(), (std::vector<Case>{Case::kJadeRescan, Case::kJadeRescan, Case::kJadeRescan}));
  jade.unwatchRescan();
  advance(1s);
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeRescan});
  jade.unwatchRescan();
  EXPECT_FALSE(jade.rescanning());
  advance(5s);
  EXPECT_TRUE(sent().empty());
  jade.watchRescan();  // shown again: at once
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeRescan});
  jade.unwatchRescan();

  // The desktop keeps every port, in order.
  pb::From_JadePorts_Port a, b;
  a.set_jade_id("0x10c4-0xea60-ABC");
  a.set_port("/dev/ttyUSB0");
  b.set_jade_id("tcp:127.0.0.1:30121");
  b.set_port("127.0.0.1:30121");
  jade.set_devices({{a, b}});
  ASSERT_EQ(jade.devices().rowCount(), 2);
  EXPECT_EQ(jade.devices().data(jade.devices().index(1), JadeDevicesModel::PortRole).toString(), "127.0.0.1:30121");
  EXPECT_TRUE(jade.has_devices());
  jade.reset_devices();
  EXPECT_FALSE(jade.has_devices());
}

TEST_F(JadeStateTest, RegistrationLogsInDisablesTheButtonsAndComesBackAfterAFailedLogin) {
  EXPECT_TRUE(jade.registration_enabled());
  jade.registerDevice("tcp:127.0.0.1:30121");
  const auto login = sent();
  ASSERT_FALSE(login.empty());
  EXPECT_EQ(login.back(), Case::kLogin);
  // The facade marks the registration through the settings services; here
  // the state is told directly.
  jade.set_registration(JadeOnboardingRegistrationState::processing);
  EXPECT_FALSE(jade.registration_enabled());
  jade.registerDevice("tcp:127.0.0.1:30121");  // a second press sends nothing
  EXPECT_TRUE(sent().empty());

  // The key export of the registration brings up the main page under the
  // activity dialog.
  jade.set_status(status_msg(pb::From_JadeStatus::MASTER_BLINDING_KEY));
  pump();
  EXPECT_EQ(status.value(), Status::registered);

  // A failed login: the library ends the device's activity, the login error
  // puts the registration back, and the buttons are enabled again once the
  // login state is reset by the error dialog.
  status.set(Status::jadeImport);
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  EXPECT_FALSE(jade.working());
  pb::From login_reply;
  login_reply.mutable_login()->set_error_msg("connection refused");
  reply(login_reply);
  EXPECT_FALSE(jade.registration_enabled());  // the error is still shown
  jade.set_registration(JadeOnboardingRegistrationState::idle);
  wallet->server_login().reset();
  EXPECT_TRUE(jade.registration_enabled());
}

TEST_F(JadeStateTest, SignedRegistrationMessageEndsTheRegistrationOnTheDesktop) {
  QSignalSpy changed(&jade, &JadeState::registrationChanged);
  jade.set_registration(JadeOnboardingRegistrationState::processing);
  amp_onboarding = true;  // the AMP onboarding comes first: the page stays
  jade.set_status(status_msg(pb::From_JadeStatus::MASTER_BLINDING_KEY));
  pump();
  EXPECT_NE(status.value(), Status::registered);
  jade.set_status(status_msg(pb::From_JadeStatus::SIGN_MESSAGE));
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  EXPECT_EQ(jade.registration(), JadeOnboardingRegistrationState::idle);
  EXPECT_EQ(changed.count(), 3);  // processing, done, idle
}

// A registered Jade wallet logs in without the device signing a message: on
// the desktop the login's success ends the registration; the phone-style
// registration stays until its pages move on.
TEST_F(JadeStateTest, ASuccessfulJadeLoginEndsTheRegistrationOnTheDesktop) {
  for (const bool on_desktop : {true, false}) {
    SCOPED_TRACE(on_desktop ? "desktop" : "phone");
    desktop = on_desktop;
    wallet->server_login().reset();
    jade.set_registration(JadeOnboardingRegistrationState::idle);
    jade.registerDevice("tcp:127.0.0.1:30121");
    jade.set_registration(JadeOnboardingRegistrationState::processing);
    jade.set_status(status_msg(pb::From_JadeStatus::AUTH_USER));
    jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
    pb::From login_reply;
    login_reply.mutable_login()->mutable_success();
    reply(login_reply);
    EXPECT_EQ(jade.registration(), on_desktop ? JadeOnboardingRegistrationState::idle
                                              : JadeOnboardingRegistrationState::processing);
    EXPECT_FALSE(jade.registration_enabled());  // logged in
  }
}

TEST_F(JadeStateTest, AddressCheckAndTheUsersCheck) {
  jade.verifyAddress("tlq1qq...");
  EXPECT_EQ(jade.verify_state_name(), "verifying");
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeVerifyAddress});
  jade.set_verify({wallet::JadeVerifyAddressState::Kind::error, "unexpected jade address"});
  EXPECT_EQ(jade.verify_state_name(), "error");
  EXPECT_EQ(jade.verify_error(), "unexpected jade address");
  jade.verifyAddress("tlq1qq...");
  jade.set_verify({});
  EXPECT_EQ(jade.verify_state_name(), "success");
  EXPECT_TRUE(jade.jade_wallet());

  // Without PIN protection the check passes; its flag is down once it has.
  auto first = jade.authenticate();
  pump();
  ASSERT_TRUE(first.resolved());
  EXPECT_TRUE(*first.value());
  EXPECT_FALSE(jade.auth_in_progress());
}


TEST_F(JadeStateTest, AddressCheckLivesWhileAScreenShowsIt) {
  QSignalSpy changed(&jade, &JadeState::verifyChanged);
  jade.watchVerify();
  jade.verifyAddress("tlq1first");
  jade.verifyAddress("tlq1second");
  // The first check's answer comes first; only the last one's counts.
  jade.set_verify({wallet::JadeVerifyAddressState::Kind::error, "stale"});
  EXPECT_EQ(jade.verify_state_name(), "verifying");
  jade.set_verify({});
  EXPECT_EQ(jade.verify_state_name(), "success");

  // The screen goes: the outcome lapses, and a late answer is dropped.
  jade.verifyAddress("tlq1third");
  jade.unwatchVerify();
  EXPECT_EQ(jade.verify_state_name(), "idle");
  jade.set_verify({wallet::JadeVerifyAddressState::Kind::error, "late"});
  jade.watchVerify();
  EXPECT_EQ(jade.verify_state_name(), "idle");
  EXPECT_EQ(jade.verify_error(), "");

  // A new address drops the outcome about the previous one.
  jade.verifyAddress("tlq1fourth");
  jade.set_verify({});
  jade.resetVerify();
  EXPECT_EQ(jade.verify_state_name(), "idle");
  jade.unwatchVerify();
  EXPECT_GE(changed.count(), 6);
}

TEST_F(JadeStateTest, OrderButtonsAskForTheUnlockOfALockedJadeWallet) {
  EXPECT_TRUE(jade.locked());
  jade.set_lock_state({JadeLockState::Kind::unlocked, {}});
  EXPECT_FALSE(jade.locked());
  jade.set_lock_state({JadeLockState::Kind::error, "jade response timeout"});
  EXPECT_TRUE(jade.locked());  // an error retries the unlock
  jade_wallet = false;
  jade.rebuild_lock();
  EXPECT_FALSE(jade.jade_wallet());
  EXPECT_FALSE(jade.locked());
}
TEST_F(JadeStateTest, ActivityDialogOpensOnceWhileTheDeviceWorksAndIsForgottenWhenClosedOtherwise) {
  jade.set_status(status_msg(pb::From_JadeStatus::CONNECTING));
  EXPECT_EQ(dialog_kinds(), std::vector<std::string>{"jadeInfoDesktop"});
  EXPECT_TRUE(dialogs.open().front().toMap()["fixed"].toBool());
  jade.set_status(status_msg(pb::From_JadeStatus::AUTH_USER));
  EXPECT_EQ(dialog_kinds().size(), 1u);  // one dialog through the whole activity
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  EXPECT_TRUE(dialog_kinds().empty());
  EXPECT_FALSE(jade.info_dialog_open());

  // Closed by other means: forgotten at the next status, and a new one opens
  // when that status is not idle.
  jade.set_status(status_msg(pb::From_JadeStatus::SIGN_TX));
  dialogs.close_all();
  jade.set_status(status_msg(pb::From_JadeStatus::SIGN_SWAP));
  EXPECT_EQ(dialog_kinds(), std::vector<std::string>{"jadeInfoDesktop"});
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  EXPECT_TRUE(dialog_kinds().empty());
}

// On the phone the route on top while the device signs the registration
// message is the activity dialog: the return to idle closes it, and only it.
TEST_F(JadeStateTest, PhoneSignedMessageClosesOnlyTheActivityDialog) {
  desktop = false;
  dialogs.show(QStringLiteral("beneath"), {});
  jade.set_status(status_msg(pb::From_JadeStatus::SIGN_MESSAGE));
  ASSERT_EQ(dialog_kinds().size(), 2u);
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  pump();
  EXPECT_EQ(dialog_kinds(), std::vector<std::string>{"beneath"});
  EXPECT_FALSE(jade.info_dialog_open());
}

TEST_F(JadeStateTest, PhoneKeepsTheFirstJadePortAndMovesOnToTheList) {
  desktop = false;
  status.set(Status::jadeBluetoothPermission);
  jade.givePermissions();  // the desktop platform grants both at once
  pump();
  EXPECT_TRUE(jade.permission_requested());
  EXPECT_EQ(sent(), std::vector<Case>{Case::kJadeRescan});
  jade.set_devices({{port("ble:Headset", "Headset")}});
  pump();
  EXPECT_FALSE(jade.has_devices());  // ignored: the search goes on
  EXPECT_EQ(status.value(), Status::jadeBluetoothPermission);
  jade.set_devices({{port("ble:Jade 1", "Jade 1"), port("ble:Other", "Other"), port("ble:JADE 2", "JADE 2")}});
  pump();
  ASSERT_EQ(jade.devices().rowCount(), 1);
  EXPECT_EQ(jade.devices().ports()[0].port(), "Jade 1");
  EXPECT_EQ(status.value(), Status::jadeDevices);
  EXPECT_FALSE(jade.permission_requested());
  EXPECT_FALSE(jade.rescanning());
  // Opening the permission page with a device still listed: straight on.
  status.set(Status::jadeBluetoothPermission);
  pump();
  EXPECT_EQ(status.value(), Status::jadeDevices);
}

// A platform whose answers the test sets; it counts the prompts it shows.
struct ScriptedPermissions : shell::PermissionPlatform {
  bool scan = false, connect = false, grant_scan = false, grant_connect = false;
  int prompts = 0;
  state::Async<bool> hasBluetoothScanPermission() override { return state::Async<bool>::ready(scan); }
  state::Async<bool> hasBluetoothConnectPermission() override { return state::Async<bool>::ready(connect); }
  state::Async<bool> requestBluetoothScanPermission() override {
    ++prompts;
    return state::Async<bool>::ready(scan = grant_scan);
  }
  state::Async<bool> requestBluetoothConnectPermission() override {
    ++prompts;
    return state::Async<bool>::ready(connect = grant_connect);
  }
};

TEST_F(JadeStateTest, PermissionsAreAskedOnlyWhenMissingAndARefusalStopsTheSearch) {
  desktop = false;
  auto owned = std::make_unique<ScriptedPermissions>();
  auto* platform = owned.get();
  shell::BrevistoPermissions::instance().register_platform(std::move(owned));
  status.set(Status::jadeBluetoothPermission);
  struct Row {
    bool scan, connect, grant_scan, grant_connect;
    int prompts;
    bool searching;
  };
  for (const Row& r : {Row{false, false, false, true, 1, false},  // scan refused: connect is not asked
                       Row{false, false, true, false, 2, false},  // connect refused
                       Row{false, false, true, true, 2, true},    // both asked and granted
                       Row{true, true, false, false, 0, true}}) { // already granted: no prompt
    *platform = ScriptedPermissions{};
    platform->scan = r.scan;
    platform->connect = r.connect;
    platform->grant_scan = r.grant_scan;
    platform->grant_connect = r.grant_connect;
    jade.givePermissions();
    pump();
    EXPECT_EQ(platform->prompts, r.prompts) << r.scan << r.connect << r.grant_scan << r.grant_connect;
    EXPECT_EQ(jade.permission_requested(), r.searching);
    EXPECT_EQ(jade.rescanning(), r.searching);
  }
  shell::BrevistoPermissions::instance().register_platform(std::make_unique<shell::DesktopPermissionPlatform>());
  // Leaving the page ends the search.
  status.set(Status::noWallet);
  pump();
  EXPECT_FALSE(jade.permission_requested());
  EXPECT_FALSE(jade.rescanning());
}

TEST_F(JadeStateTest, PhoneConnectionThatFailsOrTimesOutShowsWhyAndLeadsBack) {
  desktop = false;
  jade.set_devices({{port("ble:Jade 1", "Jade 1")}});
  status.set(Status::jadeDevices);
  jade.selectDevice("ble:Jade 1");
  EXPECT_EQ(status.value(), Status::jadeConnecting);
  EXPECT_EQ(jade.selected_jade_id(), "ble:Jade 1");
  ASSERT_FALSE(sent().empty());
  jade.set_registration(JadeOnboardingRegistrationState::processing);
  jade.selectDevice("ble:Jade 1");  // a second tap while the login runs
  EXPECT_TRUE(sent().empty());
  EXPECT_TRUE(jade.connect_failure().isEmpty());

  // Time waiting for the user at the device does not count.
  advance(80s);
  jade.set_status(status_msg(pb::From_JadeStatus::AUTH_USER));
  advance(JadeState::kConnectTimeout + 10s);
  EXPECT_TRUE(jade.connect_failure().isEmpty());
  // Silence from a device that is not waiting for the user ends the wait.
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  advance(JadeState::kConnectTimeout - 1s);
  EXPECT_TRUE(jade.connect_failure().isEmpty());
  advance(1s);
  EXPECT_EQ(jade.connect_failure(), "timeout");
  EXPECT_EQ(jade.registration(), JadeOnboardingRegistrationState::idle);
  jade.connectBack();
  EXPECT_EQ(status.value(), Status::jadeDevices);
  EXPECT_TRUE(jade.connect_failure().isEmpty());

  // A failed login (with or without the library's text) is said on the page.
  for (const std::string text : {"", "open failed"}) {
    jade.selectDevice("ble:Jade 1");
    ASSERT_EQ(status.value(), Status::jadeConnecting) << text;
    jade.set_registration(JadeOnboardingRegistrationState::processing);
    pb::From failed;
    if (text.empty()) {
      failed.mutable_login();
    } else {
      failed.mutable_login()->set_error_msg(text);
    }
    reply(failed);
    EXPECT_EQ(jade.connect_failure(), "error") << text;
    EXPECT_EQ(jade.connect_error().toStdString(), text);
    EXPECT_EQ(jade.registration(), JadeOnboardingRegistrationState::idle);
    advance(JadeState::kConnectTimeout + 1s);  // no second failure
    EXPECT_EQ(jade.connect_failure(), "error");
    jade.connectBack();
    EXPECT_EQ(status.value(), Status::jadeDevices);
    EXPECT_EQ(wallet->server_login().value().kind, wallet::ServerLoginState::Kind::logout);
  }

  // The device's work done during the login: the login page, then the wallet.
  jade.selectDevice("ble:Jade 1");
  jade.set_status(status_msg(pb::From_JadeStatus::MASTER_BLINDING_KEY));
  jade.set_status(status_msg(pb::From_JadeStatus::IDLE));
  pump();
  EXPECT_EQ(status.value(), Status::jadeLogin);
  status.set(Status::registered);
  advance(JadeState::kConnectTimeout + 1s);
  EXPECT_TRUE(jade.connect_failure().isEmpty());
}

}  // namespace
}  // namespace app::providers::jade

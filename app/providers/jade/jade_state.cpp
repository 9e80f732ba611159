/*
 * Turns device messages, login changes and page changes into the Jade state the screens show, and
 * moves the page on when a step is complete. set_status(), on_page() and on_server_login() are the
 * three inputs; they share connect_failure_, which stops the connect timer and the automatic move
 * to login once it is set. attach() must run first, since requests and page moves need the wallet
 * and the page. Page moves prompted by device messages are queued and mostly test their conditions
 * again when they run. Watcher counts decide how long rescans and an address check's result live.
 */
#include "app/providers/jade/jade_state.h"

#include "app/providers/shell/permissions.h"
#include "app/state/ui_thread.h"
#include "base/log.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>

namespace app::providers::jade {

namespace log = base::log;
namespace {
constexpr std::string_view kJadeStateTarget = "app::providers::jade";
}  // namespace

// Takes a plain int so that a number without a case here comes back as nullopt, which set_status()
// logs and drops.
std::optional<JadeStatus> status_from(int v) {
  switch (v) {
    case pb::From_JadeStatus::IDLE: return JadeStatus::idle;
    case pb::From_JadeStatus::READ_STATUS: return JadeStatus::readStatus;
    case pb::From_JadeStatus::AUTH_USER: return JadeStatus::authUser;
    case pb::From_JadeStatus::SIGN_TX: return JadeStatus::signTx;
    case pb::From_JadeStatus::MASTER_BLINDING_KEY: return JadeStatus::masterBlindingKey;
    case pb::From_JadeStatus::SIGN_SWAP_OUTPUT: return JadeStatus::signSwapOutput;
    case pb::From_JadeStatus::SIGN_OFFLINE_SWAP: return JadeStatus::signOfflineSwap;
    case pb::From_JadeStatus::SIGN_SWAP: return JadeStatus::signSwap;
    case pb::From_JadeStatus::CONNECTING: return JadeStatus::connecting;
    case pb::From_JadeStatus::SIGN_MESSAGE: return JadeStatus::signMessage;
    default: return std::nullopt;
  }
}

std::string status_name(JadeStatus s) {
  switch (s) {
    case JadeStatus::idle: return "idle";
    case JadeStatus::readStatus: return "readStatus";
    case JadeStatus::authUser: return "authUser";
    case JadeStatus::signTx: return "signTx";
    case JadeStatus::masterBlindingKey: return "masterBlindingKey";
    case JadeStatus::signOfflineSwap: return "signOfflineSwap";
    case JadeStatus::signSwap: return "signSwap";
    case JadeStatus::signSwapOutput: return "signSwapOutput";
    case JadeStatus::connecting: return "connecting";
    case JadeStatus::signMessage: return "signMessage";
  }
  // Reached only by a value outside the enumerators; each one returns above.
  return "idle";
}

// Used for the log line: signTx gives "JadeStatus.signTx()".
std::string status_text(JadeStatus s) { return "JadeStatus." + status_name(s) + "()"; }

// --- the device list ---

int JadeDevicesModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(ports_.size());
}

QVariant JadeDevicesModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
  const auto& p = ports_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case JadeIdRole: return QString::fromStdString(p.jade_id());
    case PortRole: return QString::fromStdString(p.port());
    default: return {};
  }
}

QHash<int, QByteArray> JadeDevicesModel::roleNames() const { return {{JadeIdRole, "jadeId"}, {PortRole, "port"}}; }

void JadeDevicesModel::set(const std::vector<pb::From_JadePorts_Port>& ports) {
  auto same = [](const pb::From_JadePorts_Port& a, const pb::From_JadePorts_Port& b) {
    return a.port() == b.port() && a.jade_id() == b.jade_id();
  };
  // An unchanged list must not reset the model, since a reset makes attached views drop their
  // selection. The comparison goes by position, so the same ports in another order count as a
  // change.
  if (ports.size() == ports_.size() && std::equal(ports.begin(), ports.end(), ports_.begin(), same)) return;
  const int before = rowCount();
  beginResetModel();
  ports_ = ports;
  endResetModel();
  // One device replaced by another resets the rows but leaves the count at 1, so no count signal
  // goes out.
  if (rowCount() != before) emit countChanged();
}

// --- the state ---

JadeState::JadeState(Deps deps, QObject* parent)
    : QObject(parent),
      deps_(std::move(deps)),
      lock_({deps_.clock, [this] { return jade_wallet(); }, [this](const pb::To& to) { send(to); }}),
      one_time_([this] { return authenticate(); }) {
  // Connected once lock_ exists, so the rebuild() in its constructor reaches no listener. That
  // rebuild() already calls jade_wallet(), which therefore has to work while this object is still
  // being constructed.
  connect(&lock_, &JadeLockRepository::changed, this, &JadeState::lockChanged);
}

JadeState::~JadeState() {
  if (connect_timer_) deps_.clock->cancel(*connect_timer_);
  if (rescan_timer_) deps_.clock->cancel(*rescan_timer_);
}

void JadeState::attach(wallet::BrevistoWallet& wallet, PageStatusNotifier& status) {
  wallet_ = &wallet;
  page_ = &status;
  connect(&wallet.server_login(), &state::Notifier::changed, this, &JadeState::on_server_login);
  // Taken before connecting, so on_page() has the current page to compare its first change with.
  last_page_ = status.value();
  connect(&status, &state::Notifier::changed, this, &JadeState::on_page);
}

std::function<void()> JadeState::on_ui(std::function<void()> work) {
  return state::on_ui_thread(alive_, std::move(work));
}

void JadeState::send(const pb::To& to) {
  if (!wallet_) return;
  // A failed send is only logged here. verifyAddress() calls the wallet itself because it has to
  // show the error.
  if (auto sent = wallet_->sendMsg(to); !sent) log::warn(kJadeStateTarget, "jade request not sent: {}", sent.error());
}

void JadeState::set_status(const pb::From_JadeStatus& m) {
  const auto next = status_from(m.status());
  if (!next) {
    // The status keeps its value; the message is dropped.
    log::error(kJadeStateTarget, "unknown jade status: {}", static_cast<int>(m.status()));
    return;
  }
  // A repeated status stops here and so does not restart the connect wait: two CONNECTING messages
  // in a row arm the timer once.
  if (*next == status_) return;
  const JadeStatus previous = status_;
  status_ = *next;
  log::debug(kJadeStateTarget, "jadeStatusProvider: {}", status_text(status_));
  emit statusChanged();
  // The device signed the registration message: the registration is done,
  // and on the desktop the buttons come back at once.
  if (previous == JadeStatus::signMessage && status_ == JadeStatus::idle && deps_.desktop()) {
    set_registration(JadeOnboardingRegistrationState::done);
  }
  update_info_dialog();
  if (connecting_page()) {
    // The device has done its part (PIN, key export): the wallet logs in.
    if (previous == JadeStatus::masterBlindingKey && status_ == JadeStatus::idle && page_ &&
        page_->value() == Status::jadeConnecting && connect_failure_.isEmpty()) {
      // Queued so the page changes after this handler has finished. The page and the failure are
      // tested again inside, as either may have changed by then.
      QMetaObject::invokeMethod(
          this,
          [this] {
            if (page_ && page_->value() == Status::jadeConnecting && connect_failure_.isEmpty()) {
              page_->set(Status::jadeLogin);
            }
          },
          Qt::QueuedConnection);
    }
    // A sign of the device: the wait starts over.
    if (connect_failure_.isEmpty()) arm_connect_timer();
  }
  // The blinding key status may arrive after the registration began; set_registration() makes the
  // same call for the opposite order.
  check_registered();
}

void JadeState::set_devices(const wallet::JadeDevicesState& s) {
  std::vector<pb::From_JadePorts_Port> ports = s.ports;
  if (!deps_.desktop() && !ports.empty()) {
    // The phone-style list keeps the first port that names a Jade.
    std::vector<pb::From_JadePorts_Port> first;
    for (const auto& p : ports) {
      // Lower-cased so that "JADE" and "Jade" both match. Of "Other", "Jade 1" and "Jade 2" only
      // "Jade 1" stays, and with no match the list becomes empty.
      QString id = QString::fromStdString(p.jade_id()).toLower();
      if (id.contains("jade")) {
        first.push_back(p);
        break;
      }
    }
    ports = std::move(first);
  }
  set_ports(ports);
}

void JadeState::set_ports(const std::vector<pb::From_JadePorts_Port>& ports) {
  const bool had = has_devices();
  devices_.set(ports);
  // Signals only the step between empty and not empty; going from one port to two is left to the
  // model's own signals.
  if (had != has_devices()) emit devicesChanged();
  // A device found while the phone-style search runs: on to the list.
  if (has_devices() && page_ && page_->value() == Status::jadeBluetoothPermission && !deps_.desktop()) {
    QMetaObject::invokeMethod(
        this,
        [this] {
          // The user may have left the page, or the device may have gone, before this task runs.
          if (!page_ || page_->value() != Status::jadeBluetoothPermission || !has_devices()) return;
          // Ends the search's hold on the rescan before the page changes; on_page() asks for the
          // same on leaving and then finds nothing to do.
          set_permission_requested(false);
          page_->set(Status::jadeDevices);
        },
        Qt::QueuedConnection);
  }
}

void JadeState::reset_devices() { set_devices({}); }

void JadeState::rebuild_lock() { lock_.rebuild(); }

void JadeState::set_lock_state(const wallet::JadeLockState& s) { lock_.set_state(s); }

QString JadeState::lock_state_name() const {
  // Reads the held state, not lockState(), so an error shows as "error" even when the wallet is
  // not a Jade wallet.
  switch (lock_.held().kind) {
    case wallet::JadeLockState::Kind::locked: return "locked";
    case wallet::JadeLockState::Kind::unlocked: return "unlocked";
    case wallet::JadeLockState::Kind::error: return "error";
  }
  return "locked";
}

void JadeState::dismissUnlockError() { lock_.dismiss_error(); }

void JadeState::set_verify(const wallet::JadeVerifyAddressState& s) {
  // Counts answers off against requests sent. With two checks under way the count is 2: the first
  // answer lowers it to 1 and is ignored, the second lowers it to 0 and is shown. This relies on
  // one answer for each request sent, in order.
  if (verify_pending_ > 0) --verify_pending_;
  // The answer to an earlier check, or to one whose screen has gone.
  if (verify_pending_ > 0 || verify_ != "verifying") return;
  verify_ = s.kind == wallet::JadeVerifyAddressState::Kind::success ? "success" : "error";
  verify_error_ = s.kind == wallet::JadeVerifyAddressState::Kind::error ? s.message : std::string();
  emit verifyChanged();
}

void JadeState::watchVerify() {
  // The first watcher starts from "idle", so a new screen does not show the result of an earlier
  // one.
  if (verify_watchers_++ == 0) resetVerify();
}

void JadeState::unwatchVerify() {
  if (verify_watchers_ == 0) return;
  if (--verify_watchers_ == 0) resetVerify();
}

void JadeState::resetVerify() {
  if (verify_ == "idle") return;
  // verify_pending_ stays as it is: the answer to a dropped check still comes and must be counted
  // off, or it would pass for the next check's answer.
  verify_ = "idle";
  verify_error_.clear();
  emit verifyChanged();
}

void JadeState::verifyAddress(const QString& address) {
  pb::To to;
  to.mutable_jade_verify_address()->set_addr(address.toStdString());
  // A missing wallet takes the same error path as a failed send.
  auto sent = wallet_ ? wallet_->sendMsg(to) : std::expected<void, std::string>(std::unexpected(std::string("no client")));
  if (!sent) {
    // No reply will come: the check ends here, with the reason.
    log::warn(kJadeStateTarget, "jade request not sent: {}", sent.error());
    verify_ = "error";
    verify_error_ = sent.error();
  } else {
    verify_ = "verifying";
    verify_error_.clear();
    // Raised only for a request that went out; counting a failed one would make set_verify() wait
    // for an answer too many.
    ++verify_pending_;
  }
  emit verifyChanged();
}

void JadeState::set_registration(JadeOnboardingRegistrationState s) {
  if (s == registration_) return;
  registration_ = s;
  emit registrationChanged();
  // On the desktop a finished registration makes way for the next one.
  if (deps_.desktop() && s == JadeOnboardingRegistrationState::done) {
    // Written directly after the first signal, so listeners are told of done and then of idle, and
    // registerDevice() can be used again.
    registration_ = JadeOnboardingRegistrationState::idle;
    emit registrationChanged();
  }
  check_registered();
}

QString JadeState::registration_name() const {
  switch (registration_) {
    case JadeOnboardingRegistrationState::idle: return "idle";
    case JadeOnboardingRegistrationState::processing: return "processing";
    case JadeOnboardingRegistrationState::done: return "done";
  }
  return "idle";
}

bool JadeState::registration_enabled() const {
  // No wallet counts as logged out, which is why registerDevice() tests wallet_ separately.
  const bool logged_out = !wallet_ || wallet_->server_login().value().kind == wallet::ServerLoginState::Kind::logout;
  return registration_ == JadeOnboardingRegistrationState::idle && logged_out;
}

void JadeState::registerDevice(const QString& jadeId) {
  if (!wallet_ || !registration_enabled()) return;
  wallet_->login(jadeId.toStdString());
}

// While the device exports its master blinding key during a registration,
// the main page comes up under the activity dialog.
void JadeState::check_registered() {
  if (!page_ || !deps_.desktop()) return;
  // Both halves must hold, and either may come last, so set_status() and set_registration() both
  // call this.
  if (status_ != JadeStatus::masterBlindingKey || registration_ != JadeOnboardingRegistrationState::processing) return;
  // With no callback set, onboarding counts as not shown and the page moves on.
  if (deps_.show_amp_onboarding && deps_.show_amp_onboarding()) return;
  QMetaObject::invokeMethod(
      this, [this] { page_->set(Status::registered); }, Qt::QueuedConnection);
}

void JadeState::update_info_dialog() {
  if (!dialogs_) return;
  if (info_dialog_) {
    // Closed by other means: forgotten.
    bool open = false;
    // info_dialog_ is 0 for none. An id absent from the open list is stale and would keep a new
    // dialog from being shown below.
    for (const auto& d : dialogs_->open()) {
      if (d.toMap().value(QStringLiteral("id")).toInt() == info_dialog_) open = true;
    }
    if (!open) info_dialog_ = 0;
  }
  if (status_ == JadeStatus::idle) {
    if (!info_dialog_) return;
    // Zeroed before close(), so the closing handler below no longer finds its id here.
    const int id = std::exchange(info_dialog_, 0);
    dialogs_->close(id);
    return;
  }
  // One dialog serves a whole run of statuses: going from authUser to signTx keeps the one already
  // open.
  if (info_dialog_ || !dialogs_->mounted()) return;
  const QString kind = deps_.desktop() ? QStringLiteral("jadeInfoDesktop") : QStringLiteral("jadeInfoPhone");
  // The dialog refuses to be closed by the user: it goes when the device is idle again.
  auto closed = dialogs_->show_route(kind, QVariantMap{{QStringLiteral("fixed"), true}},
                                     QStringLiteral("/jadeInfoDialog"), state::DialogService::Layer::root);
  // show_route() hands back only the closing result, so the id is read from the last open entry,
  // before anything else can open.
  const auto open = dialogs_->open();
  if (open.isEmpty()) return;
  const int id = open.back().toMap().value(QStringLiteral("id")).toInt();
  info_dialog_ = id;
  std::weak_ptr<int> alive = alive_;
  closed.then([this, alive, id](const QVariant&) {
    // The id is compared so that the late close of dialog 7 does not forget dialog 8, opened
    // since.
    if (!alive.expired() && info_dialog_ == id) info_dialog_ = 0;
  });
}

bool JadeState::connecting_page() const {
  return page_ && (page_->value() == Status::jadeConnecting || page_->value() == Status::jadeLogin);
}

void JadeState::on_page() {
  const Status now = page_->value();
  if (now == last_page_) return;
  const Status before = last_page_;
  last_page_ = now;
  // The permission step lives with its page.
  if (before == Status::jadeBluetoothPermission) set_permission_requested(false);
  if (now == Status::jadeBluetoothPermission && has_devices() && !deps_.desktop()) {
    // A device is still listed from before: straight on to the list.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (page_ && page_->value() == Status::jadeBluetoothPermission && has_devices()) {
            page_->set(Status::jadeDevices);
          }
        },
        Qt::QueuedConnection);
  }
  // A new attempt starts without the old failure, which would otherwise keep the timer unarmed and
  // block the move to jadeLogin. Coming back from jadeLogin is the same attempt, so its failure
  // stays.
  if (now == Status::jadeConnecting && before != Status::jadeLogin) {
    if (!connect_failure_.isEmpty() || !connect_error_.isEmpty()) {
      connect_failure_.clear();
      connect_error_.clear();
      emit connectChanged();
    }
  }
  if (connecting_page()) {
    // Moving from jadeConnecting to jadeLogin also lands here, so the login gets a full wait of
    // its own.
    if (connect_failure_.isEmpty()) arm_connect_timer();
  } else {
    cancel_connect_timer();
  }
}

void JadeState::on_server_login() {
  // Sent even when registration_ is unchanged, because registration_enabled() also depends on the
  // login state.
  emit registrationChanged();
  if (!wallet_) return;
  const auto login = wallet_->server_login().value();
  // On the desktop the login's success ends the registration too: a later
  // login of a registered wallet has the device sign no message.
  if (login.kind == wallet::ServerLoginState::Kind::login && deps_.desktop() &&
      registration_ == JadeOnboardingRegistrationState::processing) {
    set_registration(JadeOnboardingRegistrationState::done);
  }
  // Errors count only on the two connecting pages, and the first failure stands: an error after a
  // timeout does not replace it.
  if (login.kind != wallet::ServerLoginState::Kind::error || !connecting_page() || !connect_failure_.isEmpty()) return;
  fail_connect(QStringLiteral("error"), QString::fromStdString(login.message.value_or("")));
}

void JadeState::fail_connect(QString failure, QString message) {
  cancel_connect_timer();
  // A non-empty failure is what marks the attempt as stopped; the message may be empty, as it is
  // for a timeout.
  connect_failure_ = std::move(failure);
  connect_error_ = std::move(message);
  log::warn(kJadeStateTarget, "jade connection stopped: {} {}", connect_failure_.toStdString(), connect_error_.toStdString());
  emit connectChanged();
  // The device list takes a new tap again.
  set_registration(JadeOnboardingRegistrationState::idle);
}

void JadeState::arm_connect_timer() {
  // Keeps at most one timer, so each call replaces the remaining wait with a full kConnectTimeout.
  cancel_connect_timer();
  connect_timer_ = deps_.clock->schedule(deps_.clock->now() + kConnectTimeout, on_ui([this] {
                                           connect_timer_.reset();
                                           // The page may have changed between the timer firing
                                           // and this running on the UI thread.
                                           if (!connecting_page() || !connect_failure_.isEmpty()) return;
                                           // The device waits for the user: no time limit on that.
                                           if (status_ != JadeStatus::idle && status_ != JadeStatus::connecting &&
                                               status_ != JadeStatus::readStatus) {
                                             // In authUser, say, the wait is renewed for as long
                                             // as the status lasts; in idle, connecting or
                                             // readStatus the attempt fails instead.
                                             arm_connect_timer();
                                             return;
                                           }
                                           fail_connect(QStringLiteral("timeout"), {});
                                         }));
}

void JadeState::cancel_connect_timer() {
  if (connect_timer_) deps_.clock->cancel(*connect_timer_);
  connect_timer_.reset();
}

void JadeState::connectBack() {
  if (!connecting_page() || connect_failure_.isEmpty() || !page_) return;
  connect_failure_.clear();
  connect_error_.clear();
  emit connectChanged();
  // With connect_failure_ now empty and the page still a connecting one, a login state left at
  // error would be taken by on_server_login() for a new failure.
  if (wallet_) wallet_->server_login().reset();
  // selectDevice() accepts a device only in idle.
  set_registration(JadeOnboardingRegistrationState::idle);
  page_->set(Status::jadeDevices);
}

void JadeState::openImport() {
  if (!page_ || !deps_.enable_jade()) return;
  page_->set(deps_.desktop() ? Status::jadeImport : Status::jadeBluetoothPermission);
}

void JadeState::showDeviceSettings() {
  if (!dialogs_) return;
  dialogs_->show_route(QStringLiteral("jadeDeviceSettings"), {}, QStringLiteral("/jadeDeviceSettings"),
                       state::DialogService::Layer::root);
}

void JadeState::set_permission_requested(bool on) {
  // This test keeps the rescan count balanced: a second "on" would add a watcher that the single
  // "off" never releases.
  if (on == permission_requested_) return;
  permission_requested_ = on;
  // The search runs while the permission page shows its spinner.
  if (on) {
    watchRescan();
  } else {
    unwatchRescan();
  }
  emit permissionChanged();
}

void JadeState::givePermissions() {
  // Emptied first, so that only a device found from now on moves the page to the list.
  reset_devices();
  auto& permissions = shell::BrevistoPermissions::instance();
  // Each question is asked only when its permission is missing; a refusal stops here.
  auto ask = [&permissions](bool scan) {
    auto has = scan ? permissions.hasBluetoothScanPermission() : permissions.hasBluetoothConnectPermission();
    return has.chain([&permissions, scan](const bool& granted) {
      if (granted) return state::Async<bool>::ready(true);
      return scan ? permissions.requestBluetoothScanPermission() : permissions.requestBluetoothConnectPermission();
    });
  };
  std::weak_ptr<int> alive = alive_;
  ask(true)
      .chain([ask](const bool& scan) { return scan ? ask(false) : state::Async<bool>::ready(false); })
      .then([this, alive](const bool& granted) {
        if (alive.expired()) return;
        if (!granted) {
          log::warn(kJadeStateTarget, "Bluetooth permission refused");
          return;
        }
        // The user may have left the page while the questions were open; a search started then
        // would have no page to end it.
        if (page_ && page_->value() == Status::jadeBluetoothPermission) set_permission_requested(true);
      });
}

void JadeState::selectDevice(const QString& jadeId) {
  if (!wallet_ || !page_ || registration_ != JadeOnboardingRegistrationState::idle || jadeId.isEmpty()) return;
  selected_ = jadeId.toStdString();
  emit selectedChanged();
  // The page is set before the login starts: on_page() clears the old failure and arms the timer,
  // and on_server_login() would ignore an error reported off the connecting pages.
  page_->set(Status::jadeConnecting);
  wallet_->login(selected_);
}

void JadeState::watchRescan() {
  // Only the first watcher starts the rescans, with one at once; later ones just raise the count.
  if (rescan_watchers_++ > 0) return;
  emit rescanChanged();
  if (wallet_) wallet_->jadeRescan();
  arm_rescan();
}

void JadeState::unwatchRescan() {
  // A surplus call is ignored, so the count cannot fall below zero.
  if (rescan_watchers_ == 0) return;
  if (--rescan_watchers_ > 0) return;
  if (rescan_timer_) deps_.clock->cancel(*rescan_timer_);
  rescan_timer_.reset();
  emit rescanChanged();
}

void JadeState::arm_rescan() {
  // Replaces the stored id without cancelling it, so callers must hold no running timer:
  // watchRescan() comes here from zero watchers, the tick after clearing its own.
  rescan_timer_ = deps_.clock->schedule(deps_.clock->now() + kRescanEvery, on_ui([this] {
                                          rescan_timer_.reset();
                                          // A tick already on its way to the UI thread can still
                                          // arrive after the last watcher has gone.
                                          if (rescan_watchers_ == 0) return;
                                          if (wallet_) wallet_->jadeRescan();
                                          arm_rescan();
                                        }));
}

state::Async<bool> JadeState::authenticate() {
  // Refused at once without a wallet, and the in-progress flag is never raised.
  if (!wallet_) return state::Async<bool>::ready(false);
  auth_in_progress_ = true;
  emit authChanged();
  std::weak_ptr<int> alive = alive_;
  return wallet_->isAuthenticated().map([this, alive](const bool& ok) {
    // With this object gone the flag is left alone, but the answer still reaches the caller.
    if (alive.expired()) return ok;
    auth_in_progress_ = false;
    emit authChanged();
    return ok;
  });
}

}  // namespace app::providers::jade

#pragma once
// The app's side of a Jade hardware wallet: what the device is doing (its
// activity dialog stays open while it works), the devices found with the
// rescan every second while a device list is shown, the lock state of a Jade
// wallet with its 300-second lock timer, the address check on the device,
// the registration of a new Jade wallet and the one-time authorisation
// before trading. The library does the talking to the device; this state
// sends its requests and follows its replies (QML: `App.jade`).
#include "app/providers/jade/jade_lock_repository.h"
#include "app/providers/jade/jade_one_time_authorization.h"
#include "app/providers/page_status.h"
#include "app/providers/wallet/brevisto_wallet.h"
#include "app/providers/wallet/services.h"
#include "app/state/dialog_service.h"
#include "brevisto_common/ws/clock.h"

#include <QAbstractListModel>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app::providers::jade {

namespace pb = ::brevisto::proto;
using wallet::JadeOnboardingRegistrationState;

enum class JadeStatus {
  idle,
  readStatus,
  authUser,
  signTx,
  masterBlindingKey,
  signOfflineSwap,
  signSwap,
  signSwapOutput,
  connecting,
  signMessage
};
// None for a protocol value the app does not know.
std::optional<JadeStatus> status_from(int protocol_value);
std::string status_name(JadeStatus s);  // "idle", "signTx", ...
std::string status_text(JadeStatus s);  // "JadeStatus.signTx()"

// The devices found, one row per port: jadeId and port.
class JadeDevicesModel : public QAbstractListModel {
  Q_OBJECT
  Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
 public:
  enum Role { JadeIdRole = Qt::UserRole + 1, PortRole };
  using QAbstractListModel::QAbstractListModel;
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  // Rows are kept by port name, so a refresh of the same devices moves nothing.
  void set(const std::vector<pb::From_JadePorts_Port>& ports);
  const std::vector<pb::From_JadePorts_Port>& ports() const { return ports_; }

 signals:
  void countChanged();

 private:
  std::vector<pb::From_JadePorts_Port> ports_;
};

class JadeState : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString status READ status_value NOTIFY statusChanged)
  Q_PROPERTY(bool working READ working NOTIFY statusChanged)
  Q_PROPERTY(QObject* devices READ devices_object CONSTANT)
  Q_PROPERTY(bool hasDevices READ has_devices NOTIFY devicesChanged)
  Q_PROPERTY(QString lockState READ lock_state_name NOTIFY lockChanged)
  Q_PROPERTY(QString lockError READ lock_error NOTIFY lockChanged)
  Q_PROPERTY(QString verifyState READ verify_state_name NOTIFY verifyChanged)
  Q_PROPERTY(QString verifyError READ verify_error NOTIFY verifyChanged)
  // The wallet is kept on a Jade (the stored record names a device).
  Q_PROPERTY(bool jadeWallet READ jade_wallet NOTIFY lockChanged)
  // A Jade wallet whose device must be unlocked before it can sign: the
  // order buttons read "UNLOCK" and ask for the unlock instead.
  Q_PROPERTY(bool locked READ locked NOTIFY lockChanged)
  Q_PROPERTY(QString registration READ registration_name NOTIFY registrationChanged)
  Q_PROPERTY(bool registrationEnabled READ registration_enabled NOTIFY registrationChanged)
  Q_PROPERTY(bool rescanning READ rescanning NOTIFY rescanChanged)
  Q_PROPERTY(bool authInProgress READ auth_in_progress NOTIFY authChanged)
  // Whether Jade wallets are offered at all (the start-up flag).
  Q_PROPERTY(bool enabled READ enabled CONSTANT)
  // Phone-style onboarding: the permissions were given and the search runs.
  Q_PROPERTY(bool permissionRequested READ permission_requested NOTIFY permissionChanged)
  // The device picked on the phone-style list ("" when none).
  Q_PROPERTY(QString selectedJadeId READ selected_jade_id NOTIFY selectedChanged)
  // Why the phone-style connection stopped: "" while it runs, "error" (the
  // login failed; `connectError` holds the library's text, possibly empty)
  // or "timeout" (no answer from the device or the login in time).
  Q_PROPERTY(QString connectFailure READ connect_failure NOTIFY connectChanged)
  Q_PROPERTY(QString connectError READ connect_error NOTIFY connectChanged)

 public:
  static constexpr std::chrono::seconds kLockAfter = JadeLockRepository::kLockAfter;
  static constexpr std::chrono::seconds kRescanEvery{1};
  // How long the phone-style connection waits without any sign of the device
  // or an answer to the login; time spent waiting for the user at the
  // device (PIN, key export, signing) does not count.
  static constexpr std::chrono::seconds kConnectTimeout{90};

  struct Deps {
    std::shared_ptr<brevisto_common::ws::Clock> clock;
    std::function<bool()> is_jade_wallet;       // the stored record has a Jade id
    std::function<bool()> show_amp_onboarding;  // the record's showAmpOnboarding
    std::function<bool()> desktop = [] { return true; };
    std::function<bool()> enable_jade = [] { return true; };
  };
  explicit JadeState(Deps deps, QObject* parent = nullptr);
  ~JadeState() override;

  // The facade and the page status, once they exist.
  void attach(wallet::BrevistoWallet& wallet, PageStatusNotifier& status);
  // Where the activity dialog opens (it stays while the device works).
  void set_dialogs(state::DialogService& dialogs) { dialogs_ = &dialogs; }

  // --- from the dispatcher ---
  void set_status(const pb::From_JadeStatus& m);
  void set_devices(const wallet::JadeDevicesState& s);
  void reset_devices();
  // The list as it is shown, after the phone-style narrowing.
  void set_ports(const std::vector<pb::From_JadePorts_Port>& ports);
  void set_lock_state(const wallet::JadeLockState& s);
  void set_verify(const wallet::JadeVerifyAddressState& s);
  void set_registration(JadeOnboardingRegistrationState s);

  // --- what the screens and the trading code call ---
  // The lock state that signing code reads first, and its unlock request.
  JadeLockRepository& lock_repository() { return lock_; }
  // The authorisation of trading actions, kept while a trading screen watches it.
  JadeOneTimeAuthorization& one_time_authorization() { return one_time_; }
  // Asks the device to unlock and restarts the lock timer; a wallet that is
  // not a Jade wallet sends nothing.
  Q_INVOKABLE void refreshLockState() { lock_.refreshJadeLockState(); }
  // The unlock error has been shown: back to locked.
  Q_INVOKABLE void dismissUnlockError();
  // A device list is shown (counted): rescans at once and every second
  // while at least one is.
  Q_INVOKABLE void watchRescan();
  Q_INVOKABLE void unwatchRescan();
  // Logs in with the device as a new wallet (REGISTER).
  Q_INVOKABLE void registerDevice(const QString& jadeId);
  // The first-launch Jade button: the desktop import page.
  Q_INVOKABLE void openImport();
  // The settings' "Jade device" row: the devices connected now, over the
  // settings dialog.
  Q_INVOKABLE void showDeviceSettings();
  // Phone-style: asks for the Bluetooth permissions (scan, then connect);
  // once both are granted the search for devices starts.
  Q_INVOKABLE void givePermissions();
  // Phone-style: a tap on a listed device: connect and log in with it.
  Q_INVOKABLE void selectDevice(const QString& jadeId);
  // Phone-style: the way back from a connection that failed or timed out,
  // to the device list.
  Q_INVOKABLE void connectBack();
  // Asks the device to show `address` (the last receive address).
  Q_INVOKABLE void verifyAddress(const QString& address);
  // A screen with the address check is shown (counted). The check's outcome
  // lives only while one is: the last one gone, it is idle again and a
  // reply still on its way is dropped.
  Q_INVOKABLE void watchVerify();
  Q_INVOKABLE void unwatchVerify();
  // The shown address changed: an outcome about the previous one goes.
  Q_INVOKABLE void resetVerify();
  // The lock state as a new wallet starts it: locked for a Jade wallet (its
  // timer running), unlocked otherwise.
  void rebuild_lock();
  // The user's check (PIN or stored phrase) with `authInProgress` raised
  // while it runs; its answer is not kept here (the one-time authorisation
  // keeps a success while a trading screen watches it).
  state::Async<bool> authenticate();

  JadeStatus status() const { return status_; }
  QString status_value() const { return QString::fromStdString(status_name(status_)); }
  bool working() const { return status_ != JadeStatus::idle; }
  JadeDevicesModel& devices() { return devices_; }
  QObject* devices_object() { return &devices_; }
  bool has_devices() const { return devices_.rowCount() > 0; }
  const wallet::JadeLockState& lock_state() const { return lock_.held(); }
  QString lock_state_name() const;
  QString lock_error() const { return QString::fromStdString(lock_.held().message); }
  QString verify_state_name() const { return QString::fromStdString(verify_); }
  QString verify_error() const { return QString::fromStdString(verify_error_); }
  bool jade_wallet() const { return deps_.is_jade_wallet && deps_.is_jade_wallet(); }
  bool locked() const { return !lock_.unlocked(); }
  JadeOnboardingRegistrationState registration() const { return registration_; }
  QString registration_name() const;
  bool registration_enabled() const;
  bool rescanning() const { return rescan_watchers_ > 0; }
  bool auth_in_progress() const { return auth_in_progress_; }
  bool enabled() const { return deps_.enable_jade(); }
  bool permission_requested() const { return permission_requested_; }
  QString selected_jade_id() const { return QString::fromStdString(selected_); }
  QString connect_failure() const { return connect_failure_; }
  QString connect_error() const { return connect_error_; }
  // Whether the activity dialog is open.
  bool info_dialog_open() const { return info_dialog_ != 0; }

 signals:
  void statusChanged();
  void devicesChanged();
  void lockChanged();
  void verifyChanged();
  void registrationChanged();
  void rescanChanged();
  void authChanged();
  void permissionChanged();
  void selectedChanged();
  void connectChanged();

 private:
  void arm_rescan();
  void check_registered();
  void update_info_dialog();
  void on_page();
  void on_server_login();
  void set_permission_requested(bool on);
  void arm_connect_timer();
  void cancel_connect_timer();
  void fail_connect(QString failure, QString message);
  bool connecting_page() const;
  void send(const pb::To& to);
  // Runs `work` on the UI thread, unless this state has gone meanwhile.
  std::function<void()> on_ui(std::function<void()> work);

  Deps deps_;
  wallet::BrevistoWallet* wallet_ = nullptr;
  PageStatusNotifier* page_ = nullptr;
  JadeStatus status_ = JadeStatus::idle;
  JadeDevicesModel devices_;
  JadeLockRepository lock_;
  JadeOneTimeAuthorization one_time_;
  std::string verify_ = "idle";
  std::string verify_error_;
  int verify_watchers_ = 0;
  // Checks sent whose reply has not come back; replies come in order, so
  // only the last one answers the check on screen.
  int verify_pending_ = 0;
  JadeOnboardingRegistrationState registration_ = JadeOnboardingRegistrationState::idle;
  int rescan_watchers_ = 0;
  std::optional<std::uint64_t> rescan_timer_;
  bool auth_in_progress_ = false;
  state::DialogService* dialogs_ = nullptr;
  int info_dialog_ = 0;
  bool permission_requested_ = false;
  std::string selected_;
  QString connect_failure_;
  QString connect_error_;
  std::optional<std::uint64_t> connect_timer_;
  Status last_page_ = Status::walletLoading;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace app::providers::jade

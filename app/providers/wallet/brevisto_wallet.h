#pragma once
// The client facade: starts the client, sends every request, pumps every
// reply into the one dispatcher, and offers the wallet flows of the screens.
#include "app/bre_visto_client_ffi/reply_port.h"
#include "app/models/client_ffi.h"
#include "app/providers/app_lifecycle.h"
#include "app/providers/page_status.h"
#include "app/providers/wallet/login_state.h"
#include "app/providers/wallet/services.h"
#include "app/state/after_event_queue.h"
#include "app/state/stream.h"

#include <QObject>

#include <expected>
#include <map>
#include <memory>
#include <vector>

namespace app::providers::wallet {

// The facade's phrase in memory.
class MnemonicRepository {
 public:
  const std::string& value() const { return value_; }
  void set(std::string v) { value_ = std::move(v); }
  void clear() { value_.clear(); }
  std::vector<std::string> split() const;

 private:
  std::string value_;
};

using providers::AppLifecycleState;

class BrevistoWallet : public QObject {
  Q_OBJECT
  Q_PROPERTY(QObject* serverLogin READ server_login_object CONSTANT)
  Q_PROPERTY(QObject* serverConnection READ server_connection_object CONSTANT)

 public:
  static constexpr const char* kVersion = "1.9.2+5033";
  static constexpr const char* kBitcoinAssetId = "0000000000000000000000000000000000000000000000000000000000000000";

  struct Deps {
    state::AfterEventQueue& after_event;
    PageStatusNotifier& page_status;
    UiStateArgsProvider& ui_state_args;
    models::Lib& lib;
    WalletServices& wallet;
    MarketServices& market;
    SettingsServices& settings;
    UiServices& ui;
    QString work_dir;
  };

  BrevistoWallet(Deps deps, QObject* parent = nullptr);
  ~BrevistoWallet() override;

  // --- start, send and the reply pump ---
  // Answers with the error text when the start failed.
  Async<std::optional<std::string>> startClient();
  std::expected<void, std::string> sendMsg(const pb::To& to);
  void addAsset(const pb::Asset& asset);
  void processPendingPushMessages();
  Q_INVOKABLE void notifyListeners();

  models::LibClientId& client_id() { return client_id_; }
  models::LibClientStateNotifier& client_state() { return client_state_; }
  state::Stream<pb::From>& replies() { return replies_; }
  state::Stream<std::string>& links() { return links_; }
  MnemonicRepository& mnemonic() { return mnemonic_; }
  ServerLoginNotifier& server_login() { return server_login_; }
  LoginStateNotifier& login_state() { return login_state_; }
  ServerConnectionNotifier& server_connection() { return server_connection_; }
  state::ValueNotifier<bool>& sync_complete() { return sync_complete_; }
  // Why the library does not reach the wallet's Electrum server, in its
  // words; empty while it does.
  state::ValueNotifier<ElectrumError>& electrum_error() { return electrum_error_; }

  // --- the dispatcher ---
  // Runs the case of one reply up to its first wait; an error ends the case.
  std::expected<void, std::string> recvMsg(const pb::From& from);

  // --- login and connection ---
  void login(const std::string& jadeId = {}, const std::string& mnemonic = {});
  void sendProxySettings(const pb::To_ProxySettings& proxy);
  pb::To_NetworkSettings getNetworkSettings() const;
  void sendNetworkSettings();
  void handleLogin(const pb::From_Login& reply);
  Async<Done> unlockWallet();
  Async<bool> isAuthenticated();
  bool validateMnemonic(const std::string& phrase);
  void loginAndLoadMainPage();
  void logout();
  void cleanupConnectionStates();
  void cleanAppStates();
  void handleAppStateChange(AppLifecycleState state);

  // --- wallet flows ---
  void setLicenseAccepted();
  Async<Done> setReviewLicenseCreateWallet();
  void setReviewLicenseImportWallet();
  void startMnemonicImport();
  std::optional<std::string> getNewMnemonic();
  void setNewWalletPinWelcome();
  Async<Done> newWalletBiometricPrompt();
  void importMnemonic(const std::string& phrase);
  void setImportWalletResult(bool success);
  Async<Done> setPinWelcome();
  Async<Done> setImportWalletBiometricPrompt();
  Async<bool> walletBiometricSkip();
  Async<bool> walletBiometricEnable();
  void newWalletBackupPrompt();
  void backupNewWalletEnable();
  std::vector<std::string> getMnemonicWords() const { return mnemonic_.split(); }
  void backupNewWalletCheck(unsigned seed);
  void backupNewWalletSelect(int position, int index);
  void backupNewWalletVerify();
  const std::map<int, std::vector<std::string>>& backupCheckChoices() const { return backup_choices_; }
  // Each request carries the id its reply echoes.
  bool sendEncryptPin(const std::string& pin, std::uint64_t request_id);
  bool sendDecryptPin(const std::string& pin, std::uint64_t request_id);
  Async<bool> disablePinProtection();
  Async<Done> settingsEnableBiometric();
  Async<Done> settingsDisableBiometric();
  void settingsViewPage();
  void settingsViewAboutUs();
  Async<Done> settingsViewBackup();
  Async<Done> settingsDeletePromptConfirm();
  Async<Done> deleteWalletAndCleanup();

  // --- back navigation and wallet requests ---
  Q_INVOKABLE bool goBack();
  void showTxDetails(const pb::TransItem& item);
  void showSwapTxDetails(const pb::TransItem& item);
  void openTxUrl(const std::string& txid, bool liquid, bool unblinded);
  // Whether the request reached the library.
  bool createTx(const pb::CreateTx& request);
  // Sends the broadcast of the created transaction with the request id its
  // result echoes; false when it could not be handed to the library.
  bool assetSendConfirmCommon(const pb::CreatedTx& created, std::uint64_t requestId = 0);
  std::string commonAddrErrorStr(const std::string& address);
  // addrType: bre_visto_client_ffi::AddrType (1 Bitcoin, 2 Liquid).
  bool isAddrTypeValid(const std::string& address, int addrType);
  void selectPaymentPage();
  void selectAssetReceive(pb::Account account);
  // Asks for a new receive address of the account with the request id its
  // reply echoes; false when it could not be handed to the library.
  bool toggleRecvAddrType(pb::Account account, std::uint64_t requestId = 0);
  void editTxMemo();
  void loadUtxos(pb::Account account);
  void loadAddresses(pb::Account account);
  void jadeRescan();
  // Asks whether the AMP ID is registered for the asset, with the request
  // id its answer echoes; false when it could not be handed to the library.
  bool checkGaidStatus(const std::string& ampId, const std::string& assetId, std::uint64_t requestId = 0);
  // `requestId` (not 0) is echoed in the reply.
  void getPegOutAmount(std::optional<std::int64_t> send, std::optional<std::int64_t> recv, double feeRate,
                       std::uint64_t requestId = 0);

 signals:
  void changed();
  // A client is about to start: nothing sent to the one before is answered.
  void clientStarting();

 private:
  QObject* server_login_object() { return &server_login_; }
  QObject* server_connection_object() { return &server_connection_; }

  void send(const pb::To& to);
  void on_posted(std::optional<std::int64_t> value);
  void dispatch(const pb::From& from);
  Async<Done> addBtcAsset();
  Async<bool> registerWallet(bool biometric);
  bool validSelectedWords() const;
  void setPage(Status s) { deps_.page_status.set(s); }
  static bool desktop();

  // Dispatcher cases that need more than a line.
  void handleServerStatus(const pb::ServerStatus& m);
  void handleWalletLoaded();
  std::expected<void, std::string> handleSendResult(const pb::From_SendResult& m);
  std::expected<void, std::string> handleBlindedValues(const pb::From_BlindedValues& m);
  void handleAssetDetails(const pb::From_AssetDetails& m);
  void handleGaidStatus(const pb::From_GaidStatus& m);
  void handleStartOrder(const pb::From_StartOrder& m);
  void handleSignerRequest(const pb::From_SignerRequest& m);
  void handleSessionRemoved(const pb::From_SessionRemoved& m);

  Deps deps_;
  models::LibClientId client_id_;
  models::LibClientStateNotifier client_state_;
  ServerLoginNotifier server_login_;
  LoginStateNotifier login_state_;
  ServerConnectionNotifier server_connection_;
  state::ValueNotifier<bool> sync_complete_{"syncCompleteStateProvider", false};
  state::ValueNotifier<ElectrumError> electrum_error_{"electrumErrorProvider", {}};
  state::Stream<pb::From> replies_;
  state::Stream<std::string> links_;
  std::optional<state::Stream<pb::From>::Id> dispatch_subscription_;
  std::unique_ptr<bre_visto_client_ffi::ReplyPort> port_;
  MnemonicRepository mnemonic_;
  std::map<int, std::vector<std::string>> backup_choices_;
  std::map<int, int> backup_selections_;
  std::vector<std::string> pending_push_;
  bool started_ = false;
};

// `wallet->sendMsg(to)`; without a wallet, the facade's refusal of a
// client that was never started.
std::expected<void, std::string> send_through(BrevistoWallet* wallet, const pb::To& to);

}  // namespace app::providers::wallet

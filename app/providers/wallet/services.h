#pragma once
// What the bridge needs of the app's other state subsystems (wallet and
// payment state, markets and swaps, settings and services, the shell and the
// shared dialogs). Each is a small interface whose operations default to
// doing nothing, so the bridge runs before those subsystems exist; they plug
// in by overriding. The values handed over are the protocol messages
// themselves or the small families below.
#include "app/brevisto_protobuf/messages.h"
#include "app/state/async.h"
#include "app/state/family.h"
#include "app/state/notifier.h"
#include "base/number_text.h"

#include <QByteArray>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app::providers::wallet {

namespace pb = ::brevisto::proto;
using state::Async;
using state::Done;

// --- values handed to the other subsystems ---

struct AccountAsset {
  pb::Account account = pb::REG;
  std::string assetId;
  bool operator==(const AccountAsset&) const = default;
  std::string text() const;
};

struct ReceiveAddress {
  pb::Account account = pb::REG;
  std::string recvAddress;
  // The request it answers (0 when it named none), and why no address
  // could be handed out.
  std::uint64_t requestId = 0;
  std::string errorMsg;
  std::string text() const;
};

struct CreateTxState {
  enum class Kind { empty, creating, created, error } kind = Kind::empty;
  pb::CreatedTx createdTx;
  std::string errorMsg;
  // The request a result answers (0 when it named none).
  std::uint64_t requestId = 0;
  std::string text() const;
};

struct SendTxState {
  enum class Kind { empty, sending } kind = Kind::empty;
  std::string text() const;
};

// The load states of outputs, addresses and transactions.
struct LoadState {
  enum class Kind { initial, loading, data, error } kind = Kind::initial;
  std::string family;
  std::string errorMsg;
  std::string text() const;
};

struct JadeDevicesState {
  std::vector<pb::From_JadePorts_Port> ports;  // empty: unavailable
  std::string text() const;
};

struct JadeLockState {
  enum class Kind { locked, unlocked, error } kind = Kind::locked;
  std::string message;
  std::string text() const;
};

struct JadeVerifyAddressState {
  enum class Kind { success, error } kind = Kind::success;
  std::string message;
  std::string text() const;
};

enum class JadeOnboardingRegistrationState { idle, processing, done };
std::string value_text_of(JadeOnboardingRegistrationState s);

enum class FirstLaunchStateType { empty, createWallet, importWallet };

// The PIN data of a set-up reply. Never logged: it carries the salt.
struct PinDataState {
  enum class Kind { empty, data, error } kind = Kind::empty;
  std::string salt, encryptedData, pinIdentifier, hmac;
  std::string message;
  // The request answered (0 when the reply named none).
  std::uint64_t request_id = 0;
  std::string text() const;  // without the secret fields
};

// The result of a PIN unlock. Never logged: it carries the phrase.
struct PinDecryptedData {
  bool success = false;
  std::string mnemonic;
  std::optional<pb::From_DecryptPin_Error> error;
  // The request answered (0 when the reply named none).
  std::uint64_t request_id = 0;
  std::string text() const;  // without the phrase
};

struct AssetDetailsStats {
  std::int64_t issuedAmount = 0, burnedAmount = 0, offlineAmount = 0;
  bool hasBlindedIssuances = false;
};
struct AssetDetailsData {
  std::string assetId;
  std::optional<AssetDetailsStats> stats;
  std::optional<std::string> chartUrl;
  std::string text() const;
};

struct StartOrderError {
  std::string error;
  std::int64_t orderId = 0;
  std::string text() const;
};

struct PegOutEditFeeRateResult {
  bool success = true;
  std::string error;
  // The fee bump it answers (0 when it named none).
  std::uint64_t requestId = 0;
  std::string text() const;
};

enum class AutosignFallthrough { emptyPayload, unknownAsset, nonPositiveQuantity, missingPrice, overLimit };
std::string autosign_fallthrough_text(AutosignFallthrough r);

struct PinDialogArgs {
  enum class IconType { unlock, disable } iconType = IconType::unlock;
  bool showBackButton = true;
  std::optional<std::string> title;
};

// The stored app settings the bridge reads.
enum class SettingsNetworkType { blockstream, brevisto, personal, brevistoChina };
struct BrevistoSettings {
  bool licenseAccepted = false;
  std::string mnemonicEncrypted;  // bytes; empty when none
  std::string jadeId;
  std::string phoneKey;
  bool useBiometricProtection = false;
  bool usePinProtection = false;
  PinDataState pinDataState;
  SettingsNetworkType settingsNetworkType = SettingsNetworkType::brevisto;
  std::string networkHost;
  int networkPort = 0;
  bool networkUseTLS = false;
  bool showAmpOnboarding = false;
};

// Text of a value handed over, for the log and for tests.
template <class T>
std::string arg_text(const T& v) {
  if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
    return v.ShortDebugString();
  } else if constexpr (std::is_same_v<T, Done>) {
    return "";
  } else if constexpr (std::is_same_v<T, double>) {
    return base::double_text(v);
  } else if constexpr (std::is_same_v<T, JadeOnboardingRegistrationState>) {
    return value_text_of(v);
  } else {
    return state::value_text(v);
  }
}

// --- the interfaces: (operation, argument type) ---

#define BREVISTO_WALLET_OPS(X)                                            \
  X(resetDefaultAccounts, Done)                                           \
  X(insertAccountAsset, AccountAsset)                                     \
  X(resetAssets, Done)                                                    \
  X(addAsset, pb::Asset)                                                  \
  X(updateBalances, pb::From_BalanceUpdate)                               \
  X(resetBalances, Done)                                                  \
  X(insertAmpAssets, pb::From_AmpAssets)                                  \
  X(updatedTxsUpdate, pb::From_UpdatedTxs)                                \
  X(updatedTxsRemove, pb::From_RemovedTxs)                                \
  X(allTxsRemove, pb::From_RemovedTxs)                                    \
  X(allTxsUpdateList, pb::From_LoadTransactions)                          \
  X(resetAllTxs, Done)                                                    \
  X(setLiquidAssetId, std::string)                                        \
  X(setTetherAssetId, std::string)                                        \
  X(setEurxAssetId, std::string)                                          \
  X(setCurrentReceiveAddress, ReceiveAddress)                             \
  X(setCreateTxState, CreateTxState)                                      \
  X(setSendTxState, SendTxState)                                          \
  X(setLoadUtxosState, LoadState)                                         \
  X(setLoadAddressesState, LoadState)                                     \
  X(setLoadTransactionsState, LoadState)                                  \
  X(resetLoadTransactionsState, Done)                                     \
  X(showTransaction, pb::TransItem)                                       \
  X(setCurrentTxPopupItem, std::string)                                   \
  X(newBlock, Done)                                                       \
  X(newTx, Done)                                                          \
  X(setPortfolioPrices, pb::From_PortfolioPrices)

#define BREVISTO_MARKET_OPS(X)                                            \
  X(allPegsUpdate, pb::From_UpdatedPegs)                                  \
  X(pegOrderFeesSetState, pb::From_UpdatedPegs)                           \
  X(resetAllPegs, Done)                                                   \
  X(resetPegOrderFees, Done)                                              \
  X(pegSubscribedValue, pb::From_SubscribedValue)                         \
  X(pegStop, Done)                                                        \
  X(onPegOutAmountReceived, pb::From_PegOutAmount)                        \
  X(setSwapNetworkError, std::string)                                     \
  X(pegOutEditFeeRateResult, PegOutEditFeeRateResult)                     \
  X(setPegInMinimumAmount, std::int64_t)                                  \
  X(setPegOutMinimumAmount, std::int64_t)                                 \
  X(setPegInServerFeePercent, double)                                     \
  X(setPegOutServerFeePercent, double)                                    \
  X(setBitcoinFeeRates, pb::ServerStatus)                                 \
  X(getPegOutAmount, Done)                                                \
  X(insertAssetDetails, AssetDetailsData)                                 \
  X(setMarkets, pb::From_MarketList)                                      \
  X(addMarketInfo, pb::MarketInfo)                                        \
  X(removeAssetPair, pb::AssetPair)                                       \
  X(setPublicOrders, pb::From_PublicOrders)                               \
  X(publicOrderCreated, pb::PublicOrder)                                  \
  X(removePublicOrder, pb::OrderId)                                       \
  X(setMarketPrice, pb::From_MarketPrice)                                 \
  X(setMinMarketAmounts, pb::From_MinMarketAmounts)                       \
  X(setOwnOrders, pb::From_OwnOrders)                                     \
  X(ownOrderCreated, pb::OwnOrder)                                        \
  X(removeOwnOrder, pb::OrderId)                                          \
  X(setOrderSubmit, pb::From_OrderSubmit)                                 \
  X(setOrderEdit, pb::GenericResponse)                                    \
  X(setOrderCancel, pb::GenericResponse)                                  \
  X(setQuote, pb::From_Quote)                                             \
  X(setAcceptQuote, pb::From_AcceptQuote)                                 \
  X(resetPreviewOrderQuote, Done)                                         \
  X(resetMarketStartOrder, Done)                                          \
  X(setStartOrder, pb::From_StartOrder)                                   \
  X(setStartOrderError, StartOrderError)                                  \
  X(setChartsData, pb::From_ChartsSubscribe)                              \
  X(updateChartsData, pb::From_ChartsUpdate)                              \
  X(setMarketHistoryTotal, std::int64_t)                                  \
  X(loadHistory, pb::From_LoadHistory)                                    \
  X(historyUpdated, pb::From_HistoryUpdated)

#define BREVISTO_SETTINGS_OPS(X)                                          \
  X(setConversionRates, pb::From_ConversionRates)                         \
  X(setJadeDevices, JadeDevicesState)                                     \
  X(resetJadeDevices, Done)                                               \
  X(setJadeLockState, JadeLockState)                                      \
  X(setJadeVerifyAddressState, JadeVerifyAddressState)                    \
  X(setJadeStatus, pb::From_JadeStatus)                                   \
  X(setJadeOnboardingRegistration, JadeOnboardingRegistrationState)       \
  X(setDescriptors, pb::From_Login_LoginInfo)                             \
  X(resetWalletDescriptors, Done)                                         \
  X(setAmpId, std::string)                                                \
  X(resetAmpId, Done)                                                     \
  X(setFirstLaunchEmpty, Done)                                            \
  X(resetFirstLaunchState, Done)                                          \
  X(setGaidStatus, pb::From_GaidStatus)                                   \
  X(addNotification, pb::From_SignerRequest)                              \
  X(cancelNotification, std::string)                                      \
  X(replaceSessions, pb::From_SessionList)                                \
  X(addSession, pb::Session)                                              \
  X(removeSessions, std::string)                                          \
  X(removeAutosign, std::string)                                          \
  X(resetPinCounter, Done)                                                \
  X(requestTxFromBackend, Done)                                           \
  X(notificationTxsUpdated, pb::From_UpdatedTxs)                          \
  X(notificationTxShown, pb::TransItem)                                   \
  X(setUniversalLinkResult, std::string)                                  \
  X(setJadeId, std::string)                                               \
  X(setLicenseAccepted, Done)                                             \
  X(setMnemonicEncrypted, std::string)                                    \
  X(activateBiometricProtection, Done)                                    \
  X(setUseBiometricProtection, bool)                                      \
  X(deactivatePinProtection, std::string)

#define BREVISTO_DECLARE_OP(name, Arg) virtual void name(const Arg&) {}

class WalletServices {
 public:
  virtual ~WalletServices() = default;
  BREVISTO_WALLET_OPS(BREVISTO_DECLARE_OP)
  virtual std::map<std::string, double> portfolioPrices() const { return {}; }
  virtual std::map<std::string, pb::Asset> assetMap() const { return {}; }
  // The assets in the order they arrived.
  virtual std::vector<pb::Asset> assetList() const { return {}; }
  virtual std::string liquidAssetId() const { return {}; }
  // A broadcast's result that names its request: whether it answers the
  // broadcast that waits (which it then ends).
  virtual bool takeSendResult(const pb::From_SendResult&) { return true; }
  // Asks the library for a new receive address of the account, as a wait.
  virtual void askReceiveAddress(pb::Account) {}
  // PNG bytes of an SVG of the app's assets.
  virtual Async<QByteArray> pngFromSvgAsset(const std::string& path);
};

class MarketServices {
 public:
  virtual ~MarketServices() = default;
  BREVISTO_MARKET_OPS(BREVISTO_DECLARE_OP)
  // Whether the map of pegs by Liquid transaction id holds the id.
  virtual bool knownPeg(const std::string& txid) const { return false; }
  // A peg-in's deposit address; true when it answers the peg request
  // waiting now (its id names it).
  virtual bool pegInWaitTx(const pb::From_PeginWaitTx&) { return false; }
  // How a peg request ended; true when it is the one waiting now.
  virtual bool pegResult(const pb::From_PegResult&) { return false; }
};

class SettingsServices {
 public:
  virtual ~SettingsServices() = default;
  BREVISTO_SETTINGS_OPS(BREVISTO_DECLARE_OP)
  virtual BrevistoSettings settings() const { return settings_; }
  virtual Async<Done> deleteConfig();
  virtual int env() const { return 0; }
  virtual FirstLaunchStateType firstLaunchState() const { return FirstLaunchStateType::empty; }
  // `changed` runs after every change of the first-launch state.
  virtual void watchFirstLaunchState(std::function<void()> changed) { (void)changed; }
  virtual pb::To_ProxySettings proxySettings() const { return {}; }
  virtual void onPinData(const PinDataState&) {}
  virtual Async<Done> onPinDecrypted(const PinDecryptedData&) { return state::done(); }
  // Whether the decrypt request `request_id` is the one an open unlock form waits for.
  virtual bool pinDecryptAwaited(std::uint64_t request_id) const { return false; }
  virtual Async<bool> pinBlockadeUnlocked(const PinDialogArgs&) { return Async<bool>::ready(false); }
  virtual PinDecryptedData lastPinDecrypted() const { return {}; }
  // Phrase encryption at rest; empty bytes mean failure.
  virtual Async<std::string> encryptBiometric(const std::string&) { return Async<std::string>::ready({}); }
  virtual Async<std::string> decryptBiometric(const std::string&) { return Async<std::string>::ready({}); }
  // Whether a biometric authenticator can guard the stored phrase.
  virtual Async<bool> canAuthenticateWithBiometrics() { return Async<bool>::ready(false); }
  // Whether the stored settings must be wiped at start: never on this
  // system, whose stored phrase always reads back.
  virtual Async<bool> appResetRequired() { return Async<bool>::ready(false); }
  virtual Async<Done> showNotification(const std::string& title, const std::string& body) { return state::done(); }
  virtual Async<Done> firebaseRefreshToken() { return state::done(); }
  virtual bool stokrHasAsset(const std::string&) const { return false; }
  virtual bool vizaHasAsset(const std::string&) const { return false; }
  virtual std::vector<pb::Session> sessions() const { return {}; }
  virtual bool isAutosign(const std::string&) const { return false; }
  virtual std::optional<AutosignFallthrough> autosignCheck(const std::map<std::string, pb::Asset>&,
                                                           const std::string& policyAssetId,
                                                           const std::map<std::string, double>& pricesUsd,
                                                           const pb::From_SignerRequest_Sign&) const {
    return AutosignFallthrough::emptyPayload;
  }
  virtual std::optional<std::string> initialLink() const { return std::nullopt; }
  virtual std::string handleAppUri(const std::string&) { return {}; }

 protected:
  BrevistoSettings settings_;
};

// The shell (subsystem 11) and the shared dialogs (subsystem 15).
class UiServices {
 public:
  virtual ~UiServices() = default;
  virtual Async<Done> showErrorDialog(const std::string& text, std::optional<std::string> button) {
    return state::done();
  }
  virtual Async<Done> showInsufficientFunds(const pb::From_ShowInsufficientFunds&) { return state::done(); }
  virtual Async<Done> desktopShowTx(const pb::TransItem&, bool isPeg) { return state::done(); }
  // Closes every dialog and page above the first route.
  virtual void popToFirstRoute() {}
  virtual std::string generateTxidUrl(const std::string& txid, bool liquid, bool testnet,
                                      const std::string& blinded) const;
};

#undef BREVISTO_DECLARE_OP

}  // namespace app::providers::wallet

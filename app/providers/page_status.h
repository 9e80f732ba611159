#pragma once
// The page status: the one value that decides which page both interfaces show,
// and the main-page tab arguments.
#include "app/state/notifier.h"
#include "app/state/scope.h"

#include <optional>
#include <string>
#include <string_view>

namespace app::providers {

#define BREVISTO_STATUS_VALUES(X)                                                           \
  X(walletLoading) X(networkAccessOnboarding) X(noWallet) X(jadeImport) X(selectEnv)       \
  X(reviewLicense)                                                                          \
  X(lockedWalet) X(importWallet) X(importWalletBiometricPrompt) X(importWalletSuccess)     \
  X(importWalletError) X(newWalletBackupPrompt) X(newWalletBackupView)                     \
  X(newWalletBackupCheck) X(newWalletBackupCheckFailed) X(newWalletBackupCheckSucceed)     \
  X(newWalletBiometricPrompt) X(registered) X(assetsSelect) X(assetDetails)                \
  X(assetReceive) X(assetReceiveFromWalletMain) X(txDetails) X(txEditMemo)                 \
  X(swapWaitPegTx) X(swapTxDetails) X(settingsPage) X(settingsBackup)                      \
  X(settingsDescriptors) X(settingsAboutUs) X(settingsNetwork) X(settingsSecurity)         \
  X(settingsLogs) X(settingsCurrency) X(paymentPage) X(paymentAmountPage) X(paymentSend)   \
  X(newWalletPinWelcome) X(pinWelcome) X(pinSetup) X(pinSuccess) X(stokrLogin)             \
  X(vizaRegister) X(vizaSubmitAmp) X(ampRegister) X(vizaSubmitFinish)                      \
  X(generateWalletAddress) X(walletAddressDetail) X(transactions)                          \
  X(stokrRestrictionsInfo) X(stokrNeedRegister) X(jadeBluetoothPermission) X(jadeDevices)  \
  X(jadeConnecting) X(jadeLogin) X(marketSwap) X(marketLimit)

enum class Status {
#define BREVISTO_STATUS_ENUM(name) name,
  BREVISTO_STATUS_VALUES(BREVISTO_STATUS_ENUM)
#undef BREVISTO_STATUS_ENUM
};

inline constexpr int kStatusCount = 0
#define BREVISTO_STATUS_COUNT(name) +1
    BREVISTO_STATUS_VALUES(BREVISTO_STATUS_COUNT)
#undef BREVISTO_STATUS_COUNT
    ;

// The value's name ("walletLoading").
std::string_view status_name(Status s);
// "Status." and the name.
std::string status_text(Status s);
std::optional<Status> status_from_name(std::string_view name);

// Holds the page status; every change writes one debug line.
class PageStatusNotifier : public state::Notifier {
  Q_OBJECT
  Q_PROPERTY(QString status READ status_string NOTIFY changed)
 public:
  explicit PageStatusNotifier(QObject* parent = nullptr);
  Status value() const { return value_; }
  void set(Status s);
  QString text() const override;
  QString variant() const override { return status_string(); }
  QString status_string() const;
  Q_INVOKABLE void setStatus(const QString& name);

 private:
  Status value_ = Status::walletLoading;
};

enum class WalletMainNavigationItemEnum { home, accounts, assetDetails, transactions, pegs, markets, swap, addresses };
std::string_view navigation_item_name(WalletMainNavigationItemEnum e);

struct WalletMainArguments {
  int currentIndex = 0;
  WalletMainNavigationItemEnum navigationItemEnum = WalletMainNavigationItemEnum::home;

  bool operator==(const WalletMainArguments&) const = default;
  WalletMainArguments copyWith(std::optional<int> index,
                               std::optional<WalletMainNavigationItemEnum> item) const;
  // Phone-style bottom bar position to tab.
  WalletMainArguments fromIndex(int index) const;
  // Desktop bottom bar position to tab.
  WalletMainArguments fromIndexDesktop(int index) const;
  std::string text() const;
};

class UiStateArgsNotifier : public state::ValueNotifier<WalletMainArguments> {
 public:
  explicit UiStateArgsNotifier(QObject* parent = nullptr)
      : ValueNotifier("uiStateArgsProvider", WalletMainArguments{}, parent) {}
  void setWalletMainArguments(WalletMainArguments a) { set(a); }
};

// Dropped when nobody watches it; the main-page listener watches it for the run.
using UiStateArgsProvider = state::Scoped<UiStateArgsNotifier>;

}  // namespace app::providers

template <>
struct std::hash<app::providers::WalletMainArguments> {
  std::size_t operator()(const app::providers::WalletMainArguments& a) const noexcept {
    return std::hash<int>()(a.currentIndex) * 31 + static_cast<std::size_t>(a.navigationItemEnum);
  }
};

// Login, unlock, the authentication gate, logout and the app-state resets.
#include "app/providers/wallet/brevisto_wallet.h"

#include "base/log.h"

namespace app::providers::wallet {

namespace log = base::log;
namespace {
constexpr std::string_view kLoginTarget = "app::providers::wallet::login";
}

// Sends the proxy settings, the network settings and then the login request, so both
// configurations go out ahead of the login. The Jade id kept in login_state_ is what handleLogin
// stores once a reply reports success; a phrase login keeps none there.
void BrevistoWallet::login(const std::string& jadeId, const std::string& mnemonic) {
  server_login_.set({ServerLoginState::Kind::loginProcessing, std::nullopt});
  pb::To to;
  auto* login = to.mutable_login();
  if (!mnemonic.empty()) login->set_mnemonic(mnemonic);
  if (!jadeId.empty()) {
    login->set_jade_id(jadeId);  // one choice: the Jade id wins
    deps_.settings.setJadeOnboardingRegistration(JadeOnboardingRegistrationState::processing);
  }
  sendProxySettings(deps_.settings.proxySettings());
  sendNetworkSettings();
  const auto settings = deps_.settings.settings();
  if (!settings.phoneKey.empty()) login->set_phone_key(settings.phoneKey);
  send(to);
  login_state_.set({true, jadeId.empty() ? std::nullopt : std::optional<std::string>(jadeId)});
  notifyListeners();
}

void BrevistoWallet::sendProxySettings(const pb::To_ProxySettings& proxy) {
  pb::To to;
  *to.mutable_proxy_settings() = proxy;
  send(to);
}

pb::To_NetworkSettings BrevistoWallet::getNetworkSettings() const {
  const auto s = deps_.settings.settings();
  pb::To_NetworkSettings n;
  // The mutable calls matter even where no field is filled: touching the submessage is what marks
  // that choice as set. Without it the library would receive settings with no network selected.
  switch (s.settingsNetworkType) {
    case SettingsNetworkType::blockstream: n.mutable_blockstream(); break;
    case SettingsNetworkType::brevisto: n.mutable_brevisto(); break;
    case SettingsNetworkType::brevistoChina: n.mutable_brevisto_cn(); break;
    case SettingsNetworkType::personal: {
      auto* c = n.mutable_custom();
      c->set_host(s.networkHost);
      c->set_port(s.networkPort);
      c->set_use_tls(s.networkUseTLS);
      break;
    }
  }
  return n;
}

void BrevistoWallet::sendNetworkSettings() {
  pb::To to;
  *to.mutable_network_settings() = getNetworkSettings();
  send(to);
}

void BrevistoWallet::handleLogin(const pb::From_Login& reply) {
  log::debug(kLoginTarget, "login reply: {}", reply.ShortDebugString());
  if (reply.has_error_msg()) {
    // A Jade login that fails for one of these reasons forgets the stored
    // device, so the next start does not fail the same way again. A library
    // built without Jade support refuses every Jade login, so that answer
    // forgets it too.
    static const char* const kJadeErrors[] = {"please initialize Jade first", "write failed", "open failed",
                                              "Jade error: Network type inconsistent with prior usage",
                                              "Jade is not available yet"};
    for (const char* e : kJadeErrors) {
      // The whole text has to match; an error that merely contains one of these phrases keeps the
      // stored Jade id.
      if (reply.error_msg() == e) {
        deps_.settings.setJadeId("");
        break;
      }
    }
    server_login_.set(ServerLoginState::error(reply.error_msg()));
  } else if (reply.has_success()) {
    const auto& ls = login_state_.value();
    // An id is saved only when none is stored. With an empty setting and a login for id X, X is
    // written; a phrase login carries no id and skips this.
    if (ls.jadeId && !ls.jadeId->empty() && deps_.settings.settings().jadeId.empty()) {
      deps_.settings.setJadeId(*ls.jadeId);
    }
    server_login_.set({ServerLoginState::Kind::login, std::nullopt});
    deps_.settings.setFirstLaunchEmpty(Done{});
    deps_.settings.setDescriptors(reply.success());
  } else {
    // A reply with neither result becomes an error without text, which DesktopLoginErrorListener
    // shows as an empty dialog and ServerLoginErrorListener does not show.
    server_login_.set(ServerLoginState::error(std::nullopt));
  }
}

// With a PIN, the login uses whatever phrase mnemonic_ holds when the dialog reports success, so
// it has to be filled by then; a refusal leads to the locked page. Without a PIN, the decrypted
// phrase goes into mnemonic_ and is used for a login only if it is valid.
Async<Done> BrevistoWallet::unlockWallet() {
  const auto settings = deps_.settings.settings();
  if (settings.usePinProtection) {
    PinDialogArgs args;
    args.showBackButton = false;
    return deps_.settings.pinBlockadeUnlocked(args).map([this](const bool& ok) {
      if (ok) {
        login({}, mnemonic_.value());
      } else {
        setPage(Status::lockedWalet);
      }
      return Done{};
    });
  }
  return deps_.settings.decryptBiometric(settings.mnemonicEncrypted).map([this](const std::string& phrase) {
    mnemonic_.set(phrase);
    if (validateMnemonic(phrase)) login({}, phrase);
    return Done{};
  });
}

Async<bool> BrevistoWallet::isAuthenticated() {
  const auto settings = deps_.settings.settings();
  if (settings.usePinProtection) return deps_.settings.pinBlockadeUnlocked(PinDialogArgs{});
  // Without a PIN the gate checks that the stored phrase is readable and valid;
  // a wallet with no stored phrase (a Jade wallet) passes.
  if (!settings.useBiometricProtection && settings.mnemonicEncrypted.empty()) return Async<bool>::ready(true);
  // Besides answering the gate, this refreshes mnemonic_ with the decrypted phrase.
  return deps_.settings.decryptBiometric(settings.mnemonicEncrypted).map([this](const std::string& phrase) {
    mnemonic_.set(phrase);
    return validateMnemonic(phrase);
  });
}

// False also covers an unavailable library or a failed call, so it does not prove that the phrase
// is wrong.
bool BrevistoWallet::validateMnemonic(const std::string& phrase) {
  if (phrase.empty()) return false;
  auto lib = deps_.lib.lib();
  if (!lib) return false;
  const std::string copy = phrase;  // NUL-terminated copy for the call
  auto ok = (*lib)->brevisto_verify_mnemonic(copy.c_str());
  // Two answers are combined: whether the call went through, and what it returned.
  return ok && *ok;
}

void BrevistoWallet::loginAndLoadMainPage() { login({}, mnemonic_.value()); }

void BrevistoWallet::logout() {
  pb::To to;
  to.mutable_logout();
  send(to);
}

// Adds the login and connection states to what cleanAppStates resets. Called alone, cleanAppStates
// leaves those two as they are.
void BrevistoWallet::cleanupConnectionStates() {
  log::warn(kLoginTarget, "Clean connection states");
  server_login_.reset();
  server_connection_.reset();
  cleanAppStates();
}

// The phrase is cleared along with the wallet's other state, so code that still needs it must read
// it earlier. This method's own notification comes last, after the resets above it have been
// issued.
void BrevistoWallet::cleanAppStates() {
  log::warn(kLoginTarget, "Clean app states");
  deps_.wallet.resetBalances(Done{});
  electrum_error_.reset();
  // The next wallet's figures are not synced until its own first sync ends.
  sync_complete_.reset();
  deps_.ui_state_args.invalidate();
  deps_.settings.resetPinCounter(Done{});
  deps_.wallet.resetAllTxs(Done{});
  deps_.market.resetAllPegs(Done{});
  deps_.market.resetPegOrderFees(Done{});
  deps_.settings.resetAmpId(Done{});
  deps_.settings.resetWalletDescriptors(Done{});
  deps_.settings.setJadeOnboardingRegistration(JadeOnboardingRegistrationState::idle);
  deps_.settings.resetFirstLaunchState(Done{});
  mnemonic_.clear();
  notifyListeners();
}

void BrevistoWallet::handleAppStateChange(AppLifecycleState state) {
  if (!client_state_.initialized()) return;
  // Just two lifecycle states reach the library: resumed as active, paused as inactive. The rest
  // are dropped, as is anything reported before the client is initialized.
  if (state != AppLifecycleState::resumed && state != AppLifecycleState::paused) return;
  pb::To to;
  to.mutable_app_state()->set_active(state == AppLifecycleState::resumed);
  send(to);
}

}  // namespace app::providers::wallet

// Terms, create and import, backup check, PIN and biometric protection,
// settings pages and deletion.
#include "app/providers/wallet/brevisto_wallet.h"

#include "base/log.h"
#include "elements/bip39.h"

#include <algorithm>
#include <random>

namespace app::providers::wallet {

namespace log = base::log;
namespace {
constexpr std::string_view kFlowsTarget = "app::providers::wallet::flows";
}

void BrevistoWallet::setLicenseAccepted() {
  deps_.settings.setLicenseAccepted(Done{});
  notifyListeners();
}

// Until the terms are accepted this only shows them and creates nothing. Once accepted, both
// branches draw a fresh phrase themselves: newWalletBiometricPrompt where biometrics are
// available, setNewWalletPinWelcome elsewhere.
Async<Done> BrevistoWallet::setReviewLicenseCreateWallet() {
  if (!deps_.settings.settings().licenseAccepted) {
    setPage(Status::reviewLicense);
    notifyListeners();
    return state::done();
  }
  return deps_.settings.canAuthenticateWithBiometrics().chain([this](const bool& biometrics) {
    if (biometrics) return newWalletBiometricPrompt();
    setNewWalletPinWelcome();
    notifyListeners();
    return state::done();
  });
}

void BrevistoWallet::setReviewLicenseImportWallet() {
  if (deps_.settings.settings().licenseAccepted) {
    startMnemonicImport();
  } else {
    setPage(Status::reviewLicense);
  }
  notifyListeners();
}

void BrevistoWallet::startMnemonicImport() { setPage(Status::importWallet); }

std::optional<std::string> BrevistoWallet::getNewMnemonic() {
  auto lib = deps_.lib.lib();
  if (!lib) return std::nullopt;
  auto text = (*lib)->brevisto_generate_mnemonic12();
  if (!text || !*text) return std::nullopt;
  // The text belongs to the library, so it is copied before brevisto_string_free releases it;
  // reading the pointer after that call would touch freed memory.
  std::string copy(*text);
  (void)(*lib)->brevisto_string_free(*text);
  return copy;
}

void BrevistoWallet::setNewWalletPinWelcome() {
  // A failed generation is held as an empty phrase, which registerWallet and sendEncryptPin both
  // refuse later.
  mnemonic_.set(getNewMnemonic().value_or(""));
  setPage(Status::newWalletPinWelcome);
}

Async<Done> BrevistoWallet::newWalletBiometricPrompt() {
  mnemonic_.set(getNewMnemonic().value_or(""));
  return deps_.settings.canAuthenticateWithBiometrics().chain([this](const bool& biometrics) {
    if (biometrics) {
      setPage(Status::newWalletBiometricPrompt);
      notifyListeners();
      return state::done();
    }
    return walletBiometricSkip().map([this](const bool&) {
      newWalletBackupPrompt();
      return Done{};
    });
  });
}

void BrevistoWallet::importMnemonic(const std::string& phrase) {
  mnemonic_.set(phrase);
  if (desktop()) {
    setPage(Status::newWalletPinWelcome);
  } else {
    setImportWalletResult(true);
  }
}

void BrevistoWallet::setImportWalletResult(bool success) {
  setPage(success ? Status::importWalletSuccess : Status::importWalletError);
  notifyListeners();
}

Async<Done> BrevistoWallet::setPinWelcome() {
  return deps_.settings.canAuthenticateWithBiometrics().chain([this](const bool& biometrics) {
    if (biometrics) return setImportWalletBiometricPrompt();
    setPage(Status::pinWelcome);
    return state::done();
  });
}

// Biometrics are queried again here, so the method does not depend on setPinWelcome having asked
// first. Where there are none, login follows only if the registration succeeded.
Async<Done> BrevistoWallet::setImportWalletBiometricPrompt() {
  return deps_.settings.canAuthenticateWithBiometrics().chain([this](const bool& biometrics) {
    if (biometrics) {
      setPage(Status::importWalletBiometricPrompt);
      return state::done();
    }
    return registerWallet(false).map([this](const bool& ok) {
      if (ok) loginAndLoadMainPage();
      return Done{};
    });
  });
}

Async<bool> BrevistoWallet::walletBiometricSkip() { return registerWallet(false); }
Async<bool> BrevistoWallet::walletBiometricEnable() { return registerWallet(true); }

// The result tells whether the phrase is kept in encrypted form, not whether biometrics are on. An
// empty phrase gives false and an active PIN gives true without writing anything; otherwise the
// phrase is encrypted and stored, and the biometric setting follows the argument.
Async<bool> BrevistoWallet::registerWallet(bool biometric) {
  if (mnemonic_.value().empty()) {
    log::error(kFlowsTarget, "Mnemonic is empty!");
    return Async<bool>::ready(false);
  }
  // A PIN-protected wallet keeps its phrase only in the PIN data: no second copy.
  if (deps_.settings.settings().usePinProtection) return Async<bool>::ready(true);
  return deps_.settings.encryptBiometric(mnemonic_.value()).map([this, biometric](const std::string& bytes) {
    if (bytes.empty()) return false;  // nothing is stored without encryption
    deps_.settings.setMnemonicEncrypted(bytes);
    // Reading the setting back catches a write that did not take effect, before the biometric
    // setting is touched.
    if (deps_.settings.settings().mnemonicEncrypted.empty()) return false;
    if (biometric) {
      deps_.settings.activateBiometricProtection(Done{});
    } else {
      deps_.settings.setUseBiometricProtection(false);
    }
    return true;
  });
}

void BrevistoWallet::newWalletBackupPrompt() { setPage(Status::newWalletBackupPrompt); }
void BrevistoWallet::backupNewWalletEnable() { setPage(Status::newWalletBackupView); }

// Builds the backup quiz: up to four positions of the phrase, each with the right word mixed among
// wrong ones. Old rows and answers are cleared first, since validSelectedWords walks whatever
// backup_choices_ holds. The seed drives every random draw, so the same phrase and seed repeat the
// same quiz on the same standard library.
void BrevistoWallet::backupNewWalletCheck(unsigned seed) {
  backup_choices_.clear();
  backup_selections_.clear();
  std::mt19937 rng(seed);
  const auto words = getMnemonicWords();
  std::vector<int> positions(12);
  for (int i = 0; i < 12; ++i) positions[i] = i;
  // Shuffling 0 to 11 and keeping the first four gives distinct positions; a draw of 7, 2, 11, 4
  // is then sorted to 2, 4, 7, 11, so the rows follow the phrase.
  std::shuffle(positions.begin(), positions.end(), rng);
  positions.resize(4);
  std::sort(positions.begin(), positions.end());
  for (int pos : positions) {
    if (static_cast<std::size_t>(pos) >= words.size()) continue;
    const std::string& right = words[static_cast<std::size_t>(pos)];
    std::vector<std::string> others;
    for (const auto& w : words) {
      // Words are compared by text, not position: if the right word occurs twice in the phrase,
      // its second occurrence must not appear as a wrong choice. Twelve different words leave
      // eleven candidates, cut to two below.
      if (w != right && std::find(others.begin(), others.end(), w) == others.end()) others.push_back(w);
    }
    std::shuffle(others.begin(), others.end(), rng);
    if (others.size() > 2) others.resize(2);
    // A phrase with repeated words may have fewer than two other words: the
    // rest come from the word list, never a word of the phrase, so every
    // row offers three different words and only one of them is right.
    const auto list = elements::bip39::english_words();
    // A rejected draw is simply repeated. Testing for an empty list keeps the loop from running
    // forever and list.size() - 1 from wrapping around.
    while (others.size() < 2 && !list.empty()) {
      const std::string candidate(list[std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(rng)]);
      if (std::find(words.begin(), words.end(), candidate) == words.end() &&
          std::find(others.begin(), others.end(), candidate) == others.end()) {
        others.push_back(candidate);
      }
    }
    others.push_back(right);
    // The right word was just appended, so without this second shuffle it would be the last choice
    // in each row.
    std::shuffle(others.begin(), others.end(), rng);
    backup_choices_[pos] = others;
  }
  setPage(Status::newWalletBackupCheck);
  notifyListeners();
}

void BrevistoWallet::backupNewWalletSelect(int position, int index) {
  backup_selections_[position] = index;
  notifyListeners();
}

// Each row needs an answer, and the chosen text is compared with the phrase itself instead of a
// stored solution. For position 4 with choices {a, b, c} and selection 1, the row passes only if
// the fifth word is b.
bool BrevistoWallet::validSelectedWords() const {
  const auto words = mnemonic_.split();
  for (const auto& [pos, choices] : backup_choices_) {
    auto sel = backup_selections_.find(pos);
    if (sel == backup_selections_.end()) return false;
    // This range test has to come before choices is indexed below; a selection of -1 or 3 in a
    // three-word row counts as a wrong answer.
    if (sel->second < 0 || static_cast<std::size_t>(sel->second) >= choices.size()) return false;
    if (static_cast<std::size_t>(pos) >= words.size() || choices[static_cast<std::size_t>(sel->second)] != words[static_cast<std::size_t>(pos)]) {
      return false;
    }
  }
  return true;
}

void BrevistoWallet::backupNewWalletVerify() {
  if (validSelectedWords()) {
    setPage(Status::newWalletBackupCheckSucceed);
  } else {
    setPage(Status::newWalletBackupCheckFailed);
    notifyListeners();
  }
}

// True means that the request was handed to send, not that the encryption worked. Without a phrase
// nothing is sent.
bool BrevistoWallet::sendEncryptPin(const std::string& pin, std::uint64_t request_id) {
  if (mnemonic_.value().empty()) return false;
  pb::To to;
  to.mutable_encrypt_pin()->set_pin(pin);
  to.mutable_encrypt_pin()->set_mnemonic(mnemonic_.value());
  to.mutable_encrypt_pin()->set_request_id(request_id);
  send(to);
  return true;
}

bool BrevistoWallet::sendDecryptPin(const std::string& pin, std::uint64_t request_id) {
  const auto pin_data = deps_.settings.settings().pinDataState;
  if (pin_data.kind != PinDataState::Kind::data) {
    log::warn(kFlowsTarget, "pinData is empty!");
    return false;
  }
  sendProxySettings(deps_.settings.proxySettings());
  pb::To to;
  auto* d = to.mutable_decrypt_pin();
  d->set_pin(pin);
  d->set_salt(pin_data.salt);
  d->set_encrypted_data(pin_data.encryptedData);
  d->set_pin_identifier(pin_data.pinIdentifier);
  d->set_hmac(pin_data.hmac);
  d->set_request_id(request_id);
  send(to);
  return true;
}

Async<bool> BrevistoWallet::disablePinProtection() {
  if (!deps_.settings.settings().usePinProtection) return Async<bool>::ready(true);
  PinDialogArgs args;
  args.iconType = PinDialogArgs::IconType::disable;
  args.title = tr("Disable PIN protection").toStdString();
  return deps_.settings.pinBlockadeUnlocked(args).chain([this](const bool& ok) {
    const auto last = deps_.settings.lastPinDecrypted();
    if (!ok || !last.success) return Async<bool>::ready(ok);
    // The phrase recovered through the PIN is encrypted first and the PIN dropped afterwards. The
    // PIN data holds the only stored copy, so an empty result has to leave the PIN in place.
    return deps_.settings.encryptBiometric(last.mnemonic).map([this](const std::string& bytes) {
      if (bytes.empty()) return false;
      deps_.settings.deactivatePinProtection(bytes);
      return true;
    });
  });
}

namespace {
// Both directions decrypt the stored phrase, encrypt it anew, store it and only then change the
// flag. An empty result at either stage ends the chain with the settings as they were, and the
// caller still gets Done. The wallet and settings are captured by reference and have to outlive
// the pending calls.
Async<Done> switch_biometric(BrevistoWallet& wallet, SettingsServices& settings, bool enable) {
  return settings.decryptBiometric(settings.settings().mnemonicEncrypted).chain([&wallet, &settings, enable](const std::string& phrase) {
    if (phrase.empty()) return state::done();
    // The phrase is captured by value because the outer callback's reference parameter may be gone
    // when the inner callback runs.
    return settings.encryptBiometric(phrase).map([&wallet, &settings, enable, phrase](const std::string& bytes) {
      if (bytes.empty()) return Done{};
      settings.setMnemonicEncrypted(bytes);
      wallet.mnemonic().set(phrase);
      settings.setUseBiometricProtection(enable);
      wallet.notifyListeners();
      return Done{};
    });
  });
}
}  // namespace

Async<Done> BrevistoWallet::settingsEnableBiometric() { return switch_biometric(*this, deps_.settings, true); }
Async<Done> BrevistoWallet::settingsDisableBiometric() { return switch_biometric(*this, deps_.settings, false); }

void BrevistoWallet::settingsViewPage() { setPage(Status::settingsPage); }
void BrevistoWallet::settingsViewAboutUs() { setPage(Status::settingsAboutUs); }

Async<Done> BrevistoWallet::settingsViewBackup() {
  const auto settings = deps_.settings.settings();
  if (settings.usePinProtection) {
    return deps_.settings.pinBlockadeUnlocked(PinDialogArgs{}).map([this](const bool& ok) {
      if (ok) setPage(Status::settingsBackup);
      return Done{};
    });
  }
  return deps_.settings.decryptBiometric(settings.mnemonicEncrypted).map([this](const std::string& phrase) {
    // An empty phrase in memory would equal an empty decryption result here, so validateMnemonic,
    // which rejects empty text, still has to follow.
    if (phrase != mnemonic_.value()) return Done{};
    if (validateMnemonic(phrase)) setPage(Status::settingsBackup);
    return Done{};
  });
}

Async<Done> BrevistoWallet::settingsDeletePromptConfirm() {
  deps_.ui.popToFirstRoute();
  setPage(Status::noWallet);
  return deleteWalletAndCleanup();
}

// Logout and the resets wait until deleteConfig has completed. The phrase held in memory is
// cleared too, through cleanAppStates.
Async<Done> BrevistoWallet::deleteWalletAndCleanup() {
  return deps_.settings.deleteConfig().map([this](const Done&) {
    logout();
    cleanupConnectionStates();
    return Done{};
  });
}

}  // namespace app::providers::wallet

/*
 * Keeps the settings record in memory and writes it to the store whenever it changes. Changes pass
 * through `set`, mostly by way of `update`, which replaces the record, saves it and only then
 * emits `changed`. A stored phrase that could not be read is carried beside the record, so that an
 * unrelated change does not erase it.
 */
#include "app/providers/settings/configuration.h"

#include "app/common/custom_logger.h"
#include "base/log.h"

namespace app::providers::settings {

namespace {
constexpr std::string_view kConfigurationTarget = "app::providers::settings::configuration";
}

Configuration::Configuration(PreferencesStore& store, std::function<bool()> chinese_ui, QObject* parent)
    : QObject(parent), store_(store) {
  // A store that did not read: the record is built from the defaults.
  if (const QString error = store_.load_error(); !error.isEmpty()) common::log_provider_failed(error.toStdString());
  record_ = read_record(store_.read(), chinese_ui && chinese_ui(), &unreadable_phrase_);
}

void Configuration::set(BrevistoSettings next) {
  // An equal record causes no write and no signal, so it does not retry an earlier refused write
  // either.
  if (next == record_) return;
  record_ = std::move(next);
  save();
  emit changed();
}

void Configuration::update(const std::function<void(BrevistoSettings&)>& change) {
  BrevistoSettings next = record_;
  change(next);
  set(std::move(next));
}

void Configuration::save() {
  // A phrase that could not be read stays stored until the record holds a new one.
  if (!record_.mnemonicEncrypted.empty()) unreadable_phrase_.clear();
  auto result = guarded_write(store_, write_record(record_, store_.read(), unreadable_phrase_), record_keys());
  QString error;
  if (!result) {
    base::log::error(kConfigurationTarget, "The settings round failed: {}", result.error());
    error = QString::fromStdString(result.error());
  }
  // Listeners hear only of a different error text; a write that succeeds after a failure empties
  // it and signals once.
  if (error != write_error_) {
    write_error_ = error;
    emit writeErrorChanged();
  }
}

void Configuration::setAutosignForDomain(const std::string& domain, bool on) {
  update([&](auto& s) {
    if (on) {
      s.autosignDomains[domain] = true;
    } else {
      s.autosignDomains.erase(domain);
    }
  });
}

void Configuration::setSettings(BrevistoSettings next) {
  next.usePinProtection = record_.usePinProtection;
  next.pinDataState = record_.pinDataState;
  set(std::move(next));
}

std::string Configuration::activatePinProtection(const PinDataState& data) {
  if (!pin_data_whole(data)) return {};
  std::string previous = record_.mnemonicEncrypted;
  update([&](auto& s) {
    s.usePinProtection = true;
    s.useBiometricProtection = false;
    s.pinDataState = data;
    s.mnemonicEncrypted.clear();
    s.wrongPinAttempts = 0;
  });
  // The save inside `update` was still handed any unreadable phrase, because the record's own was
  // empty; clearing it and saving again takes it out of the store.
  unreadable_phrase_.clear();
  save();
  return previous;
}

void Configuration::deactivatePinProtection(const std::string& bytes) {
  update([&](auto& s) {
    s.mnemonicEncrypted = bytes;
    s.usePinProtection = false;
    s.pinDataState = PinDataState{};
    s.wrongPinAttempts = 0;
  });
}

void Configuration::deleteConfig() {
  unreadable_phrase_.clear();
  set(record_.reset());
  // `set` returns without writing when the record already equals its reset form; this save then
  // still drops an unreadable phrase.
  save();
}

}  // namespace app::providers::settings

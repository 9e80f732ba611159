// glib's headers use "signals" as a name, which Qt defines as a macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include "app/providers/settings/phrase_protection.h"

#include "base/log.h"

#include <QRandomGenerator>
#include <QString>


namespace app::providers::settings {

namespace {
constexpr std::string_view kPhraseProtectionTarget = "app::providers::settings::phrase_protection";
// Tells a reference from a phrase in the clear. Settings already written carry it, so with a
// changed value their references would be read as phrases.
constexpr std::string_view kPrefix = "brevisto-secret-service:v1:";

const SecretSchema* schema() {
  // Store, lookup and removal must agree on this schema: with SECRET_SCHEMA_NONE libsecret matches
  // its name as well as "item", so items saved under another name are no longer found.
  static const SecretSchema s = {"io.brevisto.RecoveryPhrase",
                                 SECRET_SCHEMA_NONE,
                                 {{"item", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  return &s;
}

// Takes ownership: the message is copied before the error is freed, so the caller must not touch
// the pointer afterwards. Null is accepted.
std::string take_error(GError* error) {
  std::string text = error && error->message ? error->message : "unknown error";
  if (error) g_error_free(error);
  return text;
}
}  // namespace

std::expected<void, std::string> LibsecretStore::store(const std::string& item, const std::string& secret) {
  GError* error = nullptr;
  // Blocks the calling thread until the service answers, which may include an unlock prompt. The
  // last nullptr ends the attribute list.
  const gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Brevisto recovery phrase",
                                                 secret.c_str(), nullptr, &error, "item", item.c_str(), nullptr);
  if (!ok || error) return std::unexpected(take_error(error));
  return {};
}

std::expected<std::optional<std::string>, std::string> LibsecretStore::lookup(const std::string& item) {
  GError* error = nullptr;
  gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "item", item.c_str(), nullptr);
  // A null result means either a failure or no such item; only the error tells them apart, so it
  // is tested first.
  if (error) return std::unexpected(take_error(error));
  if (!secret) return std::optional<std::string>{};
  std::string out(secret);
  secret_password_free(secret);  // wipes the copy
  return std::optional<std::string>(std::move(out));
}

std::expected<void, std::string> LibsecretStore::remove(const std::string& item) {
  GError* error = nullptr;
  // The returned boolean is also false when nothing matched, so only the error counts and removing
  // an absent item succeeds.
  secret_password_clear_sync(schema(), nullptr, &error, "item", item.c_str(), nullptr);
  if (error) return std::unexpected(take_error(error));
  return {};
}

bool EncryptionRepository::is_protected_form(const std::string& stored) { return stored.starts_with(kPrefix); }

std::expected<std::string, std::string> EncryptionRepository::protect(const std::string& phrase) {
  // A fresh 128-bit name for each call, so protecting again does not replace the earlier item;
  // that one stays until forget() is given its reference.
  const quint64 a = QRandomGenerator::system()->generate64();
  const quint64 b = QRandomGenerator::system()->generate64();
  // Zero padding keeps the name at 32 digits: 0x1f becomes 000000000000001f.
  const std::string item = QString::asprintf("%016llx%016llx", static_cast<unsigned long long>(a),
                                             static_cast<unsigned long long>(b))
                               .toStdString();
  if (auto stored = secrets_.store(item, phrase); !stored) {
    base::log::error(kPhraseProtectionTarget, "the secret store did not take the recovery phrase: {}", stored.error());
    return std::unexpected(stored.error());
  }
  return std::string(kPrefix) + item;
}

EncryptionRepository::Read EncryptionRepository::read(const std::string& stored) {
  Read out;
  // Nothing stored is not a failure: phrase and error are both empty.
  if (stored.empty()) return out;
  if (!is_protected_form(stored)) {
    // Written in the clear by an earlier version: one byte per character.
    out.phrase = stored;
    out.clear = true;
    return out;
  }
  auto found = secrets_.lookup(stored.substr(kPrefix.size()));
  // Two layers: the outer one fails when the store cannot be read, the inner one is empty when the
  // item is absent.
  if (!found) {
    out.error = found.error();
    base::log::error(kPhraseProtectionTarget, "the secret store could not be read: {}", found.error());
  } else if (!*found) {
    out.error = "the secret store holds no recovery phrase for this wallet";
    base::log::error(kPhraseProtectionTarget, "{}", out.error);
  } else {
    out.phrase = **found;
  }
  return out;
}

void EncryptionRepository::forget(const std::string& stored) {
  if (!is_protected_form(stored)) return;
  // A failed removal is only logged, so the caller cannot tell that the item remains.
  if (auto r = secrets_.remove(stored.substr(kPrefix.size())); !r) {
    base::log::warn(kPhraseProtectionTarget, "the secret store item could not be removed: {}", r.error());
  }
}

}  // namespace app::providers::settings

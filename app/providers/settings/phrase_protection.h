#pragma once
// Protection of the stored recovery phrase. Without a PIN the phrase lives in
// the desktop's secret store (the Secret Service, through libsecret), and the
// settings hold only a reference to its item; with a PIN the library's
// PIN-server data protects it and no other copy is kept. A value an earlier
// version stored in the clear is still read, and is replaced by a protected
// one as soon as it has been read.
#include <expected>
#include <optional>
#include <string>

namespace app::providers::settings {

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual std::expected<void, std::string> store(const std::string& item, const std::string& secret) = 0;
  // None when the store holds no such item.
  virtual std::expected<std::optional<std::string>, std::string> lookup(const std::string& item) = 0;
  virtual std::expected<void, std::string> remove(const std::string& item) = 0;
};

// The Secret Service of the user's session bus (GNOME Keyring, KWallet...).
class LibsecretStore : public SecretStore {
 public:
  std::expected<void, std::string> store(const std::string& item, const std::string& secret) override;
  std::expected<std::optional<std::string>, std::string> lookup(const std::string& item) override;
  std::expected<void, std::string> remove(const std::string& item) override;
};

class EncryptionRepository {
 public:
  explicit EncryptionRepository(SecretStore& secrets) : secrets_(secrets) {}

  // The stored form of the phrase: a reference to a new secret-store item.
  // An error when the secret store cannot take it (nothing is stored then).
  std::expected<std::string, std::string> protect(const std::string& phrase);

  struct Read {
    std::string phrase;     // empty when nothing could be read
    bool clear = false;     // the value was an old, unprotected one
    std::string error;      // why nothing could be read
  };
  Read read(const std::string& stored);
  // Removes the secret-store item a stored value refers to (nothing for
  // other values).
  void forget(const std::string& stored);

  static bool is_protected_form(const std::string& stored);

 private:
  SecretStore& secrets_;
};

}  // namespace app::providers::settings

#pragma once
// The preferences store: one QSettings file in the user's XDG config folder
// ("$XDG_CONFIG_HOME/Brevisto/settings.json"), kept as a JSON object of typed
// values. Every write replaces the whole file at once (QSettings' atomic
// sync through a temporary file), the folder and the file are the owner's
// only, and a file that cannot be read is set aside, not overwritten.
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <expected>
#include <memory>
#include <string>

class QSettings;

namespace app::providers::settings {

class PreferencesStore {
 public:
  virtual ~PreferencesStore() = default;
  virtual QVariantMap read() const = 0;
  // Replaces every stored key with `all`, as one unit: afterwards the store
  // holds either all of `all` or what it held before.
  virtual std::expected<void, std::string> write(const QVariantMap& all) = 0;
  // Reads the store again from where it keeps its data, so that read()
  // answers what is really stored; an error text when that fails.
  virtual std::expected<void, std::string> reload() { return {}; }
  // Why the stored settings could not be read at open; empty when they could.
  virtual QString load_error() const { return {}; }
  virtual bool usable() const { return true; }
};

// Writes `all` to the store. A refused write is logged at error level as
// "The settings store refused the write of <key>", naming the first key of
// `key_order` (then any other key, by name) whose stored value the write
// would change; the store is then re-read ("The settings store could not be
// re-read after <key>" when that fails too, which never replaces the
// refusal), and the error returned is the refusal's text.
std::expected<void, std::string> guarded_write(PreferencesStore& store, const QVariantMap& all,
                                               const QStringList& key_order);

class QSettingsStore : public PreferencesStore {
 public:
  // The file; empty: the default place in the XDG config folder.
  explicit QSettingsStore(QString path = {});
  ~QSettingsStore() override;

  static QString default_path();
  const QString& path() const { return path_; }

  QVariantMap read() const override { return values_; }
  std::expected<void, std::string> write(const QVariantMap& all) override;
  std::expected<void, std::string> reload() override;
  // In the language shown now (the file is read before a language is chosen).
  QString load_error() const override;
  bool usable() const override;

 private:
  QString path_;
  // The damaged file's notice, kept untranslated: its text and arguments.
  const char* load_error_text_ = nullptr;
  QStringList load_error_args_;
  QVariantMap values_;
  std::unique_ptr<QSettings> settings_;
  void open();
};

// An in-memory store for tests; `refuse` makes every write fail and
// `refuse_reload` every re-read.
class MemoryStore : public PreferencesStore {
 public:
  QVariantMap values;
  bool refuse = false;
  bool refuse_reload = false;
  int writes = 0;
  int reloads = 0;
  QVariantMap read() const override { return values; }
  std::expected<void, std::string> write(const QVariantMap& all) override;
  std::expected<void, std::string> reload() override;
};

}  // namespace app::providers::settings

/*
 * Keeps the preferences as a QVariantMap backed by one JSON file that QSettings reads and writes.
 * The constructor prepares the folder, opens the file, sets a damaged one aside and fills values_,
 * which read() then answers from without touching the disk. write() changes the file first and
 * values_ after it succeeded, so the copy follows what was stored. guarded_write() is the path for
 * any PreferencesStore: it writes, and on refusal names a key, logs and reloads the store.
 */
#include "app/providers/settings/settings_store.h"

#include "base/fs.h"
#include "base/log.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>

namespace app::providers::settings {

// The translation is looked up at each call from the untranslated literal, so the notice follows a
// later change of language. Two arguments mean the damaged file was moved, one that it stayed
// where it was.
QString QSettingsStore::load_error() const {
  if (!load_error_text_) return {};
  const QString text = QCoreApplication::translate("SettingsStore", load_error_text_);
  // One pass: a path holding "%2" stays as it is.
  return load_error_args_.size() > 1 ? text.arg(load_error_args_[0], load_error_args_[1]) : text.arg(load_error_args_.value(0));
}

namespace {
constexpr std::string_view kSettingsStoreTarget = "app::providers::settings::store";

// The file format: one JSON object, its values keeping their types.
bool read_json(QIODevice& device, QSettings::SettingsMap& map) {
  const QByteArray bytes = device.readAll();
  // The map stays empty and the read counts as good; returning false here would make a blank file
  // look damaged and have it renamed.
  if (bytes.trimmed().isEmpty()) return true;  // a new, empty file
  QJsonParseError error{};
  const auto doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
  map = doc.object().toVariantMap();
  return true;
}

bool write_json(QIODevice& device, const QSettings::SettingsMap& map) {
  const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Indented);
  // A short write returns false, which QSettings turns into an error status that write() sees
  // after sync().
  return device.write(bytes) == bytes.size();
}

// Registered once, on first use: every call of registerFormat takes another of the few custom
// format slots QSettings has.
QSettings::Format json_format() {
  static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("json"), read_json, write_json);
  return format;
}

constexpr auto kOwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
}  // namespace

QString QSettingsStore::default_path() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Brevisto/settings.json");
}

QSettingsStore::QSettingsStore(QString path) : path_(path.isEmpty() ? default_path() : std::move(path)) {
  // The folder comes before open(), as the atomic sync has to create its temporary file there. A
  // failure is only logged; the settings then still open, and a later write reports its own error.
  const std::filesystem::path folder = QFileInfo(path_).absolutePath().toStdString();
  if (auto made = base::create_owner_only_directories(folder); !made) {
    base::log::error(kSettingsStoreTarget, "cannot create the settings folder {}: {}", folder.string(), made.error().message());
  } else {
    std::error_code ec;
    std::filesystem::permissions(folder, base::kOwnerOnlyDir, ec);  // an older, wider folder is narrowed
  }
  if (QFile::exists(path_)) QFile::setPermissions(path_, kOwnerOnlyFile);
  open();
  // QSettings parses the file while it is constructed, so the status is already known here.
  if (settings_->status() == QSettings::FormatError) {
    // Keep the damaged file for the user (and support) before anything can
    // overwrite it, and start from the defaults.
    const QString kept = path_ + QStringLiteral(".damaged-") +
                         QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The QSettings object goes before the rename, so nothing is still bound to path_ while the
    // file moves. If the rename fails, settings_ stays null: usable() is false and write()
    // refuses, which leaves the damaged file untouched.
    settings_.reset();
    const bool moved = QFile::rename(path_, kept);
    load_error_text_ = moved ? QT_TRANSLATE_NOOP("SettingsStore",
                                                 "The settings file %1 is damaged and could not be read. It was kept as "
                                                 "%2; the app starts with its default settings.")
                             : QT_TRANSLATE_NOOP("SettingsStore",
                                                 "The settings file %1 is damaged and could not be read, and it could "
                                                 "not be set aside. Settings will not be saved until it is removed.");
    load_error_args_ = moved ? QStringList{path_, kept} : QStringList{path_};
    const QString english = QString::fromUtf8(load_error_text_);
    base::log::error(kSettingsStoreTarget, "{}",
                     (moved ? english.arg(path_, kept) : english.arg(path_)).toStdString());
    if (moved) open();
  }
  if (settings_) {
    for (const QString& key : settings_->allKeys()) values_.insert(key, settings_->value(key));
  }
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the
// complete type to delete it.
QSettingsStore::~QSettingsStore() = default;

bool QSettingsStore::usable() const { return settings_ && settings_->status() == QSettings::NoError; }

std::expected<void, std::string> QSettingsStore::write(const QVariantMap& all) {
  if (!settings_) return std::unexpected("the settings file " + path_.toStdString() + " is not open");
  // Keys missing from `all` are removed first, since setValue alone would leave them. With a and b
  // stored and b and c given, a is removed, then b and c are set. allKeys() returns its own list,
  // so removing inside the loop is fine.
  for (const QString& key : settings_->allKeys()) {
    if (!all.contains(key)) settings_->remove(key);
  }
  for (auto it = all.begin(); it != all.end(); ++it) settings_->setValue(it.key(), it.value());
  // setValue only changes memory; the file is written here, and only then does status() tell
  // whether that worked.
  settings_->sync();
  if (settings_->status() != QSettings::NoError) {
    // The file keeps its previous whole content; the caller re-reads it, so
    // the next write starts again from what is really stored.
    return std::unexpected("the settings file " + path_.toStdString() + " could not be written");
  }
  // The sync has put a new file in place of the old one, so the owner-only mode is set again.
  QFile::setPermissions(path_, kOwnerOnlyFile);
  values_ = all;
  return {};
}

void QSettingsStore::open() {
  settings_ = std::make_unique<QSettings>(path_, json_format());
  // With this set, a sync that cannot go through a temporary file fails instead of writing in
  // place.
  settings_->setAtomicSyncRequired(true);
}

// On failure values_ keeps its last contents. A damaged file also drops settings_, so writes are
// refused until a later reload succeeds; after an access error the object stays.
std::expected<void, std::string> QSettingsStore::reload() {
  open();
  if (settings_->status() != QSettings::NoError) {
    // A file that no longer reads is never written over.
    if (settings_->status() == QSettings::FormatError) settings_.reset();
    return std::unexpected("the settings file " + path_.toStdString() + " could not be read");
  }
  values_.clear();
  for (const QString& key : settings_->allKeys()) values_.insert(key, settings_->value(key));
  return {};
}

std::expected<void, std::string> MemoryStore::write(const QVariantMap& all) {
  // Refused calls are counted too, so a test can see that a write was tried.
  ++writes;
  if (refuse) return std::unexpected(std::string("the test store refuses writes"));
  values = all;
  return {};
}

std::expected<void, std::string> MemoryStore::reload() {
  ++reloads;
  if (refuse_reload) return std::unexpected(std::string("the test store cannot be re-read"));
  return {};
}

std::expected<void, std::string> guarded_write(PreferencesStore& store, const QVariantMap& all,
                                               const QStringList& key_order) {
  // Taken before the write, so that a refusal can be compared with what was stored.
  const QVariantMap before = store.read();
  auto result = store.write(all);
  if (result) return {};
  auto changes = [&](const QString& key) {
    // Presence is compared on its own because value() gives an invalid QVariant for a missing key,
    // which could equal a stored invalid one.
    return before.contains(key) != all.contains(key) || before.value(key) != all.value(key);
  };
  QString key;
  for (const QString& k : key_order) {
    if (changes(k)) {
      key = k;
      break;
    }
  }
  if (key.isEmpty()) {
    // A key in both maps appears twice here, which is harmless as the search stops at the first
    // change. With a=1, b=2 stored, a=1, b=3 wanted and only a in key_order, the key named is b.
    QStringList others = before.keys() + all.keys();
    others.sort();
    for (const QString& k : others) {
      if (!key_order.contains(k) && changes(k)) {
        key = k;
        break;
      }
    }
  }
  // The write changed nothing, yet the message needs a name; with an empty key_order it stays
  // blank.
  if (key.isEmpty() && !key_order.isEmpty()) key = key_order.front();
  const std::string refused = "The settings store refused the write of " + key.toStdString();
  base::log::error(kSettingsStoreTarget, "{} ({})", refused, result.error());
  if (auto reread = store.reload(); !reread) {
    base::log::error(kSettingsStoreTarget, "The settings store could not be re-read after {}: {}", key.toStdString(),
                     reread.error());
  }
  return std::unexpected(refused);
}

}  // namespace app::providers::settings

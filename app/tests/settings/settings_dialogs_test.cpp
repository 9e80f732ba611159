// The state behind the small settings dialogs: log export and the currency choice.
#include "app/providers/settings/app_settings.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace app::providers::settings {
namespace {

struct NoSecrets : SecretStore {
  std::expected<void, std::string> store(const std::string&, const std::string&) override {
    return std::unexpected(std::string("none"));
  }
  std::expected<std::optional<std::string>, std::string> lookup(const std::string&) override {
    return std::unexpected(std::string("none"));
  }
  std::expected<void, std::string> remove(const std::string&) override { return {}; }
};

QString read(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(SettingsDialogs, ExportLogCopiesOnlyAnExistingLogOfTheTwoNames) {
  MemoryStore store;
  NoSecrets secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  QTemporaryDir logs, out;
  settings.set_log_dir(logs.path());
  {
    QFile f(logs.filePath("brevisto.log"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("line\n");
  }
  const QUrl target = QUrl::fromLocalFile(out.filePath("brevisto.txt"));
  EXPECT_TRUE(settings.exportLog("brevisto", target));
  EXPECT_EQ(read(target.toLocalFile()), "line\n");
  EXPECT_TRUE(settings.exportLog("brevisto", target)) << "a file the save dialog agreed to replace";

  const QUrl prev = QUrl::fromLocalFile(out.filePath("brevisto_prev.txt"));
  EXPECT_FALSE(settings.exportLog("brevisto_prev", prev)) << "no previous log: nothing copied";
  EXPECT_FALSE(QFile::exists(prev.toLocalFile()));
  EXPECT_FALSE(settings.exportLog("../brevisto", prev)) << "only the library's two logs";
  EXPECT_FALSE(settings.exportLog("brevisto", QUrl("https://example.com/x.txt")));
}

TEST(SettingsDialogs, CurrencyChoiceIsStoredAndUnknownNamesAreIgnored) {
  MemoryStore store;
  NoSecrets secrets;
  AppSettings settings({store, secrets, brevisto_common::ws::system_clock()});
  EXPECT_TRUE(settings.currencies().isEmpty());
  ::brevisto::proto::From_ConversionRates rates;
  (*rates.mutable_usd_conversion_rates())["USD"] = 1;
  (*rates.mutable_usd_conversion_rates())["EUR"] = 0.92;
  settings.setConversionRates(rates);
  EXPECT_EQ(settings.currencies().size(), 2);
  EXPECT_EQ(settings.default_currency(), "USD") << "without a stored choice";
  settings.setDefaultCurrency("EUR");
  EXPECT_EQ(settings.default_currency(), "EUR");
  EXPECT_EQ(settings.config().record().defaultCurrency, "EUR");
  settings.setDefaultCurrency("XYZ");
  EXPECT_EQ(settings.default_currency(), "EUR");
}

}  // namespace
}  // namespace app::providers::settings

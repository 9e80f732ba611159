// The warm-up before the client starts: which pictures are precached, what
// a broken picture or a failed start value does, and that it runs once.
#include "app/tests/client_libraries.h"
#include "app/providers/shell/warmup.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace app::providers::shell {
namespace {

using Step = state::Async<std::expected<bool, std::string>>;

TEST(Warmup, PrecachesTheAssetPicturesOnly) {
  // Each of the last four entries tests one condition: the font and the PNG lie under :/assets/
  // but are not SVG, and plain.svg is an SVG outside it. The two that pass keep their manifest
  // order.
  const QStringList manifest{":/assets/logo.svg", ":/assets/fonts/Roboto-Regular.ttf", ":/assets/icon.png",
                             ":/images/plain.svg", ":/assets/toolbar/send.svg"};
  EXPECT_EQ(precache_paths(manifest), (QStringList{":/assets/logo.svg", ":/assets/toolbar/send.svg"}));
}

TEST(Warmup, BrokenPictureIsSkipped) {
  QTemporaryDir dir;
  const std::string broken = (dir.path() + "/assets/broken.svg").toStdString();
  // The directory has to exist before the stream opens, since std::ofstream creates no
  // directories. Without it the write would fail silently and both manifest entries would be
  // missing files, leaving the malformed one untested.
  QDir().mkpath(dir.path() + "/assets");
  std::ofstream(broken) << "<svg this is not";
  WarmupApp warmup;
  warmup.set_manifest({QString::fromStdString(broken), dir.path() + "/assets/missing.svg"});
  // The outer optional tells whether the callback ran at all; the inner one is the answer itself,
  // a failure text or nullopt for success.
  std::optional<std::optional<std::string>> answer;
  warmup.initializeApp().then([&](const auto& a) { answer = a; });
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, std::nullopt);
  EXPECT_EQ(warmup.text(), "WarmupAppState.initialized()");
}

TEST(Warmup, FailuresStopTheStartAndSecondRunsDoNothing) {
  // A plain false has no text of its own and yields the general message, while an error passes its
  // text through unchanged.
  const struct {
    std::expected<bool, std::string> licences;
    std::optional<std::string> failure;
  } rows[] = {
      {false, "WarmupApp failed"},
      {std::unexpected(std::string("licence file unreadable")), "licence file unreadable"},
      {true, std::nullopt},
  };
  for (const auto& r : rows) {
    WarmupApp warmup;
    warmup.set_manifest({});
    int applied = 0;
    Step licences;
    // The hook hands out the still pending value, so the start hangs on it until the resolve
    // below, which reaches the copy that the warm-up holds.
    warmup.hooks().loadLicenses = [&] { return licences; };
    warmup.hooks().applyNetworkSettings = [&] { ++applied; };
    std::optional<std::optional<std::string>> answer;
    warmup.initializeApp().then([&](const auto& a) { answer = a; });
    EXPECT_FALSE(answer);  // the three values answer together
    licences.resolve(r.licences);
    ASSERT_TRUE(answer);
    EXPECT_EQ(*answer, r.failure);
    // Network settings are applied only once the licences have succeeded, so a failed row leaves
    // the counter at 0.
    EXPECT_EQ(applied, r.failure ? 0 : 1);
    EXPECT_EQ(warmup.value().kind == WarmupAppState::Kind::initialized, !r.failure);
    if (!r.failure) {
      bool again = false;
      warmup.initializeApp().then([&](const auto& a) { again = !a; });
      EXPECT_TRUE(again);
      // The second call answers with success, yet the counter stays at 1: the hook did not run
      // again.
      EXPECT_EQ(applied, 1);
    }
  }
}

TEST(Warmup, NewReleaseRule) {
  EXPECT_FALSE(show_new_release(std::nullopt, std::nullopt));  // no release list yet
  EXPECT_FALSE(show_new_release(5040, 5040));
  EXPECT_TRUE(show_new_release(5041, 5040));
  // A larger first number is not sufficient: 5033 against 0 is refused, while 5034 passes below
  // with no second number to compare.
  EXPECT_FALSE(show_new_release(5033, 0));
  EXPECT_TRUE(show_new_release(5034, std::nullopt));
}

}  // namespace
}  // namespace app::providers::shell

#include "app/app_context.h"
#include "app/common/utils/build_config.h"
#include "app/providers/settings/settings_store.h"
#include "app/tests/fake_library.h"

#include <QFile>

namespace app {
namespace {

// A failed warm-up is said on the pre-launch page; the client is not started.
TEST(WarmupStart, FailureIsShownNotWaitedOn) {
  common::utils::FlavorConfig({.isDesktop = true});
  AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  context.warmup().set_manifest({});
  // The hook answers at once with false, and is set before mount_root so that the start already
  // finds it.
  context.warmup().hooks().loadLicenses = [] {
    return state::Async<std::expected<bool, std::string>>::ready(false);
  };
  context.mount_root();
  // Work queued by the mount runs here; the error text is read only afterwards.
  context.after_event().drain();
  EXPECT_EQ(context.start_error(), QStringLiteral("The app could not start: WarmupApp failed"));
  EXPECT_EQ(context.page_status().status_string(), QStringLiteral("walletLoading"));
}

// A server and environment choice saved for the next start (the settings
// page's restart notice, the first launch's China server) is the one the
// next start's client runs with.
TEST(WarmupStart, ChoiceSavedForTheNextStartIsTheOneTheClientStartsWith) {
  using providers::settings::NetworkSettingsModel;
  using providers::wallet::SettingsNetworkType;
  common::utils::FlavorConfig({.isDesktop = true});
  const QString prefs = providers::settings::QSettingsStore::default_path();
  // Settings left by an earlier run would break the expected starting value of 0. The removal at
  // the end is skipped when an ASSERT returns early, so this one is needed too.
  QFile::remove(prefs);
  test_support::FakeLibrary fake;
  fake.reset();
  {
    // The inner scope destroys the first context before the second is built, as between two runs
    // of the app; only what save() stored carries over.
    AppContext before{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
    ASSERT_EQ(before.settings().config().record().env, 0);
    before.settings().network().setModel(
        {NetworkSettingsModel::Kind::apply, SettingsNetworkType::brevistoChina, 5, {}, {}, {}});
    ASSERT_TRUE(before.settings().network().needRestart());
    before.settings().network().save();
  }
  AppContext after{QString::fromUtf8(BREVISTO_FAKE_CLIENT)};
  EXPECT_EQ(after.settings().config().record().env, 0) << "stored, not yet applied";
  after.warmup().set_manifest({});
  after.mount_root();
  after.after_event().drain();
  ASSERT_EQ(after.warmup().value().kind, providers::shell::WarmupAppState::Kind::initialized);
  // resolve() returns an untyped function pointer, so the cast must match the signature of the
  // exported function exactly.
  auto last_env = reinterpret_cast<int (*)()>(fake.lib.resolve("fake_last_env"));
  EXPECT_EQ(last_env(), 5) << "the client starts in the new environment";
  const auto& record = after.settings().config().record();
  EXPECT_EQ(record.env, 5);
  EXPECT_EQ(record.settingsNetworkType, SettingsNetworkType::brevistoChina);
  EXPECT_FALSE(after.settings().network().needRestart()) << "nothing waits for a restart any more";
  QFile::remove(prefs);
}

}  // namespace
}  // namespace app

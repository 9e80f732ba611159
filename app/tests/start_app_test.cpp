#include "app/app_context.h"
#include "app/providers/wallet/login_state.h"
#include "app/start_app.h"
#include "app/tests/client_libraries.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <gtest/gtest.h>

#include <QFile>

#include <cstdlib>

namespace app {
namespace {

TEST(StartFlagsTest, ParsesTheFourFlags) {
  struct Case {
    QStringList args;
    StartFlags flags;
  };
  const Case cases[] = {
      {{}, {}},
      {{"-m", "-E"}, {.mobileMode = true, .localEndpoint = true}},
      {{"--no-enableJade"}, {.enableJade = false}},
      {{"--no-networkSettings", "positional"}, {.networkSettings = false}},
      {{"--enableJade", "-j"}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    auto parsed = parse_start_flags(QStringList{"brevisto"} + c.args);
    ASSERT_TRUE(parsed.has_value()) << parsed.error().toStdString();
    EXPECT_EQ(*parsed, c.flags);
  }
  EXPECT_FALSE(parse_start_flags({"brevisto", "--unknown"}).has_value());
  EXPECT_FALSE(parse_start_flags({"brevisto", "--mobileMode=1"}).has_value());
}

// The README's table of flags names every form the parser takes, and the
// parser takes every form the table names.
TEST(StartFlagsTest, TheReadmeNamesEveryFlag) {
  QFile readme(QStringLiteral(BREVISTO_README_PATH));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(readme.readAll());
  const char* forms[] = {"-m",  "--mobileMode",          "-E",          "--localEndpoint",
                         "-n",  "--networkSettings",     "-j",          "--enableJade",
                         "--no-networkSettings",         "--no-enableJade"};
  for (const char* form : forms) {
    SCOPED_TRACE(form);
    EXPECT_TRUE(text.contains(QStringLiteral("`%1`").arg(QLatin1String(form))));
    EXPECT_TRUE(parse_start_flags({"brevisto", QLatin1String(form)}).has_value());
  }
  // The demo line for the phone-style interface.
  EXPECT_TRUE(text.contains(QStringLiteral("./scripts/run.sh --demo -m")));
}

// The phone-style interface fixes its switches whatever the flags say.
TEST(StartFlagsTest, TheFlavourFollowsTheFlags) {
  using common::utils::FlavorValues;
  struct Case {
    QStringList args;
    FlavorValues flavour;
  };
  const Case cases[] = {
      {{}, {.enableNetworkSettings = true, .enableJade = true, .enableLocalEndpoint = false, .isDesktop = true}},
      {{"-E"}, {.enableNetworkSettings = true, .enableJade = true, .enableLocalEndpoint = true, .isDesktop = true}},
      {{"-m", "-E"}, {.enableNetworkSettings = true, .enableJade = true, .enableLocalEndpoint = false, .isDesktop = false}},
      {{"-m", "--no-enableJade", "--no-networkSettings"},
       {.enableNetworkSettings = true, .enableJade = true, .enableLocalEndpoint = false, .isDesktop = false}},
      {{"--no-enableJade", "--no-networkSettings"},
       {.enableNetworkSettings = false, .enableJade = false, .enableLocalEndpoint = false, .isDesktop = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    auto parsed = parse_start_flags(QStringList{"brevisto"} + c.args);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(flavour_of(*parsed), c.flavour);
  }
}

TEST(StartFlagsTest, TheStartLinkIsTheLastArgumentWithAScheme) {
  EXPECT_FALSE(start_link_of({"brevisto", "-m"}));
  EXPECT_FALSE(start_link_of({"brevisto", "positional"}));
  EXPECT_EQ(start_link_of({"brevisto", "-E", "corvalink://a", "corvalink://b"}), "corvalink://b");
  EXPECT_EQ(start_link_of({"brevisto", "--", "-x:y"}), "-x:y");
  EXPECT_FALSE(start_link_of({"corvalink://program-name-only"}));
}

TEST(EnvNames, KnownIdsOnly) {
  using providers::wallet::envName;
  EXPECT_EQ(envName(0), "Liquid");
  EXPECT_EQ(envName(4), "Local Liquid");
  EXPECT_EQ(envName(6), "Local Testnet");
  EXPECT_EQ(envName(1).error(), "unexpected env value");
  EXPECT_EQ(providers::wallet::envValues(), (std::vector<int>{0, 5}));
}

// The client library's threads are never joined: they may still hash or
// open a TLS link while the exit runs its handlers. Registered before the
// child uses OpenSSL, this handler runs after every one registered later,
// and ends the process with what such a thread would find.
void end_with_the_state_of_openssl() {
  static constexpr unsigned char kAbc[] = {'a', 'b', 'c'};
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  unsigned char random = 0;
  const bool hashes = EVP_Digest(kAbc, sizeof kAbc, digest, &len, EVP_sha256(), nullptr) == 1 && len == 32 &&
                      digest[0] == 0xba && digest[31] == 0xad;
  const bool draws = RAND_bytes(&random, 1) == 1;
  std::_Exit(hashes && draws ? 0 : 3);
}

// The app uses OpenSSL before the library is loaded (the context draws its
// page-storage key): that use must not arm OpenSSL's exit handler, which
// frees its tables under the library's threads.
TEST(ProgramExit, OpenSslStaysUpThroughTheExitOfAProgramThatBuiltItsContext) {
  EXPECT_EXIT(
      {
        std::atexit(end_with_the_state_of_openssl);
        { AppContext context{QString::fromUtf8(BREVISTO_FAKE_CLIENT)}; }
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace app

// Only web links leave the app.
#include "app/components/url_opener.h"

#include "brevisto_client/tests/capture_logger.h"

#include <gtest/gtest.h>

namespace app::components {
namespace {

// An explorer link's unblinding data never reaches the log.
TEST(UrlOpener, TheLoggedLinkLeavesOutItsQueryAndFragment) {
  brevisto_client::testing::CaptureLogger log;
  UrlOpener::set_launcher([](const QUrl&) { return true; });
  UrlOpener opener;
  EXPECT_TRUE(opener.open("https://explorer.example/liquid/tx/ab12?key=s3cret#blinded=1000,5ac9f65c,aa,bb"));
  const auto lines = log.messages(base::log::Level::Debug);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "Opening url: https://explorer.example/liquid/tx/ab12");
  UrlOpener::set_launcher([](const QUrl&) { return false; });
}

TEST(UrlOpener, OnlyWebLinksAreOpened) {
  const struct {
    const char* text;
    bool allowed;
  } cases[] = {
      {"https://blockstream.info/liquid/tx/ab12", true},
      {"  https://example.com/a?b=c  ", true},
      {"HTTPS://example.com", true},
      {"http://explorerzydxu5ecjrkwceayqybizmpjjznk5izmitf2modhcusuqlid.onion/liquid/tx/1", true},
      {"http://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"corvalink://pair", false},
      {"https://", false},
      {"https://user:pass@example.com", false},
      {"-E https://example.com", false},
      {"", false},
  };
  std::vector<QString> launched;
  UrlOpener::set_launcher([&](const QUrl& u) {
    launched.push_back(u.toString());
    return true;
  });
  UrlOpener opener;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(allowed_link(c.text).has_value(), c.allowed);
    EXPECT_EQ(opener.canOpen(c.text), c.allowed);
    EXPECT_EQ(opener.open(c.text), c.allowed);
  }
  EXPECT_EQ(launched.size(), 4u);
  UrlOpener::set_launcher([](const QUrl&) { return false; });
}

// A link the system could not open is told to the notice (without its
// query, which may carry unblinding data); a refused text is not a failure.
TEST(UrlOpener, ALaunchFailureIsTold) {
  std::vector<QString> told;
  UrlOpener::set_failure_notice([&](const QString& link) { told.push_back(link); });
  UrlOpener::set_launcher([](const QUrl&) { return false; });
  UrlOpener opener;
  EXPECT_FALSE(opener.open("https://site.example/faq/?k=v"));
  EXPECT_FALSE(opener.open("file:///etc/passwd"));
  UrlOpener::set_launcher([](const QUrl&) { return true; });
  EXPECT_TRUE(opener.open("https://site.example/faq/"));
  EXPECT_EQ(told, std::vector<QString>{QStringLiteral("https://site.example/faq/")});
  UrlOpener::set_failure_notice(nullptr);
  UrlOpener::set_launcher([](const QUrl&) { return false; });
}

}  // namespace
}  // namespace app::components

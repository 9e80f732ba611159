// Only web links leave the app.
#include "app/components/url_opener.h"

#include <gtest/gtest.h>

namespace app::components {
namespace {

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

}  // namespace
}  // namespace app::components

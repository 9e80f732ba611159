#include "brevisto_common/connect_link.h"

#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace brevisto_common {
namespace {

constexpr std::string_view kHost = "app.example.org";

struct LinkCase {
  std::string text;
  std::string request_id;
  AppLinkType type;
  bool mobile;
};

TEST(ConnectLink, AcceptsBothFamilies) {
  const LinkCase cases[] = {
      {"https://app.example.org/login/?request_id=7f&mobile=true", "7f", AppLinkType::Login, true},
      {"https://app.example.org/sign/?request_id=1", "1", AppLinkType::Sign, false},
      {"corvalink://sign/?request_id=abc", "abc", AppLinkType::Sign, false},
      {"corvalink://login/?mobile=false&request_id=x", "x", AppLinkType::Login, false},
      // Scheme and host of https are case-insensitive, the default port drops.
      {"HTTPS://App.Example.ORG:443/login/?request_id=7f", "7f", AppLinkType::Login, false},
      // Form decoding: escapes and '+' as space; an empty request id is kept.
      {"https://app.example.org/sign/?request_id=a+b%2Bc%26", "a b+c&", AppLinkType::Sign, false},
      {"https://app.example.org/sign/?request_id=", "", AppLinkType::Sign, false},
      // Dot segments are resolved before the path is compared.
      {"https://app.example.org/x/../login/?request_id=q", "q", AppLinkType::Login, false},
      // Surrounding white space and embedded newlines are dropped.
      {"  https://app.example.org/lo\ngin/?request_id=n \n", "n", AppLinkType::Login, false},
  };
  for (const auto& c : cases) {
    auto link = parse_connect_link(c.text, kHost);
    ASSERT_TRUE(link.has_value()) << c.text << ": " << link.error().text();
    EXPECT_EQ(*link, (AppLink{c.request_id, c.type, c.mobile})) << c.text;
  }
}

TEST(ConnectLink, RefusesWithFixedTexts) {
  const std::pair<std::string, std::string> cases[] = {
      {"https://app.example.org/login?request_id=7f",
       "unsupported URL: https://app.example.org/login?request_id=7f"},
      {"corvalink://sign?request_id=abc", "unsupported URL: corvalink://sign?request_id=abc"},
      // The corvalink host is not lower-cased.
      {"corvalink://Sign/?request_id=abc", "unsupported URL: corvalink://Sign/?request_id=abc"},
      {"https://other.example.org/login/?request_id=1",
       "unsupported URL: https://other.example.org/login/?request_id=1"},
      {"http://app.example.org/login/?request_id=1",
       "unsupported URL: http://app.example.org/login/?request_id=1"},
      {"https://app.example.org:8443/login/?request_id=1", "Condition failed: `url.port() == None`"},
      {"corvalink://login:80/?request_id=1", "Condition failed: `url.port() == None`"},
      {"https://192.168.1.20/login/?request_id=1", "ipv4 links are not supported: 192.168.1.20"},
      // WHATWG IPv4 forms: hex, octal and short forms all name an address.
      {"https://0x7f.1/login/?request_id=1", "ipv4 links are not supported: 127.0.0.1"},
      {"https://010.0.0.1./login/?request_id=1", "ipv4 links are not supported: 8.0.0.1"},
      {"https://[::1]/login/?request_id=1", "ipv6 links are not supported: ::1"},
      {"corvalink://[2001:DB8:0:0:1:0:0:1]/?request_id=1",
       "ipv6 links are not supported: 2001:db8::1:0:0:1"},
      {"corvalink:login/?request_id=1", "no host"},
      {"mailto:someone@example.org", "no host"},
      {"https://app.example.org/login/?request_id=1&mobile=yes",
       "invalid `mobile` query parameter value"},
      {"https://app.example.org/login/?request_id=1&mobile=True",
       "invalid `mobile` query parameter value"},
      {"https://app.example.org/login/?request_id=1&mobile=1",
       "invalid `mobile` query parameter value"},
      // The mobile flag is checked before the request id is looked at.
      {"https://app.example.org/login/?mobile=yes", "invalid `mobile` query parameter value"},
      {"https://app.example.org/login/?mobile=true", "invalid link: no request_id query parameter"},
      {"https://app.example.org/login/", "invalid link: no request_id query parameter"},
      // Parse failures carry the parser's text.
      {"app.example.org/login/?request_id=1", "relative URL without a base"},
      {"", "relative URL without a base"},
      {"https:///?request_id=1", "empty host"},
      {"https://app.example.org:99999/login/", "invalid port number"},
      {"https://app.example.org:44a/login/", "invalid port number"},
      {"https://1.2.3.256/login/", "invalid IPv4 address"},
      {"https://[::1/login/", "invalid IPv6 address"},
      {"https://ex ample.org/login/", "invalid domain character"},
      {"https://ex%7Cample.org/login/", "invalid domain character"},
  };
  for (const auto& [text, expected] : cases) {
    auto link = parse_connect_link(text, kHost);
    ASSERT_FALSE(link.has_value()) << text;
    EXPECT_EQ(link.error().text(), expected) << text;
  }
}

TEST(ConnectLink, DefaultHostIsTheBuildSetting) {
  auto link = parse_connect_link(fmt::format("https://{}/sign/?request_id=z", kConnectWebAppHost));
  ASSERT_TRUE(link.has_value());
  EXPECT_EQ(link->link_type, AppLinkType::Sign);
}

TEST(UrlParse, SerialisesLikeABrowser) {
  const std::pair<std::string, std::string> cases[] = {
      {"HTTPS://EXAMPLE.org", "https://example.org/"},
      {"https:example.org\\a\\b?q#f", "https://example.org/a/b?q#f"},
      {"https://example.org:443/a/./b/../c", "https://example.org/a/c"},
      {"http://example.org:8080/a b", "http://example.org:8080/a%20b"},
      {"corvalink://Host/a?x=1", "corvalink://Host/a?x=1"},
      {"https://user:pw@example.org/", "https://user:pw@example.org/"},
      // empty path segments are kept, a leading one included
      {"https://a.b//x", "https://a.b//x"},
      {"https://a.b//x//y/?q", "https://a.b//x//y/?q"},
      {"corvalink://h//login/?request_id=1", "corvalink://h//login/?request_id=1"},
  };
  for (const auto& [text, expected] : cases) {
    auto u = url::parse(text);
    ASSERT_TRUE(u.has_value()) << text << ": " << u.error();
    EXPECT_EQ(u->serialize(), expected) << text;
  }
}

TEST(UrlParse, FormDecoding) {
  auto pairs = url::decode_form("a=1&&b&c=x%3Dy+z&=e&%zz=%4");
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(pairs, (std::vector<P>{{"a", "1"}, {"b", ""}, {"c", "x=y z"}, {"", "e"}, {"%zz", "%4"}}));
}

}  // namespace
}  // namespace brevisto_common

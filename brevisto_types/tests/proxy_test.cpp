#include "brevisto_types/proxy.h"

#include <gtest/gtest.h>

namespace {

using brevisto_types::ProxyAddress;
using brevisto_types::ProxyError;

TEST(ProxyAddress, AcceptedForms) {
  const struct {
    const char* text;
    const char* result;
  } cases[] = {
      {"127.0.0.1:9050", "socks5://127.0.0.1:9050"},
      {"socks://127.0.0.1:9050", "socks5://127.0.0.1:9050"},
      {"socks5://127.0.0.1:9050", "socks5://127.0.0.1:9050"},
      {"[::1]:9050", "socks5://[::1]:9050"},
      {"socks5://10.1.2.3:0", "socks5://10.1.2.3:0"},
      {"127.0.0.1:+9050", "socks5://127.0.0.1:9050"},  // resolved path allows the plus
  };
  for (const auto& c : cases) {
    const auto p = ProxyAddress::parse(c.text);
    ASSERT_TRUE(p) << c.text << ": " << p.error().text();
    EXPECT_EQ(p->to_string(), c.result);
  }
  EXPECT_EQ(*ProxyAddress::parse("127.0.0.1:9050"), brevisto_types::proxy_address_default());
}

TEST(ProxyAddress, HostNamesAreResolvedOnce) {
  const auto p = ProxyAddress::parse("localhost:+9050");
  ASSERT_TRUE(p) << p.error().text();
  EXPECT_EQ(p->address.port, 9050);
  const auto s = p->to_string();
  EXPECT_TRUE(s == "socks5://127.0.0.1:9050" || s == "socks5://[::1]:9050") << s;

  const auto bad = ProxyAddress::parse("no-such-host.invalid:9050");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind, ProxyError::Kind::Resolve);
  EXPECT_EQ(bad.error().text().rfind("failed to resolve host: ", 0), 0u);
}

TEST(ProxyAddress, RefusedForms) {
  using Kind = ProxyError::Kind;
  const struct {
    const char* text;
    Kind kind;
    const char* message;
  } cases[] = {
      {"SOCKS5://127.0.0.1:9050", Kind::UnsupportedScheme, "unsupported proxy scheme `SOCKS5`"},
      {"http://127.0.0.1:9050", Kind::UnsupportedScheme, "unsupported proxy scheme `http`"},
      {"user:pass@127.0.0.1:9050", Kind::UserInfo, "username/password in URI are not supported"},
      {"socks5://user:pass@127.0.0.1:9050", Kind::UserInfo,
       "username/password in URI are not supported"},
      {"localhost", Kind::Syntax, "invalid proxy address syntax"},
      {":9050", Kind::Syntax, "invalid proxy address syntax"},
      {"localhost:", Kind::Port, "invalid port number"},
      {"localhost:70000", Kind::Port, "invalid port number"},
      {"localhost:+", Kind::Port, "invalid port number"},
      {"localhost:90a", Kind::Port, "invalid port number"},
  };
  for (const auto& c : cases) {
    const auto p = ProxyAddress::parse(c.text);
    ASSERT_FALSE(p) << c.text;
    EXPECT_EQ(p.error().kind, c.kind) << c.text;
    EXPECT_EQ(p.error().text(), c.message) << c.text;
  }
}

TEST(ProxyAddress, DebugForms) {
  const auto p = brevisto_types::proxy_address_default();
  EXPECT_EQ(p.debug_string(), "Socks5 { address: 127.0.0.1:9050 }");
  EXPECT_EQ(fmt::format("{}", p), "socks5://127.0.0.1:9050");
  EXPECT_EQ(brevisto_types::debug_string(std::optional<ProxyAddress>{}), "None");
  EXPECT_EQ(brevisto_types::debug_string(std::optional<ProxyAddress>{p}),
            "Some(Socks5 { address: 127.0.0.1:9050 })");
}

}  // namespace

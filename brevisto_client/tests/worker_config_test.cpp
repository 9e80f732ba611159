// The PIN server of a private deployment: what the address and key must be.
#include "brevisto_client/worker/worker_config.h"

#include <gtest/gtest.h>

namespace brevisto_client::worker {
namespace {

constexpr const char* kKey = "0332B7B1348BDE8CA4B46B9DCC30320E140CA26428160A27BDBFC30B34EC87C547";

TEST(PinServerSetting, AddressAndKeyChecked) {
  auto none = parse_pin_server_setting(nullptr, "", nullptr);
  ASSERT_TRUE(none);
  EXPECT_FALSE(*none) << "nothing given keeps the built-in server";

  auto ok = parse_pin_server_setting("https://127.0.0.1:4443", kKey, "/tmp/ca.pem");
  ASSERT_TRUE(ok && *ok);
  EXPECT_EQ((*ok)->url, "https://127.0.0.1:4443");
  EXPECT_EQ((*ok)->public_key, "0332b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c547");
  EXPECT_EQ((*ok)->extra_ca_file, "/tmp/ca.pem");

  struct Case {
    const char* url;
    const char* key;
    PinServerSettingError error;
  } const cases[] = {
      {"http://pin.example", kKey, PinServerSettingError::NotHttps},
      {"https://", kKey, PinServerSettingError::NotHttps},
      {"https://pin.example", nullptr, PinServerSettingError::Incomplete},
      {nullptr, kKey, PinServerSettingError::Incomplete},
      {"https://pin.example", "04b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c54712",
       PinServerSettingError::BadPublicKey},
      {"https://pin.example", "0332b7", PinServerSettingError::BadPublicKey},
      {"https://pin.example", "0332b7b1348bde8ca4b46b9dcc30320e140ca26428160a27bdbfc30b34ec87c5zz",
       PinServerSettingError::BadPublicKey},
  };
  for (const auto& c : cases) {
    auto r = parse_pin_server_setting(c.url, c.key, nullptr);
    ASSERT_FALSE(r) << (c.url ? c.url : "-") << " " << (c.key ? c.key : "-");
    EXPECT_EQ(r.error(), c.error);
  }
}

}  // namespace
}  // namespace brevisto_client::worker

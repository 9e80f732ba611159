// The scroll-position store of the long lists: its key and its bucket.
#include "app/providers/shell/page_storage.h"

#include <gtest/gtest.h>

#include <vector>

namespace app::providers::shell {
namespace {

TEST(PageStorage, KeysAreFiveBytesInUrlSafeBase64WithPadding) {
  const auto key_of = [](std::vector<int> draws) {
    std::size_t i = 0;
    return page_storage_key([&] { return draws[i++]; });
  };
  EXPECT_EQ(key_of({0, 0, 0, 0, 0}), "AAAAAAA=");
  EXPECT_EQ(key_of({254, 254, 254, 254, 254}), "_v7-_v4=");
  EXPECT_EQ(key_of({251, 239, 190, 0, 1}), "----AAE=");
  PageStorage storage;
  EXPECT_EQ(storage.key().size(), 8);
}

TEST(PageStorage, PositionsLastUntilTheKeyChangesOrTheTabEmptiesTheBucket) {
  PageStorage storage;
  EXPECT_EQ(storage.position("markets"), 0.0);
  storage.remember("markets", 120.5);
  storage.remember("transactions", 40);
  EXPECT_EQ(storage.position("markets"), 120.5);
  const QString before = storage.key();
  storage.invalidateKey();
  EXPECT_NE(storage.key(), before);
  EXPECT_EQ(storage.position("markets"), 0.0);
  storage.remember("markets", 7);
  storage.clear();
  EXPECT_EQ(storage.position("markets"), 0.0);
}

}  // namespace
}  // namespace app::providers::shell

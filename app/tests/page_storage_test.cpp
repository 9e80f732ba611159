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
  EXPECT_EQ(PageStorageKeyData::getRandString().size(), 8);
}

TEST(PageStorage, ANewKeyTextLeavesThePositionsStoredUnderTheOldOne) {
  PageStorageKeyData key;
  PageStorageBucket bucket;
  int changes = 0;
  QObject::connect(&key, &PageStorageKeyData::keyChanged, [&] { ++changes; });
  const QString column = key.key() + " + TOKEN";
  EXPECT_EQ(bucket.readState(column), 0.0);
  bucket.writeState(column, 120.5);
  bucket.writeState(key.key() + " + AMP", 40);
  EXPECT_EQ(bucket.readState(column), 120.5);
  key.invalidate();
  EXPECT_EQ(changes, 1);
  // Lists built under the new text start at the top.
  EXPECT_NE(key.key() + " + TOKEN", column);
  EXPECT_EQ(bucket.readState(key.key() + " + TOKEN"), 0.0);
  bucket.clear();
  EXPECT_EQ(bucket.readState(column), 0.0);
}

}  // namespace
}  // namespace app::providers::shell

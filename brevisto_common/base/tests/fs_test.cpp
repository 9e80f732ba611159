#include "brevisto_common/base/fs.h"

#include <filesystem>
#include <string>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Fs, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  const fs::path dir = fs::temp_directory_path() / fs::path("brevisto_fs_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "settings.json";

  ASSERT_TRUE(brevisto_common::write_file_atomic(file, "first version, longer"));
  ASSERT_TRUE(brevisto_common::write_file_atomic(file, "second"));
  EXPECT_EQ(brevisto_common::read_file(file).value(), "second");
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));

  const auto missing = brevisto_common::read_file(dir / "nope");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), std::errc::no_such_file_or_directory);

  // A target inside a missing folder fails cleanly and keeps nothing behind.
  EXPECT_FALSE(brevisto_common::write_file_atomic(dir / "missing" / "x", "data"));
  fs::remove_all(dir);
}

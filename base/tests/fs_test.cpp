#include "base/fs.h"

#include <filesystem>
#include <string>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(Fs, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  const fs::path dir = fs::temp_directory_path() / fs::path("brevisto_fs_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "settings.json";

  ASSERT_TRUE(base::write_file_atomic(file, "first version, longer"));
  ASSERT_TRUE(base::write_file_atomic(file, "second"));
  EXPECT_EQ(base::read_file(file).value(), "second");
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));

  const auto missing = base::read_file(dir / "nope");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), std::errc::no_such_file_or_directory);

  // A target inside a missing folder fails cleanly and keeps nothing behind.
  EXPECT_FALSE(base::write_file_atomic(dir / "missing" / "x", "data"));
  fs::remove_all(dir);
}

TEST(Fs, AtomicWriteCreatesOwnerOnlyFilesEvenOverAStaleWideTemporary) {
  const fs::path dir = fs::temp_directory_path() / fs::path("brevisto_fs_mode_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "settings.json";
  const mode_t old_mask = ::umask(022);

  // A world-readable leftover of an earlier failed save, and a wide target.
  ASSERT_TRUE(base::write_file_atomic(file, "old", fs::perms(0644)));
  { std::FILE* f = std::fopen((dir / "settings.json.tmp").c_str(), "w"); std::fputs("stale secret", f); std::fclose(f); }
  fs::permissions(dir / "settings.json.tmp", fs::perms(0644));

  ASSERT_TRUE(base::write_file_atomic(file, "new"));
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms(0600));
  EXPECT_EQ(base::read_file(file).value(), "new");
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));

  // An explicit mode is kept (narrowed by the umask only).
  ASSERT_TRUE(base::write_file_atomic(dir / "public.json", "{}", fs::perms(0666)));
  EXPECT_EQ(fs::status(dir / "public.json").permissions() & fs::perms::mask, fs::perms(0644));

  ::umask(old_mask);
  fs::remove_all(dir);
}

TEST(Fs, AtomicWriteGoesRoundATemporaryNameThatCannotBeUsed) {
  const fs::path dir = fs::temp_directory_path() / fs::path("brevisto_fs_blocked_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path file = dir / "settings.json";
  const mode_t old_mask = ::umask(0);
  // A directory (with something inside) where the temporary file goes.
  fs::create_directories(dir / "settings.json.tmp" / "inside");

  for (const char* content : {"first", "second"}) {  // every save, not only the first
    ASSERT_TRUE(base::write_file_atomic(file, content)) << content;
    EXPECT_EQ(base::read_file(file).value(), content);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms(0600));
  }
  // The obstacle stays; no fresh temporary file is left behind.
  EXPECT_TRUE(fs::is_directory(dir / "settings.json.tmp" / "inside"));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 2u);

  // A folder that does not exist still fails, with the first error.
  const auto missing = base::write_file_atomic(dir / "missing" / "x", "data");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), std::errc::no_such_file_or_directory);
  ::umask(old_mask);
  fs::remove_all(dir);
}

TEST(Fs, CreatesMissingDirectoriesOwnerOnly) {
  const fs::path dir = fs::temp_directory_path() / fs::path("brevisto_fs_dirs_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  fs::permissions(dir, fs::perms(0755));
  const mode_t old_mask = ::umask(0);
  const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::mask; };

  auto made = base::create_owner_only_directories(dir / "a" / "b" / "c");
  ASSERT_TRUE(made);
  EXPECT_TRUE(*made);
  for (const auto& p : {dir / "a", dir / "a" / "b", dir / "a" / "b" / "c"}) EXPECT_EQ(mode(p), fs::perms(0700)) << p;
  EXPECT_EQ(mode(dir), fs::perms(0755));  // an existing folder is left as it is

  made = base::create_owner_only_directories(dir / "a" / "b" / "c" / "");
  ASSERT_TRUE(made);
  EXPECT_FALSE(*made);

  { std::FILE* f = std::fopen((dir / "file").c_str(), "w"); std::fclose(f); }
  const auto blocked = base::create_owner_only_directories(dir / "file" / "sub");
  ASSERT_FALSE(blocked);
  EXPECT_EQ(blocked.error(), std::errc::not_a_directory);
  ::umask(old_mask);
  fs::remove_all(dir);
}

/*
 * Exercises atomic writes and whole-file reads on real files in the temporary directory, checking
 * content, errors, permissions and that no ".tmp" file stays behind. Each test works in its own
 * folder, named after the process id so that parallel runs do not collide, and removes it at the
 * end.
 */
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
  // Shorter than the first text, so bytes left over from the earlier version would show up.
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
  // The umask is process-wide; it is fixed here so the modes below do not depend on the
  // environment, and restored at the end.
  const mode_t old_mask = ::umask(022);

  // A world-readable leftover of an earlier failed save, and a wide target.
  ASSERT_TRUE(base::write_file_atomic(file, "old", fs::perms(0644)));
  { std::FILE* f = std::fopen((dir / "settings.json.tmp").c_str(), "w"); std::fputs("stale secret", f); std::fclose(f); }
  fs::permissions(dir / "settings.json.tmp", fs::perms(0644));

  ASSERT_TRUE(base::write_file_atomic(file, "new"));
  // The default mode 0600 comes from the newly created temporary; neither the old target's 0644
  // nor the stale file's carries over.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::mask, fs::perms(0600));
  EXPECT_EQ(base::read_file(file).value(), "new");
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));

  // An explicit mode is kept (narrowed by the umask only).
  ASSERT_TRUE(base::write_file_atomic(dir / "public.json", "{}", fs::perms(0666)));
  // 0666 without the umask's 022 leaves 0644.
  EXPECT_EQ(fs::status(dir / "public.json").permissions() & fs::perms::mask, fs::perms(0644));

  ::umask(old_mask);
  fs::remove_all(dir);
}

#pragma once
// Whole-file reads and atomic whole-file writes. A write goes to
// "<name>.tmp", is flushed to disk, then renamed over the target, so a reader
// (or a crash) sees either the old file or the new one, never a torn mix.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace base {

// The temporary file is created afresh (a stale one of an earlier failed
// write is removed first) with `mode`, readable and writable by the owner
// only unless told otherwise, before any byte is written; the renamed file
// keeps that mode. The process umask still applies. When "<name>.tmp" cannot
// be cleared (something that is not a file sits there, for example a
// directory), the write goes through a fresh name "<name>.<8 hex>.tmp" in the
// same folder instead and says so in the log; the obstacle is left as it is.
inline constexpr std::filesystem::perms kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
inline constexpr std::filesystem::perms kOwnerOnlyDir = std::filesystem::perms::owner_all;
std::expected<void, std::error_code> write_file_atomic(const std::filesystem::path& path,
                                                       std::string_view data,
                                                       std::filesystem::perms mode = kOwnerOnly);

// Creates `path` and its missing parents, each new directory with `mode`
// (owner-only unless told otherwise; the umask still applies). Directories
// that exist already are left as they are. Result: whether `path` itself was
// created; an error when a part of the path is not a directory or cannot be
// made.
std::expected<bool, std::error_code> create_owner_only_directories(const std::filesystem::path& path,
                                                                    std::filesystem::perms mode = kOwnerOnlyDir);

// The whole file; errc::no_such_file_or_directory when it is missing.
std::expected<std::string, std::error_code> read_file(const std::filesystem::path& path);

}  // namespace base

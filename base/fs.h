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
// keeps that mode. The process umask still applies.
inline constexpr std::filesystem::perms kOwnerOnly =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
std::expected<void, std::error_code> write_file_atomic(const std::filesystem::path& path,
                                                       std::string_view data,
                                                       std::filesystem::perms mode = kOwnerOnly);

// The whole file; errc::no_such_file_or_directory when it is missing.
std::expected<std::string, std::error_code> read_file(const std::filesystem::path& path);

}  // namespace base

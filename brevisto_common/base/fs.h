#pragma once
// Whole-file reads and atomic whole-file writes. A write goes to
// "<name>.tmp", is flushed to disk, then renamed over the target, so a reader
// (or a crash) sees either the old file or the new one, never a torn mix.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace brevisto_common {

std::expected<void, std::error_code> write_file_atomic(const std::filesystem::path& path,
                                                       std::string_view data);

// The whole file; errc::no_such_file_or_directory when it is missing.
std::expected<std::string, std::error_code> read_file(const std::filesystem::path& path);

}  // namespace brevisto_common

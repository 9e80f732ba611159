#include "base/fs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <random>
#include <unistd.h>
#include <utility>

#include <fmt/format.h>

#include "base/log.h"

namespace base {

namespace {

constexpr std::string_view kTarget = "base::fs";

std::error_code last_error() { return {errno, std::generic_category()}; }

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

std::string random_suffix() {
  std::random_device rd;
  return fmt::format("{:08x}", static_cast<std::uint32_t>(rd()));
}

// Opens a new temporary file for `path` with `bits`: "<name>.tmp", a stale one
// removed first; when that name cannot be used, a fresh name beside it.
// Result: the open descriptor and the name it has.
std::expected<std::pair<int, std::filesystem::path>, std::error_code> open_temporary(
    const std::filesystem::path& path, mode_t bits) {
  const std::filesystem::path tmp = path.string() + ".tmp";
  // A stale temporary file of an earlier failed write is removed, not
  // reused: the new one is always created here, with `bits` from the start.
  std::error_code first;
  if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) {
    first = last_error();
  } else {
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bits);
    if (fd >= 0) return std::pair{fd, tmp};
    first = last_error();
  }
  // Something that cannot be cleared sits at "<name>.tmp" (a directory, for
  // example): go round it. Where the folder itself refuses new files, the
  // fresh names fail as well and the first error is the answer.
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::filesystem::path fresh = path.string() + "." + random_suffix() + ".tmp";
    const int fd = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bits);
    if (fd >= 0) {
      log::warn(kTarget, "{} cannot be used ({}); writing {} through {}", tmp.string(), first.message(),
                path.string(), fresh.string());
      return std::pair{fd, std::move(fresh)};
    }
    if (errno != EEXIST) break;
  }
  return std::unexpected(first);
}

}  // namespace

std::expected<void, std::error_code> write_file_atomic(const std::filesystem::path& path,
                                                       std::string_view data,
                                                       std::filesystem::perms mode) {
  const auto bits = static_cast<mode_t>(mode & std::filesystem::perms::mask);
  auto opened = open_temporary(path, bits);
  if (!opened) return std::unexpected(opened.error());
  const std::filesystem::path tmp = std::move(opened->second);
  {
    Fd f{opened->first};
    std::size_t done = 0;
    while (done < data.size()) {
      const ssize_t n = ::write(f.fd, data.data() + done, data.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        auto ec = last_error();
        ::unlink(tmp.c_str());
        return std::unexpected(ec);
      }
      done += static_cast<std::size_t>(n);
    }
    if (::fsync(f.fd) != 0) {
      auto ec = last_error();
      ::unlink(tmp.c_str());
      return std::unexpected(ec);
    }
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    auto ec = last_error();
    ::unlink(tmp.c_str());
    return std::unexpected(ec);
  }
  // Make the rename itself durable.
  const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  if (d.fd >= 0) ::fsync(d.fd);
  return {};
}

std::expected<bool, std::error_code> create_owner_only_directories(const std::filesystem::path& path,
                                                                   std::filesystem::perms mode) {
  const auto bits = static_cast<mode_t>(mode & std::filesystem::perms::mask);
  // Walk down from the top: every missing part is made with `bits`.
  std::filesystem::path partial;
  bool created = false;
  for (const auto& part : path.lexically_normal()) {
    if (part.empty()) continue;  // the trailing separator
    partial /= part;
    struct stat st {};
    if (::stat(partial.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) return std::unexpected(std::make_error_code(std::errc::not_a_directory));
      created = false;
      continue;
    }
    if (errno != ENOENT) return std::unexpected(last_error());
    if (::mkdir(partial.c_str(), bits) != 0) {
      if (errno != EEXIST) return std::unexpected(last_error());
      // Made by someone else meanwhile: fine when it is a directory.
      if (::stat(partial.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return std::unexpected(std::make_error_code(std::errc::not_a_directory));
      }
      created = false;
      continue;
    }
    created = true;
  }
  return created;
}

std::expected<std::string, std::error_code> read_file(const std::filesystem::path& path) {
  Fd f{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
  if (f.fd < 0) return std::unexpected(last_error());
  std::string out;
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(f.fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(last_error());
    }
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace base

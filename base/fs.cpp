/*
 * Replaces and reads whole files with POSIX calls, reporting failures as errno codes. A write
 * removes any stale temporary, creates a new one, fills and syncs it, closes it and only then
 * renames it; a failure after creation removes it again. Descriptors are held in Fd, so early
 * returns close them.
 */
#include "base/fs.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace base {

namespace {
std::error_code last_error() { return {errno, std::generic_category()}; }

// Closes its descriptor on scope exit; -1 or a failed open is left alone. Do not copy one, as both
// copies would close the same descriptor.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};
}  // namespace

std::expected<void, std::error_code> write_file_atomic(const std::filesystem::path& path,
                                                       std::string_view data,
                                                       std::filesystem::perms mode) {
  const std::filesystem::path tmp = path.string() + ".tmp";
  const auto bits = static_cast<mode_t>(mode & std::filesystem::perms::mask);
  {
    // A stale temporary file of an earlier failed write is removed, not
    // reused: the new one is always created here, with `mode` from the start.
    if (::unlink(tmp.c_str()) != 0 && errno != ENOENT) return std::unexpected(last_error());
    Fd f{::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bits)};
    if (f.fd < 0) return std::unexpected(last_error());
    std::size_t done = 0;
    while (done < data.size()) {
      // write() may take fewer bytes than asked, so the loop resumes at `done`; an interrupted
      // call is simply repeated.
      const ssize_t n = ::write(f.fd, data.data() + done, data.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        // Saved before unlink(), which may overwrite errno.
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
  // The temporary sits in the target's own directory, which keeps the rename within one file
  // system.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    auto ec = last_error();
    ::unlink(tmp.c_str());
    return std::unexpected(ec);
  }
  // Make the rename itself durable.
  const auto dir = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  Fd d{::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
  // Best effort: the target is already replaced, so a failure here is not reported.
  if (d.fd >= 0) ::fsync(d.fd);
  return {};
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
    // Zero bytes means end of file; an empty file gives an empty string.
    if (n == 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  return out;
}

}  // namespace base

#include "brevisto_client/ffi/work_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

namespace brevisto_client::ffi {

std::expected<WorkFolderLock, std::string> WorkFolderLock::take(const std::string& work_dir) {
  const auto path = (std::filesystem::path(work_dir) / kWorkFolderLockName).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return std::unexpected(fmt::format("cannot open the lock file {}: {}", path, std::strerror(errno)));
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      return std::unexpected(fmt::format("the work folder {} is in use by another running client", work_dir));
    }
    return std::unexpected(fmt::format("cannot lock the work folder {}: {}", work_dir, std::strerror(error)));
  }
  return WorkFolderLock(fd);
}

WorkFolderLock::WorkFolderLock(WorkFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

WorkFolderLock& WorkFolderLock::operator=(WorkFolderLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

WorkFolderLock::~WorkFolderLock() {
  // Closing the only descriptor of the open file lets go of the lock.
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace brevisto_client::ffi

#pragma once
// One worker per work folder: an exclusive lock (flock) on the file
// "brevisto.lock" inside it, held for as long as the object lives. Two
// workers on one folder would both write its settings, the last writer
// dropping what the other stored.

#include <expected>
#include <string>

namespace brevisto_client::ffi {

inline constexpr const char* kWorkFolderLockName = "brevisto.lock";

class WorkFolderLock {
 public:
  // Takes the lock without waiting. Fails when another holder (another
  // process, or a worker of this one that has not ended) has it, or when
  // the lock file cannot be opened; the text says which.
  static std::expected<WorkFolderLock, std::string> take(const std::string& work_dir);

  WorkFolderLock(WorkFolderLock&& other) noexcept;
  WorkFolderLock& operator=(WorkFolderLock&& other) noexcept;
  WorkFolderLock(const WorkFolderLock&) = delete;
  WorkFolderLock& operator=(const WorkFolderLock&) = delete;
  ~WorkFolderLock();  // lets go

 private:
  explicit WorkFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace brevisto_client::ffi

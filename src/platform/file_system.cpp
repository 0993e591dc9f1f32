/*
 * Forwards the virtual file-system calls to the POSIX calls, each returning the system's result
 * and leaving errno as that call set it. readLink and listFolder add buffering and filtering on
 * top, so a test double can fail any single call with a chosen errno.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <cerrno>

namespace zel {

int FileSystem::open(const std::string& path, int flags, mode_t mode) {
  // O_CLOEXEC is added whatever flags the caller passes, so descriptors are not inherited across
  // exec.
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

int FileSystem::close(int fd) { return ::close(fd); }

ssize_t FileSystem::read(int fd, void* buffer, size_t size) { return ::read(fd, buffer, size); }

ssize_t FileSystem::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }

int FileSystem::fsync(int fd) { return ::fsync(fd); }

int FileSystem::fstat(int fd, struct stat& info) { return ::fstat(fd, &info); }

int FileSystem::fchmod(int fd, mode_t mode) { return ::fchmod(fd, mode); }

int FileSystem::fchown(int fd, uid_t owner, gid_t group) { return ::fchown(fd, owner, group); }

int FileSystem::stat(const std::string& path, struct stat& info) { return ::stat(path.c_str(), &info); }

int FileSystem::lstat(const std::string& path, struct stat& info) { return ::lstat(path.c_str(), &info); }

int FileSystem::mkdir(const std::string& path, mode_t mode) { return ::mkdir(path.c_str(), mode); }

int FileSystem::rename(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()); }

int FileSystem::link(const std::string& from, const std::string& to) { return ::link(from.c_str(), to.c_str()); }

int FileSystem::unlink(const std::string& path) { return ::unlink(path.c_str()); }

int FileSystem::readLink(const std::string& path, std::string& target) {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink(path.c_str(), buffer, sizeof buffer);
  if (n < 0) return -1;
  // readlink does not say whether it cut the target short, so a result that fills the whole buffer
  // is taken as too long and reported as ENAMETOOLONG.
  if (static_cast<size_t>(n) == sizeof buffer) {
    errno = ENAMETOOLONG;
    return -1;
  }
  // readlink adds no terminator; the returned length n bounds the copy.
  target.assign(buffer, static_cast<size_t>(n));
  return 0;
}

int FileSystem::listFolder(const std::string& path, std::vector<std::string>& names) {
  DIR* folder = ::opendir(path.c_str());
  if (folder == nullptr) return -1;
  // The list is emptied only after the folder opens, so a failing opendir leaves the caller's list
  // as it was.
  names.clear();
  int error = 0;
  for (;;) {
    errno = 0; // the end of the folder and a failure both read as null
    const dirent* entry = ::readdir(folder);
    if (entry == nullptr) {
      error = errno;
      break;
    }
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(folder);
  // errno is set again after closedir so the caller sees readdir's result, 0 after a clean end.
  errno = error;
  return error == 0 ? 0 : -1;
}

} // namespace zel

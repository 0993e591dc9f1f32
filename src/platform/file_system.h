#pragma once
// The system calls behind the game's own files. Everything the save file does to the disk goes
// through one of these, so that a test can put a file system in its place that fails a chosen
// call with a chosen errno. The calls keep the system's conventions: -1 and errno on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace zel {

class FileSystem {
public:
  virtual ~FileSystem() = default;
  virtual int open(const std::string& path, int flags, mode_t mode = 0);
  virtual int close(int fd);
  virtual ssize_t read(int fd, void* buffer, size_t size);
  virtual ssize_t write(int fd, const void* data, size_t size);
  virtual int fsync(int fd);
  virtual int fstat(int fd, struct stat& info);
  virtual int fchmod(int fd, mode_t mode);
  virtual int fchown(int fd, uid_t owner, gid_t group);
  virtual int stat(const std::string& path, struct stat& info);
  virtual int lstat(const std::string& path, struct stat& info);
  virtual int mkdir(const std::string& path, mode_t mode);
  virtual int rename(const std::string& from, const std::string& to);
  // A hard link: `to` becomes a second name of the file `from`.
  virtual int link(const std::string& from, const std::string& to);
  virtual int unlink(const std::string& path);
  // The target of a symbolic link, as stored in the link.
  virtual int readLink(const std::string& path, std::string& target);
  // The names in a folder, without "." and "..".
  virtual int listFolder(const std::string& path, std::vector<std::string>& names);
};

} // namespace zel

#pragma once
// For tests of the save file under faults: a file system that fails chosen kinds of call with
// chosen errnos, and a capture of what the game writes to standard error.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zel::testing {

enum class FileCall { None, Open, Read, Write, Fsync, Fchmod, Fchown, Rename, RenameFrom, Link, Mkdir };

// One kind of call that fails with `error` on a file whose path ends with `pathEnd`. Read,
// write, fsync, fchmod and fchown are matched by the path their descriptor was opened with; a
// rename by its new name (RenameFrom: by its old name); a hard link by the file it links.
struct FileFault {
  FileCall call = FileCall::None;
  int error = 0;
  std::string pathEnd;
};

// The real file system, except for the faults it is given.
struct FaultyFileSystem : FileSystem {
  FaultyFileSystem(FileCall failing = FileCall::None, int error = 0, std::string pathEnd = "")
      : faults{{failing, error, std::move(pathEnd)}} {}
  explicit FaultyFileSystem(std::vector<FileFault> faults) : faults(std::move(faults)) {}

  std::vector<FileFault> faults;
  int failures = 0;

  int open(const std::string& path, int flags, mode_t mode) override {
    if (fails(FileCall::Open, path)) return -1;
    const int fd = FileSystem::open(path, flags, mode);
    if (fd >= 0) opened_[fd] = path;
    return fd;
  }
  int close(int fd) override {
    opened_.erase(fd);
    return FileSystem::close(fd);
  }
  ssize_t read(int fd, void* buffer, size_t size) override {
    return fails(FileCall::Read, opened_[fd]) ? -1 : FileSystem::read(fd, buffer, size);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    return fails(FileCall::Write, opened_[fd]) ? -1 : FileSystem::write(fd, data, size);
  }
  int fsync(int fd) override { return fails(FileCall::Fsync, opened_[fd]) ? -1 : FileSystem::fsync(fd); }
  int fchmod(int fd, mode_t mode) override {
    return fails(FileCall::Fchmod, opened_[fd]) ? -1 : FileSystem::fchmod(fd, mode);
  }
  int fchown(int fd, uid_t owner, gid_t group) override {
    return fails(FileCall::Fchown, opened_[fd]) ? -1 : FileSystem::fchown(fd, owner, group);
  }
  int rename(const std::string& from, const std::string& to) override {
    return fails(FileCall::Rename, to) || fails(FileCall::RenameFrom, from) ? -1 : FileSystem::rename(from, to);
  }
  int link(const std::string& from, const std::string& to) override {
    return fails(FileCall::Link, from) ? -1 : FileSystem::link(from, to);
  }
  int mkdir(const std::string& path, mode_t mode) override {
    return fails(FileCall::Mkdir, path) ? -1 : FileSystem::mkdir(path, mode);
  }

private:
  bool fails(FileCall call, const std::string& path) {
    for (const FileFault& fault : faults)
      if (fault.call == call && path.size() >= fault.pathEnd.size() &&
          path.compare(path.size() - fault.pathEnd.size(), fault.pathEnd.size(), fault.pathEnd) == 0) {
        ++failures;
        errno = fault.error;
        return true;
      }
    return false;
  }
  std::map<int, std::string> opened_;
};

// Standard error goes to a file while this lives; lines() ends the capture and reads it back.
class StandardErrorCapture {
public:
  StandardErrorCapture() {
    std::fflush(stderr);
    saved_ = ::dup(2);
    char name[] = "/tmp/zelmora-stderr-XXXXXX";
    file_ = ::mkstemp(name);
    ::unlink(name);
    ::dup2(file_, 2);
  }
  ~StandardErrorCapture() {
    restore();
    ::close(file_);
  }
  StandardErrorCapture(const StandardErrorCapture&) = delete;
  StandardErrorCapture& operator=(const StandardErrorCapture&) = delete;

  std::vector<std::string> lines() {
    restore();
    const std::string text = textSoFar();
    std::vector<std::string> result;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
      end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      result.push_back(text.substr(at, end - at));
    }
    return result;
  }

  // The lines written so far, while the capture goes on.
  size_t lineCountSoFar() {
    std::fflush(stderr);
    const std::string text = textSoFar();
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  }

private:
  std::string textSoFar() const {
    std::string text;
    char buffer[4096];
    off_t at = 0;
    for (ssize_t n; (n = ::pread(file_, buffer, sizeof buffer, at)) > 0; at += n) text.append(buffer, static_cast<size_t>(n));
    return text;
  }
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
    saved_ = -1;
  }
  int saved_ = -1;
  int file_ = -1;
};

} // namespace zel::testing

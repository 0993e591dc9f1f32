#pragma once
// For tests of the save file under faults: a file system that fails one kind of call with a
// chosen errno, and a capture of what the game writes to standard error.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace zel::testing {

enum class FileCall { None, Open, Read, Write, Fsync, Fchmod, Rename, Mkdir };

// The real file system, except that every `failing` call on a file whose path ends with
// `pathEnd` fails with `error`. Read, write and fsync are matched by the path their descriptor
// was opened with.
struct FaultyFileSystem : FileSystem {
  FaultyFileSystem(FileCall failing = FileCall::None, int error = 0, std::string pathEnd = "")
      : failing(failing), error(error), pathEnd(std::move(pathEnd)) {}

  FileCall failing;
  int error;
  std::string pathEnd;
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
  int rename(const std::string& from, const std::string& to) override {
    return fails(FileCall::Rename, to) ? -1 : FileSystem::rename(from, to);
  }
  int mkdir(const std::string& path, mode_t mode) override {
    return fails(FileCall::Mkdir, path) ? -1 : FileSystem::mkdir(path, mode);
  }

private:
  bool fails(FileCall call, const std::string& path) {
    if (call != failing || path.size() < pathEnd.size() ||
        path.compare(path.size() - pathEnd.size(), pathEnd.size(), pathEnd) != 0)
      return false;
    ++failures;
    errno = error;
    return true;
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
    std::string text;
    char buffer[4096];
    ::lseek(file_, 0, SEEK_SET);
    for (ssize_t n; (n = ::read(file_, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    std::vector<std::string> result;
    for (size_t at = 0, end; at < text.size(); at = end + 1) {
      end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      result.push_back(text.substr(at, end - at));
    }
    return result;
  }

private:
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

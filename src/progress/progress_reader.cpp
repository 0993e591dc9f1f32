#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "progress/progress.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"

namespace zel::progress {

namespace {

struct ReadResult {
  SaveFileFound found = SaveFileFound::Missing; // Accepted here only means "read"
  std::string bytes;                            // at most MaxFileBytes
  std::string problem;                          // why it could not be read
};

// Nothing can be at a path whose folder is missing or that is too long: that is no save file.
bool namesNothing(int error) { return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG; }

// Opened read-only: a save file that may be read but not written still restores the game.
// Not blocking: a FIFO in the file's place must not hang the start.
ReadResult readProgressFile(FileSystem& files, const std::string& path) {
  ReadResult result;
  if (path.empty()) return result;
  const int fd = files.open(path, O_RDONLY | O_NONBLOCK);
  if (fd < 0) {
    if (!namesNothing(errno)) result = {SaveFileFound::Unreadable, {}, std::strerror(errno)};
    return result;
  }
  struct stat info {};
  if (files.fstat(fd, info) != 0) {
    result = {SaveFileFound::Unreadable, {}, std::strerror(errno)};
  } else if (!S_ISREG(info.st_mode)) {
    result = {SaveFileFound::Unreadable, {}, S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "not a regular file"};
  } else {
    result.found = SaveFileFound::Accepted;
    char buffer[8192];
    while (result.bytes.size() < MaxFileBytes) {
      const ssize_t n = files.read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        result = {SaveFileFound::Unreadable, {}, std::strerror(errno)};
        break;
      }
      if (n == 0) break;
      result.bytes.append(buffer, static_cast<size_t>(n));
    }
  }
  files.close(fd);
  return result;
}

} // namespace

SaveFileState readProgress(Runtime& rt, GameState& s, const std::string& path) {
  rt.setWindowCaption(0, " Loading...");
  removeStaleTemporaries(rt.fileSystem(), path);
  ReadResult read = readProgressFile(rt.fileSystem(), path);
  const DecodedProgress decoded = decodeProgress(splitLines(read.bytes));
  // Said at once, so that the player knows before playing that this session will not be saved.
  if (read.found == SaveFileFound::Unreadable)
    std::fprintf(stderr, "zelmora: the saved game %s cannot be read (%s); a new game starts, and it will not be saved, so "
                         "that file stays as it is\n",
                 path.c_str(), read.problem.c_str());
  if (read.found == SaveFileFound::Accepted && !decoded.accepted()) {
    read.found = SaveFileFound::Refused;
    std::fprintf(stderr, "zelmora: the saved game %s fails its checks; a new game starts, and saving keeps that file as %s%s\n",
                 path.c_str(), path.c_str(), RefusedSuffix);
  }
  if (read.found == SaveFileFound::Accepted) {
    s.playPosition = decoded.values.playPosition;
    s.score = decoded.values.score;
    s.levelMoves = decoded.values.levelMoves;
    for (size_t p = 1; p <= LevelCount; ++p) s.levelOrder[p] = decoded.values.levelOrder[p];
  }
  return {read.found, read.problem};
}

} // namespace zel::progress

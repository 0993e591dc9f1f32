#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "game/game.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"

namespace zel {

namespace {

// At most MaxFileBytes of a regular file; anything that cannot be read reads as empty.
// Opened read-only: a save file that may be read but not written still restores the game.
std::string readProgressBytes(const std::string& path) {
  std::string bytes;
  if (path.empty()) return bytes;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat info {};
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    char buffer[8192];
    while (bytes.size() < progress::MaxFileBytes) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  return bytes;
}

} // namespace

void loadProgress(Game& game) {
  Runtime& rt = game.rt;
  GameState& s = game.s;
  rt.setWindowCaption(0, " Loading...");

  const std::string bytes = readProgressBytes(progress::progressFilePath(game));
  const progress::DecodedProgress decoded = progress::decodeProgress(progress::splitLines(bytes));
  if (decoded.accepted()) {
    s.playPosition = decoded.values.playPosition;
    s.score = decoded.values.score;
    s.levelMoves = decoded.values.levelMoves;
    for (size_t p = 1; p <= 100; ++p) s.levelOrder[p] = decoded.values.levelOrder[p];
  } else {
    s.playPosition = 1;
    s.score = 10000;
    s.levelMoves = 0;
    shuffleLevelOrder(game);
  }
  s.skipLevelLoad = 0;
  s.progressLoaded = 1;
  rt.sleepMilliseconds(18);
  rt.setWindowCaption(0, " Zelmora");
}

} // namespace zel

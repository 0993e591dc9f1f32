#include "progress/progress_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "game/game.h"

namespace zel::progress {

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string parentFolder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Like mkdir -p.
bool createFolders(const std::string& folder) {
  struct stat info {};
  if (stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
  const std::string parent = parentFolder(folder);
  if (parent != folder && !createFolders(parent)) return false;
  return mkdir(folder.c_str(), 0755) == 0 || errno == EEXIST;
}

bool writeAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

bool syncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = fsync(fd) == 0;
  return close(fd) == 0 && ok;
}

} // namespace

std::string defaultFolder() {
  // Relative values of XDG_DATA_HOME are invalid and ignored.
  if (const char* data = std::getenv("XDG_DATA_HOME"); isAbsolute(data)) return std::string(data) + "/zelmora";
  const char* home = std::getenv("HOME");
  if (!isAbsolute(home)) {
    const passwd* user = getpwuid(getuid());
    home = user != nullptr ? user->pw_dir : nullptr;
  }
  if (!isAbsolute(home)) return {};
  return std::string(home) + "/.local/share/zelmora";
}

std::string progressFilePath(const Game& game) {
  if (!game.saveFilePath.empty()) return game.saveFilePath;
  const std::string folder = defaultFolder();
  return folder.empty() ? std::string() : folder + "/" + FileName;
}

bool replaceFile(const std::string& path, const std::string& content, ReplaceStep failAt) {
  if (path.empty()) return false;
  const std::string folder = parentFolder(path);
  if (failAt == ReplaceStep::CreateFolder || !createFolders(folder)) return false;

  // A name no other writer uses; O_EXCL never reuses a file left behind by a crash.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = path + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
    if (failAt == ReplaceStep::CreateTemporary) return false;
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  bool ok = failAt != ReplaceStep::Write && writeAll(fd, content);
  ok = ok && failAt != ReplaceStep::SyncFile && fsync(fd) == 0;
  ok = close(fd) == 0 && ok;
  ok = ok && failAt != ReplaceStep::Rename && rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    unlink(temporary.c_str());
    return false;
  }
  return failAt != ReplaceStep::SyncFolder && syncFolder(folder);
}

} // namespace zel::progress

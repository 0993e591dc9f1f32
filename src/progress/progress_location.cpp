#include "progress/progress_location.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <limits>
#include <vector>

#include "progress/progress.h"
#include "platform/file_system.h"

namespace zel::progress {

namespace {

bool isAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string parentFolder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

FileProblem problem(const std::string& path) { return FileProblem{errno != 0 ? errno : EIO, path}; }

// Like mkdir -p.
FileProblem createFolders(FileSystem& files, const std::string& folder) {
  struct stat info {};
  if (files.stat(folder, info) == 0) return S_ISDIR(info.st_mode) ? FileProblem{} : FileProblem{ENOTDIR, folder};
  if (errno != ENOENT) return problem(folder);
  const std::string parent = parentFolder(folder);
  if (parent != folder)
    if (FileProblem p = createFolders(files, parent)) return p;
  if (files.mkdir(folder, 0755) == 0 || errno == EEXIST) return {};
  return problem(folder);
}

int writeAll(FileSystem& files, int fd, std::string_view content) {
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = files.write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    done += static_cast<size_t>(n);
  }
  return 0;
}

// Called once the new file or name is in place: a failure here leaves it there, unflushed.
FileProblem syncFolder(FileSystem& files, const std::string& folder) {
  const int fd = files.open(folder, O_RDONLY | O_DIRECTORY);
  FileProblem result;
  if (fd < 0) {
    result = problem(folder);
  } else {
    if (files.fsync(fd) != 0) result = problem(folder);
    if (files.close(fd) != 0 && !result) result = problem(folder);
  }
  result.inPlace = bool(result);
  return result;
}

// A name "<stem>.<process id>.<number>.tmp" that no other writer uses, made by `make`, which
// fails with EEXIST where the name is taken: it never reuses a file left behind by a crash.
FileProblem makeTemporary(const std::string& stem, std::string& temporary,
                          const std::function<int(const std::string&)>& make) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = stem + "." + std::to_string(getpid()) + "." + std::to_string(attempt) + ".tmp";
    if (make(temporary) >= 0) return {};
    if (errno != EEXIST) return problem(temporary);
  }
  return {EEXIST, temporary};
}

// The permission bits, owner and group a new file takes from the file it stands for.
struct Likeness {
  bool known = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

Likeness likenessOf(const struct stat& info) { return {true, info.st_mode & 07777, info.st_uid, info.st_gid}; }

Likeness likenessOf(FileSystem& files, const std::string& path) {
  struct stat info {};
  return files.stat(path, info) == 0 && S_ISREG(info.st_mode) ? likenessOf(info) : Likeness{};
}

// Owner first: changing it clears the set-user-id and set-group-id bits. An owner the process
// may not give (another user's file, without root) leaves the file its own, as any file it
// creates, and then the group alone is kept where the process belongs to it.
int giveLikeness(FileSystem& files, int fd, const Likeness& like) {
  if (!like.known) return 0;
  if (files.fchown(fd, like.owner, like.group) != 0) {
    if (errno != EPERM) return -1;
    if (files.fchown(fd, static_cast<uid_t>(-1), like.group) != 0 && errno != EPERM) return -1;
  }
  return files.fchmod(fd, like.mode);
}

// Fills the temporary file open at `fd`; returns the problem, naming the file it concerned.
using Fill = std::function<FileProblem(int fd, const std::string& temporary)>;

// The one way a file is replaced: a temporary beside the final file, filled, given the
// permission bits and owner of `like` (unknown: of the file being replaced), synced and renamed
// over it.
FileProblem replaceWith(FileSystem& files, const std::string& path, Likeness like, const Fill& fill) {
  if (path.empty()) return {ENOENT, path};
  if (FileProblem p = createFolders(files, parentFolder(path))) return p;
  std::string target;
  if (FileProblem p = followLinks(files, path, target)) return p;
  if (!like.known) like = likenessOf(files, target);

  // The temporary is gone by the time anyone reads of a problem with it: such a problem is
  // one of the folder it was made in, which the player can find.
  const std::string folder = parentFolder(target);
  std::string temporary;
  int fd = -1;
  if (FileProblem p = makeTemporary(target, temporary, [&](const std::string& name) {
        return fd = files.open(name, O_WRONLY | O_CREAT | O_EXCL, 0644);
      }))
    return {p.error, folder};

  FileProblem result;
  if (giveLikeness(files, fd, like) != 0) result = problem(temporary);
  if (!result) result = fill(fd, temporary);
  if (!result && files.fsync(fd) != 0) result = problem(temporary);
  if (files.close(fd) != 0 && !result) result = problem(temporary);
  if (!result && files.rename(temporary, target) != 0) result = problem(target);
  if (result) {
    files.unlink(temporary);
    if (result.path == temporary) result.path = folder;
    return result;
  }
  return syncFolder(files, folder);
}

FileProblem copyFile(FileSystem& files, const std::string& from, const std::string& to) {
  const int source = files.open(from, O_RDONLY | O_NONBLOCK);
  if (source < 0) return problem(from);
  FileProblem result;
  struct stat info {};
  if (files.fstat(source, info) != 0)
    result = problem(from);
  else if (!S_ISREG(info.st_mode))
    result = {S_ISDIR(info.st_mode) ? EISDIR : EINVAL, from};
  if (!result)
    result = replaceWith(files, to, likenessOf(info), [&](int fd, const std::string& temporary) {
      char buffer[65536];
      for (;;) {
        const ssize_t n = files.read(source, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return problem(from);
        if (n == 0) return FileProblem{};
        if (const int error = writeAll(files, fd, std::string_view(buffer, static_cast<size_t>(n))))
          return FileProblem{error, temporary};
      }
    });
  files.close(source);
  return result;
}

// The save that follows flushes the folder of the file it replaces, and with it a new name given
// in that same folder; until then a power loss leaves the file under its old name or its new
// one (or both, for a link). A new name in another folder is flushed here.
FileProblem flushNewName(FileSystem& files, const std::string& file, const std::string& name) {
  const std::string folder = parentFolder(name);
  return folder == parentFolder(file) ? FileProblem{} : syncFolder(files, folder);
}

// Decimal digits without a leading zero, as temporaries and numbered names are written.
bool isNumber(const std::string& text) {
  return !text.empty() && text.size() <= 10 && (text == "0" || text[0] != '0') &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True unless the process is known to be gone; a process of another user still runs.
bool processRuns(long pid) { return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// The process id in "<name>.<pid>.<number>.tmp"; 0 when `entry` is not such a name.
long temporaryOwner(const std::string& entry, const std::string& name) {
  const std::string prefix = name + ".", suffix = ".tmp";
  if (entry.size() <= prefix.size() + suffix.size() || entry.compare(0, prefix.size(), prefix) != 0 ||
      entry.compare(entry.size() - suffix.size(), suffix.size(), suffix) != 0)
    return 0;
  const std::string middle = entry.substr(prefix.size(), entry.size() - prefix.size() - suffix.size());
  const size_t dot = middle.find('.');
  if (dot == std::string::npos) return 0;
  const std::string pid = middle.substr(0, dot), number = middle.substr(dot + 1);
  if (!isNumber(pid) || !isNumber(number)) return 0;
  const long value = std::stol(pid);
  return value <= std::numeric_limits<pid_t>::max() ? value : 0;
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

std::string defaultProgressPath() {
  const std::string folder = defaultFolder();
  return folder.empty() ? std::string() : folder + "/" + FileName;
}

FileProblem followLinks(FileSystem& files, const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (files.lstat(target, info) != 0) return errno == ENOENT ? FileProblem{} : problem(target);
    if (!S_ISLNK(info.st_mode)) return {};
    std::string next;
    if (files.readLink(target, next) != 0) return problem(target);
    target = next.starts_with('/') ? next : parentFolder(target) + "/" + next;
  }
  return {ELOOP, path};
}

FileProblem replaceFile(FileSystem& files, const std::string& path, std::string_view content,
                        const std::string& likeFile) {
  const Likeness like = likeFile.empty() ? Likeness{} : likenessOf(files, likeFile);
  return replaceWith(files, path, like, [&](int fd, const std::string& temporary) {
    const int error = writeAll(files, fd, content);
    return error != 0 ? FileProblem{error, temporary} : FileProblem{};
  });
}

FileProblem keepFile(FileSystem& files, const std::string& path, const std::string& kept, KeptBy& how) {
  std::string file;
  if (FileProblem p = followLinks(files, path, file)) return p;

  // A second name, put in place by a rename, so that an older file at `kept` is replaced at once.
  how = KeptBy::Link;
  std::string temporary;
  const FileProblem linked =
      makeTemporary(kept, temporary, [&](const std::string& name) { return files.link(file, name); });
  if (!linked) {
    if (files.rename(temporary, kept) == 0) return flushNewName(files, file, kept);
    const FileProblem placed = problem(kept);
    files.unlink(temporary);
    return placed;
  }
  if (linked.error == ENOENT) return {ENOENT, path};

  // No hard links here (or none to this file): the file itself moves to its new name.
  how = KeptBy::Rename;
  if (files.rename(file, kept) == 0) return flushNewName(files, file, kept);
  const int error = errno;
  if (error == ENOENT) return {ENOENT, path};
  // A folder at `kept`: a copy could not replace it either.
  if (error == EISDIR || error == ENOTEMPTY || error == EEXIST) return {error, kept};

  how = KeptBy::Copy;
  return copyFile(files, path, kept);
}

void removeStaleTemporaries(FileSystem& files, const std::string& path) {
  if (path.empty()) return;
  std::vector<std::string> places{path};
  std::string target;
  if (!followLinks(files, path, target) && target != path) places.push_back(target);
  for (const std::string& place : places) {
    const std::string folder = parentFolder(place), name = baseName(place);
    std::vector<std::string> entries;
    if (files.listFolder(folder, entries) != 0) continue;
    for (const std::string& entry : entries) {
      // The save's own temporaries and those that keep a refused file under its usual or a
      // numbered name.
      long pid = temporaryOwner(entry, name);
      if (pid == 0) pid = temporaryOwner(entry, name + RefusedSuffix);
      const std::string numbered = name + RefusedSuffix + ".";
      if (pid == 0 && entry.starts_with(numbered)) {
        const size_t dot = entry.find('.', numbered.size());
        if (dot != std::string::npos && isNumber(entry.substr(numbered.size(), dot - numbered.size())))
          pid = temporaryOwner(entry, entry.substr(0, dot));
      }
      if (pid <= 0 || (pid != getpid() && processRuns(pid))) continue;
      const std::string stale = folder + "/" + entry;
      struct stat info {};
      if (files.lstat(stale, info) == 0 && S_ISREG(info.st_mode)) files.unlink(stale);
    }
  }
}

} // namespace zel::progress

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "progress/progress.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"
#include "platform/file_system.h"

namespace zel::progress {

namespace {

// One line: what failed, the reason, the file it concerned when that is not the save file, and
// what else the player should know.
void reportProblem(const std::string& what, const std::string& path, const FileProblem& problem,
                   const std::string& also = "") {
  const std::string at = problem.path.empty() || problem.path == path ? "" : " (at " + problem.path + ")";
  std::fprintf(stderr, "zelmora: %s: %s%s%s\n", what.c_str(), std::strerror(problem.error), at.c_str(), also.c_str());
}

bool exists(FileSystem& files, const std::string& path) {
  struct stat info {};
  return files.lstat(path, info) == 0;
}

// Keeps the refused file under its usual name beside the save, or where that name cannot be
// replaced under the first free numbered one; says why not when it cannot. `keptAs` names where
// it is kept, `likeFile` the kept file when it moved there, so that the new save takes its bits
// and owner.
bool keepRefusedFile(FileSystem& files, const std::string& path, std::string& keptAs, std::string& likeFile) {
  const std::string usual = path + RefusedSuffix;
  std::string kept = usual;
  KeptBy how = KeptBy::Link;
  FileProblem problem = keepFile(files, path, kept, how);
  FileProblem atUsual;
  if (problem && !problem.inPlace && problem.path == usual && exists(files, usual)) {
    atUsual = problem;
    for (int number = 1; number <= 999 && exists(files, kept); ++number) kept = usual + "." + std::to_string(number);
    problem = keepFile(files, path, kept, how);
  }
  // A refused file that has gone meanwhile leaves nothing to keep.
  if (problem.error == ENOENT && problem.path == path) return true;
  if (atUsual && (!problem || problem.inPlace))
    std::fprintf(stderr, "zelmora: %s cannot be replaced (%s), so the refused %s is kept as %s instead\n",
                 usual.c_str(), std::strerror(atUsual.error), path.c_str(), kept.c_str());
  if (problem.inPlace) {
    reportProblem("not saved: the refused " + path + " is kept as " + kept + ", but its folder could not be flushed to disk",
                  path, problem);
    return false;
  }
  if (problem) {
    const std::string tried = atUsual ? usual + " (" + std::strerror(atUsual.error) + ") nor as " + kept : kept;
    reportProblem("not saved: could not keep the refused " + path + " as " + tried, path, problem);
    return false;
  }
  keptAs = kept;
  if (how == KeptBy::Rename) likeFile = kept;
  return true;
}

// Writes the save unless that would destroy a file the game could not read; says why not, and
// says when the new save is in place but not yet safe on the disk.
bool writeProgressFile(FileSystem& files, const std::string& path, SaveFileState& file, const std::string& content) {
  if (path.empty()) {
    std::fprintf(stderr, "zelmora: could not save the game: no folder for it (neither XDG_DATA_HOME nor HOME "
                         "is an absolute path)\n");
    return false;
  }
  if (file.found == SaveFileFound::Unreadable) {
    std::fprintf(stderr, "zelmora: not saved: %s could not be read when the game started (%s); it is left as it was\n",
                 path.c_str(), file.problem.c_str());
    return false;
  }
  std::string likeFile;
  if (file.found == SaveFileFound::Refused && !keepRefusedFile(files, path, file.refusedKeptAs, likeFile))
    return false;
  const FileProblem problem = replaceFile(files, path, content, likeFile);
  if (problem.inPlace) {
    file.found = SaveFileFound::Accepted;
    std::fprintf(stderr, "zelmora: the game is saved to %s, but its folder %s could not be flushed to disk (%s); the new save "
                         "is in place but may not survive a power loss\n",
                 path.c_str(), problem.path.c_str(), std::strerror(problem.error));
    return false;
  }
  if (problem) {
    // Moved to its kept name, the refused file is no longer where the player would look for it.
    const bool kept = file.found == SaveFileFound::Refused && !file.refusedKeptAs.empty();
    const std::string where = kept ? "; the refused " + path + " is kept as " + file.refusedKeptAs : "";
    reportProblem("could not save the game to " + path, path, problem, where);
    return false;
  }
  file.found = SaveFileFound::Accepted;
  return true;
}

} // namespace

bool writeProgress(Runtime& rt, const GameState& s, const std::string& path, SaveFileState& file) {
  rt.setWindowCaption(0, " Saving...");

  SaveDraws draws;
  draws.line2Digit = rt.randomBetween(9, 0);
  draws.line1Digit = rt.randomBetween(9, 0);
  draws.line3Digit = rt.randomBetween(9, 0);
  draws.filler = rt.randomBetween(1000000, 1);
  draws.line5Digit = rt.randomBetween(9, 0);

  SavedProgress values;
  values.playPosition = s.playPosition;
  values.score = s.score;
  values.levelMoves = s.levelMoves;
  values.levelOrder = s.levelOrder;

  std::string content;
  for (const std::string& line : encodeProgress(values, draws)) content += line + "\r\n";
  // A failed save leaves the previous file in place, or the new one when only flushing it failed.
  const bool saved = writeProgressFile(rt.fileSystem(), path, file, content);
  rt.sleepMilliseconds(411);
  return saved;
}

} // namespace zel::progress

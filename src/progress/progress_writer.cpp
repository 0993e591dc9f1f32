#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "progress/progress.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"

namespace zel::progress {

namespace {

// One line: what failed, the reason, and the file it concerned when that is not the save file.
void reportProblem(const std::string& what, const std::string& path, const FileProblem& problem) {
  const std::string at = problem.path.empty() || problem.path == path ? "" : " (at " + problem.path + ")";
  std::fprintf(stderr, "zelmora: %s: %s%s\n", what.c_str(), std::strerror(problem.error), at.c_str());
}

// Writes the save unless that would destroy a file the game could not read; says why not.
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
  if (file.found == SaveFileFound::Refused) {
    const std::string kept = path + RefusedSuffix;
    const FileProblem problem = copyFile(files, path, kept);
    // A refused file that has gone meanwhile leaves nothing to keep.
    if (problem && !(problem.error == ENOENT && problem.path == path)) {
      reportProblem("not saved: could not keep the refused " + path + " as " + kept, path, problem);
      return false;
    }
  }
  if (const FileProblem problem = replaceFile(files, path, content)) {
    reportProblem("could not save the game to " + path, path, problem);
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
  // A failed save leaves the previous file in place.
  const bool saved = writeProgressFile(rt.fileSystem(), path, file, content);
  rt.sleepMilliseconds(411);
  return saved;
}

} // namespace zel::progress

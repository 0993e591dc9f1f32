#pragma once
// The progress file as the game uses it: read into the state at the first level entry, written on
// quitting. It knows the state record and a path, nothing else of the game.

#include <string>

#include "model/game_state.h"
#include "platform/runtime.h"

namespace zel::progress {

// What reading found at the save file. A file that could not be read is never saved over, and a
// refused one is kept aside before the first save replaces it.
enum class SaveFileFound { Missing, Accepted, Refused, Unreadable };

struct SaveFileState {
  SaveFileFound found = SaveFileFound::Missing;
  std::string problem; // why an unreadable save file could not be read
  std::string refusedKeptAs = {}; // where saving has kept a refused file, once it has: a failed save says so
};

// The save file in the user's data folder; empty when there is no data folder.
std::string defaultProgressPath();

// Shows " Loading...", removes stale temporaries beside the file, reads it and, when it passes
// every check, puts position, score, moves and level order into `s` (otherwise `s` is left as it
// is, and a refused or unreadable file is reported on standard error).
SaveFileState readProgress(Runtime& rt, GameState& s, const std::string& path);

// Shows " Saving..." and writes the state's progress to `path`, unless that would destroy a file
// that could not be read; a refused file is kept aside first. Every failure is reported on
// standard error; false unless the new save is in place and flushed to disk.
bool writeProgress(Runtime& rt, const GameState& s, const std::string& path, SaveFileState& file);

} // namespace zel::progress

#pragma once
// Where the progress file lives and how it is replaced without ever being half-written.

#include <string>

namespace zel {
struct Game;
}

namespace zel::progress {

constexpr const char* FileName = "Zelmora.dat";

// The user's data folder for the game: $XDG_DATA_HOME/zelmora, else ~/.local/share/zelmora.
// Empty when neither gives an absolute path.
std::string defaultFolder();

// Game::saveFilePath when set, else the file in the default folder; empty when there is none.
std::string progressFilePath(const Game& game);

// The steps of a replacement, for tests that make one of them fail.
enum class ReplaceStep { None, CreateFolder, CreateTemporary, Write, SyncFile, Rename, SyncFolder };

// Writes `content` to a new file in the target's folder (created when missing), syncs it and
// renames it over `path`, then syncs the folder. Until the rename the old file is untouched;
// any failure before it leaves the old file as it was and no temporary behind.
// Returns false when any step failed; `failAt` makes that step fail on purpose.
bool replaceFile(const std::string& path, const std::string& content, ReplaceStep failAt = ReplaceStep::None);

} // namespace zel::progress

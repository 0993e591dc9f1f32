#pragma once
// Where the progress file lives and how it is replaced without ever being half-written.

#include <string>
#include <string_view>

namespace zel {
class FileSystem;
} // namespace zel

namespace zel::progress {

constexpr const char* FileName = "Zelmora.dat";
// Beside the save file: the last file the reader refused, kept when a save replaces it; where
// that name cannot be replaced, the first free "<file>.bad.1", "<file>.bad.2", ...
constexpr const char* RefusedSuffix = ".bad";

// The user's data folder for the game: $XDG_DATA_HOME/zelmora, else ~/.local/share/zelmora.
// Empty when neither gives an absolute path.
std::string defaultFolder();


// A failed file operation: the errno and the file it concerned. No error means success.
// A temporary is never named, since none outlives the failure: the folder it was in stands
// for it. `inPlace`: the new file (or name) is there, and only flushing its folder to disk
// failed.
struct FileProblem {
  int error = 0;
  std::string path;
  bool inPlace = false;
  explicit operator bool() const { return error != 0; }
};

// The file that `path` leads to through symbolic links; `path` itself when it is no link or
// names nothing yet. A dangling link leads to the file it names.
FileProblem followLinks(FileSystem& files, const std::string& path, std::string& target);

// Writes `content` to a new file beside the file `path` leads to (its folder created when
// `path`'s own folder is missing), syncs it and renames it over that file, then syncs the
// folder. A symbolic link at `path` stays and leads to the new file; the new file gets the
// permission bits, and where the process may give them, the owner and group of `likeFile`
// when given, else of the file it replaces. Until the rename the old file is untouched; a
// failure before it leaves the old file as it was and no temporary behind.
FileProblem replaceFile(FileSystem& files, const std::string& path, std::string_view content,
                        const std::string& likeFile = {});

// How keepFile kept a file.
enum class KeptBy { Link, Rename, Copy };

// Gives the file that `path` leads to the name `kept` (replacing what is there) without
// losing it: a hard link where the folder allows one, else a rename, else a copy made like
// replaceFile. At every moment the file or its new name exists. A problem with the file
// itself is reported at `path`; one that lies in the name `kept` (a folder there, say) at
// `kept`.
FileProblem keepFile(FileSystem& files, const std::string& path, const std::string& kept, KeptBy& how);

// The temporaries replaceFile and keepFile leave behind when the process is killed in the
// middle: "<file>.<process id>.<number>.tmp" beside the save file (and beside the file it
// leads to), also with <file> a kept refused file "<file>.bad" or "<file>.bad.<number>".
// Removes those whose process no longer runs, this process's own included, since none of
// them can belong to a save still under way at start-up.
void removeStaleTemporaries(FileSystem& files, const std::string& path);

} // namespace zel::progress

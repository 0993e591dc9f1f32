// The save file under faults: a game that starts and quits with Esc never destroys a save it
// could not read, never hides a save that failed, and cleans up after a killed save.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "file_faults.h"
#include "model/game_state.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"
#include "headless_game.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using testing::readBytes;
using testing::writeBytes;
using testing::FaultyFileSystem;
using testing::FileCall;
using testing::StandardErrorCapture;

// Resumable progress: play position 37 and score 4242, which the fault table's Player::Resumed
// rows expect back. levelOrder from index 1 is filled 1, 2, 3 and so on, then reversed, so with
// four entries it reads x, 3, 2, 1, with index 0 left as constructed.
progress::SavedProgress goodProgress() {
  progress::SavedProgress p;
  p.playPosition = 37;
  p.score = 4242;
  p.levelMoves = 12;
  std::iota(p.levelOrder.begin() + 1, p.levelOrder.end(), 1);
  std::reverse(p.levelOrder.begin() + 1, p.levelOrder.end());
  return p;
}

std::string goodSave() {
  std::string bytes;
  // Each encoded line ends in CR LF; refusedSave finds its marker line by these line ends.
  for (const std::string& line : progress::encodeProgress(goodProgress(), progress::SaveDraws{})) bytes += line + "\r\n";
  return bytes;
}

// A good save with line 108 edited: every check holds but the marker line.
std::string refusedSave() {
  std::string bytes = goodSave();
  // The +2 steps over the CR LF, so the five replaced characters are exactly the word Score, now
  // in lower case. The line ends on both sides mean that only a whole line reading Score matches.
  bytes.replace(bytes.find("\r\nScore\r\n") + 2, 5, "score");
  return bytes;
}

// Collects file names with a .tmp extension, compared case-sensitively; a folder that is not there
// gives an empty list instead of an iterator error.
std::vector<std::string> temporariesIn(const fs::path& folder) {
  std::vector<std::string> names;
  if (!fs::is_directory(folder)) return names;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".tmp") names.push_back(entry.path().filename().string());
  return names;
}

// A whole run on the headless host that quits with Esc in its first frame.
struct RunResult {
  int exitCode = -1;
  size_t linesAtFirstFrame = 0; // said on standard error before the first frame was shown
  std::vector<std::string> errorLines;
};

// Turns off frame keeping, holds Esc for the first frame and captures standard error across
// startProgram. The present callback reads the capture's line count when frame 1 is shown, so
// lines said while loading are told apart from lines said when saving on quit.
RunResult startAndQuitWithEsc(testing::HeadlessGame& g) {
  g.host.keepFrames(false);
  g.host.holdKeys(1, 1, {key::Esc});
  StandardErrorCapture capture;
  RunResult run;
  g.host.onPresent = [&](uint64_t frame, const uint32_t*) {
    if (frame == 1) run.linesAtFirstFrame = capture.lineCountSoFar();
  };
  run.exitCode = startProgram(g.game);
  run.errorLines = capture.lines();
  return run;
}

struct FileMask {
  // Sets the process umask for the object's lifetime and restores the old one on destruction.
  // Under 022 a fresh save is expected at 0644, so carried-over bits such as 0640 cannot come from
  // the mask.
  explicit FileMask(mode_t mask) : old(umask(mask)) {}
  ~FileMask() { umask(old); }
  mode_t old;
};

ino_t inode(const std::string& path) {
  struct stat info {};
  // stat follows symbolic links; a path that cannot be stated, such as a save that is not there
  // yet, gives 0.
  return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// --- what a run makes of the save file, fault by fault ---

enum class Before { Nothing, GoodSave, RefusedSave, RefusedSaveBesideAFolderOfItsKeptName, Folder };
// Whether the run loaded goodProgress (position 37, score 4242) or started a new game at position
// 1.
enum class Player { NewGame, Resumed };
// What stands at the save path after the run: nothing, the bytes written before the run (or the
// folder's inside file), or a save that decodes as accepted and matches the game's state.
enum class After { Absent, Unchanged, NewSave };
// How the refused file is kept: under its kept name as the very same file, or as a copy.
enum class Kept { Nothing, SameFile, Copy };

// One row of the fault table: the setup, the file-system faults to inject, and every outcome
// checked after the run.
struct FaultCase {
  const char* name;
  Before before;
  std::vector<testing::FileFault> faults;
  Player player;
  After after;
  Kept kept;
  const char* keptAs; // the name beside the save file that holds the refused file
  int exitCode;
  size_t linesAtLoad; // said before the first frame
  size_t errorLines;  // in all, each naming the save file
  const char* lastLine; // after "zelmora: "; {file} stands for the save file, {folder} for its folder
};

// A row's expected line with the paths of this run put in.
std::string withPaths(std::string line, const fs::path& file) {
  // Each mark is replaced wherever it occurs, searching again from the start after each
  // replacement. For example, with file /s/data/Zelmora.dat, '{file}.bad (at {folder})' becomes
  // '/s/data/Zelmora.dat.bad (at /s/data)'.
  const std::pair<std::string, std::string> marks[] = {{"{file}", file.string()},
                                                       {"{folder}", file.parent_path().string()}};
  for (const auto& [mark, value] : marks)
    for (size_t at; (at = line.find(mark)) != std::string::npos;) line.replace(at, mark.size(), value);
  return line;
}

TEST(ProgressSafety, EachFaultKeepsTheOldSaveOrSaysSoAndExitsWithOne) {
  // Said for every refused save; the rows using it expect no line before the first frame.
  const char* refusedAtLoad =
      "the saved game {file} fails its checks; a new game starts, and saving keeps that file as {file}.bad";
  // Several rows chain fallbacks for keeping the refused file: a hard link first, then a rename
  // once Link fails with EPERM (still the same file), then a copy once the rename fails with
  // EXDEV. Nothing is kept once the copy's write hits a full disk. Rows whose lines report a
  // failure expect exit code 1, while the refused-file notices alone leave it at 0. An Fchown
  // EPERM passes silently, but Fchown EIO fails the save.
  const FaultCase cases[] = {
      {"no save yet", Before::Nothing, {}, Player::NewGame, After::NewSave, Kept::Nothing, "", 0, 0, 0, ""},
      {"a good save", Before::GoodSave, {}, Player::Resumed, After::NewSave, Kept::Nothing, "", 0, 0, 0, ""},
      {"a save that exists but cannot be opened", Before::GoodSave, {{FileCall::Open, EACCES, "/Zelmora.dat"}},
       Player::NewGame, After::Unchanged, Kept::Nothing, "", 1, 1, 2,
       "not saved: {file} could not be read when the game started (Permission denied); it is left as it was"},
      {"a read error in the save", Before::GoodSave, {{FileCall::Read, EIO, "/Zelmora.dat"}}, Player::NewGame,
       After::Unchanged, Kept::Nothing, "", 1, 1, 2,
       "not saved: {file} could not be read when the game started (Input/output error); it is left as it was"},
      {"a folder in the save's place", Before::Folder, {}, Player::NewGame, After::Unchanged, Kept::Nothing, "", 1, 1,
       2, "not saved: {file} could not be read when the game started (Is a directory); it is left as it was"},
      {"a refused save", Before::RefusedSave, {}, Player::NewGame, After::NewSave, Kept::SameFile, ".bad", 0, 1, 1,
       refusedAtLoad},
      {"a refused save where hard links are refused", Before::RefusedSave, {{FileCall::Link, EPERM, "/Zelmora.dat"}},
       Player::NewGame, After::NewSave, Kept::SameFile, ".bad", 0, 1, 1, refusedAtLoad},
      {"a refused save that can be neither linked nor moved",
       Before::RefusedSave,
       {{FileCall::Link, EPERM, "/Zelmora.dat"}, {FileCall::RenameFrom, EXDEV, "/Zelmora.dat"}},
       Player::NewGame,
       After::NewSave,
       Kept::Copy,
       ".bad",
       0,
       1,
       1,
       refusedAtLoad},
      {"a refused save that must be copied, on a full disk",
       Before::RefusedSave,
       {{FileCall::Link, EPERM, "/Zelmora.dat"},
        {FileCall::RenameFrom, EXDEV, "/Zelmora.dat"},
        {FileCall::Write, ENOSPC, ".tmp"}},
       Player::NewGame,
       After::Unchanged,
       Kept::Nothing,
       "",
       1,
       1,
       2,
       "not saved: could not keep the refused {file} as {file}.bad: No space left on device (at {folder})"},
      {"a refused save whose kept name cannot be put in place", Before::RefusedSave,
       {{FileCall::Rename, EACCES, "/Zelmora.dat.bad"}}, Player::NewGame, After::Unchanged, Kept::Nothing, "", 1, 1, 2,
       "not saved: could not keep the refused {file} as {file}.bad: Permission denied (at {file}.bad)"},
      {"a refused save beside a folder of its kept name", Before::RefusedSaveBesideAFolderOfItsKeptName, {},
       Player::NewGame, After::NewSave, Kept::SameFile, ".bad.1", 0, 1, 2,
       "{file}.bad cannot be replaced (Is a directory), so the refused {file} is kept as {file}.bad.1 instead"},
      {"a refused save and a full disk", Before::RefusedSave, {{FileCall::Write, ENOSPC, ".tmp"}}, Player::NewGame,
       After::Unchanged, Kept::SameFile, ".bad", 1, 1, 2,
       "could not save the game to {file}: No space left on device (at {folder}); the refused {file} is kept as "
       "{file}.bad"},
      // Moved to its kept name, the refused file leaves no save file behind: the line says where it went.
      {"a refused save kept by a rename, on a full disk",
       Before::RefusedSave,
       {{FileCall::Link, EPERM, "/Zelmora.dat"}, {FileCall::Write, ENOSPC, ".tmp"}},
       Player::NewGame,
       After::Absent,
       Kept::SameFile,
       ".bad",
       1,
       1,
       2,
       "could not save the game to {file}: No space left on device (at {folder}); the refused {file} is kept as "
       "{file}.bad"},
      {"a refused save kept under a numbered name, on a full disk", Before::RefusedSaveBesideAFolderOfItsKeptName,
       {{FileCall::Write, ENOSPC, ".tmp"}}, Player::NewGame, After::Unchanged, Kept::SameFile, ".bad.1", 1, 1, 3,
       "could not save the game to {file}: No space left on device (at {folder}); the refused {file} is kept as "
       "{file}.bad.1"},
      {"a folder that cannot be created", Before::Nothing, {{FileCall::Mkdir, EACCES, "/data"}}, Player::NewGame,
       After::Absent, Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: Permission denied (at {folder})"},
      // A failure in the new file, which is gone by the time the player looks, is one of the save's folder.
      {"a read-only folder", Before::GoodSave, {{FileCall::Open, EROFS, ".tmp"}}, Player::Resumed, After::Unchanged,
       Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: Read-only file system (at {folder})"},
      {"a full disk", Before::GoodSave, {{FileCall::Write, ENOSPC, ".tmp"}}, Player::Resumed, After::Unchanged,
       Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: No space left on device (at {folder})"},
      {"a file-size limit", Before::GoodSave, {{FileCall::Write, EFBIG, ".tmp"}}, Player::Resumed, After::Unchanged,
       Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: File too large (at {folder})"},
      {"an owner the game may not give", Before::GoodSave, {{FileCall::Fchown, EPERM, ".tmp"}}, Player::Resumed,
       After::NewSave, Kept::Nothing, "", 0, 0, 0, ""},
      {"a failure giving the owner", Before::GoodSave, {{FileCall::Fchown, EIO, ".tmp"}}, Player::Resumed,
       After::Unchanged, Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: Input/output error (at {folder})"},
      {"a failed flush of the new file", Before::GoodSave, {{FileCall::Fsync, EIO, ".tmp"}}, Player::Resumed,
       After::Unchanged, Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: Input/output error (at {folder})"},
      {"a failed rename", Before::GoodSave, {{FileCall::Rename, EACCES, "/Zelmora.dat"}}, Player::Resumed,
       After::Unchanged, Kept::Nothing, "", 1, 0, 1, "could not save the game to {file}: Permission denied"},
      {"a failed flush of the folder after the rename", Before::GoodSave, {{FileCall::Fsync, EIO, "/data"}},
       Player::Resumed, After::NewSave, Kept::Nothing, "", 1, 0, 1,
       "the game is saved to {file}, but its folder {folder} could not be flushed to disk (Input/output error); the new "
       "save is in place but may not survive a power loss"},
  };
  // Each row runs in its own HeadlessGame with its own save folder, so no file carries over
  // between rows.
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessGame g;
    // With Before::Nothing no setup file is written, so the data folder is still to be made and
    // the Mkdir fault on /data can strike.
    const fs::path folder = g.saveFolder.path / "data";
    const fs::path file = folder / "Zelmora.dat";
    // The plain kept name; rows whose keptAs is .bad.1 check their own name through c.keptAs.
    const std::string keptName = file.string() + ".bad";
    g.game.saveFilePath = file.string();
    std::string before;
    switch (c.before) {
    case Before::Nothing: break;
    case Before::GoodSave: before = goodSave(); break;
    case Before::RefusedSave: before = refusedSave(); break;
    // A folder with a file inside stands at the .bad name, so the refused file must be kept under
    // .bad.1.
    case Before::RefusedSaveBesideAFolderOfItsKeptName:
      before = refusedSave();
      writeBytes(fs::path(keptName) / "inside", "kept");
      break;
    // A folder at the save path itself: reading it fails with Is a directory, and it must be left
    // as it was.
    case Before::Folder: writeBytes(file / "inside", "kept"); break;
    }
    if (!before.empty()) writeBytes(file, before);
    // Taken before the run so that a kept file can be matched against the refused one by inode; it
    // is 0 when no file stands there.
    const ino_t refusedFile = inode(file.string());
    // Installed after setup has written its files, so the faults strike only the run's own calls.
    FaultyFileSystem faulty(c.faults);
    g.rt.useFileSystem(faulty);

    const RunResult run = startAndQuitWithEsc(g);

    // A row with faults passes only if at least one fault struck, so a path that never came up
    // cannot hide a wrong outcome.
    if (!c.faults.empty()) {
      EXPECT_GT(faulty.failures, 0) << "the fault never struck";
    }
    const bool resumed = c.player == Player::Resumed;
    EXPECT_EQ(g.s().playPosition, resumed ? 37 : 1);
    // A new game's score is NewGameScore; a resumed one is the saved 4242.
    EXPECT_EQ(g.s().score, resumed ? 4242 : NewGameScore);
    switch (c.after) {
    case After::Absent: EXPECT_FALSE(fs::exists(file)); break;
    case After::Unchanged:
      // A folder at the save path cannot be read as bytes, so its inside file stands for it.
      if (c.before == Before::Folder)
        EXPECT_EQ(readBytes(file / "inside"), "kept");
      else
        EXPECT_EQ(readBytes(file), before);
      break;
    case After::NewSave: {
      // Compared with the state at exit, not with goodProgress, since a new game saves its own
      // play position and level order.
      const progress::DecodedProgress saved = progress::decodeProgress(progress::splitLines(readBytes(file)));
      EXPECT_TRUE(saved.accepted());
      EXPECT_EQ(saved.values.playPosition, g.s().playPosition);
      EXPECT_EQ(saved.values.levelOrder, g.s().levelOrder);
      break;
    }
    }
    // Nothing beside the save but the kept file (and the folder that stood in its way).
    std::vector<std::string> beside;
    // The folder may be missing, as in the Mkdir row; then nothing is counted as beside the save.
    if (fs::is_directory(folder))
      for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path() != file) beside.push_back(entry.path().string());
    // Both lists are sorted because directory_iterator gives no order.
    std::sort(beside.begin(), beside.end());
    std::vector<std::string> expected;
    if (c.before == Before::RefusedSaveBesideAFolderOfItsKeptName) expected.push_back(keptName);
    // Any other entry, a leftover .tmp among them, makes the two lists differ.
    if (c.kept != Kept::Nothing) expected.push_back(file.string() + c.keptAs);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(beside, expected);
    if (c.kept != Kept::Nothing) {
      const std::string kept = file.string() + c.keptAs;
      // A kept file holds exactly the refused bytes, whether it was linked, renamed or copied.
      EXPECT_EQ(readBytes(kept), before);
      // A link or a rename keeps the inode; a copy gets a different one.
      EXPECT_EQ(inode(kept) == refusedFile, c.kept == Kept::SameFile);
    }
    if (c.before == Before::RefusedSaveBesideAFolderOfItsKeptName) {
      EXPECT_EQ(readBytes(fs::path(keptName) / "inside"), "kept");
    }
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.linesAtFirstFrame, c.linesAtLoad);
    // ASSERT stops the row on a wrong count, before back() is read, and prints every line said.
    ASSERT_EQ(run.errorLines.size(), c.errorLines) << ::testing::PrintToString(run.errorLines);
    for (const std::string& line : run.errorLines) {
      // rfind from position 0 works as a prefix test.
      EXPECT_EQ(line.rfind("zelmora: ", 0), 0u) << line;
      EXPECT_NE(line.find(file.string()), std::string::npos) << line;
    }
    if (c.errorLines > 0) {
      // Only the last line is compared whole; earlier lines are checked by prefix and file name
      // alone.
      EXPECT_EQ(run.errorLines.back(), "zelmora: " + withPaths(c.lastLine, file));
    }
  }
}

// Whatever call fails, every line said carries the system's text for that error.
TEST(ProgressSafety, FailedSavesNameTheReason) {
  const struct {
    FileCall call;
    int error;
    const char* pathEnd;
    const char* reason;
  } cases[] = {
      {FileCall::Open, EACCES, "/Zelmora.dat", "Permission denied"},
      {FileCall::Read, EIO, "/Zelmora.dat", "Input/output error"},
      {FileCall::Write, ENOSPC, ".tmp", "No space left on device"},
      {FileCall::Write, EFBIG, ".tmp", "File too large"},
      {FileCall::Rename, EXDEV, "/Zelmora.dat", "Invalid cross-device link"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    testing::HeadlessGame g;
    writeBytes(g.game.saveFilePath, goodSave());
    FaultyFileSystem faulty(c.call, c.error, c.pathEnd);
    g.rt.useFileSystem(faulty);
    const RunResult run = startAndQuitWithEsc(g);
    // A save that could not be read is named at load and again when it is not saved over.
    ASSERT_EQ(run.errorLines.size(), c.call == FileCall::Open || c.call == FileCall::Read ? 2u : 1u);
    // In the Rename EXDEV row, the text 'Invalid cross-device link' comes in its single line, said
    // when the save at quit fails.
    for (const std::string& line : run.errorLines) EXPECT_NE(line.find(c.reason), std::string::npos) << line;
  }
}

// However it is kept, the refused file replaces an older one under its kept name with its
// bytes and bits, and the new save gets the bits the refused file had.
TEST(ProgressSafety, AnOlderRefusedFileIsReplacedByTheNewlyRefusedOne) {
  // One row for each way of keeping a refused file: a hard link, a rename once linking fails, and
  // a copy once renaming fails too.
  const struct {
    const char* name;
    std::vector<testing::FileFault> faults;
    bool sameFile;
  } cases[] = {
      {"by a hard link", {}, true},
      {"by a rename", {{FileCall::Link, EPERM, "/Zelmora.dat"}}, true},
      {"by a copy", {{FileCall::Link, EPERM, "/Zelmora.dat"}, {FileCall::RenameFrom, EXDEV, "/Zelmora.dat"}}, false},
  };
  // Under umask 022 a save whose bits were not carried over is not expected at 0640, so 0640 on
  // both files shows they were carried over.
  const FileMask mask(022);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessGame g;
    const std::string file = g.game.saveFilePath, kept = file + ".bad";
    // An older kept file with different bytes, which must give way.
    writeBytes(kept, "an older refused file\r\n");
    writeBytes(file, refusedSave());
    // The refused file gets 0640, which differs from what the mask alone would give.
    chmod(file.c_str(), 0640);
    const ino_t refusedFile = inode(file);
    FaultyFileSystem faulty(c.faults);
    g.rt.useFileSystem(faulty);
    const RunResult run = startAndQuitWithEsc(g);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(readBytes(kept), refusedSave());
    // The copy case keeps the bytes but is a different inode.
    EXPECT_EQ(inode(kept) == refusedFile, c.sameFile);
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms(0640));
    EXPECT_TRUE(progress::decodeProgress(progress::splitLines(readBytes(file))).accepted());
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));
    // No temporary, such as one made for the copy, remains beside the save.
    EXPECT_TRUE(temporariesIn(fs::path(file).parent_path()).empty());
  }
}

// Beside a link, as the message at load says: the file the link leads to is replaced by the save.
TEST(ProgressSafety, ARefusedFileBehindALinkIsKeptBesideTheLink) {
  testing::HeadlessGame g;
  const fs::path folder = fs::path(g.game.saveFilePath).parent_path();
  // The refused save lives in a subfolder, and the save path is a relative link to it.
  writeBytes(folder / "elsewhere" / "real.dat", refusedSave());
  const ino_t refusedFile = inode((folder / "elsewhere" / "real.dat").string());
  fs::create_symlink("elsewhere/real.dat", g.game.saveFilePath);
  const RunResult run = startAndQuitWithEsc(g);
  EXPECT_EQ(run.exitCode, 0);
  // The kept file lands beside the link under the link's own name plus .bad, yet it is the refused
  // target's own inode, and the link still stands.
  EXPECT_EQ(inode(g.game.saveFilePath + ".bad"), refusedFile);
  EXPECT_TRUE(fs::is_symlink(g.game.saveFilePath));
  // The new save is written through the link into the target file.
  EXPECT_TRUE(progress::decodeProgress(progress::splitLines(readBytes(folder / "elsewhere" / "real.dat"))).accepted());
}

// The line at load is all there is: nothing was asked to be saved.
TEST(ProgressSafety, ClosingTheWindowAfterAnUnreadableStartSaysOnlyTheLineAtLoadAndSavesNothing) {
  testing::HeadlessGame g;
  writeBytes(g.game.saveFilePath, goodSave());
  // Reading the save fails, so the game starts anew and must leave that file alone.
  FaultyFileSystem faulty(FileCall::Read, EIO, "/Zelmora.dat");
  g.rt.useFileSystem(faulty);
  g.host.keepFrames(false);
  // Closing the window after two frames, instead of pressing Esc, asks for no save, and the run
  // exits with 0. The Esc rows for an unreadable save exit with 1.
  g.host.requestCloseAfter(2);
  StandardErrorCapture capture;
  EXPECT_EQ(startProgram(g.game), 0);
  const std::vector<std::string> lines = capture.lines();
  ASSERT_EQ(lines.size(), 1u);
  // The load line here says 'cannot be read'; the not-saved line of the Esc rows is never said.
  EXPECT_NE(lines[0].find(g.game.saveFilePath + " cannot be read (Input/output error)"), std::string::npos) << lines[0];
  EXPECT_EQ(readBytes(g.game.saveFilePath), goodSave());
}

// The writer's own fault: the file-size limit. Without SIGXFSZ ignored the run would be killed
// by the signal; with it the write fails and the run ends with exit code 1.
TEST(ProgressSafety, AFileSizeLimitMakesTheSaveFailInsteadOfKillingTheGame) {
  testing::HeadlessGame g;
  writeBytes(g.game.saveFilePath, goodSave());
  // Standard error through a pipe: the limit would refuse the line to a file as well.
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  // The limit is set only in a forked child, so the test process can still write its own files.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Soft and hard limits of zero: no write in the child may grow any file.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_FSIZE, &none);
    dup2(pipeEnds[1], 2);
    g.host.holdKeys(1, 1, {key::Esc});
    // _exit hands startProgram's code to waitpid and skips the child's copy of the test
    // framework's exit handling.
    _exit(startProgram(g.game));
  }
  // The parent closes its write end, so read sees end of file once the child has ended.
  close(pipeEnds[1]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::string said;
  char buffer[1024];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  // An end by signal, such as SIGXFSZ, fails here with the signal's number.
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // Exactly one line is expected, the failed save at quit, since the good save could be read at
  // load.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("File too large"), std::string::npos) << said;
  // The good save is untouched and no partial temporary is left.
  EXPECT_EQ(readBytes(g.game.saveFilePath), goodSave());
  EXPECT_TRUE(temporariesIn(fs::path(g.game.saveFilePath).parent_path()).empty());
}

// --- temporaries left by a killed save ---

// A process number that no process has: a child that has ended and been waited for.
pid_t endedProcess() {
  // The child exits at once and is reaped, so its process number belongs to no running process.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(ProgressSafety, StartUpRemovesOnlyTemporariesOfProcessesThatHaveEnded) {
  const std::string ended = std::to_string(endedProcess());
  // The parent process runs for the whole test, so temporaries carrying its number must survive.
  const std::string running = std::to_string(getppid());
  const std::string own = std::to_string(getpid());
  // Removed names follow the save's name, optionally .bad or .bad.N, then an ended process number
  // and a counter, then .tmp in lower case. Both numbers are plain decimals without sign or
  // leading zero. Any other shape is kept, as is process number 0 and any name carrying a running
  // process's number.
  const struct {
    std::string name;
    bool removed;
  } cases[] = {
      {"Zelmora.dat." + ended + ".0.tmp", true},
      {"Zelmora.dat." + ended + ".17.tmp", true},
      {"Zelmora.dat." + own + ".3.tmp", true}, // an earlier process with this number: nothing is being saved yet
      {"Zelmora.dat.bad." + ended + ".0.tmp", true},
      {"Zelmora.dat.bad." + running + ".0.tmp", false},
      {"Zelmora.dat.bad.2." + ended + ".0.tmp", true},
      {"Zelmora.dat.bad.2." + running + ".0.tmp", false},
      {"Zelmora.dat.bad.x." + ended + ".0.tmp", false},
      {"Zelmora.dat.bad.02." + ended + ".0.tmp", false},
      {"Zelmora.dat." + running + ".0.tmp", false},
      {"Zelmora.dat.0.0.tmp", false},
      {"Zelmora.dat.-" + ended + ".0.tmp", false},
      {"Zelmora.dat." + ended + ".tmp", false},
      {"Zelmora.dat." + ended + ".0.1.tmp", false},
      {"Zelmora.dat." + ended + "x.0.tmp", false},
      {"Zelmora.dat.0" + ended + ".0.tmp", false},
      {"Zelmora.dat." + ended + ".00.tmp", false},
      {"Zelmora.dat." + ended + ".0.tmp.old", false},
      {"Zelmora.dat." + ended + ".0.TMP", false},
      {"Other.dat." + ended + ".0.tmp", false},
      {"Zelmora.dat.bad", false},
      {"Zelmora.dat.bad.2", false},
  };
  testing::HeadlessGame g;
  const fs::path folder = fs::path(g.game.saveFilePath).parent_path();
  writeBytes(g.game.saveFilePath, goodSave());
  // Every name is written as a file holding partial bytes.
  for (const auto& c : cases) writeBytes(folder / c.name, "partial");
  // A folder whose name fits the removed shape, with a file inside, which must survive.
  fs::create_directories(folder / ("Zelmora.dat." + ended + ".1.tmp" + "/inside"));

  // One frame and then a close request: nothing is saved, so any removal is start-up's doing and
  // the save stays as written.
  g.host.requestCloseAfter(1);
  EXPECT_EQ(startProgram(g.game), 0);

  for (const auto& c : cases) EXPECT_EQ(fs::exists(folder / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(folder / ("Zelmora.dat." + ended + ".1.tmp"))) << "only files are removed";
  EXPECT_EQ(readBytes(g.game.saveFilePath), goodSave());
}

TEST(ProgressSafety, StartUpRemovesStaleTemporariesBesideTheFileALinkLeadsTo) {
  testing::HeadlessGame g;
  const fs::path folder = fs::path(g.game.saveFilePath).parent_path();
  const std::string ended = std::to_string(endedProcess());
  writeBytes(folder / "elsewhere" / "real.dat", goodSave());
  fs::create_symlink("elsewhere/real.dat", g.game.saveFilePath);
  // A stale temporary named after the link's target, in the target's folder.
  writeBytes(folder / "elsewhere" / ("real.dat." + ended + ".0.tmp"), "partial");
  // And one named after the link, beside it; both must be removed.
  writeBytes(folder / ("Zelmora.dat." + ended + ".0.tmp"), "partial");
  g.host.requestCloseAfter(1);
  EXPECT_EQ(startProgram(g.game), 0);
  EXPECT_TRUE(temporariesIn(folder).empty());
  EXPECT_TRUE(temporariesIn(folder / "elsewhere").empty());
}

// --- links and permission bits, in a real folder ---

TEST(ProgressSafety, SavingWritesThroughSymbolicLinks) {
  struct Link {
    std::string name, target; // a target starting with '/' is taken inside the save folder
  };
  // Each row makes its links in order, so a link may lead to one made just before it.
  const struct {
    const char* name;
    std::vector<Link> links;
    std::string file; // where the save lands
    bool exists;      // that file is there before the run
  } cases[] = {
      {"a relative link", {{"Zelmora.dat", "elsewhere/real.dat"}}, "elsewhere/real.dat", true},
      {"an absolute link", {{"Zelmora.dat", "/elsewhere/real.dat"}}, "elsewhere/real.dat", true},
      {"a link to a link", {{"Zelmora.dat", "one.dat"}, {"one.dat", "elsewhere/real.dat"}}, "elsewhere/real.dat", true},
      {"a link to a file not yet there", {{"Zelmora.dat", "elsewhere/new.dat"}}, "elsewhere/new.dat", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessGame g;
    const fs::path folder = fs::path(g.game.saveFilePath).parent_path();
    // A leading '/' gets the save folder's path put before it, so '/elsewhere/real.dat' becomes
    // '<folder>/elsewhere/real.dat'; other targets stay relative to the link's folder.
    auto target = [&](const Link& link) { return link.target[0] == '/' ? folder.string() + link.target : link.target; };
    fs::create_directories(folder / "elsewhere");
    if (c.exists) writeBytes(folder / c.file, goodSave());
    for (const Link& link : c.links) fs::create_symlink(target(link), folder / link.name);

    const RunResult run = startAndQuitWithEsc(g);

    EXPECT_EQ(run.exitCode, 0);
    // A target that exists is resumed; a link to a file not yet there starts a new game, and the
    // save creates that file.
    EXPECT_EQ(g.s().playPosition, c.exists ? 37 : 1);
    for (const Link& link : c.links) {
      // Each link is still a link with its target unchanged, so the save replaced only the file at
      // the end of the chain.
      EXPECT_TRUE(fs::is_symlink(folder / link.name)) << link.name;
      EXPECT_EQ(fs::read_symlink(folder / link.name).string(), target(link)) << link.name;
    }
    const progress::DecodedProgress saved = progress::decodeProgress(progress::splitLines(readBytes(folder / c.file)));
    EXPECT_TRUE(saved.accepted());
    EXPECT_EQ(saved.values.levelOrder, g.s().levelOrder);
    EXPECT_TRUE(temporariesIn(folder).empty());
    EXPECT_TRUE(temporariesIn(folder / "elsewhere").empty());
  }
}

TEST(ProgressSafety, SavingKeepsTheFilesPermissionBits) {
  const FileMask mask(022);
  // 0444 gives not even the owner a write bit, yet the save still replaces the file and keeps it
  // read-only.
  const mode_t modes[] = {0600, 0640, 0664, 0444, 0604};
  for (mode_t mode : modes) {
    SCOPED_TRACE(mode);
    testing::HeadlessGame g;
    writeBytes(g.game.saveFilePath, goodSave());
    ASSERT_EQ(chmod(g.game.saveFilePath.c_str(), mode), 0);
    const ino_t before = inode(g.game.saveFilePath);
    EXPECT_EQ(startAndQuitWithEsc(g).exitCode, 0);
    // A new inode shows that the file was replaced rather than rewritten in place, so the bits had
    // to be set on the new file.
    EXPECT_NE(inode(g.game.saveFilePath), before) << "replaced by a new file";
    EXPECT_EQ(fs::status(g.game.saveFilePath).permissions(), fs::perms(mode));
  }
  testing::HeadlessGame fresh;
  EXPECT_EQ(startAndQuitWithEsc(fresh).exitCode, 0);
  // With no earlier file to take bits from, a fresh save is expected at 0644 under the umask of
  // 022.
  EXPECT_EQ(fs::status(fresh.game.saveFilePath).permissions(), fs::perms(0644)) << "a new file";
}

// Only root may give a file to another user; elsewhere the game's own files stay its own.
TEST(ProgressSafety, SavingKeepsTheFilesOwnerAndGroup) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another user needs root";
  // Ids chosen only to differ from root's; chown needs no account with them to exist.
  const uid_t owner = 4321;
  const gid_t group = 4322;
  const struct {
    const char* name;
    std::string before;
    std::vector<testing::FileFault> faults;
  } cases[] = {
      {"a good save", goodSave(), {}},
      {"a refused save kept by a rename", refusedSave(), {{FileCall::Link, EPERM, "/Zelmora.dat"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::HeadlessGame g;
    writeBytes(g.game.saveFilePath, c.before);
    // Owner and group are set first, then 0600, so the new save must copy all three.
    ASSERT_EQ(chown(g.game.saveFilePath.c_str(), owner, group), 0);
    ASSERT_EQ(chmod(g.game.saveFilePath.c_str(), 0600), 0);
    FaultyFileSystem faulty(c.faults);
    g.rt.useFileSystem(faulty);
    // In the rename row the refused file moves to its kept name, and the new save must still get
    // the owner and group the refused file had.
    EXPECT_EQ(startAndQuitWithEsc(g).exitCode, 0);
    struct stat info {};
    ASSERT_EQ(stat(g.game.saveFilePath.c_str(), &info), 0);
    EXPECT_TRUE(progress::decodeProgress(progress::splitLines(readBytes(g.game.saveFilePath))).accepted());
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, group);
    // The mask 07777 also takes in the set-user-ID, set-group-ID and sticky bits, none of which
    // may appear.
    EXPECT_EQ(info.st_mode & 07777, 0600u);
  }
}

} // namespace
} // namespace zel

// The save file's format, where it lives, and how it is replaced: the progress layer on its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "file_faults.h"
#include "model/game_state.h"
#include "progress/progress.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"
#include "saved_progress.h"
#include "scratch_folder.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using progress::decodeProgress;
using progress::encodeProgress;
using progress::SaveDraws;
using progress::SavedProgress;
using progress::splitLines;
using testing::EnvironmentVariable;
using testing::progressOf;
using testing::readBytes;
using testing::shuffledOrder;
using testing::square;
using testing::writeBytes;

// --- the guard encoding ---

TEST(ProgressGuards, EveryPositionIsEncodedAsAnExactSquareAndDecodedBack) {
  // Positions run 1..LevelCount; decoded comes back as a double, so llround takes the nearest
  // whole number before comparing.
  for (int position = 1; position <= LevelCount; ++position) {
    const int64_t code = progress::positionCode(position);
    EXPECT_EQ(code, square(progress::PositionMultiplier * position + progress::PositionAddend)) << position;
    double decoded = 0.0;
    ASSERT_TRUE(progress::decodePositionCode(code, decoded));
    EXPECT_EQ(std::llround(decoded), position);
  }
}

// The move code squares a sum formed in single precision. Below 2^24 every whole number is a
// float, so the sum, and with it the square, is exact up to MaxExactMoves; every count up to
// there is checked, not sampled.
TEST(ProgressGuards, EveryMoveCountUpToTheBoundComesBackExactly) {
  // MaxExactMoves must allow at least a million moves.
  EXPECT_GE(progress::MaxExactMoves, 1000000);
  EXPECT_LE(progress::MoveMultiplier * progress::MaxExactMoves + progress::MoveAddend, int64_t{1} << 24);
  int32_t firstWrong = -1;
  // The loop stops at the first wrong count, so a failure reports that count alone instead of a
  // flood.
  for (int32_t moves = 0; moves <= progress::MaxExactMoves && firstWrong < 0; ++moves) {
    const int64_t code = progress::moveCode(moves);
    int64_t decoded = -1;
    if (code != square(progress::MoveMultiplier * moves + progress::MoveAddend) ||
        !progress::decodeMoveCode(code, decoded) || decoded != moves)
      firstWrong = moves;
  }
  EXPECT_EQ(firstWrong, -1);
}

// Counts past the bound, up to the int32 maximum, must decode as MaxExactMoves rather than as a
// wrong value.
TEST(ProgressGuards, MoveCountsBeyondTheBoundAreSavedAsTheBound) {
  const int32_t beyond[] = {progress::MaxExactMoves + 1, 100000000, std::numeric_limits<int32_t>::max()};
  for (int32_t moves : beyond) {
    int64_t decoded = -1;
    ASSERT_TRUE(progress::decodeMoveCode(progress::moveCode(moves), decoded));
    EXPECT_EQ(decoded, progress::MaxExactMoves) << moves;
  }
}

TEST(ProgressGuards, EveryScoreWithEveryPositionSurvivesAWholeFile) {
  // The score's decoding is a 32-bit division: its code must fit in 32 bits.
  EXPECT_LE(progress::ScoreMultiplier * HighestScore + progress::ScoreAddend, std::numeric_limits<int32_t>::max());
  // One fixed shuffle, from seed 1, serves every score.
  const LevelOrder order = shuffledOrder(1);
  SaveDraws draws;
  int wrong = 0;
  for (int32_t score = 0; score <= HighestScore; ++score) {
    // The position cycles through 1..LevelCount and the moves through 0..999 with the score, so
    // the loop varies those fields too.
    const SavedProgress saved = progressOf(1 + score % LevelCount, score, score % 1000, order);
    // The line-1 digit cycles through 0..9, so each drawn digit meets many scores.
    draws.line1Digit = score % 10;
    const progress::DecodedProgress back = decodeProgress(encodeProgress(saved, draws));
    // A file counts as wrong if it is refused or if any decoded value differs from what was saved.
    if (!back.accepted() || !(back.values == saved)) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(ProgressGuards, EveryLevelNumberSurvivesAtEveryPosition) {
  // The order sum is checked in 32 bits: it must fit for any order lines of every level number.
  const int64_t largestSum = LevelCount * (progress::OrderMultiplier * LevelCount + progress::OrderAddend);
  EXPECT_LE(progress::OrderSumMultiplier * largestSum + progress::OrderSumAddend,
            std::numeric_limits<int32_t>::max());
  for (int shift = 0; shift < LevelCount; ++shift) {
    LevelOrder order{};
    // Each shift rotates the order; shift 0 puts level p % LevelCount + 1 at position p. Over all
    // shifts, every level number sits at every position.
    for (int p = 1; p <= LevelCount; ++p) order[static_cast<size_t>(p)] = static_cast<int8_t>((p + shift) % LevelCount + 1);
    const SavedProgress saved = progressOf(50, 5000, 5, order);
    const progress::DecodedProgress back = decodeProgress(encodeProgress(saved, SaveDraws{}));
    ASSERT_TRUE(back.accepted()) << shift;
    EXPECT_EQ(back.values.levelOrder, order) << shift;
  }
}

// --- numbers as the reader reads them ---

TEST(ProgressNumbers, ReadingATextAsANumber) {
  const struct {
    const char* text;
    int64_t value;
  } cases[] = {
      {"", 0},
      {"abc", 0},
      {"42", 42},
      {"  42", 42},
      {"\t7", 7},
      {"+15", 15},
      {"-15", -15},
      {"12abc34", 12},
      {"- 5", 0},
      {"99999999999999999999999", std::numeric_limits<int64_t>::max()},
      {"-99999999999999999999999", std::numeric_limits<int64_t>::min()},
      {"9223372036854775807", std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
  };
  // Leading whitespace and one sign are read, and digits stop at the first non-digit. A space
  // after the sign gives 0, and values past the int64 range saturate at its limits.
  for (const auto& c : cases) EXPECT_EQ(progress::parseNumber(c.text), c.value) << '"' << c.text << '"';
  // Reading stops at an embedded NUL. The literal is split so that \0 and 2 do not merge into a
  // single octal escape.
  EXPECT_EQ(progress::parseNumber(std::string("4\0" "2", 3)), 4);
}

TEST(ProgressNumbers, SplittingTheFileIntoLines) {
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b", "", ""}},
      {"LF only", "a\nb\n", {"a", "b", "", ""}},
      {"CR only", "a\rb\r", {"a", "b", "", ""}},
      {"no end after the last line", "a\r\nb", {"a", "b", "", ""}},
      {"empty lines", "\r\n\n\r", {"", "", "", ""}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b", ""}},
      {"more lines than asked", "1\n2\n3\n4\n5\n6", {"1", "2", "3", "4"}},
  };
  // splitLines returns exactly the count asked for, padding missing lines with empty ones and
  // dropping extras. CR LF counts as one line end, LF CR as two.
  for (const auto& c : cases) EXPECT_EQ(splitLines(c.bytes, 4), c.lines) << c.name;
  // A 10000-character line is cut to MaxLineLength, and the next line still begins after its end.
  const std::vector<std::string> longLine = splitLines(std::string(10000, '7') + "\nnext", 2);
  EXPECT_EQ(longLine[0], std::string(progress::MaxLineLength, '7'));
  EXPECT_EQ(longLine[1], "next");
}

// --- where the file lives, and how it is replaced ---

TEST(ProgressLocation, TheFileLivesInTheUsersDataFolder) {
  const struct {
    const char* name;
    const char* dataHome;
    const char* home;
    std::string path;
  } cases[] = {
      {"XDG_DATA_HOME set", "/data/home", "/users/ann", "/data/home/zelmora/Zelmora.dat"},
      {"XDG_DATA_HOME unset", nullptr, "/users/ann", "/users/ann/.local/share/zelmora/Zelmora.dat"},
      {"XDG_DATA_HOME empty", "", "/users/ann", "/users/ann/.local/share/zelmora/Zelmora.dat"},
      {"XDG_DATA_HOME relative", "data", "/users/ann", "/users/ann/.local/share/zelmora/Zelmora.dat"},
  };
  // An empty or relative XDG_DATA_HOME is ignored in favour of HOME/.local/share.
  for (const auto& c : cases) {
    // Both variables go back to their old values when each loop pass ends.
    EnvironmentVariable data("XDG_DATA_HOME", c.dataHome);
    EnvironmentVariable home("HOME", c.home);
    EXPECT_EQ(progress::defaultProgressPath(), c.path) << c.name;
  }
}

// Each row fails one step of the replacement. pathEnd selects whose call fails, and it is all that
// tells the two Fsync rows, temporary and folder, apart.
TEST(ProgressReplace, AFailedStepLeavesTheOldFileAndNoTemporary) {
  using testing::FileCall;
  const struct {
    const char* name;
    FileCall call;
    int error;
    const char* pathEnd;
    bool replaced;
    bool atTheFile; // the problem names the file, else its folder: never the temporary, which is gone
  } cases[] = {
      {"no fault", FileCall::None, 0, "", true, false},
      {"creating the temporary", FileCall::Open, EACCES, ".tmp", false, false},
      {"giving it the old file's owner", FileCall::Fchown, EIO, ".tmp", false, false},
      {"giving it the old file's bits", FileCall::Fchmod, EPERM, ".tmp", false, false},
      {"writing", FileCall::Write, ENOSPC, ".tmp", false, false},
      {"flushing the file", FileCall::Fsync, EIO, ".tmp", false, false},
      {"renaming", FileCall::Rename, EXDEV, "Zelmora.dat", false, true},
      {"flushing the folder", FileCall::Fsync, EIO, "/data", true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::ScratchFolder top;
    const fs::path folder = top.path / "data", path = folder / "Zelmora.dat";
    writeBytes(path, "old\r\n");
    testing::FaultyFileSystem files(c.call, c.error, c.pathEnd);
    const progress::FileProblem problem = progress::replaceFile(files, path.string(), "new\r\n");
    EXPECT_EQ(problem.error, c.error);
    // inPlace is true only when the new contents already stand in place and a later step, here the
    // folder's flush, failed.
    EXPECT_EQ(problem.inPlace, c.replaced && c.call != FileCall::None);
    // Failures on the temporary name its folder, since the temporary is removed; only a failed
    // rename names the save file itself.
    EXPECT_EQ(problem.path, c.call == FileCall::None ? "" : c.atTheFile ? path.string() : folder.string());
    // The injected fault must strike exactly once.
    EXPECT_EQ(files.failures, c.call == FileCall::None ? 0 : 1);
    EXPECT_EQ(readBytes(path), c.replaced ? "new\r\n" : "old\r\n");
    // The folder ends with just the save file, so no temporary survives any failure.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

TEST(ProgressReplace, PlacesThatCannotHoldTheFileFailWithoutHarm) {
  testing::ScratchFolder folder;
  FileSystem files;
  writeBytes(folder.path / "plain", "a file, not a folder");
  // A regular file where the parent folder should be gives ENOTDIR, and that file is left
  // untouched.
  EXPECT_EQ(progress::replaceFile(files, (folder.path / "plain" / "Zelmora.dat").string(), "new").error, ENOTDIR);
  EXPECT_EQ(readBytes(folder.path / "plain"), "a file, not a folder");

  // A folder in the file's place: the rename fails and the folder stays as it was.
  writeBytes(folder.path / "Zelmora.dat" / "inside", "kept");
  EXPECT_EQ(progress::replaceFile(files, (folder.path / "Zelmora.dat").string(), "new").error, EISDIR);
  EXPECT_EQ(readBytes(folder.path / "Zelmora.dat" / "inside"), "kept");
  // Only "plain" and the Zelmora.dat folder remain, so no temporary was left beside them.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 2);

  // A 300-character file name gives ENAMETOOLONG.
  EXPECT_EQ(progress::replaceFile(files, (folder.path / std::string(300, 'z')).string(), "new").error, ENAMETOOLONG);
  // An empty path gives ENOENT.
  EXPECT_EQ(progress::replaceFile(files, "", "new").error, ENOENT);
}

// Where no file can be: the game starts a new game, says why the save failed, and ends with 1.

} // namespace
} // namespace zel

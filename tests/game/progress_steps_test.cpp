// The game's steps that load and save its progress: what a save leaves, what a load restores or
// refuses, where the file goes, and what the program says and returns when saving fails.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_faults.h"
#include "headless_game.h"
#include "model/game_state.h"
#include "progress/progress_format.h"
#include "saved_progress.h"

namespace zel {
namespace {

namespace fs = std::filesystem;
using progress::decodeProgress;
using progress::encodeProgress;
using progress::SaveDraws;
using progress::SavedProgress;
using progress::splitLines;
using testing::EnvironmentVariable;
using testing::joined;
using testing::progressOf;
using testing::readBytes;
using testing::shuffledOrder;
using testing::square;
using testing::writeBytes;

// --- the file the writer leaves ---

struct ProgressFileWritingAndReading : ::testing::Test {
  // The save path points into a "data" subfolder of the empty scratch folder, so saving must
  // create that folder and a failed load can be seen to leave it absent. setStartValues gives the
  // state a new game's values before any save or load.
  ProgressFileWritingAndReading() {
    g.game.saveFilePath = (folder.path / "data" / "Zelmora.dat").string();
    setStartValues(g.game);
  }
  fs::path file() const { return g.game.saveFilePath; }

  // folder is declared before g, so the scratch folder exists before the game is built and
  // outlives it. The 3 is the game's seed, as runProgram passes one, which fixes every random draw
  // a save makes.
  testing::ScratchFolder folder;
  testing::HeadlessGame g{3};
};

TEST_F(ProgressFileWritingAndReading, TheWriterLeaves109CrLfLinesOfPlainText) {
  GameState& s = g.s();
  s.playPosition = 37;
  s.score = 4242;
  s.levelMoves = 12;
  s.levelOrder = shuffledOrder(5);
  saveProgress(g.game);

  const std::string bytes = readBytes(file());
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  std::vector<std::string> lines;
  size_t at = 0;
  // Splits on CR LF pairs only, so a lone CR or LF would stay inside a line and fail the character
  // check below.
  for (size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
    lines.push_back(bytes.substr(at, end - at));
  // at ends just past the last CR LF, so equality with the size proves nothing follows the final
  // line end.
  EXPECT_EQ(at, bytes.size());
  ASSERT_EQ(lines.size(), 109u);
  for (const std::string& line : lines) {
    EXPECT_FALSE(line.empty());
    // Only letters, digits and blanks may appear: no minus sign, so every number the writer puts
    // down is non-negative.
    for (char c : line) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ') << line;
  }
  // Numbers without leading zeros: only the random digit in front of lines 1 to 3 may be 0.
  for (size_t i = 3; i < 107; ++i) EXPECT_NE(lines[i][0], '0') << "line " << i + 1;
  for (size_t i = 0; i < 3; ++i) EXPECT_NE(lines[i][1], '0') << "line " << i + 1;
  EXPECT_EQ(lines[107], "Score");
  EXPECT_EQ(lines[108], "Zelmora by Quentiva");
  // Line 6 carries the sum of the first characters of lines 1 to 5.
  int firstSum = 0;
  for (size_t i = 0; i < 5; ++i) firstSum += lines[i][0] - '0';
  EXPECT_EQ(std::stoll(lines[5]), progress::DigitSumMultiplier * firstSum + progress::DigitSumAddend);
  const long filler = std::stol(lines[3]);
  EXPECT_GE(filler, 1);
  EXPECT_LE(filler, 1000000);
}

// The host records each caption and each sleep, so the lists show exactly one caption and one
// sleep of 411 per save.
TEST_F(ProgressFileWritingAndReading, SavingShowsTheTitleAndWaits) {
  saveProgress(g.game);
  EXPECT_EQ(g.host.captions(), (std::vector<std::string>{" Saving..."}));
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{411}));
}

TEST_F(ProgressFileWritingAndReading, TwoSavesDifferOnlyInTheirRandomParts) {
  g.s().levelOrder = shuffledOrder(9);
  saveProgress(g.game);
  const std::vector<std::string> first = splitLines(readBytes(file()));
  saveProgress(g.game);
  const std::vector<std::string> second = splitLines(readBytes(file()));
  EXPECT_NE(first[3], second[3]); // the filler
  for (size_t i = 6; i < 109; ++i) EXPECT_EQ(first[i], second[i]) << "line " << i + 1;
  EXPECT_EQ(decodeProgress(first).values, decodeProgress(second).values);
}

// The 500 old lines are much longer than a save. Exactly 109 line feeds afterwards show that no
// tail of the old file remains. The folder's only entry is the save, so no other file is left
// beside it.
TEST_F(ProgressFileWritingAndReading, ASaveReplacesALongerFileWhole) {
  writeBytes(file(), joined(std::vector<std::string>(500, "123456789")));
  saveProgress(g.game);
  const std::string bytes = readBytes(file());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 109);
  EXPECT_EQ(fs::directory_iterator(file().parent_path())->path(), file());
  EXPECT_EQ(std::distance(fs::directory_iterator(file().parent_path()), fs::directory_iterator()), 1);
}

// One state to save and load back. orderSeed feeds shuffledOrder, so each case has its own level
// order.
struct RoundTrip {
  const char* name;
  int position;
  int32_t score;
  int32_t moves;
  unsigned orderSeed;
};

TEST_F(ProgressFileWritingAndReading, WhatIsSavedIsRestoredExactly) {
  // The cases reach both ends of each value: position 1 and LevelCount, scores 0, NewGameScore and
  // HighestScore, and 0 up to progress::MaxExactMoves moves.
  const RoundTrip cases[] = {
      {"a new game", 1, NewGameScore, 0, 1},
      {"the last position, no score, no moves", LevelCount, 0, 0, 2},
      {"the highest score", 57, HighestScore, 7, 3},
      {"a long level", 13, 321, progress::MaxExactMoves, 4},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    // Writer and reader are separate games with different seeds, so nothing but the file carries
    // state from one to the other.
    testing::HeadlessGame writer(11);
    writer.game.saveFilePath = file().string();
    writer.s().playPosition = static_cast<int8_t>(c.position);
    writer.s().score = c.score;
    writer.s().levelMoves = c.moves;
    writer.s().levelOrder = shuffledOrder(c.orderSeed);
    saveProgress(writer.game);

    testing::HeadlessGame reader(12);
    reader.game.saveFilePath = file().string();
    setStartValues(reader.game);
    // skipLevelLoad is set to 1 so that reading it as 0 afterwards proves the load cleared it. The
    // load also sets progressLoaded, as it does when no file exists or a file is refused.
    reader.s().skipLevelLoad = 1;
    loadProgress(reader.game);
    EXPECT_EQ(reader.s().playPosition, c.position);
    EXPECT_EQ(reader.s().score, c.score);
    EXPECT_EQ(reader.s().levelMoves, c.moves);
    EXPECT_EQ(reader.s().levelOrder, writer.s().levelOrder);
    EXPECT_EQ(reader.s().skipLevelLoad, 0);
    EXPECT_EQ(reader.s().progressLoaded, 1);
    // A load shows two captions in this order, with one sleep of 18 between the recorded calls.
    EXPECT_EQ(reader.host.captions(), (std::vector<std::string>{" Loading...", " Zelmora"}));
    EXPECT_EQ(reader.host.sleeps(), (std::vector<int>{18}));
  }
}

// With no file the state keeps a new game's values. The data folder is still missing afterwards,
// so loading never creates folders.
TEST_F(ProgressFileWritingAndReading, WithoutAFileANewGameStartsAndNothingIsCreated) {
  g.s().skipLevelLoad = 1;
  loadProgress(g.game);
  EXPECT_EQ(g.s().playPosition, 1);
  EXPECT_EQ(g.s().score, NewGameScore);
  EXPECT_EQ(g.s().levelMoves, 0);
  EXPECT_EQ(g.s().skipLevelLoad, 0);
  EXPECT_EQ(g.s().progressLoaded, 1);
  EXPECT_FALSE(fs::exists(file().parent_path()));
  EXPECT_EQ(g.host.captions(), (std::vector<std::string>{" Loading...", " Zelmora"}));
}

// --- damaged and edited files ---

enum class Outcome { Restored, NewGame, NewGameDespiteChecks };

// make receives a good file's lines by value, so each case edits its own copy. restored is set
// only where a restored file differs from the saved one, and it changes the expected values to
// match.
struct DamageCase {
  const char* name;
  // Makes the file's bytes from a good file's lines.
  std::function<std::string(std::vector<std::string>)> make;
  Outcome outcome;
  // For restored files: what comes back, from what was saved.
  std::function<void(SavedProgress&)> restored = nullptr;
};

// Position 37, score 4242 and 12 moves, with the level order from seed 7.
SavedProgress goodProgress() { return progressOf(37, 4242, 12, shuffledOrder(7)); }

SaveDraws goodDraws() {
  SaveDraws d;
  d.line2Digit = 3;
  d.line1Digit = 7;
  d.line3Digit = 5;
  d.filler = 654321;
  d.line5Digit = 8;
  return d;
}

// A file written by the writer's own encoding from values play never produces.
std::function<std::string(std::vector<std::string>)> savedWith(std::function<void(SavedProgress&)> change) {
  return [change](std::vector<std::string>) {
    SavedProgress p = goodProgress();
    change(p);
    return joined(encodeProgress(p, goodDraws()));
  };
}

// number counts lines from 1, as the case names do. Only that line of the copy changes before the
// lines are joined again with the default line end.
std::function<std::string(std::vector<std::string>)> editLine(int number, std::function<void(std::string&)> edit) {
  return [number, edit](std::vector<std::string> lines) {
    edit(lines[static_cast<size_t>(number - 1)]);
    return joined(lines);
  };
}

std::vector<std::string> withOrderSumFixed(std::vector<std::string> lines) {
  uint32_t total = 0;
  for (size_t i = 6; i < 106; ++i) total += static_cast<uint32_t>(std::stoll(lines[i]));
  lines[106] = std::to_string(progress::OrderSumMultiplier * static_cast<int32_t>(total) + progress::OrderSumAddend);
  return lines;
}

// The cases are built once, on the first call, and shared by every later call.
const std::vector<DamageCase>& damageCases() {
  static const std::vector<DamageCase> cases = {
      {"the good file", [](auto lines) { return joined(lines); }, Outcome::Restored},
      {"an empty file", [](auto) { return std::string(); }, Outcome::NewGame},
      {"a line end only", [](auto) { return std::string("\r\n"); }, Outcome::NewGame},
      {"108 lines", [](auto lines) { lines.pop_back(); return joined(lines); }, Outcome::NewGame},
      {"cut in the middle", [](auto lines) { std::string b = joined(lines); return b.substr(0, b.size() / 2); },
       Outcome::NewGame},
      {"cut inside the last line", [](auto lines) { std::string b = joined(lines); return b.substr(0, b.size() - 5); },
       Outcome::NewGame},
      {"no line end after the last line",
       [](auto lines) { std::string b = joined(lines); return b.substr(0, b.size() - 2); }, Outcome::Restored},
      {"all NUL bytes", [](auto) { return std::string(3000, '\0'); }, Outcome::NewGame},
      {"NUL bytes in place of line 1", editLine(1, [](std::string& l) { l.assign(l.size(), '\0'); }),
       Outcome::NewGame},
      {"extra lines after line 109", [](auto lines) { return joined(lines) + "junk\r\n12345\r\n"; },
       Outcome::Restored},
      {"two megabytes after line 109", [](auto lines) { return joined(lines) + std::string(2 << 20, 'x'); },
       Outcome::Restored},
      {"a huge line 4 after its first digit", editLine(4, [](std::string& l) { l += std::string(100000, '9'); }),
       Outcome::Restored},
      {"two megabytes in place of line 4", editLine(4, [](std::string& l) { l = "6" + std::string(2 << 20, '1'); }),
       Outcome::NewGame},
      {"letters in line 2", editLine(2, [](std::string& l) { l = l.substr(0, 1) + "abc"; }), Outcome::NewGame},
      {"a number too long for 64 bits in line 1", editLine(1, [](std::string& l) { l += "99999999999999999999"; }),
       Outcome::NewGame},
      {"a number too long for 64 bits in line 5", editLine(5, [](std::string& l) { l = "99999999999999999999999"; }),
       Outcome::NewGame},
      {"a number too long for 64 bits in line 6", editLine(6, [](std::string& l) { l = "-99999999999999999999999"; }),
       Outcome::NewGame},
      {"numbers too long for 64 bits in every order line",
       [](auto lines) {
         // Indices 6 to 106 cover all 100 order lines and the order sum line, each replaced by a
         // number wider than 64 bits.
         for (size_t i = 6; i < 107; ++i) lines[i] = "999999999999999999999999";
         return joined(lines);
       },
       Outcome::NewGame},
      {"a negative position code", editLine(1, [](std::string& l) { l.insert(1, "-"); }), Outcome::NewGame},
      {"LF line ends", [](auto lines) { return joined(lines, "\n"); }, Outcome::Restored},
      {"CR line ends", [](auto lines) { return joined(lines, "\r"); }, Outcome::Restored},
      {"blanks before a code", editLine(2, [](std::string& l) { l.insert(1, "  "); }), Outcome::Restored},
      {"the first digit of line 1 changed", editLine(1, [](std::string& l) { l[0] = '8'; }), Outcome::NewGame},
      {"the first digit of line 2 changed", editLine(2, [](std::string& l) { l[0] = '4'; }), Outcome::NewGame},
      {"the first digit of line 3 changed", editLine(3, [](std::string& l) { l[0] = '6'; }), Outcome::NewGame},
      {"the first digit of line 4 changed", editLine(4, [](std::string& l) { l[0] = '7'; }), Outcome::NewGame},
      {"a later digit of line 4 changed", editLine(4, [](std::string& l) { l[3] = '9'; }), Outcome::Restored},
      {"the score code changed", editLine(2, [](std::string& l) { l.back() = l.back() == '1' ? '2' : '1'; }),
       Outcome::NewGame},
      // No check line covers the move count beyond its sign and its first digit.
      {"the move count changed", editLine(5, [](std::string& l) { l = std::to_string(progress::moveCode(13)) + "8"; }),
       Outcome::Restored, [](SavedProgress& p) { p.levelMoves = 13; }},
      {"the last digit of line 5 changed", editLine(5, [](std::string& l) { l.back() = '2'; }), Outcome::Restored},
      {"one order line changed", editLine(9, [](std::string& l) { l.back() = l.back() == '1' ? '2' : '1'; }),
       Outcome::NewGame},
      {"two order lines swapped",
       [](auto lines) {
         std::swap(lines[6], lines[7]);
         return joined(lines);
       },
       Outcome::Restored, [](SavedProgress& p) { std::swap(p.levelOrder[1], p.levelOrder[2]); }},
      {"line 108 in lower case", editLine(108, [](std::string& l) { l = "score"; }), Outcome::NewGame},
      {"line 109 with a trailing blank", editLine(109, [](std::string& l) { l += " "; }), Outcome::NewGame},
      {"line 109 missing", editLine(109, [](std::string& l) { l.clear(); }), Outcome::NewGame},
      {"a negative move count", editLine(5, [](std::string& l) { l = std::to_string(square(1006)) + "8"; }),
       Outcome::NewGame},
      // Files that pass every check line but hold values no game can have.
      {"position 0", savedWith([](SavedProgress& p) { p.playPosition = 0; }), Outcome::NewGameDespiteChecks},
      {"position 101", savedWith([](SavedProgress& p) { p.playPosition = 101; }), Outcome::NewGameDespiteChecks},
      {"position -5", savedWith([](SavedProgress& p) { p.playPosition = -5; }), Outcome::NewGameDespiteChecks},
      {"score 100000", savedWith([](SavedProgress& p) { p.score = 100000; }), Outcome::NewGameDespiteChecks},
      {"score -1", savedWith([](SavedProgress& p) { p.score = -1; }), Outcome::NewGameDespiteChecks},
      {"a level twice in the order", savedWith([](SavedProgress& p) { p.levelOrder[5] = p.levelOrder[6]; }),
       Outcome::NewGameDespiteChecks},
      {"level 0 in the order", savedWith([](SavedProgress& p) { p.levelOrder[100] = 0; }),
       Outcome::NewGameDespiteChecks},
      {"level 101 in the order", savedWith([](SavedProgress& p) { p.levelOrder[1] = 101; }),
       Outcome::NewGameDespiteChecks},
      {"an order line changed with its sum line to match",
       [](auto lines) {
         lines[10] = std::to_string(std::stoll(lines[10]) + progress::OrderMultiplier);
         return joined(withOrderSumFixed(lines));
       },
       Outcome::NewGameDespiteChecks},
  };
  return cases;
}

TEST_F(ProgressFileWritingAndReading, DamagedOrEditedFilesRestoreExactlyOrStartANewGame) {
  const SavedProgress good = goodProgress();
  // The good lines are encoded once, and every case builds its bytes from the same copy.
  const std::vector<std::string> goodLines = encodeProgress(good, goodDraws());
  for (const DamageCase& c : damageCases()) {
    SCOPED_TRACE(c.name);
    const std::string bytes = c.make(goodLines);
    // Decoding the bytes outside the game lets the NewGameDespiteChecks cases prove the check
    // lines really hold, so the game's refusal must come from its value checks.
    const progress::DecodedProgress decoded = decodeProgress(splitLines(bytes));
    if (c.outcome == Outcome::NewGameDespiteChecks) {
      EXPECT_TRUE(decoded.checksHold);
      EXPECT_FALSE(decoded.valuesValid);
    }

    // Each case overwrites the same file and loads it with a fresh reader, so no case sees state
    // left by another.
    writeBytes(file(), bytes);
    testing::HeadlessGame reader(21);
    reader.game.saveFilePath = file().string();
    setStartValues(reader.game);
    reader.s().skipLevelLoad = 1;
    // Only what loadProgress writes to standard error is captured.
    testing::StandardErrorCapture capture;
    loadProgress(reader.game);
    const std::vector<std::string> errorLines = capture.lines();
    const GameState& s = reader.s();
    EXPECT_EQ(s.skipLevelLoad, 0);
    EXPECT_EQ(s.progressLoaded, 1);
    if (c.outcome == Outcome::Restored) {
      SavedProgress expected = good;
      if (c.restored) c.restored(expected);
      EXPECT_EQ(s.playPosition, expected.playPosition);
      EXPECT_EQ(s.score, expected.score);
      EXPECT_EQ(s.levelMoves, expected.levelMoves);
      EXPECT_EQ(s.levelOrder, expected.levelOrder);
      // An accepted file also prints nothing to standard error.
      EXPECT_EQ(reader.game.saveFile.found, progress::SaveFileFound::Accepted);
      EXPECT_TRUE(errorLines.empty());
    } else {
      EXPECT_EQ(s.playPosition, 1);
      EXPECT_EQ(s.score, NewGameScore);
      EXPECT_EQ(s.levelMoves, 0);
      // The new game's order must differ from whatever the decode produced, so a refused file
      // leaves none of its order behind.
      EXPECT_NE(s.levelOrder, decoded.values.levelOrder);
      // Refused: said in one line, and kept aside at the first save.
      EXPECT_EQ(reader.game.saveFile.found, progress::SaveFileFound::Refused);
      ASSERT_EQ(errorLines.size(), 1u);
      // The single error line names the save path with ".bad" appended.
      EXPECT_NE(errorLines[0].find(file().string() + ".bad"), std::string::npos) << errorLines[0];
    }
    // The reader never changes the file.
    EXPECT_EQ(readBytes(file()), bytes);
  }
}

// --- where the file goes ---

TEST(ProgressSteps, TheSaveGoesToTheGivenPathElseToTheUsersDataFolder) {
  // With an empty saveFilePath, progressFilePath joins XDG_DATA_HOME, the game's subfolder and the
  // file name. A non-empty path is used as it stands.
  EnvironmentVariable data("XDG_DATA_HOME", "/data/home");
  testing::HeadlessGame g;
  g.game.saveFilePath.clear(); // the user's data folder, not the fixture's
  EXPECT_EQ(progressFilePath(g.game), "/data/home/zelmora/Zelmora.dat");
  g.game.saveFilePath = "/elsewhere/save.dat";
  EXPECT_EQ(progressFilePath(g.game), "/elsewhere/save.dat");
}

// Neither "new" nor "share" exists, so the save must create every missing folder on the way to the
// file.
TEST(ProgressSteps, TheDataFolderIsCreatedWhenMissing) {
  testing::ScratchFolder folder;
  EnvironmentVariable data("XDG_DATA_HOME", (folder.path / "new" / "share").c_str());
  testing::HeadlessGame g;
  g.game.saveFilePath.clear(); // the user's data folder, not the fixture's
  saveProgress(g.game);
  EXPECT_TRUE(fs::is_regular_file(folder.path / "new" / "share" / "zelmora" / "Zelmora.dat"));
}

// --- the program around a save ---

TEST(ProgressInTheGame, ASaveWithNowhereToGoIsReportedAndEndsWithExitCodeOne) {
  testing::ScratchFolder folder;
  writeBytes(folder.path / "plain", "a file, not a folder");
  const struct {
    const char* name;
    std::string dataHome; // XDG_DATA_HOME, for the game's own choice of path
    std::string path;     // or the path given to the game
    const char* reason;
    size_t lines; // a place the game could not read is said at load as well
  } cases[] = {
      {"XDG_DATA_HOME names a file", (folder.path / "plain").string(), "", "Not a directory", 1},
      {"a folder in the file's place", "", folder.path.string(), "Is a directory", 2},
      {"a name too long", "", (folder.path / std::string(300, 'z')).string(), "File name too long", 1},
  };
  // Each case either points XDG_DATA_HOME somewhere unusable with no path given, or gives a path
  // directly and clears XDG_DATA_HOME.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnvironmentVariable data("XDG_DATA_HOME", c.dataHome.c_str());
    testing::HeadlessGame g;
    g.game.saveFilePath = c.path;
    g.host.keepFrames(false);
    // With Esc held, the run ends and its closing save fails. startProgram then returns 1, where a
    // close request returns 0.
    g.host.holdKeys(1, 1, {key::Esc});
    testing::StandardErrorCapture capture;
    EXPECT_EQ(startProgram(g.game), 1);
    const std::vector<std::string> lines = capture.lines();
    // Position 1 means the failed or missing load left a new game.
    EXPECT_EQ(g.s().playPosition, 1);
    ASSERT_EQ(lines.size(), c.lines);
    for (const std::string& line : lines) {
      EXPECT_NE(line.find(c.reason), std::string::npos) << line;
      // Every error line holds both the system's reason text and the full path the game chose.
      EXPECT_NE(line.find(progressFilePath(g.game)), std::string::npos) << line;
    }
    EXPECT_EQ(g.host.sleeps().back(), 413) << "the save ends as usual";
  }
  // The file that XDG_DATA_HOME named is left exactly as written.
  EXPECT_EQ(readBytes(folder.path / "plain"), "a file, not a folder");
}

// Ending through a close request after three frames returns 0 and writes no save file.
TEST(ProgressInTheGame, AClosedWindowSavesNothing) {
  testing::ScratchFolder folder;
  testing::HeadlessGame g;
  g.game.saveFilePath = (folder.path / "Zelmora.dat").string();
  g.host.keepFrames(false);
  g.host.requestCloseAfter(3);
  EXPECT_EQ(startProgram(g.game), 0);
  EXPECT_FALSE(fs::exists(g.game.saveFilePath));
}

} // namespace
} // namespace zel

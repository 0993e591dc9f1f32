/*
 * Tests the per-frame command key step, handleCommandKeys, on a headless game whose sound calls,
 * sleeps, captions and save file can be inspected. The CommandKeys fixture sets up a level in
 * progress: enough score for every aid, a take-back board, a stored board, and last boards that
 * differ from the live one. press holds keys for exactly one keyboard sample and runs the step
 * once. The step's result is checked in three ways: table-driven cases check score change, sleeps,
 * marker, spin, sounds and save file; refusal cases demand a state equal to the one before; the
 * remaining tests cover keys held over several frames, several keys in one frame, the saved file's
 * contents, and a whole run through startProgram.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "model/commands.h"
#include "model/game_state.h"
#include "model/sound_ids.h"
#include "progress/progress_format.h"
#include "headless_game.h"

namespace zel {
namespace {

namespace fs = std::filesystem;

// A small walled room: player, crate and target in a row.
Board roomWith(int playerX, int playerY, int crateX, int crateY) {
  // Board is value-initialised, and only columns 2 to 8 and rows 2 to 6 are written: walls on the
  // border, empty inside. roomWith(4, 4, 5, 4) puts the player at (4, 4), the crate at (5, 4) and
  // the target at (6, 4).
  Board b{};
  for (int x = 2; x <= 8; ++x)
    for (int y = 2; y <= 6; ++y) b[x][y] = (x == 2 || x == 8 || y == 2 || y == 6) ? CellWall : CellEmpty;
  // The target is written before the crate and the player, so either one placed on (6, 4) turns
  // into its on-target cell. The player is written last, so it overwrites a crate given the same
  // cell.
  b[6][4] = CellTarget;
  b[crateX][crateY] = b[crateX][crateY] == CellTarget ? CellCrateOnTarget : CellCrate;
  b[playerX][playerY] = b[playerX][playerY] == CellTarget ? CellPlayerOnTarget : CellPlayer;
  return b;
}

// What the aids cost and which row each command lights, from the command table.
constexpr int32_t TakeBackCost = command(CommandId::TakeBack).cost;
constexpr int32_t SkipCost = command(CommandId::SkipLevel).cost;
constexpr int32_t LoadCost = command(CommandId::LoadPosition).cost;
constexpr int32_t StoreCost = command(CommandId::SavePosition).cost;
constexpr int rowOf(CommandId id) { return command(id).markerRow; }

// The score of the game the fixture sets up: enough for every aid.
constexpr int32_t MidGameScore = 5000;

// These build the expected records for the sound recorder. Play and Halt carry 0 in the value
// slot.
SoundCall volume(int sound, int v) { return {SoundCall::Volume, sound, v}; }
SoundCall play(int sound) { return {SoundCall::Play, sound, 0}; }
SoundCall halt(int sound) { return {SoundCall::Halt, sound, 0}; }

// A game in the middle of a level: every aid affordable, a move to take back, a stored position
// and last boards that differ from the live board.
struct CommandKeys : ::testing::Test {
  // The looping tests call SetUp again for each case. That resets these fields but leaves the
  // host's sleep list growing, which is why the tests slice the sleeps by the count taken before
  // each press.
  void SetUp() override {
    setStartValues(g.game);
    GameState& s = g.s();
    s.progressLoaded = 1;
    // Index 0 is left alone and positions 1 onward get the identity order, so level i is at
    // position i.
    std::iota(s.levelOrder.begin() + 1, s.levelOrder.end(), 1);
    s.playPosition = 10;
    s.score = MidGameScore;
    s.levelMoves = 40;
    // playerX and playerY must match the player cell written into the board. The take-back board
    // has the player at (3, 4) and the stored board at (4, 3), so neither equals the live board
    // and no comparison refusal fires by default.
    s.board = roomWith(4, 4, 5, 4);
    s.playerX = 4;
    s.playerY = 4;
    s.takeBackBoard = roomWith(3, 4, 5, 4);
    s.storedBoard = roomWith(4, 3, 5, 4);
    s.canTakeBack = 1;
    s.positionStored = 1;
    s.playerIntensity = 255;
    s.spinCountdown = 0;
    s.playerFrame = 1;
    // The save file goes in a scratch folder, so saveFileExists only sees what this test wrote.
    g.game.saveFilePath = (folder.path / "Zelmora.dat").string();
    g.host.keepFrames(false);
    // Every sound call made from now on is appended to sounds.
    g.rt.soundRecorder = &sounds;
  }

  // Holds `keys` in the next keyboard sample and runs the command step on it.
  Flow press(const std::vector<int>& keys) {
    // Presenting a frame first moves the frame counter. The keys are then held for exactly that
    // frame index, start equal to end, so they appear in one sample only.
    g.rt.presentFrame();
    const uint64_t frame = g.host.framesPresented();
    g.host.holdKeys(frame, frame, keys);
    return handleCommandKeys(g.game);
  }

  // The effects, without the music that a level entry may start.
  std::vector<SoundCall> effects() const {
    // Calls on the music track are kept only when they are Halt, so F6 switching the music off is
    // checked, while music started by a level entry is ignored.
    std::vector<SoundCall> out;
    for (const SoundCall& c : sounds)
      if (c.sound != MusicTrack || c.kind == SoundCall::Halt) out.push_back(c);
    return out;
  }

  bool saveFileExists() const { return fs::exists(g.game.saveFilePath); }

  testing::ScratchFolder folder;
  testing::HeadlessGame g;
  std::vector<SoundCall> sounds;
};

// One row of the command table test: the keys pressed in one sample, an optional setup applied
// over the fixture, the expected flow, score delta and new sleeps, the expected marker row,
// whether spinCountdown is set to SpinFrames, the effect sounds, and any extra checks on the
// states before and after.
struct CommandCase {
  const char* name;
  std::vector<int> keys;
  std::function<void(GameState&)> arrange;
  Flow flow;
  int32_t scoreChange;
  std::vector<int> sleeps;
  int markerRow; // 0: the marker is not lit
  bool spins;
  std::vector<SoundCall> sounds;
  std::function<void(const GameState& before, const GameState& after)> effect;
};

// This reproduces what R leaves behind (see the R case): the question open, with the board and the
// player dimmed to 119.
void openQuestion(GameState& s) {
  s.confirmOpen = 1;
  s.boardIntensity = 119;
  s.playerIntensity = 119;
}

// A function-local static, so the table is built once and shared by every run of the test.
const std::vector<CommandCase>& commandCases() {
  static const std::vector<CommandCase> cases = {
      {"Esc quits with saving", {key::Esc}, nullptr, Flow::Quit, 0, {411, 413}, 0, false,
       {volume(SoundClick, 40), play(SoundClick)}, nullptr},
      {"F9 quits with saving", {key::F9}, nullptr, Flow::Quit, 0, {411, 413}, 0, false,
       {volume(SoundClick, 40), play(SoundClick)}, nullptr},
      {"Esc with the effects off quits without a click", {key::Esc}, [](GameState& s) { s.soundOn = 0; },
       Flow::Quit, 0, {411, 413}, 0, false, {}, nullptr},
      {"F1 takes the last move back", {key::F1}, nullptr, Flow::Continue, -TakeBackCost, {298},
       rowOf(CommandId::TakeBack), true, {volume(SoundTakeBack, 4), play(SoundTakeBack)},
       [](const GameState& before, const GameState& after) {
         // The take-back board becomes live and is also remembered as lastTakeBackBoard. The
         // refusal test relies on that copy to reject a second take back on the same board.
         EXPECT_TRUE(samePlayingArea(after.board, before.takeBackBoard));
         EXPECT_TRUE(samePlayingArea(after.lastTakeBackBoard, before.takeBackBoard));
         EXPECT_EQ(after.playerX, 3);
         EXPECT_EQ(after.playerY, 4);
         EXPECT_EQ(after.levelMoves, 40);
         // A take back leaves both levelMoves and canTakeBack as they were.
         EXPECT_EQ(after.canTakeBack, 1);
         EXPECT_EQ(after.takeBackDiffers, 0);
         EXPECT_EQ(after.playerIntensity, before.playerIntensity);
       }},
      {"F2 restarts the level and keeps the moves", {key::F2}, nullptr, Flow::EndFrame, 0, {209},
       rowOf(CommandId::RestartLevel), true, {volume(SoundRestart, 3), play(SoundRestart)},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.playerIntensity, 1);
         EXPECT_EQ(after.musicHoldAfterRestart, 1);
         EXPECT_EQ(after.levelMoves, 40);
         EXPECT_EQ(after.playPosition, 10);
       }},
      {"F2 is free and works with a score of 5", {key::F2}, [](GameState& s) { s.score = 5; }, Flow::EndFrame, 0,
       {209}, rowOf(CommandId::RestartLevel), true, {volume(SoundRestart, 3), play(SoundRestart)}, nullptr},
      {"F3 skips to the next position for its cost", {key::F3},
       [](GameState& s) {
         // Both music holds are set so that the effect check can show that a paid skip clears them
         // both.
         s.musicHoldAfterRestart = 1;
         s.musicHoldAfterRestore = 1;
       },
       Flow::EndFrame, -SkipCost, {299}, rowOf(CommandId::SkipLevel), true, {},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.playPosition, 11);
         EXPECT_EQ(after.levelMoves, 0);
         EXPECT_EQ(after.playerIntensity, 1);
         EXPECT_EQ(after.musicHoldAfterRestart, 0);
         EXPECT_EQ(after.musicHoldAfterRestore, 0);
       }},
      {"F3 at position 100 wraps to position 1 for free", {key::F3},
       [](GameState& s) {
         // The last position with exactly SkipCost in score. The expected score change is still 0
         // and no sleep occurs, so the wrap is free even though a skip is affordable, and it
         // lights the RestoreGame row.
         s.playPosition = LevelCount;
         s.score = SkipCost;
         s.musicHoldAfterRestart = 1;
         s.musicHoldAfterRestore = 1;
       },
       Flow::EndFrame, 0, {}, rowOf(CommandId::RestoreGame), true, {},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.playPosition, 1);
         EXPECT_EQ(after.levelMoves, 0);
         EXPECT_EQ(after.playerIntensity, 1);
         // Unlike a paid skip, the wrap keeps musicHoldAfterRestart at 1 and clears only
         // musicHoldAfterRestore.
         EXPECT_EQ(after.musicHoldAfterRestart, 1);
         EXPECT_EQ(after.musicHoldAfterRestore, 0);
       }},
      {"F4 restores the stored position", {key::F4}, nullptr, Flow::EndFrame, -LoadCost, {299},
       rowOf(CommandId::LoadPosition), true, {volume(SoundPositionRestored, 65), play(SoundPositionRestored)},
       [](const GameState& before, const GameState& after) {
         EXPECT_TRUE(samePlayingArea(after.board, before.storedBoard));
         EXPECT_TRUE(samePlayingArea(after.lastRestoreBoard, before.storedBoard));
         // Restoring copies the stored board out but keeps it stored, so it can be restored again
         // later.
         EXPECT_TRUE(samePlayingArea(after.storedBoard, before.storedBoard));
         EXPECT_EQ(after.playerX, 4);
         EXPECT_EQ(after.playerY, 3);
         EXPECT_EQ(after.positionStored, 1);
         EXPECT_EQ(after.musicHoldAfterRestore, 1);
         EXPECT_EQ(after.playerIntensity, 1);
         EXPECT_EQ(after.levelMoves, 40);
         EXPECT_EQ(after.restoreDiffers, 0);
       }},
      {"L restores the stored position", {key::L}, [](GameState& s) { s.soundOn = 0; }, Flow::EndFrame, -LoadCost,
       {299}, rowOf(CommandId::LoadPosition), true, {},
       [](const GameState& before, const GameState& after) {
         EXPECT_TRUE(samePlayingArea(after.board, before.storedBoard));
       }},
      {"F5 stores the position", {key::F5}, [](GameState& s) { s.positionStored = 0; }, Flow::Continue, -StoreCost,
       {299}, rowOf(CommandId::SavePosition), false, {volume(SoundPositionStored, 65), play(SoundPositionStored)},
       [](const GameState& before, const GameState& after) {
         EXPECT_TRUE(samePlayingArea(after.storedBoard, before.board));
         EXPECT_TRUE(samePlayingArea(after.lastStoreBoard, before.board));
         EXPECT_EQ(after.positionStored, 1);
         EXPECT_EQ(after.storeDiffers, 0);
         // Storing copies the live board without changing it.
         EXPECT_EQ(after.board, before.board);
       }},
      {"S stores the position", {key::S}, nullptr, Flow::Continue, -StoreCost, {299},
       rowOf(CommandId::SavePosition), false, {volume(SoundPositionStored, 65), play(SoundPositionStored)},
       [](const GameState& before, const GameState& after) {
         EXPECT_TRUE(samePlayingArea(after.storedBoard, before.board));
       }},
      {"F6 switches the music off at once", {key::F6}, nullptr, Flow::Continue, 0, {299},
       rowOf(CommandId::ToggleMusic), false, {halt(MusicTrack)},
       [](const GameState&, const GameState& after) { EXPECT_EQ(after.musicOn, 0); }},
      {"F6 switches the music on without starting it", {key::F6}, [](GameState& s) { s.musicOn = 0; },
       Flow::Continue, 0, {299}, rowOf(CommandId::ToggleMusic), false, {},
       [](const GameState&, const GameState& after) { EXPECT_EQ(after.musicOn, 1); }},
      {"F7 switches the effects off silently", {key::F7}, nullptr, Flow::Continue, 0, {299},
       rowOf(CommandId::ToggleSounds), false, {},
       [](const GameState&, const GameState& after) { EXPECT_EQ(after.soundOn, 0); }},
      {"F7 switches the effects on with a click", {key::F7}, [](GameState& s) { s.soundOn = 0; }, Flow::Continue,
       0, {299}, rowOf(CommandId::ToggleSounds), false, {volume(SoundClick, 40), play(SoundClick)},
       [](const GameState&, const GameState& after) { EXPECT_EQ(after.soundOn, 1); }},
      {"R opens the new-game question and dims the board", {key::R}, [](GameState& s) { s.score = 0; },
       Flow::Continue, 0, {}, 0, false, {},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.confirmOpen, 1);
         EXPECT_EQ(after.boardIntensity, 119);
         EXPECT_EQ(after.playerIntensity, 119);
       }},
      {"Y starts a new game", {key::Y},
       [](GameState& s) {
         openQuestion(s);
         s.musicHoldAfterRestart = 1;
         s.musicHoldAfterRestore = 1;
       },
       Flow::EndFrame, NewGameScore - MidGameScore, {299}, rowOf(CommandId::RestoreGame), true, {},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.confirmOpen, 0);
         EXPECT_EQ(after.score, NewGameScore);
         EXPECT_EQ(after.playPosition, 1);
         EXPECT_EQ(after.levelMoves, 0);
         EXPECT_EQ(after.boardIntensity, 255);
         EXPECT_EQ(after.playerIntensity, 1);
         EXPECT_EQ(after.musicHoldAfterRestart, 0);
         EXPECT_EQ(after.musicHoldAfterRestore, 0);
       }},
      {"Z starts a new game", {key::Z}, openQuestion, Flow::EndFrame, NewGameScore - MidGameScore, {299},
       rowOf(CommandId::RestoreGame), true, {},
       [](const GameState&, const GameState& after) { EXPECT_EQ(after.playPosition, 1); }},
      {"N closes the question, the figure fades back from 119", {key::N}, openQuestion, Flow::Continue, 0, {299},
       0, false, {},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.confirmOpen, 0);
         EXPECT_EQ(after.boardIntensity, 255);
         EXPECT_EQ(after.playerIntensity, 119);
       }},
      {"Esc answers no while the question is open", {key::Esc}, openQuestion, Flow::Continue, 0, {299}, 0, false,
       {},
       [](const GameState&, const GameState& after) {
         EXPECT_EQ(after.confirmOpen, 0);
         EXPECT_EQ(after.boardIntensity, 255);
       }},
  };
  return cases;
}

// Each case re-runs SetUp, clears the recorded sounds and removes any save file left by an earlier
// quit case, so the cases do not depend on each other.
TEST_F(CommandKeys, EachCommandChargesSleepsMarksSpinsAndSounds) {
  for (const CommandCase& c : commandCases()) {
    SCOPED_TRACE(c.name);
    SetUp();
    sounds.clear();
    fs::remove(g.game.saveFilePath);
    const size_t sleepsBefore = g.host.sleeps().size();
    if (c.arrange) c.arrange(g.s());
    // A full copy, taken before the press, for the score delta and the effect checks.
    const GameState before = g.s();

    EXPECT_EQ(press(c.keys), c.flow);

    const GameState& after = g.s();
    EXPECT_EQ(after.score, before.score + c.scoreChange);
    // Only the sleeps added by this press are compared.
    EXPECT_EQ(std::vector<int>(g.host.sleeps().begin() + static_cast<long>(sleepsBefore), g.host.sleeps().end()),
              c.sleeps);
    // A lit marker must be at full intensity 255. Otherwise the marker fields must be unchanged.
    if (c.markerRow != 0) {
      EXPECT_EQ(after.markerRow, c.markerRow);
      EXPECT_EQ(after.markerIntensity, 255);
    } else {
      EXPECT_EQ(after.markerRow, before.markerRow);
      EXPECT_EQ(after.markerIntensity, before.markerIntensity);
    }
    EXPECT_EQ(after.spinCountdown, c.spins ? SpinFrames : before.spinCountdown);
    EXPECT_EQ(effects(), c.sounds);
    // The save file exists exactly when the flow is Quit, and a quit also sets the window caption.
    EXPECT_EQ(saveFileExists(), c.flow == Flow::Quit);
    if (c.flow == Flow::Quit) {
      EXPECT_EQ(g.rt.windowCaption(), " Saving...");
    }
    if (c.effect) c.effect(before, after);
  }
}

struct RefusalCase {
  const char* name;
  std::vector<int> keys;
  std::function<void(GameState&)> arrange;
  // Only a refusal by board comparison sleeps (298 for F1, 299 for F4 and S). A refusal for score,
  // or for a missing position or move, returns without sleeping.
  std::vector<int> sleeps; // a refusal by the board comparison still sleeps
};

// A refusal must return Continue and leave the whole GameState equal to the copy. It must also
// record no sound and write no save file.
TEST_F(CommandKeys, ARefusedCommandChangesNothing) {
  const std::vector<RefusalCase> cases = {
      {"F1 with a score one short of its cost", {key::F1}, [](GameState& s) { s.score = TakeBackCost - 1; }, {}},
      {"F1 without a move since the level entry", {key::F1}, [](GameState& s) { s.canTakeBack = 0; }, {}},
      {"F1 on the board of the last take back", {key::F1},
       [](GameState& s) { copyPlayingArea(s.board, s.lastTakeBackBoard); }, {298}},
      {"F3 with a score one short of its cost", {key::F3}, [](GameState& s) { s.score = SkipCost - 1; }, {}},
      {"F3 at position 100 with a score one short of its cost", {key::F3},
       [](GameState& s) {
         s.score = SkipCost - 1;
         s.playPosition = LevelCount;
       },
       {}},
      {"F4 without a stored position", {key::F4}, [](GameState& s) { s.positionStored = 0; }, {}},
      {"L with a score one short of its cost", {key::L}, [](GameState& s) { s.score = LoadCost - 1; }, {}},
      {"F4 on the board of the last restore", {key::F4},
       [](GameState& s) { copyPlayingArea(s.board, s.lastRestoreBoard); }, {299}},
      {"F5 with a score one short of its cost", {key::F5}, [](GameState& s) { s.score = StoreCost - 1; }, {}},
      {"S on the board of the last store", {key::S}, [](GameState& s) { copyPlayingArea(s.board, s.lastStoreBoard); },
       {299}},
      {"F1 to F7, F9, L, S and R while the question is open",
       {key::F1, key::F2, key::F3, key::F4, key::F5, key::F6, key::F7, key::F9, key::L, key::S, key::R},
       openQuestion,
       {}},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    sounds.clear();
    const size_t sleepsBefore = g.host.sleeps().size();
    c.arrange(g.s());
    const GameState before = g.s();
    EXPECT_EQ(press(c.keys), Flow::Continue);
    EXPECT_TRUE(g.s() == before);
    EXPECT_EQ(std::vector<int>(g.host.sleeps().begin() + static_cast<long>(sleepsBefore), g.host.sleeps().end()),
              c.sleeps);
    EXPECT_TRUE(sounds.empty());
    EXPECT_FALSE(saveFileExists());
  }
}

// Every key of every aid with a cost, run through the key handling: the score it needs is its cost
// from the command table, that cost is what it takes, and it lights its own row.
TEST_F(CommandKeys, EachChargingCommandTakesItsTableCost) {
  int charging = 0;
  for (const Command& c : Commands) {
    if (c.cost == 0) continue;
    ++charging;
    for (int k : {c.key, c.otherKey}) {
      if (k == NoKey) continue;
      for (int32_t score : {MidGameScore, c.cost, c.cost - 1}) {
        SCOPED_TRACE(std::string(c.caption) + " by key " + std::to_string(k) + " with a score of " +
                     std::to_string(score));
        SetUp();
        g.s().score = score;
        press({k});
        if (score < c.cost) {
          EXPECT_EQ(g.s().score, score);
          EXPECT_EQ(g.s().markerRow, 0);
        } else {
          EXPECT_EQ(g.s().score, score - c.cost);
          EXPECT_EQ(g.s().markerRow, c.markerRow);
        }
      }
    }
  }
  // This guards against an empty or cost-free table letting the loops pass without checking
  // anything.
  EXPECT_GT(charging, 0);
}

TEST_F(CommandKeys, ATakeBackHeldDownTakesBackOnceThenOnlySleeps) {
  // Only the first frame charges and sounds. After it, the live board equals lastTakeBackBoard, so
  // the later frames are refused by the comparison, which still sleeps 298 each time.
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(press({key::F1}), Flow::Continue);
  EXPECT_EQ(g.s().score, MidGameScore - TakeBackCost);
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{298, 298, 298}));
  EXPECT_EQ(effects(), (std::vector<SoundCall>{volume(SoundTakeBack, 4), play(SoundTakeBack)}));
}

TEST_F(CommandKeys, ASkipHeldDownSkipsEveryFrameWhileTheScoreAllows) {
  // With 3 × SkipCost − 1, two skips leave SkipCost − 1, one short. The third frame is therefore
  // refused without a sleep, and the position goes from 10 to 12.
  g.s().score = 3 * SkipCost - 1; // enough for two skips
  EXPECT_EQ(press({key::F3}), Flow::EndFrame);
  EXPECT_EQ(press({key::F3}), Flow::EndFrame);
  EXPECT_EQ(press({key::F3}), Flow::Continue);
  EXPECT_EQ(g.s().playPosition, 12);
  EXPECT_EQ(g.s().score, SkipCost - 1);
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{299, 299}));
}

TEST_F(CommandKeys, TheMusicKeyHeldDownSwitchesEveryFrame) {
  std::vector<int> musicOn;
  for (int frame = 0; frame < 3; ++frame) {
    press({key::F6});
    musicOn.push_back(g.s().musicOn);
  }
  // The toggle acts on every held frame. Halt is recorded only on the two frames that switch the
  // music off.
  EXPECT_EQ(musicOn, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(sounds, (std::vector<SoundCall>{halt(MusicTrack), halt(MusicTrack)}));
}

TEST_F(CommandKeys, RAndYInOneFrameOpenAndAnswerTheQuestion) {
  // Keys are handled in order within one step, so R opens the question and Y answers it in the
  // same call. Only the answer sleeps.
  EXPECT_EQ(press({key::R, key::Y}), Flow::EndFrame);
  EXPECT_EQ(g.s().confirmOpen, 0);
  EXPECT_EQ(g.s().score, NewGameScore);
  EXPECT_EQ(g.s().playPosition, 1);
  EXPECT_EQ(g.s().boardIntensity, 255);
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{299}));
}

TEST_F(CommandKeys, RAndNInOneFrameOpenAndCloseTheQuestion) {
  EXPECT_EQ(press({key::R, key::N}), Flow::Continue);
  EXPECT_EQ(g.s().confirmOpen, 0);
  EXPECT_EQ(g.s().boardIntensity, 255);
  EXPECT_EQ(g.s().playerIntensity, 119);
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{299}));
}

// The first Esc only closes the question (Continue, sleep 299, no save). The same key still held
// in the next sample quits, adding 411 and 413.
TEST_F(CommandKeys, EscClosingTheQuestionAndStillHeldQuitsInTheNextFrame) {
  EXPECT_EQ(press({key::R}), Flow::Continue);
  EXPECT_EQ(press({key::Esc}), Flow::Continue);
  EXPECT_FALSE(saveFileExists());
  EXPECT_EQ(press({key::Esc}), Flow::Quit);
  EXPECT_TRUE(saveFileExists());
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{299, 411, 413}));
}

TEST_F(CommandKeys, TakeBackAndStoreInOneFrameStoreTheBoardAfterTheTakeBack) {
  const Board takeBack = g.s().takeBackBoard;
  // F1 is applied before F5 in the same step, so the stored board is the one after the take back.
  // Both costs are taken, and the marker ends on the store row because that command lit it last.
  EXPECT_EQ(press({key::F1, key::F5}), Flow::Continue);
  EXPECT_TRUE(samePlayingArea(g.s().storedBoard, takeBack));
  EXPECT_EQ(g.s().score, MidGameScore - TakeBackCost - StoreCost);
  EXPECT_EQ(g.s().markerRow, rowOf(CommandId::SavePosition));
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{298, 299}));
}

TEST_F(CommandKeys, ATakeBackDuringAMoveChargesButLeavesTheMoveToFinish) {
  GameState& s = g.s();
  // With takeBackBoard equal to the live board, the take back cannot change the board. This
  // isolates the charge from the move state.
  s.takeBackBoard = s.board; // the move start copied the board it started on
  s.moveState = 2 * 3 + 1;   // moving right, still sliding
  s.stepOffset = 30;
  const Board board = s.board;
  EXPECT_EQ(press({key::F1}), Flow::Continue);
  EXPECT_EQ(s.score, MidGameScore - TakeBackCost);
  EXPECT_EQ(s.board, board);
  // moveState keeps 7 and stepOffset keeps 30, so the move in progress is left to finish.
  EXPECT_EQ(s.moveState, 7);
  EXPECT_EQ(s.stepOffset, 30);
}

TEST_F(CommandKeys, ALevelChangeDropsAMoveStillSliding) {
  // F2, F3 and F4 each end the frame with a level entry. SetUp re-arms the sliding push before
  // each key.
  for (int k : {key::F2, key::F3, key::F4}) {
    SCOPED_TRACE(k);
    SetUp();
    g.s().moveState = 24 * 3 + 2 * 4 + 1; // a push downwards
    g.s().stepOffset = 30;
    EXPECT_EQ(press({k}), Flow::EndFrame);
    EXPECT_EQ(g.s().moveState, 0);
    EXPECT_EQ(g.s().stepOffset, 0);
  }
}

TEST_F(CommandKeys, StoreMoveAndRestoreBringsTheStoredBoardBack) {
  GameState& s = g.s();
  s.positionStored = 0;
  const Board stored = s.board;
  // The store costs StoreCost and its sleep, 299.
  press({key::S});
  // Three moves later the player stands elsewhere.
  s.board = roomWith(3, 5, 5, 4);
  s.playerX = 3;
  s.playerY = 5;
  s.levelMoves += 3;
  EXPECT_EQ(press({key::L}), Flow::EndFrame);
  EXPECT_TRUE(samePlayingArea(s.board, stored));
  EXPECT_EQ(s.playerX, 4);
  EXPECT_EQ(s.playerY, 4);
  // A restore does not reset levelMoves, so 40 + 3 = 43 stays.
  EXPECT_EQ(s.levelMoves, 43);
  EXPECT_EQ(s.score, MidGameScore - StoreCost - LoadCost);
  // Loading again at once is refused by the comparison: the sleep, no charge.
  EXPECT_EQ(press({key::L}), Flow::Continue);
  EXPECT_EQ(s.score, MidGameScore - StoreCost - LoadCost);
  EXPECT_EQ(g.host.sleeps(), (std::vector<int>{299, 299, 299}));
}

TEST_F(CommandKeys, QuittingSavesTheGameAsItStands) {
  GameState& s = g.s();
  s.playPosition = 57;
  s.score = 12345;
  s.levelMoves = 321;
  // The order is reversed so the check shows the saved order is the state's own, not a fresh
  // identity order.
  std::reverse(s.levelOrder.begin() + 1, s.levelOrder.end());
  ASSERT_EQ(press({key::F9}), Flow::Quit);
  std::ifstream in(g.game.saveFilePath, std::ios::binary);
  // The whole file is read as bytes, split into lines and decoded with the progress format. It
  // must be accepted before its values are compared.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const progress::DecodedProgress saved = progress::decodeProgress(progress::splitLines(bytes));
  ASSERT_TRUE(saved.accepted());
  EXPECT_EQ(saved.values.playPosition, 57);
  EXPECT_EQ(saved.values.score, 12345);
  EXPECT_EQ(saved.values.levelMoves, 321);
  EXPECT_EQ(saved.values.levelOrder, s.levelOrder);
}

// The whole program on the headless host: the question opened, closed with Esc, and the Esc
// still held in the next sample quits with saving and exit code 0.
TEST(CommandsInTheGame, EscClosesTheQuestionThenQuitsWithSaving) {
  testing::ScratchFolder folder;
  testing::HeadlessGame g;
  g.game.saveFilePath = (folder.path / "Zelmora.dat").string();
  g.host.keepFrames(false);
  // Frame 3 holds R, which opens the question. Frames 4 and 5 hold Esc: frame 4 closes the
  // question and frame 5 quits, so exactly five frames are presented.
  g.host.holdKeys(3, 3, {key::R});
  g.host.holdKeys(4, 5, {key::Esc});
  EXPECT_EQ(startProgram(g.game), 0);
  EXPECT_EQ(g.host.framesPresented(), 5u);
  EXPECT_TRUE(fs::exists(g.game.saveFilePath));
  ASSERT_FALSE(g.host.captions().empty());
  EXPECT_EQ(g.host.captions().back(), " Saving...");
  const std::vector<int>& sleeps = g.host.sleeps();
  ASSERT_GE(sleeps.size(), 3u);
  // The last three sleeps are the question closing (299) followed by the quit pair 411 and 413.
  EXPECT_EQ(std::vector<int>(sleeps.end() - 3, sleeps.end()), (std::vector<int>{299, 411, 413}));
}

} // namespace
} // namespace zel

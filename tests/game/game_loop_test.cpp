// Flows that cross the frame loop, the commands, the completion and level entry: what a frame
// that ends early leaves undone, and when a close request is acted on.

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "board_game.h"
#include "model/commands.h"
#include "model/game_state.h"

namespace zel {
namespace {

using testing::BoardGame;

TEST(FrameFlow, ACloseRequestDuringTheCompletionPauseEndsTheRunBeforeTheNextLevelEntry) {
  // Pushing right covers the one target.
  BoardGame g({"#@$.    #"});
  std::iota(g.s().levelOrder.begin() + 1, g.s().levelOrder.end(), 1);
  const uint64_t start = g.presented() + 1;
  g.host.holdKeys(start, start, {key::Right});
  g.frames(19); // the start frame and 18 animated frames; the last one solves the level
  ASSERT_EQ(g.s().levelCompletePending, 1);
  const int32_t titleSprite = g.s().levelTitleSprite;

  // The request arrives while the solved board is shown, that is during the pause.
  g.host.requestCloseAfter(g.presented() + 1);
  EXPECT_EQ(g.frame(), Flow::Quit);
  EXPECT_EQ(g.host.sleeps().back(), 6005);
  EXPECT_EQ(g.s().levelTitleSprite, titleSprite) << "no level is entered after the pause";
  EXPECT_FALSE(std::filesystem::exists(g.game.saveFilePath));
}

// The whole program: a board solved by hand, and a close request three seconds into the pause
// that follows. The pause sleeps in slices, so the run ends within one slice of the request.
TEST(FrameFlow, ACloseRequestDuringTheCompletionPauseEndsTheRunWithinOneSleepSlice) {
  testing::HeadlessGame g;
  g.host.keepFrames(false);
  uint64_t closeAt = 0;
  g.host.onPresent = [&](uint64_t frame, const uint32_t*) {
    GameState& s = g.s();
    if (frame == 3)
      for (auto& column : s.board)
        for (int8_t& cell : column) {
          if (cell == CellTarget) cell = CellCrateOnTarget;
          if (cell == CellPlayerOnTarget) cell = CellPlayer;
        }
    if (s.levelComplete == 1 && closeAt == 0) {
      closeAt = g.host.virtualMilliseconds() + 3000;
      g.host.requestCloseAtMillisecond(closeAt);
    }
  };
  EXPECT_EQ(startProgram(g.game), 0);
  ASSERT_NE(closeAt, 0u) << "the level was never solved";
  EXPECT_GE(g.host.virtualMilliseconds(), closeAt);
  EXPECT_LT(g.host.virtualMilliseconds(), closeAt + SleepSlice);
  EXPECT_EQ(g.host.sleeps().back(), 6005);
  EXPECT_TRUE(std::filesystem::is_empty(g.saveFolder.path)) << "closing saves nothing";
}

TEST(FrameFlow, TheLevelAfterASolvedOneStartsTheMusicAgainWhateverHeldIt) {
  struct Case {
    const char* what;
    int8_t holdRestart, holdRestore, musicOn;
    bool plays;
  };
  const Case cases[] = {
      {"held since a restart", 1, 0, 1, true},
      {"held since a restore", 0, 1, 1, true},
      {"held by both", 1, 1, 1, true},
      {"switched off", 1, 1, 0, false},
  };
  for (const Case& c : cases) {
    BoardGame g({"#@$.    #"});
    std::iota(g.s().levelOrder.begin() + 1, g.s().levelOrder.end(), 1);
    g.s().musicHoldAfterRestart = c.holdRestart;
    g.s().musicHoldAfterRestore = c.holdRestore;
    g.s().musicOn = c.musicOn;
    std::vector<SoundCall> sounds;
    g.rt.soundRecorder = &sounds;
    const uint64_t start = g.presented() + 1;
    g.host.holdKeys(start, start, {key::Right});
    g.frames(19); // the push and its commit, which solves the level
    ASSERT_EQ(g.s().levelCompletePending, 1) << c.what;
    sounds.clear();
    g.frame(); // the pause, then the next level's entry
    EXPECT_EQ(g.s().musicHoldAfterRestart, 0) << c.what;
    EXPECT_EQ(g.s().musicHoldAfterRestore, 0) << c.what;
    const std::vector<SoundCall> music = {{SoundCall::Volume, MusicTrack, 60}, {SoundCall::Play, MusicTrack, 0}};
    EXPECT_EQ(sounds, c.plays ? music : std::vector<SoundCall>{}) << c.what;
  }
}

TEST(FrameFlow, ACommandThatEntersALevelLeavesTheEndOfItsFrameUndone) {
  struct Case {
    const char* what;
    int key;
    int32_t scoreAfter;
  };
  const Case cases[] = {
      {"skip", key::F3, 5000 - command(CommandId::SkipLevel).cost},
      {"restart", key::F2, 5000},
      {"new game", key::Y, NewGameScore},
  };
  for (const Case& c : cases) {
    BoardGame g({"#@ .$   #"});
    std::iota(g.s().levelOrder.begin() + 1, g.s().levelOrder.end(), 1);
    g.s().playPosition = 10;
    g.s().score = 5000;
    if (c.key == key::Y) g.s().confirmOpen = 1;
    g.frame(); // an ordinary frame: the score text is brought up to date at its end
    ASSERT_EQ(g.s().scoreText, "5000") << c.what;
    const int32_t cometCycle = g.s().cometCycle, tickerClock = g.s().tickerClock;

    g.holdDuringNextFrame({c.key});
    EXPECT_EQ(g.frame(), Flow::EndFrame) << c.what;
    EXPECT_EQ(g.s().score, c.scoreAfter) << c.what;
    EXPECT_EQ(g.s().scoreText, "5000") << c.what << ": the score text waits for the end of a frame";
    EXPECT_EQ(g.s().cometCycle, cometCycle) << c.what;
    EXPECT_EQ(g.s().tickerClock, tickerClock) << c.what;
    EXPECT_EQ(g.s().playerIntensity, 1) << c.what << ": the fade does not advance in that frame";

    // The first frame of the new attempt still shows the old score; its end brings the new one.
    std::string drawn;
    g.host.onPresent = [&](uint64_t, const uint32_t*) { drawn = g.s().scoreText; };
    g.frame();
    EXPECT_EQ(drawn, "5000") << c.what;
    EXPECT_EQ(g.s().scoreText, std::to_string(c.scoreAfter)) << c.what;
    EXPECT_EQ(g.s().cometCycle, cometCycle + 1) << c.what;
    EXPECT_EQ(g.s().playerIntensity, 3) << c.what;
  }
}

} // namespace
} // namespace zel

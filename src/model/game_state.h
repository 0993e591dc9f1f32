#pragma once
// The program-wide game variables, with their widths and start values: plain data that the
// progress file, the game and the level tools all read.

#include <array>
#include <cstdint>
#include <string>

#include "model/level_table.h"

namespace zel {

enum CellCode : int8_t {
  CellEmpty = 0,
  CellWall = 1,
  CellPlayer = 2,
  CellCrate = 3,
  CellTarget = 4,
  CellCrateOnTarget = 5,
  CellPlayerOnTarget = 7,
};

constexpr int BoardColumns = 18; // x 0..17, playing area 1..16
constexpr int BoardRows = 13;    // y 0..12, playing area 1..11
constexpr int PlayingColumns = BoardColumns - 2;
constexpr int PlayingRows = BoardRows - 2;

// Addressed board[x][y]; the border ring stays 0.
using Board = std::array<std::array<int8_t, BoardRows>, BoardColumns>;
using LevelOrder = std::array<int8_t, LevelCount + 1>; // entry 0 unused

constexpr int32_t NewGameScore = 10000; // the score a new game starts with
constexpr int32_t HighestScore = 99999; // the most the score holds and the save file accepts
constexpr uint8_t SpinFrames = 90;      // the tile spin after a level change or a taken-back move, in frames

struct GameState {
  // Progress, score and level order
  int8_t playPosition = 1;
  int32_t score = 0;
  int32_t levelMoves = 0;
  LevelOrder levelOrder{};

  // Switches and the flow between levels
  int8_t musicOn = 1;
  int8_t soundOn = 1;
  int8_t musicHoldAfterRestore = 0;
  int8_t musicHoldAfterRestart = 0;
  int8_t progressLoaded = 0;
  int8_t skipLevelLoad = 0;
  int8_t levelComplete = 0;
  int8_t levelCompletePending = 0;
  int8_t confirmOpen = 0;
  int8_t canTakeBack = 0;
  int8_t positionStored = 0;
  int8_t takeBackDiffers = 0;
  int8_t restoreDiffers = 0;
  int8_t storeDiffers = 0;

  // Level display values
  int32_t levelTitleSprite = 0;
  std::string positionText;
  std::string scoreText;
  int32_t levelGauge = 0;
  int32_t difficultyGauge = 0;
  int32_t bonusGauge = 0;

  // Board, player and move
  Board board{};
  Board takeBackBoard{};
  Board storedBoard{};
  Board lastStoreBoard{};
  Board lastRestoreBoard{};
  Board lastTakeBackBoard{};
  std::array<uint8_t, 177> completionScan{};
  uint8_t playerX = 0;
  uint8_t playerY = 0;
  int8_t moveState = 0;
  int8_t stepOffset = 0;
  int8_t playerFrame = 0;

  // Presentation
  uint8_t boardIntensity = 255;
  uint8_t playerIntensity = 1;
  uint8_t spinCountdown = SpinFrames;
  int8_t markerRow = 0;
  uint8_t markerIntensity = 0;
  uint8_t tickerItem = 4;
  uint8_t tickerIntensity = 250;
  int8_t tickerPhase = 0;
  int32_t tickerClock = 0;
  int8_t starSpeedSlow = 1;
  int8_t starSpeedMid = 2;
  int8_t starSpeedFast = 3;
  int8_t starCountFast = 0;
  int8_t starCountMid = 0;
  int8_t starCountSlow = 0;
  int32_t cometX = 844;
  int32_t cometY = 510;
  int8_t cometDirection = 0;
  uint8_t cometRed = 0;
  uint8_t cometGreen = 0;
  uint8_t cometBlue = 0;
  int8_t cometRowChosen = 0;
  int32_t cometCycle = 1;
  int8_t cometVisible = 0;
  uint8_t cometIntensity = 0;
  std::array<int32_t, 7> cometTrailIntensity{};

  bool operator==(const GameState&) const = default;
};

} // namespace zel

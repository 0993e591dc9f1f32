#pragma once
// The running game: its state, the stars the game procedure holds, the runtime it draws through,
// and every step of the frame loop. Each step lives in the file of its subsystem.

#include <string>
#include <vector>

#include "game/playing_area.h"
#include "platform/runtime.h"
#include "progress/progress.h"

namespace zel {

// Stars are held by the game procedure, not by GameState; re-created at every level entry.
struct Star {
  int x = 0;
  int y = 0;
  int brightness = 0;
};
struct StarField {
  std::vector<Star> fast, mid, slow;
};

struct Game {
  explicit Game(Runtime& runtime) : rt(runtime) {}
  Runtime& rt;
  GameState s;
  StarField stars;
  std::string saveFilePath; // where the progress file lives; empty means the user's data folder
  progress::SaveFileState saveFile; // what loading found there, which decides whether saving may replace it
  bool saveFailed = false;     // the last save asked for did not happen: the exit code says so
};

// What a frame step asks of the loop.
enum class Flow { Continue, EndFrame, Quit };

// Program entry and exit (program.cpp)
int startProgram(Runtime& rt);             // returns the exit code
int startProgram(Game& game);              // the same on a caller's game, for tests and tools
void setStartValues(Game& game);
void loadSounds(Runtime& rt);  // the effects, then the music
void loadEffects(Runtime& rt);
void loadMusic(Runtime& rt);

// Game procedure (game_loop.cpp)
Flow runGame(Game& game);     // set-up, first level entry and the frame loop; returns on quit
bool setUpGame(Game& game);   // window, screen, builders, star dots, first level entry; false without a window
Flow runFrame(Game& game);    // one pass of the frame loop
void buildStarDots(Runtime& rt);

// Level order and entry (level_entry.cpp)
void shuffleLevelOrder(Game& game);
void enterLevel(Game& game);

// Moves (moves.cpp)
void startMove(Game& game);
void commitMove(Game& game);

// Completion and scoring (completion.cpp)
void checkCompletion(Game& game);
int32_t completionBonus(int32_t moves, int32_t difficultyGauge, int32_t score, int32_t position);
void updateBonusGauge(Game& game);

// Commands (commands.cpp)
// The sleep after most commands and after a solved level: with keys read as held, it is what keeps
// a command from repeating at the frame rate.
constexpr int CommandWaitMs = 299;
Flow handleCommandKeys(Game& game);
// Position 1 of a fresh level order, the RESTORE GAME row lit: a new game, and the wrap after the
// last position.
void startNewOrder(Game& game);

// Board drawing and animation (board_drawing.cpp)
void drawBoard(Game& game);
void applyTileSpin(Game& game);
void advanceFigureFade(Game& game);

// Overlays (overlays.cpp)
void drawCheckIcon(Game& game);
void drawStatusOverlays(Game& game);
void drawDigitText(Game& game, const std::string& text, int32_t left, int32_t top);

// Ticker (ticker.cpp)
void drawTickerItem(Game& game);
void advanceTicker(Game& game);

// Stars and comet (starfield.cpp)
void createStarField(Game& game);
void drawStarField(Game& game);
void moveStarField(Game& game);
void drawComet(Game& game);
void advanceComet(Game& game);

// Progress file (progress_steps.cpp, over progress/)
std::string progressFilePath(const Game& game); // Game::saveFilePath when set, else the user's data folder
void saveProgress(Game& game);
void loadProgress(Game& game);

} // namespace zel

#include "game/game.h"

namespace zel {

std::string progressFilePath(const Game& game) {
  return game.saveFilePath.empty() ? progress::defaultProgressPath() : game.saveFilePath;
}

void loadProgress(Game& game) {
  Runtime& rt = game.rt;
  GameState& s = game.s;
  game.saveFile = progress::readProgress(rt, s, progressFilePath(game));
  if (game.saveFile.found != progress::SaveFileFound::Accepted) {
    s.playPosition = 1;
    s.score = NewGameScore;
    s.levelMoves = 0;
    shuffleLevelOrder(game);
  }
  s.skipLevelLoad = 0;
  s.progressLoaded = 1;
  rt.sleepMilliseconds(18);
  rt.setWindowCaption(0, " Zelmora");
}

void saveProgress(Game& game) {
  // A save that failed, or is in place but not flushed to disk, ends the program with exit code 1.
  game.saveFailed = !progress::writeProgress(game.rt, game.s, progressFilePath(game), game.saveFile);
}

} // namespace zel

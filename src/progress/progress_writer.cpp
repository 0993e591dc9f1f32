#include <string>

#include "game/game.h"
#include "progress/progress_format.h"
#include "progress/progress_location.h"

namespace zel {

void saveProgress(Game& game) {
  Runtime& rt = game.rt;
  const GameState& s = game.s;
  rt.setWindowCaption(0, " Saving...");

  progress::SaveDraws draws;
  draws.line2Digit = rt.randomBetween(9, 0);
  draws.line1Digit = rt.randomBetween(9, 0);
  draws.line3Digit = rt.randomBetween(9, 0);
  draws.filler = rt.randomBetween(1000000, 1);
  draws.line5Digit = rt.randomBetween(9, 0);

  progress::SavedProgress values;
  values.playPosition = s.playPosition;
  values.score = s.score;
  values.levelMoves = s.levelMoves;
  values.levelOrder = s.levelOrder;

  std::string content;
  for (const std::string& line : progress::encodeProgress(values, draws)) content += line + "\r\n";
  // A failed save leaves the previous file in place; the program ends as usual either way.
  progress::replaceFile(progress::progressFilePath(game), content);

  rt.sleepMilliseconds(411);
}

} // namespace zel

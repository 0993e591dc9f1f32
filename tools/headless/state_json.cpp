/*
 * Builds the game state as JSON text by streaming "name":value pairs into one stream. Each writer
 * (the NUM macro, board, array and the text fields) ends its pair with a comma. gameStateJson
 * therefore drops the final comma before adding the closing brace.
 */
#include "state_json.h"

#include <sstream>

namespace zel {

namespace {

// The board is read as b[x][y] but written row by row: one inner array per y, each holding
// BoardColumns numbers, so the JSON reads like the screen. The int cast prints small integer cell
// types as numbers rather than characters.
void board(std::ostringstream& o, const char* name, const Board& b) {
  o << "\"" << name << "\":[";
  for (int y = 0; y < BoardRows; ++y) {
    o << (y ? ",[" : "[");
    for (int x = 0; x < BoardColumns; ++x) o << (x ? "," : "") << static_cast<int>(b[x][y]);
    o << "]";
  }
  o << "],";
}

// Takes any range of integer-like values; each is cast to long long so every element prints as a
// plain number.
template <typename T>
void array(std::ostringstream& o, const char* name, const T& values) {
  o << "\"" << name << "\":[";
  bool first = true;
  for (auto v : values) {
    o << (first ? "" : ",") << static_cast<long long>(v);
    first = false;
  }
  o << "],";
}

// Only double quote and backslash get a backslash before them; for example a"b becomes "a\"b" with
// its surrounding quotes.
std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

} // namespace

std::string gameStateJson(const GameState& s) {
  std::ostringstream o;
  o << "{";
// The field name is stringized into the key, so NUM(score) with a score of 7 writes "score":7, and
// flags print as 0 or 1.
#define NUM(field) o << "\"" #field "\":" << static_cast<long long>(s.field) << ",";
  NUM(playPosition) NUM(score) NUM(levelMoves)
  array(o, "levelOrder", s.levelOrder);
  NUM(musicOn) NUM(soundOn) NUM(musicHoldAfterRestore) NUM(musicHoldAfterRestart) NUM(progressLoaded)
  NUM(skipLevelLoad) NUM(levelComplete) NUM(levelCompletePending) NUM(confirmOpen) NUM(canTakeBack)
  NUM(positionStored) NUM(takeBackDiffers) NUM(restoreDiffers) NUM(storeDiffers) NUM(levelTitleSprite)
  o << "\"positionText\":" << quoted(s.positionText) << ",\"scoreText\":" << quoted(s.scoreText) << ",";
  NUM(levelGauge) NUM(difficultyGauge) NUM(bonusGauge)
  board(o, "board", s.board);
  board(o, "takeBackBoard", s.takeBackBoard);
  board(o, "storedBoard", s.storedBoard);
  board(o, "lastStoreBoard", s.lastStoreBoard);
  board(o, "lastRestoreBoard", s.lastRestoreBoard);
  board(o, "lastTakeBackBoard", s.lastTakeBackBoard);
  array(o, "completionScan", s.completionScan);
  NUM(playerX) NUM(playerY) NUM(moveState) NUM(stepOffset) NUM(playerFrame) NUM(boardIntensity)
  NUM(playerIntensity) NUM(spinCountdown) NUM(markerRow) NUM(markerIntensity) NUM(tickerItem)
  NUM(tickerIntensity) NUM(tickerPhase) NUM(tickerClock) NUM(starSpeedSlow) NUM(starSpeedMid) NUM(starSpeedFast)
  NUM(starCountFast) NUM(starCountMid) NUM(starCountSlow) NUM(cometX) NUM(cometY) NUM(cometDirection)
  NUM(cometRed) NUM(cometGreen) NUM(cometBlue) NUM(cometRowChosen) NUM(cometCycle) NUM(cometVisible)
  NUM(cometIntensity)
#undef NUM
  array(o, "cometTrailIntensity", s.cometTrailIntensity);
  std::string out = o.str();
  out.pop_back(); // the last comma
  return out + "}";
}

} // namespace zel

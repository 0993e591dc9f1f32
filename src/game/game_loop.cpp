/*
 * Sets up the window, the screen and all artwork, then runs the frame loop. Each frame handles
 * window events, draws back to front and presents, then either holds the completion pause or
 * advances the animations, reads commands, commits and starts moves, checks completion and
 * refreshes the score text. Drawing comes before the changes, so every presented frame shows the
 * state the previous frame left.
 */
#include "game/game.h"

#include "art/builders.h"
#include "art/sprites.h"

namespace zel {

namespace {
constexpr Colour Background = packColour(7, 0, 28);
} // namespace

void buildStarDots(Runtime& rt) {
  struct Dot {
    SpriteId id;
    int size, radius;
    Colour colour;
  };
  // Size and radius are given separately for each dot; the slow dot is a single pixel.
  const Dot dots[] = {{sprite::FastStarDot, 2, 2, packColour(170, 150, 241)},
                      {sprite::MidStarDot, 2, 2, packColour(240, 100, 90)},
                      {sprite::SlowStarDot, 1, 1, packColour(254, 201, 250)}};
  for (const Dot& d : dots) {
    rt.createSprite(d.id, d.size, d.size);
    rt.startSpriteDrawing(rt.getSpriteDrawingTarget(d.id));
    rt.fillCircle(0, 0, d.radius, d.colour);
    rt.finishSpriteDrawing();
  }
}

bool setUpGame(Game& game) {
  Runtime& rt = game.rt;
  rt.openGameWindow(0, 0, 0, ScreenWidth, ScreenHeight, " Zelmora", true);
  // Without a window nothing else is set up, and runGame ends at once.
  if (!rt.windowOpen()) return false;
  rt.attachScreen(rt.getWindowHandle(0), 0, 0, ScreenWidth, ScreenHeight, true, 0, 0);
  art::buildArtwork(rt);
  buildStarDots(rt);
  // The artwork is built before the first level entry, which takes the level title sprite.
  enterLevel(game);
  return true;
}

Flow runFrame(Game& game) {
  GameState& s = game.s;
  Runtime& rt = game.rt;
  // 1. window events: a close request ends the program without a sound and without saving
  for (int event = rt.pollWindowEvent(); event != 0; event = rt.pollWindowEvent())
    if (event == CloseRequestEvent) return Flow::Quit;
  rt.clearFrame(Background);             // 2
  drawStarField(game);                   // 3
  if (s.levelComplete) drawCheckIcon(game); // 4
  drawBoard(game);                       // 5
  applyTileSpin(game);                   // 6
  drawStatusOverlays(game);              // 7
  rt.presentFrame();                     // 8
  // The pause comes after present, so the solved board stays on screen for its 6005 ms; clearing
  // both music holds lets the next level entry start the music.
  if (s.levelCompletePending) {          // 9: the completion pause
    s.levelCompletePending = 0;
    s.musicHoldAfterRestore = 0;
    s.playerIntensity = 1;
    s.musicHoldAfterRestart = 0;
    rt.sleepMilliseconds(6005);
    // Closed during the pause: end before entering a level nobody will see.
    if (rt.closeRequested()) return Flow::Quit;
    enterLevel(game);
    return Flow::EndFrame;
  }
  advanceTicker(game);                   // 10
  advanceComet(game);                    // 11
  moveStarField(game);                   // 12
  const Flow commands = handleCommandKeys(game); // 13
  if (commands != Flow::Continue) return commands;
  // advanceMove raises moveState to an even value once the step reaches the full cell, and that
  // even state is committed here.
  if (s.moveState != 0 && s.moveState % 2 == 0) commitMove(game); // 14
  // A new move starts only with no step under way, the question closed and the figure faded in
  // above 71.
  if (!s.confirmOpen && s.stepOffset == 0 && s.playerIntensity > 71) startMove(game); // 15
  checkCompletion(game);                 // 16
  updateBonusGauge(game);                // 17
  s.scoreText = Runtime::formatNumber(s.score); // 18
  ++s.cometCycle;                        // 19
  ++s.tickerClock;
  advanceFigureFade(game);               // 20
  return Flow::Continue;
}

Flow runGame(Game& game) {
  // Setup failure returns EndFrame, so a caller can tell it apart from a Quit.
  if (!setUpGame(game)) return Flow::EndFrame; // the host has said why
  for (;;)
    if (runFrame(game) == Flow::Quit) return Flow::Quit;
}

} // namespace zel

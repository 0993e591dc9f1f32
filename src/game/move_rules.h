#pragma once
// The rules of one step of the figure over a board: the four directions, the twelve move cases
// of each direction, how a case is found from the player's cell, the next cell and the cell
// beyond, and what its commit writes. Pure functions over a Board, so that the game and the
// level tool (which replays shipped solutions) move by exactly the same rules.

#include <cstdint>

#include "model/game_state.h"

namespace zel {

enum Direction : int { DirectionRight = 0, DirectionLeft = 1, DirectionUp = 2, DirectionDown = 3 };
constexpr int DirectionCount = 4;
constexpr int MoveCaseCount = 12;
constexpr int NoMoveCase = -1;

// Columns grow to the right, rows downwards.
constexpr int directionDx(int direction) { return direction == DirectionRight ? 1 : direction == DirectionLeft ? -1 : 0; }
constexpr int directionDy(int direction) { return direction == DirectionDown ? 1 : direction == DirectionUp ? -1 : 0; }

// One row of the case table: what P (player), N (next) and B (beyond) must hold, and what the
// commit writes there. A walk neither reads nor writes B (its B fields hold -1).
struct MoveCase {
  int8_t needsPlayer, needsNext, needsBeyond;
  int8_t writesPlayer, writesNext, writesBeyond;
};
extern const MoveCase MoveCases[MoveCaseCount];

constexpr bool isPushCase(int moveCase) { return moveCase >= 4; }

// The case that fits a move of the player at (playerX, playerY) in `direction`, or NoMoveCase.
// Cells outside the playing area (columns 1..16, rows 1..11) are never read: a walk needs the
// next cell inside it, a push the cell beyond.
int findMoveCase(const Board& board, int playerX, int playerY, int direction);

// Writes the case's codes into P, N and, for a push, B. The player's coordinates are the
// caller's to advance (by directionDx, directionDy).
void applyMoveCase(Board& board, int playerX, int playerY, int direction, int moveCase);

// Finds and applies a move and advances the player; false (and nothing changed) when no case fits.
bool tryMove(Board& board, int& playerX, int& playerY, int direction);

// The direction named by a letter of the usual solution notation: r l u d, either case
// (capitals mark pushes there, which the rules find by themselves); -1 for any other letter.
int directionOfLetter(char letter);

// The encoding of a move in GameState::moveState: odd while it is animated, one higher when its
// commit is due.
constexpr int runningMoveState(int direction, int moveCase) { return 24 * direction + 2 * moveCase + 1; }
constexpr int moveStateDirection(int moveState) { return (moveState - 1) / 24; }
constexpr int moveStateCase(int moveState) { return ((moveState - 1) % 24) / 2; }

} // namespace zel

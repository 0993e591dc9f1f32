#pragma once
// Board operations the game's steps share.

#include "model/game_state.h"

namespace zel {

// Copies and comparisons between boards cover exactly the playing area.
void copyPlayingArea(const Board& from, Board& to);
bool samePlayingArea(const Board& a, const Board& b);
void clearPlayingArea(Board& board);

// Puts the player's position in the state from the board; should a board hold two players, the
// last in column order wins.
void findPlayer(GameState& s);

} // namespace zel

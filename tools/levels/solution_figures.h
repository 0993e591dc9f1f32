#pragma once
// Figures of one solution played on its grid by the plain rules of the game: how many pushes,
// how often the player turns to another crate, how long the player walks without pushing.

#include <string>

#include "grid.h"

namespace zel::levels {

struct SolutionFigures {
  bool solves = false; // every move possible and the board solved at the end
  int pushes = 0;
  int moves = 0;
  int boxChanges = 0;  // pushes whose crate differs from the crate of the push before
  int longestWalk = 0; // most walk-only moves between two pushes (or before the first)
  int cratesMoved = 0; // crates pushed at least once
};

SolutionFigures measureSolution(const LevelGrid& grid, const std::string& solution);

} // namespace zel::levels

#pragma once
// Saved progress for tests of the save file: whole files from their lines, level orders, and an
// environment variable set for a scope. Stands on the progress layer.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/game_state.h"
#include "progress/progress_format.h"

namespace zel::testing {

inline std::string joined(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string out;
  for (const std::string& line : lines) out += line + end;
  return out;
}

inline LevelOrder shuffledOrder(unsigned seed) {
  LevelOrder order{};
  std::iota(order.begin() + 1, order.end(), 1);
  std::mt19937 random(seed);
  std::shuffle(order.begin() + 1, order.end(), random);
  return order;
}

inline progress::SavedProgress progressOf(int position, int32_t score, int32_t moves, const LevelOrder& order) {
  progress::SavedProgress p;
  p.playPosition = static_cast<int8_t>(position);
  p.score = score;
  p.levelMoves = moves;
  p.levelOrder = order;
  return p;
}

// The square of a whole number, in whole numbers: the reference the single-precision codes
// must match exactly.
inline int64_t square(int64_t n) { return n * n; }

// Set (or unset, for null) while it lives; the old value comes back after.
struct EnvironmentVariable {
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old, hadOld_ = true;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~EnvironmentVariable() {
    if (hadOld_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  const char* name_;
  std::string old_;
  bool hadOld_ = false;
};

} // namespace zel::testing

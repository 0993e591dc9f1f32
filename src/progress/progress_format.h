#pragma once
// The progress file's 109 lines: the guard encoding, the check lines, and their decoding.
// Pure text in, text out, so the writer, the reader, the tests and the fuzzer share one
// implementation; the file itself is handled in progress_writer.cpp and progress_reader.cpp.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"

namespace zel::progress {

constexpr int LineCount = 109;
constexpr const char* ScoreMarkerText = "Score";
constexpr const char* MakerLineText = "Zelmora by Quentiva";

// Guard values: they only prove the file untouched. Chosen so that every value play can produce
// stays inside the widths the lines are computed in (see progress_test.cpp for the proofs).
constexpr int64_t PositionMultiplier = 37, PositionAddend = 4093;
constexpr int64_t ScoreMultiplier = 7919, ScoreAddend = 104729;
constexpr int32_t CrossCheckAddend = 271828;
constexpr int64_t MoveMultiplier = 3, MoveAddend = 1009;
constexpr int32_t DigitSumMultiplier = 13, DigitSumAddend = 5003;
constexpr int64_t OrderMultiplier = 7001, OrderAddend = 99991;
constexpr int64_t OrderSumMultiplier = 23, OrderSumAddend = 65537;

// The move code squares a sum formed in single precision; up to this count the sum is a whole
// number below 2^24 and therefore exact. Larger counts are saved as this one.
constexpr int32_t MaxExactMoves = static_cast<int32_t>(((int64_t{1} << 24) - MoveAddend) / MoveMultiplier);

// The reader keeps at most this many characters of a line and looks at no more of the file
// than this; a file the game wrote is about 2 kB.
constexpr size_t MaxLineLength = 4096;
constexpr size_t MaxFileBytes = size_t{1} << 20;

// What the file carries from one run to the next.
struct SavedProgress {
  int8_t playPosition = 1;
  int32_t score = 0;
  int32_t levelMoves = 0;
  LevelOrder levelOrder{};
  bool operator==(const SavedProgress&) const = default;
};

// The random parts of one save, in the order they are drawn.
struct SaveDraws {
  int line2Digit = 0; // 0..9
  int line1Digit = 0; // 0..9
  int line3Digit = 0; // 0..9
  int filler = 1;     // 1..1000000
  int line5Digit = 0; // 0..9
};

// A decimal text read as a number: leading blanks, an optional sign, then the digits that
// follow; the rest is ignored, no digits read as 0. Values beyond 64 bits saturate.
int64_t parseNumber(std::string_view text);

// The position and move codes: the square of a sum formed in single precision.
int64_t positionCode(int32_t playPosition);
int64_t moveCode(int32_t levelMoves); // levelMoves is clamped to 0..MaxExactMoves
// Their inverses as the reader computes them; false when the code has no square root.
bool decodePositionCode(int64_t code, double& position);
bool decodeMoveCode(int64_t code, int64_t& moves);

// The 109 lines (without line ends) of a save of `progress`.
std::vector<std::string> encodeProgress(const SavedProgress& progress, const SaveDraws& draws);

// The file's bytes split into lines as the reader reads them: a line ends at CR, LF, CR LF or
// the end of the data; after the end every further line is empty. Always `count` lines.
std::vector<std::string> splitLines(std::string_view bytes, int count = LineCount);

struct DecodedProgress {
  SavedProgress values;   // meaningful only when accepted()
  bool checksHold = false;  // the six checks of the file's own check lines
  bool valuesValid = false; // position 1..100, score 0..99999, moves >= 0, order a permutation
  bool accepted() const { return checksHold && valuesValid; }
};

// Decodes and checks lines 1 to 109 (missing lines read as empty).
DecodedProgress decodeProgress(const std::vector<std::string>& lines);

} // namespace zel::progress

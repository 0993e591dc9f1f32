/*
 * Turns a SavedProgress into the 109 lines of a save and back. encodeProgress writes each value
 * under a guard code beside a random digit. It then adds check lines: a sum over first characters,
 * a sum over the level-order lines, and two fixed texts. splitLines cuts file bytes into lines.
 * decodeProgress inverts each code through parseNumber, reporting separately whether the check
 * lines hold and whether the values are in range.
 */
#include "progress/progress_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zel::progress {

namespace {

// A static empty line, so the lookup in decodeProgress can return a reference for any missing
// line.
const std::string EmptyLine;

std::string withoutFirst(const std::string& text) { return text.empty() ? std::string() : text.substr(1); }
std::string withoutLast(const std::string& text) {
  return text.empty() ? std::string() : text.substr(0, text.size() - 1);
}

// A line's first character read as a number: a digit gives its value, anything else 0.
int64_t firstCharacterValue(const std::string& text) {
  return text.empty() ? 0 : parseNumber(std::string_view(text).substr(0, 1));
}

// Edited files can hold numbers near the 64-bit limits; the subtraction must not overflow.
int64_t subtractSaturating(int64_t a, int64_t b) {
  int64_t result = 0;
  // Overflow downwards needs b > 0, so that case saturates to the minimum and the other to the
  // maximum.
  if (__builtin_sub_overflow(a, b, &result))
    return b > 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return result;
}

// 32-bit arithmetic as the check lines define it: wraps instead of overflowing.
int32_t wrap32(uint64_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value)); }

// The square of a single-precision sum, rounded to a 64-bit whole number.
int64_t squaredSingleSum(int64_t multiplier, int64_t value, int64_t addend) {
  const float sum = static_cast<float>(multiplier) * static_cast<float>(value) + static_cast<float>(addend);
  const long double square = static_cast<long double>(sum) * static_cast<long double>(sum);
  return std::llroundl(square);
}

} // namespace

int64_t parseNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Accumulate towards the negative side, which holds the larger magnitude.
  int64_t value = 0;
  constexpr int64_t lowest = std::numeric_limits<int64_t>::min();
  bool saturated = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    const int digit = text[i] - '0';
    if (saturated) continue;
    // Stops before value * 10 - digit could fall below the lowest value: truncating division
    // rounds the negative bound up, so "9223372036854775808" reaches exactly the lowest value,
    // while one more digit saturates.
    if (value < (lowest + digit) / 10) {
      saturated = true;
      value = lowest;
      continue;
    }
    value = value * 10 - digit;
  }
  if (negative) return value;
  // Negating the lowest value would overflow, so a positive text of that size gives the maximum.
  return value == lowest ? std::numeric_limits<int64_t>::max() : -value;
}

int64_t positionCode(int32_t playPosition) {
  return squaredSingleSum(PositionMultiplier, playPosition, PositionAddend);
}

int64_t moveCode(int32_t levelMoves) {
  return squaredSingleSum(MoveMultiplier, std::clamp(levelMoves, 0, MaxExactMoves), MoveAddend);
}

bool decodePositionCode(int64_t code, double& position) {
  if (code < 0) return false;
  position = (std::sqrt(static_cast<double>(code)) - static_cast<double>(PositionAddend)) /
             static_cast<double>(PositionMultiplier);
  return true;
}

bool decodeMoveCode(int64_t code, int64_t& moves) {
  if (code < 0) return false;
  const long double root = std::sqrt(static_cast<long double>(code));
  moves = std::llroundl((root - static_cast<long double>(MoveAddend)) / static_cast<long double>(MoveMultiplier));
  return true;
}

std::vector<std::string> encodeProgress(const SavedProgress& p, const SaveDraws& d) {
  std::vector<std::string> lines(LineCount);
  const int32_t playPosition = p.playPosition;
  // Line k is lines[k - 1]. Position 1 codes as (37 + 4093)^2 = 17,056,900, so a drawn 7 gives
  // "717056900".
  lines[0] = std::to_string(d.line1Digit) + std::to_string(positionCode(playPosition));
  lines[1] = std::to_string(d.line2Digit) + std::to_string(ScoreMultiplier * int64_t{p.score} + ScoreAddend);
  lines[2] = std::to_string(d.line3Digit) +
             std::to_string(wrap32(static_cast<uint64_t>(p.score) + static_cast<uint64_t>(playPosition) +
                                   static_cast<uint64_t>(CrossCheckAddend)));
  lines[3] = std::to_string(d.filler);
  lines[4] = std::to_string(moveCode(p.levelMoves)) + std::to_string(d.line5Digit);

  int64_t firstSum = 0;
  for (int i = 0; i < 5; ++i) firstSum += firstCharacterValue(lines[static_cast<size_t>(i)]);
  lines[5] = std::to_string(wrap32(static_cast<uint64_t>(DigitSumMultiplier) * static_cast<uint64_t>(firstSum) +
                                   static_cast<uint64_t>(DigitSumAddend)));

  uint32_t orderSum = 0;
  for (int position = 1; position <= LevelCount; ++position) {
    std::string& line = lines[static_cast<size_t>(5 + position)];
    line = std::to_string(OrderMultiplier * int64_t{p.levelOrder[static_cast<size_t>(position)]} + OrderAddend);
    orderSum += static_cast<uint32_t>(parseNumber(line));
  }
  const int64_t total = static_cast<int32_t>(orderSum);
  lines[106] = std::to_string(OrderSumMultiplier * total + OrderSumAddend);
  lines[107] = ScoreMarkerText;
  lines[108] = MakerLineText;
  return lines;
}

std::vector<std::string> splitLines(std::string_view bytes, int count) {
  // Only the first MaxFileBytes are split; a longer line keeps its first MaxLineLength characters,
  // and its rest is skipped, not carried to the next line.
  bytes = bytes.substr(0, std::min(bytes.size(), MaxFileBytes));
  std::vector<std::string> lines(static_cast<size_t>(std::max(count, 0)));
  size_t at = 0;
  for (std::string& line : lines) {
    if (at >= bytes.size()) break;
    const size_t end = bytes.find_first_of("\r\n", at);
    const size_t stop = end == std::string_view::npos ? bytes.size() : end;
    line.assign(bytes.substr(at, std::min(stop - at, MaxLineLength)));
    at = stop;
    if (at < bytes.size()) {
      // CR LF ends one line; a lone CR or LF ends one each, so LF CR ends two.
      if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
      ++at;
    }
  }
  return lines;
}

DecodedProgress decodeProgress(const std::vector<std::string>& lines) {
  auto line = [&](int number) -> const std::string& {
    return number >= 1 && static_cast<size_t>(number) <= lines.size() ? lines[static_cast<size_t>(number - 1)]
                                                                       : EmptyLine;
  };
  DecodedProgress result;
  SavedProgress& v = result.values;

  // Position: the byte the rounded value is stored in; its range is judged on the whole value.
  double positionValue = 0.0;
  const bool positionDecoded = decodePositionCode(parseNumber(withoutFirst(line(1))), positionValue);
  // Only values below 1e15 are rounded, keeping llround defined; e.g. a rounded 257 is stored as
  // the byte 1 yet fails positionInRange.
  const int64_t positionRounded =
      positionDecoded && std::fabs(positionValue) < 1e15 ? std::llround(positionValue) : 0;
  const bool positionInRange = positionDecoded && positionRounded >= 1 && positionRounded <= LevelCount;
  v.playPosition = static_cast<int8_t>(positionRounded);

  // Score: a 32-bit division that cuts off the fraction.
  const int64_t scoreCode = parseNumber(withoutFirst(line(2)));
  // E.g. every code from 112648 to 120566 gives (code - 104729) / 7919 = 1.
  v.score = wrap32(static_cast<uint64_t>(scoreCode) - static_cast<uint64_t>(ScoreAddend)) /
            static_cast<int32_t>(ScoreMultiplier);

  // Cross-check, in 32-bit arithmetic.
  const int64_t checkValue = parseNumber(withoutFirst(line(3)));
  const int32_t expectedCheck = wrap32(static_cast<uint64_t>(static_cast<int64_t>(v.playPosition)) +
                                       static_cast<uint64_t>(static_cast<int64_t>(v.score)) +
                                       static_cast<uint64_t>(CrossCheckAddend));

  // Move count: the lower 32 bits of the rounded 64-bit value.
  int64_t moves = -1;
  // moves starts at -1, so a negative code, which decodeMoveCode refuses, fails both moves >= 0
  // tests; a code of 1048576 has root 1024 and gives (1024 - 1009) / 3 = 5 moves.
  const bool movesDecoded = decodeMoveCode(parseNumber(withoutLast(line(5))), moves);
  v.levelMoves = wrap32(static_cast<uint64_t>(moves));

  // Digit sum against the first characters of lines 1 to 5.
  const int64_t decodedDigitSum = subtractSaturating(parseNumber(line(6)), DigitSumAddend) / DigitSumMultiplier;
  const int64_t firstSum = firstCharacterValue(line(1)) + firstCharacterValue(line(2)) +
                           firstCharacterValue(line(3)) + firstCharacterValue(line(4)) +
                           firstCharacterValue(withoutLast(line(5)));

  // Level order and its sum.
  uint32_t orderSum = 0;
  bool orderIsPermutation = true;
  std::array<bool, LevelCount + 1> seen{};
  for (int position = 1; position <= LevelCount; ++position) {
    const int64_t number = parseNumber(line(6 + position));
    orderSum += static_cast<uint32_t>(number);
    const int64_t level = subtractSaturating(number, OrderAddend) / OrderMultiplier;
    v.levelOrder[static_cast<size_t>(position)] = static_cast<int8_t>(level);
    // seen has room only for levels 1 to LevelCount, so the range test must come first; a level
    // met twice also breaks the permutation.
    if (level < 1 || level > LevelCount || seen[static_cast<size_t>(level)])
      orderIsPermutation = false;
    else
      seen[static_cast<size_t>(level)] = true;
  }
  const int32_t expectedOrderSum =
      wrap32(static_cast<uint64_t>(OrderSumMultiplier) * static_cast<uint32_t>(orderSum) +
             static_cast<uint64_t>(OrderSumAddend));

  result.checksHold = parseNumber(line(107)) == expectedOrderSum && decodedDigitSum == firstSum &&
                      positionDecoded && checkValue == expectedCheck && movesDecoded && moves >= 0 &&
                      line(108) == ScoreMarkerText && line(109) == MakerLineText;
  // Moves must also fit in 32 bits, since levelMoves kept only the low 32.
  result.valuesValid = positionInRange && v.score >= 0 && v.score <= HighestScore && movesDecoded && moves >= 0 &&
                       moves <= std::numeric_limits<int32_t>::max() && orderIsPermutation;
  return result;
}

} // namespace zel::progress

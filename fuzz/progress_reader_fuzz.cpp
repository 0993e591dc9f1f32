// libFuzzer target for the progress file's reader: whatever the bytes, the reader must not
// crash, and a file it accepts must hold values a game can have and survive another save.
// Inputs starting with an odd byte are turned into a good save first and then edited, so that
// the fuzzer also reaches the files that pass every check.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "progress/progress_format.h"

namespace {

using namespace zel::progress;
using zel::HighestScore;
using zel::LevelCount;

struct Bytes {
  const uint8_t* data;
  size_t size;
  size_t at = 0;
  uint32_t take(int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | (at < size ? data[at++] : 0u);
    return value;
  }
  bool empty() const { return at >= size; }
};

void require(bool condition) {
  if (!condition) std::abort();
}

void checkAccepted(const DecodedProgress& decoded) {
  if (!decoded.accepted()) return;
  const SavedProgress& v = decoded.values;
  require(v.playPosition >= 1 && v.playPosition <= LevelCount);
  require(v.score >= 0 && v.score <= HighestScore);
  require(v.levelMoves >= 0);
  std::vector<bool> seen(LevelCount + 1, false);
  for (size_t p = 1; p <= LevelCount; ++p) {
    const int level = v.levelOrder[p];
    require(level >= 1 && level <= LevelCount && !seen[static_cast<size_t>(level)]);
    seen[static_cast<size_t>(level)] = true;
  }
  // An accepted game saved again comes back unchanged, as far as a save can carry the moves.
  const DecodedProgress again = decodeProgress(encodeProgress(v, SaveDraws{}));
  require(again.accepted());
  SavedProgress expected = v;
  if (expected.levelMoves > MaxExactMoves) expected.levelMoves = MaxExactMoves;
  require(again.values == expected);
}

SavedProgress gameFrom(Bytes& in) {
  SavedProgress p;
  p.playPosition = static_cast<int8_t>(1 + in.take(1) % LevelCount);
  p.score = static_cast<int32_t>(in.take(3) % (HighestScore + 1));
  p.levelMoves = static_cast<int32_t>(in.take(4) & 0x7FFFFFFF);
  for (size_t i = 1; i <= LevelCount; ++i) p.levelOrder[i] = static_cast<int8_t>(i);
  for (size_t i = LevelCount; i > 1; --i) std::swap(p.levelOrder[i], p.levelOrder[1 + in.take(1) % i]);
  return p;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  if ((data[0] & 1) == 0) {
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    checkAccepted(decodeProgress(splitLines(bytes)));
    return 0;
  }

  Bytes in{data + 1, size - 1};
  const SavedProgress saved = gameFrom(in);
  SaveDraws draws;
  draws.line2Digit = static_cast<int>(in.take(1) % 10);
  draws.line1Digit = static_cast<int>(in.take(1) % 10);
  draws.line3Digit = static_cast<int>(in.take(1) % 10);
  draws.filler = static_cast<int>(1 + in.take(3) % 1000000);
  draws.line5Digit = static_cast<int>(in.take(1) % 10);
  std::vector<std::string> lines = encodeProgress(saved, draws);
  const DecodedProgress good = decodeProgress(lines);
  require(good.accepted());
  SavedProgress expected = saved;
  if (expected.levelMoves > MaxExactMoves) expected.levelMoves = MaxExactMoves;
  require(good.values == expected);

  // Edits: a line, a place in it, and a byte to put there, insert or delete.
  while (!in.empty()) {
    std::string& line = lines[in.take(1) % lines.size()];
    const size_t place = line.empty() ? 0 : in.take(1) % (line.size() + 1);
    const uint32_t action = in.take(1);
    const char byte = static_cast<char>(in.take(1));
    if (action % 3 == 0 && place < line.size())
      line[place] = byte;
    else if (action % 3 == 1)
      line.insert(place, 1, byte);
    else if (place < line.size())
      line.erase(place, 1);
  }
  std::string file;
  for (const std::string& line : lines) file += line + "\r\n";
  checkAccepted(decodeProgress(splitLines(file)));
  return 0;
}

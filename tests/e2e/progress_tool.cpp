// zelmora-progress: reads and writes progress files for the end-to-end test and for maintainers.
//   zelmora-progress show FILE
//       prints "checks=0|1 valid=0|1 position=P score=S moves=M order=L1,L2,...,L100"
//   zelmora-progress write FILE POSITION SCORE MOVES ORDERSEED
//       writes a file the game accepts, with a level order shuffled from ORDERSEED

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <numeric>
#include <random>
#include <string>

#include "progress/progress_format.h"

namespace {

using namespace zel::progress;

int show(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "zelmora-progress: cannot read " << path << "\n";
    return 2;
  }
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const DecodedProgress d = decodeProgress(splitLines(bytes));
  std::cout << "checks=" << d.checksHold << " valid=" << d.valuesValid
            << " position=" << int{d.values.playPosition} << " score=" << d.values.score
            << " moves=" << d.values.levelMoves << " order=";
  for (size_t p = 1; p <= zel::LevelCount; ++p) std::cout << (p > 1 ? "," : "") << int{d.values.levelOrder[p]};
  std::cout << "\n";
  return 0;
}

int write(char** argv) {
  SavedProgress p;
  p.playPosition = static_cast<int8_t>(std::atoi(argv[3]));
  p.score = std::atoi(argv[4]);
  p.levelMoves = std::atoi(argv[5]);
  std::iota(p.levelOrder.begin() + 1, p.levelOrder.end(), 1);
  std::mt19937 random(static_cast<unsigned>(std::atoi(argv[6])));
  std::shuffle(p.levelOrder.begin() + 1, p.levelOrder.end(), random);
  SaveDraws draws;
  draws.line1Digit = 4;
  draws.line2Digit = 2;
  draws.line3Digit = 9;
  draws.filler = 31337;
  draws.line5Digit = 6;
  std::ofstream out(argv[2], std::ios::binary);
  for (const std::string& line : encodeProgress(p, draws)) out << line << "\r\n";
  return out ? 0 : 2;
}

} // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "show" && argc == 3) return show(argv[2]);
  if (command == "write" && argc == 7) return write(argv);
  std::cerr << "usage: zelmora-progress show FILE | write FILE POSITION SCORE MOVES ORDERSEED\n";
  return 2;
}

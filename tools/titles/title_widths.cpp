// Maintainers' tool for choosing level titles: sets names in CaptionFont at every phase and tells
// which widths each can take.
//
//   zelmora-title-widths NAME...             every width a name can take, with its phases
//   zelmora-title-widths --width W NAME...   the phases at which a name sets exactly W wide
//   zelmora-title-widths --list              the title list: width, height and ink of each level
//
// Names are read from standard input, one a line, when none are given.

#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "art/lettering/caption_setting.h"
#include "art/titles/level_titles.h"
#include "model/level_table.h"

namespace {

using namespace zel::art::lettering;
using namespace zel::art::titles;

void describe(const std::string& name, int wanted) {
  std::map<int, std::vector<int>> phasesByWidth; // width -> phases in thousandths
  int height = 0;
  for (int phase = 0; phase < CaptionUnit; ++phase) {
    auto layout = setCaptionText(name, phase);
    if (!layout) {
      std::printf("%-34s cannot be set\n", name.c_str());
      return;
    }
    phasesByWidth[layout->width].push_back(phase);
    height = layout->height;
  }
  if (wanted > 0) {
    auto found = phasesByWidth.find(wanted);
    std::printf("%-34s %3d:", name.c_str(), wanted);
    if (found == phasesByWidth.end()) std::printf(" none (");
    if (found == phasesByWidth.end())
      for (auto& [width, phases] : phasesByWidth) std::printf(" %d", width);
    if (found == phasesByWidth.end()) std::printf(" )");
    else
      for (size_t i = 0; i < found->second.size(); ++i) {
        const int first = found->second[i];
        while (i + 1 < found->second.size() && found->second[i + 1] == found->second[i] + 1) ++i;
        std::printf(" %d-%d", first, found->second[i]);
      }
    std::printf("\n");
    return;
  }
  std::printf("%-34s h%-2d", name.c_str(), height);
  for (auto& [width, phases] : phasesByWidth) std::printf("  %d x%zu", width, phases.size());
  std::printf("\n");
}

} // namespace

int main(int argc, char** argv) {
  std::vector<std::string> names;
  int wanted = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--width" && i + 1 < argc) {
      wanted = std::stoi(argv[++i]);
    } else if (arg == "--list") {
      for (int level = 1; level <= zel::LevelCount; ++level) {
        const LevelTitle& title = levelTitle(level);
        auto layout = levelTitleLayout(level);
        std::printf("%3d  %-34s phase %3d  %3d x %2d  %4zu px\n", level, title.text, title.phase, layout.width,
                    layout.height, captionInk(layout.glyphs).size());
      }
      return 0;
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty())
    for (std::string line; std::getline(std::cin, line);)
      if (!line.empty()) names.push_back(line);
  for (const std::string& name : names) describe(name, wanted);
  return 0;
}

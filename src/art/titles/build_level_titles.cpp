#include "art/builders.h"
#include "art/titles/level_titles.h"

namespace zel::art {

// Each title is finished before the next sprite is created, so one drawing is open at a time.
void buildLevelTitles(Runtime& rt) {
  for (int level = 1; level <= titles::LevelTitleCount; ++level)
    lettering::buildCaptionSprite(rt, titles::FirstLevelTitleSprite + level - 1, titles::levelTitleLayout(level));
}

} // namespace zel::art

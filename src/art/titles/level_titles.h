#pragma once
// LevelTitleList: the title of every level, a famous person's full name in capitals, with the
// horizontal phase at which it is set. The ticker's captions that name the same persons take
// these texts (they are built before the titles, so they read the texts, not the sprites).

#include <array>

#include "art/lettering/caption_setting.h"
#include "art/sprites.h"

namespace zel::art::titles {

struct LevelTitle {
  const char* text; // UTF-8: capitals, spaces, one hyphen, and Ö
  int phase;        // thousandths of a pixel, 0 to 999
};

constexpr int LevelTitleCount = 100;
constexpr SpriteId FirstLevelTitleSprite = sprite::FirstLevelTitle;
constexpr SpriteId SpareTitleSprite = sprite::SpareTitle;

// Level n (1 to 100).
const LevelTitle& levelTitle(int level);
// The title of level n set as a one-line caption at its phase.
lettering::CaptionLayout levelTitleLayout(int level);

// Levels whose persons the ticker also quotes, with the author line's text there.
struct QuotedTitlePerson {
  int level;
  const char* authorLine; // UTF-8, as the ticker names the person
};
const std::array<QuotedTitlePerson, 12>& quotedTitlePersons();

} // namespace zel::art::titles

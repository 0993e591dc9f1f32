#include "art/builders.h"
#include "art/titles/level_titles.h"

namespace zel::art {

// The title of level 1 again. The level titles are built later, so it is drawn from the title's
// text and phase, not copied from sprite 5001.
void buildSpareTitle(Runtime& rt) {
  lettering::buildCaptionSprite(rt, titles::SpareTitleSprite, titles::levelTitleLayout(1));
}

} // namespace zel::art
